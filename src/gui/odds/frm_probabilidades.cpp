#include "odds/frm_probabilidades.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "charts/grafico_barras.h"
#include "comun/texto_idioma.h"
#include "odds/informe_probabilidades.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"

namespace {
constexpr int kAnchoVentana = 900;
constexpr int kAltoVentana = 760;
}  // namespace

frmProbabilidades::frmProbabilidades(const orbimalla::TablaApuestas& apuestas, int32_t filas,
                                     const orbimalla::ReglasJuego& reglas,
                                     const orbimalla::TablaPremios& premios, int16_t idioma, QWidget* padre)
    : QDialog(padre),
      apuestas_(apuestas),
      filas_(std::clamp(filas, 0, apuestas.Filas())),
      reglas_(reglas),
      premios_(premios),
      idioma_(idioma),
      trabajo_(std::make_unique<Trabajo>(this)) {
    setObjectName("frmProbabilidades");
    trabajo_->setObjectName("trabajoProbabilidades");
    ConstruirVentana();
    trabajo_->alAvance = [this](int p) { prgCalculo->setValue(p); };
    AplicarIdioma();
}

frmProbabilidades::~frmProbabilidades() = default;

QString frmProbabilidades::T(const char* espanol, const char* ingles) const {
    return Texto(idioma_, espanol, ingles);
}

void frmProbabilidades::ConstruirVentana() {
    resize(kAnchoVentana, kAltoVentana);
    auto* capa = new QVBoxLayout(this);
    lblCabecera = new QLabel(this);
    lblCabecera->setObjectName("lblCabecera");
    QFont negrita = lblCabecera->font();
    negrita.setBold(true);
    lblCabecera->setFont(negrita);
    capa->addWidget(lblCabecera);

    tblCategorias = new QTableWidget(orbimalla::kCategoriasRendimiento, 5, this);
    tblCategorias->setObjectName("tblCategorias");
    tblCategorias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCategorias->setSelectionMode(QAbstractItemView::NoSelection);
    tblCategorias->verticalHeader()->hide();
    tblCategorias->verticalHeader()->setDefaultSectionSize(22);
    // Every column as wide as its heading or its widest cell; the last one takes what is left.
    tblCategorias->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblCategorias->horizontalHeader()->setStretchLastSection(true);
    tblCategorias->setMinimumHeight(22 * (orbimalla::kCategoriasRendimiento + 1) + 8);
    for (int f = 0; f < orbimalla::kCategoriasRendimiento; ++f)
        for (int c = 0; c < 5; ++c) {
            auto* celda = new QTableWidgetItem;
            celda->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            tblCategorias->setItem(f, c, celda);
        }
    capa->addWidget(tblCategorias);

    lblCualquierPremio = new QLabel(this);
    lblCualquierPremio->setObjectName("lblCualquierPremio");
    lblCualquierPremio->setFont(negrita);
    capa->addWidget(lblCualquierPremio);
    lblRendimiento = new QLabel(this);
    lblRendimiento->setObjectName("lblRendimiento");
    lblRendimiento->setTextInteractionFlags(Qt::TextSelectableByMouse);
    capa->addWidget(lblRendimiento);

    graficoCategorias = new GraficoBarras("graficoCategorias", this);
    capa->addWidget(graficoCategorias, 1);

    auto* abajo = new QHBoxLayout;
    prgCalculo = new QProgressBar(this);
    prgCalculo->setObjectName("prgCalculo");
    prgCalculo->setRange(0, 100);
    prgCalculo->setFixedWidth(180);
    lblEstado = new QLabel(this);
    lblEstado->setObjectName("lblEstado");
    auto boton = [this](const char* nombre) {
        auto* b = new QPushButton(this);
        b->setObjectName(nombre);
        return b;
    };
    cmdDetener = boton("cmdDetener");
    cmdInforme = boton("cmdInforme");
    cmdPdf = boton("cmdPdf");
    cmdCerrar = boton("cmdCerrar");
    abajo->addWidget(prgCalculo);
    abajo->addWidget(cmdDetener);
    abajo->addWidget(lblEstado, 1);
    abajo->addWidget(cmdInforme);
    abajo->addWidget(cmdPdf);
    abajo->addWidget(cmdCerrar);
    capa->addLayout(abajo);

    // While it counts, the button stops the count; after a stop it counts again.
    connect(cmdDetener, &QPushButton::clicked, this, [this] {
        if (trabajo_->EnCurso())
            trabajo_->Detener();
        else
            Calcular();
    });
    connect(cmdInforme, &QPushButton::clicked, this, &frmProbabilidades::VerInforme);
    connect(cmdPdf, &QPushButton::clicked, this, &frmProbabilidades::GuardarPdf);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
    cmdInforme->setEnabled(false);
    cmdPdf->setEnabled(false);
}

