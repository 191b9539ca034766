/*
 * Offers two rows of allowed counts, bound by reference to config_.Bajos and config_.Altos, so an
 * edit made through a row goes straight into the settings.
 */
#include "filters/frm_filtro_altosbajos.h"

#include <QGridLayout>
#include <QPushButton>

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(orbimalla::ConfigFiltros& config,
                                         orbimalla::FiltrosActivados& activados,
                                         const orbimalla::CombinacionBase& base, int16_t idioma,
                                         QWidget* padre)
    : DialogoFiltro(orbimalla::kAltosBajos, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroALTOSBAJOS");
    setWindowTitle(T("BAJOS Y ALTOS", "LOW AND HIGH NUMBERS"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setHorizontalSpacing(6);

    const int r = AnadirFilasAciertos(rejilla, {{"0124", "01 al 24 : ", "01 to 24 : ", config_.Bajos},
                                                {"2550", "25 al 50 : ", "25 to 50 : ", config_.Altos}});
    // The rows above take grid rows 0 and 1, so r is 2 and the button spans the three columns
    // below them.
    rejilla->addWidget(CrearBotonVolver(), r, 0, 1, 3, Qt::AlignRight);
    FijarTamano();
}
