// The status window against a small HTTP peer on 127.0.0.1 that serves the agency registry and
// takes the submission, as the real server and portal would.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "par_http.h"
#include "platform/abrir_url.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "servicios_prueba.h"

namespace {

// One agency, numbered 0042 like the settings file of these tests, with the euromillones game
// enabled. The argument becomes the address to which the window posts its bets.
QByteArray Registro(const QString& urlReceptor) {
    return QString(
               "<?xml version=\"1.0\"?><registroszolbek><receptores><RECEPTOR numero=\"0042\" url=\"%1\" "
               "juegosactivados=\"primitiva,euromillones\" "
               "fecha=\"2024-05-01\"/></receptores></registroszolbek>")
        .arg(urlReceptor)
        .toUtf8();
}

// Rows count from 1. Each holds five consecutive numbers that start at r % 40 + 1, so row 39
// reaches 40 to 44, the highest, and row 40 starts again at 1 to 5. The stars are 1 and 2 in every
// row.
orbimalla::EstadoPrograma EstadoConApuestas(int32_t cuantas) {
    orbimalla::EstadoPrograma e;
    e.TablaReducidas.Redimensionar(cuantas, 7);
    for (int32_t r = 1; r <= cuantas; ++r) {
        for (int c = 1; c <= 5; ++c) e.TablaReducidas(r, c) = static_cast<uint8_t>(c + (r % 40));
        e.TablaReducidas(r, 6) = 1;
        e.TablaReducidas(r, 7) = 2;
    }
    e.numApuestasReducidas = cuantas;
    return e;
}

template <typename T>
T* Hijo(QWidget& w, const char* nombre) {
    auto* h = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!h) qFatal("no control %s", nombre);
    return h;
}

}  // namespace

