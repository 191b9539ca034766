#include "files/base_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "messages/catalogo_mensajes.h"

namespace orbimalla {
namespace {

namespace fs = std::filesystem;

fs::path CarpetaTemporal(const std::string& nombre) {
    const fs::path p = fs::temp_directory_path() / ("orbimalla_" + nombre + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string LeerFichero(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A setup that touches every kind of field.
struct Montaje {
    EstadoPrograma estado;
    ConfigFiltros filtros;
    FiltrosActivados activados{};
    ConfigReduccion reduccion;

    Montaje() {
        for (int n : {3, 17, 42, 50}) estado.base.MarcarNumero(n, true);
        for (int e : {1, 11}) estado.base.MarcarEstrella(e, true);
        estado.CombinacionGanadora = {4, 8, 15, 16, 23, 2, 9};
        ConfigFiltros& f = filtros;
        f.Bajos.Poner(0, true);
        f.Bajos.Poner(5, true);
        f.Altos.Poner(2, true);
        f.Decena4050.Poner(1, true);
        f.FigurasDecenas.Poner(3, true);
        f.FigurasDecenas.Poner(7, true);
        f.Distancia12Minima = 1, f.Distancia12Maxima = 9, f.Distancia45Maxima = 12;
        f.Distancia15Minima = 10, f.Distancia15Maxima = 44, f.DistanciasOrdenadas = 1;
        f.Grupos[0].Numeros.Poner(1, true);
        f.Grupos[0].Aciertos.Poner(1, true);
        f.Grupos[119].Numeros.Poner(50, true);
        f.Grupos[119].Aciertos.Poner(0, true);
        f.ParesActivos.Poner(2, true);
        f.NumerosSeguidos.Poner(1, true);
        f.FigurasSeguidos.Poner(1, true);
        f.Intervalos[0] = {100, 150};
        f.Intervalos[5] = {15, 240};
        f.TerminadosEn[0].Poner(0, true);
        f.TerminadosEn[9].Poner(1, true);
        f.SumaTerminacionesMinimo = 7;
        f.SumaTerminacionesMaximo = 33;
        f.FigurasTerminaciones.Poner(7, true);
        f.GruposRelacionados[0].Subgrupos[0].Poner(5, true);
        f.GruposRelacionados[0].Subgrupos[1].Poner(6, true);
        f.GruposRelacionados[0].Condiciones[2].Poner(4, true);
        f.GruposRelacionados[39].Subgrupos[0].Poner(49, true);
        f.GruposRelacionados[39].Condiciones[0].Poner(1, true);
        f.Bola[4].Poner(50, true);
        activados[kDecenas] = activados[kGruposRelacionados] = activados[kPosiciones] = true;
        reduccion.Tipo = 2;
        reduccion.Porcentaje = "95";
        reduccion.NuApuestas = "340";
        reduccion.ActivarCiclos = false;
        reduccion.Aleatorio = true;
        reduccion.Estrellas = 1;
    }
};

TEST(GenerarXMLBase, EscribeElDocumentoLineaALinea) {
    Montaje m;
    const std::string texto = GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion,
                                             {"C:\\Mis apuestas\\R&D <'1'>.txt", "12/12/2026", "23:05:00"});
    const std::string esperado =
        "<XML>\r\n<BASE>\r\n"
        "<DatosGeneracionFicheroXML fecha='12/12/2026' hora='23:05:00'/>\r\n"
        "<Programa nombre='ORBIMALLA' version='3.7Z' />\r\n"
        "<Combinacion>\r\n<Base_Numeros numeros='3,17,42,50'/>\r\n<Base_Estrellas estrellas='1,11'/>\r\n"
        "</Combinacion>\r\n"
        "<CombinacionGanadora valor='4,8,15,16,23,2,9' />\r\n"
        "<BaseASCII valor='C:\\Mis apuestas\\R&#38;D &#60;&#39;1&#39;>.txt' />\r\n"
        "<Filtros>\r\n"
        "<Filtro nombre='ALTOSBAJOS' activado='0'>\r\n<Bajos valores='0,5' />\r\n<Altos valores='2' />\r\n"
        "</Filtro>\r\n"
        "<Filtro nombre='DECENAS' activado='1'>\r\n<Decena0109 valores='' />\r\n<Decena1019 valores='' />\r\n"
        "<Decena2029 valores='' />\r\n<Decena3039 valores='' />\r\n<Decena4050 valores='1' />\r\n"
        "<FigurasDecenas valores='0,0,1,0,0,0,1'/>\r\n</Filtro>\r\n"
        "<Filtro nombre='DISTANCIAS' activado='0'>\r\n<Distancia12Minima valor='1' />\r\n"
        "<Distancia12Maxima valor='9' />\r\n<Distancia23Minima valor='0' />\r\n<Distancia23Maxima valor='0' "
        "/>\r\n"
        "<Distancia34Minima valor='0' />\r\n<Distancia34Maxima valor='0' />\r\n<Distancia45Minima valor='0' "
        "/>\r\n"
        "<Distancia45Maxima valor='12' />\r\n<Distancia15Minima valor='10' />\r\n"
        "<Distancia15Maxima valor='44' />\r\n<DistanciasOrdenadas valor='1' />\r\n</Filtro>\r\n"
        "<Filtro nombre='GRUPOS' activado='0'>\r\n<grupo numero='1'>\r\n<numeros valores='1' />\r\n"
        "<aciertos valores='1' />\r\n</grupo>\r\n<grupo numero='120'>\r\n<numeros valores='50' />\r\n"
        "<aciertos valores='0' />\r\n</grupo>\r\n</Filtro>\r\n"
        "<Filtro nombre='PARESIMPARES' activado='0'>\r\n<ParesActivos valores='2' />\r\n</Filtro>\r\n"
        "<Filtro nombre='SEGUIDOS' activado='0'>\r\n<NumerosSeguidos valores='1' />\r\n"
        "<FigurasSeguidos valores='1,0,0,0,0,0,0'/>\r\n</Filtro>\r\n"
        "<Filtro nombre='SUMAS' activado='0'>\r\n<intervalos>\r\n<intervalo numero='1' suma='100-150'/>\r\n"
        "<intervalo numero='2' suma='0-0'/>\r\n<intervalo numero='3' suma='0-0'/>\r\n"
        "<intervalo numero='4' suma='0-0'/>\r\n<intervalo numero='5' suma='0-0'/>\r\n"
        "<intervalo numero='6' suma='15-240'/>\r\n</intervalos>\r\n</Filtro>\r\n"
        "<Filtro nombre='TERMINACIONES' activado='0'>\r\n<TerminadosEn id='0' valores='0' />\r\n"
        "<TerminadosEn id='1' valores='' />\r\n<TerminadosEn id='2' valores='' />\r\n"
        "<TerminadosEn id='3' valores='' />\r\n<TerminadosEn id='4' valores='' />\r\n"
        "<TerminadosEn id='5' valores='' />\r\n<TerminadosEn id='6' valores='' />\r\n"
        "<TerminadosEn id='7' valores='' />\r\n<TerminadosEn id='8' valores='' />\r\n"
        "<TerminadosEn id='9' valores='1' />\r\n<SumaTerminaciones suma='7-33'/>\r\n"
        "<FigurasTerminaciones valores='0,0,0,0,0,0,1'/>\r\n</Filtro>\r\n"
        "<Filtro nombre='GRUPOSRELACIONADOS' activado='1'>\r\n<grupo numero='1'>\r\n<subgrupos>\r\n"
        "<subgrupo numero='1' numeros='5' />\r\n<subgrupo numero='2' numeros='6' />\r\n</subgrupos>\r\n"
        "<condiciones>\r\n<aciertos bloque='3' valores='4' />\r\n</condiciones>\r\n</grupo>\r\n"
        "<grupo numero='40'>\r\n<subgrupos>\r\n<subgrupo numero='157' numeros='49' />\r\n</subgrupos>\r\n"
        "<condiciones>\r\n<aciertos bloque='1' valores='1' />\r\n</condiciones>\r\n</grupo>\r\n</Filtro>\r\n"
        "<Filtro nombre='POSICIONES' activado='1'>\r\n<Bola id='1' valores='' />\r\n<Bola id='2' valores='' "
        "/>\r\n"
        "<Bola id='3' valores='' />\r\n<Bola id='4' valores='' />\r\n<Bola id='5' valores='50' "
        "/>\r\n</Filtro>\r\n"
        "</Filtros>\r\n"
        "<Reduccion>\r\n<Tipo descripcion='3 (n-2)' valor='2' />\r\n<Porcentaje valor='95' />\r\n"
        "<NuApuestas valor='340' />\r\n<ActivarCiclos valor='0' />\r\n<Aleatorio valor='1' />\r\n"
        "<Estrellas descripcion='1 (n-1)' valor='1' />\r\n</Reduccion>\r\n"
        "</BASE>\r\n</XML>\r\n";
    EXPECT_EQ(texto, esperado);
}

// Everything saved comes back, from a main window that held something else before.
TEST(BaseXML, GuardarYAbrirRestauraTodo) {
    Montaje m;
    const fs::path carpeta = CarpetaTemporal("xml");
    const fs::path ruta = carpeta / "mi base";  // no extension: saved as typed
    const std::string texto =
        GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion, FechaHoraActuales());
    const ResultadoGuardarXML g = GuardarBaseXML(ruta, texto, kEspanol);
    ASSERT_TRUE(g.ok) << g.mensaje;
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()),
              1);  // no temporary left

