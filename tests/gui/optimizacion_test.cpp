// The optimiser from the main window: its two settings, the progress window's optimisation phase
// after the reduction, its stop button, and the base file that keeps the settings.
#include <QtTest>
#include <QtWidgets>

#include "bets/frm_apuestas.h"
#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"

namespace {

// A name that is not found fails the test, but QVERIFY2 returns only from this helper, so the
// calling test runs on. The click is a real left-button press and release at the widget's centre.
void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

// Twelve numbers and two stars, "4 (n-1)" at 100 %, the optimiser on for `segundos`.
void Preparar(Form1& f, bool ciclos, const QString& segundos) {
    // Label indexes start at 0, so labels 0 to 11 are the numbers 1 to 12, the set that
    // CubreLasDoce assumes. Changing this range means changing the mask width and the 792 there.
    for (int n = 0; n < 12; ++n) Pulsar(f, QString("lblNumero_%1").arg(n));
    // Two stars form a single pair, so each reduced combination becomes exactly one row of the
    // bets table. The row-count checks in the tests below depend on that.
    for (int e : {3, 4}) Pulsar(f, QString("lblEstrella_%1").arg(e));
    f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
    f.findChild<QLineEdit*>("txtPorcentaje")->setText("100");
    f.findChild<QCheckBox*>("chkActivarCiclos")->setChecked(ciclos);
    auto* caja = f.findChild<QLineEdit*>("txtSegundosOptimizacion");
    // The seconds box has to start disabled and open only through the check box. The box is
    // clicked rather than set because a click emits clicked as well as toggled, as it does for a
    // user.
    QVERIFY(!caja->isEnabled());
    QTest::mouseClick(f.findChild<QCheckBox*>("chkOptimizar"), Qt::LeftButton);
    QVERIFY(f.findChild<QCheckBox*>("chkOptimizar")->isChecked());
    QVERIFY(caja->isEnabled());
    caja->clear();
    // Typed keys pass through the line edit's input rules, which setText would bypass.
    QTest::keyClicks(caja, segundos);
}

// Polls for up to 400 × 10 ms, about four seconds, and returns null if the window never appears,
// so callers check the result. Each qWait runs the event loop, which lets the calculation start
// and create its window as a child of the form.
frmVentanaProceso* EsperarVentana(Form1& f) {
    frmVentanaProceso* v = nullptr;
    for (int i = 0; i < 400 && !v; ++i) {
        QTest::qWait(10);
        v = f.findChild<frmVentanaProceso*>();
    }
    return v;
}

// Reads a count as shown in Spanish: "1.001" loses its point and gives 1001. Text that is not a
// number gives 0, which is why callers ask for a value above zero.
int Numero(const QLabel* l) {
    return l->text().remove('.').toInt();
}

// Every five of the twelve base numbers shares four with some reduced combination.
bool CubreLasDoce(const orbimalla::EstadoPrograma& e) {
    int cubiertas = 0, total = 0;
    // Each 12-bit mask is a subset of the base, with bit 0 for number 1 and bit 11 for number 12.
    // Only masks with five bits set count as a possible draw, and there are C(12,5) = 792 of them.
    for (int mascara = 0; mascara < (1 << 12); ++mascara) {
        if (__builtin_popcount(mascara) != 5) continue;
        ++total;
        for (int32_t r = 1; r <= e.numApuestasReducidas; ++r) {
            int comunes = 0;
            // Columns 1 to 5 hold the numbers, and the value less one is its bit. For the draw
            // 1-2-3-4-5 (mask 31) a row 1-2-3-4-9 gives four matches, enough to cover it. The
            // shift relies on rows holding only numbers from 1 to 12.
            for (int c = 1; c <= 5; ++c) comunes += (mascara >> (e.TablaReducidas(r, c) - 1) & 1) ? 1 : 0;
            if (comunes >= 4) {
                ++cubiertas;
                break;
            }
        }
    }
    // The total is compared too, so a wrong mask loop cannot pass by finding few draws or none.
    return total == 792 && cubiertas == total;
}

}  // namespace

class OptimizacionTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function. The standing answer keeps an unexpected
    // question from blocking the run, and the tests that expect no box check the list of those
    // shown.
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // One greedy pass, then the optimisation phase until its time runs out: fewer bets, the same
    // guarantee, and the counters show the optimised system.
    void optimizaTrasLaReduccion() {
        Form1 f;
        f.show();
        Preparar(f, false, "3");
        // The spy is connected before the click so that an early end of the work is not missed.
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        Pulsar(f, "imgCalcular");
        frmVentanaProceso* v = EsperarVentana(f);
        QVERIFY(v);
        QTRY_COMPARE_WITH_TIMEOUT(v->windowTitle(), QString("Optimizando..."), 15000);
        QVERIFY(v->lblVoraz->isVisible());
        QCOMPARE(v->lblTitCicloActual->text(), QString("Tiempo :"));
        // Copied while the optimisation runs, because the state's own count is replaced by the
        // smaller one at the end. It is the reference for the checks that follow.
        const int voraz = Numero(v->lblVoraz);
        QVERIFY(voraz > 0);
        QVERIFY(v->lblCiclos->text().endsWith(" / 3 s"));
        // wait() reports only a signal that arrives after the call, so the checks above have to
        // finish within the three-second phase.
        QVERIFY(fin.wait(30000));
        const orbimalla::EstadoPrograma& e = f.Estado();
        QVERIFY(!e.Calculando);
        // Strictly fewer: three seconds of search must improve on the greedy result, not just
        // equal it.
        QVERIFY2(e.numApuestasReducidas < voraz,
                 qPrintable(QString("%1 from %2").arg(e.numApuestasReducidas).arg(voraz)));
        QCOMPARE(e.optimizadaDesde, voraz);
        QCOMPARE(f.findChild<QLabel*>("lblApuestasReducidas")->text(),
                 QString::number(e.numApuestasReducidas));
        QCOMPARE(e.TablaReducidas.Filas(), e.numApuestasReducidas);  // two stars: one pair
        QVERIFY(CubreLasDoce(e));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
    }

    // With cycles the reduction runs until stopped; the same button then stops the optimisation,
    // which keeps the best checked system it had.
    void elBotonDetieneCadaFase() {
        Form1 f;
        f.show();
        // With 600 seconds allowed, neither phase can end by itself within the waits below, so
        // whatever ends them is the button.
        Preparar(f, true, "600");
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        Pulsar(f, "imgCalcular");
        frmVentanaProceso* v = EsperarVentana(f);
        QVERIFY(v);
        // Waits for one complete cycle, so there is a reduced system to hand on when the first
        // click stops the reduction.
        QTRY_VERIFY_WITH_TIMEOUT(v->lblCiclos->text().toLongLong() >= 1, 15000);
        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(v->windowTitle(), QString("Optimizando..."), 15000);
        QVERIFY(f.Estado().Calculando);
        // close() returns false when the window refuses the close event, as it must while the
        // search is still running.
        QVERIFY(!v->close());  // the stop flag is clear again for this phase
        // Gives the search half a second of work, so that the second click interrupts it in
        // progress.
        QTest::qWait(500);
        QElapsedTimer reloj;
        reloj.start();
        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.wait(15000));
        QVERIFY(reloj.elapsed() < 10000);
        const orbimalla::EstadoPrograma& e = f.Estado();
        QVERIFY(!e.Calculando);
        QVERIFY(e.numApuestasReducidas > 0);
        // Zero means that the optimiser has not replaced the greedy system. Half a second may be
        // too short to find a smaller one, so both outcomes are accepted, but a recorded starting
        // count must go with a smaller result.
        QVERIFY(e.optimizadaDesde == 0 || e.numApuestasReducidas < e.optimizadaDesde);
        QVERIFY(CubreLasDoce(e));
    }

    // "Seguir optimizando" in the bets window, from the greedy system: the button starts and stops
    // the search, the table and the main window's counters take the smaller checked system; in
    // English, closing the window while it searches stops it and keeps what it found.
    void seguirOptimizandoDesdeLaVentanaDeApuestas() {
        Form1 f;
        f.show();
        Preparar(f, false, "3");
        QTest::mouseClick(f.findChild<QCheckBox*>("chkOptimizar"), Qt::LeftButton);  // the greedy system only
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        Pulsar(f, "imgCalcular");
        QVERIFY(fin.wait(30000));
        // A reference to the live state, so later reads through it see what the bets window
        // changes, while `voraz` keeps the greedy count by value.
        const orbimalla::EstadoPrograma& e = f.Estado();
        const int voraz = e.numApuestasReducidas;
        QVERIFY(voraz > 0 && e.optimizadaDesde == 0);

        // The number after the arrow in the search's report.
        auto mejor = [](const QLabel* l) {
            const QString t = l->text();
            const int flecha = t.indexOf(QString::fromUtf8("→"));
            // Takes the first word after the arrow, so "→ 1.043 x" gives 1043. No arrow gives -1
            // and a word that is not a number gives 0, and the wait below rejects both by asking
            // for more than zero.
            return flecha < 0 ? -1 : t.mid(flecha + 1).trimmed().section(' ', 0, 0).remove('.').toInt();
        };
        bool visto = false;
        // The click on imgApuestas does not return while the modal window is open, so the steps
        // are queued first and run inside that window's event loop. If no bets window is active
        // they stop at once and `visto` stays false.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmApuestas*>(QApplication::activeModalWidget());
            if (!v) return;
            // A failed check returns from the lambda early. The guard still closes the window
            // then, without which the click that opened it would never return.
            const auto cerrar = qScopeGuard([v] { v->accept(); });
            auto* boton = v->findChild<QPushButton*>("cmdSeguirOptimizando");
            auto* informe = v->findChild<QLabel*>("lblSeguirOptimizando");
            auto* volver = v->findChild<QPushButton*>("cmdVolver");
            QVERIFY(boton && informe);
            QCOMPARE(boton->text(), QString("Seguir optimizando"));
            QTest::mouseClick(boton, Qt::LeftButton);
            QCOMPARE(boton->text(), QString("Detener"));
            QVERIFY(!volver->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(mejor(informe) > 0 && mejor(informe) < voraz, 30000);
            QVERIFY(informe->text().startsWith("Optimizando: " + QString::number(voraz)));
            QTest::mouseClick(boton, Qt::LeftButton);
            // Stopping is not immediate: the button regains its first text when the search has
            // ended, and only then are the state and the report read.
            QTRY_COMPARE_WITH_TIMEOUT(boton->text(), QString("Seguir optimizando"), 15000);
            QVERIFY(volver->isEnabled());
            const int n = e.numApuestasReducidas;
            QVERIFY2(n < voraz, qPrintable(informe->text()));
            QCOMPARE(informe->text(),
                     QString("Optimizado: de %1 a %2 combinaciones, comprobado").arg(voraz).arg(n));
            QCOMPARE(v->findChild<QTableView*>("tblApuestas")->model()->rowCount(), n);  // one star pair
            QVERIFY(v->findChild<QLabel*>("lblTotales")->text().contains(QString::number(n)));
            // Reached only if no check above returned early, so the test after the click also
            // notices steps that never ran.
            visto = true;
        });
        Pulsar(f, "imgApuestas");
        QVERIFY(visto);
        const int primera = e.numApuestasReducidas;
        QCOMPARE(e.optimizadaDesde, voraz);
        QCOMPARE(f.findChild<QLabel*>("lblApuestasReducidas")->text(), QString::number(primera));
        QCOMPARE(e.TablaReducidas.Filas(), primera);
        QVERIFY(CubreLasDoce(e));

        Pulsar(f, "imgInglaterra");
        QString textoBoton;
        bool cerrada = false;
        QTimer::singleShot(0, [&] {
            // The second visit starts from the system already improved, with the window now in
            // English. The button's text is copied out so that it can be compared after the window
            // has gone.
            auto* v = qobject_cast<frmApuestas*>(QApplication::activeModalWidget());
            if (!v) return;
            auto* boton = v->findChild<QPushButton*>("cmdSeguirOptimizando");
            textoBoton = boton->text();
            QTest::mouseClick(boton, Qt::LeftButton);
            QCOMPARE(boton->text(), QString("Stop"));
            QTRY_VERIFY_WITH_TIMEOUT(
                v->findChild<QLabel*>("lblSeguirOptimizando")->text().startsWith("Optimising"), 15000);
            QTest::keyClick(v, Qt::Key_Escape);  // stops, then closes with the search's result
            // Escape during a search does not close the window at once, so the event loop has to
            // run until it is hidden.
            QTRY_VERIFY_WITH_TIMEOUT(!v->isVisible(), 15000);
            cerrada = true;
        });
        Pulsar(f, "imgApuestas");
        QCOMPARE(textoBoton, QString("Keep optimising"));
        QVERIFY(cerrada);
        // Equality is allowed because the second search may find nothing smaller before it is
        // stopped.
        QVERIFY(e.numApuestasReducidas <= primera);
        QCOMPARE(f.findChild<QLabel*>("lblApuestasReducidas")->text(),
                 QString::number(e.numApuestasReducidas));
        QVERIFY(CubreLasDoce(e));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
    }

    // The two settings go into the base file and come back; English texts of the panel and of the
    // window's phase.
    void ajustesEnLaBaseYEnIngles() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        QTest::mouseClick(f.findChild<QCheckBox*>("chkOptimizar"), Qt::LeftButton);
        auto* caja = f.findChild<QLineEdit*>("txtSegundosOptimizacion");
        caja->clear();
        QTest::keyClicks(caja, "45x");  // digits only
        QCOMPARE(caja->text(), QString("45"));
        const QString ruta = dir.filePath("optimizar.xml");
        // The path is queued before the click, and the file dialog service hands it over instead
        // of asking the user.
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdGuardarBASE");
        QVERIFY(QFile::exists(ruta));

        // Both settings are moved away from what was saved, so that finding them again proves they
        // came from the file.
        QTest::mouseClick(f.findChild<QCheckBox*>("chkOptimizar"), Qt::LeftButton);
        caja->setText("7");
        QVERIFY(!f.findChild<QCheckBox*>("chkOptimizar")->isChecked());
        // Opening a base over unsaved changes asks first. The standing answer is No, so a single
        // Yes is queued for this question.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdAbrirBASE");
        QVERIFY(f.findChild<QCheckBox*>("chkOptimizar")->isChecked());
        QCOMPARE(caja->text(), QString("45"));
        QVERIFY(caja->isEnabled());

        Pulsar(f, "imgInglaterra");
        QCOMPARE(f.findChild<QLabel*>("lblTitOptimizar")->text(), QString("Optimise"));
        QCOMPARE(f.findChild<QLabel*>("lblTitSegundosOptimizacion")->text(), QString("seconds"));

        // The window is driven directly here, with no calculation behind it. The flag and the
        // separators are declared before it and so outlive it.
        std::atomic<bool> detener{false};
        // English texts with Spanish separators: the language and the number format are separate
        // arguments, hence "1.001" below beside English titles.
        const orbimalla::Separadores sep = orbimalla::SeparadoresEspana();
        frmVentanaProceso v(detener, orbimalla::kIngles, sep);
        v.show();
        v.MostrarInicio("3 (n-2)", 1234);
        v.PublicarResultado(120, 2);
        v.IniciarOptimizacion(120, 30);
        QCOMPARE(v.windowTitle(), QString("Optimising..."));
        QCOMPARE(v.lblTitCicloActual->text(), QString("Time :"));
        QCOMPARE(v.lblTitVoraz->text(), QString("Covering :"));
        QCOMPARE(v.lblTitActual->text(), QString("Searching :"));
        v.MostrarOptimizacion(15, 30, 101);
        QCOMPARE(v.lblCiclos->text(), QString("15 / 30 s"));
        QCOMPARE(v.lblActual->text(), QString("101"));
        // 15 of 30 seconds gives 110, so the full bar is 220 wide.
        QCOMPARE(v.AnchoBarra(), 110);  // half the time: half the bar
        v.PublicarOptimizacion(1001);
        QCOMPARE(v.lblApuestasVP->text(), QString("1.001"));
        // The amount is twice the 1001 combinations, and unlike the count it is written without a
        // thousands separator.
        QCOMPARE(v.lblPrecioVP->text(), QString("2002 Euros"));
    }
};

QTEST_MAIN(OptimizacionTest)
#include "optimizacion_test.moc"
