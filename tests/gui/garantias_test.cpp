/*
 * Runs the guarantees window on complete systems, with all the C(n,5) bets of n numbers, so the
 * expected table can be worked out by hand. A run starts from the calculate button or from
 * choosing a level in the list; it goes on after the click, so the tests put a spy on
 * CalculoTerminado first and read the table when it has fired. Levels 1 to 5 match the list's
 * index, and 0 stands for the lot of them. Viewer and message boxes are replaced by recorders. The
 * window refuses an ordinary close, so the tests end with Cerrar().
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "guarantees/frm_garantias_total.h"
#include "messages/catalogo_mensajes.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "servicios_prueba.h"
#include "sistema_completo.h"

namespace {

// Looks up by type and name together, so a label where a button is expected also ends the run with
// qFatal, before a null pointer could be used.
template <typename T>
T* Hijo(QWidget& w, const char* nombre) {
    auto* h = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!h) qFatal("no control %s", nombre);
    return h;
}

QString Texto(QWidget& w, const char* nombre) {
    return Hijo<QLabel>(w, nombre)->text();
}

// isVisibleTo() asks whether the row would show with the window open, so the answer does not
// depend on the window being on screen. The row's count label speaks for the whole row.
bool FilaVisible(frmGarantiasTOTAL& f, const char* cuenta) {
    return Hijo<QLabel>(f, cuenta)->isVisibleTo(&f);
}

}  // namespace

class GarantiasTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        AbrirDocumento::Registrar(true);
    }
    void cleanup() { RestablecerServicios(); }

    void abreConTitulosYCuentas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("importado");
        QTest::addColumn<QString>("apuestas");
        QTest::newRow("es") << 1 << "Garantías sobre el SISTEMA TOTAL (21 Apuestas)"
                            << "Garantías sobre el SISTEMA IMPORTADO"
                            << "Apuestas actuales : 21";
        QTest::newRow("en") << 2 << "Guarantees over TOTAL SYSTEM (21 Tickets)"
                            << "Guarantees over IMPORT SYSTEM"
                            << "Current tickets : 21";
    }
    void abreConTitulosYCuentas() {
        QFETCH(int, idioma);
        QFETCH(QString, total);
        QFETCH(QString, importado);
        QFETCH(QString, apuestas);
        auto e = EstadoSistemaCompleto(7, static_cast<int16_t>(idioma));
        frmGarantiasTOTAL f(e);
        f.show();
        QCOMPARE(Texto(f, "lbltitulo_0"), total);
        // A base marked on the grid has no imported system: no count, option disabled.
        QCOMPARE(Texto(f, "lbltitulo_1"), importado);
        QVERIFY(!Hijo<QRadioButton>(f, "optTipoGarantias_1")->isEnabled());
        QVERIFY(Texto(f, "lbltitulo_2").endsWith(idioma == 1 ? "(21 Apuestas)" : "(21 Tickets)"));
        QCOMPARE(Texto(f, "lblTituloApuestas"), apuestas);
        auto* lista = Hijo<QComboBox>(f, "cboTipoGarantias");
        // Entry 0 is the lot and entry k is level k, so six entries cover levels 1 to 5, and the
        // window opens on 5.
        QCOMPARE(lista->count(), 6);
        QCOMPARE(lista->currentIndex(), 5);
        QCOMPARE(lista->itemText(0), idioma == 1 ? QString("Todas") : QString("All"));
        QCOMPARE(lista->itemText(3), idioma == 1 ? QString("si 3 Aciertos") : QString("if 3 Successes"));
        QVERIFY(lista->isVisibleTo(&f));
        // Nothing is computed until asked.
        QVERIFY(Texto(f, "lblApu6").isEmpty());
        f.Cerrar();
    }

    // Level 1: only rows 1 and 0 stay; each of the n numbers is a scenario, all of them in a bet.
    void nivel1SoloFilas1y0() {
        auto e = EstadoSistemaCompleto(7);
        frmGarantiasTOTAL f(e);
        f.show();
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        Hijo<QComboBox>(f, "cboTipoGarantias")->setCurrentIndex(1);  // runs at once
        QVERIFY(fin.wait(10000));
        for (const char* oculta : {"lblApu6", "lblApu5", "lblApu4", "lblApu3"})
            QVERIFY(!FilaVisible(f, oculta));
        QVERIFY(FilaVisible(f, "lblApu2"));
        QVERIFY(FilaVisible(f, "lblApu0"));
        // The names do not follow the matches: the row for one match is lblApu2, and for none
        // lblApu0. In the cells the last digit is matches plus one, so lblde2_2 is one match and
        // lblde2_1 none.
        QCOMPARE(Texto(f, "lblApu2"), QString("7"));
        QCOMPARE(Texto(f, "lblApu0"), QString("0"));
        QCOMPARE(Texto(f, "lblPor2"), QString("100.000% 1 si 1"));
        // Each number is in C(6,4) = 15 of the 21 bets.
        QCOMPARE(Texto(f, "lblde2_2"), QString("15-15"));
        QCOMPARE(Texto(f, "lblde2_1"), QString("6-6"));
        // The percentages are cumulative: a row counts the draws whose best bet reaches at least
        // its matches. So row 0 gives 100% though its own count is 0, and it has no ranges to
        // show.
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtResumen")->toPlainText(),
                 QString("100.000% 1 si 1  15-15 de 1, 6-6 de 0\n100.000% 0 si 1"));
        f.Cerrar();
    }

    // The bets are the whole total system: every draw is one of them.
    void sistemaTotalCompletoDa100() {
        auto e = EstadoSistemaCompleto(8);
        frmGarantiasTOTAL f(e);
        f.show();
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdCalcularGarantias"), Qt::LeftButton);
        // With 56 bets the run may be over before this line, so either the progress panel is up or
        // the signal has already come. For the same reason the count is looked at before waiting.
        QVERIFY(Hijo<QFrame>(f, "picVentanaGarantias")->isVisible() || fin.count() == 1);
        QVERIFY(fin.count() == 1 || fin.wait(10000));
        // C(8,5) = 56 draws, and for each of them exactly one bet has the five numbers, hence 1-1.
        QCOMPARE(Texto(f, "lblApu6"), QString("56"));
        QCOMPARE(Texto(f, "lblPor6"), QString("100.000% 5 si 5"));
        QCOMPARE(Texto(f, "lblde6_6"), QString("1-1"));
        QCOMPARE(Hijo<QLabel>(f, "lblde6_6")->toolTip(), QString("1-1"));
        QCOMPARE(Texto(f, "lblPor0"), QString("100.000% 0 si 5"));
        // Rows below the best match have no scenario: count 0, empty cells.
        QCOMPARE(Texto(f, "lblApu5"), QString("0"));
        QVERIFY(Texto(f, "lblde5_5").isEmpty());
        QVERIFY(!Hijo<QFrame>(f, "picVentanaGarantias")->isVisible());
        QVERIFY(Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        const QStringList lineas = Hijo<QPlainTextEdit>(f, "txtResumen")->toPlainText().split('\n');
        QCOMPARE(lineas.size(), 6);
        QVERIFY(lineas[0].startsWith("100.000% 5 si 5  1-1 de 5, "));
        QCOMPARE(lineas[1], QString("100.000% 4 si 5"));
        f.Cerrar();
    }

    // Four-digit ranges of a larger system fit their cells; no cell or heading runs into the
    // next; each column has its heading word above it; and changing the option moves nothing.
    void tablaASuContenido_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    void tablaASuContenido() {
        QFETCH(int, idioma);
        auto e = EstadoSistemaCompleto(16, static_cast<int16_t>(idioma));
        frmGarantiasTOTAL f(e);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdCalcularGarantias"), Qt::LeftButton);
        QVERIFY(fin.count() == 1 || fin.wait(30000));
        // C(16,5) = 4368 bets. Column 2 is one match, as its suffix is matches plus one: 5 x
        // C(11,4) = 5 x 330 = 1650. Two matches give 10 x 165 = 1650 as well, so both cells are
        // four digits wide.
        QCOMPARE(Texto(f, "lblde6_2"), QString("1650-1650"));  // 10 x C(11,3) bets share 2 numbers

        auto cabe = [](QLabel* l) {
            return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
        };
        QStringList fallos;
        for (const char* c : {"lblApuestas", "lblPorcentajes", "lblApu6", "lblPor6"})
            if (!cabe(Hijo<QLabel>(f, c))) fallos << QString(c) + " clipped";
        const QImage cabecera = Hijo<QLabel>(f, "lblDe")->grab().toImage();
        const QRect de = Hijo<QLabel>(f, "lblDe")->geometry();
        // Right edge of the last thing placed so far. The columns go from 6 on the left to 1 on
        // the right, and each must begin beyond it; for column 6 it is the percentage cell.
        int anterior = Hijo<QLabel>(f, "lblPor6")->geometry().right();
        if (Hijo<QLabel>(f, "lblPorcentajes")->geometry().right() >=
            Hijo<QLabel>(f, "lblde6_6")->geometry().left())
            fallos << "Porcentajes runs into the first column";
        for (int j = 6; j >= 1; --j) {
            auto* celda = Hijo<QLabel>(f, qPrintable(QString("lblde6_%1").arg(j)));
            const QRect g = celda->geometry();
            if (!cabe(celda)) fallos << celda->objectName() + " clipped: " + celda->text();
            if (g.left() <= anterior) fallos << celda->objectName() + " overlaps the cell at its left";
            anterior = g.right();
            // Some ink of the heading above the cell's middle third.
            bool tinta = false;
            // The corner pixel is taken as the background, and a different colour counts as ink. A
            // cell from x 300 to 359 is 60 wide, so pixel columns 320 to 339 are searched: a
            // heading word that just touches the cell's edge does not count.
            const QColor fondo = cabecera.pixelColor(0, 0);
            for (int x = g.left() + g.width() / 3; x <= g.right() - g.width() / 3; ++x)
                for (int y = 0; y < cabecera.height() && !tinta; ++y) {
                    const int xc = x - de.left();
                    if (xc >= 0 && xc < cabecera.width() && cabecera.pixelColor(xc, y) != fondo) tinta = true;
                }
            if (!tinta) fallos << celda->objectName() + " has no heading above it";
        }
        if (anterior >= f.width()) fallos << "the last column is outside the window";
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join('\n')));

        auto* tabla = Hijo<QWidget>(f, "picTabla");
        const QRect tablaAntes = tabla->geometry();
        // Clicked near its left end: Qt checks a radio button only for a click on its indicator or
        // text, and the centre of a wide one may be empty.
        QTest::mouseClick(Hijo<QRadioButton>(f, "optTipoGarantias_2"), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(Hijo<QRadioButton>(f, "optTipoGarantias_2")->isChecked());
        QCoreApplication::processEvents();
        QCOMPARE(tabla->geometry(), tablaAntes);
        f.Cerrar();
    }

    void todosLosNivelesEscribeCincoInformes() {
        QTemporaryDir dir;
        auto e = EstadoSistemaCompleto(7);
        frmGarantiasTOTAL f(e);
        f.FijarCarpetaInformes(dir.path());
        f.show();
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        auto* lista = Hijo<QComboBox>(f, "cboTipoGarantias");
        lista->setCurrentIndex(0);
        QVERIFY(fin.wait(20000));
        QCOMPARE(fin.count(), 1);  // one run, not one per level
        QCOMPARE(lista->currentIndex(), 0);
        for (const char* fila : {"lblApu6", "lblApu5", "lblApu4", "lblApu3", "lblApu2", "lblApu0"})
            QVERIFY(FilaVisible(f, fila));
        // Level 5's table on screen, and its summary only.
        QCOMPARE(Texto(f, "lblPor6"), QString("100.000% 5 si 5"));
        QCOMPARE(Texto(f, "lblApu6"), QString("21"));
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtResumen")->toPlainText().split('\n').size(), 6);
        // Level k has the rows k down to 0, that is k + 1 lines, and the closing CR LF makes k +
        // 2: 3 for level 1 and 7 for level 5.
        for (int k = 1; k <= 5; ++k) {
            QFile informe(QDir(dir.path()).filePath(QString("ORBIMA_GARANTIAS_si%1.txt").arg(k)));
            QVERIFY2(informe.open(QIODevice::ReadOnly), qPrintable(informe.fileName()));
            // One line per visible row of that level, then one more CR LF.
            QCOMPARE(informe.readAll().count("\r\n"), k + 2);
        }
        QVERIFY(AbrirDocumento::Abiertos().isEmpty());
        // The report image with "Todas" opens the five files, si5 first.
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerInformeTabulado"), Qt::LeftButton);
        QCOMPARE(AbrirDocumento::Abiertos().size(), 5);
        QVERIFY(AbrirDocumento::Abiertos().first().endsWith("ORBIMA_GARANTIAS_si5.txt"));
        QVERIFY(AbrirDocumento::Abiertos().last().endsWith("ORBIMA_GARANTIAS_si1.txt"));
        f.Cerrar();
    }

    // A stop shows nothing: empty table, the stop message, and message 61 from the report image.
    void detenerDejaLaTablaVacia() {
        // C(30,5) = 142506 bets, enough work for the run to be still going when cmdStop is
        // clicked. A small system could finish first and leave nothing to stop.
        auto e = EstadoSistemaCompleto(30);
        frmGarantiasTOTAL f(e);
        f.show();
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdCalcularGarantias"), Qt::LeftButton);
        QVERIFY(f.Calculando());
        QVERIFY(!Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        QVERIFY(!Hijo<QComboBox>(f, "cboTipoGarantias")->isEnabled());
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdStop"), Qt::LeftButton);
        QVERIFY(fin.wait(20000));
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtResumen")->toPlainText(),
                 QString("Proceso de cálculo de porcentajes/garantías detenido"));
        QVERIFY(Texto(f, "lblApu6").isEmpty());
        QVERIFY(Texto(f, "lblde6_6").isEmpty());
        QVERIFY(Hijo<QPushButton>(f, "cmdVolver")->isEnabled());
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerInformeTabulado"), Qt::LeftButton);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto, QString::fromStdString(orbimalla::TextoMensaje(61, 1)));
        f.Cerrar();
    }

    // Switching to the conditioned set hides the list, puts it on level 5 without a run, and
    // clears the table.
    void cambiarSistemaLimpia() {
        auto e = EstadoSistemaCompleto(7);
        frmGarantiasTOTAL f(e);
        f.show();
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        auto* lista = Hijo<QComboBox>(f, "cboTipoGarantias");
        // Level 2 runs at once and fills lblApu3, the row for two matches, so there is something
        // to clear when the system changes.
        lista->setCurrentIndex(2);
        QVERIFY(fin.wait(10000));
        QVERIFY(!Texto(f, "lblApu3").isEmpty());
        QTest::mouseClick(Hijo<QRadioButton>(f, "optTipoGarantias_2"), Qt::LeftButton);
        QVERIFY(!lista->isVisibleTo(&f));
        QCOMPARE(lista->currentIndex(), 5);
        // Moving the list to 5 is a change of index too, like the choice that starts a run; the
        // count staying at 1 shows that the switch does not start one.
        QCOMPARE(fin.count(), 1);
        QVERIFY(Texto(f, "lblApu3").isEmpty());
        QVERIFY(Hijo<QLabel>(f, "lbltitulo_2")->styleSheet().contains("#0000ff"));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdCalcularGarantias"), Qt::LeftButton);
        QVERIFY(fin.wait(10000));
        QCOMPARE(Texto(f, "lblPor6"), QString("100.000% 5 si 5"));
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerInformeTabulado"), Qt::LeftButton);
        QCOMPARE(AbrirDocumento::Abiertos().size(), 1);
        QVERIFY(AbrirDocumento::Abiertos()[0].endsWith("ORBIMA_GARANTIAS_si5.txt"));
        // No report folder was set here, so the file went to the window's default one and is
        // removed to leave nothing behind.
        QFile::remove(AbrirDocumento::Abiertos()[0]);
        f.Cerrar();
    }

    // The frame and Escape cannot close the window; "Volver" does.
    void soloSeCierraConVolver() {
        auto e = EstadoSistemaCompleto(6);
        frmGarantiasTOTAL f(e);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        // Closes through the window handle, the way the frame's own close arrives. The handle
        // exists once the window has been shown, and the wait above makes sure of that.
        f.windowHandle()->close();
        QVERIFY(f.isVisible());
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdVolver"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);  // Escape is "Volver"
        QVERIFY(!f.isVisible());
        // Only the program closes it, through Cerrar().
        f.show();
        // A plain close() is refused with false; Cerrar() is the way that works, so code that must
        // get rid of the window has to call it.
        QVERIFY(!f.close());
        f.Cerrar();
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(GarantiasTest)
#include "garantias_test.moc"
