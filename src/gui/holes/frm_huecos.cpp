#include "holes/frm_huecos.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/formato.h"
#include "files/escritura_segura.h"
#include "holes/huecos.h"
#include "holes/modelo_huecos.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

using orbimalla::EsEspanol;

namespace {

constexpr int kTiempoPorDefecto = 60;  // seconds

}  // namespace

frmHuecos::frmHuecos(const orbimalla::EstadoPrograma& estado, Entrada entrada, QWidget* padre)
    : DialogoSinCerrar(padre),
      estado_(estado),
      entrada_(std::move(entrada)),
      trabajo_(std::make_unique<Trabajo>(this)) {
    setObjectName("frmHuecos");
    trabajo_->setObjectName("trabajoHuecos");
    ConstruirVentana();
    modelo_->Poner(entrada_.escenarios,
                   orbimalla::ExtraerHuecos(*entrada_.mejores, entrada_.nivel, entrada_.minAciertos),
                   estado_.Idioma);
    AplicarIdioma();
    HabilitarControles(true);
}

frmHuecos::~frmHuecos() {
    trabajo_->DetenerYEsperar();
}

void frmHuecos::ConstruirVentana() {
    resize(660, 600);
    auto* capa = new QVBoxLayout(this);
    lblCuentaHuecos_ = new QLabel(this);
    lblCuentaHuecos_->setObjectName("lblCuentaHuecos");
    QFont negrita = lblCuentaHuecos_->font();
    negrita.setBold(true);
    lblCuentaHuecos_->setFont(negrita);
    capa->addWidget(lblCuentaHuecos_);

    modelo_ = new ModeloHuecos(this);
    tblHuecos_ = new QTableView(this);
    tblHuecos_->setObjectName("tblHuecos");
    tblHuecos_->setModel(modelo_);
    tblHuecos_->setSortingEnabled(true);
    tblHuecos_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // scenario order at first
    tblHuecos_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Fixed row heights keep a view of millions of rows from measuring each one.
    tblHuecos_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblHuecos_->verticalHeader()->setDefaultSectionSize(22);
    tblHuecos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblHuecos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    capa->addWidget(tblHuecos_, 1);

    auto* exportar = new QHBoxLayout;
    cmdExportarASCII_ = new QPushButton(this);
    cmdExportarASCII_->setObjectName("cmdExportarASCII");
    cmdExportarCSV_ = new QPushButton(this);
    cmdExportarCSV_->setObjectName("cmdExportarCSV");
    exportar->addWidget(cmdExportarASCII_);
    exportar->addWidget(cmdExportarCSV_);
    exportar->addStretch();
    capa->addLayout(exportar);

    auto* reparacion = new QGroupBox(this);
    reparacion->setObjectName("grpReparacion");
    auto* rejilla = new QGridLayout(reparacion);
    lblTiempo_ = new QLabel(reparacion);
    lblTiempo_->setObjectName("lblTiempo");
    txtTiempo_ = new QSpinBox(reparacion);
    txtTiempo_->setObjectName("txtTiempo");
    txtTiempo_->setRange(1, 3600);
    txtTiempo_->setValue(kTiempoPorDefecto);
    cmdReparar_ = new QPushButton(reparacion);
    cmdReparar_->setObjectName("cmdReparar");
    cmdDetenerReparacion_ = new QPushButton(reparacion);
    cmdDetenerReparacion_->setObjectName("cmdDetenerReparacion");
    barReparacion_ = new QProgressBar(reparacion);
    barReparacion_->setObjectName("barReparacion");
    barReparacion_->setRange(0, 100);
    auto* fila = new QHBoxLayout;
    fila->addWidget(lblTiempo_);
    fila->addWidget(txtTiempo_);
    fila->addWidget(cmdReparar_);
    fila->addWidget(cmdDetenerReparacion_);
    fila->addWidget(barReparacion_, 1);
    rejilla->addLayout(fila, 0, 0, 1, 2);
    lblAntes_ = new QLabel(reparacion);
    lblAntes_->setObjectName("lblAntes");
    lblDespues_ = new QLabel(reparacion);
    lblDespues_->setObjectName("lblDespues");
    lblDespues_->setWordWrap(true);
    rejilla->addWidget(lblAntes_, 1, 0, 1, 2);
    rejilla->addWidget(lblDespues_, 2, 0, 1, 2);
    cmdAceptar_ = new QPushButton(reparacion);
    cmdAceptar_->setObjectName("cmdAceptar");
    cmdDescartar_ = new QPushButton(reparacion);
    cmdDescartar_->setObjectName("cmdDescartar");
    auto* decision = new QHBoxLayout;
    decision->addStretch();
    decision->addWidget(cmdAceptar_);
    decision->addWidget(cmdDescartar_);
    rejilla->addLayout(decision, 3, 0, 1, 2);
    capa->addWidget(reparacion);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName("cmdVolver");
    pie->addWidget(cmdVolver_);
    capa->addLayout(pie);

    trabajo_->alAvance = [this](int p) { barReparacion_->setValue(p); };
    connect(cmdExportarASCII_, &QPushButton::clicked, this, &frmHuecos::ExportarASCII);
    connect(cmdExportarCSV_, &QPushButton::clicked, this, &frmHuecos::ExportarCSV);
    connect(cmdReparar_, &QPushButton::clicked, this, &frmHuecos::Reparar);
    connect(cmdDetenerReparacion_, &QPushButton::clicked, this, [this] { trabajo_->Detener(); });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmHuecos::Aceptar);
    connect(cmdDescartar_, &QPushButton::clicked, this, &frmHuecos::Descartar);
    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSinCerrar::Cerrar);
}

