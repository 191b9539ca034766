/*
 * Counts the chosen bets against the winning combination marked on the grids and shows the prize
 * text. The bets are the first ApuestasATRATAR rows of the table behind fuente_, which is either
 * the program's reduced table or nueva_; a null fuente_ means nothing to count. Activar sets both
 * for the opening mode, CambiarModo switches them, and ImportarFichero fills nueva_ through a
 * background job that ends in ImportacionAcabada. Whoever changes the mode, the count or the table
 * has to keep the pointer and the count in step before ComprobarApuestas runs.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "checker/escrutinio.h"
#include "checker/frm_escrutar.h"
#include "comun/texto_idioma.h"
#include "core/aleatorio.h"
#include "files/importacion_ascii.h"
#include "messages/catalogo_mensajes.h"
#include "odds/frm_probabilidades.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

using orbimalla::EsEspanol;

namespace {

// Uses the same system separators that are handed to TextoPremios, so the labels and the prize
// text write numbers alike.
QString Miles(int64_t n) {
    return QString::fromStdString(orbimalla::FormatoMiles(n, SeparadoresSistema()));
}

}  // namespace

void frmEscrutar::ConectarEscrutinio() {
    connect(cmdEscrutar_, &QPushButton::clicked, this, &frmEscrutar::ComprobarApuestas);
    connect(cmdProbabilidades_, &QPushButton::clicked, this, &frmEscrutar::AbrirProbabilidades);
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmEscrutar::AlAzar);
    connect(imgININumeros_, &QToolButton::clicked, this, &frmEscrutar::InicializarNumeros);
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmEscrutar::ImportarFichero);
}

// On opening: the stored winning combination on the grids, then the mode that fits the bets.
void frmEscrutar::Activar() {
    AplicarIdioma();
    // Kept apart because ApuestasATRATAR itself is overwritten by mode changes and imports.
    ApuestasATRATAR_inicial_ = ApuestasATRATAR;
    // The selection is asked by 1-based value while the arrays are 0-based: number 37 lands in
    // numero_sel_[36]. Only the first Pool() stars are filled, since only those cells exist.
    const auto seleccion = orbimalla::SeleccionDeCombinacion(estado_.CombinacionGanadora, Pool());
    for (int i = 0; i < 50; ++i) numero_sel_[i] = seleccion.Numero(i + 1);
    for (int i = 0; i < Pool(); ++i) estrella_sel_[i] = seleccion.Estrella(i + 1);
    // With no current bets the window opens straight in the file mode.
    if (ApuestasATRATAR <= 0) {
        ApuestasATRATAR = 0;
        optModo_[1]->setChecked(true);
        CambiarModo(1);
        // Comes after CambiarModo because the check that runs there can end in
        // HabilitarControles(true).
        optModo_[0]->setEnabled(false);
        return;
    }
    // Checked before the calls below: AplicarModo and CopiarApuestasATratar both read the radio
    // buttons to know the mode.
    optModo_[0]->setChecked(true);
    apuestas_actual_ = ApuestasATRATAR;
    lblApuCombinacionActual_->setText(Miles(apuestas_actual_));
    AplicarModo();
    RepintarGrids();
    if (CopiarApuestasATratar()) {
        ComprobarApuestas();
    } else {
        // The table was refused and the message already shown, so everything is switched off and
        // then the way out is switched on again.
        HabilitarControles(false);
        cmdVolver_->setEnabled(true);
    }
}

void frmEscrutar::RepintarGrids() {
    for (int i = 0; i < 50; ++i) PintarNumero(i);
    for (int i = 0; i < Pool(); ++i) PintarEstrella(i);
}

// Titles, import button and file box follow the mode in force.
void frmEscrutar::AplicarModo() {
    const bool nueva = optModo_[1]->isChecked();
    optModo_[0]->setStyleSheet(nueva ? QStringLiteral("color: gray;") : QString());
    optModo_[1]->setStyleSheet(nueva ? QString() : QStringLiteral("color: gray;"));
    cmdDesdeFichero_->setEnabled(nueva);
    txtFicheroASCII_->setEnabled(nueva);
}

// Mode 0 goes back to the bets passed on opening; the other mode starts with no bets until a file
// is imported. The radio buttons must already show the new mode, since AplicarModo and
// CopiarApuestasATratar read them and not the argument.
void frmEscrutar::CambiarModo(int modo) {
    if (modo == 0) {
        lblApuCombinacionNueva_->setText(QStringLiteral("0"));
        txtFicheroASCII_->clear();
        txtFicheroASCII_->setToolTip(QString());
        // Restored before CopiarApuestasATratar, which tests this count against the table.
        ApuestasATRATAR = apuestas_actual_;
        AplicarModo();
        RepintarGrids();
        if (!CopiarApuestasATratar()) return;
    } else {
        ApuestasATRATAR = 0;
        lblApuCombinacionNueva_->setText(QStringLiteral("0"));
        // With no source the check below counts zero bets, even if nueva_ still holds rows of an
        // earlier import.
        fuente_ = nullptr;
        AplicarModo();
        RepintarGrids();
    }
    ComprobarApuestas();
}

// The bets to check are the first ApuestasATRATAR rows of the chosen source; they are read where
// they are, never copied. A source shorter than the count is refused.
bool frmEscrutar::CopiarApuestasATratar() {
    // A count of 1200 over a table of 1000 rows is refused; a count of 0 passes even with an empty
    // table, because the column test applies only when there are bets.
    const orbimalla::TablaApuestas& origen = optModo_[0]->isChecked() ? estado_.TablaReducidas : nueva_;
    if (ApuestasATRATAR > origen.Filas() || (ApuestasATRATAR > 0 && origen.Columnas() < 7)) {
        CuadroMensaje::Mostrar(
            this,
            QStringLiteral("ERROR: ") +
                Texto(estado_.Idioma, "la tabla de apuestas no tiene ", "the table of bets has not ") +
                Miles(ApuestasATRATAR) + Texto(estado_.Idioma, " apuestas", " tickets"),
            orbimalla::EstiloMensaje::Error);
        // On refusal the old source is dropped too, so a later check cannot count rows of the
        // previous table.
        fuente_ = nullptr;
        return false;
    }
    fuente_ = &origen;
    return true;
}

// The odds of the bets the checker would count: the current ones or those of the file.
void frmEscrutar::AbrirProbabilidades() {
    // Nothing to work on before an import, after a failed one, or when the count is 0.
    if (!fuente_ || ApuestasATRATAR <= 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    Ajustes ajustes;
    frmProbabilidades ventana(*fuente_, ApuestasATRATAR, estado_.reglas, ajustes.Premios(), estado_.Idioma,
                              this);
    ventana.FijarCarpetaInformes(ajustes.CarpetaInformes());
    ventana.exec();
}

void frmEscrutar::ComprobarApuestas() {
    // The validity test and the count both use estado_.CombinacionGanadora, so the grids are read
    // first.
    LeerCombinacionGanadora();
    if (!orbimalla::CombinacionUsable(estado_.CombinacionGanadora, Pool())) {
        CuadroMensaje::Catalogo(this, 62, estado_.Idioma, orbimalla::EstiloMensaje::Aviso);
        // An unusable combination leaves the previous prize text and the state of the controls as
        // they were.
        return;
    }
    HabilitarControles(false);
    // Stands in when there is no source, so that Escrutar still gets a valid reference, with a
    // count of 0.
    static const orbimalla::TablaApuestas kVacia;
    const int32_t cuantas = fuente_ ? ApuestasATRATAR : 0;
    const auto r = orbimalla::Escrutar(fuente_ ? *fuente_ : kVacia, cuantas, estado_.CombinacionGanadora);
    QString texto = QString::fromStdString(
        orbimalla::TextoPremios(r, estado_.Idioma, SeparadoresSistema(), estado_.reglas.precioCentimos));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtPremios_->setPlainText(texto);
    HabilitarControles(true);
}

// Draws only what is ticked: an unticked box keeps its current selection. The generator is seeded
// from the clock before each draw, and drawn values are 1-based, so star 3 marks estrella_sel_[2].
void frmEscrutar::AlAzar() {
    orbimalla::Aleatorio aleatorio;
    if (chkNumeros_->isChecked()) {
        aleatorio.SembrarReloj();
        numero_sel_.fill(false);
        for (uint8_t n : orbimalla::SorteoNumeros(aleatorio)) numero_sel_[n - 1] = true;
    }
    if (chkEstrellas_->isChecked()) {
        aleatorio.SembrarReloj();
        estrella_sel_.fill(false);
        for (uint8_t e : orbimalla::SorteoEstrellas(aleatorio, Pool())) estrella_sel_[e - 1] = true;
    }
    RepintarGrids();
    ComprobarApuestas();
}

void frmEscrutar::InicializarNumeros() {
    numero_sel_.fill(false);
    // The first five positions hold the numbers; the stars keep their selection.
    for (int p = 0; p < 5; ++p) estado_.CombinacionGanadora[static_cast<std::size_t>(p)] = 0;
    RepintarGrids();
    ComprobarApuestas();
}

void frmEscrutar::ImportarFichero() {
    if (importando_) return;
    const int16_t id = estado_.Idioma;
    DialogoFichero d;
    d.titulo = Texto(id, "Abrir Fichero", "Open File");
    d.filtro =
        Texto(id,
              "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos "
              "(*.*)|*.*|",
              "Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|");
    d.indiceFiltro = 1;
    d.clase = ClaseFichero::Apuestas;
    const QString ruta = ServicioDialogos::MostrarDialogoAbrir(this, d);
    if (ruta.isEmpty()) return;

    // Set only once a path is chosen, so cancelling the dialog leaves the bets and the controls
    // untouched.
    importando_ = true;
    HabilitarControles(false);
    lblApuCombinacionNueva_->setText(QStringLiteral("0"));
    txtFicheroASCII_->setText(QFileInfo(ruta).fileName());
    txtFicheroASCII_->setToolTip(ruta);
    // The old rows are released before the new ones are read. fuente_ may point at this table, so
    // it is cleared along with it.
    nueva_.Liberar();
    fuente_ = nullptr;

    // The worker reads the file into a table it returns; the window takes it when the job ends.
    trabajo_->alCuenta = [this](int32_t leidas) { lblApuCombinacionNueva_->setText(Miles(leidas)); };
    // The path crosses as a plain path: nothing implicitly shared with the window's widgets.
    trabajo_->Iniciar<orbimalla::LecturaASCII>(
        [fichero = RutaDesdeQString(ruta), id, pool = Pool()](Trabajo& t) {
            return orbimalla::ImportarApuestasEscrutinio(fichero, id, t.Progreso(), pool);
        },
        [this](orbimalla::LecturaASCII&& lectura) { ImportacionAcabada(std::move(lectura)); },
        [this](const FalloTrabajo& f) {
            // A job that fails is turned into a reading with an error, so it takes the same
            // closing path: message, controls back on and the final signal.
            orbimalla::LecturaASCII lectura;
            lectura.estado = orbimalla::LecturaASCII::Estado::Error;
            lectura.error.descripcion = f.Descripcion(estado_.Idioma);
            ImportacionAcabada(std::move(lectura));
        });
}

void frmEscrutar::ImportacionAcabada(orbimalla::LecturaASCII&& lectura) {
    const int16_t id = estado_.Idioma;
    using Estado = orbimalla::LecturaASCII::Estado;
    if (lectura.estado != Estado::Completa) {
        // The first bad bet (or an unreadable file) ends the import with nothing kept.
        CuadroMensaje::Mostrar(this,
                               QString::fromStdString(orbimalla::MensajeErrorImportacion(lectura.error, id)),
                               orbimalla::EstiloMensaje::Error);
        lblApuCombinacionNueva_->setText(QStringLiteral("0"));
        ApuestasATRATAR = 0;
        nueva_.Liberar();
        fuente_ = nullptr;
    } else {
        // Reaching the limit is only a warning: the bets read so far are kept and checked.
        if (lectura.limiteAlcanzado)
            CuadroMensaje::Mostrar(this, QString::fromStdString(orbimalla::MensajeLimiteImportacion(id)),
                                   orbimalla::EstiloMensaje::Aviso);
        lblApuCombinacionNueva_->setText(Miles(lectura.leidas));
        if (lectura.leidas > 0) {
            // Moved in before CopiarApuestasATratar, which compares the count with the rows of
            // nueva_ and points fuente_ at it.
            nueva_ = std::move(lectura.apuestas);
            ApuestasATRATAR = lectura.leidas;
            CopiarApuestasATratar();
        } else {
            // The file was read to the end but held no bets.
            CuadroMensaje::Catalogo(this, 6, id, orbimalla::EstiloMensaje::Aviso);
            ApuestasATRATAR = 0;
            fuente_ = nullptr;
        }
    }
    // The new bets have no base selection to compare with: every selected cell turns pink.
    RepintarGrids();
    importando_ = false;
    // Done here as well as in ComprobarApuestas, which returns early on an unusable combination
    // without enabling anything. The signal goes last, so listeners find the check already made.
    HabilitarControles(true);
    ComprobarApuestas();
    emit ImportacionTerminada();
}
