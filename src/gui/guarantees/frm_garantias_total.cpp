/*
 * Builds the guarantees window and keeps its table, titles and level list in step with the chosen
 * scenario set. The widgets are created first, then given their texts, and the cells are placed
 * last because their positions come from the words of the heading. Choosing a level shows the
 * matching rows and presses the calculate button, while choosing another set only empties the
 * table. llenando_lista_ marks index changes made by the code, so that they do not start a run.
 * During a run the controls are disabled and the progress panel lies over the table.
 */
#include "guarantees/frm_garantias_total.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>

#include "comun/texto_idioma.h"
#include "core/combinatoria.h"
#include "core/formato.h"
#include "help/recursos.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"

using orbimalla::EsEspanol;

namespace {

constexpr int kAnchoVentana = 780;
constexpr int kAltoVentana = 600;
constexpr int kAltoFila = 24;
constexpr int kXCuenta = 8;

const char* kAzul = "#0000ff";
const char* kAzulOscuro = "#000080";

// Names of the grid labels: the first digit is the level plus one (the bottom row's count and
// percentage labels end in 0), the second the column's j plus one.
QString NombreCuenta(int nivel) {
    // Level 5 gives lblApu6, level 1 gives lblApu2 and level 0 gives lblApu0, so the number 1 is
    // not used.
    return QStringLiteral("lblApu%1").arg(nivel == 0 ? 0 : nivel + 1);
}
QString NombrePorcentaje(int nivel) {
    return QStringLiteral("lblPor%1").arg(nivel == 0 ? 0 : nivel + 1);
}
QString NombreCelda(int nivel, int j) {
    // Unlike the count and percentage labels, the bottom row follows the plain rule here: level 0,
    // j 0 is lblde1_1, and level 5, j 0 is lblde6_1.
    return QStringLiteral("lblde%1_%2").arg(nivel + 1).arg(j + 1);
}

QLabel* Celda(const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("background: white;"));
    return l;
}

}  // namespace

frmGarantiasTOTAL::frmGarantiasTOTAL(orbimalla::EstadoPrograma& estado, QWidget* padre)
    : DialogoSinCerrar(padre),
      estado_(estado),
      carpeta_informes_(Ajustes().CarpetaInformes()),
      resultado_(std::make_shared<orbimalla::ResultadoGarantias>()) {
    // Kept ahead of ConstruirVentana, which loads its icons from :/resultados/.
    IniciarRecursosResultados();
    setObjectName("frmGarantiasTOTAL");
    ConstruirVentana();
    // These three steps need the widgets from ConstruirVentana. The list is filled before
    // CambiarSistema, which reads the level from it.
    AplicarIdioma();
    LlenarListaNiveles();
    CambiarSistema(0);
}

// The running task holds references to escenarios_ and estado_, and its end callbacks write to
// this window's labels, so the wait must finish before any member goes away.
frmGarantiasTOTAL::~frmGarantiasTOTAL() {
    // The program may close the window while a run goes on (it ends): stop the worker first.
    trabajo_->DetenerYEsperar();
}

