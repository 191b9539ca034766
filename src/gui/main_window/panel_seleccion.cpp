#include "main_window/panel_seleccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "help/recursos.h"
#include "main_window/control_clic.h"

namespace {
// The grid's colours: a marked cell is opaque light yellow; numbers are blue, stars red, and a
// star not marked a deep pink that still reads at 3:1 or more on the darkest gold of its star.
// A disabled grid (a base from a file, a calculation running) turns grey like any disabled
// control, still readable.
constexpr const char* kNumeroMarcado =
    "QLabel{background:#ffff80; color:#0000c0; border:1px solid #c8b040; border-radius:3px; "
    "font-weight:bold;}"
    "QLabel:disabled{background:#ecebd6; color:#5c5c5c; border-color:#bdbaa0;}";
constexpr const char* kNumeroLibre =
    "QLabel{background:transparent; color:#0000c0; border:1px solid transparent; border-radius:3px;}"
    "QLabel:disabled{color:#6e6e6e;}";
// A marked star stands out from the yellow star behind it: white on deep red.
constexpr const char* kEstrellaMarcada =
    "QLabel{background:#c0001a; color:#ffffff; border:1px solid #6e0010; border-radius:4px; "
    "font-weight:bold;}"
    "QLabel:disabled{background:#8c6a6e; color:#f2f2f2; border-color:#5c4a4c;}";
constexpr const char* kEstrellaLibre =
    "QLabel{background:transparent; color:#b8174f; font-weight:bold;}"
    "QLabel:disabled{color:#505050;}";
constexpr int kColumnas = 6;
constexpr int kFilas = 9;
}  // namespace

