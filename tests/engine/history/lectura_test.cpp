// Reading files of past draws: the layouts players have, and every bad line reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "history/lectura_historico.h"
#include "history/textos_historico.h"
#include "sorteo_prueba.h"

using namespace orbimalla;

namespace {

// One accepted text with the draws it must give, in file order. cabecera is the header's line
// number counted from 1, and 0 when the text has no header.
struct CasoBueno {
    const char* nombre;
    const char* texto;
    std::vector<Sorteo> sorteos;
    int64_t cabecera;
};

}  // namespace

// Every layout is compared with the same few draws, so they all have to lead to one result. Values
// are split by order once the date is taken out: five numbers, then two stars, each group sorted
// on its own. 48;3;41;17;22;9;2 therefore gives 3 17 22 41 48 and 2 9.
TEST(LecturaHistorico, FormatosAceptados) {
    const Sorteo a = S(20240102, {3, 17, 22, 41, 48}, {2, 9});
    const Sorteo b = S(20240105, {1, 2, 3, 4, 50}, {1, 11});
    // The own layout carries no date, so its draw is expected with date 0 and otherwise equals a.
    const Sorteo sin_a = S(0, {3, 17, 22, 41, 48}, {2, 9});
    const CasoBueno casos[] = {
        {"punto y coma, fecha d/m/a",
         "02/01/2024;3;17;22;41;48;2;9\n05/01/2024;1;2;3;4;50;1;11\n",
         {a, b},
         0},
        {"comas, cabecera, CR LF", "Fecha,N1,N2,N3,N4,N5,E1,E2\r\n02/01/2024,3,17,22,41,48,2,9\r\n", {a}, 1},
        {"tabuladores, fecha al final", "3\t17\t22\t41\t48\t2\t9\t2024-01-02\n", {a}, 0},
        {"blancos, fecha d-m-a en medio", "3 17 22  41 48 02-01-2024 2 9\n", {a}, 0},
        {"números desordenados se ordenan", "2024-01-02;48;3;41;17;22;9;2\n", {a}, 0},
        {"día y mes de una cifra, CR solo",
         "2/1/2024;3;17;22;41;48;2;9\r5/1/2024;1;2;3;4;50;1;11",
         {a, b},
         0},
        {"comillas de hoja de cálculo",
         "\"2024-01-02\",\"3\",\"17\",\"22\",\"41\",\"48\",\"2\",\"9\"\n",
         {a},
         0},
        {"marca UTF-8 y cabecera",
         "\xEF\xBB\xBF"
         "date;b1;b2;b3;b4;b5;s1;s2\n2024-01-02;3;17;22;41;48;2;9\n",
         {a},
         1},
        {"líneas vacías y de separadores", "\n;;;\n2024-01-02;3;17;22;41;48;2;9\n\n", {a}, 0},
        {"formato propio: catorce cifras", "03172241480209\n", {sin_a}, 0},
        {"formato propio: con asterisco", "0317224148*0209\n", {sin_a}, 0},
        {"formato propio: comas y más", "03,17,22,41,48+02,09\n", {sin_a}, 0},
        {"formato propio: guiones", "03-17-22-41-48-02-09\n", {sin_a}, 0},
        {"formato propio: separado", "03 17 22 41 48 02 09\n", {sin_a}, 0},
    };
    // The checks in the loop are EXPECT, so one failing layout does not hide the others; nombre
    // tells which one failed.
    for (const auto& c : casos) {
        const LecturaHistorico l = LeerHistoricoTexto(c.texto);
        EXPECT_TRUE(l.ok) << c.nombre;
        EXPECT_EQ(l.sorteos, c.sorteos) << c.nombre;
        EXPECT_TRUE(l.erroneas.empty())
            << c.nombre << ": " << (l.erroneas.empty() ? "" : TextoLineaErronea(l.erroneas[0], kEspanol));
        EXPECT_EQ(l.lineaCabecera, c.cabecera) << c.nombre;
    }
}

