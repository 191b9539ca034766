#include "reduction/frm_ventana_proceso.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/constantes.h"
#include "main_window/control_clic.h"
#include "platform/cuadro_mensaje.h"

namespace {
// The bar's frame is 3,300 twips wide and the bar grows 33 twips per percent (15 twips a pixel).
constexpr int kAnchoFondo = 220;
constexpr double kPixelesPorCiento = 2.2;
}  // namespace

frmVentanaProceso::frmVentanaProceso(std::atomic<bool>& detener, int16_t idioma,
                                     const orbimalla::Separadores& separadores, QWidget* padre)
    : QDialog(padre), detener_(detener), idioma_(idioma), sep_(separadores) {
    setObjectName("frmVentanaProceso");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setStyleSheet(
        "QDialog#frmVentanaProceso{background:#f7f9fc;}"
        "QLabel[valor=\"true\"]{color:#0b3a75; font-weight:bold;}");

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 14, 16, 14);
    raiz->setSpacing(10);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(6);
    auto par = [&](int fila, QLabel*& titulo, const char* nombreTitulo, QLabel*& valor,
                   const char* nombreValor) {
        titulo = new QLabel(this);
        titulo->setObjectName(nombreTitulo);
        valor = new QLabel(this);
        valor->setObjectName(nombreValor);
        valor->setProperty("valor", true);
        valor->setMinimumWidth(120);
        g->addWidget(titulo, fila, 0);
        g->addWidget(valor, fila, 1);
    };
    par(0, lblTitTipo, "lblTitTipo", lblTipo, "lblTipo");
    par(1, lblTitApuestas, "lblTitApuestas", lblApuestasVP, "lblApuestasVP");
    par(2, lblTitPrecio, "lblTitPrecio", lblPrecioVP, "lblPrecioVP");
    par(3, lblTitCicloActual, "lblTitCicloActual", lblCiclos, "lblCiclos");
    par(4, lblTitVoraz, "lblTitVoraz", lblVoraz, "lblVoraz");
    par(5, lblTitActual, "lblTitActual", lblActual, "lblActual");
    for (QLabel* l : {lblTitVoraz, lblVoraz, lblTitActual, lblActual}) l->setVisible(false);

    cmdDETENER = new ControlClic("cmdDETENER", this);
    cmdDETENER->PonerImagen(":/iconos/detener.png", QSize(44, 44));
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(g, 1);
    arriba->addWidget(cmdDETENER, 0, Qt::AlignVCenter);
    raiz->addLayout(arriba);

    picFondoProgressBar = new QFrame(this);
    picFondoProgressBar->setObjectName("picFondoProgressBar");
    picFondoProgressBar->setFixedSize(kAnchoFondo + 4, 18);
    picFondoProgressBar->setStyleSheet(
        "QFrame#picFondoProgressBar{background:#ffffff; border:1px solid #8aa4c0; border-radius:3px;}");
    lblProgressBar = new QLabel(picFondoProgressBar);
    lblProgressBar->setObjectName("lblProgressBar");
    lblProgressBar->setStyleSheet(
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #6aa7e0,stop:1 #2c5f9e);"
        "border-radius:2px;");
    lblProgressBar->setGeometry(2, 2, 0, 14);
    raiz->addWidget(picFondoProgressBar, 0, Qt::AlignHCenter);

    lblAvisoCiclos = new QLabel(this);
    lblAvisoCiclos->setObjectName("lblAvisoCiclos");
    lblAvisoCiclos->setWordWrap(true);
    lblAvisoCiclos->setStyleSheet("color:#5a3b00;");
    lblAvisoCiclos->setVisible(false);
    raiz->addWidget(lblAvisoCiclos);

    connect(cmdDETENER, &ControlClic::clic, this, &frmVentanaProceso::Detener);

    AplicarIdioma();
    lblCiclos->setText("0");
    AjustarTamano();
    if (padre) move(padre->geometry().center() - rect().center());
}

void frmVentanaProceso::AplicarIdioma() {
    const bool es = orbimalla::EsEspanol(idioma_);
    if (optimizando_)
        setWindowTitle(es ? "Optimizando..." : "Optimising...");
    else
        setWindowTitle(es ? "Reduciendo..." : "Covering...");
    lblTitTipo->setText(es ? "Tipo :" : "Type :");
    lblTitApuestas->setText(es ? "Apuestas :" : "Tickets :");
    lblTitPrecio->setText(es ? "Precio :" : "Price :");
    lblTitCicloActual->setText(optimizando_ ? (es ? "Tiempo :" : "Time :")
                                            : (es ? "Ciclo actual :" : "Current cycle :"));
    lblTitVoraz->setText(es ? "Reducción :" : "Covering :");
    lblTitActual->setText(es ? "Buscando :" : "Searching :");
    cmdDETENER->setToolTip(es ? "Detener el proceso" : "Stop");
    lblAvisoCiclos->setText(es ? "Con ciclos, la reducción busca sin fin un sistema menor: pulse el botón "
                                 "de parada para quedarse con el mejor resultado."
                               : "With cycles on, the covering keeps looking for a smaller system and never "
                                 "ends by itself: press the stop button to keep the best result.");
}

