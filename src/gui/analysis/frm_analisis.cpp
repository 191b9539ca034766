#include "analysis/frm_analisis.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/grafico_barras.h"
#include "comun/texto_idioma.h"
#include "help/recursos.h"
#include "platform/ajustes.h"

using orbimalla::EsEspanol;

namespace {

constexpr int kAnchoVentana = 960;  // room for a readable label under each of the fifty and the eleven bars
constexpr int kAltoVentana = 640;

QLabel* Caption(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(22);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* Valor(const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(64, 20);
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("background: white;"));
    return l;
}

}  // namespace

frmAnalisis::frmAnalisis(orbimalla::EstadoPrograma& estado, QWidget* padre)
    : DialogoSinCerrar(padre),
      estado_(estado),
      carpeta_informes_(Ajustes().CarpetaInformes()),
      trabajo_(std::make_unique<Trabajo>(this)) {
    IniciarRecursosResultados();
    trabajo_->setObjectName("trabajoAnalisis");
    setObjectName("frmAnalisis");
    ConstruirVentana();
    AplicarIdioma();
}

frmAnalisis::~frmAnalisis() = default;

void frmAnalisis::ConstruirVentana() {
    setFixedSize(kAnchoVentana, kAltoVentana);
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;

    // Numbers: six columns of nine (1-9, 10-18, ..., 46-50), each a caption and its value.
    auto* bloqueNumeros = new QVBoxLayout;
    lblNumeros_ = new QLabel(this);
    lblNumeros_->setObjectName("lblNumeros");
    QFont negrita = lblNumeros_->font();
    negrita.setBold(true);
    lblNumeros_->setFont(negrita);
    bloqueNumeros->addWidget(lblNumeros_);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(3);
    for (int n = 1; n <= 50; ++n) {
        const int columna = (n - 1) / 9;
        const int fila = (n - 1) % 9;
        lblN_[n - 1] = Valor(QStringLiteral("lblN_%1").arg(n - 1), this);
        rejilla->addWidget(Caption(QString::number(n), this), fila, columna * 2);
        rejilla->addWidget(lblN_[n - 1], fila, columna * 2 + 1);
    }
    bloqueNumeros->addLayout(rejilla);
    bloqueNumeros->addStretch();
    arriba->addLayout(bloqueNumeros);
    arriba->addSpacing(16);

    // Stars: three columns (1-4, 5-8, 9-11, and 12 under the 12 rule, which the rules keep fixed
    // while this window is open).
    auto* bloqueEstrellas = new QVBoxLayout;
    lblEstrellas_ = new QLabel(this);
    lblEstrellas_->setObjectName("lblEstrellas");
    lblEstrellas_->setFont(negrita);
    bloqueEstrellas->addWidget(lblEstrellas_);
    auto* rejillaE = new QGridLayout;
    rejillaE->setHorizontalSpacing(4);
    rejillaE->setVerticalSpacing(3);
    for (int e = 1; e <= estado_.reglas.Estrellas; ++e) {
        const int columna = (e - 1) / 4;
        const int fila = (e - 1) % 4;
        lblE_[e - 1] = Valor(QStringLiteral("lblE_%1").arg(e - 1), this);
        rejillaE->addWidget(Caption(QString::number(e), this), fila, columna * 2);
        rejillaE->addWidget(lblE_[e - 1], fila, columna * 2 + 1);
    }
    bloqueEstrellas->addLayout(rejillaE);
    bloqueEstrellas->addSpacing(12);

    auto* botones = new QGridLayout;
    cmdSwitch_ = new QPushButton(QStringLiteral("%"), this);
    cmdSwitch_->setObjectName("cmdSwitch");
    cmdVerParejas_ = new QPushButton(this);
    cmdVerParejas_->setObjectName("cmdVerParejas");
    cmdVerAnalisis_ = new QToolButton(this);
    cmdVerAnalisis_->setObjectName("cmdVerAnalisis");
    cmdVerAnalisis_->setIcon(QIcon(QStringLiteral(":/resultados/informe.png")));
    cmdVerAnalisis_->setIconSize(QSize(32, 32));
    cmdVerAnalisis_->setAutoRaise(true);
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName("cmdVolver");
    botones->addWidget(cmdSwitch_, 0, 0);
    botones->addWidget(cmdVerParejas_, 0, 1);
    botones->addWidget(cmdVerAnalisis_, 1, 0, Qt::AlignLeft);
    botones->addWidget(cmdVolver_, 1, 1);
    bloqueEstrellas->addLayout(botones);
    bloqueEstrellas->addStretch();
    arriba->addLayout(bloqueEstrellas);
    arriba->addStretch();
    capa->addLayout(arriba);

    // The bar charts of the same frequencies; every star keeps its label, the numbers' chart takes
    // the rest of the width.
    auto* graficos = new QHBoxLayout;
    graficoNumeros_ = new GraficoBarras(QStringLiteral("graficoNumeros"), this);
    graficoEstrellas_ = new GraficoBarras(QStringLiteral("graficoEstrellas"), this);
    graficoEstrellas_->ExigirTodasLasEtiquetas(true);
    for (GraficoBarras* g : {graficoNumeros_, graficoEstrellas_}) g->FijarAnchoBarras(0.8);
    graficos->addWidget(graficoNumeros_, 4);
    graficos->addWidget(graficoEstrellas_, 1);
    capa->addLayout(graficos, 1);

    // The star pairs take the right of the charts' row while shown; the charts narrow for them.
    picParejasEstrellas_ = new QFrame(this);
    picParejasEstrellas_->setObjectName("picParejasEstrellas");
    picParejasEstrellas_->setFrameShape(QFrame::Box);
    picParejasEstrellas_->setStyleSheet(
        QStringLiteral("#picParejasEstrellas { background: #fffbe6; border: 2px solid #000080; }"));
    auto* panel = new QVBoxLayout(picParejasEstrellas_);
    lblParEstrellas_ = new QLabel(picParejasEstrellas_);
    lblParEstrellas_->setObjectName("lblParEstrellas");
    lblParEstrellas_->setFont(negrita);
    panel->addWidget(lblParEstrellas_);
    auto* cabeceras = new QHBoxLayout;
    lblParNumero_ = new QLabel(QStringLiteral("Nº"), picParejasEstrellas_);
    lblParNumero_->setObjectName("lblParNumero");
    lblParPareja_ = new QLabel(picParejasEstrellas_);
    lblParPareja_->setObjectName("lblParPareja");
    lblParVeces_ = new QLabel(picParejasEstrellas_);
    lblParVeces_->setObjectName("lblParVeces");
    panel->addLayout(cabeceras);
    txtParejas_ = new QPlainTextEdit(picParejasEstrellas_);
    txtParejas_->setObjectName("txtParejas");
    txtParejas_->setReadOnly(true);
    txtParejas_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    panel->addWidget(txtParejas_, 1);
    // The headings stand over the columns of the list's lines ("01. 01 - 02: 5"): in the list's
    // fixed font, as wide as the columns, from where its text starts.
    const QFontMetrics fija(txtParejas_->font());
    QFont fijaNegrita = txtParejas_->font();
    fijaNegrita.setBold(true);
    cabeceras->setSpacing(0);
    cabeceras->addSpacing(txtParejas_->frameWidth() +
                          static_cast<int>(txtParejas_->document()->documentMargin()));
    lblParNumero_->setFixedWidth(fija.horizontalAdvance(QStringLiteral("00. ")));
    lblParPareja_->setFixedWidth(fija.horizontalAdvance(QStringLiteral("00 - 00: ")));
    for (auto* l : {lblParNumero_, lblParPareja_, lblParVeces_}) {
        l->setFont(fijaNegrita);
        cabeceras->addWidget(l);
    }
    cabeceras->addStretch(1);
    cmdCerrar_ = new QPushButton(picParejasEstrellas_);
    cmdCerrar_->setObjectName("cmdCerrar");
    panel->addWidget(cmdCerrar_, 0, Qt::AlignRight);
    // As wide as the list's longest line ("66. 11 - 12: 1234567") and its scroll bar.
    picParejasEstrellas_->setFixedWidth(
        fija.horizontalAdvance(QStringLiteral("00. 00 - 00: 0000000")) +
        txtParejas_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * txtParejas_->frameWidth() +
        2 * static_cast<int>(txtParejas_->document()->documentMargin()) + panel->contentsMargins().left() +
        panel->contentsMargins().right() + 8);
    graficos->addWidget(picParejasEstrellas_);
    picParejasEstrellas_->hide();

    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSinCerrar::Cerrar);
    connect(cmdCerrar_, &QPushButton::clicked, picParejasEstrellas_, &QWidget::hide);
    ConectarAnalisis();
}

