#include "main_window/panel_contadores.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/constantes.h"
#include "main_window/control_clic.h"

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
constexpr const char* kBordeApagado =
    "QFrame#BordeCalcular{border:2px solid transparent; border-radius:8px;}";
constexpr const char* kBordeEncendido =
    "QFrame#BordeCalcular{border:2px solid #e0a020; border-radius:8px; background:#fff6dc;}";
}  // namespace

PanelContadores::PanelContadores(const orbimalla::Separadores& separadores, QWidget* padre)
    : QFrame(padre), sep_(separadores) {
    setObjectName("picApuestas");
    setMouseTracking(true);
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(12, 8, 12, 8);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(5);
    raiz->addLayout(rejilla);
    raiz->addStretch(1);

    static const char* titulos[] = {"lblTitApuestasIniciales", "lblTitApuestasCondicionadas",
                                    "lblTitApuestasReducidas"};
    static const char* cuentas[] = {"lblApuestasIniciales", "lblApuestasCondicionadas",
                                    "lblApuestasReducidas"};
    static const char* multiplicadores[] = {"lblEstrellasInicialesAUX", "lblEstrellasCondicionadasAUX",
                                            "lblEstrellasReducidasAUX"};
    static const char* totales[] = {"txtTOTALInicialesAUX", "txtTOTALCondicionadasAUX",
                                    "txtTOTALReducidasAUX"};
    for (int f = 0; f < 3; ++f) {
        lblTit[f] = new QLabel(this);
        lblTit[f]->setObjectName(titulos[f]);
        lblTit[f]->setMinimumWidth(170);
        lblApuestas[f] = new QLabel("0", this);
        lblApuestas[f]->setObjectName(cuentas[f]);
        lblApuestas[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblApuestas[f]->setMinimumWidth(110);
        lblApuestas[f]->setProperty("cuenta", true);
        auto* por = new QLabel("x", this);
        lblEstrellasAUX[f] = new QLabel("0", this);
        lblEstrellasAUX[f]->setObjectName(multiplicadores[f]);
        lblEstrellasAUX[f]->setAlignment(Qt::AlignCenter);
        lblEstrellasAUX[f]->setMinimumWidth(26);
        auto* igual = new QLabel("=", this);
        txtTOTAL[f] = new QLineEdit("0", this);
        txtTOTAL[f]->setObjectName(totales[f]);
        txtTOTAL[f]->setReadOnly(true);
        txtTOTAL[f]->setAlignment(Qt::AlignRight);
        txtTOTAL[f]->setFixedWidth(110);
        rejilla->addWidget(lblTit[f], f, 0);
        rejilla->addWidget(lblApuestas[f], f, 1);
        rejilla->addWidget(por, f, 2);
        rejilla->addWidget(lblEstrellasAUX[f], f, 3);
        rejilla->addWidget(igual, f, 4);
        rejilla->addWidget(txtTOTAL[f], f, 5);
    }

    BordeCalcular = new QFrame(this);
    BordeCalcular->setObjectName("BordeCalcular");
    BordeCalcular->setStyleSheet(kBordeApagado);
    auto* borde = new QHBoxLayout(BordeCalcular);
    borde->setContentsMargins(4, 4, 4, 4);
    lblCalcular = new ControlClic("lblCalcular", BordeCalcular);
    lblCalcular->setCursor(Qt::PointingHandCursor);
    // Greyed while a calculation runs, as any control the player cannot use.
    lblCalcular->setStyleSheet(
        "QLabel{font-size:15px; font-weight:bold; color:#1f5a2a;}"
        "QLabel:disabled{color:#9a9a9a;}");
    // The caption keeps its leading blanks: they leave room for the icon drawn at its left.
    auto* icono = new ControlClic("imgIconoCalcular", BordeCalcular);
    icono->PonerImagen(":/iconos/calcular.png", QSize(34, 34));
    borde->addWidget(icono);
    borde->addWidget(lblCalcular);
    raiz->addSpacing(10);
    raiz->addWidget(BordeCalcular, 0, Qt::AlignVCenter);
    connect(lblCalcular, &ControlClic::clic, this, &PanelContadores::calcular);
    connect(icono, &ControlClic::clic, this, &PanelContadores::calcular);
    connect(lblCalcular, &ControlClic::raton, this, &PanelContadores::ratonCalcular);
    connect(icono, &ControlClic::raton, this, &PanelContadores::ratonCalcular);
}

void PanelContadores::PonerCuenta(Fila fila, int64_t cuenta) {
    cuentas_[fila] = cuenta;
    pendientes_[fila] = false;
    lblApuestas[fila]->setText(Q(orbimalla::FormatoMiles(cuenta, sep_)));
    if (fila == kIniciales) lblApuestas[fila]->setToolTip(Q(orbimalla::FormatoPrecio(cuenta, sep_, precio_)));
    // A count never stands beside the total of another one.
    PonerTotal(fila);
}

void PanelContadores::PonerTotal(int fila) {
    if (pendientes_[fila]) return;
    totales_[fila] = cuentas_[fila] * multiplicador_;
    txtTOTAL[fila]->setText(Q(orbimalla::FormatoMiles(totales_[fila], sep_)));
    txtTOTAL[fila]->setToolTip(Q(orbimalla::FormatoPrecio(totales_[fila], sep_, precio_)));
}

void PanelContadores::MarcarPendiente(Fila fila) {
    cuentas_[fila] = 0;
    totales_[fila] = 0;
    pendientes_[fila] = true;
    const QString pendiente = QString::fromUtf8("\u2026");
    lblApuestas[fila]->setText(pendiente);
    txtTOTAL[fila]->setText(pendiente);
    txtTOTAL[fila]->setToolTip(QString());
}

void PanelContadores::MostrarLeidas(int64_t leidas) {
    lblApuestas[kIniciales]->setText(Q(orbimalla::FormatoMiles(leidas, sep_)));
}

void PanelContadores::Reformatear() {
    for (int f = 0; f < 3; ++f)
        if (!pendientes_[f]) PonerCuenta(static_cast<Fila>(f), cuentas_[f]);
}

void PanelContadores::ActualizarTotales(int multiplicador) {
    multiplicador_ = multiplicador;
    for (int f = 0; f < 3; ++f) {
        lblEstrellasAUX[f]->setText(QString::number(multiplicador));
        PonerTotal(f);
    }
}

void PanelContadores::PonerPrecio(int64_t centimos) {
    precio_ = centimos;
    PonerCuenta(kIniciales, cuentas_[kIniciales]);
    ActualizarTotales(multiplicador_);
}

void PanelContadores::ResaltarCalcular(bool si) {
    BordeCalcular->setStyleSheet(si && isEnabled() ? kBordeEncendido : kBordeApagado);
}

// A disabled Calcular neither lights up nor shows the hand of a clickable control.
void PanelContadores::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    if (e->type() != QEvent::EnabledChange) return;
    const Qt::CursorShape cursor = isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (QWidget* w : BordeCalcular->findChildren<QWidget*>()) w->setCursor(cursor);
    if (!isEnabled()) ResaltarCalcular(false);
}

void PanelContadores::AplicarIdioma(int16_t idioma, bool titulosOriginales) {
    const bool es = orbimalla::EsEspanol(idioma);
    lblTit[kIniciales]->setText(es ? "Apu. Iniciales :" : "Tickets .......:");
    if (titulosOriginales) {
        // The designed captions, before the language is switched for the first time.
        lblTit[kCondicionadas]->setText("Apu. Condicionadas :");
        lblTit[kReducidas]->setText("Apu. Reducidas :");
    } else {
        lblTit[kCondicionadas]->setText(es ? "Apu.condicionadas :" : "Filter tickets .........:");
        lblTit[kReducidas]->setText(es ? "Apu. reducidas :" : "Covered tickets ...:");
    }
    lblCalcular->setText(es ? "    Calcular" : "    Generate");
    lblCalcular->setToolTip(es ? "Calcular" : "Generate Combination");
}
