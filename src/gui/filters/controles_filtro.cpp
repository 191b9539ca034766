/*
 * Supplies the shared parts of the filter dialogs: clickable labels, digit boxes, the number grid
 * and the base dialog with its live count. User edits reach the configuration through slots or
 * through LeerControles. A timer polls the controls, compares them with the values last counted
 * and starts a background count when they differ, whose result goes to a label. A derived dialog
 * builds its controls and layout first and calls FijarTamano last, because that call adds the
 * count labels and starts the polling.
 */
#include "filters/controles_filtro.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "filters/filtrar_apuestas.h"
#include "filters/frm_aciertos.h"
#include "help/recursos.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/pitido.h"
#include "platform/separadores_sistema.h"
#include "platform/trabajo.h"

// The icons live in a resource file of this static library; it must be registered by hand.
static void RegistrarIconosFiltros() {
    // Must run before the first ":/filtros/" image is loaded. The function sits outside any
    // namespace because Q_INIT_RESOURCE cannot be used inside one.
    static bool hecho = false;
    if (!hecho) {
        Q_INIT_RESOURCE(filtros);
        hecho = true;
    }
}

using orbimalla::ConjuntoAciertos;
using orbimalla::ConjuntoFiguras;
using orbimalla::ConjuntoNumeros;

// A set that allows 0, 2 and 3 gives "0,2,3"; a set that allows none gives an empty text.
QString TextoAciertos(const ConjuntoAciertos& conjunto) {
    QStringList partes;
    for (int k = 0; k <= 5; ++k)
        if (conjunto.Permite(k)) partes << QString::number(k);
    return partes.join(',');
}

// Reads a box as a whole number, or as nothing when it is empty or holds anything but ASCII
// digits: " 12 " gives 12, "007" gives 7, "-5" and "1.5" give no value. Callers must tell "no
// value" from 0.
std::optional<int> ValorCaja(const QString& texto) {
    const QString t = texto.trimmed();
    // Nine digits reach at most 999999999, which fits in an int, so toInt() below cannot overflow.
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return t.toInt();
}

// --- EtiquetaClic ----------------------------------------------------------------------------

EtiquetaClic::EtiquetaClic(QWidget* padre) : QLabel(padre) {}