    SituacionApertura antes;
    antes.base.MarcarNumero(1, true);
    antes.activados[kAltosBajos] = true;
    antes.CombinacionGanadora = {0, 0, 0, 0, 0, 0, 0};
    const ResultadoAperturaXML r = AbrirBaseXML(ruta, antes, kEspanol);
    EXPECT_EQ(r.ErroresApertura, "");
    EXPECT_EQ(r.mensajeErrores, "");
    EXPECT_FALSE(r.BaseDesdeASCII);
    EXPECT_TRUE(r.combinacionLeida);
    EXPECT_EQ(r.base.numeros, m.estado.base.numeros);
    EXPECT_EQ(r.base.estrellas, m.estado.base.estrellas);
    EXPECT_EQ(r.CombinacionGanadora, m.estado.CombinacionGanadora);
    EXPECT_TRUE(r.Filtros == m.filtros);
    EXPECT_EQ(r.activados, m.activados);
    EXPECT_EQ(r.Reduccion, m.reduccion);

    EstadoPrograma estado;
    estado.EliminadasPorFiltro[1] = 5;
    estado.BaseGuardada = false;
    ConfigFiltros filtros;
    FiltrosActivados activados{};
    ConfigReduccion reduccion;
    AplicarAperturaXML(r, estado, filtros, activados, reduccion);
    EXPECT_TRUE(estado.BaseGuardada);
    EXPECT_EQ(estado.EliminadasPorFiltro[1], 0);
    EXPECT_TRUE(filtros == m.filtros);
    fs::remove_all(carpeta);
}

// The optimiser's two settings come back; a base that never set them is written and read as
// before they existed.
TEST(BaseXML, LosAjustesDelOptimizadorVanYVuelven) {
    Montaje m;
    const std::string sinOptimizar =
        GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion, FechaHoraActuales());
    EXPECT_EQ(sinOptimizar.find("Optimizacion"), std::string::npos);

