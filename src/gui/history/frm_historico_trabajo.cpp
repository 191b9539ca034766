// frmHistorico: importing draws, running the back-tests off the window's thread, showing them.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

#include "charts/grafico_barras.h"
#include "files/escritura_segura.h"
#include "files/importacion_ascii.h"
#include "filters/filtrar_apuestas.h"
#include "history/almacen_historico.h"
#include "history/frm_historico.h"
#include "history/frm_importar_sorteos.h"
#include "history/informes_historico.h"
#include "history/textos_historico.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

using orbimalla::EstiloMensaje;

namespace {

// fromStdString decodes the bytes as UTF-8, so text handed to this helper has to be UTF-8 for
// accents to come out right.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
QString Miles(int64_t n) {
    return Q(orbimalla::FormatoMiles(n, SeparadoresSistema()));
}
QString Pct(double p) {
    return Q(orbimalla::TextoPorcentaje(p, SeparadoresSistema()));
}

// A cell that sorts by a number while it shows text.
class Celda : public QTableWidgetItem {
  public:
    // The number lives in Qt::UserRole, apart from the displayed text. Sorted as text, "1.234"
    // would come before "98"; with the keys 1234 and 98 the order is the numeric one.
    Celda(const QString& texto, double clave) : QTableWidgetItem(texto) {
        setData(Qt::UserRole, clave);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // QTableWidget calls this when it sorts. A plain QTableWidgetItem has no UserRole value and
    // reads as 0 here, so a column meant to sort by number has to be filled with Celda throughout.
    bool operator<(const QTableWidgetItem& otra) const override {
        return data(Qt::UserRole).toDouble() < otra.data(Qt::UserRole).toDouble();
    }
};

// setItem takes ownership of the new item and deletes whatever the cell held, so refilling
// existing rows does not leak. The row and column must already exist in the table.
void Poner(QTableWidget* t, int fila, int columna, const QString& texto) {
    t->setItem(fila, columna, new QTableWidgetItem(texto));
}

// A fecha of 0 means the draw carries no date; it is shown as a dash.
QString FechaDe(const orbimalla::Sorteo& s) {
    return s.fecha != 0 ? Q(orbimalla::TextoFecha(s.fecha)) : QStringLiteral("-");
}

// A bar chart of one series over `categorias`, with a value axis from 0: whole ticks for counts,
// round ones for percentages.
void Grafico(GraficoBarras* grafico, const QString& titulo, const QStringList& categorias,
             const QList<double>& valores, const QColor& color, bool cuentas) {
    grafico->FijarTitulo(titulo);
    grafico->FijarEscala(cuentas ? GraficoBarras::Escala::Enteros : GraficoBarras::Escala::Lineal);
    grafico->FijarLetras(7, 7);
    grafico->FijarAnchoBarras(0.5);
    // The title doubles as the name of the one series, and `valores` must run parallel to
    // `categorias`: value i belongs to label i.
    grafico->FijarDatos(categorias, {{titulo, color, valores}});
}

}  // namespace

// Show events come again each time the window is hidden and reopened; abierta_ limits Activar to
// the first. It is set before the call so that a show event arriving during Activar cannot start
// it twice.
void frmHistorico::showEvent(QShowEvent* e) {
    DialogoSinCerrar::showEvent(e);
    if (!abierta_) {
        abierta_ = true;
        Activar();
    }
}

// The bet source and the store first; only then do the controls' changes start back-tests.
void frmHistorico::Activar() {
    AplicarIdioma();
    // Without current bets this option is disabled and the file option is checked instead, so one
    // of the two is on before Evaluar looks at them.
    optActuales_->setEnabled(ApuestasActuales > 0);
    (ApuestasActuales > 0 ? optActuales_ : optFichero_)->setChecked(true);
    // Set after the setChecked above, whose toggle would otherwise pass for a change by the player
    // and ask for a back-test too early.
    activada_ = true;
    // With true, one job loads the store and then tests against what it loaded; MostrarResultados
    // hands the draws to AlmacenLeido before it shows anything that refers to them.
    Evaluar(true);
}

// What the opening job read from the store becomes the window's history.
void frmHistorico::AlmacenLeido(orbimalla::LecturaHistorico& l) {
    // A failed reading leaves sorteos_ and the summary as they were.
    if (!l.ok) {
        CuadroMensaje::Mostrar(this, Q(orbimalla::TextoErrorLectura(l, estado_.Idioma)) + "\n" + almacen_,
                               EstiloMensaje::Error);
        return;
    }
    // Only the draws are moved out, so l.erroneas is still intact for the report below. Unreadable
    // lines do not stop the load: the good draws are in place before the warning appears.
    sorteos_ = std::move(l.sorteos);
    if (!l.erroneas.empty())
        CuadroMensaje::Mostrar(this,
                               T("El fichero del histórico tiene líneas que no se pueden leer; no se usan:\n",
                                 "The history file has lines that cannot be read; they are not used:\n") +
                                   almacen_ + "\n\n" +
                                   Q(orbimalla::TextoInformeLectura(l, estado_.Idioma, 20)),
                               EstiloMensaje::Aviso);
    MostrarResumen();
}

void frmHistorico::MostrarResumen() {
    // The label does not follow sorteos_ by itself: whoever changes the history has to call this
    // afterwards, as AlmacenLeido and ImportacionLeida do.
    lblResumen_->setText(T("Histórico: ", "History: ") +
                         Q(orbimalla::TextoResumen(orbimalla::Resumir(sorteos_), estado_.Idioma)));
    lblResumen_->setToolTip(almacen_);
}

// Has to be paired with AcabarTrabajo on every way out of a job, result or failure, or the window
// stays disabled. The file dialogs run before this call, so cancelling one leaves nothing to undo.
void frmHistorico::EmpezarTrabajo() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdImportar_, tabVistas_, cmdVolver_})
        w->setEnabled(false);
    barProgreso_->setValue(0);
    barProgreso_->show();
    cmdDetener_->show();
}