// Only remembers the press; the click is decided on release.
void EtiquetaClic::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pulsada_ = true;
    QLabel::mousePressEvent(e);
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* e) {
    // The mark is cleared before anything else, so each press can give at most one click.
    const bool era = pulsada_;
    pulsada_ = false;
    QLabel::mouseReleaseEvent(e);
    // As with a button, dragging out of the label before letting go cancels the click. The signal
    // is the last step, after the base class has handled the event.
    if (era && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clic();
}

ImagenBoton::ImagenBoton(const QString& recurso, int lado, QWidget* padre) : EtiquetaClic(padre) {
    // The registration has to come before ImagenRecurso looks the image up. The pixel ratio is
    // passed so that the picture suits high-density screens.
    RegistrarIconosFiltros();
    setPixmap(ImagenRecurso(recurso, QSize(lado, lado), devicePixelRatioF()));
    setFixedSize(lado, lado);
    setCursor(Qt::PointingHandCursor);
}

// --- CajaNumerica ----------------------------------------------------------------------------

CajaNumerica::CajaNumerica(int max_caracteres, QWidget* padre) : QLineEdit(padre) {
    setMaxLength(max_caracteres);
    setAlignment(Qt::AlignCenter);
}

// Lets through digits, backspace (8) and Escape (27). Any other key is replaced by a null
// character, with a beep, and the false result tells keyPressEvent to drop it.
bool CajaNumerica::FiltrarTecla(QChar& tecla) {
    const char16_t c = tecla.unicode();
    if ((c >= u'0' && c <= u'9') || c == 8 || c == 27) return true;
    tecla = QChar(0);
    Pitido();
    return false;
}

void CajaNumerica::keyPressEvent(QKeyEvent* e) {
    // Keys that type no character (arrows, Delete, Home...) are editing moves, not key presses
    // the filter judges.
    const QString texto = e->text();
    // Delete is tested by key code because it can arrive with a text, the character 127, which the
    // filter would refuse.
    if (texto.isEmpty() || e->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Emitted before the key is judged, so the slot that CrearCaja connects also runs for refused
    // keys and for Escape.
    emit teclaPulsada();
    QChar tecla = texto.at(0);
    if (!FiltrarTecla(tecla)) {
        // Accepting the event stops a refused key here instead of passing it on to the dialog.
        e->accept();
        return;
    }
    if (tecla.unicode() == 27) {
        // Escape changes nothing in the box; it goes on to the dialog, which leaves through its
        // "Volver" button.
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CajaNumerica::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Sent after the base class has finished, so a slot finds the box already without focus.
    emit focoPerdido();
}

// --- Number grids ----------------------------------------------------------------------------

namespace {
// The hexadecimal values alongside give the same colours in blue, green, red order: 80 FF FF is
// blue 128, green 255, red 255.
const QColor kFondoSeleccionado(255, 255, 128);  // &H80FFFF
const QColor kTextoNumero(0, 0, 192);            // &HC00000
constexpr const char* kPropiedadSeleccion = "seleccionado";
}  // namespace

// Sets the look and the state of a cell together. The state lives in a property of the label,
// which NumeroSeleccionado reads back, so selection must be changed through this function and not
// by painting the label.
void PonerAspectoNumero(QLabel* etiqueta, bool seleccionado) {
    QPalette p = etiqueta->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::WindowText, kTextoNumero);
        p.setColor(grupo, QPalette::Window, kFondoSeleccionado);
    }
    // The disabled group gets the background only; its text keeps the greyed colour that shows the
    // number cannot be chosen.
    p.setColor(QPalette::Disabled, QPalette::Window, kFondoSeleccionado);
    etiqueta->setPalette(p);
    // The palette is the same for both states: this flag decides whether the yellow background is
    // painted.
    etiqueta->setAutoFillBackground(seleccionado);
    etiqueta->setProperty(kPropiedadSeleccion, seleccionado);
}

bool NumeroSeleccionado(const QLabel* etiqueta) {
    // A label that never had the property set reads as not selected.
    return etiqueta->property(kPropiedadSeleccion).toBool();
}

RejillaNumeros::RejillaNumeros(const QString& nombre, QWidget* padre) : QWidget(padre) {
    setObjectName(nombre);
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(1);
    // Ten cells to a row: number 23 has index 22, goes to row 2, column 2 (both from 0), and its
    // object name ends in "_22".
    for (int x = 1; x <= orbimalla::kNumeros; ++x) {
        auto* e = new EtiquetaClic(this);
        e->setObjectName(QString("%1_%2").arg(nombre).arg(x - 1));
        e->setText(QString::number(x));
        e->setAlignment(Qt::AlignCenter);
        e->setFrameStyle(QFrame::Box | QFrame::Plain);
        e->setFixedSize(24, 20);
        // Cells start disabled, so no number can be chosen until Habilitar has been called with
        // the base.
        e->setEnabled(false);
        PonerAspectoNumero(e, false);
        connect(e, &EtiquetaClic::clic, this, [this, e, x] {
            if (!e->isEnabled()) return;
            // The state changes before the signal goes out, so a slot that calls Leer() already
            // sees the new selection.
            PonerAspectoNumero(e, !NumeroSeleccionado(e));
            emit numeroPulsado(x);
        });
        etiquetas_[static_cast<std::size_t>(x - 1)] = e;
        rejilla->addWidget(e, (x - 1) / 10, (x - 1) % 10);
    }
}

// Call it before Mostrar, which discards the numbers whose cell is disabled.
void RejillaNumeros::Habilitar(const orbimalla::CombinacionBase& base) {
    for (int x = 1; x <= orbimalla::kNumeros; ++x) Etiqueta(x)->setEnabled(base.Numero(x));
}

// Shows a set and also trims it: with 3 and 7 in the set and 7 outside the base, the caller's set
// is left with 3 alone. A cell also counts as disabled while the grid or a parent of it is
// disabled, so the grid has to be enabled when this runs.
void RejillaNumeros::Mostrar(ConjuntoNumeros& conjunto) {
    for (int x = 1; x <= orbimalla::kNumeros; ++x) {
        const bool queda = conjunto.Contiene(x) && Etiqueta(x)->isEnabled();
        if (!queda) conjunto.Poner(x, false);
        PonerAspectoNumero(Etiqueta(x), queda);
    }
}

ConjuntoNumeros RejillaNumeros::Leer() const {
    ConjuntoNumeros c;
    for (int x = 1; x <= orbimalla::kNumeros; ++x) c.Poner(x, NumeroSeleccionado(Etiqueta(x)));
    return c;
}

// Emits no signal, so the caller has to empty its own set as well.
void RejillaNumeros::Limpiar() {
    for (auto* e : etiquetas_) PonerAspectoNumero(e, false);
}

// --- DialogoFiltro ---------------------------------------------------------------------------

DialogoFiltro::DialogoFiltro(int filtro, orbimalla::ConfigFiltros& config,
                             orbimalla::FiltrosActivados& activados, const orbimalla::CombinacionBase& base,
                             int16_t idioma, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      filtro_(filtro),
      config_(config),
      activados_(activados),
      base_(base),
      idioma_(idioma),
      trabajo_(std::make_unique<Trabajo>(this)) {
    setModal(true);
    trabajo_->setObjectName("trabajoCuentaFiltro");
}

DialogoFiltro::~DialogoFiltro() {
    // The callbacks of the count use this dialog, so the job is stopped and waited for before the
    // members go away.
    trabajo_->DetenerYEsperar();
}

// Adds the explanation and the count label at the foot of the dialog and starts the polling. The
// layout must already be set, and be a grid or a box, for the labels to be placed. The controls
// must exist too, since the first poll at the end reads them.
void DialogoFiltro::AnadirCuenta() {
    // Short lines broken by hand: the narrowest dialogs keep their width.
    auto* explicacion = new QLabel(T("Lo marcado y los valores escritos son lo que\n"
                                     "se CONSERVA: el filtro elimina las demás\ncombinaciones.",
                                     "What is ticked and the values typed are\n"
                                     "what is KEPT: the filter removes every\nother combination."),
                                   this);
    explicacion->setObjectName("lblQueConserva");
    lblConserva_ = new QLabel(this);
    lblConserva_->setObjectName("lblConserva");
    QFont negrita = lblConserva_->font();
    negrita.setBold(true);
    lblConserva_->setFont(negrita);
    for (QLabel* l : {explicacion, lblConserva_}) {
        // rowCount() is asked again for each label, so the second one falls on the row below the
        // first.
        if (auto* g = qobject_cast<QGridLayout*>(layout()))
            g->addWidget(l, g->rowCount(), 0, 1, std::max(1, g->columnCount()));
        else if (auto* b = qobject_cast<QBoxLayout*>(layout()))
            b->addWidget(l);
    }
    // Room for the longest count the label may show.
    lblConserva_->setText(TextoCuenta(2118760, 2118760));
    // Measured while the long text is in place; the shorter text set next would give too little
    // room, and FijarTamano later freezes the size of the window.
    lblConserva_->setMinimumSize(lblConserva_->sizeHint());
    lblConserva_->setText(T("Contando ...", "Counting ..."));
    vigia_ = new QTimer(this);
    vigia_->setInterval(200);
    connect(vigia_, &QTimer::timeout, this, &DialogoFiltro::Vigilar);
    vigia_->start();
    // The first count starts at once instead of after the first 200 ms.
    Vigilar();
}

QString DialogoFiltro::TextoCuenta(int64_t conservadas, int64_t total) const {
    const auto s = SeparadoresSistema();
    // Both values go into one arg() call, which replaces %1 and %2 in a single pass.
    return T("Con solo este filtro se conservan\n%1 de %2 combinaciones de la base",
             "This filter alone keeps\n%1 of the %2 combinations of the base")
        .arg(QString::fromStdString(orbimalla::FormatoMiles(conservadas, s)),
             QString::fromStdString(orbimalla::FormatoMiles(total, s)));
}

// One poll of the controls. contada_ holds the values the label speaks of and enCurso_ those being
// counted; at most one count runs at a time. The controls are read into a copy of config_, so
// values not yet stored can be counted without touching the real configuration.
void DialogoFiltro::Vigilar() {
    auto c = std::make_unique<orbimalla::ConfigFiltros>(config_);
    if (!LeerControles(*c)) {
        // With a value that is not valid, a running count is first told to stop, and a later poll
        // that finds the job idle changes the label. Clearing contada_ makes the count start again
        // once the values are valid, even if they are the old ones.
        if (trabajo_->EnCurso()) {
            trabajo_->Detener();
        } else {
            contada_.reset();
            lblConserva_->setText(
                T("Sin cuenta mientras algún valor no sea válido", "No count while a value is not valid"));
        }
        return;
    }
    if (contada_ && *contada_ == *c) return;
    if (trabajo_->EnCurso()) {
        // A count of outdated values is told to stop, and one of the current values is left to
        // finish. Either way this poll ends here and a later one starts the next count.
        if (!(*enCurso_ == *c)) trabajo_->Detener();
        return;
    }
    // A separate copy, because c itself is moved into the job below.
    enCurso_ = std::make_unique<orbimalla::ConfigFiltros>(*c);
    if (!contada_) lblConserva_->setText(T("Contando ...", "Counting ..."));
    // Local copies, so the job's thread does not read members of the dialog. The configuration
    // travels in a shared_ptr, which keeps the lambda copyable.
    const orbimalla::CombinacionBase base = base_;
    const int filtro = filtro_;
    trabajo_->Iniciar<orbimalla::CuentaFiltro>(
        [base, filtro, c = std::shared_ptr<orbimalla::ConfigFiltros>(std::move(c))](Trabajo& t) {
            return orbimalla::ContarConservadasPorFiltro(base, *c, filtro, t.Progreso());
        },
        [this](orbimalla::CuentaFiltro&& r) {
            if (r.detenido) return;  // the next poll counts the values now in the controls
            // From here the label matches these values, and the next polls return early until a
            // control changes.
            contada_ = std::move(enCurso_);
            lblConserva_->setText(TextoCuenta(r.conservadas, r.total));
        },
        [this](const FalloTrabajo& f) {
            // A failure is recorded like a result: the same values are not tried again every 200
            // ms, while changed ones start a new count.
            contada_ = std::move(enCurso_);
            lblConserva_->setText(f.Texto(idioma_));
        });
}

// QDialog brings accept, reject and the close button of the title bar here, so this one test
// covers all those ways out. When AlCerrar returns false the dialog stays open.
void DialogoFiltro::done(int resultado) {
    if (!AlCerrar()) return;
    QDialog::done(resultado);
}

void DialogoFiltro::MostrarError(int mensaje, const QString& detalle) const {
    MostrarErrorTexto(QString::fromStdString(orbimalla::TextoMensaje(mensaje, idioma_)) + detalle);
}

void DialogoFiltro::MostrarErrorTexto(const QString& texto) const {
    // The message box takes a non-const parent, while the error functions are const so that const
    // readers of the controls can call them.
    CuadroMensaje::Mostrar(const_cast<DialogoFiltro*>(this), texto, orbimalla::EstiloMensaje::Error);
}

QPushButton* DialogoFiltro::CrearBotonVolver() {
    auto* b = new QPushButton(T("&Volver", "&Back"), this);
    b->setObjectName("cmdVolver");
    // The other buttons created in this class have autoDefault off too, so moving the focus among
    // them does not change which button is the default.
    b->setAutoDefault(false);
    // Enter in a box means "done with this filter", as in any dialog.
    b->setDefault(true);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}

CajaNumerica* DialogoFiltro::CrearCaja(const QString& nombre, int max_caracteres, int ancho) {
    auto* c = new CajaNumerica(max_caracteres, this);
    c->setObjectName(nombre);
    c->setFixedWidth(ancho);
    // Typing in a box activates the filter; setting its text from code does not, because the
    // signal comes from key presses.
    connect(c, &CajaNumerica::teclaPulsada, this, [this] { ActivarFiltro(); });
    return c;
}

// The box only displays the set. It is read-only, so the set changes through the button made by
// CrearBotonModificar and not by typing.
QLineEdit* DialogoFiltro::CrearListaAciertos(const QString& nombre_caja, ConjuntoAciertos& conjunto) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre_caja);
    caja->setReadOnly(true);
    caja->setFixedWidth(90);
    caja->setText(TextoAciertos(conjunto));
    return caja;
}

