#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "analysis/analisis.h"
#include "core/constantes.h"

using namespace orbimalla;

namespace {

TablaApuestas Tabla(const std::vector<std::array<uint8_t, 7>>& filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 7);
    for (std::size_t i = 0; i < filas.size(); ++i) std::copy(filas[i].begin(), filas[i].end(), t.Fila(i + 1));
    return t;
}

const Separadores kC = SeparadoresC();

// Three bets: 1 in all of them, 2 in two, 50 in one, 7 in none.
TablaApuestas TresApuestas() {
    return Tabla({{1, 2, 3, 4, 50, 1, 2}, {1, 2, 5, 6, 8, 1, 2}, {1, 9, 10, 11, 12, 1, 2}});
}

}  // namespace

TEST(Analisis, FrecuenciasYPorcentajesConTresApuestas) {
    const FrecuenciasAnalisis f = ContarFrecuencias(TresApuestas(), 3);
    EXPECT_EQ(f.apuestas, 3);
    EXPECT_EQ(f.Numeros[0], 3);
    EXPECT_EQ(f.Numeros[1], 2);
    EXPECT_EQ(f.Numeros[49], 1);
    EXPECT_EQ(f.Numeros[6], 0);
    EXPECT_EQ(f.Estrellas[0], 3);
    EXPECT_EQ(f.Estrellas[2], 0);
    int suma = 0;
    for (int32_t v : f.Numeros) suma += v;
    EXPECT_EQ(suma, 15);

    EXPECT_EQ(TextoFrecuencia(f.Numeros[49], 3, true, kC), "33.33 %");
    EXPECT_EQ(TextoFrecuencia(f.Numeros[1], 3, true, SeparadoresEspana()), "66,67 %");
    EXPECT_EQ(TextoFrecuencia(f.Numeros[0], 3, true, kC), "100 %");
    EXPECT_EQ(TextoFrecuencia(f.Numeros[6], 3, true, kC), "");
    EXPECT_EQ(TextoFrecuencia(f.Numeros[6], 3, false, kC), "");
    EXPECT_EQ(TextoFrecuencia(f.Numeros[1], 3, false, kC), "2");
}

TEST(Analisis, PorcentajesRedondeoAlParSinCerosFinales) {
    struct Caso {
        int32_t cuenta, apuestas;
        const char* texto;
    };
    const Caso casos[] = {
        {1, 8, "12.5 %"},   {1, 16, "6.25 %"}, {1, 800, "0.12 %"},  // 0.125: halves go to the even 2
        {3, 800, "0.38 %"}, {1, 10, "10 %"},   {1, 40, "2.5 %"},   {2, 3, "66.67 %"}, {1, 20000, "0 %"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoFrecuencia(c.cuenta, c.apuestas, true, kC), c.texto);
}

TEST(Analisis, ParejasDeEstrellas) {
    EXPECT_EQ(TextoParejas(ContarParejas(TresApuestas(), 3)), "01. 01 - 02: 3\r\n");
    // A star type with one pair stored the other way round, and the zero stars an import leaves.
    const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 3, 11},
                                   {1, 2, 3, 4, 5, 11, 3},
                                   {1, 2, 3, 4, 5, 3, 11},
                                   {1, 2, 3, 4, 5, 0, 0},
                                   {1, 2, 3, 4, 5, 1, 2}});
    EXPECT_EQ(TextoParejas(ContarParejas(t, 5)), "01. 01 - 02: 1\r\n02. 03 - 11: 2\r\n03. 11 - 03: 1\r\n");
    EXPECT_EQ(ContarFrecuencias(t, 5).Estrellas[2], 3);
}

TEST(Analisis, InformeEnCuentasYEnPorcentajes) {
    const FrecuenciasAnalisis f = ContarFrecuencias(Tabla({{1, 2, 3, 4, 5, 1, 2}}), 1);
    const std::string l = "\r\n";
    const std::string vacio = " --        ";
    const std::string esperado =
        "ORBIMA ANALISIS:" + l + l + "NUMEROS:" + l + l +                                           //
        "1 1         10" + vacio + "19" + vacio + "28" + vacio + "37" + vacio + "46" + vacio + l +  //
        "2 1         11" + vacio + "20" + vacio + "29" + vacio + "38" + vacio + "47" + vacio + l +  //
        "3 1         12" + vacio + "21" + vacio + "30" + vacio + "39" + vacio + "48" + vacio + l +  //
        "4 1         13" + vacio + "22" + vacio + "31" + vacio + "40" + vacio + "49" + vacio + l +  //
        "5 1         14" + vacio + "23" + vacio + "32" + vacio + "41" + vacio + "50" + vacio + l +  //
        "6" + vacio + "15" + vacio + "24" + vacio + "33" + vacio + "42" + vacio + l +               //
        "7" + vacio + "16" + vacio + "25" + vacio + "34" + vacio + "43" + vacio + l +               //
        "8" + vacio + "17" + vacio + "26" + vacio + "35" + vacio + "44" + vacio + l +               //
        "9" + vacio + "18" + vacio + "27" + vacio + "36" + vacio + "45" + vacio + l +               //
        l + l + "ESTRELLAS:" + l + l +                                                              //
        " 1 1          5" + vacio + " 9" + vacio + l +                                              //
        " 2 1          6" + vacio + " 10" + vacio + l +                                             //
        " 3" + vacio + " 7" + vacio + " 11" + vacio + l +                                           //
        " 4" + vacio + " 8" + vacio + l;
    EXPECT_EQ(TextoInformeAnalisis(f, false, kEspanol, kC), esperado);

    const std::string en = TextoInformeAnalisis(f, true, kIngles, kC);
    EXPECT_EQ(en.substr(0, 32), "ANALYSIS ORBIMA:" + l + l + "NUMBERS:" + l + l);
    EXPECT_EQ(en.substr(32, 17), "1 100 %     10 --");
    EXPECT_NE(en.find(l + "STARS:" + l), std::string::npos);
    EXPECT_NE(en.find(" 1 100 %      5 --"), std::string::npos);

    const auto carpeta = std::filesystem::path(testing::TempDir()) / "informes_analisis";
    std::filesystem::create_directories(carpeta);
    const InformeAnalisis escrito = EscribirInformeAnalisis(f, false, kEspanol, kC, carpeta);
    ASSERT_TRUE(escrito.ok) << escrito.descripcion;
    EXPECT_EQ(escrito.ruta.filename(), "ORBIMA_ANALISIS.txt");
    std::ifstream fichero(escrito.ruta, std::ios::binary);
    std::stringstream leido;
    leido << fichero.rdbuf();
    EXPECT_EQ(leido.str(), esperado + l);

    const InformeAnalisis fallo = EscribirInformeAnalisis(f, false, kIngles, kC, carpeta / "no" / "hay");
    EXPECT_FALSE(fallo.ok);
    EXPECT_EQ(fallo.TextoError(kIngles),
              "ERROR WHEN GENERATING THE FILE ON NOTEPAD (" + fallo.descripcion + ")");
}