// Creates each widget once and leaves the language-dependent texts to AplicarIdioma. Object names
// are set here and do not change with the language.
void frmGarantiasTOTAL::ConstruirVentana() {
    setFixedSize(kAnchoVentana, kAltoVentana);
    auto* capa = new QVBoxLayout(this);

    // The three scenario sets, their titles and, beside the TOTAL one, the level list.
    picOptionButton_ = new QFrame(this);
    picOptionButton_->setObjectName("picOptionButton");
    picOptionButton_->setFrameShape(QFrame::StyledPanel);
    auto* opciones = new QGridLayout(picOptionButton_);
    for (int i = 0; i < 3; ++i) {
        optTipoGarantias_[i] = new QRadioButton(picOptionButton_);
        optTipoGarantias_[i]->setObjectName(QStringLiteral("optTipoGarantias_%1").arg(i));
        lbltitulo_[i] = new QLabel(picOptionButton_);
        lbltitulo_[i]->setObjectName(QStringLiteral("lbltitulo_%1").arg(i));
        QFont f = lbltitulo_[i]->font();
        f.setBold(true);
        lbltitulo_[i]->setFont(f);
        // A click on the title chooses its option, as on the option itself.
        lbltitulo_[i]->installEventFilter(this);
        opciones->addWidget(optTipoGarantias_[i], i, 0);
        opciones->addWidget(lbltitulo_[i], i, 1);
        // The clicked signal comes from the user's action and not from setChecked, so
        // CambiarSistema can check the button itself without being called again.
        connect(optTipoGarantias_[i], &QRadioButton::clicked, this, [this, i] { CambiarSistema(i); });
    }
    cboTipoGarantias_ = new QComboBox(picOptionButton_);
    cboTipoGarantias_->setObjectName("cboTipoGarantias");
    cboTipoGarantias_->setMinimumWidth(140);
    // Shown only for the TOTAL set: its room stays when hidden, so the table below does not move.
    QSizePolicy sitio = cboTipoGarantias_->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    cboTipoGarantias_->setSizePolicy(sitio);
    opciones->addWidget(cboTipoGarantias_, 0, 2);
    opciones->setColumnStretch(1, 1);
    // Connected while the list is still empty, so filling it already fires this signal;
    // LlenarListaNiveles guards against that with llenando_lista_.
    connect(cboTipoGarantias_, &QComboBox::currentIndexChanged, this, &frmGarantiasTOTAL::NivelElegido);
    capa->addWidget(picOptionButton_);

    lblTituloApuestas_ = new QLabel(this);
    lblTituloApuestas_->setObjectName("lblTituloApuestas");
    QFont negrita = lblTituloApuestas_->font();
    negrita.setBold(true);
    lblTituloApuestas_->setFont(negrita);
    capa->addWidget(lblTituloApuestas_);

    // The table: a heading row and six rows, level 5 at the top. Cells sit under the "de j"
    // words of the heading, so they are placed by hand once the heading's text is known.
    auto* tabla = new QWidget(this);
    tabla->setObjectName("picTabla");
    // Seven rows of 24 plus 16 make 184. The last row starts at 28 + 5 x 26 = 158 and ends at 182,
    // so it just fits; changing the row step means changing this height too.
    tabla->setFixedHeight(kAltoFila * 7 + 16);
    lblApuestas_ = new QLabel(tabla);
    lblApuestas_->setObjectName("lblApuestas");
    lblPorcentajes_ = new QLabel(tabla);
    lblPorcentajes_->setObjectName("lblPorcentajes");
    lblDe_ = new QLabel(tabla);
    lblDe_->setObjectName("lblDe");
    for (auto* l : {lblApuestas_, lblPorcentajes_, lblDe_}) l->setFont(negrita);
    lblApuestas_->setAlignment(Qt::AlignCenter);
    lblPorcentajes_->setAlignment(Qt::AlignCenter);
    for (int nivel = 5; nivel >= 0; --nivel) {
        auto* fila = new QWidget(tabla);
        fila->setObjectName(QStringLiteral("fila%1").arg(nivel));
        // Level 5 lands at y = 28, below the heading, and each lower level 26 further down.
        fila->setGeometry(0, kAltoFila + 4 + (5 - nivel) * (kAltoFila + 2), kAnchoVentana, kAltoFila);
        filas_[nivel] = fila;
        lblApu_[nivel] = Celda(NombreCuenta(nivel), fila);
        lblPor_[nivel] = Celda(NombrePorcentaje(nivel), fila);
        // A row has nivel + 1 cells, from "de nivel" down to "de 0". The entries of celdas_ with j
        // above nivel stay null, so every loop over the cells must stop at j = nivel.
        for (int j = nivel; j >= 0; --j) celdas_[nivel][j] = Celda(NombreCelda(nivel, j), fila);
    }
    capa->addWidget(tabla);

    txtResumen_ = new QPlainTextEdit(this);
    txtResumen_->setObjectName("txtResumen");
    txtResumen_->setReadOnly(true);
    txtResumen_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResumen_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    capa->addWidget(txtResumen_, 1);

    auto* botones = new QHBoxLayout;
    cmdVerInformeTabulado_ = new QToolButton(this);
    cmdVerInformeTabulado_->setObjectName("cmdVerInformeTabulado");
    cmdVerInformeTabulado_->setIcon(QIcon(QStringLiteral(":/resultados/informe.png")));
    cmdVerInformeTabulado_->setIconSize(QSize(32, 32));
    cmdVerInformeTabulado_->setAutoRaise(true);
    botones->addWidget(cmdVerInformeTabulado_);
    ConstruirHuecos(botones);
    botones->addStretch();
    cmdCalcularGarantias_ = new QPushButton(this);
    cmdCalcularGarantias_->setObjectName("cmdCalcularGarantias");
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName("cmdVolver");
    botones->addWidget(cmdCalcularGarantias_);
    botones->addWidget(cmdVolver_);
    capa->addLayout(botones);

    // The progress panel floats over the table while a run goes on.
    picVentanaGarantias_ = new QFrame(this);
    picVentanaGarantias_->setObjectName("picVentanaGarantias");
    picVentanaGarantias_->setFrameShape(QFrame::Box);
    picVentanaGarantias_->setStyleSheet(
        QStringLiteral("#picVentanaGarantias { background: #fff8dc; border: 2px solid #000080; }"));
    auto* panel = new QVBoxLayout(picVentanaGarantias_);
    lbltituloProgress_ = new QLabel(picVentanaGarantias_);
    lbltituloProgress_->setObjectName("lbltituloProgress");
    lbltituloProgress_->setFont(negrita);
    panel->addWidget(lbltituloProgress_);
    auto* barra = new QHBoxLayout;
    auto* fondo = new QFrame(picVentanaGarantias_);
    fondo->setObjectName("picFondoProgressBar");
    auto* capaFondo = new QHBoxLayout(fondo);
    capaFondo->setContentsMargins(0, 0, 0, 0);
    lblProgressBar_ = new QProgressBar(fondo);
    lblProgressBar_->setObjectName("lblProgressBar");
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    capaFondo->addWidget(lblProgressBar_);
    barra->addWidget(fondo, 1);
    cmdStop_ = new QToolButton(picVentanaGarantias_);
    cmdStop_->setObjectName("cmdStop");
    cmdStop_->setIcon(QIcon(QStringLiteral(":/resultados/detener.png")));
    cmdStop_->setIconSize(QSize(28, 28));
    barra->addWidget(cmdStop_);
    panel->addLayout(barra);
    // The panel is in no layout, so it is placed by hand: x = 780 / 2 - 220 = 170 leaves 170 on
    // each side of the initial width.
    picVentanaGarantias_->setGeometry(kAnchoVentana / 2 - 220, 190, 440, 90);
    picVentanaGarantias_->hide();

    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSinCerrar::Cerrar);
    // Comes last because it connects buttons and the progress bar created above.
    ConectarCalculo();
}

