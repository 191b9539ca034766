/*
 * Checks the import of tickets from plain text, from single lines up to a file at the import
 * limit. The reader splits the text into lines, takes a fourteen-digit or a blank-separated layout
 * from the first one, and returns the tickets or the first failure. The import builds on that
 * reading: it sorts, drops repeated combinations, counts stars and prepares warnings and
 * questions, and a separate call then moves the result into the program state. The scrutiny import
 * keeps repeats and file order instead. Tests that need a real file write one in the temporary
 * folder and remove it after reading.
 */
#include "files/importacion_ascii.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/ranking.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {
namespace {

// Rows and columns count from 1. The width comes from the table, so the same helper gives seven
// values for a table with stars and five for TablaImportadas.
std::vector<int> Fila(const TablaApuestas& t, int32_t i) {
    std::vector<int> v;
    for (int c = 1; c <= t.Columnas(); ++c) v.push_back(t(i, c));
    return v;
}

TEST(NormalizacionLineas, QuitaYSeparaLoQueDebe) {
    EXPECT_EQ(QuitarSeparadores("01,02 03-04+05*06 07"), "01020304050607");
    EXPECT_EQ(SepararPorBlancos("01,02*03+04-05"), "01,02 03 04 05");
    EXPECT_TRUE(LineaSinBlancos("0102030405*0607"));
    EXPECT_FALSE(LineaSinBlancos("01 02"));
}

// One file of one or two lines and what it gives: the bet read, or the check that fails.
struct CasoLinea {
    const char* nombre;
    const char* texto;
    FalloValidacion fallo;     // Ninguno: accepted
    std::vector<int> apuesta;  // numbers and stars of the first bet when accepted
    int32_t leidas;
};

class LineasASCII : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineasASCII, LeeOFallaComoToca) {
    const CasoLinea& c = GetParam();
    const LecturaASCII r = LeerApuestasASCIITexto(c.texto, kEspanol);
    if (c.fallo == FalloValidacion::Ninguno) {
        ASSERT_EQ(r.estado, LecturaASCII::Estado::Completa) << r.error.descripcion << r.error.detalle;
        ASSERT_EQ(r.leidas, c.leidas);
        if (c.leidas > 0) {
            EXPECT_EQ(Fila(r.apuestas, 1), c.apuesta);
        }
    } else {
        ASSERT_EQ(r.estado, LecturaASCII::Estado::Error);
        EXPECT_EQ(r.error.fallo, c.fallo);
        // A failed check leaves descripcion empty and is told by fallo; a field that is not a
        // number does the reverse.
        EXPECT_EQ(r.error.descripcion, "");
        EXPECT_EQ(r.leidas, 0);
    }
}

const std::vector<int> k1a7{1, 2, 3, 4, 5, 6, 7};