// The button keeps a reference to the set, not a copy, so the set has to live as long as the
// dialog: pass one stored in the configuration, not a local. For a set that changes with the page,
// use CrearAciertosGrupo.
QPushButton* DialogoFiltro::CrearBotonModificar(const QString& nombre, const QString& texto, QLineEdit* caja,
                                                ConjuntoAciertos& conjunto, int16_t minimo) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    // The short caption gets a narrow button and a tooltip that explains it.
    if (texto == "M") {
        b->setFixedWidth(30);
        b->setToolTip(T("Modificar: elegir cuántos números de esta fila se permiten",
                        "Modify: choose how many numbers of this row are allowed"));
    }
    connect(b, &QPushButton::clicked, this, [this, caja, &conjunto, minimo] {
        EditarAciertos(this, idioma_, conjunto, caja, minimo);
        ActivarFiltro();
    });
    return b;
}

void DialogoFiltro::AnadirFilaAciertos(QGridLayout* rejilla, int fila, const QString& texto,
                                       const QString& nombre, const QString& sufijo,
                                       ConjuntoAciertos& conjunto) {
    auto* etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(nombre);
    // The suffix ties the row together: "_3" gives "txtAciertos_3" and "cmdModificar_3".
    auto* caja = CrearListaAciertos("txtAciertos" + sufijo, conjunto);
    auto* boton = CrearBotonModificar("cmdModificar" + sufijo, "M", caja, conjunto);
    rejilla->addWidget(etiqueta, fila, 0);
    rejilla->addWidget(caja, fila, 1);
    rejilla->addWidget(boton, fila, 2);
}