void frmVentanaProceso::AjustarTamano() {
    // The wrapped hint takes the width the figures give the window, not a width of its own.
    const bool aviso = !lblAvisoCiclos->isHidden();
    lblAvisoCiclos->hide();
    const QMargins m = layout()->contentsMargins();
    lblAvisoCiclos->setFixedWidth(layout()->sizeHint().width() - m.left() - m.right());
    lblAvisoCiclos->setVisible(aviso);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

void frmVentanaProceso::AvisarSinFin(bool avisar) {
    lblAvisoCiclos->setVisible(avisar && !optimizando_);
    AjustarTamano();
}

// The price is that of every bet (combinations times star pairs): a plain integer while it is
// whole euros, with two decimals otherwise.
QString frmVentanaProceso::Precio(int64_t combinaciones) const {
    const int64_t apuestas = combinaciones * std::max(Multiplicador, 1);
    const int64_t centimos = apuestas * PrecioCentimos;
    if (centimos % 100 == 0) return QString::number(centimos / 100) + " Euros";
    return QString::fromStdString(orbimalla::FormatoPrecio(apuestas, sep_, PrecioCentimos));
}

// The combinations, and with several star pairs what they make: "27 x 6 = 162".
QString frmVentanaProceso::Apuestas(int64_t combinaciones) const {
    const QString c = QString::fromStdString(orbimalla::FormatoMiles(combinaciones, sep_));
    if (Multiplicador <= 1) return c;
    return c + QString::fromUtf8(" \u00d7 ") + QString::number(Multiplicador) + " = " +
           QString::fromStdString(orbimalla::FormatoMiles(combinaciones * Multiplicador, sep_));
}

void frmVentanaProceso::MostrarInicio(const QString& tipo, int32_t apuestas) {
    lblCiclos->setText("0");
    Avance(0);
    lblTipo->setText(tipo);
    lblApuestasVP->setText(Apuestas(apuestas));
    lblApuestasVP->setToolTip(QString());
    lblPrecioVP->setText(Precio(apuestas));
}

void frmVentanaProceso::Avance(int porcentaje) {
    const int ancho = static_cast<int>(std::max(0, std::min(100, porcentaje)) * kPixelesPorCiento);
    lblProgressBar->resize(ancho, lblProgressBar->height());
}

int frmVentanaProceso::AnchoBarra() const {
    return lblProgressBar->width();
}

void frmVentanaProceso::MostrarRecuento(bool activo) {
    lblCiclos->setText(activo ? (orbimalla::EsEspanol(idioma_) ? "Analizando ..." : "Generating ...") : "0");
}

void frmVentanaProceso::MostrarCiclo(int64_t ciclo) {
    lblCiclos->setText(QString::number(ciclo));
}

void frmVentanaProceso::PublicarResultado(int32_t apuestas, int64_t ciclo) {
    lblApuestasVP->setText(Apuestas(apuestas));
    lblApuestasVP->setToolTip((orbimalla::EsEspanol(idioma_) ? "Obtenida en el ciclo: " : "Cycle: ") +
                              QString::number(ciclo));
    lblPrecioVP->setText(Precio(apuestas));
}

void frmVentanaProceso::IniciarOptimizacion(int32_t voraz, double segundos) {
    optimizando_ = true;
    AplicarIdioma();
    for (QLabel* l : {lblTitVoraz, lblVoraz, lblTitActual, lblActual}) l->setVisible(true);
    lblVoraz->setText(QString::fromStdString(orbimalla::FormatoMiles(voraz, sep_)));
    lblActual->setText(lblVoraz->text());
    lblApuestasVP->setToolTip(QString());
    MostrarOptimizacion(0, segundos, voraz);
    // The optimisation has a time budget of its own: the hint about endless cycles no longer holds.
    lblAvisoCiclos->setVisible(false);
    AjustarTamano();
}

void frmVentanaProceso::MostrarOptimizacion(double segundos, double limite, int32_t actual) {
    lblCiclos->setText(QString::number(static_cast<int64_t>(segundos)) + " / " +
                       QString::number(static_cast<int64_t>(limite)) + " s");
    lblActual->setText(QString::fromStdString(orbimalla::FormatoMiles(actual, sep_)));
    Avance(limite > 0 ? static_cast<int>(segundos / limite * 100) : 0);
}

void frmVentanaProceso::PublicarOptimizacion(int32_t apuestas) {
    lblApuestasVP->setText(Apuestas(apuestas));
    lblPrecioVP->setText(Precio(apuestas));
}

void frmVentanaProceso::Detener() {
    emit detenerPulsado();
    detener_ = true;
}

void frmVentanaProceso::Terminar() {
    terminado_ = true;
    detener_ = true;
    Avance(0);
    close();
}

void frmVentanaProceso::closeEvent(QCloseEvent* e) {
    if (terminado_ || detener_) {
        QDialog::closeEvent(e);
        accept();
        return;
    }
    e->ignore();
}

// Escape: once stopped or finished, like the frame's close; while the work runs, it asks whether
// to stop, and a yes is the stop button's click.
void frmVentanaProceso::reject() {
    if (terminado_ || detener_) {
        QDialog::reject();
        return;
    }
    const QPointer<frmVentanaProceso> viva(this);
    const bool si =
        CuadroMensaje::Mostrar(this,
                               orbimalla::EsEspanol(idioma_) ? QStringLiteral("¿Detener el proceso?")
                                                             : QStringLiteral("Stop the process?"),
                               orbimalla::EstiloMensaje::Pregunta) == CuadroMensaje::Respuesta::Si;
    // The work may have ended, and closed this window, while the question was open.
    if (si && viva && !terminado_ && !detener_) Detener();
}
