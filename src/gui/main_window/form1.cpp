#include "main_window/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "main_window/barra_herramientas.h"
#include "main_window/control_clic.h"
#include "main_window/form1_deshacer.h"
#include "main_window/form1_trabajos.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_espera.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "orbimalla/version.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"
#include "platform/trabajo.h"
#include "platform/traducciones_qt.h"

static void IniciarRecursos() {
    Q_INIT_RESOURCE(orbimalla);
}

namespace {}  // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent),
      sep_(SeparadoresSistema()),
      traducciones_(std::make_unique<TraduccionesQt>()),
      trabajo_(std::make_unique<Trabajo>(this)) {
    IniciarRecursos();
    setObjectName("Form1");
    setWindowTitle(QString("ORBIMALLA ") + orbimalla::kVersionPrograma);
    setWindowIcon(QIcon(":/iconos/orbimalla.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    trabajo_->setObjectName("trabajoForm1");
    ConstruirPaneles();
    ConstruirMenus();
    AplicarEstilo();
    ConectarEventos();

    // Start-up: Spanish, first entries of both reduction lists, winning combination 1..7, the
    // pick lists at 5 and 2, filters reset, base saved.
    estado_.Idioma = orbimalla::kEspanol;
    orbimalla::InicializarFiltros(config_filtros_);
    estado_.CombinacionGanadora = {1, 2, 3, 4, 5, 6, 7};
    FijarAnchosPaneles();
    ActualizarContadores();
    estado_.BaseGuardada = true;

    adjustSize();
    setFixedSize(sizeHint());
    CentrarEnPantalla();
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { cierrePrograma_ = true; });
}

Form1::~Form1() {
    // A calculation or import still running is told to stop and joined before the state it was
    // moved from, or the panels its reports reach, go away.
    trabajo_->DetenerYEsperar();
}

void Form1::UsarAjustes(std::shared_ptr<Ajustes> ajustes) {
    ajustes_ = std::move(ajustes);
    recordarIdioma_ = true;
    // The installation's rules come with its settings.
    if (!Trabajando()) {
        const int pool = estado_.reglas.Estrellas;
        if (orbimalla::CambiarReglas(estado_, ajustes_->Reglas())) {
            MostrarReglasEnVentana(estado_.Idioma);
            if (estado_.reglas.Estrellas != pool)
                ActualizarContadores();
            else
                ActualizarTotales();
        }
    }
    // Spanish is how the window starts: only another language needs a switch.
    const int16_t idioma = ajustes_->Idioma();
    if (idioma != estado_.Idioma) ElegirIdioma(idioma);
}

void Form1::ElegirIdioma(int16_t idioma) {
    estado_.Idioma = idioma;
    CambiarIdioma(idioma);
    if (recordarIdioma_ && ajustes_) {
        ajustes_->FijarIdioma(idioma);
        ajustes_->Sincronizar();
    }
}

void Form1::ConstruirPaneles() {
    auto* fondo = new QWidget(this);
    fondo->setObjectName("picFondo");
    fondo->setMouseTracking(true);
    fondo->installEventFilter(this);
    setCentralWidget(fondo);
    auto* raiz = new QVBoxLayout(fondo);
    raiz->setContentsMargins(10, 4, 10, 10);
    raiz->setSpacing(8);

    barra_ = new BarraHerramientas(fondo);
    seleccion_ = new PanelSeleccion(estado_.base, fondo);
    ficheros_ = new PanelFicheros(fondo);
    reduccion_ = new PanelReduccion(fondo);
    filtros_ = new PanelFiltros(sep_, fondo);
    contadores_ = new PanelContadores(sep_, fondo);
    espera_ = new PanelEspera(fondo);

    raiz->addWidget(barra_);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(8);
    cuerpo->addWidget(seleccion_);
    auto* centro = new QVBoxLayout;
    centro->setSpacing(8);
    centro->addWidget(ficheros_);
    centro->addWidget(reduccion_, 1);
    cuerpo->addLayout(centro);
    cuerpo->addWidget(filtros_, 1);
    raiz->addLayout(cuerpo);
    raiz->addWidget(contadores_);

    for (QWidget* w : std::initializer_list<QWidget*>{seleccion_, ficheros_, filtros_, contadores_, barra_})
        w->installEventFilter(this);
    OrdenarTabulacion();

    // The summary of the bets shown, and where saves are confirmed with their path; made before
    // the window's size is fixed.
    statusBar()->setObjectName("barraEstado");
    statusBar()->setSizeGripEnabled(false);
    lblResumenCalculo_ = new QLabel(statusBar());
    lblResumenCalculo_->setObjectName("lblResumenCalculo");
    statusBar()->addWidget(lblResumenCalculo_, 1);
}

// Tab follows the panels as the eye reads them (selection, files, reduction, filters, counters),
// each panel in its own order, and goes round.
void Form1::OrdenarTabulacion() {
    QWidget* anterior = nullptr;
    for (QWidget* panel :
         std::initializer_list<QWidget*>{seleccion_, ficheros_, reduccion_, filtros_, contadores_}) {
        QList<QWidget*> propios;
        for (QWidget* w = panel->nextInFocusChain(); w != panel && panel->isAncestorOf(w);
             w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) propios << w;
        for (QWidget* w : propios) {
            if (anterior) setTabOrder(anterior, w);
            anterior = w;
        }
    }
}

void Form1::ConstruirMenus() {
    auto accion = [this](QMenu* menu, const char* nombre, auto ranura) {
        auto* a = menu->addAction(QString());
        a->setObjectName(nombre);
        connect(a, &QAction::triggered, this, ranura);
        return a;
    };
    menuArchivo = menuBar()->addMenu(QString());
    menuArchivo->setObjectName("menuArchivo");
    menuNuevaBaseXML = accion(menuArchivo, "menuNuevaBaseXML", &Form1::NuevaBaseXML);
    menuAbrirBaseXML = accion(menuArchivo, "menuAbrirBaseXML", &Form1::AbrirBaseXML);
    menuGuardarBaseXML = accion(menuArchivo, "menuGuardarBaseXML", &Form1::GuardarBaseXML);
    menuArchivo->addSeparator();
    menuGuardarApuestas = accion(menuArchivo, "menuGuardarApuestas", &Form1::GuardarApuestas);
    menuGuardarApuestasPdf = accion(menuArchivo, "menuGuardarApuestasPdf", &Form1::GuardarApuestasPdf);
    menuImprimirApuestas = accion(menuArchivo, "menuImprimirApuestas", &Form1::ImprimirApuestas);
    menuArchivo->addSeparator();
    menuSalir = accion(menuArchivo, "menuSalir", &Form1::Salir);

    menuEdicion = menuBar()->addMenu(QString());
    menuEdicion->setObjectName("menuEdicion");
    menuDeshacer = accion(menuEdicion, "menuDeshacer", &Form1::Deshacer);
    menuDeshacer->setEnabled(false);

    // The desktop's usual keys; F1 and Ctrl+Q spelled out, since not every platform binds them.
    menuNuevaBaseXML->setShortcut(QKeySequence::New);
    menuAbrirBaseXML->setShortcut(QKeySequence::Open);
    menuGuardarBaseXML->setShortcut(QKeySequence::Save);
    menuImprimirApuestas->setShortcut(QKeySequence::Print);
    menuSalir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menuDeshacer->setShortcut(QKeySequence::Undo);

    menuDesarrollos = menuBar()->addMenu(QString());
    menuDesarrollos->setObjectName("menuDesarrollos");
    menuCalcularCombinacion = accion(menuDesarrollos, "menuCalcularCombinacion", &Form1::CalcularCombinacion);
    menuVerApuestas = accion(menuDesarrollos, "menuVerApuestas", &Form1::VerApuestas);
    menuDesarrollos->addSeparator();
    menuAnalisis = accion(menuDesarrollos, "menuAnalisis", &Form1::AbrirAnalisis);
    menuProbabilidades = accion(menuDesarrollos, "menuProbabilidades", &Form1::AbrirProbabilidades);
    menuGarantiasYPremios = accion(menuDesarrollos, "menuGarantiasYPremios", &Form1::AbrirGarantias);

    menuUtilidades = menuBar()->addMenu(QString());
    menuUtilidades->setObjectName("menuUtilidades");
    menuEscrutador = accion(menuUtilidades, "menuEscrutador", &Form1::AbrirEscrutador);
    menuHistorico = accion(menuUtilidades, "menuHistorico", &Form1::AbrirHistorico);
    menuUtilidades->addSeparator();
    menuPreferencias = accion(menuUtilidades, "menuPreferencias", [this] { AbrirPreferencias(); });
    menuReglasJuego = accion(menuUtilidades, "menuReglasJuego", &Form1::AbrirReglasJuego);

    menuAyuda = menuBar()->addMenu(QString());
    menuAyuda->setObjectName("menuAyuda");
    menuManual = accion(menuAyuda, "menuManual", &Form1::AbrirAyuda);
    menuManual->setShortcut(QKeySequence(Qt::Key_F1));
    menuWeb = accion(menuAyuda, "menuWeb", &Form1::AbrirWeb);
    menuAyuda->addSeparator();
    menuAcercade = accion(menuAyuda, "menuAcercade", &Form1::AbrirAcercaDe);
}

void Form1::ConectarEventos() {
    connect(seleccion_, &PanelSeleccion::cambiada, this, &Form1::SeleccionCambiada);
    connect(ficheros_, &PanelFicheros::modoElegido, this, &Form1::ElegirModoBase);
    connect(ficheros_->imgINICombinacion, &ControlClic::clic, this, &Form1::NuevaBaseXML);
    connect(ficheros_->cmdAbrirBASE, &ControlClic::clic, this, &Form1::AbrirBaseXML);
    connect(ficheros_->cmdGuardarBASE, &ControlClic::clic, this, &Form1::GuardarBaseXML);
    connect(ficheros_->cmdDesdeFichero, &QPushButton::clicked, this, &Form1::ImportarASCII);
    connect(reduccion_, &PanelReduccion::tipoCambiado, this, [this] {
        if (!DesdeFichero() && !restaurando_) ActualizarContadores();
    });
    connect(reduccion_, &PanelReduccion::raton, filtros_, &PanelFiltros::CaptionsNormales);
    connect(filtros_, &PanelFiltros::abrirFiltro, this, &Form1::AbrirFiltro);
    connect(filtros_, &PanelFiltros::verResumen, this, &Form1::VerResumenFiltros);
    connect(filtros_, &PanelFiltros::verEliminadas, this, &Form1::VerInformeEliminadas);
    connect(contadores_, &PanelContadores::calcular, this, &Form1::CalcularCombinacion);
    connect(contadores_, &PanelContadores::ratonCalcular, this,
            [this] { contadores_->ResaltarCalcular(true); });
    connect(barra_->imgCalcular, &ControlClic::clic, this, &Form1::CalcularCombinacion);
    connect(barra_->imgGarantias, &ControlClic::clic, this, &Form1::AbrirGarantias);
    connect(barra_->imgEscrutador, &ControlClic::clic, this, &Form1::AbrirEscrutador);
    connect(barra_->imgHistorico, &ControlClic::clic, this, &Form1::AbrirHistorico);
    connect(barra_->imgApuestas, &ControlClic::clic, this, &Form1::VerApuestas);
    connect(barra_->imgGuardarApuestas, &ControlClic::clic, this, &Form1::GuardarApuestas);
    connect(barra_->imgImprimirApuestas, &ControlClic::clic, this, &Form1::ImprimirApuestas);
    connect(barra_->imgAnalisis, &ControlClic::clic, this, &Form1::AbrirAnalisis);
    connect(barra_->imgSellado, &ControlClic::clic, this, &Form1::AbrirSellado);
    connect(barra_->imgAyuda, &ControlClic::clic, this, &Form1::AbrirAyuda);
    connect(barra_->imgEspana, &ControlClic::clic, this, [this] { ElegirIdioma(orbimalla::kEspanol); });
    connect(barra_->imgInglaterra, &ControlClic::clic, this, [this] { ElegirIdioma(orbimalla::kIngles); });
}

void Form1::CentrarEnPantalla() {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->availableGeometry();
        move(zona.center() - rect().center());
    }
}