void DialogoFiltro::AnadirTitulo(QBoxLayout* principal, const QString& texto, const char* nombre) {
    auto* titulo = new QLabel(texto, this);
    titulo->setObjectName(nombre);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    principal->addWidget(titulo, 0, Qt::AlignHCenter);
}

void DialogoFiltro::AnadirConFiguras(QBoxLayout* principal, QGridLayout* rejilla,
                                     const ConjuntoFiguras& figuras) {
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(rejilla);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(CrearFiguras(figuras), 0, Qt::AlignTop);
    principal->addLayout(cuerpo);
}

void DialogoFiltro::CrearPaginacion(QHBoxLayout* fila, int16_t& pagina, int paginas,
                                    std::function<void()> mostrar,
                                    const std::function<QPushButton*()>& volver) {
    // Keeps the address of the caller's page variable, which must outlive the dialog's use of it.
    // Pages run from 1 to paginas.
    pagina_ = &pagina;
    paginas_ = paginas;
    menosPagina_ = new QPushButton("-", this);
    menosPagina_->setObjectName("cmdMENOSBloque");
    masPagina_ = new QPushButton("+", this);
    masPagina_->setObjectName("cmdMASBloque");
    for (auto* b : {menosPagina_, masPagina_}) {
        b->setFixedWidth(36);
        b->setAutoDefault(false);
        const int paso = b == menosPagina_ ? -1 : +1;
        connect(b, &QPushButton::clicked, this, [this, paso, mostrar] {
            const int nueva = *pagina_ + paso;
            // On page 1 the "-" button would give 0, and on the last page "+" would give paginas +
            // 1; both are refused even if the button is still enabled.
            if (nueva < 1 || nueva > paginas_) return;
            *pagina_ = static_cast<int16_t>(nueva);
            // Called after the page is stored, so it can read the new page from the caller's
            // variable.
            mostrar();
        });
        fila->addWidget(b);
    }
    fila->addStretch(1);
    // The function is called only now, so a button it creates comes after "-" and "+" in the tab
    // order as well as in the row.
    fila->addWidget(volver());
}

