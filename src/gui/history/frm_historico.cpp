// frmHistorico: the window's controls, their layout and their texts.
#include "history/frm_historico.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/grafico_barras.h"
#include "help/recursos.h"

using orbimalla::EsEspanol;

namespace {

constexpr int kAnchoVentana = 1000;
constexpr int kAltoVentana = 700;

QTableWidget* Tabla(const QString& nombre, int columnas, QWidget* padre) {
    auto* t = new QTableWidget(0, columnas, padre);
    t->setObjectName(nombre);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setAlternatingRowColors(true);
    return t;
}

void Cabeceras(QTableWidget* t, const QStringList& textos) {
    t->setHorizontalHeaderLabels(textos);
}

}  // namespace

frmHistorico::frmHistorico(orbimalla::EstadoPrograma& estado, const orbimalla::ConfigFiltros& filtros,
                           const orbimalla::FiltrosActivados& activados, QWidget* padre)
    : DialogoSinCerrar(padre),
      estado_(estado),
      filtros_(filtros),
      activados_(activados),
      almacen_(AlmacenPorDefecto()),
      trabajo_(std::make_unique<Trabajo>()) {
    IniciarRecursosResultados();
    setObjectName("frmHistorico");
    ConstruirVentana();
    AplicarIdioma();
}

frmHistorico::~frmHistorico() = default;

QString frmHistorico::AlmacenPorDefecto() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/historico.csv");
}

QString frmHistorico::T(const char* es, const char* en) const {
    return QString::fromUtf8(EsEspanol(estado_.Idioma) ? es : en);
}

void frmHistorico::ConstruirVentana() {
    resize(kAnchoVentana, kAltoVentana);
    setMinimumSize(880, 600);
    auto* capa = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    lblResumen_ = new QLabel(this);
    lblResumen_->setObjectName("lblResumen");
    QFont negrita = lblResumen_->font();
    negrita.setBold(true);
    lblResumen_->setFont(negrita);
    cmdImportar_ = new QPushButton(this);
    cmdImportar_->setObjectName("cmdImportar");
    barProgreso_ = new QProgressBar(this);
    barProgreso_->setObjectName("barProgreso");
    barProgreso_->setRange(0, 100);
    barProgreso_->setFixedWidth(180);
    barProgreso_->hide();
    cmdDetener_ = new QPushButton(this);
    cmdDetener_->setObjectName("cmdDetener");
    cmdDetener_->setIcon(QIcon(QStringLiteral(":/resultados/detener.png")));
    cmdDetener_->hide();
    arriba->addWidget(lblResumen_, 1);
    arriba->addWidget(barProgreso_);
    arriba->addWidget(cmdDetener_);
    arriba->addWidget(cmdImportar_);
    capa->addLayout(arriba);

    tabVistas_ = new QTabWidget(this);
    tabVistas_->setObjectName("tabVistas");
    tabVistas_->addTab(ConstruirPestanaFiltros(), QString());
    tabVistas_->addTab(ConstruirPestanaApuestas(), QString());
    tabVistas_->addTab(ConstruirPestanaFrecuencias(), QString());
    capa->addWidget(tabVistas_, 1);

    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName("cmdVolver");
    abajo->addWidget(cmdVolver_);
    capa->addLayout(abajo);

    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSinCerrar::Cerrar);
    connect(cmdImportar_, &QPushButton::clicked, this, &frmHistorico::Importar);
    connect(cmdDetener_, &QPushButton::clicked, this, [this] { trabajo_->Detener(); });
    connect(cmdFicheroApuestas_, &QPushButton::clicked, this, &frmHistorico::ElegirFicheroApuestas);
    connect(optActuales_, &QRadioButton::toggled, this, [this](bool si) {
        if (si && activada_) Evaluar();
    });
    connect(optFichero_, &QRadioButton::toggled, this, [this](bool si) {
        if (si && activada_) Evaluar();
    });
    connect(cmdExportar_, &QPushButton::clicked, this, &frmHistorico::ExportarInforme);
    connect(spnUltimos_, &QSpinBox::editingFinished, this, [this] {
        if (activada_) Evaluar();
    });
    trabajo_->alAvance = [this](int p) { barProgreso_->setValue(p); };
}