    m.reduccion.optimizar = true;
    m.reduccion.segundosOptimizacion = 45;
    const std::string texto =
        GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion, FechaHoraActuales());
    EXPECT_NE(texto.find("<Optimizacion activado='1' segundos='45' />\r\n</Reduccion>"), std::string::npos);
    const ResultadoAperturaXML r = AbrirBaseXMLTexto(texto, SituacionApertura{}, kEspanol);
    EXPECT_EQ(r.ErroresApertura, "");
    EXPECT_EQ(r.Reduccion, m.reduccion);

    // Off, with a time kept for when it is ticked again.
    m.reduccion.optimizar = false;
    const ResultadoAperturaXML apagado =
        AbrirBaseXMLTexto(GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion, FechaHoraActuales()),
                          SituacionApertura{}, kEspanol);
    EXPECT_FALSE(apagado.Reduccion.optimizar);
    EXPECT_EQ(apagado.Reduccion.segundosOptimizacion, 45);

    // A file without the element leaves the window's settings as they were, with no error line.
    SituacionApertura antes;
    antes.Reduccion.optimizar = true;
    antes.Reduccion.segundosOptimizacion = 12;
    const ResultadoAperturaXML viejo = AbrirBaseXMLTexto(sinOptimizar, antes, kEspanol);
    EXPECT_EQ(viejo.ErroresApertura, "");
    EXPECT_TRUE(viejo.Reduccion.optimizar);
    EXPECT_EQ(viejo.Reduccion.segundosOptimizacion, 12);

    // A time out of range is reported like any other bad value and not taken.
    const ResultadoAperturaXML malo = AbrirBaseXMLTexto(
        "<XML><BASE><Reduccion><Optimizacion activado='1' segundos='0' /></Reduccion></BASE></XML>", antes,
        kEspanol);
    EXPECT_NE(malo.ErroresApertura, "");
    EXPECT_EQ(malo.Reduccion.segundosOptimizacion, 12);
}