// Needs CrearPaginacion to have run, because it follows the pointers set there. The page buttons
// do not call it themselves; after a page change it is up to mostrar.
void DialogoFiltro::ActualizarPaginacion() {
    menosPagina_->setEnabled(*pagina_ > 1);
    masPagina_->setEnabled(*pagina_ < paginas_);
}

QWidget* DialogoFiltro::CrearFiguras(const ConjuntoFiguras& figuras) {
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(2);
    auto* titulo = new QLabel(T("FIGURAS", "FIGURES"), marco);
    titulo->setObjectName("lblTitFiguras");
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    // Figures are numbered 1 to 7 but stored from 0, and the title takes row 0, so figure 1 is
    // figuras_[0] on row 1.
    for (int i = 0; i < 7; ++i) {
        auto* c = new QCheckBox(QString("%1.").arg(i + 1), marco);
        c->setObjectName(QString("chkFigura_%1").arg(i));
        c->setChecked(figuras.Permite(i + 1));
        // clicked comes from the user only; the setChecked above would not activate the filter
        // even if it ran after this line.
        connect(c, &QCheckBox::clicked, this, [this] { ActivarFiltro(); });
        figuras_[static_cast<std::size_t>(i)] = c;
        auto* e =
            new QLabel(QString::fromLatin1(orbimalla::kEtiquetasFiguras[static_cast<std::size_t>(i)]), marco);
        e->setObjectName(QString("lblTipoFigura_%1").arg(i + 1));
        rejilla->addWidget(c, i + 1, 0);
        rejilla->addWidget(e, i + 1, 1);
    }
    // The empty third column takes the spare width and keeps the boxes next to their captions.
    rejilla->setColumnStretch(2, 1);
    return marco;
}

