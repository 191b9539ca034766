// "Calcular" from the main window: the worker thread, the waiting panel, the progress window and
// the counters that come back.
#include <QtTest>
#include <QtWidgets>

#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"

namespace {

QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

void Marcar(Form1& f, std::initializer_list<int> numeros, std::initializer_list<int> estrellas) {
    for (int n : numeros)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n - 1)), Qt::LeftButton);
    for (int e : estrellas)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e - 1)), Qt::LeftButton);
}

// Starts "Calcular" from the counters panel and waits until the window is usable again.
bool Calcular(Form1& f, int espera_ms = 20000) {
    QSignalSpy fin(&f, &Form1::trabajoTerminado);
    QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
    return fin.count() > 0 || fin.wait(espera_ms);
}

frmVentanaProceso* EsperarVentana(Form1& f) {
    frmVentanaProceso* v = nullptr;
    for (int i = 0; i < 400 && !v; ++i) {
        QTest::qWait(10);
        v = f.findChild<frmVentanaProceso*>();
    }
    return v;
}

}  // namespace

class CalculoTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    void faltanNumerosOEstrellas() {
        Form1 f;
        f.show();
        Marcar(f, {1, 2, 3, 4}, {1, 2});
        QVERIFY(Calcular(f));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto, QString("AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"));
        QCOMPARE(CuadroMensaje::Mostrados()[0].estilo, orbimalla::EstiloMensaje::Aviso);
        Marcar(f, {5}, {2});
        QVERIFY(Calcular(f));
        QCOMPARE(CuadroMensaje::Mostrados()[1].texto, QString("AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS"));
        QVERIFY(!f.Estado().Calculando);
        QVERIFY(f.findChild<QWidget*>("lblNumero_0")->isEnabled());
    }

    // Type "5 (n)" at 100 %: no reduction window, every conditioned bet is a reduced one.
    void sinReduccion() {
        Form1 f;
        f.show();
        Marcar(f, {3, 8, 15, 22, 41, 44}, {2, 9});
        f.findChild<QCheckBox*>("chkFiltros_4")->setChecked(true);  // on, but with nothing to reject
        f.Estado().BaseGuardada = true;
        QVERIFY(Calcular(f));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        QVERIFY(!f.findChild<frmVentanaProceso*>());
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), QString("6"));
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("6"));
        QCOMPARE(Texto(f, "txtTOTALReducidasAUX"), QString("6"));
        QCOMPARE(Texto(f, "lblNumeroELiminadas_4"), QString("0"));
        QCOMPARE(Texto(f, "lblNumeroELiminadas_0"), QString("-"));
        QCOMPARE(f.Estado().TablaReducidas.Filas(), 6);
        QCOMPARE(int(f.Estado().TablaReducidas(1, 6)), 2);
        QCOMPARE(int(f.Estado().TablaReducidas(1, 7)), 9);
        QVERIFY(!f.Estado().BaseGuardada);
        QVERIFY(!f.Estado().Calculando);
        QVERIFY(!f.findChild<QWidget*>("picVentanaEspera")->isVisible());
        QVERIFY(f.findChild<QWidget*>("lblNumero_0")->isEnabled());
    }

    // Filters that leave nothing: message 12, the previous tables stay.
    void sinCondicionadasConservaLasTablas() {
        Form1 f;
        f.show();
        Marcar(f, {30, 31, 32, 33, 34, 35, 36}, {1, 2});
        QVERIFY(Calcular(f));
        QCOMPARE(f.Estado().TablaReducidas.Filas(), 21);
        const orbimalla::TablaApuestas antes = f.Estado().TablaReducidas;
        f.Filtros().Bajos.Poner(5, true);  // only bets of five low numbers: none here
        f.findChild<QCheckBox*>("chkFiltros_0")->setChecked(true);
        QVERIFY(Calcular(f));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto,
                 QString("ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones"));
        QCOMPARE(CuadroMensaje::Mostrados()[0].estilo, orbimalla::EstiloMensaje::Error);
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), QString("0"));
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("0"));
        QCOMPARE(Texto(f, "lblNumeroELiminadas_0"), QString("21"));
        QVERIFY(f.Estado().TablaReducidas == antes);
        QVERIFY(!f.Estado().Calculando);
    }

    // A reduction with cycles runs until it is stopped; the best result found stays.
    void reduccionDetenidaConservaElResultado() {
        Form1 f;
        f.show();
        Marcar(f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {4, 5});
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("95");
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("imgCalcular"), Qt::LeftButton);
        frmVentanaProceso* v = EsperarVentana(f);
        QVERIFY(v);
        QVERIFY(v->isModal());
        QCOMPARE(v->windowTitle(), QString("Reduciendo..."));
        QTRY_COMPARE(v->lblTipo->text(), QString("4 (n-1)"));
        // Percentage with cycles never ends by itself, and the window says so.
        QVERIFY(v->lblAvisoCiclos->isVisible());
        QVERIFY(v->lblAvisoCiclos->text().contains("pulse el botón de parada"));
        // Wait for the second cycle to have started: a result is published and cycle 1 has ended.
        QTRY_VERIFY_WITH_TIMEOUT(v->lblCiclos->text().toLongLong() >= 1, 15000);
        QTRY_VERIFY(!v->lblApuestasVP->toolTip().isEmpty());
        // The frame's close is refused while the stop flag is clear.
        QVERIFY(!v->close());
        QVERIFY(v->isVisible());
        QVERIFY(f.Estado().Calculando);
        QVERIFY(!f.close());
        // The engine reads the selection while it runs: the window's controls stay disabled.
        QVERIFY(!f.findChild<QWidget*>("lblNumero_0")->isEnabled());
        QVERIFY(!f.findChild<QMenu*>("menuArchivo")->isEnabled());
        QVERIFY(!f.findChild<QWidget*>("chkFiltros_0")->isEnabled());
        QVERIFY(!f.findChild<QWidget*>("imgEspana")->isEnabled());

        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.wait(15000));
        QVERIFY(!f.findChild<frmVentanaProceso*>() || !f.findChild<frmVentanaProceso*>()->isVisible());
        const int32_t r = f.Estado().numApuestasReducidas;
        QVERIFY(r > 0 && r < 220);
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString::number(r));
        QCOMPARE(f.Estado().TablaReducidas.Filas(), r);  // two stars: one pair
        QCOMPARE(Texto(f, "txtTOTALReducidasAUX"), QString::number(r));
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), QString("792"));
        QVERIFY(!f.Estado().Calculando);
        QVERIFY(f.findChild<QWidget*>("lblNumero_0")->isEnabled());
        QVERIFY(f.findChild<QMenu*>("menuArchivo")->isEnabled());
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
    }

    void ventanaDeProcesoEnIngles() {
        std::atomic<bool> detener{false};
        const orbimalla::Separadores sep = orbimalla::SeparadoresEspana();
        frmVentanaProceso v(detener, orbimalla::kIngles, sep);
        v.show();
        QVERIFY(!v.lblAvisoCiclos->isVisible());
        v.AvisarSinFin(true);
        QVERIFY(v.lblAvisoCiclos->isVisible());
        QVERIFY(v.lblAvisoCiclos->text().contains("press the stop button"));
        v.MostrarInicio("3 (n-2)", 1234);
        QCOMPARE(v.windowTitle(), QString("Covering..."));
        QCOMPARE(v.lblApuestasVP->text(), QString("1.234"));
        QCOMPARE(v.lblPrecioVP->text(), QString("2468 Euros"));
        v.MostrarRecuento(true);
        QCOMPARE(v.lblCiclos->text(), QString("Generating ..."));
        v.MostrarRecuento(false);
        QCOMPARE(v.lblCiclos->text(), QString("0"));
        v.Avance(50);
        QCOMPARE(v.AnchoBarra(), 110);
        v.PublicarResultado(17, 3);
        QCOMPARE(v.lblApuestasVP->toolTip(), QString("Cycle: 3"));
        QCOMPARE(v.lblPrecioVP->text(), QString("34 Euros"));
        QVERIFY(!v.close());
        QTest::mouseClick(v.cmdDETENER, Qt::LeftButton);
        QVERIFY(detener.load());
        QVERIFY(v.close());
    }

    // While "4 (n-1)" works on a large system the event loop keeps answering.
    void ventanaRespondeDuranteLaReduccion() {
        Form1 f;
        f.show();
        for (int n = 1; n <= 30; ++n) f.Estado().base.MarcarNumero(n, true);
        Marcar(f, {}, {1, 2});
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("99");
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        f.findChild<QAction*>("menuCalcularCombinacion")->trigger();
        frmVentanaProceso* v = EsperarVentana(f);
        QVERIFY(v);

        QElapsedTimer reloj;
        reloj.start();
        qint64 ultimo = 0, mayorHueco = 0;
        int tics = 0;
        QTimer tic;
        tic.setInterval(10);
        connect(&tic, &QTimer::timeout, [&] {
            const qint64 ahora = reloj.elapsed();
            mayorHueco = std::max(mayorHueco, ahora - ultimo);
            ultimo = ahora;
            ++tics;
        });
        tic.start();
        QTest::qWait(3000);
        tic.stop();
        QVERIFY(f.Estado().Calculando);  // still reducing
        qInfo() << "longest gap between ticks:" << mayorHueco << "ms," << tics << "ticks in 3 s";
        // A loop blocked by the reduction would tick once or not at all in these three seconds; the
        // margins are those a loaded two-core machine keeps, the figures above are the real ones.
        QVERIFY2(tics >= 30, qPrintable(QString::number(tics)));
        QVERIFY2(mayorHueco < 1000, qPrintable(QString::number(mayorHueco)));

        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.wait(30000));
        QVERIFY(!f.Estado().Calculando);
    }
};

QTEST_MAIN(CalculoTest)
#include "calculo_test.moc"
