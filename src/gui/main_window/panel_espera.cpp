#include "main_window/panel_espera.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

PanelEspera::PanelEspera(QWidget* padre) : QFrame(padre) {
    setObjectName("picVentanaEspera");
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(24, 18, 24, 18);
    lbltituloProgress = new QLabel(this);
    lbltituloProgress->setObjectName("lbltituloProgress");
    lbltituloProgress->setAlignment(Qt::AlignCenter);
    lbltituloProgress->setMinimumWidth(300);
    QFont letra = lbltituloProgress->font();
    letra.setPointSizeF(letra.pointSizeF() * 1.4);
    letra.setBold(true);
    lbltituloProgress->setFont(letra);
    raiz->addWidget(lbltituloProgress);
    barra = new QProgressBar(this);
    barra->setObjectName("prgEspera");
    barra->hide();
    raiz->addWidget(barra);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, &PanelEspera::Colorear);
    azar_.SembrarReloj();
    hide();
}

void PanelEspera::Mostrar(const QString& titulo, const QColor& color) {
    PonerTitulo(titulo);
    if (color.isValid()) PonerColor(color);
    barra->hide();
    adjustSize();
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    raise();
    show();
    Timer1->start();
}

void PanelEspera::Ocultar() {
    Timer1->stop();
    hide();
}

void PanelEspera::PonerColor(const QColor& color) {
    QPalette p = lbltituloProgress->palette();
    p.setColor(QPalette::WindowText, color);
    lbltituloProgress->setPalette(p);
}

void PanelEspera::PonerTitulo(const QString& titulo) {
    lbltituloProgress->setText(titulo);
}

// Each channel: a uniform value times 256, rounded and capped at 255.
void PanelEspera::Colorear() {
    ++ticks_;
    auto canal = [this] { return std::min(255, static_cast<int>(std::lround(azar_.Siguiente() * 256.0))); };
    const int r = canal(), g = canal(), b = canal();
    PonerColor(QColor(r, g, b));
}
