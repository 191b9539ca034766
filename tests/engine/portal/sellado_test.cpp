/*
 * Runs Sellar from start to finish against a scripted HTTP client and a window that records what
 * it is told. The path under test is: ask for confirmation of a large sending, GET the registry,
 * find the receiver, check its game list and address, encode the bets, POST them, read the answer
 * and open the portal page. Prueba holds everything one run needs; a test changes one part of it,
 * calls Ejecutar and then checks the outcome, the log, the dialog box and how far the run got. The
 * log text is compared exactly, line endings included.
 */
#include "portal/sellado.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace orbimalla {
namespace {

using Fin = ResultadoSellado::Fin;
using Tipo = CuadroSellado::Tipo;

constexpr const char* kRegistroUrl = "https://registro.prueba/registroszolbek.xml";
constexpr const char* kReceptorUrl = "https://agencia.prueba/receptor";

// Places one receiver, 0042, at grandchild depth, where the registry reader looks. The arguments
// go into the attributes unescaped, so a quote, an ampersand or a "<" in them would break the XML.
// The default list has the game in capitals, so the runs also rely on the match ignoring letter
// case.
std::string Registro(const std::string& url = kReceptorUrl,
                     const std::string& juegos = "primitiva,EUROMILLONES") {
    return "<registro><agencias><RECEPTOR numero=\"0042\" url=\"" + url + "\" juegosactivados=\"" + juegos +
           "\" fecha=\"2024-05-01\"/></agencias></registro>";
}

// Gives the same prepared result to each call of a method and records the call. The addresses pile
// up in gets and posts, while cabeceras and cuerpo keep just the latest POST.
class ClienteFalso : public ClienteHttp {
  public:
    // The parts are the success flag, the body, and the error number with its text, which a
    // successful answer leaves empty.
    ResultadoHttp respuestaGet{true, Registro(), {}};
    ResultadoHttp respuestaPost{
        true,
        R"(<respuesta><r><ESTADO codigo="OK" descripcion="Recibido"/><FICHERO nombre="T-77"/></r></respuesta>)",
        {}};
    std::vector<std::string> gets, posts;
    Cabeceras cabeceras;
    std::string cuerpo;

    ResultadoHttp Get(const std::string& url) override {
        gets.push_back(url);
        return respuestaGet;
    }
    ResultadoHttp Post(const std::string& url, const Cabeceras& c, const std::string& b) override {
        posts.push_back(url);
        cabeceras = c;
        cuerpo = b;
        return respuestaPost;
    }
};

// Records the calls in order so that tests can check sequences, such as the counter being shown
// and then hidden. Confirmar answers no by default, so a question that comes up unexpectedly ends
// the run as Cancelado instead of passing unnoticed.
class VentanaFalsa : public VentanaSellado {
  public:
    bool respuesta = false;
    int preguntas = 0, cambiosEstado = 0;
    std::string pregunta, estado;
    std::vector<std::string> abiertas;
    std::vector<int32_t> contador;
    std::vector<bool> visible;

    bool Confirmar(std::string_view p) override {
        ++preguntas;
        // Copies the viewed text into a string, because the view may not outlive the call while
        // the tests read pregunta afterwards.
        pregunta = p;
        return respuesta;
    }
    void Estado(const std::string& t) override {
        ++cambiosEstado;
        // Each call replaces the text, so for the final value to equal r.estado, Sellar must hand
        // over the whole log and not just the new line.
        estado = t;
    }
    void MostrarContador(bool v) override { visible.push_back(v); }
    void Contador(int32_t v) override { contador.push_back(v); }
    void AbrirPortal(const std::string& url) override { abiertas.push_back(url); }
};

// Builds n valid bets, with rows and columns counted from 1. Row 1 is 11, 20, 29, 38, 47 with
// stars 2 and 7. The offsets 9 to 45 differ by less than 50, so the five numbers of a row are
// distinct; the stars are 5 apart modulo 11, so they differ too. Stars stay within 1 to 11 because
// 12 cannot be encoded. Numbers need not ascend: row 5 ends in 1.
TablaApuestas Apuestas(int32_t n) {
    TablaApuestas t(n, 7);
    for (int32_t i = 1; i <= n; ++i) {
        for (int c = 1; c <= 5; ++c) t(i, c) = static_cast<uint8_t>((i + c * 9) % 50 + 1);
        t(i, 6) = static_cast<uint8_t>(i % 11 + 1);
        t(i, 7) = static_cast<uint8_t>((i + 5) % 11 + 1);
    }
    return t;
}

// datos.apuestas points at the tabla of the same object, so a change to tabla before Ejecutar
// reaches Sellar. A copied Prueba would still point at the table of the original, so build each
// one in place.
struct Prueba {
    TablaApuestas tabla;
    DatosSellado datos;
    ClienteFalso http;
    VentanaFalsa ventana;
    // Not seeded here, so tests must not expect a fixed random choice; they read the chosen
    // alphabet back from the request.
    Aleatorio aleatorio;