// Makes a title act like its radio button. Releases elsewhere and other events go on to the base
// class.
bool frmGarantiasTOTAL::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i) {
            // The filter sees the event before the label does, so the enabled states are tested
            // here. The option is off when there is no imported system, and the whole panel is off
            // during a run.
            if (objeto == lbltitulo_[i] && optTipoGarantias_[i]->isEnabled() &&
                picOptionButton_->isEnabled()) {
                optTipoGarantias_[i]->setChecked(true);
                CambiarSistema(i);
                return true;
            }
        }
    }
    return DialogoSinCerrar::eventFilter(objeto, e);
}

// Writes the texts for estado_.Idioma, except those of the level list, which LlenarListaNiveles
// fills. It ends by placing the cells, since a new heading moves the columns.
void frmGarantiasTOTAL::AplicarIdioma() {
    const int16_t id = estado_.Idioma;
    setWindowTitle(Texto(id, "Cálculo de Garantías y de Porcentajes sólo sobre Números",
                         "Calculation of Guarantees and Percentages only Numbers"));
    cmdStop_->setToolTip(Texto(id, "Detener el proceso", "Stop"));
    lbltituloProgress_->setText(
        Texto(id, "Calculando garantías y porcentajes ...", "Calculating guarantees and percentages ..."));
    txtResumen_->setToolTip(
        Texto(id, "Información para copiar y pegar en otro lugar", "Copy/paste this information"));
    cmdVerInformeTabulado_->setToolTip(
        Texto(id, "Ver informe de garantías en el Bloc de Notas", "View summary of guarantees on notepad"));
    lblApuestas_->setText(Texto(id, "Apuestas", "Tickets"));
    lblPorcentajes_->setText(Texto(id, "Porcentajes", "Percentages"));
    // One string holds all six column headings. ColocarCeldas searches it for "de 5" to "de 0", or
    // "of 5" to "of 0", in that order, so a change of wording here must be matched there.
    lblDe_->setText(
        Texto(id, "    de 5          de 4           de 3          de 2          de 1          de 0",
              "    of 5           of 4            of 3           of 2           of 1           of 0"));
    cmdCalcularGarantias_->setText(Texto(id, "&Calcular", "&Calculate"));
    cmdVolver_->setText(Texto(id, "&Volver", "&Back"));

    // The option titles with the size of each system.
    const auto seps = SeparadoresSistema();
    const QString apuestas = Texto(id, " Apuestas", " Tickets");
    auto conCuenta = [&](const QString& titulo, int64_t cuenta) {
        return titulo + " (" + QString::fromStdString(orbimalla::FormatoMiles(cuenta, seps)) + apuestas + ")";
    };
    const auto total = orbimalla::ApuestasSistemaTotal(estado_.NumNumerosBase);
    lbltitulo_[0]->setText(
        conCuenta(Texto(id, "Garantías sobre el SISTEMA TOTAL", "Guarantees over TOTAL SYSTEM"), total));
    const QString importado =
        Texto(id, "Garantías sobre el SISTEMA IMPORTADO", "Guarantees over IMPORT SYSTEM");
    // An imported system exists only when the base came from a file. Otherwise the title shows no
    // count, and both the option and its title are disabled.
    const bool hayImportado = estado_.modo == orbimalla::ModoBase::DesdeFichero;
    lbltitulo_[1]->setText(hayImportado ? conCuenta(importado, estado_.NumApuestasImportadas) : importado);
    optTipoGarantias_[1]->setEnabled(hayImportado);
    lbltitulo_[1]->setEnabled(hayImportado);
    lbltitulo_[2]->setText(
        conCuenta(Texto(id, "Garantías sobre el SISTEMA CONDICIONADO", "Guarantees over FILTER SYSTEM"),
                  estado_.NumApuestasCondicionadas));
    lblTituloApuestas_->setText(
        Texto(id, "Apuestas actuales : ", "Current tickets : ") +
        QString::fromStdString(orbimalla::FormatoMiles(estado_.numApuestasReducidas, seps)));
    ColocarCeldas();
    ActualizarHuecos();
}

