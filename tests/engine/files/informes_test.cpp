#include "files/informes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace orbimalla {
namespace {

namespace fs = std::filesystem;

// Numbers 1, 9, 10 and 50 and stars 2 and 11 marked; 1,234 conditioned combinations x 3 stars.
struct Base {
    EstadoPrograma estado;
    ConfigFiltros f;
    FiltrosActivados activados{};
    DatosInforme datos;
    Base() {
        for (int n : {1, 9, 10, 50}) estado.base.MarcarNumero(n, true);
        estado.base.MarcarEstrella(2, true);
        estado.base.MarcarEstrella(11, true);
        datos.separadores = SeparadoresEspana();
        datos.web = "www.ejemplo.es";
        datos.nombreBase = "Sin guardar.xml";
        datos.apuestasCondicionadas = 1234;
        datos.apuestasReducidas = 0;
        datos.multiplicador = 3;
    }
};

const char* const kCabeceraYRejilla =
    "RESUMEN\r\n"
    "\r\n"
    "Programa           : ORBIMA 3.7Z\r\n"
    "Web                : www.ejemplo.es\r\n"
    "Nombre combinación : Sin guardar.xml\r\n"
    "Nº de Apuestas     : 1.234 x 3 = 3.702\r\n"
    "Importe            : 7404,00 Euros\r\n"
    "\r\n"
    "COMBINACION\r\n"
    "\r\n"
    "NUMEROS:\r\n"
    "\r\n"
    " 1  10 -- -- -- --\r\n"
    " -- -- -- -- -- --\r\n"
    " -- -- -- -- -- --\r\n"
    " -- -- -- -- -- --\r\n"
    " -- -- -- -- -- 50\r\n"
    " -- -- -- -- --\r\n"
    " -- -- -- -- --\r\n"
    " -- -- -- -- --\r\n"
    " 9  -- -- -- --\r\n"
    "\r\n"
    "\r\n"
    "ESTRELLAS:\r\n"
    "\r\n"
    " -- -- --\r\n"
    " 2  -- --\r\n"
    " -- -- 11\r\n"
    " -- --\r\n"
    "\r\n";

TEST(InformeResumen, SinFiltrosTerminaEnLaRejilla) {
    Base b;
    EXPECT_EQ(InformeResumen(b.estado, b.f, b.activados, b.datos), kCabeceraYRejilla);
}

TEST(InformeResumen, BloquesDeLosFiltrosMarcados) {
    Base b;
    ConfigFiltros& f = b.f;
    f.Distancia12Minima = 1, f.Distancia12Maxima = 9, f.DistanciasOrdenadas = 1;
    f.Distancia15Minima = 10, f.Distancia15Maxima = 44;
    for (int n : {1, 2, 3}) f.Grupos[6].Numeros.Poner(n, true);
    f.Grupos[6].Aciertos.Poner(0, true);
    f.Grupos[6].Aciertos.Poner(1, true);
    f.Grupos[8].Numeros.Poner(4, true);  // numbers but no counts: not a group
    f.ParesActivos.Poner(2, true);
    f.ParesActivos.Poner(3, true);
    f.GruposRelacionados[1].Subgrupos[0].Poner(5, true);
    f.GruposRelacionados[1].Subgrupos[0].Poner(6, true);
    f.GruposRelacionados[1].Subgrupos[1].Poner(7, true);
    f.GruposRelacionados[1].Condiciones[0].Poner(1, true);
    f.GruposRelacionados[1].Condiciones[2].Poner(0, true);
    f.GruposRelacionados[1].Condiciones[2].Poner(2, true);
    f.GruposRelacionados[3].Subgrupos[0].Poner(20, true);
    f.GruposRelacionados[3].Condiciones[0].Poner(5, true);
    f.Bola[0].Poner(1, true);
    f.Bola[0].Poner(2, true);
    f.Intervalos[0] = {100, 150};  // SUMAS is not ticked: no block
    for (int i : {kAltosBajos, kDistancias, kGrupos, kParesImpares, kGruposRelacionados, kPosiciones})
        b.activados[static_cast<std::size_t>(i)] = true;
    // ALTOSBAJOS is ticked with nothing set: its block is still printed.
    const std::string esperado = std::string(kCabeceraYRejilla) +
                                 "FILTROS\r\n"
                                 "\r\n"
                                 "Filtro BAJOS Y ALTOS:\r\n"
                                 "Números 01 al 24: \r\n"
                                 "Números 25 al 50: \r\n"
                                 "\r\n"
                                 "Filtro DISTANCIAS:\r\n"
                                 "Distancia entre números 1 y 2(Mín-Máx): 1-9\r\n"
                                 "Distancia entre números 2 y 3(Mín-Máx): 0-0\r\n"
                                 "Distancia entre números 3 y 4(Mín-Máx): 0-0\r\n"
                                 "Distancia entre números 4 y 5(Mín-Máx): 0-0\r\n"
                                 "Distancias ordenadas: Si\r\n"
                                 "Distancia general números del 1 al 5(Mín-Máx): 10-44\r\n"
                                 "\r\n"
                                 "Filtro GRUPOS DE NUMEROS:\r\n"
                                 "Grupo 7\r\n"
                                 "Números en el grupo: 1,2,3\r\n"
                                 "Aciertos en el grupo: 0,1\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Filtro PARES E IMPARES:\r\n"
                                 "Números jugados (Pares-Impares): 2-3,3-2\r\n"
                                 "\r\n"
                                 "Filtro GRUPOS RELACIONADOS:\r\n"
                                 "GRUPO 2\r\n"
                                 "Números en Subgrupo 5: 5 6 \r\n"
                                 "Números en Subgrupo 6: 7 \r\n"
                                 "Aciertos en algún Subgrupo: 1\r\n"
                                 "Aciertos en algún Subgrupo: 0,2\r\n"
                                 "GRUPO 4\r\n"
                                 "Números en Subgrupo 13: 20 \r\n"
                                 "Aciertos en algún Subgrupo: 5\r\n"
                                 "\r\n"
                                 "Filtro POSICIONES:\r\n"
                                 "Números seleccionados en cada bola:\r\n"
                                 "BOLA 1: 1,2\r\n"
                                 "BOLA 2: -\r\n"
                                 "BOLA 3: -\r\n"
                                 "BOLA 4: -\r\n"
                                 "BOLA 5: -\r\n"
                                 "\r\n";
    EXPECT_EQ(InformeResumen(b.estado, b.f, b.activados, b.datos), esperado);
}

TEST(InformeResumen, EnInglesDesdeFichero) {
    Base b;
    b.estado.Idioma = kIngles;
    b.estado.modo = ModoBase::DesdeFichero;
    b.estado.NumApuestasImportadas = 57;  // imported: the reduced count is shown even at 0
    b.datos.separadores = SeparadoresC();
    b.datos.baseAscii = "/home/ana/apuestas.txt";
    b.datos.nombreBase = "semana.xml";
    ConfigFiltros& f = b.f;
    f.Decena0109.Poner(0, true);
    f.Decena4050.Poner(1, true);
    f.Decena4050.Poner(2, true);
    f.FigurasDecenas.Poner(3, true);
    f.FigurasDecenas.Poner(7, true);
    f.NumerosSeguidos.Poner(0, true);  // no run has length 0: not printed
    f.NumerosSeguidos.Poner(2, true);
    f.FigurasSeguidos.Poner(1, true);
    f.Intervalos[0] = {100, 150};
    f.TerminadosEn[3].Poner(1, true);
    f.SumaTerminacionesMinimo = 5;
    f.FigurasTerminaciones.Poner(6, true);
    for (int i : {kDecenas, kSeguidos, kSumas, kTerminaciones})
        b.activados[static_cast<std::size_t>(i)] = true;
    const std::string texto = InformeResumen(b.estado, b.f, b.activados, b.datos);
    const std::string cabecera =
        "SUMMARY\r\n"
        "\r\n"
        "Program            : ORBIMA 3.7Z\r\n"
        "Web                : www.ejemplo.es\r\n"
        "Name               : semana.xml\r\n"
        "Tickets            : 0 x 3 = 0\r\n"
        "Prize              : 0.00 Euros\r\n"
        "\r\n"
        "COMBINATION\r\n"
        "\r\n"
        "NUMBERS:\r\n";
    EXPECT_EQ(texto.substr(0, cabecera.size()), cabecera);
    const std::string cola =
        "STARS:\r\n"
        "\r\n"
        " -- -- --\r\n"
        " 2  -- --\r\n"
        " -- -- 11\r\n"
        " -- --\r\n"
        "\r\n"
        "Base from File : /home/ana/apuestas.txt\r\n"
        "\r\n"
        "FILTERS\r\n"
        "\r\n"
        "Filter TENS:\r\n"
        "From 01 to 09: 0\r\n"
        "From 10 to 19: \r\n"
        "From 20 to 29: \r\n"
        "From 30 to 39: \r\n"
        "From 40 to 50: 1,2\r\n"
        "Figures: 3-2,1-1-1-1-1\r\n"
        "\r\n"
        "Filter FOLLOWED NUMBERS:\r\n"
        "Followed Numbers: 2\r\n"
        "Figures: 5-0\r\n"
        "\r\n"
        "Filter SUMS:\r\n"
        "Interval 1(Sum Min-Max): 100-150\r\n"
        "Interval 2(Sum Min-Max): 0-0\r\n"
        "Interval 3(Sum Min-Max): 0-0\r\n"
        "Interval 4(Sum Min-Max): 0-0\r\n"
        "Interval 5(Sum Min-Max): 0-0\r\n"
        "Interval 6(Sum Min-Max): 0-0\r\n"
        "\r\n"
        "Filter COMPLETIONS:\r\n"
        "Completions to 0: \r\n"
        "Completions to 1: \r\n"
        "Completions to 2: \r\n"
        "Completions to 3: 1\r\n"
        "Completions to 4: \r\n"
        "Completions to 5: \r\n"
        "Completions to 6: \r\n"
        "Completions to 7: \r\n"
        "Completions to 8: \r\n"
        "Completions to 9: \r\n"
        "Figures: 2-1-1-1\r\n"
        "Sum of Completions: 5-45\r\n"
        "\r\n";
    ASSERT_NE(texto.find("STARS:"), std::string::npos);
    EXPECT_EQ(texto.substr(texto.find("STARS:")), cola);
}

TEST(InformeEliminadas, TotalesYFiltrosMarcados) {
    Base b;
    b.estado.NumApuestasIniciales = 1500;
    b.estado.EliminadasPorFiltro[kAltosBajos] = 100;
    b.estado.EliminadasPorFiltro[kGrupos] = 166;
    b.estado.EliminadasPorFiltro[kSeguidos] = 7;  // not ticked now: in the total only
    b.datos.apuestasCondicionadas = 1227;
    b.datos.apuestasReducidas = 40;
    b.datos.multiplicador = 2;
    for (int i : {kAltosBajos, kGrupos, kPosiciones}) b.activados[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(InformeEliminadas(b.estado, b.activados, b.datos),
              "TOTAL Apuestas Iniciales: 1.500 x 2 = 3.000\r\n"
              "TOTAL Apuestas Eliminadas: 273 x 2 = 546\r\n"
              "TOTAL Apuestas Condicionadas: 1.227 x 2 = 2.454\r\n"
              "TOTAL Apuestas en Reducción: 40 x 2 = 80\r\n"
              "\r\n"
              "Eliminadas por cada Filtro Activo:\r\n"
              "BAJOS Y ALTOS: 100 x 2 = 200\r\n"
              "GRUPOS DE NUMEROS: 166 x 2 = 332\r\n"
              "POSICIONES: 0 x 2 = 0\r\n");
    b.estado.Idioma = kIngles;
    b.activados = {};
    b.activados[kGruposRelacionados] = true;
    EXPECT_EQ(InformeEliminadas(b.estado, b.activados, b.datos),
              "TOTAL Tickets: 1.500 x 2 = 3.000\r\n"
              "TOTAL Eliminated Tickets: 273 x 2 = 546\r\n"
              "TOTAL Filtered Tickets: 1.227 x 2 = 2.454\r\n"
              "TOTAL Covered Tickets: 40 x 2 = 80\r\n"
              "\r\n"
              "Eliminated:\r\n"
              "RELATED GROUPS: 0 x 2 = 0\r\n");
}

// A reduced system the optimiser shrank says so in both reports, with the size it came from.
TEST(Informes, DicenDesdeQueTamanoSeOptimizo) {
    Base b;
    b.datos.apuestasReducidas = 40;
    b.estado.optimizadaDesde = 52;
    const std::string resumen = InformeResumen(b.estado, b.f, b.activados, b.datos);
    EXPECT_NE(resumen.find("Importe            : 240,00 Euros\r\nOptimizada desde   : 52 x 3 = 156\r\n"),
              std::string::npos)
        << resumen;
    EXPECT_NE(
        InformeEliminadas(b.estado, b.activados, b.datos)
            .find(
                "TOTAL Apuestas en Reducción: 40 x 3 = 120\r\nReducción optimizada desde: 52 x 3 = 156\r\n"),
        std::string::npos);
    b.estado.Idioma = kIngles;
    EXPECT_NE(
        InformeResumen(b.estado, b.f, b.activados, b.datos).find("Optimised from     : 52 x 3 = 156\r\n"),
        std::string::npos);
    EXPECT_NE(
        InformeEliminadas(b.estado, b.activados, b.datos).find("Cover optimised from: 52 x 3 = 156\r\n"),
        std::string::npos);
}

TEST(EscribirInforme, EscribeConCRLFFinalYAvisaSiNoPuede) {
    const fs::path carpeta = fs::temp_directory_path() / ("orbimalla_informes_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    const ResultadoInforme r = EscribirInforme(carpeta / "sub", kFicheroInformeResumen, "A\r\nB", kEspanol);
    ASSERT_TRUE(r.ok) << r.mensaje;
    EXPECT_EQ(r.ruta, carpeta / "sub" / "ORBIMA_INFORME.txt");
    std::ifstream f(r.ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    f.close();  // an open file cannot be removed on Windows
    EXPECT_EQ(s.str(), "A\r\nB\r\n");

    std::ofstream(carpeta / "fichero") << "x";
    const ResultadoInforme mal =
        EscribirInforme(carpeta / "fichero", kFicheroInformeEliminadas, "A", kEspanol);
    EXPECT_FALSE(mal.ok);
    EXPECT_EQ(mal.mensaje, "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (La ruta no es una carpeta)");
    fs::remove_all(carpeta);
}

}  // namespace
}  // namespace orbimalla