TEST(BaseXML, GuardarSobreUnFicheroLoReemplazaYSiFallaNoLoToca) {
    const fs::path carpeta = CarpetaTemporal("xml_guardar");
    const fs::path ruta = carpeta / "base.xml";
    std::ofstream(ruta) << "antiguo";
    Montaje m;
    const std::string texto = GenerarXMLBase(m.estado, m.filtros, m.activados, m.reduccion, {});
    ASSERT_TRUE(GuardarBaseXML(ruta, texto, kEspanol).ok);
    EXPECT_NE(LeerFichero(ruta).find("<Base_Numeros numeros='3,17,42,50'"), std::string::npos);

    // A text that does not parse is not written, and the old file stays.
    const ResultadoGuardarXML mal = GuardarBaseXML(ruta, "<XML><BASE>", kEspanol);
    EXPECT_FALSE(mal.ok);
    EXPECT_EQ(mal.mensaje.rfind("ERROR AL GUARDAR EL FICHERO (", 0), 0u) << mal.mensaje;
    EXPECT_NE(LeerFichero(ruta).find("<Base_Numeros"), std::string::npos);

    // A folder in the way, or a folder that does not exist: message 28, nothing left behind.
    fs::create_directories(carpeta / "ocupado" / "dentro");
    EXPECT_FALSE(GuardarBaseXML(carpeta / "ocupado", texto, kIngles).ok);
    EXPECT_TRUE(fs::exists(carpeta / "ocupado" / "dentro"));
    const ResultadoGuardarXML sin = GuardarBaseXML(carpeta / "no" / "hay" / "base.xml", texto, kIngles);
    EXPECT_EQ(sin.mensaje, "ERROR SAVING FILE (File or folder not found)");
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 2);

    // A name at the system's length limit still saves.
    const fs::path larga = carpeta / (std::string(251, 'b') + ".xml");
    EXPECT_TRUE(GuardarBaseXML(larga, texto, kEspanol).ok);
    EXPECT_TRUE(fs::exists(larga));
    fs::remove_all(carpeta);
}

// Fixtures of the reader: a document, the mode, and what must come out.
struct CasoApertura {
    const char* nombre;
    const char* xml;
    ModoBase modo;
    std::function<void(const ResultadoAperturaXML&, const SituacionApertura&)> comprobar;
};

SituacionApertura Previa(ModoBase modo) {
    SituacionApertura s;
    s.modo = modo;
    for (int n : {1, 2, 3, 4, 5, 6}) s.base.MarcarNumero(n, true);
    s.base.MarcarEstrella(1, true);
    s.base.MarcarEstrella(2, true);
    s.activados[kSumas] = true;
    s.Reduccion.Estrellas = 1;
    return s;
}

class AperturaXML : public ::testing::TestWithParam<CasoApertura> {};

TEST_P(AperturaXML, LeeLoQueDebe) {
    const CasoApertura& c = GetParam();
    const SituacionApertura antes = Previa(c.modo);
    c.comprobar(AbrirBaseXMLTexto(c.xml, antes, kEspanol), antes);
}

const ConfigFiltros kFiltrosReiniciados{};

