// The whole portal exchange through the real Qt HTTP client, against a small HTTP peer on
// 127.0.0.1 that serves the registry, takes the submission and answers. The exchange runs on a
// worker thread, as the status window runs it; the peer answers on the test's thread.
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

#include "par_http.h"
#include "platform/abrir_url.h"
#include "platform/ajustes.h"
#include "platform/cliente_http.h"
#include "portal/sellado.h"
#include "servicios_prueba.h"

using orbimalla::ResultadoSellado;

namespace {

// The status window's part, as the desktop wires it: the browser through the platform layer.
class VentanaPrueba : public orbimalla::VentanaSellado {
  public:
    // Every question is answered No, so a successful exchange cannot have depended on a Yes.
    bool Confirmar(std::string_view) override { return false; }
    // Called on the worker thread. With recording switched on in init, the address is kept for the
    // checks and no browser starts.
    void AbrirPortal(const std::string& url) override { AbrirUrl::Abrir(QUrl(QString::fromStdString(url))); }
};

// The registry lists two receptors. 0017 comes first and also has euromillones active, so an
// exchange that took the first entry, or matched by game alone, would go to the wrong address. The
// parameters fill in only 0042, the one the settings name.
QByteArray Registro(const QString& urlReceptor, const char* juegos = "primitiva,euromillones") {
    return QString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<registroszolbek>\n  <receptores>\n    <RECEPTOR "
               "numero=\"0017\" url=\"http://127.0.0.1:9/otra\" juegosactivados=\"euromillones\" "
               "fecha=\"2024-01-01\"/>\n    <RECEPTOR numero=\"0042\" url=\"%1\" juegosactivados=\"%2\" "
               "fecha=\"2024-05-01\"/>\n  </receptores>\n</registroszolbek>")
        .arg(urlReceptor, juegos)
        .toUtf8();
}

// The file name in this answer has to come back as `nombre` in the portal address that
// envioCorrecto expects.
const QByteArray kRespuestaOk =
    "<?xml version=\"1.0\"?><respuesta><sellado><ESTADO codigo=\"OK\" descripcion=\"Recibidas\"/><FICHERO "
    "nombre=\"S-2024-000381\"/></sellado></respuesta>";

// The status text of an exchange that got as far as sending. Expected states are built by adding
// their ending to it, so a change in any of these messages affects several cases.
const char* kHastaEnviar =
    "Conectando ...\r\nObteniendo datos ...\r\nDatos validados\r\nGenerando ...\r\nEnviando Combinación "
    "...\r\n";

}  // namespace

class PortalLoopbackTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Lives on the test's thread, so it can answer only while that thread runs its event loop.
    std::unique_ptr<Par> par_;
    std::unique_ptr<Ajustes> ajustes_;
    orbimalla::TablaApuestas apuestas_;

    // Runs the exchange on a worker thread while this thread serves the peer.
    void Sellar(ResultadoSellado& r) {
        // The data holds a plain pointer to the table, which must stay unchanged until the worker
        // has finished.
        orbimalla::DatosSellado datos;
        datos.numeroReceptor = ajustes_->NumeroReceptor().toStdString();
        datos.direccionRegistro = ajustes_->DireccionRegistro().toStdString();
        datos.apuestas = &apuestas_;
        datos.cuantas = apuestas_.Filas();
        // Read here, before the thread starts, so that the worker does not touch the settings
        // object.
        const int espera = ajustes_->TiempoEsperaHttpMs();
        std::unique_ptr<QThread> hilo(QThread::create([&] {
            // Built inside the thread function so that the client belongs to the worker thread
            // that uses it.
            ClienteHttpQt http(espera);
            VentanaPrueba ventana;
            orbimalla::Aleatorio aleatorio;
            r = orbimalla::Sellar(datos, http, ventana, aleatorio);
        }));
        hilo->start();
        // Has to be a wait that processes events: a blocking wait on the thread would keep the
        // peer from answering, and each request would run into its time-out. On failure the macro
        // returns only from this method, so callers check currentTestFailed() before they read the
        // result.
        QTRY_VERIFY_WITH_TIMEOUT(hilo->isFinished(), 15000);
    }

    QString Base() const { return par_->Base(); }

  private slots:
    // The settings file is shared by all the tests, while the peer gets a new port each time.
    // Every value is therefore written again, which also undoes the receptor number or address
    // that a failure case changed.
    void init() {
        par_ = std::make_unique<Par>();
        QVERIFY(par_->Escuchar());
        ajustes_ = std::make_unique<Ajustes>(dir_.filePath("orbimalla.ini"));
        ajustes_->FijarNumeroReceptor("0042");
        ajustes_->FijarDireccionRegistro(Base() + "/zolbek/registroszolbek.xml");
        // Short enough for the silent-peer cases to end quickly. The expected messages quote it as
        // "0.4 s", so the two change together.
        ajustes_->FijarTiempoEsperaHttpMs(400);
        apuestas_ = orbimalla::TablaApuestas(3, 7);
        // Each row is five numbers and two stars. The table counts rows and columns from 1, hence
        // the +1 on both indexes. The 50 reaches the last position the encoding check uses, index
        // 49.
        const uint8_t filas[3][7] = {
            {1, 2, 3, 4, 50, 1, 11}, {5, 17, 23, 38, 44, 2, 9}, {10, 20, 30, 40, 49, 3, 4}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 7; ++c) apuestas_(i + 1, c + 1) = filas[i][c];
        AbrirUrl::Grabar(true);
    }
    // Runs after each test, failed or not, so recorded addresses and the peer do not carry over to
    // the next one.
    void cleanup() {
        RestablecerServicios();
        par_.reset();
    }

    void envioCorrecto() {
        par_->rutas["/zolbek/registroszolbek.xml"] = {true, Registro(Base() + "/agencia/receptor")};
        par_->rutas["/agencia/receptor"] = {true, kRespuestaOk};
        ResultadoSellado r;
        Sellar(r);
        if (QTest::currentTestFailed()) return;

        QCOMPARE(int(r.fin), int(ResultadoSellado::Fin::Correcto));
        QCOMPARE(QString::fromStdString(r.estado),
                 QString(kHastaEnviar) + "Abriendo portal ...\r\nEnvío finalizado correctamente");
        QVERIFY(r.cuadro && r.cuadro->tipo == orbimalla::CuadroSellado::Tipo::Informacion);

        // One request for the registry and one for the submission, in that order; a retry or an
        // extra fetch would show up here.
        QCOMPARE(par_->recibidas.size(), 2);
        QCOMPARE(par_->recibidas[0].metodo, QByteArray("GET"));
        const Peticion& post = par_->recibidas[1];
        QCOMPARE(post.metodo, QByteArray("POST"));
        QCOMPARE(post.ruta, QByteArray("/agencia/receptor"));
        // Cabecera returns every value sent under a name, so comparing with a one-element list
        // also proves the header was not repeated.
        QCOMPARE(post.Cabecera("Content-Type"), QList<QByteArray>{"application/x-www-form-urlencoded"});
        QCOMPARE(post.Cabecera("Content-Length"), QList<QByteArray>{QByteArray::number(post.cuerpo.size())});
        QCOMPARE(post.Cabecera("Connection"), QList<QByteArray>{"close"});

        // The body as sent: fields in order, values raw, the bets readable with the announced alphabet.
        const QList<QByteArray> campos = post.cuerpo.split('&');
        QCOMPARE(campos.size(), 6);
        QCOMPARE(campos[0], QByteArray("juego=euromillones"));
        QCOMPARE(campos[1], QByteArray("origen=softkestrova"));
        // Six characters of "check=" and ten of value make 16.
        QVERIFY(campos[2].startsWith("check=") && campos[2].size() == 16);
        QCOMPARE(campos[3], QByteArray("check2=3"));
        QCOMPARE(campos[4], QByteArray("version=1.5"));
        QVERIFY(campos[5].startsWith("apuestas="));
        // The sixth character of the check value is a digit that tells which alphabet encoded the
        // bets. Skipping the six of "check=" and five more gives position 11.
        const int indice = campos[2].at(6 + 5) - '0';
        QVERIFY(indice >= 0 && indice <= 9);
        const std::string_view a = orbimalla::AlfabetosCodificacion[std::size_t(indice)];
        // The first 9 characters are "apuestas=". The separator U+00B7 is the two bytes C2 B7 in
        // UTF-8, so a split on B7 leaves a C2 at the end of each bet but the last, which the loop
        // adds to what it expects.
        const QList<QByteArray> cada = campos[5].mid(9).split('\xB7');  // the separator's second byte
        QCOMPARE(cada.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QByteArray esperada;
            // A value n is written as the alphabet's character n - 1. The first bet, 1 2 3 4 50 1
            // 11, uses indexes 0, 1, 2, 3, 49, 0 and 10, and stars share the alphabet with the
            // numbers.
            for (int c = 1; c <= 7; ++c) esperada += a[apuestas_(i + 1, c) - 1u];
            if (i < 2) esperada += '\xC2';  // first byte of U+00B7
            QCOMPARE(cada[i], esperada);
        }
        // Decoding the body as UTF-8 must give two whole separators for three bets.
        QCOMPARE(QString::fromUtf8(post.cuerpo).count(QChar(0x00B7)), 2);

        // Exactly one address is opened: the receptor's own, with the game, the origin and the
        // file name from its answer.
        QCOMPARE(
            AbrirUrl::Grabadas(),
            QList<QUrl>{QUrl(
                Base() + "/agencia/receptor?juego=euromillones&origen=softkestrova&nombre=S-2024-000381")});
    }

    void fallos_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("estado");  // `txtEstado` at the end; %1 is the peer's host
        QTest::addColumn<QString>("cuadro");  // error box, empty for none
        QTest::addColumn<int>("peticiones");  // requests the peer saw

        // The setting becomes "42" while the registry has "0042": numbers are matched as text, so
        // leading zeros count. Nothing is submitted, hence one request.
        QTest::newRow("receptor desconocido")
            << "receptor"
            << "Conectando ...\r\nObteniendo datos ...\r\nFin conexión ... Portal no activado"
            << "" << 1;
        QTest::newRow("juego no activado") << "juego"
                                           << "Conectando ...\r\nObteniendo datos ...\r\nFin conexión ... El "
                                              "Juego no esta activado en el portal"
                                           << "" << 1;
        QTest::newRow("registro inexistente (404)")
            << "404"
            << "Conectando ...\r\nFin conexión ... error en la conexión a Internet"
            << "" << 1;
        QTest::newRow("respuesta mal formada") << "malformada" << QString(kHastaEnviar) + "ERROR: 14\r\n"
                                               << "ERROR DE RESPUESTA DEL PORTAL (14)" << 2;
        // The code is compared with its case, so "ok" is not "OK" and the description is shown as
        // an error. The status has already announced the portal by then, yet no address is opened.
        QTest::newRow("codigo ok en minusculas")
            << "minusculas" << QString(kHastaEnviar) + "Abriendo portal ...\r\nERROR: Recibidas"
            << "ERROR: Recibidas" << 2;
        // The peer reads the request and stays silent, so it still counts as one.
        QTest::newRow("el registro nunca responde")
            << "calla-registro"
            << "Conectando ...\r\nFin conexión ... tiempo de espera agotado: 127.0.0.1 no respondió en 0.4 s"
            << "ERROR 4: tiempo de espera agotado: 127.0.0.1 no respondió en 0.4 s" << 1;
        // Here the status line and the box differ: only the box tells that the time ran out.
        QTest::newRow("el receptor nunca responde")
            << "calla-receptor" << QString(kHastaEnviar) + "ERROR: URL desconocida"
            << "ERROR 4: tiempo de espera agotado: 127.0.0.1 no respondió en 0.4 s" << 2;
        QTest::newRow("conexion rechazada") << "rechazada"
                                            << "Conectando ...\r\nFin conexión ... Connection refused"
                                            << "ERROR 1: Connection refused" << 0;
        // The receptor's address is rejected before anything is sent, so the peer sees only the
        // registry request.
        QTest::newRow("receptor que no es web")
            << "no-web"
            << "Conectando ...\r\nObteniendo datos ...\r\nDatos validados\r\nERROR: URL desconocida"
            << "ERROR 1002: la dirección del receptor no es http ni https: file:///etc/passwd" << 1;
    }
    void fallos() {
        QFETCH(QString, caso);
        QFETCH(QString, estado);
        QFETCH(QString, cuadro);
        QFETCH(int, peticiones);

        const QByteArray registro = "/zolbek/registroszolbek.xml";
        QString receptor = Base() + "/agencia/receptor";
        const char* juegos = "primitiva,euromillones";
        // Starts from an exchange that would succeed, and each case then spoils one thing, so the
        // expected failure has a single cause.
        par_->rutas["/agencia/receptor"] = {true, kRespuestaOk};
        if (caso == "receptor") ajustes_->FijarNumeroReceptor("42");
        if (caso == "juego") juegos = "primitiva,bonoloto";
        if (caso == "no-web") receptor = "file:///etc/passwd";
        if (caso == "malformada")
            par_->rutas["/agencia/receptor"] = {true, "<respuesta><ESTADO codigo=\"OK\">"};
        if (caso == "minusculas")
            par_->rutas["/agencia/receptor"] = {
                true, "<r><s><ESTADO codigo=\"ok\" descripcion=\"Recibidas\"/></s></r>"};
        if (caso == "calla-receptor") par_->rutas["/agencia/receptor"] = {false, {}};
        // Placed after the lines that may change the receptor or the games, because the registry
        // text is built from them here. The 404 case removes the route afterwards, since this line
        // would put it back.
        par_->rutas[registro] = {caso != "calla-registro", Registro(receptor, juegos)};
        if (caso == "404") par_->rutas.remove(registro);
        if (caso == "rechazada") {
            // A port that was just free: nothing listens there now.
            QTcpServer libre;
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            const quint16 puerto = libre.serverPort();
            libre.close();
            ajustes_->FijarDireccionRegistro(
                QString("http://127.0.0.1:%1/zolbek/registroszolbek.xml").arg(puerto));
        }

        QElapsedTimer reloj;
        reloj.start();
        ResultadoSellado r;
        Sellar(r);
        if (QTest::currentTestFailed()) return;
        // The limit is far above the 400 ms setting, to allow for a slow machine, but low enough
        // to show that the setting was applied.
        QVERIFY2(reloj.elapsed() < 5000, "the time-out setting must end a silent peer quickly");

        QCOMPARE(int(r.fin), int(ResultadoSellado::Fin::Fallido));
        QCOMPARE(QString::fromStdString(r.estado), estado);
        // The box is optional: an empty expected text means there must be none, not one with empty
        // text.
        QCOMPARE(r.cuadro.has_value(), !cuadro.isEmpty());
        if (r.cuadro) {
            QCOMPARE(QString::fromStdString(r.cuadro->texto), cuadro);
            QVERIFY(r.cuadro->tipo == orbimalla::CuadroSellado::Tipo::Error);
        }
        QCOMPARE(par_->recibidas.size(), peticiones);
        // None of these failures may lead to the browser.
        QVERIFY(AbrirUrl::Grabadas().isEmpty());
    }

    void soloSeAbrenDireccionesWeb() {
        // Three addresses with other schemes, and one with the right scheme but no host; each must
        // be refused.
        for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "http://"})
            QVERIFY2(!AbrirUrl::Abrir(QUrl(url)), url);
        QVERIFY(AbrirUrl::Abrir(QUrl("https://agencia.prueba/portal?x=1")));
        // The list holds only the accepted address, so a refused one leaves no record.
        QCOMPARE(AbrirUrl::Grabadas(), QList<QUrl>{QUrl("https://agencia.prueba/portal?x=1")});
    }
};

QTEST_MAIN(PortalLoopbackTest)
#include "portal_loopback_test.moc"
