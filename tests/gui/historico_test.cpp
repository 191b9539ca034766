// The history window driven through its controls: importing draws into the store, the three
// back-tests, the report, the stop button, both languages. ORBIMALLA_CAPTURAS=<folder> also
// writes screenshots of every tab in both languages.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <random>

#include "charts/grafico_barras.h"
#include "history/almacen_historico.h"
#include "history/frm_historico.h"
#include "history/prueba_apuestas.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "servicios_prueba.h"

using orbimalla::EstiloMensaje;

namespace {

// Looks a control up by object name and type. A wrong name or a control of another class stops the
// whole run through qFatal, so callers use the pointer without checking it.
template <typename T>
T* Hijo(QWidget& w, const QString& nombre) {
    // findChild searches the whole tree below `w`, so controls nested inside tabs and layouts are
    // found as well.
    auto* h = w.findChild<T*>(nombre);
    if (!h) qFatal("no control %s", qPrintable(nombre));
    return h;
}

// Writes the bytes exactly as given, since the file is not opened in text mode and a "\r\n" stays
// as it is. The QFile closes when the function returns, so the path can be read at once.
QString Fichero(const QTemporaryDir& dir, const QString& nombre, const QByteArray& contenido) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
}

// Gives an empty string when the cell has no item or lies outside the table, so a wrong row shows
// up as a failed comparison rather than a crash.
QString Celda(QWidget& w, const char* tabla, int fila, int columna) {
    auto* item = Hijo<QTableWidget>(w, tabla)->item(fila, columna);
    return item ? item->text() : QString();
}

// The row whose first column reads `clave` (the frequency tables can be sorted by any column).
int Fila(QWidget& w, const char* tabla, const QString& clave) {
    // Gives -1 when no row matches; Celda turns that row into an empty string. The row found is
    // good only until the table is sorted or filled again.
    auto* t = Hijo<QTableWidget>(w, tabla);
    for (int f = 0; f < t->rowCount(); ++f)
        if (t->item(f, 0) && t->item(f, 0)->text() == clave) return f;
    return -1;
}

// Base 1..30 with three filters on and two current bets; the draws are worked by hand in the
// engine's tests (two eliminated by even/odd, two by sums, one outside the base, two survive).
struct Escenario {
    // The window is built from these three members. The tests declare the scenario before the
    // window, so it is destroyed after it.
    orbimalla::EstadoPrograma estado;
    orbimalla::ConfigFiltros filtros;
    // The braces start the filter flags at false; the constructor then turns on sums, even/odd and
    // positions.
    orbimalla::FiltrosActivados activados{};
    explicit Escenario(int16_t idioma) {
        estado.Idioma = idioma;
        for (int n = 1; n <= 30; ++n) estado.base.MarcarNumero(n, true);
        // Sums from 20 to 80 pass: 1+2+3+4+5 = 15 falls below and 11+12+13+28+29 = 93 above, while
        // 3+9+14+21+30 = 77 stays.
        filtros.Intervalos[0] = {20, 80};
        // Draws mixing even and odd pass; 2 4 6 8 10 and 1 3 5 7 9 have five of one kind and none
        // of the other, so they fall.
        for (int c : {1, 2, 3}) filtros.ParesActivos.Poner(c, true);
        // The first number must be 1 to 5, which alone rejects the draws that start with 10 and
        // 11.
        for (int n = 1; n <= 5; ++n) filtros.Bola[0].Poner(n, true);
        activados[orbimalla::kSumas] = activados[orbimalla::kParesImpares] =
            activados[orbimalla::kPosiciones] = true;
        // Five numbers, then two stars. The rows equal the draws of 02/01 and 23/01 in kSorteos,
        // so each bet gets one full 5 + 2 match.
        const uint8_t filas[2][7] = {{1, 2, 3, 4, 5, 1, 2}, {3, 9, 14, 21, 30, 2, 5}};
        estado.TablaReducidas.Redimensionar(2, 7);
        // The table counts rows and columns from 1 while the array counts from 0, hence the + 1 on
        // both indices.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 7; ++c) estado.TablaReducidas(r + 1, c + 1) = filas[r][c];
    }
};