    explicit Prueba(int32_t n = 3) : tabla(Apuestas(n)) {
        datos.numeroReceptor = "0042";
        datos.direccionRegistro = kRegistroUrl;
        datos.apuestas = &tabla;
        datos.cuantas = n;
    }
    ResultadoSellado Ejecutar() { return Sellar(datos, http, ventana, aleatorio); }
};

// Splits a form body into its fields without undoing any percent encoding, so sizes and values are
// those sent. If a name is repeated, the last value stays.
std::map<std::string, std::string> Campos(const std::string& cuerpo) {
    std::map<std::string, std::string> r;
    std::size_t desde = 0;
    // The last pair ends at size(), so desde becomes size() + 1 and the loop stops. With
    // "a=1&b=2", of size 7, desde goes 0, 4, 8. An empty body still makes one pass and yields an
    // empty name.
    while (desde <= cuerpo.size()) {
        std::size_t fin = cuerpo.find('&', desde);
        if (fin == std::string::npos) fin = cuerpo.size();
        const std::string par = cuerpo.substr(desde, fin - desde);
        const std::size_t igual = par.find('=');
        // Without an "=", igual is npos and igual + 1 wraps to 0, so the whole pair becomes both
        // name and value instead of throwing.
        r[par.substr(0, igual)] = par.substr(igual + 1);
        desde = fin + 1;
    }
    return r;
}

// The log up to the point where the registry entry is accepted; kHastaEnviar goes on to the moment
// of the POST. Tests append the expected ending, which shows at which stage the run stopped.
constexpr const char* kHastaValidar = "Conectando ...\r\nObteniendo datos ...\r\nDatos validados\r\n";
constexpr const char* kHastaEnviar =
    "Conectando ...\r\nObteniendo datos ...\r\nDatos validados\r\nGenerando ...\r\nEnviando Combinación "
    "...\r\n";

TEST(Sellar, EnvioCorrecto) {
    Prueba p(3);
    const ResultadoSellado r = p.Ejecutar();
    EXPECT_EQ(r.fin, Fin::Correcto);
    // The closing line has no line break after it, unlike the progress lines before it.
    EXPECT_EQ(r.estado, std::string(kHastaEnviar) + "Abriendo portal ...\r\nEnvío finalizado correctamente");
    EXPECT_EQ(p.ventana.estado, r.estado);
    ASSERT_TRUE(r.cuadro);
    EXPECT_EQ(r.cuadro->tipo, Tipo::Informacion);
    EXPECT_EQ(
        r.cuadro->texto,
        "Envío finalizado correctamente.\nContinue el proceso de sellado en el portal de su navegador.");
    EXPECT_EQ(p.http.gets, std::vector<std::string>{kRegistroUrl});
    EXPECT_EQ(p.http.posts, std::vector<std::string>{kReceptorUrl});
    const std::string portal =
        std::string(kReceptorUrl) + "?juego=euromillones&origen=softkestrova&nombre=T-77";
    EXPECT_EQ(p.ventana.abiertas, std::vector<std::string>{portal});
    EXPECT_EQ(r.urlPortal, portal);
    EXPECT_EQ(p.ventana.preguntas, 0);
    // The counter is set once, straight to 3, for these three bets, and it is hidden again after
    // being shown.
    EXPECT_EQ(p.ventana.contador, std::vector<int32_t>{3});
    EXPECT_EQ(p.ventana.visible, (std::vector<bool>{true, false}));

    // The request: fields in order, the bets decodable with the announced alphabet.
    EXPECT_THAT(p.http.cuerpo, ::testing::StartsWith("juego=euromillones&origen=softkestrova&check="));
    const auto campos = Campos(p.http.cuerpo);
    const std::string& check = campos.at("check");
    // The sixth character of check is the digit that names the alphabet used for the bets. It is
    // range-checked first because it is then used as an index.
    ASSERT_EQ(check.size(), 10u);
    EXPECT_EQ(campos.at("check2"), "3");
    EXPECT_EQ(campos.at("version"), "1.5");
    const int indice = check[5] - '0';
    ASSERT_TRUE(indice >= 0 && indice <= 9);
    // Encoding the same table with the announced index must reproduce the field, which ties check
    // and apuestas together although the index is not known beforehand.
    EXPECT_EQ(campos.at("apuestas"), CodificarApuestas(p.tabla, indice, 3).value());
    EXPECT_EQ(p.http.cabeceras,
              (ClienteHttp::Cabeceras{{"Content-type", "application/x-www-form-urlencoded"},
                                      {"Content-length", std::to_string(p.http.cuerpo.size())},
                                      {"Connection", "close"}}));
    // The bets never reach the log.
    EXPECT_EQ(r.estado.find(campos.at("apuestas")), std::string::npos);
}

// The limit is exclusive: 5000 goes out without a question, 5001 asks. The 5000 case is set to
// answer no, so it would end as Cancelado if the question were asked.
TEST(Sellar, ConfirmacionPorEncimaDe5000Apuestas) {
    struct Caso {
        int32_t apuestas;
        bool respuesta;
        int preguntas;
        Fin fin;
    };
    for (const Caso& c : {Caso{5000, false, 0, Fin::Correcto}, Caso{5001, false, 1, Fin::Cancelado},
                          Caso{5001, true, 1, Fin::Correcto}}) {
        Prueba p(c.apuestas);
        p.ventana.respuesta = c.respuesta;
        const ResultadoSellado r = p.Ejecutar();
        EXPECT_EQ(p.ventana.preguntas, c.preguntas) << c.apuestas;
        EXPECT_EQ(r.fin, c.fin) << c.apuestas;
        if (c.fin == Fin::Cancelado) {
            EXPECT_EQ(p.ventana.cambiosEstado, 0);  // the log is left as it was
            // The question comes before any network traffic, so refusing it leaves both request
            // lists empty.
            EXPECT_TRUE(p.http.gets.empty() && p.http.posts.empty());
            EXPECT_FALSE(r.cuadro);
        } else {
            // The separator stands between bets and not after the last one, hence the minus 2:
            // 5001 bets take 5001 * 9 - 2 = 45007 characters.
            EXPECT_EQ(Campos(p.http.cuerpo).at("check2"), std::to_string(c.apuestas));
            EXPECT_EQ(Campos(p.http.cuerpo).at("apuestas").size(),
                      static_cast<std::size_t>(c.apuestas) * 9 - 2);  // 7 bytes + 2-byte separator
        }
        if (c.preguntas) {
            EXPECT_EQ(p.ventana.pregunta,
                      "Se van a enviar a sellar al portal más de 5.000 apuestas, ¿ desea continuar de todas "
                      "formas ?");
        }
    }
}

TEST(Sellar, FallosDelRegistro) {
    struct Caso {
        const char* nombre;
        ResultadoHttp get;
        std::string numero;
        std::string estado;
        // Empty when the failure is told in the log alone. A network error or a missing attribute
        // opens a box; an unreadable registry, an unknown receiver or an inactive game does not.
        std::optional<std::string> cuadro;
    };
    const Caso casos[] = {
        {"sin red",
         {false, "", {1, "Connection refused"}},
         "0042",
         "Conectando ...\r\nFin conexión ... Connection refused",
         "ERROR 1: Connection refused"},
        {"no es XML",
         {true, "<html><body>Not found", {}},
         "0042",
         "Conectando ...\r\nFin conexión ... error en la conexión a Internet",
         std::nullopt},
        {"receptor desconocido",
         {true, Registro(), {}},
         "42",
         "Conectando ...\r\nObteniendo datos ...\r\nFin conexión ... Portal no activado",
         std::nullopt},
        {"juego no activado",
         {true, Registro(kReceptorUrl, "primitiva, euromillones"), {}},
         "0042",
         "Conectando ...\r\nObteniendo datos ...\r\nFin conexión ... El Juego no esta activado en el portal",
         std::nullopt},
        {"sin juegosactivados",
         {true, R"(<r><a><RECEPTOR numero="0042" url="https://x/y" fecha="1"/></a></r>)", {}},
         "0042",
         "Conectando ...\r\nObteniendo datos ...\r\nFin conexión ... falta el atributo juegosactivados en un "
         "elemento RECEPTOR",
         "ERROR 1001: falta el atributo juegosactivados en un elemento RECEPTOR"},
    };
    // "Obteniendo datos ..." enters the log once the registry has been parsed, so its absence
    // separates the first two cases from the others.
    for (const Caso& c : casos) {
        Prueba p;
        p.http.respuestaGet = c.get;
        p.datos.numeroReceptor = c.numero;
        const ResultadoSellado r = p.Ejecutar();
        EXPECT_EQ(r.fin, Fin::Fallido) << c.nombre;
        EXPECT_EQ(r.estado, c.estado) << c.nombre;
        EXPECT_EQ(p.ventana.estado, c.estado) << c.nombre;
        EXPECT_EQ(r.cuadro.has_value(), c.cuadro.has_value()) << c.nombre;
        // Both are tested so that a mismatch, already reported by the check before, does not lead
        // to reading an empty optional.
        if (r.cuadro && c.cuadro) {
            EXPECT_EQ(r.cuadro->texto, *c.cuadro) << c.nombre;
            EXPECT_EQ(r.cuadro->tipo, Tipo::Error);
        }
        EXPECT_TRUE(p.http.posts.empty()) << c.nombre;
        EXPECT_TRUE(p.ventana.abiertas.empty()) << c.nombre;
    }
}

// The registry is good in these cases and the run breaks at the POST or at its answer. "Abriendo
// portal ..." is logged before the code is judged, so it appears even in refusals where no page is
// opened. Only an exact "OK" is a success, and a blank description, such as two spaces, is
// replaced by "URL desconocida".
TEST(Sellar, FallosDelEnvioYDeLaRespuesta) {
    struct Caso {
        const char* nombre;
        ResultadoHttp post;
        std::string cola;  // log after "Enviando Combinación ...\r\n"
        std::string cuadro;
    };
    const Caso casos[] = {
        {"POST imposible",
         {false, "", {4, "tiempo de espera agotado"}},
         "ERROR: URL desconocida",
         "ERROR 4: tiempo de espera agotado"},
        {"respuesta mal formada",
         {true, "<respuesta><ESTADO codigo=\"OK\">", {}},
         "ERROR: 14\r\n",
         "ERROR DE RESPUESTA DEL PORTAL (14)"},
        {"respuesta vacía", {true, "", {}}, "ERROR: 16\r\n", "ERROR DE RESPUESTA DEL PORTAL (16)"},
        {"codigo en minúsculas",
         {true, R"(<r><a><ESTADO codigo="ok" descripcion="Aceptado"/></a></r>)", {}},
         "Abriendo portal ...\r\nERROR: Aceptado",
         "ERROR: Aceptado"},
        {"KO sin descripcion",
         {true, R"(<r><a><ESTADO codigo="KO" descripcion="  "/></a></r>)", {}},
         "Abriendo portal ...\r\nERROR: URL desconocida",
         "ERROR: URL desconocida"},
        {"sin ESTADO",
         {true, R"(<r><a><FICHERO nombre="f"/></a></r>)", {}},
         "Abriendo portal ...\r\nERROR: URL desconocida",
         "ERROR: URL desconocida"},
    };
    for (const Caso& c : casos) {
        Prueba p;
        p.http.respuestaPost = c.post;
        const ResultadoSellado r = p.Ejecutar();
        EXPECT_EQ(r.fin, Fin::Fallido) << c.nombre;
        EXPECT_EQ(r.estado, kHastaEnviar + c.cola) << c.nombre;
        ASSERT_TRUE(r.cuadro) << c.nombre;
        EXPECT_EQ(r.cuadro->tipo, Tipo::Error);
        EXPECT_EQ(r.cuadro->texto, c.cuadro) << c.nombre;
        EXPECT_TRUE(p.ventana.abiertas.empty()) << c.nombre;
    }
}

// The address is checked after the receiver and its game are accepted but before the bets are
// encoded, so the log stops right after "Datos validados". Another scheme, no scheme and an empty
// address are all refused with number 1002.
TEST(Sellar, SoloSeEnviaYSeAbreUnaDireccionWeb) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://agencia/x", "agencia.prueba/x", ""}) {
        Prueba p;
        p.http.respuestaGet = {true, Registro(url), {}};
        const ResultadoSellado r = p.Ejecutar();
        EXPECT_EQ(r.fin, Fin::Fallido) << url;
        EXPECT_EQ(r.estado, std::string(kHastaValidar) + "ERROR: URL desconocida") << url;
        ASSERT_TRUE(r.cuadro);
        EXPECT_THAT(r.cuadro->texto, ::testing::StartsWith("ERROR 1002: ")) << url;
        EXPECT_TRUE(p.http.posts.empty()) << url;
        EXPECT_TRUE(p.ventana.abiertas.empty()) << url;
    }
    // The scheme is matched in either letter case, and plain HTTP is accepted as well as HTTPS.
    Prueba p;
    p.http.respuestaGet = {true, Registro("HTTP://agencia.prueba/r"), {}};
    EXPECT_EQ(p.Ejecutar().fin, Fin::Correcto);
}