void frmAnalisis::AplicarIdioma() {
    const int16_t id = estado_.Idioma;
    setWindowTitle(Texto(id, "ANALISIS", "ANALYSIS"));
    lblNumeros_->setText(Texto(id, "Números", "Numbers"));
    lblEstrellas_->setText(Texto(id, "Estrellas", "Stars"));
    lblParEstrellas_->setText(Texto(id, "Estrellas", "Stars"));
    lblParPareja_->setText(Texto(id, "Pareja", "Pair"));
    lblParVeces_->setText(Texto(id, "Veces", "Times"));
    cmdCerrar_->setText(Texto(id, "&Cerrar", "&Close"));
    cmdVerAnalisis_->setToolTip(
        Texto(id, "Muestra en el Bloc de Notas el análisis", "View analysis on Notepad"));
    cmdVerParejas_->setText(Texto(id, "Parejas", "Pairs"));
    cmdVerParejas_->setToolTip(
        Texto(id, "Ver análisis de parejas de estrellas", "View analysis pairs of stars"));
    cmdVolver_->setText(Texto(id, "&Volver", "&Back"));
    graficoNumeros_->FijarTitulo(Texto(id, "Números", "Numbers"));
    graficoEstrellas_->FijarTitulo(Texto(id, "Estrellas", "Stars"));
}

void frmAnalisis::showEvent(QShowEvent* e) {
    DialogoSinCerrar::showEvent(e);
    Activar();
}