void frmHistorico::AcabarTrabajo() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdImportar_, tabVistas_, cmdVolver_})
        w->setEnabled(true);
    // The count is read anew, so the option is on or off according to the current bets at the
    // moment the job ends.
    optActuales_->setEnabled(ApuestasActuales > 0);
    barProgreso_->hide();
    cmdDetener_->hide();
    // Emitted once the controls are back but before the caller shows its result, since the
    // callbacks call AcabarTrabajo first. A slot connected directly still finds the previous
    // results on screen.
    emit trabajoTerminado();
}

// Shared by the three jobs of this window. sorteos_, resultados_ and the loaded bets keep their
// values, because a job fills an object of its own and hands it over when it succeeds.
void frmHistorico::Fallo(const FalloTrabajo& f) {
    AcabarTrabajo();
    CuadroMensaje::Mostrar(this, f.Texto(estado_.Idioma), EstiloMensaje::Error);
}

void frmHistorico::Importar() {
    DialogoFichero d;
    d.titulo = T("Importar sorteos", "Import draws");
    d.clase = ClaseFichero::Sorteos;
    d.filtro = T("Sorteos (*.CSV;*.TXT;*.JSON;*.ZIP)|*.CSV;*.TXT;*.JSON;*.ZIP|Todos los archivos (*.*)|*.*|",
                 "Draws (*.CSV;*.TXT;*.JSON;*.ZIP)|*.CSV;*.TXT;*.JSON;*.ZIP|All Files (*.*)|*.*|");
    const QString ruta = ServicioDialogos::MostrarDialogoAbrir(this, d);
    if (ruta.isEmpty()) return;
    EmpezarTrabajo();
    const std::filesystem::path fichero = RutaDesdeQString(ruta);
    // The job lambda copies the path and the star pool and does not capture `this`, so it touches
    // no widget. The other two do capture it, and bring the outcome back to the window.
    trabajo_->Iniciar<orbimalla::LecturaHistorico>(
        [fichero, pool = estado_.reglas.Estrellas](Trabajo&) {
            return orbimalla::LeerHistorico(fichero, pool);
        },
        [this, ruta](orbimalla::LecturaHistorico&& l) { ImportacionLeida(std::move(l), ruta); },
        [this](const FalloTrabajo& f) { Fallo(f); });
}

