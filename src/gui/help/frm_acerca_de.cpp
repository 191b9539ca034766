#include "help/frm_acerca_de.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/constantes.h"
#include "help/ayuda.h"
#include "help/recursos.h"
#include "orbimalla/version.h"

namespace {
constexpr int kAncho = 420;
constexpr int kAlto = 250;
// About 60 frames a second: the old loop ran as fast as the machine allowed; a timer keeps the
// drift the same everywhere while the per-frame step stays r / 4 pixels.
constexpr int kMsPorFotograma = 16;
constexpr const char* kFechaPrograma = "04/08/2011";

QLabel* EtiquetaBlanca(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPointSize(11);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
}  // namespace

frmAcercaDe::frmAcercaDe(int16_t idioma, QWidget* padre) : QDialog(padre), idioma_(idioma) {
    IniciarRecursosResultados();
    setObjectName("frmAcercaDe");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    auto* icono = new QLabel(this);
    icono->setObjectName("imgIcono");
    icono->setPixmap(
        ImagenRecurso(QStringLiteral(":/resultados/orbimalla.png"), QSize(72, 72), devicePixelRatioF()));
    icono->setAlignment(Qt::AlignCenter);
    icono->setStyleSheet(QStringLiteral("background: transparent;"));

    lblPrograma_ =
        EtiquetaBlanca("lblPrograma", QStringLiteral("ORBIMALLA ") + orbimalla::kVersionPrograma, this);
    QFont grande = lblPrograma_->font();
    grande.setPointSize(16);
    lblPrograma_->setFont(grande);
    lblFecha_ = EtiquetaBlanca("lblFecha", QString::fromLatin1(kFechaPrograma), this);
    lblLinkKestrova_ = EtiquetaBlanca("lblLinkKestrova", QString::fromLatin1(kDireccionWebVisible), this);
    lblLinkKestrova_->setCursor(Qt::PointingHandCursor);
    QFont subrayada = lblLinkKestrova_->font();
    subrayada.setUnderline(true);
    lblLinkKestrova_->setFont(subrayada);
    // A plain click on the label opens the site; no rich-text link so the text stays white.
    lblLinkKestrova_->installEventFilter(this);

    auto* capa = new QVBoxLayout(this);
    capa->addStretch();
    capa->addWidget(icono);
    capa->addWidget(lblPrograma_);
    capa->addWidget(lblFecha_);
    capa->addSpacing(8);
    capa->addWidget(lblLinkKestrova_);
    capa->addStretch();

    AplicarIdioma();

    aleatorio_.SembrarReloj();
    for (auto& p : puntos_) ColocarPunto(p);
    temporizador_.setInterval(kMsPorFotograma);
    connect(&temporizador_, &QTimer::timeout, this, &frmAcercaDe::AvanzarFotograma);
}

void frmAcercaDe::AplicarIdioma() {
    const bool es = orbimalla::EsEspanol(idioma_);
    setWindowTitle(es ? QStringLiteral("Acerca de ...") : QStringLiteral("About ..."));
    lblLinkKestrova_->setToolTip((es ? QStringLiteral("Ir a ") : QStringLiteral("Go to ")) +
                                 QString::fromLatin1(kDireccionWeb));
}

// Every dot starts (and restarts) to the left of the visible area.
void frmAcercaDe::ColocarPunto(Punto& p) {
    p.x = -static_cast<float>(aleatorio_.Siguiente()) * static_cast<float>(width());
    p.y = static_cast<float>(aleatorio_.Siguiente()) * static_cast<float>(height());
    p.r = static_cast<float>(aleatorio_.Siguiente()) * 3.0f;
}

void frmAcercaDe::AvanzarFotograma() {
    const float ancho = static_cast<float>(width());
    for (auto& p : puntos_) {
        if (p.x < -5) p.x += 10;  // dots far to the left catch up quickly
        p.x += p.r / kDivisorVelocidad;
        if (p.x > ancho) ColocarPunto(p);
    }
    update();
}

void frmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    pintor.setClipRegion(ZonaPuntos());
    for (const auto& p : puntos_) {
        if (p.r <= 0 || p.x < -p.r) continue;
        pintor.drawEllipse(QPointF(p.x, p.y), p.r, p.r);
    }
}

// The dots drift behind the white texts without touching them: a white dot over a white letter
// would eat into it.
QRegion frmAcercaDe::ZonaPuntos() const {
    QRegion zona(rect());
    for (const QLabel* l : {lblPrograma_, lblFecha_, lblLinkKestrova_}) {
        const QFontMetrics fm(l->font());
        QRect texto(0, 0, fm.horizontalAdvance(l->text()), fm.height());
        texto.moveCenter(l->geometry().center());
        zona -= texto.adjusted(-8, -4, 8, 4);
    }
    return zona;
}

void frmAcercaDe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    temporizador_.start();
}

void frmAcercaDe::hideEvent(QHideEvent* e) {
    temporizador_.stop();
    QDialog::hideEvent(e);
}

void frmAcercaDe::closeEvent(QCloseEvent* e) {
    temporizador_.stop();
    QDialog::closeEvent(e);
}

bool frmAcercaDe::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == lblLinkKestrova_ && e->type() == QEvent::MouseButtonRelease) {
        AbrirWeb();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}
