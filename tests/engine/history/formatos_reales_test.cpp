// Draw files as players have them: the real excerpts under tests/fixtures/historico (origins in
// the README beside them), text layouts, JSON, ZIP, the game's star pool by date and the order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "files/codificacion_base.h"
#include "history/columnas_historico.h"
#include "history/fechas_historico.h"
#include "history/lectura_historico.h"
#include "history/textos_historico.h"
#include "history/zip_historico.h"
#include "sorteo_prueba.h"

using namespace orbimalla;

namespace {

std::string Ruta(const std::string& nombre) {
    return std::string(ORBIMALLA_FIXTURES) + "/historico/" + nombre;
}

std::string Bytes(const std::string& nombre) {
    std::ifstream f(Ruta(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct CasoReal {
    const char* fichero;
    std::size_t leidos, rechazados;
    FechaSorteo primera, ultima;  // of the draws read, oldest first
    int64_t cabecera;
    bool por_columnas;
};

}  // namespace

// Every real shape is read whole, with the 11-star rules in force: dated draws take the pool of
// their era, so the draws with star 12 are kept and the 2004 draws are checked against 9 stars.
TEST(FormatosReales, CadaFormatoSeLeeEntero) {
    const CasoReal casos[] = {
        {"fdj_2004_aaaammdd.csv", 7, 0, 20040213, 20110506, 1, true},
        {"fdj_2011_primeras_once.csv", 8, 0, 20110510, 20110603, 1, true},
        {"fdj_2014_ddmmaa.csv", 3, 0, 20160916, 20160923, 1, true},
        {"fdj_2016_estrella12.csv", 3, 0, 20160927, 20161004, 1, true},
        {"fdj_2016_estrella12.zip", 3, 0, 20160927, 20161004, 1, true},
        {"fdj_2019_latin1.csv", 3, 0, 20200124, 20200131, 1, true},
        {"uk_descarga.csv", 5, 0, 20230314, 20230328, 1, true},
        {"uk_descarga_2015.csv", 3, 0, 20150203, 20150210, 1, true},
        {"texto_tabuladores.txt", 5, 0, 20230303, 20230317, 1, false},
        {"sin_cabecera_bom.csv", 5, 0, 20230407, 20230418, 0, false},
        {"dia_mes_anio.csv", 6, 1, 20110311, 20220301, 1, true},
        {"tabla_columnas_fecha.txt", 6, 1, 20250711, 20250729, 3, true},
        {"json_main_bonus.json", 4, 0, 20040213, 20260428, 0, true},
    };
    for (const auto& c : casos) {
        const LecturaHistorico l = LeerHistorico(Ruta(c.fichero));
        ASSERT_TRUE(l.ok) << c.fichero;
        EXPECT_EQ(l.sorteos.size(), c.leidos) << c.fichero << "\n" << TextoInformeLectura(l, kIngles);
        EXPECT_EQ(l.erroneas.size(), c.rechazados) << c.fichero << "\n" << TextoInformeLectura(l, kIngles);
        ASSERT_FALSE(l.sorteos.empty()) << c.fichero;
        EXPECT_EQ(l.sorteos.front().fecha, c.primera) << c.fichero;
        EXPECT_EQ(l.sorteos.back().fecha, c.ultima) << c.fichero;
        EXPECT_EQ(l.lineaCabecera, c.cabecera) << c.fichero;
        EXPECT_EQ(l.columnas.has_value(), c.por_columnas) << c.fichero;
        EXPECT_EQ(l.orden, OrdenHistorico::PorFecha) << c.fichero;
    }
    // The French download: numbers in draw order, sorted; the weekday, the draw number, the
    // deadline date and the prizes with decimal commas are other columns.
    const LecturaHistorico fdj = LeerHistorico(Ruta("fdj_2004_aaaammdd.csv"));
    EXPECT_EQ(fdj.sorteos.front(), S(20040213, {16, 29, 32, 36, 41}, {7, 9}));
    EXPECT_EQ(fdj.columnas->fecha, 2);
    EXPECT_EQ(fdj.columnas->numeroSorteo, 0);
    // The first star 12 of the game, 27 September 2016.
    EXPECT_EQ(LeerHistorico(Ruta("fdj_2016_estrella12.csv")).sorteos.front(),
              S(20160927, {6, 9, 13, 39, 41}, {2, 12}));
    // The UK download: "28-Mar-2023", quoted codes and empty "" fields.
    EXPECT_EQ(LeerHistorico(Ruta("uk_descarga.csv")).sorteos.back(),
              S(20230328, {6, 21, 34, 36, 44}, {9, 10}));
    // The row of 18 March 2011 lacks a star: reported, not guessed.
    const LecturaHistorico dma = LeerHistorico(Ruta("dia_mes_anio.csv"));
    EXPECT_EQ(dma.erroneas[0].linea, 7);
    EXPECT_EQ(dma.erroneas[0].motivo, MotivoLinea::FaltanValores);
}

// The older French files are in Latin-1: read as windows-1252, the header becomes UTF-8.
TEST(FormatosReales, Latin1SeLeeComoWindows1252) {
    const LecturaHistorico l = LeerHistorico(Ruta("fdj_2019_latin1.csv"));
    EXPECT_TRUE(l.windows1252);
    ASSERT_GT(l.cabecera.size(), 3u);
    EXPECT_EQ(l.cabecera[3], "numéro_de_tirage_dans_le_cycle");
    EXPECT_TRUE(EsUTF8Valido(TextoInformeLectura(l, kEspanol)));
    // A Latin-1 byte inside a refused field comes back as UTF-8 in the detail.
    const LecturaHistorico m = LeerHistoricoTexto(
        "fecha;n1;n2;n3;n4;n5;e1;e2\nd\xE9"
        "cembre;1;2;3;4;5;6;7\n");
    ASSERT_EQ(m.erroneas.size(), 1u);
    EXPECT_EQ(m.erroneas[0].detalle, "décembre");
}

// The ZIP archive gives the same draws as the CSV inside it; a damaged or oversized one is refused.
TEST(FormatosReales, ZipDeUnCsv) {
    const LecturaHistorico zip = LeerHistorico(Ruta("fdj_2016_estrella12.zip"));
    ASSERT_TRUE(zip.ok);
    EXPECT_EQ(zip.zip, "euromillions_201609.csv");
    EXPECT_EQ(zip.sorteos, LeerHistorico(Ruta("fdj_2016_estrella12.csv")).sorteos);

    const std::string bytes = Bytes("fdj_2016_estrella12.zip");
    const LecturaHistorico cortado = LeerHistoricoTexto(bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(cortado.ok);
    EXPECT_EQ(cortado.problema, ProblemaArchivo::ZipDanado);
    EXPECT_NE(TextoErrorLectura(cortado, kIngles).find("ZIP archive is damaged"), std::string::npos);
    std::string danado = bytes;
    danado[60] = static_cast<char>(danado[60] ^ 0x55);  // inside the compressed data
    EXPECT_FALSE(LeerHistoricoTexto(danado).ok);

    std::string contenido, nombre;
    EXPECT_EQ(ExtraerZip(bytes, 1000, contenido, nombre), ResultadoZip::DemasiadoGrande);
    EXPECT_LE(contenido.size(), 1000u);
    EXPECT_EQ(ExtraerZip(bytes, 1 << 20, contenido, nombre), ResultadoZip::Bien);
    EXPECT_EQ(contenido, Bytes("fdj_2016_estrella12.csv"));
}

// Text layouts from results pages: the first line is a draw, never a header.
TEST(FormatosReales, TablasDeTextoSinCabecera) {
    const LecturaHistorico l = LeerHistoricoTexto(
        "726  Fri 05 Sep 2014  01 18 23 46 50 *03 09*  37,783,420\n"
        "Friday 30th December, 2016  11 14 27 33 36  3 9  \xC2\xA3"
        "14,538,400 Rolled\n"
        "Tue 10 Jan 2017  3 5 18 19 49  2 10  \xC2\xA3"
        "27,000,000 Won\n"
        "5 de septiembre de 2014;1;2;3;4;5;6;7\n");
    EXPECT_EQ(l.lineaCabecera, 0);
    EXPECT_TRUE(l.erroneas.empty()) << TextoInformeLectura(l, kIngles);
    const std::vector<Sorteo> esperados = {
        S(20140905, {1, 18, 23, 46, 50}, {3, 9}), S(20140905, {1, 2, 3, 4, 5}, {6, 7}),
        S(20161230, {11, 14, 27, 33, 36}, {3, 9}), S(20170110, {3, 5, 18, 19, 49}, {2, 10})};
    EXPECT_EQ(l.sorteos, esperados);
    // Where more than one run fits, the line is reported, not guessed.
    const LecturaHistorico amb = LeerHistoricoTexto("3 5 6 7 8 9 1 2 4\n");
    ASSERT_EQ(amb.erroneas.size(), 1u);
    EXPECT_EQ(amb.erroneas[0].motivo, MotivoLinea::Ambigua);
}

// A dated draw is checked against the star pool of the game on its date, whatever the rules in
// force; an undated one against the rules in force.
TEST(FormatosReales, EstrellasSegunLaEpocaDelJuego) {
    struct Caso {
        const char* linea;
        int reglas;
        bool sorteo;
        int pool;  // of the refusal
    } casos[] = {
        {"2011-05-06;1;2;3;4;5;9;10", 12, false, 9},
        {"2011-05-10;1;2;3;4;5;9;10", 11, true, 0},
        {"2011-05-10;1;2;3;4;5;1;12", 12, false, 11},
        {"2016-09-23;1;2;3;4;5;11;12", 12, false, 11},
        {"2016-09-27;1;2;3;4;5;11;12", 11, true, 0},
        {"1;2;3;4;5;11;12", 11, false, 11},
        {"1;2;3;4;5;11;12", 12, true, 0},
        {"2004-02-13;16;29;32;36;41;7;9", 11, true, 0},
    };
    for (const auto& c : casos) {
        const LecturaHistorico l = LeerHistoricoTexto(c.linea, c.reglas);
        EXPECT_EQ(l.sorteos.size(), c.sorteo ? 1u : 0u) << c.linea;
        if (!c.sorteo) {
            ASSERT_EQ(l.erroneas.size(), 1u) << c.linea;
            EXPECT_EQ(l.erroneas[0].motivo, MotivoLinea::EstrellaFueraIntervalo) << c.linea;
            EXPECT_EQ(l.erroneas[0].estrellas, c.pool) << c.linea;
        }
    }
    // The real first draws with eleven stars: every star of 10 and 11 falls after 10 May 2011.
    const LecturaHistorico once = LeerHistorico(Ruta("fdj_2011_primeras_once.csv"), 9);
    EXPECT_TRUE(once.erroneas.empty());
    EXPECT_TRUE(std::any_of(once.sorteos.begin(), once.sorteos.end(),
                            [](const Sorteo& s) { return s.fecha == 20110520 && s.Estrellas[1] == 11; }));
    // The store keeps what it holds: no era check there.
    OpcionesLectura almacen;
    almacen.eraDelJuego = false;
    almacen.estrellas = 12;
    EXPECT_EQ(LeerHistoricoTexto("2010-01-01;1;2;3;4;5;10;12\n", almacen).sorteos.size(), 1u);
}

// Oldest first: dated files by date in any order, undated by a draw-number column, or as listed;
// the user can say an undated file starts with the newest.
TEST(FormatosReales, OrdenDeLosSorteos) {
    const LecturaHistorico fechas = LeerHistorico(Ruta("uk_descarga.csv"));  // newest first in the file
    EXPECT_TRUE(std::is_sorted(fechas.sorteos.begin(), fechas.sorteos.end(),
                               [](const Sorteo& a, const Sorteo& b) { return a.fecha < b.fecha; }));

    const LecturaHistorico numero = LeerHistoricoTexto(
        "No;n1;n2;n3;n4;n5;s1;s2\n12;1;2;3;4;5;1;2\n10;6;7;8;9;10;1;2\n"
        "11;11;12;13;14;15;1;2\n");
    EXPECT_EQ(numero.orden, OrdenHistorico::PorNumeroSorteo);
    EXPECT_EQ(numero.sorteos.front().Numeros[0], 6);
    EXPECT_EQ(numero.sorteos.back().Numeros[0], 1);

    const LecturaHistorico como = LeerHistorico(Ruta("sin_fecha_recientes_primero.csv"));
    EXPECT_EQ(como.orden, OrdenHistorico::ComoVienen);
    EXPECT_NE(TextoOrden(como.orden, kIngles).find("assumed"), std::string::npos);
    OpcionesLectura o;
    o.masRecientesPrimero = true;
    const LecturaHistorico recientes = LeerHistorico(Ruta("sin_fecha_recientes_primero.csv"), o);
    EXPECT_EQ(recientes.orden, OrdenHistorico::MasRecientesPrimero);
    // The file's first line is the draw of 8 July 2025: now the last, the newest.
    EXPECT_EQ(recientes.sorteos.back(), S(0, {1, 8, 9, 18, 50}, {1, 5}));
    EXPECT_EQ(como.sorteos.front(), recientes.sorteos.back());
}

// Identical failures are summarised: one text for hundreds of lines.
TEST(FormatosReales, MotivosRepetidosSeResumen) {
    std::string texto = "date;n1;n2;n3;n4;n5;e1;e2\n";
    for (int i = 0; i < 557; ++i) texto += "2024-01-02;VENDREDI;3;4;5;6;1;2\n";
    texto += "2024-01-05;1;2;3;4;55;1;2\n2024-01-09;1;2;3;4;56;1;2\n";
    const LecturaHistorico l = LeerHistoricoTexto(texto);
    const auto grupos = AgruparErroneas(l.erroneas);
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].lineas, 557);
    EXPECT_EQ(TextoGrupoErroneas(grupos[0], kIngles),
              "557 lines from line 2, column 2: a weekday, not a number (VENDREDI)");
    EXPECT_EQ(TextoGrupoErroneas(grupos[1], kEspanol),
              "2 líneas desde la 559: número fuera del intervalo 1-50");
    const std::string informe = TextoInformeLectura(l, kIngles, 1);
    EXPECT_NE(informe.find("Lines that could not be read: 559"), std::string::npos);
    EXPECT_NE(informe.find("... and 2 more lines"), std::string::npos);
}

TEST(FormatosReales, ListasJson) {
    const char* casos[] = {
        R"([{"date": "2024-01-02", "numbers": [48, 3, 41, 17, 22], "stars": [9, 2], "prizes": [{"x": 1}]}])",
        R"({"draws": [{"draw_date": "02/01/2024", "nums": ["3", "17", "22", "41", "48"], "lucky_stars": "2 9"}]})",
        R"([{"Date": "2024-01-02T20:45:00Z", "balls": "3-17-22-41-48", "stars": [2, 9], "id": 7}])",
        R"([{"fecha": "02/01/2024", "n1": 3, "n2": 17, "n3": 22, "n4": 41, "n5": 48, "e1": 2, "e2": 9}])",
    };
    for (const char* c : casos) {
        const LecturaHistorico l = LeerHistoricoTexto(c);
        ASSERT_TRUE(l.ok) << c;
        EXPECT_EQ(l.formato, FormatoHistorico::Json);
        EXPECT_EQ(l.sorteos, std::vector<Sorteo>{S(20240102, {3, 17, 22, 41, 48}, {2, 9})}) << c;
        EXPECT_TRUE(l.erroneas.empty()) << c << TextoInformeLectura(l, kIngles);
    }
    const LecturaHistorico mala =
        LeerHistoricoTexto(R"([{"date": "2024-01-02", "numbers": [1, 2, 3], "stars": [1, 2]}, 5])");
    ASSERT_EQ(mala.erroneas.size(), 2u);
    EXPECT_EQ(TextoLineaErronea(mala.erroneas[1], kIngles, 11, true).rfind("Entry 2:", 0), 0u);
    const LecturaHistorico rota = LeerHistoricoTexto("[{\"date\": ");
    EXPECT_FALSE(rota.ok);
    EXPECT_EQ(rota.problema, ProblemaArchivo::JsonDanado);
}

TEST(FormatosReales, FechasEnTodasSusFormas) {
    const std::pair<const char*, FechaSorteo> buenas[] = {
        {"05/09/2014", 20140905},
        {"5/9/2014", 20140905},
        {"05/09/14", 20140905},
        {"2014-09-05", 20140905},
        {"20140905", 20140905},
        {"05-Sep-2014", 20140905},
        {"05 Sep 2014", 20140905},
        {"Fri 05 Sep 2014", 20140905},
        {"Friday 5th September, 2014", 20140905},
        {"September 5, 2014", 20140905},
        {"5 de septiembre de 2014", 20140905},
        {"vendredi 5 septembre 2014", 20140905},
        {"5. September 2014", 20140905},
        {"05.09.2014", 20140905},
        {"sexta-feira, 5 de setembro de 2014", 20140905},
        {"1er janvier 2020", 20200101},
        {"30 déc. 2016", 20161230},
        {"2014-09-05T20:45:00Z", 20140905},
    };
    for (const auto& [texto, fecha] : buenas) {
        FechaSorteo f = 0;
        EXPECT_EQ(FechaEnCampo(texto, f), ClaseFecha::Fecha) << texto;
        EXPECT_EQ(f, fecha) << texto;
    }
    for (const char* mala : {"31/02/2014", "20141305", "2014-02-30", "30 Feb 2016"}) {
        FechaSorteo f = 0;
        EXPECT_EQ(FechaEnCampo(mala, f), ClaseFecha::FechaMala) << mala;
    }
    for (const char* no : {"37,783,420", "14.538.400", "VENDREDI", "28772008", "1-2-3"}) {
        FechaSorteo f = 0;
        EXPECT_EQ(FechaEnCampo(no, f), ClaseFecha::No) << no;
    }
    // The reasons say how a yyyymmdd or two-digit year was read.
    const LecturaHistorico l =
        LeerHistoricoTexto("date;n1;n2;n3;n4;n5;e1;e2\n20141305;1;2;3;4;5;6;7\n31/02/14;1;2;3;4;5;6;7\n");
    ASSERT_EQ(l.erroneas.size(), 2u);
    EXPECT_NE(TextoLineaErronea(l.erroneas[0], kIngles).find("read as yyyymmdd"), std::string::npos);
    EXPECT_NE(TextoLineaErronea(l.erroneas[1], kEspanol).find("dd/mm/aa, año 20aa"), std::string::npos);
}

// Column names in the five languages.
TEST(FormatosReales, ColumnasPorSuNombre) {
    struct Caso {
        const char* cabecera;
        int fecha;
        std::array<int, 5> numeros;
        std::array<int, 2> estrellas;
        bool en_una;
    } casos[] = {
        {"FECHA;COMB. GANADORA;;;;;ESTRELLAS;", 0, {1, 2, 3, 4, 5}, {6, 7}, false},
        {"DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,Lucky Star 2",
         0,
         {1, 2, 3, 4, 5},
         {6, 7},
         false},
        {"date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;etoile_1;etoile_2",
         0,
         {1, 2, 3, 4, 5},
         {6, 7},
         false},
        {"data;bola 1;bola 2;bola 3;bola 4;bola 5;estrela 1;estrela 2", 0, {1, 2, 3, 4, 5}, {6, 7}, false},
        {"Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Stern 1;Stern 2", 0, {1, 2, 3, 4, 5}, {6, 7}, false},
        {"Sorteo;N1;N2;N3;N4;N5;E1;E2;Fecha", 8, {1, 2, 3, 4, 5}, {6, 7}, false},
        {"Fecha;Números;Estrellas", 0, {1, -1, -1, -1, -1}, {2, -1}, true},
    };
    for (const auto& c : casos) {
        const std::string linea = c.cabecera;
        const char sep = linea.find(';') != std::string::npos ? ';' : ',';
        std::vector<std::string> campos;
        std::stringstream ss(linea);
        for (std::string x; std::getline(ss, x, sep);) campos.push_back(x);
        if (linea.back() == sep) campos.emplace_back();
        const ColumnasHistorico col = ColumnasPorNombre(campos, sep);
        EXPECT_TRUE(col.Completas()) << c.cabecera;
        EXPECT_EQ(col.fecha, c.fecha) << c.cabecera;
        EXPECT_EQ(col.numeros, c.numeros) << c.cabecera;
        EXPECT_EQ(col.estrellas, c.estrellas) << c.cabecera;
        EXPECT_EQ(col.numerosEnUnaColumna, c.en_una) << c.cabecera;
    }
    // Read through: the group columns, and one column holding the group.
    EXPECT_EQ(LeerHistoricoTexto("FECHA;COMB. GANADORA;;;;;ESTRELLAS;\n02/01/2024;3;17;22;41;48;2;9;\n")
                  .sorteos.size(),
              1u);
    EXPECT_EQ(LeerHistoricoTexto("Fecha;Números;Estrellas\n02/01/2024;3 17 22 41 48;2-9\n").sorteos.size(),
              1u);
}
