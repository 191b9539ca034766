// Totals that tell the truth: the progress window counts and prices every bet (combinations
// times star pairs) at the price in force, the main counters never show a total a running
// calculation is about to replace, and the end of a calculation is summed up in one line.
#include <QtTest>
#include <QtWidgets>

#include "core/formato.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"

namespace {

void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

int64_t Numero(const QString& t) {
    return QString(t).remove('.').toLongLong();
}

}  // namespace

class TotalesTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // The reported figures: 27 combinations with 6 star pairs are 162 bets, 324 € at 2 € and
    // 405 € at 2,50 €, not "27" and "54 Euros".
    void ventanaDeProcesoCuentaCadaApuesta_data() {
        QTest::addColumn<int>("pares");
        QTest::addColumn<int>("precio");
        QTest::addColumn<int>("combinaciones");
        QTest::addColumn<QString>("apuestas");
        QTest::addColumn<QString>("coste");
        QTest::newRow("un par") << 1 << 200 << 1234 << "1.234"
                                << "2468 Euros";
        QTest::newRow("seis pares") << 6 << 200 << 27 << QString::fromUtf8("27 × 6 = 162") << "324 Euros";
        QTest::newRow("a 2,50") << 6 << 250 << 27 << QString::fromUtf8("27 × 6 = 162") << "405 Euros";
        QTest::newRow("céntimos") << 3 << 250 << 1 << QString::fromUtf8("1 × 3 = 3") << "7,50 Euros";
    }
    void ventanaDeProcesoCuentaCadaApuesta() {
        QFETCH(int, pares);
        QFETCH(int, precio);
        QFETCH(int, combinaciones);
        QFETCH(QString, apuestas);
        QFETCH(QString, coste);
        std::atomic<bool> detener{false};
        const orbimalla::Separadores sep = orbimalla::SeparadoresEspana();
        frmVentanaProceso v(detener, orbimalla::kEspanol, sep);
        v.Multiplicador = pares;
        v.PrecioCentimos = precio;
        v.MostrarInicio("4 (n-1)", combinaciones);
        QCOMPARE(v.lblApuestasVP->text(), apuestas);
        QCOMPARE(v.lblPrecioVP->text(), coste);
        v.PublicarResultado(combinaciones, 2);
        QCOMPARE(v.lblPrecioVP->text(), coste);
        v.PublicarOptimizacion(combinaciones);
        QCOMPARE(v.lblApuestasVP->text(), apuestas);
        QCOMPARE(v.lblPrecioVP->text(), coste);
    }

    // A real run with four stars (six pairs) and the optimiser: the progress window prices the
    // whole system, the main totals always match the count beside them, and the end says
    // "reduction -> optimised" with bets and cost, in either language.
    void calculoConParesYOptimizacion() {
        Form1 f;
        f.show();
        for (int n = 0; n < 12; ++n) Pulsar(f, QString("lblNumero_%1").arg(n));
        for (int e : {3, 4, 5, 6}) Pulsar(f, QString("lblEstrella_%1").arg(e));
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QCheckBox*>("chkActivarCiclos")->setChecked(false);  // one pass, then the optimiser
        Pulsar(f, "chkOptimizar");
        auto* segundos = f.findChild<QLineEdit*>("txtSegundosOptimizacion");
        segundos->clear();
        QTest::keyClicks(segundos, "2");
        const int pares = Texto(f, "lblEstrellasReducidasAUX").toInt();
        QCOMPARE(pares, 6);
        QCOMPARE(Texto(f, "lblResumenCalculo"), QString());

        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        Pulsar(f, "imgCalcular");
        frmVentanaProceso* v = nullptr;
        QTRY_VERIFY((v = f.findChild<frmVentanaProceso*>()) != nullptr);
        QCOMPARE(v->Multiplicador, pares);
        int vistas = 0;
        QElapsedTimer reloj;
        reloj.start();
        while (fin.isEmpty() && !fin.wait(20)) {
            QVERIFY2(reloj.elapsed() < 60000, "the calculation did not end");
            if (!v->isVisible()) continue;
            // Whatever the window shows, its price is that of every bet it counts.
            const QStringList partes = v->lblApuestasVP->text().split(" = ");
            if (partes.size() == 2)
                QCOMPARE(Numero(v->lblPrecioVP->text().remove(" Euros")), Numero(partes[1]) * 2);
            // No total beside a count it does not belong to: equal, or both marked as pending.
            const QString cuenta = Texto(f, "lblApuestasReducidas");
            const QString total = Texto(f, "txtTOTALReducidasAUX");
            if (cuenta == QString::fromUtf8("\u2026"))
                QCOMPARE(total, cuenta);
            else
                QCOMPARE(Numero(total), Numero(cuenta) * pares);
            ++vistas;
        }
        QVERIFY(vistas > 0);
        const orbimalla::EstadoPrograma& e = f.Estado();
        QVERIFY(e.optimizadaDesde > e.numApuestasReducidas);
        const QString resumen = Texto(f, "lblResumenCalculo");
        QCOMPARE(resumen, QString::fromUtf8(
                              "Reducción: %1 → optimizada: %2   Combinaciones: %2   Apuestas: %3   Coste: ")
                                  .arg(e.optimizadaDesde)
                                  .arg(e.numApuestasReducidas)
                                  .arg(e.numApuestasReducidas * pares) +
                              QString::fromStdString(orbimalla::FormatoPrecio(
                                  int64_t{e.numApuestasReducidas} * pares, SeparadoresSistema(), 200)));
        Pulsar(f, "imgInglaterra");
        QVERIFY(Texto(f, "lblResumenCalculo")
                    .startsWith(QString::fromUtf8("Covering: %1 → optimised: ").arg(e.optimizadaDesde)));
        // A change that drops the bets drops their summary too.
        Pulsar(f, "lblNumero_20");
        QCOMPARE(Texto(f, "lblResumenCalculo"), QString());
        f.Estado().BaseGuardada = true;
    }
};

QTEST_MAIN(TotalesTest)
#include "totales_test.moc"