// Every column takes the width of its widest text, heading or value, so a large system's ranges
// ("1070-1350") and the headings never run into the next cell. Each "de j" column stays centred
// under its words of the heading: the heading's blanks widen (word spacing) until the words are as
// far apart as the widest cell needs. Widths only grow while the window is open, so the table
// does not move when a run or an option change empties it.
void frmGarantiasTOTAL::ColocarCeldas() {
    constexpr int kRelleno = 14;  // the cell's frame and some air around its text
    constexpr int kHueco = 6;     // between two columns
    const QFontMetrics fm(lblApu_[5]->font());
    const QFontMetrics negrita(lblApuestas_->font());
    int cuenta = negrita.horizontalAdvance(lblApuestas_->text());
    int porcentaje = negrita.horizontalAdvance(lblPorcentajes_->text());
    // A floor for the cell width: an empty table still leaves room for a range of two three-digit
    // numbers.
    int celda = fm.horizontalAdvance(QStringLiteral("000-000"));
    for (int nivel = 0; nivel <= 5; ++nivel) {
        cuenta = std::max(cuenta, fm.horizontalAdvance(lblApu_[nivel]->text()));
        porcentaje = std::max(porcentaje, fm.horizontalAdvance(lblPor_[nivel]->text()));
        for (int j = 0; j <= nivel; ++j)
            celda = std::max(celda, fm.horizontalAdvance(celdas_[nivel][j]->text()));
    }
    // Taking the maximum with the stored width is what keeps the columns from shrinking when
    // LimpiarTabla empties the labels.
    anchoCuenta_ = std::max(anchoCuenta_, cuenta + kRelleno);
    anchoPorcentaje_ = std::max(anchoPorcentaje_, porcentaje + kRelleno);
    anchoCelda_ = std::max(anchoCelda_, celda + kRelleno);
    const int xPorcentaje = kXCuenta + anchoCuenta_ + kHueco;
    const int xCeldas = xPorcentaje + anchoPorcentaje_ + kHueco;

    // The centre of each "de j" of the heading (j = 5 first), for a given word spacing.
    const QString cabecera = lblDe_->text();
    const QString palabra =
        orbimalla::EsEspanol(estado_.Idioma) ? QStringLiteral("de ") : QStringLiteral("of ");
    QFont fuente = lblDe_->font();
    std::array<int, 6> centros{};
    // Fills centros for the current font and returns the smallest distance between neighbouring
    // centres. Index 0 is j = 5, so for j = 3 it compares centros[2] with centros[1]; j = 5 has no
    // neighbour to its left and is skipped. The search resumes after the last match, and a word
    // not found counts as position 0.
    auto medir = [&] {
        const QFontMetrics m(fuente);
        int desde = 0, menor = INT_MAX;
        for (int j = 5; j >= 0; --j) {
            const QString p = palabra + QString::number(j);
            const int pos = std::max<qsizetype>(0, cabecera.indexOf(p, desde));
            centros[5 - j] = m.horizontalAdvance(cabecera.left(pos)) + m.horizontalAdvance(p) / 2;
            desde = pos + 1;
            if (j < 5) menor = std::min(menor, centros[5 - j] - centros[4 - j]);
        }
        return menor;
    };
    fuente.setWordSpacing(0);
    // Widens the blanks one pixel at a time, up to 200, until a cell and its gap fit between
    // neighbouring centres. medir() stands first in the condition, so it also runs after the last
    // widening and centros matches the font set below.
    for (int extra = 0; medir() < anchoCelda_ + kHueco && extra < 200;) fuente.setWordSpacing(++extra);
    lblDe_->setFont(fuente);

    // Puts the centre of "de 5" on the middle of the first cell. With xCeldas 200, a cell width of
    // 70 and centros[0] 30, xDe is 205, and the first cell starts at 205 + 30 - 35 = 200 again.
    const int xDe = xCeldas + anchoCelda_ / 2 - centros[0];
    lblDe_->setGeometry(xDe, 0, QFontMetrics(fuente).horizontalAdvance(cabecera) + 8, kAltoFila);
    lblApuestas_->setGeometry(kXCuenta, 0, anchoCuenta_, kAltoFila);
    lblPorcentajes_->setGeometry(xPorcentaje, 0, anchoPorcentaje_, kAltoFila);
    // The window must reach past the right edge of the "de 0" cell, and is not made narrower than
    // its initial width.
    const int ancho = std::max(kAnchoVentana, xDe + centros[5] + anchoCelda_ / 2 + 2 * kXCuenta);
    for (int nivel = 0; nivel <= 5; ++nivel) {
        // The cells are children of the row and are clipped to it, so the row grows along with
        // them.
        filas_[nivel]->resize(ancho, kAltoFila);
        lblApu_[nivel]->setGeometry(kXCuenta, 0, anchoCuenta_, kAltoFila);
        lblPor_[nivel]->setGeometry(xPorcentaje, 0, anchoPorcentaje_, kAltoFila);
        for (int j = nivel; j >= 0; --j)
            celdas_[nivel][j]->setGeometry(xDe + centros[5 - j] - anchoCelda_ / 2, 0, anchoCelda_, kAltoFila);
    }
    if (ancho != width()) setFixedWidth(ancho);
}