QWidget* frmHistorico::ConstruirPestanaFiltros() {
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);
    lblFiltrosTitulo_ = new QLabel(pagina);
    lblFiltrosTitulo_->setObjectName("lblFiltrosTitulo");
    lblFiltrosTitulo_->setWordWrap(true);
    capa->addWidget(lblFiltrosTitulo_);
    auto* medio = new QHBoxLayout;
    tblFiltros_ = Tabla(QStringLiteral("tblFiltros"), 5, pagina);
    tblFiltros_->setMinimumWidth(470);
    tblFiltros_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    graficoFiltros_ = new GraficoBarras(QStringLiteral("graficoFiltros"), pagina);
    medio->addWidget(tblFiltros_, 1);
    medio->addWidget(graficoFiltros_, 1);
    capa->addLayout(medio, 1);
    lblEliminados_ = new QLabel(pagina);
    lblEliminados_->setObjectName("lblEliminados");
    capa->addWidget(lblEliminados_);
    tblEliminados_ = Tabla(QStringLiteral("tblEliminados"), 3, pagina);
    tblEliminados_->setColumnWidth(0, 110);
    tblEliminados_->setColumnWidth(1, 220);
    capa->addWidget(tblEliminados_, 1);
    return pagina;
}

QWidget* frmHistorico::ConstruirPestanaApuestas() {
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);
    auto* fuente = new QHBoxLayout;
    optActuales_ = new QRadioButton(pagina);
    optActuales_->setObjectName("optActuales");
    optFichero_ = new QRadioButton(pagina);
    optFichero_->setObjectName("optFichero");
    cmdFicheroApuestas_ = new QPushButton(pagina);
    cmdFicheroApuestas_->setObjectName("cmdFicheroApuestas");
    txtFicheroApuestas_ = new QLineEdit(pagina);
    txtFicheroApuestas_->setObjectName("txtFicheroApuestas");
    txtFicheroApuestas_->setReadOnly(true);
    fuente->addWidget(optActuales_);
    fuente->addSpacing(16);
    fuente->addWidget(optFichero_);
    fuente->addWidget(cmdFicheroApuestas_);
    fuente->addWidget(txtFicheroApuestas_, 1);
    capa->addLayout(fuente);
    lblMejor_ = new QLabel(pagina);
    lblMejor_->setObjectName("lblMejor");
    QFont negrita = lblMejor_->font();
    negrita.setBold(true);
    lblMejor_->setFont(negrita);
    capa->addWidget(lblMejor_);
    auto* medio = new QHBoxLayout;
    tblCategorias_ = Tabla(QStringLiteral("tblCategorias"), 2, pagina);
    tblCategorias_->setFixedWidth(240);
    tblPorSorteo_ = Tabla(QStringLiteral("tblPorSorteo"), 4, pagina);
    tblPorSorteo_->setColumnWidth(0, 110);
    tblPorSorteo_->setColumnWidth(1, 220);
    tblPorSorteo_->setColumnWidth(2, 90);
    medio->addWidget(tblCategorias_);
    medio->addWidget(tblPorSorteo_, 1);
    capa->addLayout(medio, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    cmdExportar_ = new QPushButton(pagina);
    cmdExportar_->setObjectName("cmdExportar");
    cmdExportar_->setIcon(QIcon(QStringLiteral(":/resultados/informe.png")));
    abajo->addWidget(cmdExportar_);
    capa->addLayout(abajo);
    return pagina;
}

