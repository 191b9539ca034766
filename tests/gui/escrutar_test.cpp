/*
 * Drives the window that checks bets against a winning combination as a user would: it clicks
 * cells and buttons found by object name and then reads the summary text, the cell colours and the
 * shared program state. Each test builds a state with seven known bets, sets how many of them the
 * window is to treat, and only then shows it, since opening picks the mode and runs the first
 * check. Message boxes and file dialogs go through replaceable services, which are given their
 * answers beforehand and record what was shown. Those services are global, so they are reset
 * around every test.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "checker/frm_escrutar.h"
#include "messages/catalogo_mensajes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/separadores_sistema.h"
#include "servicios_prueba.h"

namespace {

// Seven current bets; the base is the numbers 1..11 with the stars 1..3 (the grid colours look at it).
orbimalla::EstadoPrograma EstadoSieteApuestas(int16_t idioma = 1) {
    orbimalla::EstadoPrograma e;
    e.Idioma = idioma;
    for (int i = 1; i <= 11; ++i) e.base.MarcarNumero(i, true);
    for (int s = 1; s <= 3; ++s) e.base.MarcarEstrella(s, true);
    // The count is set by hand next to the marks and has to agree with them, 11 numbers, before
    // CargarNumerosBase() is called.
    e.NumNumerosBase = 11;
    e.CargarNumerosBase();
    // Each row is five numbers and then two stars. Against 1..5 with the stars 6 and 7 the rows
    // score 5+2, 4+1, 3+0, 0+0, 5+0, 2+2 and 3+0. The 6 among the numbers of the second row is no
    // hit: numbers and stars are matched apart.
    const uint8_t filas[7][7] = {{1, 2, 3, 4, 5, 6, 7},   {1, 2, 3, 4, 6, 6, 8}, {1, 2, 3, 9, 10, 1, 2},
                                 {7, 8, 9, 10, 11, 1, 3}, {1, 2, 3, 4, 5, 1, 2}, {2, 4, 6, 8, 10, 6, 7},
                                 {1, 3, 5, 7, 9, 2, 3}};
    // The table is sized before it is filled, and its indices start at 1, hence the r + 1 and c +
    // 1.
    e.TablaReducidas.Redimensionar(7, 7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) e.TablaReducidas(r + 1, c + 1) = filas[r][c];
    e.numApuestasReducidas = 7;
    return e;
}

// Looks a control up by type and object name. qFatal ends the whole run when it is absent, so
// callers can use the result without a null check, and a renamed control shows up by its name.
template <typename T>
T* Hijo(QWidget& w, const QString& nombre) {
    auto* h = w.findChild<T*>(nombre);
    if (!h) qFatal("no control %s", qPrintable(nombre));
    return h;
}

// The tests address the summary by line index: 0 to 2 hold the totals, 16 is a dashed rule, and
// the other 18 of the 22 lines are as many as the pairings of 0 to 5 numbers with 0 to 2 stars.
QStringList Lineas(frmEscrutar& f) {
    return Hijo<QPlainTextEdit>(f, "txtPremios")->toPlainText().split('\n');
}

// The amounts are printed with the system's decimal separator, so the expected texts are built
// with it too and the tests don't depend on the locale.
QString Decimal() {
    return QString::fromStdString(SeparadoresSistema().decimal);
}

// Tells the picked state from the style sheet alone: a cell that is not picked has a transparent
// background. The names count from 0, so lblNumero_0 is number 1 and lblEstrella_5 is star 6.
bool Seleccionado(frmEscrutar& f, const QString& celda) {
    return !Hijo<QLabel>(f, celda)->styleSheet().contains("transparent");
}

// Without a position QTest clicks the centre of the widget. The lookup as plain QWidget lets
// labels, images and buttons share this helper.
void Pulsar(frmEscrutar& f, const QString& nombre) {
    QTest::mouseClick(Hijo<QWidget>(f, nombre), Qt::LeftButton);
}

// An option is chosen on its round mark, not on the blank right of its caption.
void Elegir(frmEscrutar& f, const QString& nombre) {
    QTest::mouseClick(Hijo<QRadioButton>(f, nombre), Qt::LeftButton, {}, QPoint(8, 10));
}

// Writes the bytes as given: without QIODevice::Text the \r\n of the contents stays the same on
// every platform. The QFile closes on return, so the data is on disk before the window reads it,
// and the file lives as long as the caller's QTemporaryDir.
QString Fichero(QTemporaryDir& dir, const char* nombre, const QByteArray& contenido) {
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::WriteOnly)) qFatal("no se puede escribir");
    f.write(contenido);
    return f.fileName();
}

}  // namespace

class EscrutarTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs this before every test function and data row. The tests compare exact counts of
    // shown messages and dialogs, which holds only if the records start empty. The standing answer
    // No keeps a message box from waiting for a user.
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }
    // Runs after a failed test as well, so answers left in the queue don't reach the next one.
    void cleanup() { RestablecerServicios(); }

    // First opening with current bets: 1..5 and the stars 6, 7 selected, the check done at once.
    void abreConApuestasActuales() {
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        // Has to be set before show(): opening reads it to choose between the current bets,
        // optModo_0, and a new combination, optModo_1.
        f.ApuestasATRATAR = 7;
        f.show();
        QCOMPARE(f.windowTitle(), QString("ESCRUTADOR"));
        for (int i = 0; i < 5; ++i) QVERIFY(Seleccionado(f, QString("lblNumero_%1").arg(i)));
        QVERIFY(!Seleccionado(f, "lblNumero_5"));
        QVERIFY(Seleccionado(f, "lblEstrella_5") && Seleccionado(f, "lblEstrella_6"));
        QVERIFY(Hijo<QRadioButton>(f, "optModo_0")->isChecked());
        QVERIFY(!Hijo<QPushButton>(f, "cmdDesdeFichero")->isEnabled());
        QCOMPARE(Hijo<QLabel>(f, "lblApuCombinacionActual")->text(), QString("7"));
        // Numbers of the base are green, star 6 (outside the base's stars 1..3) pink.
        QVERIFY(Hijo<QLabel>(f, "lblNumero_0")->styleSheet().contains("#c8f7c5"));
        QVERIFY(Hijo<QLabel>(f, "lblEstrella_5")->styleSheet().contains("#ffd1dc"));
        const QStringList l = Lineas(f);
        QCOMPARE(l.size(), 22);
        // Seven bets at five to a ticket need two tickets, and at 2 each they cost 14.
        QCOMPARE(l[0], QString("Boletos : 2"));
        QCOMPARE(l[1], QString("Apuestas : 7"));
        QCOMPARE(l[2], QString("Importe : 14") + Decimal() + "00");
        QCOMPARE(l[3], QString("De 5 + 2 :  1"));  // bet 1
        QCOMPARE(l[5], QString("De 5 + 0 :  1"));  // bet 5
        QCOMPARE(l[16], QString("----------------"));
        // An ordinary close() is refused by this window, so the tests end it through Cerrar().
        f.Cerrar();
    }

    // The two colours of a picked cell are explained beside the grids, in the window's language,
    // with the colours the cells really take.
    void leyendaDeLosColores_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("verde");
        QTest::addColumn<QString>("rosa");
        QTest::newRow("es") << 1 << QString::fromUtf8("Acierto que está en la base de las apuestas actuales")
                            << "Acierto fuera de la base, o apuestas de un fichero";
        QTest::newRow("en") << 2 << "A winning number or star that is in the base of the current tickets"
                            << "A winning number or star outside the base, or tickets from a file";
    }
    void leyendaDeLosColores() {
        QFETCH(int, idioma);
        QFETCH(QString, verde);
        QFETCH(QString, rosa);
        auto e = EstadoSieteApuestas(static_cast<int16_t>(idioma));
        frmEscrutar f(e);
        f.ApuestasATRATAR = 7;
        f.show();
        QCOMPARE(Hijo<QLabel>(f, "lblLeyendaVerde")->text(), verde);
        QCOMPARE(Hijo<QLabel>(f, "lblLeyendaRosa")->text(), rosa);
        QVERIFY(Hijo<QLabel>(f, "lblLeyendaVerde")->isVisible());
        // Takes just the background colour out of a style sheet, so that borders or fonts may
        // differ between a legend sample and a cell. Without a match it returns an empty string.
        auto fondo = [](const QString& estilo) {
            const QRegularExpressionMatch m = QRegularExpression("background: (#[0-9a-f]{6})").match(estilo);
            return m.captured(1);
        };
        // Number 1 is in the base (green), star 6 is not (pink).
        QCOMPARE(fondo(Hijo<QLabel>(f, "lblMuestraVerde")->styleSheet()),
                 fondo(Hijo<QLabel>(f, "lblNumero_0")->styleSheet()));
        QCOMPARE(fondo(Hijo<QLabel>(f, "lblMuestraRosa")->styleSheet()),
                 fondo(Hijo<QLabel>(f, "lblEstrella_5")->styleSheet()));
        // Besides telling the two colours apart, this fails if no colour was found in any of the
        // style sheets, when the comparisons above would match empty with empty.
        QVERIFY(fondo(Hijo<QLabel>(f, "lblMuestraVerde")->styleSheet()) !=
                fondo(Hijo<QLabel>(f, "lblMuestraRosa")->styleSheet()));
        f.Cerrar();
    }

    void abreSinApuestasEnModoNuevo_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("boletos");
        QTest::newRow("es") << 1 << "Boletos : 0";
        QTest::newRow("en") << 2 << "Tickets/5 : 0";
    }
    void abreSinApuestasEnModoNuevo() {
        QFETCH(int, idioma);
        QFETCH(QString, boletos);
        auto e = EstadoSieteApuestas(static_cast<int16_t>(idioma));
        frmEscrutar f(e);
        // The state still holds seven bets; this zero alone makes the window open in the
        // new-combination mode.
        f.ApuestasATRATAR = 0;
        f.show();
        QVERIFY(Hijo<QRadioButton>(f, "optModo_1")->isChecked());
        QVERIFY(!Hijo<QRadioButton>(f, "optModo_0")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "cmdDesdeFichero")->isEnabled());
        QVERIFY(Hijo<QLineEdit>(f, "txtFicheroASCII")->isEnabled());
        const QStringList l = Lineas(f);
        QCOMPARE(l[0], boletos);
        // Only the end of the line is compared, because the caption changes with the language.
        QVERIFY(l[2].endsWith(QString("0") + Decimal() + "00"));
        for (int i = 3; i < l.size(); ++i)
            if (i != 16) QVERIFY2(l[i].endsWith(":  -"), qPrintable(l[i]));
        // No current bets: selected cells are pink.
        QVERIFY(Hijo<QLabel>(f, "lblNumero_0")->styleSheet().contains("#ffd1dc"));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        f.Cerrar();
    }

    // A sixth number and a third star are ignored; clearing the numbers with stars left shows 62
    // and keeps the summary; an empty combination counts every bet as 0 + 0.
    void seleccionLimitesYMensaje62() {
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        f.ApuestasATRATAR = 7;
        f.show();
        Pulsar(f, "lblNumero_20");
        QVERIFY(!Seleccionado(f, "lblNumero_20"));
        Pulsar(f, "lblEstrella_0");
        QVERIFY(!Seleccionado(f, "lblEstrella_0"));
        // The window writes its picks straight into the caller's state: slots 0 to 4 are the
        // numbers and 5 and 6 the stars. The two refused clicks left it as it was.
        QCOMPARE(e.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));

        const QString antes = Hijo<QPlainTextEdit>(f, "txtPremios")->toPlainText();
        Pulsar(f, "imgININumeros");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto, QString::fromStdString(orbimalla::TextoMensaje(62, 1)));
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == orbimalla::EstiloMensaje::Aviso);
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtPremios")->toPlainText(), antes);
        // Clearing empties the number slots to 0 and leaves the stars in their own places.
        QCOMPARE(e.CombinacionGanadora, (std::array<uint8_t, 7>{0, 0, 0, 0, 0, 6, 7}));

        // Unselect the stars (a click does not check), then check the empty combination.
        Pulsar(f, "lblEstrella_5");
        Pulsar(f, "lblEstrella_6");
        // The record of messages is cumulative, so the 1 is still the earlier message: neither
        // these clicks nor the check of a wholly empty combination adds another.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        Pulsar(f, "cmdEscrutar");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        const QStringList l = Lineas(f);
        QCOMPARE(l[1], QString("Apuestas : 7"));
        QCOMPARE(l.last(), QString("De 0 + 0 :  7"));
        f.Cerrar();
    }

    void alAzarEligeCincoYDos() {
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        f.ApuestasATRATAR = 7;
        f.show();
        Pulsar(f, "cmdAlazar");
        int numeros = 0, estrellas = 0;
        // Each picked cell adds 1 as a bool. Both grids are walked whole, 50 numbers and 11 stars,
        // so a pick left over from the opening combination would be counted too.
        for (int i = 0; i < 50; ++i) numeros += Seleccionado(f, QString("lblNumero_%1").arg(i));
        for (int i = 0; i < 11; ++i) estrellas += Seleccionado(f, QString("lblEstrella_%1").arg(i));
        QCOMPARE(numeros, 5);
        QCOMPARE(estrellas, 2);
        // Strictly ascending numbers are also distinct. The loop stops at the pair 3 and 4, as
        // slot 5 holds a star and may be smaller than the last number.
        for (int p = 0; p < 4; ++p) QVERIFY(e.CombinacionGanadora[p] < e.CombinacionGanadora[p + 1]);
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        f.Cerrar();
    }

    // New combination from a file: its bets are checked, the current ones come back with optModo(0).
    void importarFicheroYVolverAlModoActual() {
        QTemporaryDir dir;
        // Of the four lines the second lacks the leading zeros. The first and third equal the
        // opening combination, 1..5 with 6 and 7, and give the two hits of 5 + 2 expected below.
        const QString ruta = Fichero(
            dir, "boletos.txt",
            "01 02 03 04 05 06 07\r\n1 2 3 4 5 6 7\r\n01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n");
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        f.ApuestasATRATAR = 7;
        f.show();
        Elegir(f, "optModo_1");
        QCOMPARE(Lineas(f)[1], QString("Apuestas : 0"));
        // The spy has to exist and the path has to be queued before the click, or the end of the
        // import could be missed and the dialog would have no answer.
        QSignalSpy fin(&f, &frmEscrutar::ImportacionTerminada);
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdDesdeFichero");
        // The import may end during the click or later. The count is looked at first, because
        // wait() only sees signals still to come and would run out its ten seconds.
        QVERIFY(fin.count() == 1 || fin.wait(10000));
        QCOMPARE(ServicioDialogos::Mostrados().size(), 1);
        QCOMPARE(ServicioDialogos::Mostrados()[0].titulo, QString("Abrir Fichero"));
        // The box shows the bare file name, and the full path is kept in its tool tip.
        QCOMPARE(Hijo<QLineEdit>(f, "txtFicheroASCII")->text(), QString("boletos.txt"));
        QCOMPARE(Hijo<QLineEdit>(f, "txtFicheroASCII")->toolTip(), ruta);
        // The short line is skipped, the repeat is kept.
        QCOMPARE(Hijo<QLabel>(f, "lblApuCombinacionNueva")->text(), QString("3"));
        const QStringList l = Lineas(f);
        QCOMPARE(l[1], QString("Apuestas : 3"));
        QCOMPARE(l[3], QString("De 5 + 2 :  2"));
        // Imported bets are not compared with the base: pink.
        QVERIFY(Hijo<QLabel>(f, "lblNumero_0")->styleSheet().contains("#ffd1dc"));

        // Going back drops the imported bets and the file name and checks the seven current bets
        // again at once, without a click on cmdEscrutar.
        Elegir(f, "optModo_0");
        QCOMPARE(Hijo<QLabel>(f, "lblApuCombinacionNueva")->text(), QString("0"));
        QVERIFY(Hijo<QLineEdit>(f, "txtFicheroASCII")->text().isEmpty());
        QCOMPARE(Lineas(f)[1], QString("Apuestas : 7"));
        f.Cerrar();
    }

    void importarFicheroErroneo() {
        QTemporaryDir dir;
        // The lines differ only in the order of their first two numbers: 01 02 is accepted and 02
        // 01 is not, so the error has to name bet 2. They also show that bets may come without
        // separators.
        const QString ruta = Fichero(dir, "malo.txt", "01020304050607\r\n02010304050607\r\n");
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        f.ApuestasATRATAR = 0;
        f.show();
        QSignalSpy fin(&f, &frmEscrutar::ImportacionTerminada);
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdDesdeFichero");
        QVERIFY(fin.count() == 1 || fin.wait(10000));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        const auto& m = CuadroMensaje::Mostrados()[0];
        QVERIFY(m.estilo == orbimalla::EstiloMensaje::Error);
        // The text starts with catalogue message 1 and adds the detail in brackets, so start and
        // end are compared apart and the wording between them is left open.
        QVERIFY2(m.texto.startsWith(QString::fromStdString(orbimalla::TextoMensaje(1, 1)) + " ( "),
                 qPrintable(m.texto));
        QVERIFY2(m.texto.endsWith("(Apuesta 2))"), qPrintable(m.texto));
        // One bad line rejects the file as a whole: the valid first bet is not kept either.
        QCOMPARE(Hijo<QLabel>(f, "lblApuCombinacionNueva")->text(), QString("0"));
        QCOMPARE(Lineas(f)[1], QString("Apuestas : 0"));
        // The window is left through this button, so it has to be usable again after a failed
        // import.
        QVERIFY(Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        // A cancelled dialog does nothing.
        ServicioDialogos::EncolarRuta(QString());
        Pulsar(f, "cmdDesdeFichero");
        QCOMPARE(fin.count(), 1);
        f.Cerrar();
    }

    void soloSeCierraConVolver() {
        auto e = EstadoSieteApuestas();
        frmEscrutar f(e);
        f.ApuestasATRATAR = 7;
        f.show();
        // close() returns false when the window turns the close event down, as it does for a
        // request that does not come from cmdVolver.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        Pulsar(f, "cmdVolver");
        QVERIFY(!f.isVisible());
        // Leaving only hides the window, so the same object can be shown again to try the second
        // way out.
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);  // Escape is "Volver"
        QVERIFY(!f.isVisible());
        // The winning combination outlives the window.
        QCOMPARE(e.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    }
};

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(EscrutarTest)
#include "escrutar_test.moc"
