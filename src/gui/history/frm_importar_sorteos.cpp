// frmImportarSorteos: the preview of an import and the columns picked by hand.
#include "history/frm_importar_sorteos.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "comun/texto_idioma.h"
#include "core/formato.h"
#include "history/textos_historico.h"
#include "platform/separadores_sistema.h"

namespace {

// Limits the groups of reasons listed, not the lines: one group can stand for many lines.
constexpr int kMotivosMostrados = 100;
// Bounds both the columns of the preview table and the highest column that can be picked by hand.
constexpr int kColumnasMaximas = 200;
// Same order as the items of cboSeparador_, because the combo's index is used directly as an index
// here. A separator added to one must be added to the other at the same place.
constexpr char kSeparadores[] = {';', ',', '\t', '|'};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// `opciones` should be those the reading was made with, since later readings start from them. The
// order of the calls matters: Construir creates the widgets, AplicarIdioma writes their fixed
// texts, and Mostrar fills in what depends on the reading.
frmImportarSorteos::frmImportarSorteos(orbimalla::LecturaHistorico lectura,
                                       orbimalla::OpcionesLectura opciones, Releer releer, int16_t idioma,
                                       QWidget* padre)
    : QDialog(padre),
      lectura_(std::move(lectura)),
      opciones_(std::move(opciones)),
      releer_(std::move(releer)),
      idioma_(idioma) {
    setObjectName("frmImportarSorteos");
    Construir();
    AplicarIdioma();
    Mostrar();
}

QString frmImportarSorteos::T(const char* es, const char* en) const {
    return Texto(idioma_, es, en);
}

void frmImportarSorteos::Construir() {
    resize(900, 640);
    auto* v = new QVBoxLayout(this);
    lblLeidos_ = new QLabel(this);
    lblLeidos_->setObjectName("lblLeidos");
    lblLeidos_->setWordWrap(true);
    lblColumnas_ = new QLabel(this);
    lblColumnas_->setObjectName("lblColumnas");
    lblColumnas_->setWordWrap(true);
    tblMuestra_ = new QTableWidget(this);
    tblMuestra_->setObjectName("tblMuestra");
    tblMuestra_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblMuestra_->verticalHeader()->setDefaultSectionSize(20);
    lblMotivos_ = new QLabel(this);
    txtMotivos_ = new QPlainTextEdit(this);
    txtMotivos_->setObjectName("txtMotivos");
    txtMotivos_->setReadOnly(true);
    txtMotivos_->setMaximumHeight(120);

    // This row and the next are created without a parent; v->addLayout further down takes
    // ownership of them.
    auto* doce = new QHBoxLayout;
    lblDoce_ = new QLabel(this);
    lblDoce_->setObjectName("lblDoce");
    lblDoce_->setWordWrap(true);
    lblDoce_->setStyleSheet("color:#8a4b00;");
    cmdDoce_ = new QPushButton(this);
    cmdDoce_->setObjectName("cmdDoce");
    doce->addWidget(lblDoce_, 1);
    doce->addWidget(cmdDoce_);

    auto* orden = new QHBoxLayout;
    lblOrden_ = new QLabel(this);
    lblOrden_->setObjectName("lblOrden");
    cboOrden_ = new QComboBox(this);
    cboOrden_->setObjectName("cboOrden");
    // Two empty items hold the places that AplicarIdioma fills with setItemText, which has no
    // effect on an index that does not exist. Index 1 means newest first.
    cboOrden_->addItems({QString(), QString()});
    orden->addWidget(lblOrden_, 1);
    orden->addWidget(cboOrden_);

    grpColumnas_ = new QGroupBox(this);
    grpColumnas_->setObjectName("grpColumnas");
    auto* g = new QGridLayout(grpColumnas_);
    // Columns are counted from 1 on screen and from 0 in ColumnasHistorico. The minimum, 0, is
    // displayed as "-" and means no column, which becomes -1 when 1 is subtracted.
    auto spin = [&](const QString& nombre) {
        auto* s = new QSpinBox(grpColumnas_);
        s->setObjectName(nombre);
        s->setRange(0, kColumnasMaximas);
        s->setSpecialValueText("-");
        return s;
    };
    lblSeparador_ = new QLabel(grpColumnas_);
    cboSeparador_ = new QComboBox(grpColumnas_);
    cboSeparador_->setObjectName("cboSeparador");
    cboSeparador_->addItems({";", ",", "Tab", "|"});
    lblFecha_ = new QLabel(grpColumnas_);
    spnFecha_ = spin("spnFecha");
    lblNumeros_ = new QLabel(grpColumnas_);
    lblEstrellas_ = new QLabel(grpColumnas_);
    g->addWidget(lblSeparador_, 0, 0);
    g->addWidget(cboSeparador_, 0, 1);
    g->addWidget(lblFecha_, 0, 2);
    g->addWidget(spnFecha_, 0, 3);
    g->addWidget(lblNumeros_, 1, 0);
    // The label takes grid column 0, so the five boxes go in columns 1 to 5 of row 1.
    for (int i = 0; i < 5; ++i) {
        spnNumeros_[static_cast<std::size_t>(i)] = spin(QString("spnN%1").arg(i + 1));
        g->addWidget(spnNumeros_[static_cast<std::size_t>(i)], 1, 1 + i);
    }
    g->addWidget(lblEstrellas_, 2, 0);
    for (int i = 0; i < 2; ++i) {
        spnEstrellas_[static_cast<std::size_t>(i)] = spin(QString("spnE%1").arg(i + 1));
        g->addWidget(spnEstrellas_[static_cast<std::size_t>(i)], 2, 1 + i);
    }
    cmdLeerColumnas_ = new QPushButton(grpColumnas_);
    cmdLeerColumnas_->setObjectName("cmdLeerColumnas");
    g->addWidget(cmdLeerColumnas_, 2, 4, 1, 2);

    auto* botones = new QHBoxLayout;
    cmdAnadir_ = new QPushButton(this);
    cmdAnadir_->setObjectName("cmdAnadir");
    cmdCancelar_ = new QPushButton(this);
    cmdCancelar_->setObjectName("cmdCancelar");
    botones->addStretch();
    botones->addWidget(cmdAnadir_);
    botones->addWidget(cmdCancelar_);

    v->addWidget(lblLeidos_);
    v->addWidget(lblColumnas_);
    v->addWidget(tblMuestra_, 1);
    v->addWidget(lblMotivos_);
    v->addWidget(txtMotivos_);
    v->addLayout(doce);
    v->addLayout(orden);
    v->addWidget(grpColumnas_);
    v->addLayout(botones);

    // The dialog only closes here; nothing is saved. The caller sees Accepted and takes the draws
    // from Lectura().
    connect(cmdAnadir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdLeerColumnas_, &QPushButton::clicked, this, &frmImportarSorteos::LeerConColumnas);
    // The wider pool is kept in opciones_, so it also holds for later readings in this dialog,
    // such as one with hand-picked columns. The game rules in the main program are not changed.
    connect(cmdDoce_, &QPushButton::clicked, this, [this] {
        opciones_.estrellas = orbimalla::kEstrellasMaximo;
        LeerDeNuevo();
    });
    // activated fires on a choice by the user and not on setCurrentIndex. That matters because
    // Mostrar sets the index itself: with currentIndexChanged, showing a reading could start
    // another one.
    connect(cboOrden_, &QComboBox::activated, this, [this](int i) {
        opciones_.masRecientesPrimero = i == 1;
        LeerDeNuevo();
    });
}

// Covers the texts that do not depend on the reading; the labels with counts, columns and order
// are written by Mostrar.
void frmImportarSorteos::AplicarIdioma() {
    setWindowTitle(T("Importar sorteos", "Import draws"));
    lblMotivos_->setText(T("Líneas que no se han podido leer:", "Lines that could not be read:"));
    cboOrden_->setItemText(0, T("Como vienen: el más antiguo primero", "As listed: oldest first"));
    cboOrden_->setItemText(1, T("El más reciente primero", "Newest first"));
    grpColumnas_->setTitle(T("Columnas elegidas a mano (1 = la primera; - = ninguna)",
                             "Columns picked by hand (1 = the first; - = none)"));
    lblSeparador_->setText(T("Separador:", "Separator:"));
    lblFecha_->setText(T("Fecha:", "Date:"));
    lblNumeros_->setText(T("Números:", "Numbers:"));
    lblEstrellas_->setText(T("Estrellas:", "Stars:"));
    cmdLeerColumnas_->setText(T("Leer con estas columnas", "Read with these columns"));
    cmdDoce_->setText(T("Leer con las reglas de 12 estrellas", "Read under the 12-star rules"));
    cmdAnadir_->setText(T("Añadir al histórico", "Add to the history"));
    cmdCancelar_->setText(T("Cancelar", "Cancel"));
}

// Rebuilds the whole view from lectura_ and opciones_, so it can be run again after each reading
// without keeping anything from the last one.
void frmImportarSorteos::Mostrar() {
    const auto& l = lectura_;
    const auto seps = SeparadoresSistema();
    QString leidos = T("Sorteos leídos: %1 · Líneas que no se han podido leer: %2",
                       "Draws read: %1 · Lines that could not be read: %2")
                         .arg(Q(orbimalla::FormatoMiles(static_cast<int64_t>(l.sorteos.size()), seps)),
                              Q(orbimalla::FormatoMiles(static_cast<int64_t>(l.erroneas.size()), seps)));
    // The name inside the archive and the encoding are mentioned when they apply, so the player
    // can tell where odd text comes from.
    if (!l.zip.empty()) leidos += T(" · dentro del ZIP: ", " · inside the ZIP: ") + Q(l.zip);
    if (l.windows1252) leidos += T(" · leído como Windows-1252", " · read as Windows-1252");
    lblLeidos_->setText(leidos);
    lblColumnas_->setText(T("Columnas: ", "Columns: ") + Q(orbimalla::TextoColumnas(l, idioma_)));
    lblOrden_->setText(T("Orden: ", "Order: ") + Q(orbimalla::TextoOrden(l.orden, idioma_)));
    // These two orders are the ones with no dates to go by, where the file alone cannot tell which
    // end is oldest. In other cases the choice is disabled.
    const bool sin_fechas = l.orden == orbimalla::OrdenHistorico::ComoVienen ||
                            l.orden == orbimalla::OrdenHistorico::MasRecientesPrimero;
    cboOrden_->setEnabled(sin_fechas);
    cboOrden_->setCurrentIndex(opciones_.masRecientesPrimero ? 1 : 0);

    // The first lines as read, the columns taken marked in their header and shaded.
    std::size_t columnas = l.cabecera.size();
    // Rows may be longer than the header: with 9 header names and a row of 11 fields the table
    // gets 11 columns, plus one for the draw as understood.
    for (const auto& f : l.muestra) columnas = std::max(columnas, f.campos.size());
    columnas = std::min<std::size_t>(columnas, kColumnasMaximas);
    tblMuestra_->clear();
    tblMuestra_->setColumnCount(static_cast<int>(columnas) + 1);
    tblMuestra_->setRowCount(static_cast<int>(l.muestra.size()));
    // One role per shown column; an empty string means the column was not used.
    std::vector<QString> papel(columnas);
    if (l.columnas) {
        const auto& c = *l.columnas;
        // Ignores -1, which stands for no column, and any column beyond those shown, so `papel` is
        // not written out of range.
        auto marcar = [&](int k, const QString& p) {
            if (k >= 0 && static_cast<std::size_t>(k) < columnas) papel[static_cast<std::size_t>(k)] = p;
        };
        marcar(c.fecha, T("Fecha", "Date"));
        marcar(c.dia, T("Día", "Day"));
        marcar(c.mes, T("Mes", "Month"));
        marcar(c.anio, T("Año", "Year"));
        // When one column holds all five numbers, each entry that names a column writes the same
        // label, so a repeated index does no harm.
        for (int i = 0; i < 5; ++i)
            marcar(c.numeros[static_cast<std::size_t>(i)],
                   c.numerosEnUnaColumna ? T("Números", "Numbers") : QString("N%1").arg(i + 1));
        for (int i = 0; i < 2; ++i)
            marcar(c.estrellas[static_cast<std::size_t>(i)],
                   c.estrellasEnUnaColumna ? T("Estrellas", "Stars") : QString("E%1").arg(i + 1));
    }
    QStringList cabeceras;
    for (std::size_t k = 0; k < columnas; ++k) {
        // A column without a header name gets its number counted from 1, the same number the boxes
        // below expect. Column index 3 taken as the first number reads "[N1] 4".
        QString h = k < l.cabecera.size() ? Q(l.cabecera[k]) : QString::number(k + 1);
        if (!papel[k].isEmpty()) h = "[" + papel[k] + "] " + h;
        cabeceras << h;
    }
    cabeceras << T("Sorteo leído", "Draw read");
    tblMuestra_->setHorizontalHeaderLabels(cabeceras);
    const QColor tomada(255, 243, 196);
    for (int r = 0; r < static_cast<int>(l.muestra.size()); ++r) {
        const auto& f = l.muestra[static_cast<std::size_t>(r)];
        // A short row leaves its remaining cells empty; fields past the column limit are not
        // shown.
        for (std::size_t k = 0; k < f.campos.size() && k < columnas; ++k) {
            auto* item = new QTableWidgetItem(Q(f.campos[k]));
            if (!papel[k].isEmpty()) item->setBackground(tomada);
            tblMuestra_->setItem(r, static_cast<int>(k), item);
        }
        // A line that did not yield a draw, such as a heading, keeps the dash in the last column.
        QString resultado = QStringLiteral("-");
        if (f.esSorteo)
            resultado = (f.resultado.fecha ? Q(orbimalla::TextoFecha(f.resultado.fecha)) + "  " : QString()) +
                        Q(orbimalla::TextoCombinacion(f.resultado));
        tblMuestra_->setItem(r, static_cast<int>(columnas), new QTableWidgetItem(resultado));
    }
    tblMuestra_->resizeColumnsToContents();

    QString motivos;
    // Lines are grouped by reason, so a file with thousands of lines failing alike gives a short
    // list.
    const auto grupos = orbimalla::AgruparErroneas(l.erroneas);
    const bool json = l.formato == orbimalla::FormatoHistorico::Json;
    for (std::size_t i = 0; i < grupos.size() && i < kMotivosMostrados; ++i)
        motivos += Q(orbimalla::TextoGrupoErroneas(grupos[i], idioma_, l.Estrellas, json)) + "\n";
    // With 130 groups, 100 are listed and this line says there are 30 more.
    if (grupos.size() > kMotivosMostrados)
        motivos +=
            T("... y %1 motivos más\n", "... and %1 more reasons\n").arg(grupos.size() - kMotivosMostrados);
    txtMotivos_->setPlainText(motivos.isEmpty() ? T("Ninguna.", "None.") : motivos);
    // Undated draws are checked against the rules in force: a file of the 12-star game says so.
    const int64_t doce = orbimalla::LineasConEstrella12(l.erroneas);
    lblDoce_->setText(T("%1 líneas tienen la estrella 12, que las Reglas del juego en vigor (estrellas 1-11) "
                        "no admiten.",
                        "%1 lines have star 12, which the Game rules in force (stars 1-11) do not take.")
                          .arg(Q(orbimalla::FormatoMiles(doce, seps))));
    // Text and button appear together, and only while the reading on screen has such lines.
    lblDoce_->setVisible(doce > 0);
    cmdDoce_->setVisible(doce > 0);

    // The hand-picked columns start from what was read.
    const orbimalla::ColumnasHistorico c = l.columnas.value_or(orbimalla::ColumnasHistorico{});
    // Without recognised columns the combo goes to ';'. A separator outside the four matches
    // nothing and leaves the selection as it was.
    for (int i = 0; i < 4; ++i)
        if (kSeparadores[i] == (l.columnas ? c.separador : ';')) cboSeparador_->setCurrentIndex(i);
    // Adding 1 turns the index into the number shown: column 0 becomes 1, and -1 becomes 0,
    // displayed as "-".
    spnFecha_->setValue(c.fecha + 1);
    // For a group held in one column just the first box gets a value. LeerConColumnas recognises
    // that case by the other boxes being at "-", so an unchanged choice is read back the same way.
    for (int i = 0; i < 5; ++i)
        spnNumeros_[static_cast<std::size_t>(i)]->setValue(
            c.numerosEnUnaColumna && i > 0 ? 0 : c.numeros[static_cast<std::size_t>(i)] + 1);
    for (int i = 0; i < 2; ++i)
        spnEstrellas_[static_cast<std::size_t>(i)]->setValue(
            c.estrellasEnUnaColumna && i > 0 ? 0 : c.estrellas[static_cast<std::size_t>(i)] + 1);
    // Stays disabled while there is nothing to add, for instance until the right columns are
    // picked.
    cmdAnadir_->setEnabled(!l.sorteos.empty());
}

// The file is read on the window's thread, so the dialog does not respond meanwhile; the wait
// cursor shows it is busy. Each setOverrideCursor needs its restoreOverrideCursor, since Qt keeps
// them on a stack.
void frmImportarSorteos::LeerDeNuevo() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    orbimalla::LecturaHistorico l = releer_(opciones_);
    QApplication::restoreOverrideCursor();
    // A file that stopped being readable keeps the last reading on screen.
    if (l.ok) lectura_ = std::move(l);
    // Runs after a failed reading too, which puts the boxes back to the columns of the reading
    // that was kept.
    Mostrar();
}