QWidget* frmHistorico::ConstruirPestanaFrecuencias() {
    auto* pagina = new QWidget(this);
    auto* capa = new QVBoxLayout(pagina);
    auto* arriba = new QHBoxLayout;
    lblUltimos_ = new QLabel(pagina);
    lblUltimos_->setObjectName("lblUltimos");
    spnUltimos_ = new QSpinBox(pagina);
    spnUltimos_->setObjectName("spnUltimos");
    spnUltimos_->setRange(0, 1000000);
    spnUltimos_->setValue(0);
    spnUltimos_->setMinimumWidth(100);
    arriba->addWidget(lblUltimos_);
    arriba->addWidget(spnUltimos_);
    arriba->addStretch(1);
    capa->addLayout(arriba);
    auto* medio = new QHBoxLayout;
    tblNumeros_ = Tabla(QStringLiteral("tblNumeros"), 4, pagina);
    tblEstrellas_ = Tabla(QStringLiteral("tblEstrellas"), 4, pagina);
    for (auto* t : {tblNumeros_, tblEstrellas_}) {
        t->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        t->setSortingEnabled(true);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    medio->addWidget(tblNumeros_, 1);
    medio->addWidget(tblEstrellas_, 1);
    capa->addLayout(medio, 1);
    auto* graficos = new QHBoxLayout;
    graficoFrecuencias_ = new GraficoBarras(QStringLiteral("graficoFrecuencias"), pagina);
    graficoEstrellas_ = new GraficoBarras(QStringLiteral("graficoEstrellas"), pagina);
    graficoEstrellas_->ExigirTodasLasEtiquetas(true);
    graficos->addWidget(graficoFrecuencias_, 4);
    graficos->addWidget(graficoEstrellas_, 1);
    capa->addLayout(graficos, 1);
    return pagina;
}

void frmHistorico::AplicarIdioma() {
    setWindowTitle(T("HISTÓRICO DE SORTEOS", "HISTORY OF DRAWS"));
    cmdImportar_->setText(T("Importar sorteos...", "Import draws..."));
    cmdImportar_->setToolTip(T("Añade al histórico los sorteos de un fichero CSV o de texto",
                               "Adds the draws of a CSV or text file to the history"));
    cmdDetener_->setText(T("Detener", "Stop"));
    cmdVolver_->setText(T("&Volver", "&Back"));
    tabVistas_->setTabText(0, T("Filtros frente al histórico", "Filters against history"));
    tabVistas_->setTabText(1, T("Apuestas frente al histórico", "Bets against history"));
    tabVistas_->setTabText(2, T("Frecuencias", "Frequencies"));
    lblFiltrosTitulo_->setText(
        T("Sorteos pasados que eliminaría cada filtro activo de la ventana principal, solo y en "
          "el orden de los filtros (el primero que lo elimina), sobre todos los sorteos. En el orden, "
          "los sorteos con algún número fuera de la base cuentan aparte.",
          "Past draws each active filter of the main window would eliminate, on its own and in "
          "the filters' order (the first that removes it), out of all the draws. In the order, "
          "draws with a number outside the base are counted apart."));
    Cabeceras(tblFiltros_, {T("Filtro", "Filter"), T("Solo", "Alone"), QStringLiteral("%"),
                            T("Primero", "First"), QStringLiteral("%")});
    lblEliminados_->setText(T("Sorteos eliminados:", "Eliminated draws:"));
    Cabeceras(tblEliminados_,
              {T("Fecha", "Date"), T("Combinación", "Combination"), T("Eliminado por", "Eliminated by")});
    optActuales_->setText(T("Apuestas actuales (%1)", "Current bets (%1)").arg(ApuestasActuales));
    optFichero_->setText(T("Fichero de apuestas", "Bet file"));
    cmdFicheroApuestas_->setText(T("Abrir...", "Open..."));
    Cabeceras(tblCategorias_, {T("Categoría", "Category"), T("Total", "Total")});
    Cabeceras(tblPorSorteo_, {T("Fecha", "Date"), T("Combinación", "Combination"), T("Premiadas", "Winning"),
                              T("Mejor", "Best")});
    cmdExportar_->setText(T("Exportar informe...", "Export report..."));
    lblUltimos_->setText(T("Últimos sorteos (0 = todos):", "Last draws (0 = all):"));
    spnUltimos_->setSpecialValueText(T("Todos", "All"));
    Cabeceras(tblNumeros_, {T("Número", "Number"), T("Veces", "Times"), QStringLiteral("%"),
                            T("Sin salir", "Since seen")});
    Cabeceras(tblEstrellas_, {T("Estrella", "Star"), T("Veces", "Times"), QStringLiteral("%"),
                              T("Sin salir", "Since seen")});
    MostrarResumen();
    if (hay_resultados_) {
        MostrarFiltros();
        MostrarApuestas();
        MostrarFrecuencias();
    }
}
