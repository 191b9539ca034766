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

    struct Fila {
        const char* sufijo;
        const char* espanol;
        const char* ingles;
        orbimalla::ConjuntoAciertos& conjunto;
    };
    const Fila filas[] = {{"0124", "01 al 24 : ", "01 to 24 : ", config_.Bajos},
                          {"2550", "25 al 50 : ", "25 to 50 : ", config_.Altos}};
    int r = 0;
    for (const auto& f : filas) {
        auto* etiqueta = new QLabel(T(f.espanol, f.ingles), this);
        etiqueta->setObjectName(QString("lbl") + f.sufijo);
        auto* caja = CrearListaAciertos(QString("txtAciertos") + f.sufijo, f.conjunto);
        auto* boton = CrearBotonModificar(QString("cmdModificar") + f.sufijo, "M", caja, f.conjunto);
        rejilla->addWidget(etiqueta, r, 0);
        rejilla->addWidget(caja, r, 1);
        rejilla->addWidget(boton, r, 2);
        ++r;
    }
    rejilla->addWidget(CrearBotonVolver(), r, 0, 1, 3, Qt::AlignRight);
    FijarTamano();
}
