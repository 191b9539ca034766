/*
 * Builds the dialog for the final-digit filter and moves its values between the controls and a
 * ConfigFiltros. The constructor fills the controls from config_. AlCerrar reads the two sum
 * bounds, shows a message if they are refused, and otherwise stores through LeerControles.
 * LeerControles repeats the check without a message, so it can also fill a ConfigFiltros other
 * than config_.
 */
#include "filters/frm_filtro_terminaciones.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/comprobaciones_filtros.h"

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(orbimalla::ConfigFiltros& config,
                                               orbimalla::FiltrosActivados& activados,
                                               const orbimalla::CombinacionBase& base, int16_t idioma,
                                               QWidget* padre)
    : DialogoFiltro(orbimalla::kTerminaciones, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroTERMINACIONES");
    setWindowTitle(T("TERMINACIONES", "COMPLETIONS"));
    auto* principal = new QVBoxLayout(this);
    AnadirTitulo(principal, T("TERMINACIONES", "COMPLETIONS"), "lblTitTerminaciones");
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(3);
    // The digit is both the index into TerminadosEn and the end of the object names: 3 gives
    // lblTitTerminados_3, the suffix _3 and the setting TerminadosEn[3].
    for (int d = 0; d <= 9; ++d)
        AnadirFilaAciertos(rejilla, d, T("Terminados en ", "Completions to ") + QString::number(d) + " :",
                           QString("lblTitTerminados_%1").arg(d), QString("_%1").arg(d),
                           config_.TerminadosEn[static_cast<std::size_t>(d)]);
    AnadirConFiguras(principal, rejilla, config_.FigurasTerminaciones);

    auto* suma = new QHBoxLayout;
    auto* tit_suma =
        new QLabel(T("Suma de Terminaciones :          -", "     Sums of Completions :          -"), this);
    tit_suma->setObjectName("lblTitSumaTerminaciones");
    minimo_ = CrearCaja("txtSumaTerminacionesMinimo", 2);
    minimo_->setToolTip(T("Mínimo valor permitido 0(10,20,30,40,50)", "Minimum value 0(10,20,30,40,50)"));
    minimo_->setText(QString::number(config_.SumaTerminacionesMinimo));
    maximo_ = CrearCaja("txtSumaTerminacionesMaximo", 2);
    maximo_->setToolTip(T("Máximo valor permitido 45(09,19,29,39,49)", "Maximum value 45(09,19,29,39,49)"));
    maximo_->setText(QString::number(config_.SumaTerminacionesMaximo));
    suma->addWidget(tit_suma);
    suma->addWidget(minimo_);
    suma->addWidget(maximo_);
    suma->addStretch(1);
    principal->addLayout(suma);
    principal->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    FijarTamano();
}

bool frmFiltroTERMINACIONES::AlCerrar() {
    const auto minimo = minimo_->Valor();
    const auto maximo = maximo_->Valor();
    // A refused pair shows its message and returns false before config_ is touched, so the
    // settings keep their previous bounds.
    if (const auto error = orbimalla::ComprobarSumaTerminaciones(minimo, maximo)) {
        MostrarError(error.mensaje);
        return false;
    }
    return LeerControles(config_);
}

bool frmFiltroTERMINACIONES::LeerControles(orbimalla::ConfigFiltros& c) const {
    const auto minimo = minimo_->Valor();
    const auto maximo = maximo_->Valor();
    // This return stands before the first write, so a refused pair leaves c unchanged. The
    // dereferences of minimo and maximo below also depend on it.
    if (orbimalla::ComprobarSumaTerminaciones(minimo, maximo)) return false;
    c.FigurasTerminaciones = LeerFiguras();
    // Five final digits add up to at most 5 x 9 = 45, so a byte holds either bound.
    c.SumaTerminacionesMinimo = static_cast<uint8_t>(*minimo);
    c.SumaTerminacionesMaximo = static_cast<uint8_t>(*maximo);
    return true;
}