// Nothing reaches the store unless the player has seen what the reading understood and refused.
void frmHistorico::ImportacionLeida(orbimalla::LecturaHistorico&& l, const QString& ruta) {
    // The controls return before any box or preview opens, so each early return below leaves a
    // usable window.
    AcabarTrabajo();
    const int16_t id = estado_.Idioma;
    if (!l.ok) {
        CuadroMensaje::Mostrar(this, Q(orbimalla::TextoErrorLectura(l, id)), EstiloMensaje::Error);
        return;
    }
    orbimalla::OpcionesLectura opciones;
    // The preview starts from the star pool of the rules in force, as the first reading did, so
    // reading again there changes just what the player changes.
    opciones.estrellas = estado_.reglas.Estrellas;
    const std::filesystem::path fichero = RutaDesdeQString(ruta);
    // The preview takes over the reading. The lambda lets it read the same file again with other
    // options; exec() blocks until the dialog closes, and vista outlives that call, so its
    // Lectura() can still be used below.
    frmImportarSorteos vista(
        std::move(l), opciones,
        [fichero](const orbimalla::OpcionesLectura& o) { return orbimalla::LeerHistorico(fichero, o); }, id,
        this);
    // An accepted reading with no draws is treated like a cancel: the store is not written.
    if (vista.exec() != QDialog::Accepted || vista.Lectura().sorteos.empty()) return;
    // Merging and writing are one call whose result carries both outcomes: escritura says whether
    // the file was saved, fusion holds the counts. The counts are reported after the write has
    // succeeded.
    const auto g =
        orbimalla::FusionarYGuardar(sorteos_, vista.Lectura().sorteos, RutaDesdeQString(almacen_), id);
    if (!g.escritura.ok) {
        CuadroMensaje::Mostrar(this,
                               T("No se ha podido guardar el histórico; no cambia nada (",
                                 "The history could not be saved; nothing changes (") +
                                   Q(g.escritura.descripcion) + ")\n" + almacen_,
                               EstiloMensaje::Error);
        return;
    }
    QString hecho =
        T("Sorteos añadidos: %1\nSorteos que ya estaban: %2", "Draws added: %1\nDraws already held: %2")
            .arg(Miles(g.fusion.anadidos), Miles(g.fusion.yaPresentes));
    // A date clash just adds a warning to the report; the import has already been saved by then.
    if (g.fusion.fechasEnConflicto > 0)
        hecho += T("\nAviso: %1 sorteos tienen una fecha que el histórico ya tenía con otra combinación.",
                   "\nWarning: %1 draws have a date the history already held with another combination.")
                     .arg(g.fusion.fechasEnConflicto);
    CuadroMensaje::Mostrar(this, hecho, EstiloMensaje::Informacion);
    MostrarResumen();
    // New draws put the results on screen out of date. An import with 0 added and 40 already held
    // refreshes the summary but needs no new back-test.
    if (g.fusion.anadidos > 0) Evaluar();
}

