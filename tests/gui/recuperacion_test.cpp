// The last resort: an exception that escapes an event handler leaves the player's base and bets in
// a recovery folder, tells the player once where they are, and ends the program's event loop.
#include <QtTest>
#include <QtWidgets>
#include <cstring>
#include <stdexcept>

#include "aplicacion/aplicacion_orbimalla.h"
#include "files/base_xml.h"
#include "files/importacion_ascii.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"

namespace {

// An object whose handling of a user event fails as a fault in a window's code would.
class Defectuoso : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("fallo de prueba en un evento");
        return QObject::event(e);
    }
};

}  // namespace

class RecuperacionTest : public QObject {
    Q_OBJECT
  private slots:
    void excepcionEnUnEventoGuardaElTrabajoYAvisaUnaVez() {
        auto* app = static_cast<AplicacionOrbimalla*>(QCoreApplication::instance());
        CuadroMensaje::Restablecer();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        Form1 f;
        for (int n : {3, 9, 17, 28, 41, 50}) f.Estado().base.MarcarNumero(n, true);
        f.Estado().base.MarcarEstrella(2, true);
        f.Estado().base.MarcarEstrella(11, true);
        orbimalla::TablaApuestas bets(2, 5);
        const uint8_t a[5] = {3, 9, 17, 28, 41}, b[5] = {9, 17, 28, 41, 50};
        std::memcpy(bets.Fila(1), a, 5);
        std::memcpy(bets.Fila(2), b, 5);
        f.Estado().TablaReducidas = bets;
        app->FijarRecuperacion([&](const QString& c) { return f.GuardarRecuperacion(c); },
                               [] { return true; });

        Defectuoso d;
        QCoreApplication::postEvent(&d, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QVERIFY(app->HuboFallo());
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        const CuadroMensaje::Registro m = CuadroMensaje::Mostrados().front();
        QCOMPARE(int(m.estilo), int(orbimalla::EstiloMensaje::Error));
        QVERIFY(m.texto.contains("fallo de prueba en un evento"));
        QVERIFY(m.texto.contains("El trabajo en curso se ha guardado en:"));

        // Both files are named in the box and read back whole with the program's own readers.
        const QStringList lineas = m.texto.split('\n');
        const auto base = std::find_if(lineas.begin(), lineas.end(),
                                       [](const QString& l) { return l.endsWith("base.xml"); });
        const auto apuestas = std::find_if(lineas.begin(), lineas.end(),
                                           [](const QString& l) { return l.endsWith("apuestas.txt"); });
        QVERIFY(base != lineas.end() && apuestas != lineas.end());
        const orbimalla::ResultadoAperturaXML r =
            orbimalla::AbrirBaseXML(RutaDesdeQString(*base), orbimalla::SituacionApertura{}, 0);
        QVERIFY(!r.ficheroIlegible);
        for (int n = 1; n <= 50; ++n) QCOMPARE(r.base.Numero(n), f.Estado().base.Numero(n));
        const orbimalla::LecturaASCII l = orbimalla::LeerApuestasASCII(RutaDesdeQString(*apuestas), 0);
        QCOMPARE(int(l.estado), int(orbimalla::LecturaASCII::Estado::Completa));
        QCOMPARE(l.leidas, 2);
        QCOMPARE(std::memcmp(l.apuestas.Fila(2), b, 5), 0);

        // A second failure while the program ends asks nothing more of the player.
        QCoreApplication::postEvent(&d, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        CuadroMensaje::Restablecer();
    }
};

int main(int argc, char** argv) {
    AplicacionOrbimalla app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ORBIMALLA-recuperacion-test"));
    QStandardPaths::setTestModeEnabled(true);  // the recovery folder goes to the test's own place
    RecuperacionTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "recuperacion_test.moc"