// Pointer over the background: no toolbar frame, plain filter captions, Calcular not highlighted.
void Form1::RatonFondo() {
    barra_->OcultarBordes();
    filtros_->CaptionsNormales();
    contadores_->ResaltarCalcular(false);
}

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        if (objeto == contadores_)
            contadores_->ResaltarCalcular(false);
        else if (objeto == centralWidget() || objeto == seleccion_ || objeto == ficheros_ ||
                 objeto == filtros_ || objeto == barra_)
            RatonFondo();
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// A close from the frame is refused while a calculation runs and asks first when the base has
// unsaved changes; closes the program itself asks for (Salir, session end) are accepted.
void Form1::closeEvent(QCloseEvent* e) {
    if (cierrePrograma_) {
        e->accept();
        return;
    }
    if (estado_.Calculando || !ConfirmarApuestasSinSalida()) {
        e->ignore();
        return;
    }
    if (!estado_.BaseGuardada &&
        CuadroMensaje::Catalogo(this, 39, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si) {
        e->ignore();
        return;
    }
    e->accept();
}

void Form1::Salir() {
    if (estado_.Calculando || !ConfirmarApuestasSinSalida()) return;
    if (!estado_.BaseGuardada &&
        CuadroMensaje::Catalogo(this, 39, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si)
        return;
    // Asked once: the close that follows is the program's own.
    cierrePrograma_ = true;
    close();
}

QString Form1::Texto(const char* espanol, const char* ingles) const {
    return QString::fromUtf8(orbimalla::EsEspanol(estado_.Idioma) ? espanol : ingles);
}