void frmHistorico::ElegirFicheroApuestas() {
    DialogoFichero d;
    d.titulo = T("Abrir Fichero", "Open File");
    d.clase = ClaseFichero::Apuestas;
    d.filtro = T(
        "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|",
        "Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|");
    const QString ruta = ServicioDialogos::MostrarDialogoAbrir(this, d);
    if (ruta.isEmpty()) return;
    EmpezarTrabajo();
    const int16_t id = estado_.Idioma;
    const std::filesystem::path fichero = RutaDesdeQString(ruta);
    // This reading also receives t.Progreso(), and it can end as Detenida, which the draw import
    // has no case for. Language and pool are copied, so the job reads nothing from the window.
    trabajo_->Iniciar<orbimalla::LecturaASCII>(
        [fichero, id, pool = estado_.reglas.Estrellas](Trabajo& t) {
            return orbimalla::LeerApuestasASCII(fichero, id, t.Progreso(), pool);
        },
        [this, ruta](orbimalla::LecturaASCII&& l) {
            AcabarTrabajo();
            // A stopped reading is dropped without a message, and the bets loaded earlier stay in
            // use.
            if (l.estado == orbimalla::LecturaASCII::Estado::Detenida) return;
            if (l.estado == orbimalla::LecturaASCII::Estado::Error) {
                CuadroMensaje::Mostrar(this, Q(orbimalla::MensajeErrorImportacion(l.error, estado_.Idioma)),
                                       EstiloMensaje::Error);
                return;
            }
            // A file without a single bet is refused here, before apuestas_fichero_ is touched.
            if (l.leidas == 0) {
                CuadroMensaje::Catalogo(this, 6, estado_.Idioma, EstiloMensaje::Aviso);
                return;
            }
            // Reaching the limit is not an error: after the warning, the bets that were read are
            // kept and used.
            if (l.limiteAlcanzado)
                CuadroMensaje::Mostrar(this, Q(orbimalla::MensajeLimiteImportacion(estado_.Idioma)),
                                       EstiloMensaje::Aviso);
            // Table and count are replaced together, after every check has passed, because Evaluar
            // hands both to ProbarApuestas and they must describe the same file.
            apuestas_fichero_ = std::move(l.apuestas);
            leidas_fichero_ = l.leidas;
            txtFicheroApuestas_->setText(QFileInfo(ruta).fileName() +
                                         QStringLiteral(" (%1)").arg(Miles(l.leidas)));
            txtFicheroApuestas_->setToolTip(ruta);
            // A radio button that is already checked emits no toggle when checked again, so a
            // second file loaded in a row needs the direct call. Calling Evaluar in both cases
            // would ask for the same back-test twice.
            if (optFichero_->isChecked())
                Evaluar();
            else
                optFichero_->setChecked(true);  // its toggle runs the back-test
        },
        [this](const FalloTrabajo& f) { Fallo(f); });
}

// The three results in one job. While it runs the window's controls stay disabled, so the history,
// the bet tables and the main window's settings it reads do not change under it.
void frmHistorico::Evaluar(bool leer_almacen) {
    // A request made while a job runs is dropped, not queued, and leaves the progress bar of the
    // running job alone.
    if (trabajo_->EnCurso()) return;
    EmpezarTrabajo();
    const orbimalla::TablaApuestas* tabla = nullptr;
    int32_t apuestas = 0;
    // A source counts when its option is checked and it has bets. If neither qualifies, tabla
    // stays null: the job still tests the filters and counts frequencies, and skips the bets.
    if (optActuales_->isChecked() && ApuestasActuales > 0) {
        tabla = &estado_.TablaReducidas;
        apuestas = ApuestasActuales;
    } else if (optFichero_->isChecked() && leidas_fichero_ > 0) {
        tabla = &apuestas_fichero_;
        apuestas = leidas_fichero_;
    }
    // The history, the bet table and the filter settings reach the job as pointers to the
    // originals, which avoids copying them; the smaller values are copied. The spin box is read
    // here because widgets belong to the window's thread.
    const std::vector<orbimalla::Sorteo>* sorteos = &sorteos_;
    const orbimalla::CombinacionBase base = estado_.base;
    const orbimalla::ConfigFiltros* config = &filtros_;
    const orbimalla::FiltrosActivados activados = activados_;
    const int32_t ultimos = spnUltimos_->value();
    const int pool = estado_.reglas.Estrellas;
    // An empty path tells the job to use the draws already in memory.
    const std::filesystem::path almacen = leer_almacen ? RutaDesdeQString(almacen_) : std::filesystem::path();
    trabajo_->Iniciar<Resultados>(
        [=](Trabajo& t) {
            Resultados r;
            const std::vector<orbimalla::Sorteo>* h = sorteos;
            // The draws just loaded are tested where they lie, inside r.almacen. The job does not
            // write sorteos_; AlmacenLeido does that later, once the job has handed over its
            // result.
            if (!almacen.empty()) {
                r.almacen = orbimalla::CargarAlmacen(almacen);
                // Returns before evaluado is set, so MostrarResultados reports the read error and
                // shows no results.
                if (!r.almacen->ok) return r;
                h = &r.almacen->sorteos;
            }
            r.filtros = orbimalla::ProbarFiltros(*h, base, *config, activados, t.Progreso());
            if (tabla) {
                r.conApuestas = true;
                r.apuestas = orbimalla::ProbarApuestas(*h, *tabla, apuestas, t.Progreso());
            }
            r.frecuencias = orbimalla::ContarFrecuenciasHistorico(*h, ultimos, pool);
            // Stopping either test voids the whole set, frequencies included, so half-counted
            // figures do not reach the tables.
            r.detenido = r.filtros.detenida || r.apuestas.detenida;
            r.evaluado = true;
            return r;
        },
        [this](Resultados&& r) { MostrarResultados(std::move(r)); },
        [this](const FalloTrabajo& f) { Fallo(f); });
}