// The same bad lines read by the columns a header names and searched whole without a header:
// each is reported with its number and reason. Read by columns, what other columns hold is ignored.
TEST(LecturaHistorico, LineasMalasSeInformanConSuNumeroYMotivo) {
    const std::string cuerpo =
        "2024-01-02;3;17;22;41;48;2;9\n"         // good
        "2024-01-05;1;2;3;4;51;1;11\n"           // number 51
        ";1;2;3;4;5;1;12\n"                      // undated star 12 under the 11-star rules
        "2024-01-12;1;2;3;4;4;1;2\n"             // repeated number
        "2024-01-16;1;2;3;4;5;7;7\n"             // repeated star
        "2024-01-19;1;2;3;4;5;7\n"               // six values
        "2024-01-23;1;2;3;4;5;6;7;8\n"           // eight values
        "2024-02-30;1;2;3;4;5;6;7\n"             // no such day
        "2024-01-26;1;2;3;4;5;6;7;2024-01-27\n"  // two dates
        "hola;1;2;3\n"                           // a word
        "\n"                                     // empty: not data
        "2024-01-30;0;2;3;4;5;6;7\n";            // number 0
    using M = MotivoLinea;
    {
        const LecturaHistorico l = LeerHistoricoTexto("Fecha;N1;N2;N3;N4;N5;E1;E2\n" + cuerpo);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.lineaCabecera, 1);
        // The header and the empty line count as lines: 1 + 12. Otherwise the reported numbers
        // would not match what an editor shows.
        EXPECT_EQ(l.lineas, 13);
        EXPECT_EQ(l.sorteos.size(), 3u);  // lines 2, 8 and 10: the extra columns are not read
        // After the line and reason comes the offending text, or for missing values how many were
        // found. The fourth value is the column, with 0 leaving it out of the message, and the
        // fifth is the upper limit the star was checked against. The "hola" line gives "3" here:
        // the word sits in the date column, and the values are what fall short.
        const std::vector<LineaErronea> esperadas = {
            {3, M::NumeroFueraIntervalo, "51"}, {4, M::EstrellaFueraIntervalo, "12", 0, 11},
            {5, M::NumeroRepetido, "4"},        {6, M::EstrellaRepetida, "7"},
            {7, M::FaltanValores, "6"},         {9, M::FechaNoValida, "2024-02-30", 1},
            {11, M::FaltanValores, "3"},        {13, M::NumeroFueraIntervalo, "0"},
        };
        EXPECT_EQ(l.erroneas, esperadas);
        EXPECT_EQ(TextoLineaErronea(l.erroneas[0], kEspanol),
                  "Línea 3: número fuera del intervalo 1-50 (51)");
        EXPECT_EQ(TextoLineaErronea(l.erroneas[1], kIngles), "Line 4: star outside 1-11 (12)");
        EXPECT_EQ(TextoLineaErronea(l.erroneas[4], kIngles),
                  "Line 7: numbers missing: 5 numbers and 2 stars expected, found 6");
        EXPECT_EQ(TextoLineaErronea(l.erroneas[5], kIngles),
                  "Line 9, column 1: date that does not exist (2024-02-30)");
    }
    {
        // Without a header no column says what to skip, so the lines with eight values and with
        // two dates, accepted above, become errors and only the first line gives a draw.
        const LecturaHistorico l = LeerHistoricoTexto(cuerpo);
        EXPECT_EQ(l.lineaCabecera, 0);
        EXPECT_EQ(l.sorteos.size(), 1u);
        // In the line with 1 to 8, both 1 2 3 4 5 + 6 7 and 2 3 4 5 6 + 7 8 are valid, hence
        // Ambigua with "2" runs. For two dates the second one is quoted. The impossible date has
        // no column here.
        const std::vector<LineaErronea> esperadas = {
            {2, M::NumeroFueraIntervalo, "51"},  {3, M::EstrellaFueraIntervalo, "12", 0, 11},
            {4, M::NumeroRepetido, "4"},         {5, M::EstrellaRepetida, "7"},
            {6, M::FaltanValores, "6"},          {7, M::Ambigua, "2"},
            {8, M::FechaNoValida, "2024-02-30"}, {9, M::VariasFechas, "2024-01-27"},
            {10, M::CampoNoReconocido, "hola"},  {12, M::NumeroFueraIntervalo, "0"},
        };
        EXPECT_EQ(l.erroneas, esperadas);
        EXPECT_EQ(TextoLineaErronea(l.erroneas[5], kIngles),
                  "Line 7: several runs of 5 numbers and 2 stars fit the line; none is guessed (2)");
        // Every reason has a text in both languages.
        for (const auto& e : esperadas) {
            EXPECT_FALSE(TextoMotivo(e.motivo, kEspanol).empty());
            EXPECT_FALSE(TextoMotivo(e.motivo, kIngles).empty());
            // A text left untranslated would pass the two checks for emptiness; only comparing the
            // languages shows it.
            EXPECT_NE(TextoMotivo(e.motivo, kEspanol), TextoMotivo(e.motivo, kIngles));
        }
    }
}

