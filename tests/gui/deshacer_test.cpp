// Calculated bets are not lost to one stray click: "Deshacer" (Ctrl+Z) brings them back with the
// selection that made them, and leaving or starting a new base asks first while they were never
// saved, exported or printed.
#include <QtTest>
#include <QtWidgets>

#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_impresion.h"
#include "servicios_prueba.h"

namespace {

void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    if (!c) qFatal("no control %s", qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

// Seven numbers and three stars, "Calcular": 21 combinations x 3 pairs.
void Calcular(Form1& f) {
    for (int n : {1, 7, 12, 19, 26, 33, 40}) Pulsar(f, QString("lblNumero_%1").arg(n - 1));
    for (int e : {1, 4, 11}) Pulsar(f, QString("lblEstrella_%1").arg(e - 1));
    QSignalSpy fin(&f, &Form1::trabajoTerminado);
    Pulsar(f, "lblCalcular");
    QVERIFY(fin.count() > 0 || fin.wait(20000));
    QCOMPARE(f.Estado().TablaReducidas.Filas(), 63);
}

QAction* Accion(Form1& f, const char* nombre) {
    auto* a = f.findChild<QAction*>(nombre);
    if (!a) qFatal("no action %s", nombre);
    return a;
}

}  // namespace

class DeshacerTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { RestablecerServicios(); }

    // The reported loss: one more number drops "Apu. reducidas" to 0 and unmarking it does not
    // bring them back. Ctrl+Z does, with the selection, the counters and the very same bets.
    void controlZDevuelveSeleccionYApuestas() {
        Form1 f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(!Accion(f, "menuDeshacer")->isEnabled());  // nothing to undo yet
        Calcular(f);
        const orbimalla::TablaApuestas antes = f.Estado().TablaReducidas;
        const QString total = Texto(f, "txtTOTALReducidasAUX");
        QCOMPARE(total, QString("63"));
        QVERIFY(!Accion(f, "menuDeshacer")->isEnabled());  // the bets are there

        // Each change that clears them can be undone: a number, a star, a new base.
        const std::function<void()> cambios[] = {
            [&] { Pulsar(f, "lblNumero_44"); },
            [&] { Pulsar(f, "lblEstrella_1"); },
            [&] {
                CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);  // unsaved bets: discard
                CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);  // unsaved base: go on
                Pulsar(f, "imgINICombinacion");
            },
        };
        for (const auto& cambio : cambios) {
            cambio();
            QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("0"));
            QVERIFY(Accion(f, "menuDeshacer")->isEnabled());
            QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("21"));
            QCOMPARE(Texto(f, "txtTOTALReducidasAUX"), total);
            QCOMPARE(f.Estado().base.ContarNumeros(), 7);
            QCOMPARE(f.Estado().base.ContarEstrellas(), 3);
            QVERIFY(!f.Estado().base.Numero(45));
            QVERIFY(f.Estado().TablaReducidas == antes);
            QVERIFY(!Accion(f, "menuDeshacer")->isEnabled());
        }

        // The bets are usable again: saved as they were calculated.
        QTemporaryDir dir;
        ServicioDialogos::EncolarRuta(dir.filePath("vuelta.txt"));
        Accion(f, "menuGuardarApuestas")->trigger();
        QFile guardado(dir.filePath("vuelta.txt"));
        QVERIFY(guardado.open(QIODevice::ReadOnly));
        QVERIFY(guardado.readAll().startsWith("01 07 12 19 26"));
        f.Estado().BaseGuardada = true;
    }

    // Bets never saved, exported or printed: closing or a new base asks Guardar / Descartar /
    // Cancelar before anything else. Cancelar keeps everything; Guardar saves them first (and a
    // cancelled save stays); once they went out, nothing is asked.
    void cerrarONuevaBasePreguntanPorLasApuestas() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        Calcular(f);
        f.Estado().BaseGuardada = true;  // only the bets are at stake

        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Cancelar);
        QVERIFY(!f.close());
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith("Las apuestas calculadas no se han guardado"));

        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Cancelar);
        Pulsar(f, "imgINICombinacion");
        QCOMPARE(f.Estado().base.ContarNumeros(), 7);
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("21"));

        // Guardar, then the save dialog is cancelled: nothing is lost and nothing closes.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        ServicioDialogos::EncolarRuta(QString());
        Accion(f, "menuNuevaBaseXML")->trigger();
        QCOMPARE(f.Estado().base.ContarNumeros(), 7);

        // Guardar and a name: the bets are written, then the new base starts.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        ServicioDialogos::EncolarRuta(dir.filePath("antes"));
        Accion(f, "menuNuevaBaseXML")->trigger();
        QVERIFY(QFile::exists(dir.filePath("antes.txt")));
        QCOMPARE(f.Estado().base.ContarNumeros(), 0);

        // Bets printed (here: from the bets window) went out: no question on leaving.
        Accion(f, "menuDeshacer")->trigger();
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("21"));
        QTimer::singleShot(0, [&] {
            auto* v = QApplication::activeModalWidget();
            if (!v) qFatal("no bets window");
            ServicioImpresion::EncolarRespuesta(dir.filePath("impresas.pdf"));
            QTest::mouseClick(v->findChild<QPushButton*>("cmdImprimirApuestas"), Qt::LeftButton);
            QTest::mouseClick(v->findChild<QPushButton*>("cmdVolver"), Qt::LeftButton);
        });
        Accion(f, "menuVerApuestas")->trigger();
        QVERIFY(QFile::exists(dir.filePath("impresas.pdf")));
        f.Estado().BaseGuardada = true;
        CuadroMensaje::LimpiarMostrados();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        QVERIFY(f.close());
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
    }
};

QTEST_MAIN(DeshacerTest)
#include "deshacer_test.moc"
