/*
 * Lets the user set how many numbers of a bet may fall in each of five tens, and which figures
 * over the tens are accepted. The constructor hands every row its own field of config_. The
 * figures stay in their controls until LeerControles copies them, and AlCerrar runs that copy on
 * config_ itself.
 */
#include "filters/frm_filtro_decenas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroDECENAS::frmFiltroDECENAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                                   const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre)
    : DialogoFiltro(orbimalla::kDecenas, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroDECENAS");
    setWindowTitle(T("DECENAS", "TENS"));
    auto* principal = new QVBoxLayout(this);
    AnadirTitulo(principal, T("DECENAS", "TENS"), "lblTitDecenas");
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    const int r =
        AnadirFilasAciertos(rejilla, {{"0109", "del 01 al 09 : ", "from 01 to 09 : ", config_.Decena0109},
                                      {"1019", "del 10 al 19 : ", "from 10 to 19 : ", config_.Decena1019},
                                      {"2029", "del 20 al 29 : ", "from 20 to 29 : ", config_.Decena2029},
                                      {"3039", "del 30 al 39 : ", "from 30 to 39 : ", config_.Decena3039},
                                      {"4050", "del 40 al 50 : ", "from 40 to 50 : ", config_.Decena4050}});
    // The stretch on row r takes the spare height, so the rows of counts keep their natural
    // spacing.
    rejilla->setRowStretch(r, 1);
    AnadirConFiguras(principal, rejilla, config_.FigurasDecenas);
    principal->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    FijarTamano();
}

bool frmFiltroDECENAS::AlCerrar() {
    return LeerControles(config_);
}

// Has nothing to refuse, so it returns true for whatever figures are set.
bool frmFiltroDECENAS::LeerControles(orbimalla::ConfigFiltros& c) const {
    c.FigurasDecenas = LeerFiguras();
    return true;
}