INSTANTIATE_TEST_SUITE_P(
    Casos, AperturaXML,
    ::testing::Values(
        CasoApertura{
            "seccionesBajoLaRaiz",
            "<XML><Combinacion><Base_Numeros numeros='9,10'/></Combinacion>"
            "<Filtros><Filtro nombre='SUMAS' activado='0'><intervalos><intervalo numero='1' suma='20-30'/>"
            "</intervalos></Filtro></Filtros><CombinacionGanadora valor='9,9,9,9,9,9,9'/></XML>",
            ModoBase::DesdeCero,
            [](const ResultadoAperturaXML& r, const SituacionApertura& a) {
                EXPECT_EQ(r.ErroresApertura, "");
                EXPECT_FALSE(r.combinacionLeida);
                EXPECT_EQ(r.base.numeros, a.base.numeros);
                EXPECT_EQ(r.CombinacionGanadora, a.CombinacionGanadora);
                EXPECT_EQ(r.activados, a.activados);
                EXPECT_TRUE(r.Filtros == kFiltrosReiniciados);
            }},
        CasoApertura{"numerosFueraDeLaRejillaSeIgnoran",
                     "<XML><BASE><Combinacion><Base_Numeros numeros='0,5,51,12'/>"
                     "<Base_Estrellas estrellas='12,3'/></Combinacion></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         EXPECT_EQ(r.ErroresApertura, "");
                         EXPECT_TRUE(r.combinacionLeida);
                         EXPECT_EQ(r.base.ContarNumeros(), 2);
                         EXPECT_TRUE(r.base.Numero(5) && r.base.Numero(12));
                         EXPECT_EQ(r.base.ContarEstrellas(), 1);
                         EXPECT_TRUE(r.base.Estrella(3));
                     }},
        CasoApertura{"numerosVaciosDesmarcan",
                     "<XML><BASE><Combinacion><Base_Numeros numeros=''/></Combinacion></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         EXPECT_EQ(r.base.ContarNumeros(), 0);
                         EXPECT_EQ(r.base.ContarEstrellas(), 0);
                         EXPECT_EQ(r.ErroresApertura, "");
                     }},
        CasoApertura{"estrellaGanadoraMayorDe11",
                     "<XML><BASE><CombinacionGanadora valor='1,2,3,4,5,12,3' /></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         EXPECT_EQ(r.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 0, 3}));
                         EXPECT_EQ(r.ErroresApertura, "COMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\n");
                         EXPECT_EQ(r.mensajeErrores,
                                   "ERRORES detectados al abrir la BASE:\r\n\r\n"
                                   "COMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\n");
                     }},
        CasoApertura{"ganadoraCortaConservaElResto",
                     "<XML><BASE><CombinacionGanadora valor='10,20' /></BASE></XML>", ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura& a) {
                         EXPECT_EQ(r.CombinacionGanadora[0], 10);
                         EXPECT_EQ(r.CombinacionGanadora[1], 20);
                         EXPECT_EQ(r.CombinacionGanadora[2], a.CombinacionGanadora[2]);
                     }},
        CasoApertura{
            "nombresEnMinusculas",
            "<xml><base><combinacion><base_numeros numeros='7'/></combinacion>"
            "<filtros><filtro nombre='sumas' activado='1'><INTERVALOS><cualquiera numero='2' suma='20-30'/>"
            "</INTERVALOS></filtro></filtros><reduccion><ncolumnas valor='77'/></reduccion></base></xml>",
            ModoBase::DesdeCero,
            [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                EXPECT_EQ(r.ErroresApertura, "");
                EXPECT_TRUE(r.base.Numero(7));
                EXPECT_TRUE(r.activados[kSumas]);
                EXPECT_EQ(r.Filtros.Intervalos[1], (Intervalo{20, 30}));
                EXPECT_EQ(r.Reduccion.NuApuestas, "77");
            }},
        CasoApertura{"atributosConOtraMayuscula",
                     "<XML><BASE><Filtros><Filtro Nombre='SUMAS' activado='0'/>"
                     "<Filtro nombre='PARESIMPARES' Activado='1'><ParesActivos valores='3'/></Filtro>"
                     "</Filtros></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura& a) {
                         EXPECT_EQ(r.activados, a.activados);  // the first is skipped, the second unreadable
                         EXPECT_EQ(r.ErroresApertura, "PARES E IMPARES : Falta el atributo 'activado'\r\n");
                         EXPECT_TRUE(r.Filtros.ParesActivos.Permite(3));
                     }},
        CasoApertura{"subgruposEnHuecos2y3",
                     "<XML><BASE><Filtros><Filtro nombre='GRUPOSRELACIONADOS' activado='1'><grupo numero='3'>"
                     "<subgrupos><subgrupo numero='10' numeros='1,2' /><subgrupo numero='11' numeros='3' />"
                     "</subgrupos><condiciones><aciertos bloque='2' valores='1' /></condiciones></grupo>"
                     "</Filtro></Filtros></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         const GrupoRelacionado& g = r.Filtros.GruposRelacionados[2];
                         EXPECT_TRUE(g.Subgrupos[0].Contiene(1) && g.Subgrupos[0].Contiene(2));
                         EXPECT_TRUE(g.Subgrupos[1].Contiene(3));
                         EXPECT_TRUE(g.Subgrupos[2].Vacio());
                         EXPECT_TRUE(g.Condiciones[1].Permite(1));
                         EXPECT_EQ(r.ErroresApertura, "");
                     }},
        CasoApertura{
            "desdeFicheroConservaLaSeleccion",
            "<XML><BASE><Combinacion><Base_Numeros numeros='9'/></Combinacion>"
            "<BaseASCII valor='C:\\a.txt' /><Reduccion><Estrellas valor='0' /></Reduccion></BASE></XML>",
            ModoBase::DesdeFichero,
            [](const ResultadoAperturaXML& r, const SituacionApertura& a) {
                EXPECT_FALSE(r.combinacionLeida);
                EXPECT_EQ(r.base.numeros, a.base.numeros);
                EXPECT_FALSE(r.BaseDesdeASCII);
                EXPECT_EQ(r.Reduccion.Estrellas, 3);
            }},
        CasoApertura{"baseDesdeASCII", "<XML><BASE><BaseASCII valor='C:\\R&#38;D\\a.txt' /></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         EXPECT_TRUE(r.BaseDesdeASCII);
                         EXPECT_EQ(
                             r.mensajeBaseASCII,
                             "AVISO : La Base fue importada desde el fichero en ASCII: (C:\\R&D\\a.txt)\r\n"
                             "Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su "
                             "Combinación parta de dicho fichero.");
                     }},
        CasoApertura{"otroProgramaYFecha",
                     "<XML><BASE><DatosGeneracionFicheroXML fecha='x' hora='y'/><Programa nombre='OTRO' "
                     "version='9'/><Filtros><Filtro nombre='DISTANCIAS' activado='1'><Distancia23Maxima "
                     "valor='8'/></Filtro></Filtros></BASE></XML>",
                     ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                         EXPECT_EQ(r.ErroresApertura, "");
                         EXPECT_EQ(r.Filtros.Distancia23Maxima, 8);
                         EXPECT_TRUE(r.activados[kDistancias]);
                     }},
        CasoApertura{
            "listasDeBlancos",
            "<XML><BASE><Filtros><Filtro nombre='ALTOSBAJOS' activado='1'><Bajos valores='  '/></Filtro>"
            "<Filtro nombre='DECENAS' activado='1'><FigurasDecenas valores=' '/></Filtro>"
            "</Filtros></BASE></XML>",
            ModoBase::DesdeCero,
            [](const ResultadoAperturaXML& r, const SituacionApertura&) {
                EXPECT_EQ(r.ErroresApertura, "DECENAS : No coinciden los tipos: ' '\r\n");
            }},
        CasoApertura{"noEsXML", "<XML><BASE><Combinacion>", ModoBase::DesdeCero,
                     [](const ResultadoAperturaXML& r, const SituacionApertura& a) {
                         EXPECT_TRUE(r.ficheroIlegible);
                         EXPECT_EQ(r.ErroresApertura, "FICHERO : ERROR AL ABRIR EL FICHERO\r\n");
                         EXPECT_EQ(r.base.numeros, a.base.numeros);
                         EXPECT_TRUE(r.Filtros == kFiltrosReiniciados);
                     }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One bad value of every kind, in every section: one line per section (one per child of the
// reduction), with the last problem met; what could be read is kept.
const char* const kTodoMal =
    "<XML><BASE>"
    "<Combinacion><Base_Numeros numeros='3,x,7'/><Base_Estrellas estrellas='2,,5'/></Combinacion>"
    "<CombinacionGanadora valor='1,2,3,4,5,12,3' />"
    "<BaseASCII />"
    "<Filtros>"
    "<Filtro nombre='ALTOSBAJOS' activado='1'><Bajos valores='1,9'/><Altos valores='2'/></Filtro>"
    "<Filtro nombre='DECENAS' activado='2'><FigurasDecenas valores='1,0,1'/></Filtro>"
    "<Filtro nombre='DISTANCIAS' activado='1'><Distancia12Minima valor='abc'/><Distancia12Maxima valor='7'/>"
    "</Filtro>"
    "<Filtro nombre='GRUPOS' activado='1'><grupo numero='121'><numeros valores='1'/></grupo>"
    "<grupo numero='2'><numeros valores='4,60'/><aciertos valores='1'/></grupo></Filtro>"
    "<Filtro nombre='PARESIMPARES' activado='1'><ParesActivos valores='6'/></Filtro>"
    "<Filtro nombre='SEGUIDOS' activado='1'><FigurasSeguidos valores='1,1,1,1,1,1,1,1'/></Filtro>"
    "<Filtro nombre='SUMAS' activado='1'><intervalos><intervalo numero='1' suma='20-x'/>"
    "<intervalo numero='2' suma='30'/></intervalos></Filtro>"
    "<Filtro nombre='TERMINACIONES' activado='1'><TerminadosEn id='10' valores='1'/>"
    "<SumaTerminaciones suma='5-300'/></Filtro>"
    "<Filtro nombre='GRUPOSRELACIONADOS' activado='1'><grupo numero='1'><subgrupos><s numeros='1'/>"
    "<s numeros='2'/><s numeros='3'/><s numeros='4'/><s numeros='5'/></subgrupos></grupo></Filtro>"
    "<Filtro nombre='POSICIONES' activado='1'><Bola id='1' valores='0'/></Filtro>"
    "<Filtro nombre='OTRO' activado='x'/><Filtro activado='x'/>"
    "</Filtros>"
    "<Reduccion><Tipo valor='7'/><Porcentaje/><NuApuestas valor='12'/><ActivarCiclos valor='x'/>"
    "<Aleatorio valor='1'/><Estrellas valor='2'/></Reduccion>"
    "</BASE></XML>";

TEST(BaseXML, UnValorMaloDeCadaTipoDaUnaLineaPorSeccion) {
    const SituacionApertura antes = Previa(ModoBase::DesdeCero);
    const ResultadoAperturaXML r = AbrirBaseXMLTexto(kTodoMal, antes, kEspanol);
    EXPECT_EQ(r.ErroresApertura,
              "NUMEROS : No coinciden los tipos: ''\r\n"
              "COMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\n"
              "BASE ASCII : Falta el atributo 'valor'\r\n"
              "ALTOS Y BAJOS : Valor fuera de rango: 9\r\n"
              "DECENAS : Valor fuera de rango: 2\r\n"
              "DISTANCIAS : No coinciden los tipos: 'abc'\r\n"
              "GRUPOS DE NUMEROS : Valor fuera de rango: 60\r\n"
              "PARES E IMPARES : Valor fuera de rango: 6\r\n"
              "SEGUIDOS : Más de 7 figuras\r\n"
              "SUMAS : Suma no válida: '30'\r\n"
              "TERMINACIONES : Valor fuera de rango: 300\r\n"
              "GRUPOSRELACIONADOS : Más de 4 subgrupos\r\n"
              "POSICIONES : Valor fuera de rango: 0\r\n"
              "REDUCCION : Valor fuera de rango: 7\r\n"
              "REDUCCION : Falta el atributo 'valor'\r\n"
              "REDUCCION : No coinciden los tipos: 'x'\r\n");
    // What could be read stays.
    EXPECT_EQ(r.base.ContarNumeros(), 2);
    EXPECT_TRUE(r.base.Numero(3) && r.base.Numero(7));
    EXPECT_TRUE(r.base.Estrella(2) && r.base.Estrella(5));
    EXPECT_TRUE(r.Filtros.Bajos.Permite(1));
    EXPECT_TRUE(r.Filtros.Altos.Permite(2));
    EXPECT_FALSE(r.activados[kDecenas]);
    EXPECT_TRUE(r.Filtros.FigurasDecenas.Permite(1) && r.Filtros.FigurasDecenas.Permite(3));
    EXPECT_EQ(r.Filtros.Distancia12Minima, 0);
    EXPECT_EQ(r.Filtros.Distancia12Maxima, 7);
    EXPECT_TRUE(r.Filtros.Grupos[1].Numeros.Contiene(4));
    EXPECT_TRUE(r.Filtros.Grupos[1].Aciertos.Permite(1));
    EXPECT_EQ(r.Filtros.FigurasSeguidos.v, (std::array<uint8_t, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.Filtros.Intervalos[0], (Intervalo{20, 0}));
    EXPECT_EQ(r.Filtros.SumaTerminacionesMinimo, 5);
    EXPECT_EQ(r.Filtros.SumaTerminacionesMaximo, 45);
    EXPECT_TRUE(r.Filtros.GruposRelacionados[0].Subgrupos[3].Contiene(4));
    EXPECT_EQ(r.Reduccion.Tipo, antes.Reduccion.Tipo);
    EXPECT_EQ(r.Reduccion.NuApuestas, "12");
    EXPECT_TRUE(r.Reduccion.Aleatorio);
    EXPECT_EQ(r.Reduccion.Estrellas, 2);

    // The same lines carry the English labels.
    const ResultadoAperturaXML en = AbrirBaseXMLTexto(kTodoMal, antes, kIngles);
    std::string etiquetas;
    std::istringstream lineas(en.ErroresApertura);
    for (std::string l; std::getline(lineas, l);) etiquetas += l.substr(0, l.find(" : ")) + "|";
    EXPECT_EQ(
        etiquetas,
        "NUMBERS|WINNING NUMBERS|BASE ASCII|LOW AND HIGH NUMBERS|TENS|DISTANCES|GROUPS OF NUMBERS|"
        "ODD AND EVEN NUMBERS|FOLLOWED NUMBERS|SUMS|COMPLETIONS|RELATEDGROUPS|POSITIONS|COVER|COVER|COVER|");
    EXPECT_EQ(
        en.mensajeErrores.rfind("ERRORS found opening XML File:\r\n\r\nNUMBERS : Type mismatch: ''\r\n", 0),
        0u);
}

TEST(BaseXML, NuevaBaseLimpiaLaSeleccionYLosFiltrosYNadaMas) {
    Montaje m;
    m.estado.EliminadasPorFiltro[2] = 4;
    m.estado.BaseGuardada = false;
    NuevaBaseXML(m.estado, m.filtros, m.activados);
    EXPECT_EQ(m.estado.base.ContarNumeros() + m.estado.base.ContarEstrellas(), 0);
    EXPECT_TRUE(m.filtros == ConfigFiltros{});
    EXPECT_EQ(m.activados, FiltrosActivados{});
    EXPECT_EQ(m.estado.EliminadasPorFiltro[2], 0);
    EXPECT_TRUE(m.estado.BaseGuardada);
    EXPECT_EQ(m.estado.CombinacionGanadora, (std::array<uint8_t, 7>{4, 8, 15, 16, 23, 2, 9}));
}

TEST(BaseXML, UnFicheroQueNoExisteDaLaLineaDeFichero) {
    const ResultadoAperturaXML r = AbrirBaseXML("/no/existe/base.xml", SituacionApertura{}, kIngles);
    EXPECT_EQ(r.ErroresApertura, "FILE : ERROR OPENING FILE\r\n");
    EXPECT_EQ(r.mensajeErrores, "ERRORS found opening XML File:\r\n\r\nFILE : ERROR OPENING FILE\r\n");
}

}  // namespace
}  // namespace orbimalla