void frmHistorico::MostrarResultados(Resultados&& r) {
    AcabarTrabajo();
    // The draws are adopted even if a test was stopped afterwards, since the reading itself was
    // complete.
    if (r.almacen) {
        AlmacenLeido(*r.almacen);  // the results below index these draws
        r.almacen.reset();
    }
    // Two cases end here: the store could not be read, so nothing was evaluated, or a test was
    // stopped midway.
    if (!r.evaluado || r.detenido) return;  // the previous results stay
    resultados_ = std::move(r);
    hay_resultados_ = true;
    MostrarFiltros();
    MostrarApuestas();
    MostrarFrecuencias();
}

void frmHistorico::MostrarFiltros() {
    const int16_t id = estado_.Idioma;
    const auto& p = resultados_.filtros;
    // The rows are appended one by one below, so those of the previous back-test have to go first.
    tblFiltros_->setRowCount(0);
    QStringList categorias;
    QList<double> valores;
    // Celda serves here for its right alignment. With every key at 0 no cell compares as smaller
    // than another, so these columns carry no numeric order of their own.
    auto fila = [&](const QString& nombre, const QString& solo, const QString& pct_solo, int32_t primero) {
        const int f = tblFiltros_->rowCount();
        tblFiltros_->insertRow(f);
        Poner(tblFiltros_, f, 0, nombre);
        tblFiltros_->setItem(f, 1, new Celda(solo, 0));
        tblFiltros_->setItem(f, 2, new Celda(pct_solo, 0));
        tblFiltros_->setItem(f, 3, new Celda(Miles(primero), 0));
        tblFiltros_->setItem(f, 4, new Celda(Pct(orbimalla::Porcentaje(primero, p.sorteos)), 0));
    };
    for (int i : orbimalla::kOrdenFiltros) {
        if (!activados_[static_cast<std::size_t>(i)]) continue;
        // Two different counts: `solo` is what the filter would remove by itself, so a draw that
        // fails two filters counts for both, while eliminadosPrimero credits it to the first. The
        // `solo` percentages can therefore add up to more than 100.
        const int32_t solo = p.eliminadosSolo[static_cast<std::size_t>(i)];
        const QString nombre = Q(orbimalla::TextoPrimerFiltro(i, id));
        fila(nombre, Miles(solo), Pct(orbimalla::Porcentaje(solo, p.sorteos)),
             p.eliminadosPrimero[static_cast<std::size_t>(i)]);
        categorias << nombre;
        valores << orbimalla::Porcentaje(solo, p.sorteos);
    }
    const QString fuera = Q(orbimalla::TextoPrimerFiltro(orbimalla::kFueraDeBase, id));
    // This row and the next are not filters and have no figure for acting alone; the empty strings
    // leave those two cells blank.
    fila(fuera, QString(), QString(), p.fueraDeBase);
    fila(T("Supervivientes", "Survivors"), QString(), QString(), p.supervivientes);
    tblFiltros_->resizeColumnsToContents();
    // The filters alone, on a scale of their own: the draws outside the base (often nearly all)
    // stay in the table, where their bar would not flatten the filters' ones.
    Grafico(graficoFiltros_,
            T("% de sorteos que cada filtro eliminaría solo", "% of draws each filter would remove alone"),
            categorias, valores, QColor(0x2f, 0x6f, 0xb3), false);

    tblEliminados_->setRowCount(0);
    // primerFiltro[i] is the verdict on sorteos_[i], so one index walks both and the shorter one
    // ends the loop.
    for (std::size_t i = 0; i < p.primerFiltro.size() && i < sorteos_.size(); ++i) {
        // The value kNumFiltros, one past the last filter index, marks a draw that nothing
        // removed; such draws are not listed.
        if (p.primerFiltro[i] == orbimalla::kNumFiltros) continue;
        const int f = tblEliminados_->rowCount();
        tblEliminados_->insertRow(f);
        Poner(tblEliminados_, f, 0, FechaDe(sorteos_[i]));
        Poner(tblEliminados_, f, 1, Q(orbimalla::TextoCombinacion(sorteos_[i])));
        Poner(tblEliminados_, f, 2, Q(orbimalla::TextoPrimerFiltro(p.primerFiltro[i], id)));
    }
    // Counting the rows just added keeps the label in step with the table.
    lblEliminados_->setText(
        T("Sorteos eliminados: %1", "Eliminated draws: %1").arg(Miles(tblEliminados_->rowCount())));
}

