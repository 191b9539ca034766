#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checker/escrutinio.h"
#include "checker/importacion_escrutinio.h"
#include "core/constantes.h"

using namespace orbimalla;

namespace {

std::filesystem::path Fichero(const std::string& nombre, const std::string& contenido) {
    const auto ruta = std::filesystem::path(testing::TempDir()) / nombre;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << contenido;
    return ruta;
}

}  // namespace

// Unlike the main window's import, repeats stay and the file's order is kept, stars included.
TEST(ImportacionEscrutinio, RepetidasYOrdenDelFichero) {
    const auto ruta =
        Fichero("escrutinio_repetidas.txt",
                "10203040500102\r\n01020304050607\r\n1020304050*0102\r\n0102030405\r\n01020304050811\r\n");
    const CombinacionNueva c = ImportarCombinacionNueva(ruta, kEspanol);
    ASSERT_EQ(c.estado, CombinacionNueva::Estado::Importada);
    ASSERT_EQ(c.leidas, 4);
    ASSERT_EQ(c.apuestas.Filas(), 4);
    const uint8_t esperado[4][7] = {{10, 20, 30, 40, 50, 1, 2},
                                    {1, 2, 3, 4, 5, 6, 7},
                                    {10, 20, 30, 40, 50, 1, 2},
                                    {1, 2, 3, 4, 5, 8, 11}};
    for (int f = 0; f < 4; ++f)
        for (int col = 0; col < 7; ++col) EXPECT_EQ(c.apuestas(f + 1, col + 1), esperado[f][col]);
    EXPECT_FALSE(c.limiteAlcanzado);
    EXPECT_TRUE(c.mensaje.empty());
    const auto r = Escrutar(c.apuestas, c.leidas, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(r.contadores[IndiceCategoria(5, 2)], 1);
    EXPECT_EQ(r.contadores[IndiceCategoria(5, 0)], 1);
    EXPECT_EQ(r.contadores[IndiceCategoria(0, 0)], 2);
}

TEST(ImportacionEscrutinio, SeparadasConLineasCortasSaltadas) {
    const auto ruta =
        Fichero("escrutinio_separadas.txt", "01 02 03 04 05 06 07\r\n1 2 3 4 5 6 7\r\n1 2 3 4 5 10 11\r\n");
    const CombinacionNueva c = ImportarCombinacionNueva(ruta, kIngles);
    ASSERT_EQ(c.estado, CombinacionNueva::Estado::Importada);
    EXPECT_EQ(c.leidas, 2);
    EXPECT_EQ(c.apuestas(2, 6), 10);
}

TEST(ImportacionEscrutinio, ApuestaErroneaEsElMensaje1YNoQuedaNada) {
    std::string contenido;
    for (int i = 0; i < 16; ++i) contenido += "01020304050607\r\n";
    contenido += "01020304510607\r\n01020304050607\r\n";
    const auto ruta = Fichero("escrutinio_erronea.txt", contenido);
    const CombinacionNueva es = ImportarCombinacionNueva(ruta, kEspanol);
    EXPECT_EQ(es.estado, CombinacionNueva::Estado::Error);
    EXPECT_EQ(es.leidas, 0);
    EXPECT_TRUE(es.apuestas.Vacia());
    EXPECT_EQ(
        es.mensaje,
        "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números fuera del intervalo 1-50 "
        "(Apuesta 17))");
    EXPECT_EQ(ImportarCombinacionNueva(ruta, kIngles).mensaje,
              "ERROR OPENING FILE ( Tickets with numbers not in 1-50 (Ticket 17))");
    const auto orden = Fichero("escrutinio_orden.txt", "02010304050607\r\n");
    EXPECT_EQ(ImportarCombinacionNueva(orden, kIngles).mensaje,
              "ERROR OPENING FILE ( Tickets with numbers not in ascendent order (Ticket 1))");
    const auto estrella = Fichero("escrutinio_estrella.txt", "01020304051207\r\n");
    EXPECT_EQ(ImportarCombinacionNueva(estrella, kEspanol).mensaje,
              "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con estrellas fuera del "
              "intervalo 1-11 "
              "(Apuesta 1))");
    // An unreadable file: the same message with the system's description and no detail.
    const CombinacionNueva falta =
        ImportarCombinacionNueva(std::filesystem::path(testing::TempDir()) / "no_existe.txt", kEspanol);
    EXPECT_EQ(falta.estado, CombinacionNueva::Estado::Error);
    EXPECT_EQ(falta.mensaje.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u);
}

TEST(ImportacionEscrutinio, SinApuestasEsElMensaje6) {
    const auto ruta = Fichero("escrutinio_vacio.txt", "TITULO\r\n0102030405\r\n");
    const CombinacionNueva es = ImportarCombinacionNueva(ruta, kEspanol);
    EXPECT_EQ(es.estado, CombinacionNueva::Estado::SinApuestas);
    EXPECT_EQ(es.leidas, 0);
    EXPECT_EQ(es.mensaje,
              "AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 01020304050607 o "
              "0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07");
    EXPECT_EQ(ImportarCombinacionNueva(ruta, kIngles)
                  .mensaje.rfind("WARNING: 0 tickets imports.\r\nValid formats", 0),
              0u);
}

// The reader stops at the limit and says so; the checker keeps those bets and shows the warning.
TEST(ImportacionEscrutinio, AvisoDeLimite) {
    LecturaASCII lectura;
    lectura.leidas = 3;
    lectura.limiteAlcanzado = true;
    lectura.apuestas.Redimensionar(10, 7);  // room to spare: only the bets read are kept
    for (int f = 1; f <= 3; ++f) lectura.apuestas(f, 1) = static_cast<uint8_t>(f);
    const CombinacionNueva c = CombinacionNuevaDeLectura(std::move(lectura), kEspanol);
    EXPECT_EQ(c.estado, CombinacionNueva::Estado::Importada);
    EXPECT_EQ(c.apuestas.Filas(), 3);
    EXPECT_EQ(c.apuestas(3, 1), 3);
    EXPECT_EQ(c.avisoLimite, "SOLO SE PUEDEN IMPORTAR 2118760 APUESTAS");
    LecturaASCII otra;
    otra.leidas = 1;
    otra.limiteAlcanzado = true;
    otra.apuestas.Redimensionar(1, 7);
    EXPECT_EQ(CombinacionNuevaDeLectura(std::move(otra), kIngles).avisoLimite,
              "ONLY CAN BE IMPORTED 2118760 TICKETS");
}