void frmProbabilidades::AplicarIdioma() {
    setWindowTitle(T("Probabilidades y rendimiento", "Odds and return"));
    const auto seps = SeparadoresSistema();
    lblCabecera->setText(QString::fromStdString(orbimalla::FormatoMiles(filas_, seps)) +
                         T(" apuestas", " bets") + QStringLiteral("   ") +
                         QString::fromStdString(orbimalla::TextoReglas(reglas_, idioma_, seps)));
    const auto cab = orbimalla::EncabezadosProbabilidades(idioma_);
    QStringList encabezados;
    for (const auto& c : cab) encabezados << QString::fromStdString(c);
    tblCategorias->setHorizontalHeaderLabels(encabezados);
    cmdInforme->setText(T("Informe", "Report"));
    cmdPdf->setText(T("Guardar en PDF", "Save as PDF"));
    cmdCerrar->setText(T("Volver", "Back"));
    cmdDetener->setText(trabajo_->EnCurso() || !iniciado_ || hecho_ ? T("Detener", "Stop")
                                                                    : T("Calcular", "Compute"));
    graficoCategorias->FijarTitulo(T("Sorteos cuyo mejor premio es cada categoría (escala logarítmica)",
                                     "Draws whose best prize is each tier (logarithmic scale)"));
}

void frmProbabilidades::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!iniciado_) Calcular();
}

void frmProbabilidades::Calcular() {
    iniciado_ = true;
    hecho_ = false;
    cmdInforme->setEnabled(false);
    cmdPdf->setEnabled(false);
    prgCalculo->setValue(0);
    lblEstado->setText(T("Calculando todos los sorteos…", "Counting every draw…"));
    cmdDetener->setText(T("Detener", "Stop"));
    const orbimalla::TablaApuestas* tabla = &apuestas_;
    const int32_t filas = filas_;
    const int estrellas = reglas_.Estrellas;
    trabajo_->Iniciar<orbimalla::ResultadoProbabilidades>(
        [tabla, filas, estrellas](Trabajo& t) {
            return orbimalla::CalcularProbabilidades(*tabla, filas, estrellas, t.Progreso());
        },
        [this](orbimalla::ResultadoProbabilidades&& r) { Calculado(std::move(r)); },
        [this](const FalloTrabajo& f) {
            lblEstado->setText(f.Texto(idioma_));
            cmdDetener->setText(T("Calcular", "Compute"));
            CuadroMensaje::Mostrar(this, f.Texto(idioma_), orbimalla::EstiloMensaje::Error);
            emit calculoTerminado();
        });
}

void frmProbabilidades::Calculado(orbimalla::ResultadoProbabilidades&& r) {
    using Estado = orbimalla::ResultadoProbabilidades::Estado;
    if (r.estado != Estado::Hecho) {
        cmdDetener->setText(T("Calcular", "Compute"));
        if (r.estado == Estado::Detenido) {
            lblEstado->setText(T("Cálculo detenido", "Count stopped"));
        } else {
            const QString fila = QString::number(r.filaNoValida);
            const QString texto =
                T("La apuesta ", "Bet ") + fila +
                T(" no tiene cinco números distintos de 1 a 50 y dos estrellas distintas de 1 a ",
                  " does not hold five different numbers of 1 to 50 and two different stars of 1 to ") +
                QString::number(reglas_.Estrellas);
            lblEstado->setText(texto);
            CuadroMensaje::Mostrar(this, texto, orbimalla::EstiloMensaje::Error);
        }
        emit calculoTerminado();
        return;
    }
    resultado_ = std::move(r);
    rendimiento_ = orbimalla::CalcularRendimiento(resultado_, premios_, reglas_.precioCentimos);
    hecho_ = true;
    prgCalculo->setValue(100);
    lblEstado->clear();
    cmdDetener->setText(T("Detener", "Stop"));
    cmdDetener->setEnabled(false);
    cmdInforme->setEnabled(true);
    cmdPdf->setEnabled(true);
    Mostrar();
    emit calculoTerminado();
}

void frmProbabilidades::Mostrar() {
    const auto seps = SeparadoresSistema();
    const auto filas = orbimalla::FilasProbabilidades(resultado_, rendimiento_, idioma_, seps);
    for (int f = 0; f < orbimalla::kCategoriasRendimiento; ++f) {
        const auto& v = filas[static_cast<std::size_t>(f)];
        const std::string* celdas[] = {&v.categoria, &v.sorteos, &v.unoEntre, &v.ganadoras, &v.premio};
        for (int c = 0; c < 5; ++c) tblCategorias->item(f, c)->setText(QString::fromStdString(*celdas[c]));
    }
    lblCualquierPremio->setText(
        QString::fromStdString(orbimalla::TextoCualquierPremio(resultado_, idioma_, seps)));
    QString rendimiento = QString::fromStdString(orbimalla::TextoRendimiento(rendimiento_, idioma_, seps));
    rendimiento.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblRendimiento->setText(rendimiento);
    ActualizarGrafico();
}