void frmHistorico::MostrarApuestas() {
    const auto& p = resultados_.apuestas;
    const bool hay = resultados_.conApuestas;
    cmdExportar_->setEnabled(hay && p.sorteos > 0);
    tblCategorias_->setRowCount(orbimalla::kCategoriasPremio);
    for (int k = 0; k < orbimalla::kCategoriasPremio; ++k) {
        Poner(tblCategorias_, k, 0, Q(orbimalla::TextoCategoria(k)));
        // Without bets each total is taken as 0, so the categories still appear, each with a dash.
        // The key stays 0 behind the dash and sorts below any real count.
        const int64_t v = hay ? p.totales[static_cast<std::size_t>(k)] : 0;
        tblCategorias_->setItem(k, 1,
                                new Celda(v > 0 ? Miles(v) : QStringLiteral("-"), static_cast<double>(v)));
    }
    if (!hay) {
        lblMejor_->setText(T("Sin apuestas: elija las apuestas actuales o un fichero de apuestas.",
                             "No bets: choose the current bets or a bet file."));
        tblPorSorteo_->setRowCount(0);
        return;
    }
    QString mejor =
        T("Apuestas: %1   Sorteos: %2   Mejor resultado: %3", "Bets: %1   Draws: %2   Best result: %3")
            .arg(Miles(p.apuestas), Miles(p.sorteos), Q(orbimalla::TextoCategoria(p.mejorCategoria)));
    // sorteosMejor holds positions in sorteos_, with the latest at the back. It is checked first
    // because back() on an empty vector is undefined.
    if (!p.sorteosMejor.empty()) {
        const auto& s = sorteos_[static_cast<std::size_t>(p.sorteosMejor.back())];
        const bool uno = p.sorteosMejor.size() == 1;
        mejor += (uno ? T(" (%1 sorteo; el último %2)", " (%1 draw; the last %2)")
                      : T(" (%1 sorteos; el último %2)", " (%1 draws; the last %2)"))
                     .arg(Miles(static_cast<int64_t>(p.sorteosMejor.size())), FechaDe(s));
    }
    lblMejor_->setText(mejor);
    const int filas = static_cast<int>(std::min(p.porSorteo.size(), sorteos_.size()));
    tblPorSorteo_->setRowCount(filas);
    // i runs down the history while f runs down the table: with 3 draws, draw 2 goes to row 0 and
    // draw 0 to row 2.
    for (int i = filas - 1, f = 0; i >= 0; --i, ++f) {  // the latest draw first
        const auto& c = p.porSorteo[static_cast<std::size_t>(i)];
        // Categories run from best to worst, so the first non-zero count is the best result:
        // counts of 0, 0, 3, 5 give index 2. If all are zero, the last category stands.
        int mejor_k = orbimalla::kCategoriasPremio - 1;
        for (int k = 0; k < orbimalla::kCategoriasPremio; ++k)
            if (c[static_cast<std::size_t>(k)] > 0) {
                mejor_k = k;
                break;
            }
        Poner(tblPorSorteo_, f, 0, FechaDe(sorteos_[static_cast<std::size_t>(i)]));
        Poner(tblPorSorteo_, f, 1, Q(orbimalla::TextoCombinacion(sorteos_[static_cast<std::size_t>(i)])));
        tblPorSorteo_->setItem(
            f, 2, new Celda(Miles(orbimalla::ApuestasPremiadas(c)), orbimalla::ApuestasPremiadas(c)));
        Poner(tblPorSorteo_, f, 3, Q(orbimalla::TextoCategoria(mejor_k)));
    }
}