const QByteArray kSorteos =
    "Fecha;N1;N2;N3;N4;N5;E1;E2\n"
    "02/01/2024;1;2;3;4;5;1;2\n"
    "05/01/2024;2;4;6;8;10;3;4\n"
    "09/01/2024;5;10;15;20;25;5;6\n"
    "12/01/2024;1;3;5;7;9;7;8\n"
    "16/01/2024;10;20;30;40;50;9;10\n"
    "19/01/2024;11;12;13;28;29;1;11\n"
    "23/01/2024;30;21;14;9;3;2;5\n"
    "26/01/2024;1;2;3;4;51;1;2\n";  // line 9: number 51

// Answers the import preview when it opens: `mirar` reads it, then "Añadir" or "Cancelar".
void ResponderVista(bool anadir, std::function<void(QDialog&)> mirar = {}) {
    // Call this before the click that starts the import. The timer polls from the event loop,
    // because the preview opens later, while the test is already waiting.
    auto* reloj = new QTimer;
    reloj->setInterval(20);
    // The captures are copies because this runs after the function has returned. What `mirar`
    // itself holds by reference belongs to the test, which must stay in scope until the preview is
    // answered.
    QObject::connect(reloj, &QTimer::timeout, [reloj, anadir, mirar] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no modal dialog yet, or a different one, it does nothing and looks again 20 ms
        // later.
        if (!d || d->objectName() != "frmImportarSorteos") return;
        // Stopped before `mirar` runs: a reader that spins the event loop, as the screenshot one
        // does with qWait, would otherwise let the timer fire again and answer twice.
        reloj->stop();
        // Deletion is deferred because this code runs inside the timer's own signal.
        reloj->deleteLater();
        if (mirar) mirar(*d);
        // click() has no effect on a disabled button, so answering with `anadir` needs a preview
        // that allows adding.
        Hijo<QPushButton>(*d, anadir ? "cmdAnadir" : "cmdCancelar")->click();
    });
    reloj->start();
}

// Tries a label first and then a plain text box, so one call serves both kinds of control. Hijo
// stops the run if neither has that name.
QString TextoDe(QDialog& d, const char* nombre) {
    if (auto* l = d.findChild<QLabel*>(nombre)) return l->text();
    return Hijo<QPlainTextEdit>(d, nombre)->toPlainText();
}

// `cuantas` is the total since the spy was created, not the number of new signals, so the tests
// pass a growing count. It gives up after 200 waits of 100 ms, about 20 seconds. Waiting runs the
// event loop, which also lets the ResponderVista timer fire.
bool Esperar(QSignalSpy& spy, int cuantas) {
    for (int i = 0; i < 200 && spy.count() < cuantas; ++i) spy.wait(100);
    return spy.count() >= cuantas;
}

}  // namespace

