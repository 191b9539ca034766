#pragma once
// Reading files of past draws as players have them: the operators' CSV downloads (also zipped),
// scraped CSVs, text tables and JSON lists of draws.
//
// A CSV header names the columns: the date, the five numbers and the two stars are read by name
// (in Spanish, English, French, Portuguese and German) and every other column is ignored. Without
// a header, or with names it does not know, each line is searched for the one run of five numbers
// and two stars, skipping a leading draw number, weekdays, dates written any usual way, "*" star
// marks, and amounts and codes after it; a line where more than one run fits is reported, never
// guessed. The program's own bet lines (fourteen digits) are read too. The numbers are sorted on
// reading and so are the stars. A dated draw is checked against the star pool of the game on its
// date; an undated one against the rules in force. Every line that is not a draw is reported with
// its number and the reason: nothing is dropped in silence, and a draw is never taken for a header.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/constantes.h"
#include "history/columnas_historico.h"
#include "history/sorteo.h"

namespace orbimalla {

// Why a line is not a draw.
enum class MotivoLinea {
    CampoNoReconocido,       // a field that is neither a whole number nor a date
    FechaNoValida,           // shaped like a date, but no such day
    VariasFechas,            // more than one date
    FaltanValores,           // fewer than seven numbers
    SobranValores,           // more than seven numbers
    NumeroFueraIntervalo,    // one of the first five outside 1..kNumeros
    EstrellaFueraIntervalo,  // one of the last two outside the star pool
    NumeroRepetido,
    EstrellaRepetida,
    Ambigua,    // more than one run of five numbers and two stars fits the line
    DiaSemana,  // a weekday in a column that should hold a number
};

// Reasons whose lines are summarised by the field at fault too ("VENDREDI"), not only the reason.
bool SeAgrupaPorCampo(MotivoLinea m);

struct LineaErronea {
    int64_t linea = 0;  // counted from 1, every line of the file (empty ones too); entry of a JSON list
    MotivoLinea motivo = MotivoLinea::CampoNoReconocido;
    std::string detalle;  // the field at fault, as the file writes it (shortened when long)
    int columna = 0;      // the column at fault counted from 1, 0 when the line was read as a whole
    int estrellas = 0;    // the star pool the line was checked against, for star errors
    bool operator==(const LineaErronea&) const = default;
};

// Lines refused for the same reason, the same column and the same field, summarised.
struct GrupoErroneas {
    LineaErronea primera;
    int64_t lineas = 0;
};
std::vector<GrupoErroneas> AgruparErroneas(const std::vector<LineaErronea>& erroneas);
// The lines refused only for a star 12 checked against a pool of 11: draws of the 12-star game
// that read whole under its rules.
int64_t LineasConEstrella12(const std::vector<LineaErronea>& erroneas);

// Files larger than this are refused whole: a history of draws is a few hundred kilobytes.
inline constexpr uint64_t kTamanoMaximoHistorico = 64ull << 20;

enum class FormatoHistorico { Texto, Csv, Json };

// The order the draws come back in (always oldest first).
enum class OrdenHistorico {
    PorFecha,             // every draw dated: sorted by date
    PorNumeroSorteo,      // undated, sorted by the draw-number column
    ComoVienen,           // undated, no draw number: taken as listed, oldest first (assumed)
    MasRecientesPrimero,  // undated, the user said the file lists the newest first: reversed
};

enum class ProblemaArchivo { Ninguno, ZipDanado, ZipVariosFicheros, ZipMetodo, JsonDanado };

struct OpcionesLectura {
    int estrellas = kEstrellas;  // the pool of the rules in force, for undated draws
    // Dated draws against the pool of the game on their date (off for the player's own store,
    // which keeps what it holds).
    bool eraDelJuego = true;
    bool masRecientesPrimero = false;           // how an undated file without draw numbers is listed
    std::optional<ColumnasHistorico> columnas;  // columns picked by hand (CSV)
};

// One of the first lines as the reader split it, for the user to see what it understood.
struct FilaMuestra {
    int64_t linea = 0;
    std::vector<std::string> campos;
    bool esSorteo = false;
    Sorteo resultado;
};

struct LecturaHistorico {
    // False when the file could not be read at all; then nothing else is filled.
    bool ok = true;
    std::error_code error;         // why, when not Ok
    bool demasiadoGrande = false;  // refused for its size (Error is then file_too_large)
    ProblemaArchivo problema = ProblemaArchivo::Ninguno;

    std::vector<Sorteo> sorteos;  // oldest first (see orden)
    std::vector<LineaErronea> erroneas;
    int64_t lineaCabecera = 0;   // the header line, 0 when there is none
    int64_t lineas = 0;          // lines in the file (entries of a JSON list)
    int Estrellas = kEstrellas;  // the pool of the rules in force (undated draws)
    FormatoHistorico formato = FormatoHistorico::Texto;
    std::string zip;           // the name of the file read inside a ZIP archive, "" when not zipped
    bool windows1252 = false;  // the bytes were not UTF-8 and were read as windows-1252
    OrdenHistorico orden = OrdenHistorico::PorFecha;
    // The columns read by name or by hand; nullopt when every line was searched as a whole.
    std::optional<ColumnasHistorico> columnas;
    std::vector<std::string> cabecera;  // the header's fields (CSV)
    std::vector<FilaMuestra> muestra;   // the first lines after the header
};

LecturaHistorico LeerHistoricoTexto(std::string_view contenido, const OpcionesLectura& opciones);
LecturaHistorico LeerHistorico(const std::filesystem::path& fichero, const OpcionesLectura& opciones);
// `estrellas` is the star pool undated draws are checked against (the rules in force).
inline LecturaHistorico LeerHistoricoTexto(std::string_view contenido, int estrellas = kEstrellas) {
    OpcionesLectura o;
    o.estrellas = estrellas;
    return LeerHistoricoTexto(contenido, o);
}
inline LecturaHistorico LeerHistorico(const std::filesystem::path& fichero, int estrellas = kEstrellas) {
    OpcionesLectura o;
    o.estrellas = estrellas;
    return LeerHistorico(fichero, o);
}

}  // namespace orbimalla