PanelSeleccion::PanelSeleccion(orbimalla::CombinacionBase& base, QWidget* padre)
    : QFrame(padre), base_(base) {
    setObjectName("picSeleccion");
    setMouseTracking(true);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(6);

    lblTitNumeros = new QLabel(this);
    lblTitNumeros->setObjectName("lblTitNumeros");
    lblTitNumeros->setProperty("titulo", true);
    lblTipoCombinacion = new QLabel("0 Números y 0 Estrellas", this);
    lblTipoCombinacion->setObjectName("lblTipoCombinacion");
    lblTipoCombinacion->setStyleSheet("color:#404040;");
    raiz->addWidget(lblTitNumeros);
    raiz->addWidget(lblTipoCombinacion);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(14);
    raiz->addLayout(fila);

    // Numbers: six columns of nine, filled column by column, with the column images above and
    // the row images at the left.
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(3);
    rejilla->setVerticalSpacing(2);
    for (int c = 0; c < kColumnas; ++c) {
        auto* img = new ControlClic(QString("imgINIColumna_%1").arg(c), this);
        img->PonerImagen(":/iconos/columna.png", QSize(14, 14));
        imgINIColumna[c] = img;
        rejilla->addWidget(img, 0, c + 1, Qt::AlignCenter);
        connect(img, &ControlClic::clic, this, [this, c] { AlternarColumna(c); });
    }
    for (int r = 0; r < kFilas; ++r) {
        auto* img = new ControlClic(QString("imgINIFila_%1").arg(r), this);
        img->PonerImagen(":/iconos/fila.png", QSize(14, 14));
        imgINIFila[r] = img;
        rejilla->addWidget(img, r + 1, 0, Qt::AlignCenter);
        connect(img, &ControlClic::clic, this, [this, r] { AlternarFila(r); });
    }
    for (int k = 0; k < orbimalla::kNumeros; ++k) {
        auto* l = new ControlClic(QString("lblNumero_%1").arg(k), this);
        l->setText(QString::number(k + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(32, 23);
        l->setCursor(Qt::PointingHandCursor);
        lblNumero[k] = l;
        rejilla->addWidget(l, k % kFilas + 1, k / kFilas + 1);
        connect(l, &ControlClic::clic, this, [this, k] { AlternarNumero(k); });
    }
    fila->addLayout(rejilla);

    // Stars in three columns (1-4, 5-8, 9-11, and 12 under the 12 rule), each label drawn over a
    // star image.
    auto* columnaEstrellas = new QVBoxLayout;
    columnaEstrellas->setSpacing(4);
    columnaEstrellas->addSpacing(2);
    rejillaEstrellas_ = new QGridLayout;
    rejillaEstrellas_->setSpacing(3);
    for (int k = 0; k < pool_; ++k) CrearEstrella(k);
    columnaEstrellas->addLayout(rejillaEstrellas_);
    columnaEstrellas->addStretch(1);
    fila->addLayout(columnaEstrellas);
    ConstruirHerramientas(raiz);
}

// A star cell exists only while its star belongs to the pool, so that nothing the player cannot
// use sits hidden in the window; the twelfth is made the first time the 12 rule is put in force.
void PanelSeleccion::CrearEstrella(int k) {
    if (imgEstrella[k]) return;
    {
        auto* img = new QLabel(this);
        img->setObjectName(QString("imgEstrella_%1").arg(k));
        img->setPixmap(ImagenRecurso(":/iconos/estrella.png", QSize(38, 38), img->devicePixelRatioF()));
        img->setFixedSize(38, 38);
        imgEstrella[k] = img;
        auto* l = new ControlClic(QString("lblEstrella_%1").arg(k), img);
        l->setText(QString::number(k + 1));
        l->setAlignment(Qt::AlignCenter);
        // Centred on the star, as wide as "12" in bold (every star is drawn bold) needs.
        QFont negrita = l->font();
        negrita.setBold(true);
        const int ancho = std::max(20, QFontMetrics(negrita).horizontalAdvance(QStringLiteral("12")) + 4);
        l->setGeometry((38 - ancho) / 2, 11, ancho, 18);
        l->setCursor(Qt::PointingHandCursor);
        lblEstrella[k] = l;
        rejillaEstrellas_->addWidget(img, k % 4, k / 4);
        connect(l, &ControlClic::clic, this, [this, k] { AlternarEstrella(k); });
        img->setEnabled(lblNumero[0] && lblNumero[0]->isEnabled());
    }
}

void PanelSeleccion::ConstruirHerramientas(QVBoxLayout* raiz) {
    // Quick selection images and random pickers.
    auto hacerImagen = [this](const char* nombre, const char* recurso) {
        auto* img = new ControlClic(nombre, this);
        img->PonerImagen(recurso, QSize(22, 22));
        return img;
    };
    imgININumeros = hacerImagen("imgININumeros", ":/iconos/borrar.png");
    imgALLNumeros = hacerImagen("imgALLNumeros", ":/iconos/todos.png");
    imgINIEstrellas = hacerImagen("imgINIEstrellas", ":/iconos/borrar.png");
    imgALLEstrellas = hacerImagen("imgALLEstrellas", ":/iconos/todos.png");
    connect(imgININumeros, &ControlClic::clic, this, &PanelSeleccion::InicializarNumeros);
    connect(imgALLNumeros, &ControlClic::clic, this, &PanelSeleccion::SeleccionarNumeros);
    connect(imgINIEstrellas, &ControlClic::clic, this, &PanelSeleccion::InicializarEstrellas);
    connect(imgALLEstrellas, &ControlClic::clic, this, &PanelSeleccion::SeleccionarEstrellas);

    cboNumeros = new QComboBox(this);
    cboNumeros->setObjectName("cboNumeros");
    for (int i = 1; i <= orbimalla::kNumeros; ++i) cboNumeros->addItem(QString::number(i));
    cboNumeros->setCurrentIndex(4);
    cboEstrellas = new QComboBox(this);
    cboEstrellas->setObjectName("cboEstrellas");
    for (int i = 1; i <= orbimalla::kEstrellas; ++i) cboEstrellas->addItem(QString::number(i));
    cboEstrellas->setCurrentIndex(1);
    // A list of fifty opens as a scrolling list of a dozen, not as tall as the screen.
    for (auto* c : {cboNumeros, cboEstrellas}) c->setMaxVisibleItems(12);
    cmdAlazar = new QPushButton(this);
    cmdAlazar->setObjectName("cmdAlazar");
    cmdAlazarEstrellas = new QPushButton(this);
    cmdAlazarEstrellas->setObjectName("cmdAlazarEstrellas");
    for (auto* b : {cmdAlazar, cmdAlazarEstrellas}) b->setMinimumWidth(52);
    connect(cmdAlazar, &QPushButton::clicked, this, &PanelSeleccion::AlazarNumeros);
    connect(cmdAlazarEstrellas, &QPushButton::clicked, this, &PanelSeleccion::AlazarEstrellas);

    auto* herramientas = new QHBoxLayout;
    herramientas->setSpacing(6);
    herramientas->addSpacing(20);
    herramientas->addWidget(imgININumeros);
    herramientas->addWidget(imgALLNumeros);
    herramientas->addSpacing(6);
    herramientas->addWidget(cboNumeros);
    herramientas->addWidget(cmdAlazar);
    herramientas->addStretch(1);
    herramientas->addWidget(imgINIEstrellas);
    herramientas->addWidget(imgALLEstrellas);
    herramientas->addSpacing(6);
    herramientas->addWidget(cboEstrellas);
    herramientas->addWidget(cmdAlazarEstrellas);
    raiz->addLayout(herramientas);

    azar_.SembrarReloj();
    Refrescar();
}

void PanelSeleccion::PintarNumero(int k) {
    lblNumero[k]->setStyleSheet(base_.Numero(k + 1) ? kNumeroMarcado : kNumeroLibre);
}

void PanelSeleccion::PintarEstrella(int k) {
    if (lblEstrella[k])
        lblEstrella[k]->setStyleSheet(base_.Estrella(k + 1) ? kEstrellaMarcada : kEstrellaLibre);
}

void PanelSeleccion::Refrescar() {
    for (int k = 0; k < orbimalla::kNumeros; ++k) PintarNumero(k);
    for (int k = 0; k < orbimalla::kEstrellasMaximo; ++k) PintarEstrella(k);
}

void PanelSeleccion::AlternarNumero(int k) {
    base_.MarcarNumero(k + 1, !base_.Numero(k + 1));
    PintarNumero(k);
    emit cambiada();
}

void PanelSeleccion::AlternarEstrella(int k) {
    base_.MarcarEstrella(k + 1, !base_.Estrella(k + 1));
    PintarEstrella(k);
    emit cambiada();
}

// A row decides by its first number: marked clears the whole row, unmarked fills it.
void PanelSeleccion::AlternarFila(int r) {
    const bool marcar = !base_.Numero(r + 1);
    for (int numero = r + 1; numero <= orbimalla::kNumeros; numero += kFilas)
        base_.MarcarNumero(numero, marcar);
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::AlternarColumna(int c) {
    const int primero = c * kFilas + 1;
    const bool marcar = !base_.Numero(primero);
    for (int numero = primero; numero < primero + kFilas && numero <= orbimalla::kNumeros; ++numero)
        base_.MarcarNumero(numero, marcar);
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::InicializarNumeros() {
    base_.LimpiarNumeros();
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::SeleccionarNumeros() {
    base_.numeros.fill(true);
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::InicializarEstrellas() {
    base_.LimpiarEstrellas();
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::SeleccionarEstrellas() {
    for (int e = 1; e <= orbimalla::kEstrellasMaximo; ++e) base_.MarcarEstrella(e, e <= pool_);
    Refrescar();
    emit cambiada();
}

// Partial shuffle of 1..total: entry p swaps with a uniformly drawn entry j of the whole list,
// so the first `cuantos` entries are always distinct values.
void PanelSeleccion::ElegirAlAzar(int total, int cuantos, bool numeros) {
    std::vector<int> lista(static_cast<std::size_t>(total) + 1);
    std::iota(lista.begin(), lista.end(), 0);
    azar_.SembrarReloj();
    for (int p = 1; p <= cuantos; ++p) {
        int j = static_cast<int>(azar_.Siguiente() * total + 1);
        if (j > total) j = total;
        std::swap(lista[static_cast<std::size_t>(p)], lista[static_cast<std::size_t>(j)]);
    }
    for (int p = 1; p <= cuantos; ++p) {
        if (numeros)
            base_.MarcarNumero(lista[static_cast<std::size_t>(p)], true);
        else
            base_.MarcarEstrella(lista[static_cast<std::size_t>(p)], true);
    }
}

void PanelSeleccion::AlazarNumeros() {
    base_.LimpiarNumeros();
    ElegirAlAzar(orbimalla::kNumeros, cboNumeros->currentText().toInt(), true);
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::AlazarEstrellas() {
    base_.LimpiarEstrellas();
    ElegirAlAzar(pool_, cboEstrellas->currentText().toInt(), false);
    Refrescar();
    emit cambiada();
}

void PanelSeleccion::HabilitarRejilla(bool si) {
    for (auto* l : lblNumero) l->setEnabled(si);
    // The star image greys out with its number.
    for (auto* i : imgEstrella)
        if (i) i->setEnabled(si);
    for (auto* i : imgINIFila) i->setEnabled(si);
    for (auto* i : imgINIColumna) i->setEnabled(si);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboNumeros, cmdAlazar, cboEstrellas, cmdAlazarEstrellas})
        w->setEnabled(si);
}

void PanelSeleccion::MostrarRapidas(bool si) {
    // Hidden images keep their room: the panel keeps its width in both base modes.
    for (auto* i : {imgININumeros, imgALLNumeros, imgINIEstrellas, imgALLEstrellas}) {
        QSizePolicy p = i->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        i->setSizePolicy(p);
        i->setVisible(si);
    }
}

void PanelSeleccion::HabilitarRapidas(bool si) {
    for (auto* i : {imgININumeros, imgALLNumeros, imgINIEstrellas, imgALLEstrellas}) i->setEnabled(si);
}

void PanelSeleccion::PonerPoolEstrellas(int pool) {
    pool_ = std::clamp(pool, 2, orbimalla::kEstrellasMaximo);
    for (int k = 0; k < pool_; ++k) CrearEstrella(k);
    // A cell beyond a smaller pool is hidden rather than destroyed: its handlers stay valid.
    for (int k = 0; k < orbimalla::kEstrellasMaximo; ++k)
        if (imgEstrella[k]) imgEstrella[k]->setVisible(k < pool_);
    // The count of random stars offered goes up to the pool; a choice beyond it falls to the pool.
    const int elegido = cboEstrellas->currentIndex();
    while (cboEstrellas->count() > pool_) cboEstrellas->removeItem(cboEstrellas->count() - 1);
    while (cboEstrellas->count() < pool_) cboEstrellas->addItem(QString::number(cboEstrellas->count() + 1));
    cboEstrellas->setCurrentIndex(std::min(elegido, pool_ - 1));
    Refrescar();
}

void PanelSeleccion::AplicarIdioma(int16_t idioma) {
    const bool es = orbimalla::EsEspanol(idioma);
    lblTitNumeros->setText(es ? "Números" : "Numbers");
    imgININumeros->setToolTip(es ? "Inicializa todos los números" : "Ini all numbers");
    imgINIEstrellas->setToolTip(es ? "Inicializa todas las estrellas" : "Ini all stars");
    imgALLNumeros->setToolTip(es ? "Selecciona todos los números" : "Select all numbers");
    imgALLEstrellas->setToolTip(es ? "Selecciona todas las estrellas" : "Select all stars");
    cmdAlazar->setText(es ? "Azar" : "Rand");
    cmdAlazar->setToolTip(es ? "Genera X números al azar" : "Generate X random numbers");
    cmdAlazarEstrellas->setText(es ? "Azar" : "Rand");
    cmdAlazarEstrellas->setToolTip(es ? "Genera X estrellas al azar" : "Generate X random stars");
    for (auto* i : imgINIColumna)
        i->setToolTip(es ? "Marca/Desmarca esta columna" : "Unmark/Mark this column");
    for (auto* i : imgINIFila) i->setToolTip(es ? "Marca/Desmarca esta fila" : "Unmark/Mark this row");
}