void frmHuecos::AplicarIdioma() {
    const bool es = EsEspanol(estado_.Idioma);
    const auto seps = SeparadoresSistema();
    const int J = entrada_.minAciertos;
    setWindowTitle(es ? QStringLiteral("Huecos del sistema") : QStringLiteral("Holes of the system"));
    const auto cuenta = QString::fromStdString(orbimalla::FormatoMiles(modelo_->Huecos().Cuenta(), seps));
    const auto total =
        QString::fromStdString(orbimalla::FormatoMiles(static_cast<int64_t>(entrada_.mejores->size()), seps));
    lblCuentaHuecos_->setText(
        es ? QStringLiteral("Huecos (menos de %1 aciertos): %2 de %3 escenarios").arg(J).arg(cuenta, total)
           : QStringLiteral("Holes (fewer than %1 hits): %2 of %3 scenarios").arg(J).arg(cuenta, total));
    cmdExportarASCII_->setText(es ? QStringLiteral("Exportar &ASCII ...")
                                  : QStringLiteral("Export &ASCII ..."));
    cmdExportarCSV_->setText(es ? QStringLiteral("Exportar &CSV ...") : QStringLiteral("Export &CSV ..."));
    cmdExportarASCII_->setToolTip(es ? QStringLiteral("Fichero de apuestas que el programa puede importar")
                                     : QStringLiteral("Bet file the program can import"));
    findChild<QGroupBox*>("grpReparacion")
        ->setTitle(es ? QStringLiteral("Reparar: añadir apuestas hasta %1 aciertos en todo escenario").arg(J)
                      : QStringLiteral("Repair: add tickets until every scenario gets %1 hits").arg(J));
    lblTiempo_->setText(es ? QStringLiteral("Tiempo máximo (s)") : QStringLiteral("Time limit (s)"));
    cmdReparar_->setText(es ? QStringLiteral("&Reparar") : QStringLiteral("&Repair"));
    cmdDetenerReparacion_->setText(es ? QStringLiteral("&Detener") : QStringLiteral("&Stop"));
    cmdAceptar_->setText(es ? QStringLiteral("Ace&ptar") : QStringLiteral("Acce&pt"));
    cmdDescartar_->setText(es ? QStringLiteral("D&escartar") : QStringLiteral("D&iscard"));
    cmdVolver_->setText(es ? QStringLiteral("&Volver") : QStringLiteral("&Back"));
    modelo_->Poner(entrada_.escenarios, modelo_->Huecos(), estado_.Idioma);
}

void frmHuecos::HabilitarControles(bool si) {
    const bool hay = modelo_->Huecos().Cuenta() > 0;
    const bool oferta =
        si && reparacion_ && !reparacion_->sistema.Vacia() && reparacion_->anadidas.Filas() > 0;
    cmdExportarASCII_->setEnabled(si && hay && entrada_.nivel == orbimalla::kNumerosPorApuesta);
    cmdExportarCSV_->setEnabled(si && hay);
    txtTiempo_->setEnabled(si && hay);
    cmdReparar_->setEnabled(si && hay && !oferta);
    cmdDetenerReparacion_->setEnabled(!si);
    cmdAceptar_->setEnabled(oferta);
    cmdDescartar_->setEnabled(oferta);
    cmdVolver_->setEnabled(si);
    tblHuecos_->setEnabled(si);
}

bool frmHuecos::Guardar(const QString& titulo, const QString& filtro, const std::string& texto) {
    dialogo_.titulo = titulo;
    dialogo_.filtro = filtro;
    dialogo_.indiceFiltro = 1;
    dialogo_.clase = ClaseFichero::Apuestas;
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(this, dialogo_);
    if (ruta.isEmpty()) return false;
    const auto r = orbimalla::EscribirFicheroSeguro(RutaDesdeQString(ruta), texto, estado_.Idioma);
    if (!r.ok) {
        const bool es = EsEspanol(estado_.Idioma);
        CuadroMensaje::Mostrar(
            this,
            (es ? QStringLiteral("No se pudo guardar ") : QStringLiteral("Could not save ")) +
                QDir::toNativeSeparators(ruta) + " (" + QString::fromStdString(r.descripcion) + ")",
            orbimalla::EstiloMensaje::Error);
        return false;
    }
    ConfirmarGuardado(this, ruta, estado_.Idioma);
    return true;
}

void frmHuecos::ExportarASCII() {
    const bool es = EsEspanol(estado_.Idioma);
    const auto t = orbimalla::HuecosComoASCII(*entrada_.escenarios, modelo_->Huecos(),
                                              orbimalla::EstrellasParaHuecos(estado_.base), estado_.Idioma);
    if (!t.ok) {
        CuadroMensaje::Mostrar(this, QString::fromStdString(t.texto), orbimalla::EstiloMensaje::Aviso);
        return;
    }
    Guardar(es ? QStringLiteral("Exportar huecos") : QStringLiteral("Export holes"),
            es ? QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|")
               : QStringLiteral("Files (*.TXT)|*.TXT|All Files (*.*)|*.*|"),
            t.texto);
}

void frmHuecos::ExportarCSV() {
    const bool es = EsEspanol(estado_.Idioma);
    Guardar(es ? QStringLiteral("Exportar huecos") : QStringLiteral("Export holes"),
            es ? QStringLiteral("Ficheros CSV (*.CSV)|*.CSV|Todos los archivos (*.*)|*.*|")
               : QStringLiteral("CSV Files (*.CSV)|*.CSV|All Files (*.*)|*.*|"),
            orbimalla::HuecosComoCSV(*entrada_.escenarios, modelo_->Huecos(), estado_.Idioma));
}