// Each test builds its own window over a store in a temporary folder and follows the work by
// counting `trabajoTerminado`. File paths are queued beforehand so that no real file dialog has to
// be answered.
class HistoricoTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test. The dialog and message services are shared, so queued
    // paths and recorded messages must not leak from one test to the next.
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Si);
    }
    // Runs after a failed test too, so the shared services are reset in that case as well.
    void cleanup() { RestablecerServicios(); }

    void importarYProbar() {
        // Declared before the window, so the folder is removed only after the window has been
        // destroyed.
        QTemporaryDir dir;
        // The "datos" folder does not exist yet; saving the first import has to create it.
        const QString almacen = dir.filePath("datos/historico.csv");
        Escenario esc(orbimalla::kEspanol);
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        // Matches the two rows of the scenario's table and has to be set before show() starts the
        // first back-tests.
        f.ApuestasActuales = 2;
        f.FijarAlmacen(almacen);
        // Created before show() so that the first signal cannot be missed; later waits count from
        // here.
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        QVERIFY(Esperar(fin, 1));
        QCOMPARE(f.windowTitle(), QString("HISTÓRICO DE SORTEOS"));
        QCOMPARE(Hijo<QLabel>(f, "lblResumen")->text(), QString("Histórico: 0 sorteos"));

        // A file with a bad line: the player sees what was understood before anything is kept.
        ServicioDialogos::EncolarRuta(Fichero(dir, "sorteos.csv", kSorteos));
        // Filled in while the preview is open and checked afterwards, because a failed QVERIFY
        // inside the lambda would leave the lambda but not the test.
        QString leidos, motivos, columnas, cabecera;
        ResponderVista(true, [&](QDialog& d) {
            leidos = TextoDe(d, "lblLeidos");
            motivos = TextoDe(d, "txtMotivos");
            columnas = TextoDe(d, "lblColumnas");
            auto* t = Hijo<QTableWidget>(d, "tblMuestra");
            cabecera = t->horizontalHeaderItem(1)->text();
        });
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 3));  // the reading, then the back-tests
        QVERIFY2(leidos.startsWith("Sorteos leídos: 7 · Líneas que no se han podido leer: 1"),
                 qPrintable(leidos));
        QVERIFY2(motivos.contains("Línea 9: número fuera del intervalo 1-50 (51)"), qPrintable(motivos));
        QVERIFY2(columnas.contains("fecha: columna 1 (Fecha)"), qPrintable(columnas));
        QCOMPARE(cabecera, QString("[N1] N1"));
        const auto& m = CuadroMensaje::Mostrados();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].texto.startsWith("Sorteos añadidos: 7\nSorteos que ya estaban: 0"),
                 qPrintable(m[0].texto));
        QCOMPARE(Hijo<QLabel>(f, "lblResumen")->text(),
                 QString("Histórico: 7 sorteos, del 02/01/2024 al 23/01/2024"));
        QVERIFY(QFile::exists(almacen));

        // Filters: even/odd runs before sums, so each removes two first; two draws survive.
        // Alone, each counts over every draw, 10 20 30 40 50 (outside the base) too.
        QCOMPARE(Celda(f, "tblFiltros", 0, 0), QString("Pares e Impares"));
        // Alone, even/odd rejects 2 4 6 8 10, 1 3 5 7 9 and 10 20 30 40 50. Column 1 holds this
        // count, column 3 the count when the filters run in turn.
        QCOMPARE(Celda(f, "tblFiltros", 0, 1), QString("3"));
        QCOMPARE(Celda(f, "tblFiltros", 1, 0), QString("Sumas"));
        // The sums are 15 on 02/01 and 93 on 19/01, both outside 20-80.
        QCOMPARE(Celda(f, "tblFiltros", 1, 3), QString("2"));
        QCOMPARE(Celda(f, "tblFiltros", 2, 1), QString("2"));  // positions alone: 11 12 13 28 29, 10 20 ...
        QCOMPARE(Celda(f, "tblFiltros", 3, 0), QString("Fuera de la base"));
        // The draw of 16/01 holds 40 and 50, above the base's top number, 30.
        QCOMPARE(Celda(f, "tblFiltros", 3, 3), QString("1"));
        // The survivors are 5 10 15 20 25 and 3 9 14 21 30.
        QCOMPARE(Celda(f, "tblFiltros", 4, 3), QString("2"));
        // Seven draws less two survivors, oldest first: 02/01, 05/01, 12/01, 16/01 and 19/01, so
        // row 3 is 16/01.
        QCOMPARE(Hijo<QTableWidget>(f, "tblEliminados")->rowCount(), 5);
        QCOMPARE(Celda(f, "tblEliminados", 3, 0), QString("16/01/2024"));
        QCOMPARE(Celda(f, "tblEliminados", 3, 2), QString("Fuera de la base"));

        // Bets: the same counts as the engine's back-test of the two current bets.
        QVERIFY(Hijo<QRadioButton>(f, "optActuales")->isChecked());
        // The expected counts come from the store read back from disk, so this also checks that
        // the import was saved correctly.
        const std::vector<orbimalla::Sorteo> h = orbimalla::LeerHistorico(almacen.toStdString()).sorteos;
        const auto p = orbimalla::ProbarApuestas(h, esc.estado.TablaReducidas, 2);
        for (int k = 0; k < orbimalla::kCategoriasPremio; ++k) {
            const int64_t v = p.totales[static_cast<std::size_t>(k)];
            // A category without hits is shown as a dash, not as 0.
            QCOMPARE(Celda(f, "tblCategorias", k, 1), v > 0 ? QString::number(v) : QString("-"));
        }
        QCOMPARE(Celda(f, "tblCategorias", 0, 1), QString("2"));  // each bet is one of the draws
        QVERIFY2(Hijo<QLabel>(f, "lblMejor")
                     ->text()
                     .contains("Mejor resultado: 5 + 2 (2 sorteos; el último 23/01/2024)"),
                 qPrintable(Hijo<QLabel>(f, "lblMejor")->text()));
        QCOMPARE(Celda(f, "tblPorSorteo", 0, 0), QString("23/01/2024"));  // latest first

        const QString informe = dir.filePath("informe.txt");
        ServicioDialogos::EncolarRuta(informe);
        // No wait follows: the report is written before the click returns.
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdExportar"), Qt::LeftButton);
        QFile leido(informe);
        QVERIFY(leido.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(leido.readAll());
        QVERIFY(texto.startsWith("ORBIMALLA: APUESTAS FRENTE AL HISTÓRICO DE SORTEOS"));
        // The numbers come out sorted and padded although the file gave them as 30;21;14;9;3. The
        // other bet shares just the 3 and star 2 with this draw.
        QVERIFY(texto.contains("23/01/2024  03 09 14 21 30 + 02 05  1  5 + 2: 1"));

        // Frequencies over the last two draws, then sorted by count.
        auto* ultimos = Hijo<QSpinBox>(f, "spnUltimos");
        ultimos->setValue(2);
        // setValue() does not emit editingFinished, which otherwise comes from Enter or from
        // losing the focus, so the test raises it by hand.
        QMetaObject::invokeMethod(ultimos, "editingFinished");
        QVERIFY(Esperar(fin, 4));
        int fila = Fila(f, "tblNumeros", "3");
        QCOMPARE(Celda(f, "tblNumeros", fila, 1), QString("1"));  // only 23/01 of the last two
        QCOMPARE(Celda(f, "tblNumeros", fila, 3), QString("0"));
        fila = Fila(f, "tblNumeros", "1");
        QCOMPARE(Celda(f, "tblNumeros", fila, 1), QString("0"));
        QCOMPARE(Celda(f, "tblNumeros", fila, 3), QString("3"));  // last on 12/01, three draws back
        // 50 last came out on 16/01, with two draws after it. This column looks at the whole
        // history, not just the last two draws; 49 never came out, so it has a dash.
        QCOMPARE(Celda(f, "tblNumeros", Fila(f, "tblNumeros", "50"), 3), QString("2"));
        QCOMPARE(Celda(f, "tblNumeros", Fila(f, "tblNumeros", "49"), 3), QString("-"));
        auto* tabla = Hijo<QTableWidget>(f, "tblNumeros");
        tabla->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        // The last two draws hold ten different numbers, so after sorting the first row has 1 and
        // the last of the 50 rows has 0.
        QCOMPARE(Celda(f, "tblNumeros", 0, 1), QString("1"));
        QCOMPARE(Celda(f, "tblNumeros", 49, 1), QString("0"));

        // The same file again adds nothing.
        CuadroMensaje::LimpiarMostrados();
        ServicioDialogos::EncolarRuta(dir.filePath("sorteos.csv"));
        ResponderVista(true);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        // The awaited total grows by one here, not by two as in the first import, since no draw is
        // added.
        QVERIFY(Esperar(fin, 5));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(
            CuadroMensaje::Mostrados()[0].texto.startsWith("Sorteos añadidos: 0\nSorteos que ya estaban: 7"));
        f.Cerrar();
    }

    // Refusing the question, a file with no draw and an unreadable file leave history and store alone.
    void nadaCambiaSinSorteosOSinPermiso() {
        QTemporaryDir dir;
        const QString almacen = dir.filePath("historico.csv");
        Escenario esc(orbimalla::kIngles);
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        f.FijarAlmacen(almacen);
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        QVERIFY(Esperar(fin, 1));
        QCOMPARE(f.windowTitle(), QString("HISTORY OF DRAWS"));
        QCOMPARE(Hijo<QTabWidget>(f, "tabVistas")->tabText(1), QString("Bets against history"));
        // The empty history's charts still read as a scale of counts: 0 and 1, no tick repeated.
        // Every number and star keeps its label under its bar.
        QStringList numeros, estrellas;
        // Numbers run to 50 and stars to 11, so the star list stops growing at k = 11.
        for (int k = 1; k <= 50; ++k) {
            numeros << QString::number(k);
            if (k <= 11) estrellas << QString::number(k);
        }
        for (const char* grafico : {"graficoFrecuencias", "graficoEstrellas"})
            QCOMPARE(Hijo<GraficoBarras>(f, grafico)->TextosEscala(), QStringList({"0", "1"}));
        Hijo<QTabWidget>(f, "tabVistas")->setCurrentIndex(2);
        // The labels shown depend on the chart's width, which settles once its tab is visible and
        // laid out; hence the retry.
        QTRY_COMPARE(Hijo<GraficoBarras>(f, "graficoEstrellas")->EtiquetasVisibles(), estrellas);
        QCOMPARE(Hijo<GraficoBarras>(f, "graficoFrecuencias")->EtiquetasVisibles(), numeros);
        QVERIFY(!Hijo<QRadioButton>(f, "optActuales")->isEnabled());  // no current bets

        CuadroMensaje::Restablecer();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        QString motivos;
        ServicioDialogos::EncolarRuta(Fichero(dir, "sorteos.csv", kSorteos));
        ResponderVista(false, [&](QDialog& d) { motivos = TextoDe(d, "txtMotivos"); });
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 2));
        // Retried because the signal for the finished reading may arrive before the timer has read
        // the preview.
        QTRY_VERIFY(motivos.contains("Line 9: number outside 1-50 (51)"));
        // Cancelling the preview shows no message box at all.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 0);
        QVERIFY(!QFile::exists(almacen));

        // Nothing read: the preview says why and cannot add.
        bool anadir = true;
        ServicioDialogos::EncolarRuta(Fichero(dir, "malas.csv", "1;2;3\nabc\n"));
        ResponderVista(false, [&](QDialog& d) {
            motivos = TextoDe(d, "txtMotivos");
            anadir = Hijo<QPushButton>(d, "cmdAnadir")->isEnabled();
        });
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 3));
        QTRY_VERIFY(motivos.contains("Line 1: numbers missing"));
        QVERIFY(!anadir);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 0);

        // No answer is prepared because an unreadable file leads straight to an error message,
        // without a preview. The failed reading still signals its end.
        ServicioDialogos::EncolarRuta(dir.filePath("no_existe.csv"));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 4));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == EstiloMensaje::Error);
        QVERIFY(!QFile::exists(almacen));
        QCOMPARE(Hijo<QLabel>(f, "lblResumen")->text(), QString("History: 0 draws"));
        f.Cerrar();
    }

    // A layout the reader cannot work out: the preview says why, the player picks the columns by
    // hand and the file is read again; an undated file lets the player say it starts with the newest.
    void columnasAManoYOrden() {
        QTemporaryDir dir;
        const QString almacen = dir.filePath("historico.csv");
        Escenario esc(orbimalla::kIngles);
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        f.FijarAlmacen(almacen);
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        QVERIFY(Esperar(fin, 1));
        // Neither the names nor the values settle which columns are the draw: an id comes first
        // and two extra small numbers come last.
        const QByteArray raro =
            "id;f;c1;c2;c3;c4;c5;c6;c7;r1;r2\n"
            "7;02/01/2024;3;17;22;41;48;2;9;1;2\n"
            "8;05/01/2024;1;2;3;4;50;1;11;1;2\n"
            "9;09/01/2024;5;10;15;20;25;5;6;1;2\n";
        ServicioDialogos::EncolarRuta(Fichero(dir, "raro.csv", raro));
        QString antes, despues, muestra;
        ResponderVista(true, [&](QDialog& d) {
            antes = TextoDe(d, "lblLeidos");
            // Columns count from 1: the date is 2, the numbers are 3 to 7 and the stars 8 and 9,
            // which leaves out the id, r1 and r2.
            Hijo<QSpinBox>(d, "spnFecha")->setValue(2);
            for (int i = 0; i < 5; ++i) Hijo<QSpinBox>(d, QString("spnN%1").arg(i + 1))->setValue(3 + i);
            Hijo<QSpinBox>(d, "spnE1")->setValue(8);
            Hijo<QSpinBox>(d, "spnE2")->setValue(9);
            // The file is read again before the click returns, so the new count and sample can be
            // taken on the next lines.
            Hijo<QPushButton>(d, "cmdLeerColumnas")->click();
            despues = TextoDe(d, "lblLeidos");
            auto* t = Hijo<QTableWidget>(d, "tblMuestra");
            // The last column of the sample shows the draw as it was understood, so it proves the
            // hand-picked columns were used.
            muestra = t->item(0, t->columnCount() - 1)->text();
        });
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 3));
        QVERIFY2(antes.startsWith("Draws read: 0 · Lines that could not be read: 3"), qPrintable(antes));
        QVERIFY2(despues.startsWith("Draws read: 3 · Lines that could not be read: 0"), qPrintable(despues));
        QCOMPARE(muestra, QString("02/01/2024  03 17 22 41 48 + 02 09"));
        QCOMPARE(Hijo<QLabel>(f, "lblResumen")->text(),
                 QString("History: 3 draws, from 02/01/2024 to 09/01/2024"));

        ServicioDialogos::EncolarRuta(QString(ORBIMALLA_FIXTURES) +
                                      "/historico/sin_fecha_recientes_primero.csv");
        QString orden;
        bool activo = false;
        ResponderVista(false, [&](QDialog& d) {
            auto* cbo = Hijo<QComboBox>(d, "cboOrden");
            // Read before the choice is made: the undated file must leave the order open to the
            // player.
            activo = cbo->isEnabled();
            cbo->setCurrentIndex(1);
            // Setting the index from code does not emit `activated`, which stands for a choice by
            // the user, so it is raised by hand.
            QMetaObject::invokeMethod(cbo, "activated", Q_ARG(int, 1));
            orden = TextoDe(d, "lblOrden");
        });
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 4));
        QVERIFY(activo);
        QCOMPARE(orden, QString("Order: newest first, as you said"));
        f.Cerrar();
    }

    // Without current bets the bets of a file are checked; a bad file keeps the bets already read.
    void apuestasDeFichero() {
        QTemporaryDir dir;
        Escenario esc(orbimalla::kEspanol);
        const orbimalla::LecturaHistorico l = orbimalla::LeerHistoricoTexto(kSorteos.toStdString());
        std::vector<orbimalla::Sorteo> guardados;
        // The store is written by the engine before the window opens, so the window starts with
        // seven draws and no import is needed.
        QVERIFY(orbimalla::FusionarYGuardar(guardados, l.sorteos, dir.filePath("historico.csv").toStdString(),
                                            orbimalla::kEspanol)
                    .escritura.ok);
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        f.FijarAlmacen(dir.filePath("historico.csv"));
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        QVERIFY(Esperar(fin, 1));
        QVERIFY(Hijo<QRadioButton>(f, "optFichero")->isChecked());
        QVERIFY(Hijo<QLabel>(f, "lblMejor")->text().startsWith("Sin apuestas"));
        // With no bets there is no result to export, so the button stays off until a file of bets
        // has been read.
        QVERIFY(!Hijo<QPushButton>(f, "cmdExportar")->isEnabled());

        // The same two bets as the scenario's table, so the count of full matches must again be 2.
        ServicioDialogos::EncolarRuta(
            Fichero(dir, "apuestas.txt", "01 02 03 04 05 01 02\r\n03 09 14 21 30 02 05\r\n"));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdFicheroApuestas"), Qt::LeftButton);
        QVERIFY(Esperar(fin, 3));  // the reading, then the back-tests
        QCOMPARE(Hijo<QLineEdit>(f, "txtFicheroApuestas")->text(), QString("apuestas.txt (2)"));
        QCOMPARE(Celda(f, "tblCategorias", 0, 1), QString("2"));
        QVERIFY(Hijo<QPushButton>(f, "cmdExportar")->isEnabled());

        ServicioDialogos::EncolarRuta(Fichero(dir, "malas.txt", "02010304050607\r\n"));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdFicheroApuestas"), Qt::LeftButton);
        // A rejected file signals once, for the reading; the earlier file name and counts must
        // still be on screen afterwards.
        QVERIFY(Esperar(fin, 4));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == EstiloMensaje::Error);
        QVERIFY2(CuadroMensaje::Mostrados()[0].texto.endsWith("(Apuesta 1))"),
                 qPrintable(CuadroMensaje::Mostrados()[0].texto));
        QCOMPARE(Hijo<QLineEdit>(f, "txtFicheroApuestas")->text(), QString("apuestas.txt (2)"));
        QCOMPARE(Celda(f, "tblCategorias", 0, 1), QString("2"));
        f.Cerrar();
    }

    // A store edited by hand: its readable draws are used and the player is told about the rest.
    void almacenConLineasMalas() {
        QTemporaryDir dir;
        const QString almacen = Fichero(
            dir, "historico.csv", "fecha;n1;n2;n3;n4;n5;e1;e2\n2024-01-02;1;2;3;4;5;1;2\n2024-01-05;1;2;3\n");
        Escenario esc(orbimalla::kIngles);
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        f.FijarAlmacen(almacen);
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        QVERIFY(Esperar(fin, 1));
        // The warning comes from opening the window; the test has pressed nothing yet.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == EstiloMensaje::Aviso);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.contains("Line 3: numbers missing"));
        QCOMPARE(Hijo<QLabel>(f, "lblResumen")->text(),
                 QString("History: 1 draw, from 02/01/2024 to 02/01/2024"));
        // All 50 numbers have a row, even though the single readable draw holds just five of them.
        QCOMPARE(Hijo<QTableWidget>(f, "tblNumeros")->rowCount(), 50);
        f.Cerrar();
    }

    // A long back-test stopped at once keeps no half result and gives the controls back.
    void detener() {
        QTemporaryDir dir;
        std::string texto;
        // Lines without date or header; the fifth number goes from 40 to 49 and starts again.
        // 2,000 draws against 2,000,000 bets make 4,000,000,000 pairs, enough work for the stop to
        // arrive in time.
        for (int i = 0; i < 2000; ++i) {
            texto += "03 07 11 19 4" + std::to_string(i % 10) + " 01 02\n";
        }
        const QString almacen = Fichero(dir, "historico.csv", QByteArray::fromStdString(texto));
        Escenario esc(orbimalla::kEspanol);
        esc.estado.TablaReducidas.Redimensionar(2000000, 7);
        for (int32_t b = 1; b <= 2000000; ++b) {
            uint8_t* fila = esc.estado.TablaReducidas.Fila(b);
            // Steps of 7 keep the five numbers different and within 1-50: bet 1 is 2, 9, 16, 23,
            // 30. Fila() takes a row counted from 1, but its columns count from 0.
            for (int c = 0; c < 5; ++c) fila[c] = static_cast<uint8_t>(1 + (b + c * 7) % 50);
            fila[5] = 1;
            fila[6] = 2;
        }
        frmHistorico f(esc.estado, esc.filtros, esc.activados);
        f.ApuestasActuales = 2000000;
        f.FijarAlmacen(almacen);
        QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
        f.show();
        auto* detener = Hijo<QPushButton>(f, "cmdDetener");
        // Checked straight after show(), without waiting, so the work must still be running while
        // the window responds.
        QVERIFY(detener->isVisible());
        QVERIFY(!Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        QTest::mouseClick(detener, Qt::LeftButton);
        // A stopped run also signals its end, so waiting works the same as for a finished one.
        QVERIFY(Esperar(fin, 1));
        QVERIFY(!detener->isVisible());
        QVERIFY(Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        QCOMPARE(Hijo<QTableWidget>(f, "tblFiltros")->rowCount(), 0);  // nothing shown from a stopped run
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        f.Cerrar();
    }

    // Makes pictures for a person to look at; it checks that they were saved, not what they show.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("ORBIMALLA_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("ORBIMALLA_CAPTURAS not set");
        QDir().mkpath(carpeta);
        QTemporaryDir dir;
        // A synthetic history of 300 draws, twice a week from 2021, and 40 random bets.
        std::mt19937 g(11);
        // Draws again on a repeat, so `k` must not exceed `maximo` or the loop never ends. The
        // result is unsorted. All calls share one generator, so adding or moving a call changes
        // the data that follows.
        auto combinacion = [&](int k, int maximo) {
            std::vector<int> v;
            while (static_cast<int>(v.size()) < k) {
                const int x = std::uniform_int_distribution<int>(1, maximo)(g);
                if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
            }
            return v;
        };
        QByteArray texto = "Fecha;N1;N2;N3;N4;N5;E1;E2\n";
        QDate dia(2021, 1, 5);
        // `i` has already grown when the step is chosen: 3 days lead from Tuesday 5 January to
        // Friday, then 4 lead to the next Tuesday.
        for (int i = 0; i < 300; ++i, dia = dia.addDays(i % 2 ? 3 : 4)) {
            texto += dia.toString("dd/MM/yyyy").toLatin1();
            for (int x : combinacion(5, 50)) texto += ";" + QByteArray::number(x);
            for (int x : combinacion(2, 11)) texto += ";" + QByteArray::number(x);
            texto += "\n";
        }
        const QString almacen = Fichero(dir, "historico.csv", texto);
        // An empty store, then a real file of draws imported into it.
        for (int16_t idioma : {orbimalla::kEspanol, orbimalla::kIngles}) {
            Escenario esc(idioma);
            frmHistorico f(esc.estado, esc.filtros, esc.activados);
            // Each language gets its own store, because the import below fills it and the second
            // pass must start empty too.
            f.FijarAlmacen(dir.filePath(QString("vacio_%1.csv").arg(idioma)));
            QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
            f.show();
            QVERIFY(Esperar(fin, 1));
            const QString sufijo = idioma == orbimalla::kEspanol ? "es" : "en";
            auto* pestanas = Hijo<QTabWidget>(f, "tabVistas");
            auto capturar = [&](const QString& nombre) {
                // Tabs are counted from 0 here but from 1 in the file names, so these become 1 and
                // 3.
                for (int t : {0, 2}) {
                    pestanas->setCurrentIndex(t);
                    // Gives the tab time to be laid out and painted before it is grabbed.
                    QTest::qWait(200);
                    QVERIFY(f.grab().save(QDir(carpeta).filePath(
                        QString("historico_%1_%2_%3.png").arg(nombre).arg(t + 1).arg(sufijo))));
                }
            };
            capturar("vacio");
            ServicioDialogos::EncolarRuta(QString(ORBIMALLA_FIXTURES) + "/historico/json_main_bonus.json");
            ResponderVista(true);
            QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
            QVERIFY(Esperar(fin, 3));
            capturar("fichero");
            f.Cerrar();
        }
        for (int16_t idioma : {orbimalla::kEspanol, orbimalla::kIngles}) {
            Escenario esc(idioma);
            // Widens the base to 1-40, the range from which the bets below are drawn.
            for (int n = 31; n <= 40; ++n) esc.estado.base.MarcarNumero(n, true);
            esc.activados[orbimalla::kDecenas] = true;
            esc.filtros.Decena4050.Poner(0, true);
            esc.filtros.Decena4050.Poner(1, true);
            esc.estado.TablaReducidas.Redimensionar(40, 7);
            for (int b = 1; b <= 40; ++b) {
                auto n = combinacion(5, 40);
                // combinacion gives the numbers in the order drawn, so they are sorted before
                // going into the table.
                std::sort(n.begin(), n.end());
                for (int c = 0; c < 5; ++c) esc.estado.TablaReducidas(b, c + 1) = static_cast<uint8_t>(n[c]);
                esc.estado.TablaReducidas(b, 6) = 2;
                esc.estado.TablaReducidas(b, 7) = 7;
            }
            frmHistorico f(esc.estado, esc.filtros, esc.activados);
            f.ApuestasActuales = 40;
            // Both languages can share this store, since the import below is cancelled and adds
            // nothing.
            f.FijarAlmacen(almacen);
            QSignalSpy fin(&f, &frmHistorico::trabajoTerminado);
            f.show();
            QVERIFY(Esperar(fin, 1));
            const QString sufijo = idioma == orbimalla::kEspanol ? "es" : "en";
            auto* pestanas = Hijo<QTabWidget>(f, "tabVistas");
            for (int t = 0; t < 3; ++t) {
                pestanas->setCurrentIndex(t);
                QTest::qWait(200);
                QVERIFY(f.grab().save(
                    QDir(carpeta).filePath(QString("historico_%1_%2.png").arg(t + 1).arg(sufijo))));
            }
            // The preview of an import: a real text table with a title line and a split date.
            ServicioDialogos::EncolarRuta(QString(ORBIMALLA_FIXTURES) +
                                          "/historico/tabla_columnas_fecha.txt");
            // Stays false if the preview never opens or the picture is not saved, so either case
            // fails the check below.
            bool guardada = false;
            ResponderVista(false, [&](QDialog& d) {
                QTest::qWait(200);
                guardada = d.grab().save(QDir(carpeta).filePath("historico_importar_" + sufijo + ".png"));
            });
            QTest::mouseClick(Hijo<QPushButton>(f, "cmdImportar"), Qt::LeftButton);
            QVERIFY(Esperar(fin, 2));
            QVERIFY(guardada);
            f.Cerrar();
        }
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests.
QTEST_MAIN(HistoricoTest)
#include "historico_test.moc"