// Separated fields may be real numbers. They are rounded half to even: 4.5 becomes 4 and repeats
// the 4 before it, so the order check fails, while 5.5 becomes 6 and 10.5 becomes 10. The range is
// checked on the unrounded value, since 0.6 is refused although it would round to 1. Lines shorter
// than the fourteen characters of a full ticket are skipped without error, as the ten- and
// thirteen-character cases show. Commas do not split fields in this layout, so seven numbers
// joined by commas count as fewer than five.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineasASCII,
    ::testing::Values(
        CasoLinea{"catorce", "01020304050607\r\n", FalloValidacion::Ninguno, k1a7, 1},
        CasoLinea{"asterisco", "0102030405*0607\r\n", FalloValidacion::Ninguno, k1a7, 1},
        CasoLinea{"comasYmas", "01,02,03,04,05+06,07\r\n", FalloValidacion::Ninguno, k1a7, 1},
        CasoLinea{"separada", "01 02 03 04 05 06 07\r\n", FalloValidacion::Ninguno, k1a7, 1},
        // A short title without blanks chooses the fourteen-digit layout; the blanks go.
        CasoLinea{"catorceConBlancos", "TITULO\r\n01 02 03 04 05 06 07\r\n", FalloValidacion::Ninguno, k1a7,
                  1},
        CasoLinea{"separadaComas", "01 02 03\r\n01,02,03,04,05,06,07\r\n", FalloValidacion::MenosDe5, {}, 0},
        CasoLinea{"separada15", "1 2 3 4 5 10 11", FalloValidacion::Ninguno, {1, 2, 3, 4, 5, 10, 11}, 1},
        CasoLinea{"separada13seSalta", "1 2 3 4 5 6 7", FalloValidacion::Ninguno, {}, 0},
        CasoLinea{"separadaSeis", "01 02 03 04 05 06  ", FalloValidacion::MenosDe7, {}, 0},
        CasoLinea{
            "separadaRealRedondeada", "1.4 2 3 4 4.5 6 7.5", FalloValidacion::NumerosNoAscendentes, {}, 0},
        CasoLinea{
            "separadaReal", "1.4 2 3 4 5.5 6 10.5", FalloValidacion::Ninguno, {1, 2, 3, 4, 6, 6, 10}, 1},
        CasoLinea{"separadaRangoReal", "0.6 2 3 4 5 6 7 ", FalloValidacion::NumeroFueraIntervalo, {}, 0},
        CasoLinea{"noAscendente", "02010304050607", FalloValidacion::NumerosNoAscendentes, {}, 0},
        CasoLinea{"repetidoNoAscendente", "01010304050607", FalloValidacion::NumerosNoAscendentes, {}, 0},
        CasoLinea{"estrella12", "01020304051207", FalloValidacion::EstrellaFueraIntervalo, {}, 0},
        CasoLinea{"estrella0", "01020304050600", FalloValidacion::EstrellaFueraIntervalo, {}, 0},
        CasoLinea{"numero51", "01020304510607", FalloValidacion::NumeroFueraIntervalo, {}, 0},
        CasoLinea{"numero00", "00020304050607", FalloValidacion::NumeroFueraIntervalo, {}, 0},
        // The range of all five numbers is checked before their order.
        CasoLinea{"rangoAntesQueOrden", "05040302990607", FalloValidacion::NumeroFueraIntervalo, {}, 0},
        CasoLinea{"diezCaracteresSeSalta", "0102030405", FalloValidacion::Ninguno, {}, 0},
        CasoLinea{"vacio", "", FalloValidacion::Ninguno, {}, 0},
        CasoLinea{"sobranCaracteres", "01020304050607;comentario", FalloValidacion::Ninguno, k1a7, 1},
        CasoLinea{"estrellasIguales", "01020304050303", FalloValidacion::Ninguno, {1, 2, 3, 4, 5, 3, 3}, 1},
        CasoLinea{"crSolo", "01020304050607\r01020304050608\r", FalloValidacion::Ninguno, k1a7, 2},
        CasoLinea{"lfSolo", "01020304050607\n01020304050608\n01020304050609", FalloValidacion::Ninguno, k1a7,
                  3},
        CasoLinea{"lfCrMezclados", "01020304050607\n\r\r\n01020304050608\r\n", FalloValidacion::Ninguno, k1a7,
                  2}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A field that cannot be turned into a number is treated as a system error, not as a failed check,
// so fallo stays Ninguno.
TEST(LecturaASCII, UnCampoQueNoEsNumeroParaConLaDescripcionDelSistema) {
    for (const char* texto : {"01020304050A07", "0A 02 03 04 05 06 07", "01 02 03 04 05 06 7x"}) {
        const LecturaASCII r = LeerApuestasASCIITexto(texto, kIngles);
        ASSERT_EQ(r.estado, LecturaASCII::Estado::Error) << texto;
        EXPECT_EQ(r.error.fallo, FalloValidacion::Ninguno);
        EXPECT_EQ(r.error.detalle, "");
        // The message puts the description, a space and the detail in parentheses. With no detail
        // the space is left before the closing one; with a failed check, which has no description,
        // it comes right after the opening one.
        EXPECT_EQ(MensajeErrorImportacion(r.error, kIngles), "ERROR OPENING FILE (Type mismatch )");
    }
    // A number in range comes first: a bad star after a bad number order is never reached.
    EXPECT_EQ(LeerApuestasASCIITexto("020103040506xx", kEspanol).error.fallo,
              FalloValidacion::NumerosNoAscendentes);
}

TEST(LecturaASCII, ElMensajeDeErrorNombraLaApuestaEnAmbosIdiomas) {
    // Tickets are counted, not lines: the header and the empty line are skipped, so the bad ticket
    // on the fifth line is reported as 3.
    const std::string texto = "cabecera\r\n01020304050607\r\n\r\n01020304050607\r\n02010304050607\r\n";
    LecturaASCII r = LeerApuestasASCIITexto(texto, kEspanol);
    ASSERT_EQ(r.estado, LecturaASCII::Estado::Error);
    EXPECT_EQ(r.error.apuesta, 3);
    EXPECT_EQ(
        MensajeErrorImportacion(r.error, kEspanol),
        "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números no en orden ascendente "
        "(Apuesta 3))");
    r = LeerApuestasASCIITexto(texto, kIngles);
    EXPECT_EQ(MensajeErrorImportacion(r.error, kIngles),
              "ERROR OPENING FILE ( Tickets with numbers not in ascendent order (Ticket 3))");
    EXPECT_EQ(DetalleValidacion(FalloValidacion::MenosDe5, 9, kEspanol),
              "Apuesta con menos de 5 números (Apuesta 9)");
    EXPECT_EQ(DetalleValidacion(FalloValidacion::MenosDe7, 9, kIngles),
              "Ticket haven't 7 numbers (Ticket 9)");
    EXPECT_EQ(DetalleValidacion(FalloValidacion::EstrellaFueraIntervalo, 2, kIngles),
              "Tickets with stars not in 1-11 (Ticket 2)");
    EXPECT_EQ(DetalleValidacion(FalloValidacion::NumeroFueraIntervalo, 2, kEspanol),
              "Apuestas con números fuera del intervalo 1-50 (Apuesta 2)");
}

// Only a star 12 read under a pool of 11 points at the 12-star rules; both layouts say which
// star was refused.
TEST(LecturaASCII, LaEstrella12PideLasReglasDoce) {
    // pool is the highest star allowed. Star 13 is outside both rule sets and star 0 is below the
    // range, so a pool of 12 would not help and pide stays false. In the second text the first
    // line has thirteen characters and is skipped.
    struct Caso {
        const char* texto;
        int pool;
        int estrella;
        bool pide;
    } casos[] = {
        {"01020304050607\r\n01020304051207\r\n", 11, 12, true},
        {"1 2 3 4 5 6 7\n1 2 3 4 5 11 12\n", 11, 12, true},
        {"01020304051307\r\n", 11, 13, false},
        {"01020304051307\r\n", 12, 13, false},
        {"01020304050600\r\n", 11, 0, false},
    };
    for (const Caso& c : casos) {
        const LecturaASCII r = LeerApuestasASCIITexto(c.texto, kEspanol, SinProgreso(), c.pool);
        ASSERT_EQ(r.estado, LecturaASCII::Estado::Error) << c.texto;
        EXPECT_EQ(r.error.fallo, FalloValidacion::EstrellaFueraIntervalo) << c.texto;
        EXPECT_EQ(r.error.estrella, c.estrella) << c.texto;
        EXPECT_EQ(PideDoceEstrellas(r.error, c.pool), c.pide) << c.texto;
    }
    const LecturaASCII doce = LeerApuestasASCIITexto(casos[0].texto, kEspanol, SinProgreso(), 12);
    EXPECT_EQ(doce.estado, LecturaASCII::Estado::Completa);
    EXPECT_EQ(doce.leidas, 2);
}

TEST(LecturaASCII, UnFicheroQueNoExisteEsUnErrorDelSistema) {
    const LecturaASCII r = LeerApuestasASCII("/no/existe/apuestas.txt", kEspanol);
    ASSERT_EQ(r.estado, LecturaASCII::Estado::Error);
    EXPECT_EQ(r.error.descripcion, "No se encuentra el fichero o la carpeta");
    // A directory exists, and on some systems even opens, but it cannot be read as a file, so it
    // must end as an error and not as an empty text.
    EXPECT_EQ(LeerApuestasASCII(std::filesystem::temp_directory_path(), kIngles).estado,
              LecturaASCII::Estado::Error);
}

TEST(ImportacionASCII, QuitaRepetidasOrdenaYCuentaEstrellas) {
    // Different stars do not make a different combination.
    ImportacionASCII r = ImportarTextoASCII("01020304050607\r\n01020304050811\r\n", kEspanol);
    ASSERT_EQ(r.estado, ImportacionASCII::Estado::Importada);
    EXPECT_EQ(r.leidas, 2);
    EXPECT_EQ(r.distintas, 1);
    EXPECT_EQ(r.repetidas, 1);
    EXPECT_EQ(r.avisoRepetidas,
              "AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
              "TOTAL apuestas repetidas: 1");
    // Stars are gathered from both lines read, including the ticket dropped as repeated: 6, 7, 8
    // and 11.
    EXPECT_EQ(r.estrellasDistintas, 4);
    ASSERT_TRUE(r.preguntarEstrellas);
    EXPECT_EQ(
        r.preguntaEstrellas,
        "SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
        "LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene 4 estrellas diferentes), "
        "¿ DESEA CONTINUAR DE TODAS FORMAS ?");
    for (int e : {6, 7, 8, 11}) EXPECT_TRUE(r.marcadas.Estrella(e)) << e;
    // Index 0 stands for 1, so entry 5 is star 6. The counts include repeated tickets, which is
    // why number 1 occurs twice with one combination left.
    EXPECT_EQ(r.VecesEstrella[5], 1);
    EXPECT_EQ(r.VecesNumero[0], 2);
    EXPECT_EQ(
        PreguntaEstrellasImportacion(3, kIngles),
        "ONLY NUMBERS WILL BE COMBINATED.\r\nSTARS MODE SECUENTIAL (There are 3 different stars), DO YOU "
        "CONTINUE ?");
    EXPECT_EQ(AvisoRepetidasImportacion(5, kIngles),
              "WARNING: Import system have repeated tickets and these have been eliminated\r\nTOTAL repeated "
              "tickets: 5");

    // File order does not matter; stars 1 and 2 only ask nothing.
    r = ImportarTextoASCII("10 20 30 40 50 01 02\r\n01 02 03 04 05 02 01\r\n07 08 09 10 11 01 02\r\n",
                           kEspanol);
    // The second line has its stars as 02 01 and still passes, because ascending order is required
    // of the numbers only.
    ASSERT_EQ(r.estado, ImportacionASCII::Estado::Importada);
    EXPECT_FALSE(r.preguntarEstrellas);
    EXPECT_EQ(r.avisoRepetidas, "");
    EXPECT_EQ(r.marcadas.ContarEstrellas(), 2);
    EXPECT_EQ(r.marcadas.ContarNumeros(), 14);  // 10 occurs twice
    ASSERT_EQ(r.TablaImportadas.Filas(), 3);
    EXPECT_EQ(Fila(r.TablaImportadas, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Fila(r.TablaImportadas, 2), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(Fila(r.TablaImportadas, 3), (std::vector<int>{10, 20, 30, 40, 50}));

    EstadoPrograma estado;
    estado.EliminadasPorFiltro[3] = 9;
    // The result is handed over by move, so r must not be read after this line; the checks below
    // look at estado only.
    AplicarImportacionASCII(estado, std::move(r));
    EXPECT_EQ(estado.NumApuestasImportadas, 3);
    EXPECT_EQ(estado.NumNumerosBase, 14);
    EXPECT_EQ(estado.NumeroBase(14), 50);
    ASSERT_EQ(estado.TablaReducidas.Filas(), 3);
    // The reduced table has seven columns; the two star places hold 0, since the import carries
    // over the numbers only.
    EXPECT_EQ(Fila(estado.TablaReducidas, 3), (std::vector<int>{10, 20, 30, 40, 50, 0, 0}));
    EXPECT_EQ(estado.EliminadasPorFiltro[3], 0);
    EXPECT_FALSE(estado.BaseGuardada);
    DescartarImportacionASCII(estado);
    EXPECT_EQ(estado.NumApuestasImportadas, 0);
    EXPECT_EQ(estado.base.ContarNumeros(), 0);
}

TEST(ImportacionASCII, SinApuestasYErrorNoDejanNada) {
    // Both lines are too short to be tickets. That is a state of its own, neither an error nor a
    // successful import.
    EXPECT_EQ(ImportarTextoASCII("TITULO\r\n0102\r\n", kEspanol).estado,
              ImportacionASCII::Estado::SinApuestas);
    // The first ticket is valid, but the bad star in the second discards the whole import, so
    // nothing of the first is left in the table.
    const ImportacionASCII r = ImportarTextoASCII("01020304050607\r\n01020304051207\r\n", kEspanol);
    ASSERT_EQ(r.estado, ImportacionASCII::Estado::Error);
    EXPECT_EQ(r.mensajeError,
              "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con estrellas fuera del "
              "intervalo 1-11 "
              "(Apuesta 2))");
    EXPECT_EQ(r.distintas, 0);
    EXPECT_TRUE(r.TablaImportadas.Vacia());
}

class ContarServicios : public ProgresoConCuenta {
  public:
    void Cuenta(int32_t n) override { cuentas.push_back(n); }
    std::vector<int32_t> cuentas;
};

// Every combination of 50 once, in reverse order and with two blocks repeated: the limit is
// reached exactly at the last line, and the lines after it are not read.
TEST(ImportacionASCII, ElLimiteSeLeeEnteroYAvisa) {
    const auto ruta =
        std::filesystem::temp_directory_path() / ("orbimalla_limite_" + std::to_string(::getpid()) + ".txt");
    {
        std::string texto;
        texto.reserve(static_cast<std::size_t>(kLimiteImportacion) * 16 + 64);
        uint8_t c[5];
        // The stars stay 01 and 02 in each ticket; the loop writes only the first ten digits. The
        // seventeenth byte is the terminating zero, which append leaves out.
        char linea[17] = "00000000000102\r\n";
        // Ranks run from 1, for 1 2 3 4 5, to 2118760, for 46 47 48 49 50. Counting down writes
        // the file in reverse, so the import has to sort all of it.
        for (int32_t rango = kLimiteImportacion; rango >= 1; --rango) {
            NumeroACombinacion(rango, 5, 50, c);
            for (int j = 0; j < 5; ++j) {
                linea[2 * j] = static_cast<char>('0' + c[j] / 10);
                linea[2 * j + 1] = static_cast<char>('0' + c[j] % 10);
            }
            texto.append(linea, 16);
        }
        texto += "99999999999999\r\n";  // past the limit: never checked
        std::ofstream(ruta, std::ios::binary) << texto;
    }
    ContarServicios progreso;
    ImportacionASCII r = ImportarFicheroASCII(ruta, kEspanol, progreso);
    std::filesystem::remove(ruta);
    ASSERT_EQ(r.estado, ImportacionASCII::Estado::Importada) << r.mensajeError;
    EXPECT_TRUE(r.limiteAlcanzado);
    EXPECT_EQ(r.avisoLimite, "SOLO SE PUEDEN IMPORTAR 2118760 APUESTAS");
    EXPECT_EQ(r.leidas, kLimiteImportacion);
    EXPECT_EQ(r.distintas, kLimiteImportacion);
    EXPECT_EQ(r.repetidas, 0);
    EXPECT_EQ(Fila(r.TablaImportadas, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Fila(r.TablaImportadas, kLimiteImportacion), (std::vector<int>{46, 47, 48, 49, 50}));
    EXPECT_EQ(r.VecesNumero[0], 211876);  // C(49,4)
    ASSERT_FALSE(progreso.cuentas.empty());
    // The first report comes at 8000 tickets. The total is no multiple of 8000 (264 times 8000 is
    // 2112000), so the last report has to be an extra one for the remainder.
    EXPECT_EQ(progreso.cuentas.front(), 8000);
    EXPECT_EQ(progreso.cuentas.back(), kLimiteImportacion);
    EXPECT_EQ(MensajeLimiteImportacion(kIngles), "ONLY CAN BE IMPORTED 2118760 TICKETS");
}

class Parar : public Progreso {
  public:
    bool Detener() override { return true; }
};

TEST(ImportacionASCII, DetenerAbandonaSinDejarNada) {
    std::string texto;
    // 8000 tickets are enough to reach the first progress report, as the limit test shows, and so
    // give the reader occasion to ask whether to stop.
    for (int i = 0; i < 8000; ++i) texto += "01020304050607\r\n";
    Parar parar;
    const ImportacionASCII r = ImportarTextoASCII(texto, kEspanol, parar);
    EXPECT_EQ(r.estado, ImportacionASCII::Estado::Detenida);
    EXPECT_TRUE(r.TablaImportadas.Vacia());
}

TEST(ImportacionEscrutinio, GuardaRepetidasYOrdenDelFichero) {
    const auto ruta =
        std::filesystem::temp_directory_path() / ("orbimalla_escr_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(ruta, std::ios::binary)
        << "10 20 30 40 50 01 02\n01 02 03 04 05 06 07\n10 20 30 40 50 03 04\n";
    const LecturaASCII r = ImportarApuestasEscrutinio(ruta, kEspanol);
    std::filesystem::remove(ruta);
    ASSERT_EQ(r.estado, LecturaASCII::Estado::Completa);
    ASSERT_EQ(r.leidas, 3);
    ASSERT_EQ(r.apuestas.Filas(), 3);
    EXPECT_EQ(Fila(r.apuestas, 1), (std::vector<int>{10, 20, 30, 40, 50, 1, 2}));
    EXPECT_EQ(Fila(r.apuestas, 3), (std::vector<int>{10, 20, 30, 40, 50, 3, 4}));
    EXPECT_EQ(r.formato, FormatoASCII::Separado);
}

// A CR at the very end of one read block followed by the LF in the next is one line end.
TEST(LecturaASCII, LineasQueCruzanBloquesDeLectura) {
    const auto ruta =
        std::filesystem::temp_directory_path() / ("orbimalla_bloq_" + std::to_string(::getpid()) + ".txt");
    // Counting tickets from 0, ticket n starts at byte 1 + 16n and has its CR at byte 15 + 16n.
    // For n = 65535 that is byte 1048575, the last of the first 1 MiB, and its LF opens the next
    // block. The text is 3 MiB long so that this happens at more than one border.
    std::string texto;
    // After a one-byte empty line, 16-byte lines put a CR on the last byte of the 1 MiB block.
    texto += "\n";
    while (texto.size() < (std::size_t{3} << 20)) texto += "01020304050607\r\n";
    std::ofstream(ruta, std::ios::binary) << texto;
    const LecturaASCII r = LeerApuestasASCII(ruta, kEspanol);
    std::filesystem::remove(ruta);
    ASSERT_EQ(r.estado, LecturaASCII::Estado::Completa);
    // Taking off the leading byte leaves whole 16-byte lines: 3145728 / 16 = 196608 tickets.
    EXPECT_EQ(r.leidas, static_cast<int32_t>((texto.size() - 1) / 16));
}

}  // namespace
}  // namespace orbimalla