void frmGarantiasTOTAL::LlenarListaNiveles() {
    const int16_t id = estado_.Idioma;
    // Clearing and adding items change the current index, and NivelElegido would answer by
    // starting a calculation. The flag holds that back until level 5 is selected.
    llenando_lista_ = true;
    cboTipoGarantias_->clear();
    cboTipoGarantias_->addItem(Texto(id, "Todas", "All"));
    // Items must stay in this order, because NivelSeleccionado and NivelElegido take the index as
    // the level.
    for (int k = 1; k <= 5; ++k)
        cboTipoGarantias_->addItem(Texto(id, "si ", "if ") + QString::number(k) +
                                   Texto(id, " Aciertos", " Successes"));
    cboTipoGarantias_->setCurrentIndex(5);
    llenando_lista_ = false;
}

// Reached from the constructor, from a radio button and from a click on a title, so it checks the
// option itself.
void frmGarantiasTOTAL::CambiarSistema(int opcion) {
    optTipoGarantias_[opcion]->setChecked(true);
    // The chosen title is blue and the others dark blue. The disabled rule is needed because a
    // style sheet colour would otherwise also apply to the disabled title.
    for (int i = 0; i < 3; ++i)
        lbltitulo_[i]->setStyleSheet(
            QStringLiteral("QLabel { color: %1; } QLabel:disabled { color: #767676; }")
                .arg(i == opcion ? kAzul : kAzulOscuro));
    if (opcion == 0) {
        cboTipoGarantias_->show();
    } else {
        // The other sets have five numbers per scenario: back to level 5 without running.
        cboTipoGarantias_->hide();
        llenando_lista_ = true;
        cboTipoGarantias_->setCurrentIndex(5);
        llenando_lista_ = false;
    }
    // The figures on screen belong to the previous choice, so result and table are reset together
    // and the user starts the next run. This follows the change of index above, so the other two
    // sets restart at level 5.
    resultado_->Reiniciar(NivelSeleccionado());
    LimpiarTabla();
}