// Only the first non-empty line can be a header; a word line later is a bad line, and a first line
// without letters is a bad line too.
TEST(LecturaHistorico, SoloLaPrimeraLineaPuedeSerCabecera) {
    // The bad first line still uses up the only place for a header, so "Fecha;N1" is read as data
    // and fails on its word. The good third line is read all the same.
    const LecturaHistorico l = LeerHistoricoTexto("1;2;3\nFecha;N1\n2024-01-02;3;17;22;41;48;2;9\n");
    EXPECT_EQ(l.lineaCabecera, 0);
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(l.erroneas.size(), 2u);
    EXPECT_EQ(l.erroneas[0].linea, 1);
    EXPECT_EQ(l.erroneas[0].motivo, MotivoLinea::FaltanValores);
    EXPECT_EQ(l.erroneas[1].linea, 2);
    EXPECT_EQ(l.erroneas[1].motivo, MotivoLinea::CampoNoReconocido);
    EXPECT_EQ(l.sorteos.size(), 1u);
}

TEST(LecturaHistorico, FicheroSoloDeLineasMalas) {
    // The second line splits into 01 02 03 04 05 and stars 06 12; being undated, it is held to the
    // 11-star limit.
    const LecturaHistorico l = LeerHistoricoTexto("1 2 3 4 5 6\n01020304050612\nhola\n99;1;2;3;4;5;6\n");
    // ok tells that the text could be read, not that it held any draw.
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.sorteos.empty());
    EXPECT_EQ(l.lineaCabecera, 0);  // "hola" is not the first line
    ASSERT_EQ(l.erroneas.size(), 4u);
    EXPECT_EQ(l.erroneas[1].motivo, MotivoLinea::EstrellaFueraIntervalo);  // own layout, star 12
    EXPECT_EQ(l.erroneas[3].motivo, MotivoLinea::NumeroFueraIntervalo);
    const std::string informe = TextoInformeLectura(l, kIngles);
    EXPECT_NE(informe.find("Draws read: 0"), std::string::npos);
    EXPECT_NE(informe.find("Lines that could not be read: 4"), std::string::npos);
    EXPECT_NE(informe.find("Line 3: field that is neither a number nor a date (hola)"), std::string::npos);
}

TEST(LecturaHistorico, FicheroIlegibleNoDaNada) {
    const auto dir = std::filesystem::temp_directory_path() / "orbimalla_hist_ilegible";
    std::filesystem::create_directories(dir);
    // A folder exists but cannot be read as a file, so it must fail like a missing path, with no
    // draws.
    const LecturaHistorico carpeta = LeerHistorico(dir);
    EXPECT_FALSE(carpeta.ok);
    EXPECT_TRUE(carpeta.sorteos.empty());
    const LecturaHistorico falta = LeerHistorico(dir / "no_existe.csv");
    EXPECT_FALSE(falta.ok);
    EXPECT_NE(TextoErrorLectura(falta, kEspanol).find("No se encuentra"), std::string::npos);

    const auto bueno = dir / "bueno.csv";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LeerHistorico opens it. A named stream could still hold the line in its buffer.
    std::ofstream(bueno) << "2024-01-02;3;17;22;41;48;2;9\n";
    // The same folder with a readable file succeeds, so the failures above come from the paths
    // themselves.
    const LecturaHistorico l = LeerHistorico(bueno);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.sorteos.size(), 1u);
    std::filesystem::remove_all(dir);
}
