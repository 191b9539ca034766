#pragma once
// Reading files of past draws: CSV or plain text, one draw per line.
//
// A line holds five numbers and two stars in that order, separated by ";", ",", tabs, blanks, "*"
// or "+", and at most one date (dd/mm/yyyy, dd-mm-yyyy or yyyy-mm-dd) in any column. The
// program's own bet lines (fourteen digits, with or without "*", "-", ",", "+" or blanks between
// them) are read too, without a date. The numbers are sorted on reading and so are the stars. The
// first non-empty line may be a header (it holds a letter and is no draw). Every other line that
// is not a draw is reported with its number and the reason: nothing is dropped in silence.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/constantes.h"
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
};

struct LineaErronea {
    int64_t Linea = 0;  // counted from 1, every line of the file (empty ones too)
    MotivoLinea Motivo = MotivoLinea::CampoNoReconocido;
    std::string Detalle;  // the field at fault, as the file writes it (shortened when long)
    bool operator==(const LineaErronea&) const = default;
};

// Files larger than this are refused whole: a history of draws is a few hundred kilobytes.
inline constexpr uint64_t kTamanoMaximoHistorico = 64ull << 20;

struct LecturaHistorico {
    // False when the file could not be read at all; then nothing else is filled.
    bool Ok = true;
    std::error_code Error;         // why, when not Ok
    bool DemasiadoGrande = false;  // refused for its size (Error is then file_too_large)

    std::vector<Sorteo> Sorteos;  // in file order
    std::vector<LineaErronea> Erroneas;
    int64_t LineaCabecera = 0;   // the header line, 0 when there is none
    int64_t Lineas = 0;          // lines in the file
    int Estrellas = kEstrellas;  // the star pool the draws were checked against
};

// `estrellas` is the star pool the draws are checked against (the rules in force).
LecturaHistorico LeerHistoricoTexto(std::string_view contenido, int estrellas = kEstrellas);
LecturaHistorico LeerHistorico(const std::filesystem::path& fichero, int estrellas = kEstrellas);

}  // namespace orbimalla