void frmImportarSorteos::LeerConColumnas() {
    // What was read stays (a date over three columns, the draw number) unless picked anew.
    orbimalla::ColumnasHistorico c = lectura_.columnas.value_or(orbimalla::ColumnasHistorico{});
    // currentIndex() is -1 when nothing is selected; the clamp turns that into 0, so the array is
    // not read out of bounds.
    c.separador = kSeparadores[std::clamp(cboSeparador_->currentIndex(), 0, 3)];
    c.fecha = spnFecha_->value() - 1;
    // A date column picked by hand replaces a date split over day, month and year. With the box at
    // "-" those three keep what was read before.
    if (c.fecha >= 0) c.dia = c.mes = c.anio = -1;
    // Boxes at 4, -, -, -, - give 3, -1, -1, -1, -1, which the test below takes as one column with
    // all five numbers.
    for (int i = 0; i < 5; ++i)
        c.numeros[static_cast<std::size_t>(i)] = spnNumeros_[static_cast<std::size_t>(i)]->value() - 1;
    for (int i = 0; i < 2; ++i)
        c.estrellas[static_cast<std::size_t>(i)] = spnEstrellas_[static_cast<std::size_t>(i)]->value() - 1;
    // One column for the numbers (or the stars) holds the whole group.
    c.numerosEnUnaColumna =
        c.numeros[0] >= 0 && std::all_of(c.numeros.begin() + 1, c.numeros.end(), [](int k) { return k < 0; });
    // Boxes at 9 and - give 8 and -1, one shared column; 9 and 10 give 8 and 9, a column for each
    // star.
    c.estrellasEnUnaColumna = c.estrellas[0] >= 0 && c.estrellas[1] < 0;
    // Checked before opciones_ is changed, so an incomplete choice starts no reading and does not
    // affect later ones. The message takes the place of the column summary until Mostrar runs
    // again.
    if (!c.Completas()) {
        lblColumnas_->setText(T("Faltan columnas: elija las de los 5 números y las 2 estrellas.",
                                "Columns missing: pick those of the 5 numbers and the 2 stars."));
        return;
    }
    // The choice stays in opciones_, so changing the order or the star rules afterwards reads with
    // these same columns.
    opciones_.columnas = c;
    LeerDeNuevo();
}