// Only after CrearFiguras, which fills the pointers read here.
ConjuntoFiguras DialogoFiltro::LeerFiguras() const {
    ConjuntoFiguras f;
    for (int i = 0; i < 7; ++i) f.Poner(i + 1, figuras_[static_cast<std::size_t>(i)]->isChecked());
    return f;
}

void DialogoFiltro::FijarTamano() {
    // The count labels are added first so that sizeHint() below includes them; the test keeps a
    // second call from adding them again.
    if (!lblConserva_) AnadirCuenta();
    // Wide enough for the caption in the frame's title bar too (icon and close button aside).
    QFont titulo = font();
    titulo.setBold(true);
    const int ancho_titulo = QFontMetrics(titulo).horizontalAdvance(windowTitle()) + 110;
    QSize tamano = sizeHint();
    // The wider of the two wins: a caption 300 pixels wide asks for 410, so a content width of 350
    // becomes 410.
    tamano.setWidth(std::max(tamano.width(), ancho_titulo));
    setFixedSize(tamano);
}

void DialogoFiltro::showEvent(QShowEvent* e) {
    // Centred on the first showing only, so a dialog that is hidden and shown again stays where
    // the user moved it.
    if (!centrado_) {
        CentrarSobrePadre(this);
        centrado_ = true;
    }
    QDialog::showEvent(e);
}