// One bet that cannot be encoded stops the whole sending: row 1 is valid here, yet it is not sent
// without row 2.
TEST(Sellar, ApuestasQueNoSePuedenCodificarNoSeEnvian) {
    Prueba p(2);
    p.tabla(2, 7) = 12;  // star 12 has no letter to be written with
    const ResultadoSellado r = p.Ejecutar();
    EXPECT_EQ(r.fin, Fin::Fallido);
    EXPECT_EQ(r.estado, std::string(kHastaValidar) + "Generando ...\r\nERROR: URL desconocida");
    ASSERT_TRUE(r.cuadro);
    EXPECT_THAT(r.cuadro->texto, ::testing::StartsWith("ERROR 1003: "));
    EXPECT_TRUE(p.http.posts.empty());
    EXPECT_EQ(p.ventana.visible, (std::vector<bool>{true, false}));  // the counter is hidden again
}

// The XML reader turns the attribute into "a b&juego=otro#x", which must then be percent-encoded
// as one value. Left as it stands, the "&" would begin a second juego parameter and the "#" would
// cut off the rest as a fragment.
TEST(Sellar, ElNombreDelFicheroNoPuedeAnadirParametrosALaPagina) {
    Prueba p;
    p.http.respuestaPost = {
        true, R"(<r><a><ESTADO codigo="OK"/><FICHERO nombre="a b&amp;juego=otro#x"/></a></r>)", {}};
    const ResultadoSellado r = p.Ejecutar();
    ASSERT_EQ(r.fin, Fin::Correcto);
    EXPECT_EQ(r.urlPortal, std::string(kReceptorUrl) +
                               "?juego=euromillones&origen=softkestrova&nombre=a%20b%26juego%3Dotro%23x");
}

}  // namespace
}  // namespace orbimalla