void frmHistorico::MostrarFrecuencias() {
    const auto& f = resultados_.frecuencias;
    auto llenar = [&](QTableWidget* t, const auto& cuentas, const auto& ausencias, int filas) {
        // With sorting on, setItem can move the row at once, and the remaining cells of draw k
        // would land on another row. Turning it back on after the loop sorts the finished table.
        t->setSortingEnabled(false);
        t->setRowCount(filas);
        for (int k = 0; k < filas; ++k) {
            const auto i = static_cast<std::size_t>(k);
            t->setItem(k, 0, new Celda(QString::number(k + 1), k + 1));
            t->setItem(k, 1, new Celda(Miles(cuentas[i]), cuentas[i]));
            // Keyed by the count, not the percentage: the divisor is the same for each row, so the
            // order is the same.
            t->setItem(k, 2, new Celda(Pct(orbimalla::Porcentaje(cuentas[i], f.sorteos)), cuentas[i]));
            // A number that has not come out shows a dash but gets the key 1e9, which places it
            // after any real absence: 12 draws sorts before never.
            const bool nunca = ausencias[i] == orbimalla::kNuncaVisto;
            t->setItem(
                k, 3,
                new Celda(nunca ? QStringLiteral("-") : Miles(ausencias[i]), nunca ? 1e9 : ausencias[i]));
        }
        t->setSortingEnabled(true);
    };
    llenar(tblNumeros_, f.Numeros, f.ausenciaNumeros, orbimalla::kNumeros);
    // The star rows follow the pool stored with the result, so the table matches the rules the job
    // ran under.
    llenar(tblEstrellas_, f.Estrellas, f.ausenciaEstrellas, f.poolEstrellas);
    QStringList categorias;
    QList<double> valores;
    for (int n = 1; n <= orbimalla::kNumeros; ++n) {
        categorias << QString::number(n);
        valores << f.Numeros[static_cast<std::size_t>(n - 1)];
    }
    // The title takes the draw count from the result rather than from the spin box, so it
    // describes the figures actually plotted.
    Grafico(graficoFrecuencias_,
            T("Veces que salió cada número en los últimos %1 sorteos",
              "Times each number came out in the last %1 draws")
                .arg(Miles(f.sorteos)),
            categorias, valores, QColor(0x27, 0x86, 0x4a), true);
    // Both lists are reused; without clearing them the star bars would be appended to the number
    // bars.
    categorias.clear();
    valores.clear();
    for (int e = 1; e <= f.poolEstrellas; ++e) {
        categorias << QString::number(e);
        valores << f.Estrellas[static_cast<std::size_t>(e - 1)];
    }
    Grafico(graficoEstrellas_, T("Estrellas", "Stars"), categorias, valores, QColor(0xe6, 0x7e, 0x22), true);
}

void frmHistorico::ExportarInforme() {
    // The report is about bets, so without a bet back-test there is nothing to write.
    if (!resultados_.conApuestas) return;
    DialogoFichero d;
    d.titulo = T("Exportar informe", "Export report");
    d.clase = ClaseFichero::Informes;
    d.filtro = T("Informes (*.TXT)|*.TXT|", "Reports (*.TXT)|*.TXT|");
    d.nombre = QStringLiteral("ORBIMALLA_HISTORICO.txt");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(this, d);
    if (ruta.isEmpty()) return;
    // Built from the results and draws in memory, with no new back-test. Both are passed because
    // the results refer to draws by their position in sorteos_.
    const std::string texto = orbimalla::InformePruebaApuestas(resultados_.apuestas, sorteos_, estado_.Idioma,
                                                               SeparadoresSistema());
    const auto r = orbimalla::EscribirFicheroSeguro(RutaDesdeQString(ruta), texto, estado_.Idioma);
    if (!r.ok)
        CuadroMensaje::Mostrar(
            this,
            T("No se ha podido escribir el informe (", "The report could not be written (") +
                Q(r.descripcion) + ")",
            EstiloMensaje::Error);
    else
        ConfirmarGuardado(this, ruta, estado_.Idioma);
}