void DialogoFiltro::keyPressEvent(QKeyEvent* e) {
    // The dialogs have no cancel: Escape leaves through "Volver", with its close checks.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        PulsarBotonSalida(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

void CentrarSobrePadre(QWidget* ventana) {
    QWidget* padre = ventana->parentWidget();
    if (!padre) return;
    // The top-level window is used because its geometry is in screen coordinates, as move() needs
    // here; that of an inner widget is relative to its parent.
    const QRect zona = padre->window()->geometry();
    // With the centre at (500, 400) and a window of 300 by 200, the corner goes to (350, 300).
    ventana->move(zona.center() - QPoint(ventana->width() / 2, ventana->height() / 2));
}

// Builds title, clear button and grid for block k. The set comes through a function, called at
// each click, so the same controls can serve a different set after a page change. The caller still
// has to write the title and call Mostrar on the grid.
BloqueGrupo DialogoFiltro::CrearBloqueGrupo(int k, std::function<ConjuntoNumeros&()> conjunto) {
    QWidget* padre = this;
    BloqueGrupo b{};
    b.disposicion = new QVBoxLayout;
    auto* cabecera = new QHBoxLayout;
    b.titulo = new QLabel(padre);
    b.titulo->setObjectName(QString("lblTitGrupo_%1").arg(k));
    QFont negrita = b.titulo->font();
    negrita.setBold(true);
    b.titulo->setFont(negrita);
    b.limpiar = new ImagenBoton(":/filtros/borrar.png", 20, padre);
    b.limpiar->setObjectName(QString("imgININumeros_%1").arg(k));
    cabecera->addWidget(b.titulo);
    cabecera->addStretch(1);
    cabecera->addWidget(b.limpiar);
    b.disposicion->addLayout(cabecera);
    // The first block has no suffix; k = 1 gives "lblNumero_G2".
    b.rejilla =
        new RejillaNumeros(k == 0 ? QString("lblNumero") : QString("lblNumero_G%1").arg(k + 1), padre);
    b.rejilla->Habilitar(base_);
    b.disposicion->addWidget(b.rejilla);
    RejillaNumeros* rejilla = b.rejilla;
    connect(rejilla, &RejillaNumeros::numeroPulsado, this, [this, rejilla, conjunto] {
        // The whole set is replaced by what the grid shows, not just the number that was clicked.
        conjunto() = rejilla->Leer();
        ActivarFiltro();
    });
    connect(b.limpiar, &EtiquetaClic::clic, this, [rejilla, conjunto] {
        // Limpiar sends no signal, so the slot above does not run and the set is emptied by hand;
        // clearing does not activate the filter.
        rejilla->Limpiar();
        conjunto() = {};
    });
    return b;
}

// Creates the read-only box, handed back through caja, and returns its button; the caller places
// both in a layout and fills the text. The set is looked up at each click, as in CrearBloqueGrupo.
QPushButton* DialogoFiltro::CrearAciertosGrupo(int k, int ancho, QLineEdit*& caja,
                                               std::function<ConjuntoAciertos&()> conjunto) {
    caja = new QLineEdit(this);
    caja->setObjectName(QString("txtAciertos_%1").arg(k));
    caja->setReadOnly(true);
    caja->setFixedWidth(ancho);
    auto* modificar = new QPushButton(T("Modificar", "Modify"), this);
    modificar->setObjectName(QString("cmdModificar_%1").arg(k));
    modificar->setAutoDefault(false);
    // The slot holds its own copy of the pointer and does not depend on the caller's variable
    // behind caja.
    QLineEdit* muestra = caja;
    connect(modificar, &QPushButton::clicked, this, [this, muestra, conjunto] {
        EditarAciertos(this, idioma_, conjunto(), muestra);
        ActivarFiltro();
    });
    return modificar;
}

// Fills rows from 0 down and returns the first free one: three entries take rows 0 to 2 and give
// 3. Each set is kept by reference in its button, so it must outlive the dialog even though the
// list itself is temporary.
int DialogoFiltro::AnadirFilasAciertos(QGridLayout* rejilla, std::initializer_list<FilaAciertos> filas) {
    int r = 0;
    for (const auto& f : filas)
        AnadirFilaAciertos(rejilla, r++, T(f.espanol, f.ingles), QString("lbl") + f.sufijo, f.sufijo,
                           f.conjunto);
    return r;
}