// The list's index is the level itself (1..5); 0 is "Todas".
int frmGarantiasTOTAL::NivelSeleccionado() const {
    // Both "Todas" (0) and an empty list (-1) give level 5.
    const int i = cboTipoGarantias_->currentIndex();
    return i >= 1 ? i : 5;
}

// Index 3 shows levels 0 to 3 and hides 4 and 5; index 0 shows all six. Hidden rows keep their
// texts, which VerInformeTabulado relies on when it looks at the level 5 count.
void frmGarantiasTOTAL::AjustarFilasVisibles(int indice) {
    for (int nivel = 0; nivel <= 5; ++nivel) filas_[nivel]->setVisible(indice == 0 || nivel <= indice);
}

void frmGarantiasTOTAL::NivelElegido(int indice) {
    // The index is -1 when the list is cleared.
    if (indice < 0) return;
    // Done even while llenando_lista_ is set: the all-levels run moves the index from code and
    // needs the rows to follow.
    AjustarFilasVisibles(indice);
    // Going through the button means that a disabled one, as during a run, ignores the request.
    if (!llenando_lista_) cmdCalcularGarantias_->click();
}

// Empties the texts only; resultado_ and the column widths are left alone, so callers reset the
// result themselves.
void frmGarantiasTOTAL::LimpiarTabla() {
    for (int nivel = 0; nivel <= 5; ++nivel) {
        lblApu_[nivel]->clear();
        lblPor_[nivel]->clear();
        for (int j = 0; j <= nivel; ++j) {
            celdas_[nivel][j]->clear();
            celdas_[nivel][j]->setToolTip(QString());
        }
    }
    // DetenerCalculo writes its stop message only into an empty summary, so this must be cleared
    // before each evaluation.
    txtResumen_->clear();
    ActualizarHuecos();
}

void frmGarantiasTOTAL::HabilitarControles(bool si) {
    // The stop button is left out so that it works during a run. Disabling the panel also disables
    // the options inside it. When it comes back on, the imported option stays off if AplicarIdioma
    // disabled it, since Qt keeps a child's own disabled state.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtResumen_, cmdVolver_, cmdCalcularGarantias_, cboTipoGarantias_,
                                         cmdVerInformeTabulado_, picOptionButton_})
        w->setEnabled(si);
    // Back on, the holes follow the evaluation on screen (ActualizarHuecos).
    if (!si) {
        // Only switched off here; FinDelCalculo calls ActualizarHuecos once calculando_ is false
        // again.
        cmdHuecos_->setEnabled(false);
        cboAciertosHuecos_->setEnabled(false);
    }
}