// The HTTP peer and the settings file are shared by all cases, while the peer's routes are set by
// each case. A case that sends clicks "cmdSellar", waits for IntercambioTerminado, and then reads
// three traces: the log in the window, the requests the peer received and the addresses recorded
// instead of opened.
class SelladoTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // rutas maps a request path to the reply for it; recibidas keeps the requests in order of
    // arrival.
    Par par_;
    QString ajustes_;

  private slots:
    void initTestCase() {
        // Listening comes first because the peer's base address goes into the settings below.
        QVERIFY(par_.Escuchar());
        ajustes_ = dir_.filePath("orbimalla.ini");
        Ajustes a(ajustes_);
        a.FijarNumeroReceptor("0042");
        a.FijarDireccionRegistro(par_.Base() + "/zolbek/registroszolbek.xml");
        a.FijarTiempoEsperaHttpMs(5000);
        // Writes the values out now, since each window opens the file by its path.
        a.Sincronizar();
    }
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        // Addresses are recorded instead of being opened in a browser, and the cases compare them
        // afterwards.
        AbrirUrl::Grabar(true);
        // The peer outlives the single case, so requests and routes of the previous one must go or
        // they would spoil the counts.
        par_.recibidas.clear();
        par_.rutas.clear();
    }
    void cleanup() { RestablecerServicios(); }

    void muestraLosDatos() {
        auto e = EstadoConApuestas(3);
        frmZOLBEKConexionSellado f(e);
        f.FijarRutaAjustes(ajustes_);
        // These figures do not match the three rows of the table on purpose: the window shows what
        // its caller sets.
        f.apuestas_ZOLBEK = 1234;
        f.importe_ZOLBEK = 2468;
        f.show();
        QCOMPARE(f.windowTitle(), QString("Ventana de Estado 1.5"));
        QCOMPARE(Hijo<QLabel>(f, "lblCodigoRegistro")->text(), QString("Código Registro : 0042"));
        QCOMPARE(Hijo<QLabel>(f, "lblTipoJuego")->text(), QString("Tipo de Juego ..: euromillones"));
        // Only the start of one text and the end of the other are compared, since the thousands
        // separator between the digits depends on the system.
        QVERIFY(Hijo<QLabel>(f, "lblApuestas")->text().startsWith("Apuestas .......: 1"));
        QVERIFY(Hijo<QLabel>(f, "lblImporte")->text().endsWith("00 Euros"));
        QVERIFY(!Hijo<QLabel>(f, "lblContador")->isVisible());
        f.Cerrar();
    }

    void envioCorrecto() {
        // The registry reply points back to the same peer, which thus plays both the registry and
        // the agency's portal.
        par_.rutas["/zolbek/registroszolbek.xml"] = {true, Registro(par_.Base() + "/agencia/recibir")};
        par_.rutas["/agencia/recibir"] = {
            true,
            "<?xml version=\"1.0\"?><respuesta><sellado><ESTADO codigo=\"OK\" descripcion=\"Recibidas\"/>"
            "<FICHERO nombre=\"S-000381\"/></sellado></respuesta>"};
        auto e = EstadoConApuestas(450);
        frmZOLBEKConexionSellado f(e);
        f.FijarRutaAjustes(ajustes_);
        f.apuestas_ZOLBEK = 450;
        f.importe_ZOLBEK = 900;
        f.show();
        // Connected before the click so that the signal cannot be missed.
        QSignalSpy fin(&f, &frmZOLBEKConexionSellado::IntercambioTerminado);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSellar"), Qt::LeftButton);
        // Both buttons wait for the end of the exchange; the window keeps running meanwhile.
        QVERIFY(!Hijo<QPushButton>(f, "cmdSellar")->isEnabled());
        QVERIFY(!Hijo<QPushButton>(f, "cmdSalir")->isEnabled());
        QVERIFY(!f.close());
        // The wait exceeds two HTTP timeouts of 5000 ms, one for each request, so a slow failure
        // would still end in the signal.
        QVERIFY(fin.wait(15000));
        QVERIFY(Hijo<QPushButton>(f, "cmdSellar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "cmdSalir")->isEnabled());
        const QString estado = Hijo<QPlainTextEdit>(f, "txtEstado")->toPlainText();
        QVERIFY2(estado.startsWith("Conectando ...\n"), qPrintable(estado));
        QVERIFY2(estado.endsWith("Envío finalizado correctamente"), qPrintable(estado));
        // Two requests in order: the registry, then the submission, whose check2 field carries the
        // number of bets.
        QCOMPARE(par_.recibidas.size(), 2);
        QVERIFY(par_.recibidas.back().cuerpo.startsWith("juego=euromillones&origen=softkestrova&check="));
        QVERIFY(par_.recibidas.back().cuerpo.contains("&check2=450&version=1.5&apuestas="));
        QCOMPARE(AbrirUrl::Grabadas().size(), 1);
        // The file name from the portal's reply, S-000381, comes back as the nombre parameter of
        // the address opened after the exchange.
        QCOMPARE(AbrirUrl::Grabadas()[0].toString(),
                 par_.Base() + "/agencia/recibir?juego=euromillones&origen=softkestrova&nombre=S-000381");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].titulo, QString("SELLADO"));
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == orbimalla::EstiloMensaje::Informacion);
        QVERIFY(!Hijo<QLabel>(f, "lblContador")->isVisible());
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSalir"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    // The registry does not list this agency: the log says so, nothing is posted.
    void portalNoActivado() {
        // Only agency 0017 is listed, while the settings say 0042, so no address to post to is
        // found.
        par_.rutas["/zolbek/registroszolbek.xml"] = {
            true,
            "<?xml version=\"1.0\"?><r><g><RECEPTOR numero=\"0017\" url=\"http://127.0.0.1:9/x\" "
            "juegosactivados=\"euromillones\" fecha=\"2024\"/></g></r>"};
        auto e = EstadoConApuestas(5);
        frmZOLBEKConexionSellado f(e);
        f.FijarRutaAjustes(ajustes_);
        f.apuestas_ZOLBEK = 5;
        f.show();
        QSignalSpy fin(&f, &frmZOLBEKConexionSellado::IntercambioTerminado);
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSellar"), Qt::LeftButton);
        QVERIFY(fin.wait(15000));
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtEstado")->toPlainText(),
                 QString("Conectando ...\nObteniendo datos ...\nFin conexión ... Portal no activado"));
        // The single request is the one for the registry.
        QCOMPARE(par_.recibidas.size(), 1);
        QVERIFY(AbrirUrl::Grabadas().isEmpty());
        QVERIFY(Hijo<QPushButton>(f, "cmdSellar")->isEnabled());
        f.Cerrar();
    }

    // 5000 bets go without a question; 5001 ask, and No leaves the log untouched.
    void confirmacionPorEncimaDe5000() {
        auto e = EstadoConApuestas(5001);
        frmZOLBEKConexionSellado f(e);
        f.FijarRutaAjustes(ajustes_);
        f.apuestas_ZOLBEK = 5001;
        f.show();
        // The question comes up during the click and gets the standing answer No, so the outcome
        // can be checked at once without waiting for a signal.
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSellar"), Qt::LeftButton);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].estilo == orbimalla::EstiloMensaje::Pregunta);
        QCOMPARE(CuadroMensaje::Mostrados()[0].titulo, QString("SELLADO"));
        QVERIFY(Hijo<QPlainTextEdit>(f, "txtEstado")->toPlainText().isEmpty());
        QVERIFY(par_.recibidas.isEmpty());
        QVERIFY(Hijo<QPushButton>(f, "cmdSellar")->isEnabled());
        f.Cerrar();

        // 5000: no question; the exchange starts (and fails: the registry is not served).
        frmZOLBEKConexionSellado g(e);
        g.FijarRutaAjustes(ajustes_);
        g.apuestas_ZOLBEK = 5000;
        g.show();
        // Removes the question asked by the first window, which the loop below would otherwise
        // find.
        CuadroMensaje::LimpiarMostrados();
        QSignalSpy fin(&g, &frmZOLBEKConexionSellado::IntercambioTerminado);
        QTest::mouseClick(Hijo<QPushButton>(g, "cmdSellar"), Qt::LeftButton);
        // A failed exchange must emit the signal too. Other message boxes are allowed here; just a
        // question would be wrong.
        QVERIFY(fin.wait(15000));
        for (const auto& m : CuadroMensaje::Mostrados())
            QVERIFY(m.estilo != orbimalla::EstiloMensaje::Pregunta);
        QVERIFY(Hijo<QPlainTextEdit>(g, "txtEstado")->toPlainText().startsWith("Conectando ...\n"));
        g.Cerrar();
    }

    // The window refuses an ordinary close even with no exchange running; it goes through
    // "cmdSalir" or Escape, and can be shown again afterwards.
    void soloSeCierraConSalir() {
        auto e = EstadoConApuestas(1);
        frmZOLBEKConexionSellado f(e);
        f.FijarRutaAjustes(ajustes_);
        f.show();
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSalir"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);  // Escape is "Salir"
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(SelladoTest)
#include "sellado_test.moc"
