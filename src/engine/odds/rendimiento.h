#pragma once
// What a set of bets gives back on average: the expected prize of each tier from a table of
// prizes, against the cost of the bets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "odds/probabilidades.h"

namespace orbimalla {

// The prize of one winning bet at each tier, in cents, best tier first.
struct TablaPremios {
    std::array<int64_t, kCategoriasRendimiento> centimos{};
    bool operator==(const TablaPremios&) const = default;
};

// The average prize of each tier of the real game under the prize structure in force since
// September 2016, as published from the results (euros). Prizes are shared among the winners of a
// draw, so the real ones vary from draw to draw.
TablaPremios PremiosPorDefecto();

// Highest prize accepted, in cents: beyond any jackpot ever offered.
inline constexpr int64_t kPremioMaximoCentimos = int64_t{1000000000} * 100;

// "60075606.72", "4,33", "0" -> cents; at most two decimals, "." or "," as the decimal mark, no
// sign, no grouping; nothing for an empty text, anything else or more than kPremioMaximoCentimos.
std::optional<int64_t> LeerImportePremio(std::string_view texto);

// The table as text, one tier a line ("5+2 60075606.72"), the form the settings and prize files
// keep.
std::string TextoTablaPremios(const TablaPremios& premios);

// Reads a prize file: one tier a line, the tier ("5+2") then the prize, separated by blanks, tabs,
// "=" or ";"; blank lines and lines starting with "#" are skipped; a tier not named keeps its
// prize in `base`. A line that is neither gives the error, with its number.
struct LecturaPremios {
    bool ok = true;
    TablaPremios premios;
    int linea = 0;        // the first wrong line (1-based), when not ok
    std::string mensaje;  // why, in the user's language
};
LecturaPremios LeerTablaPremios(std::string_view texto, const TablaPremios& base, int16_t idioma);

struct Rendimiento {
    int64_t costeCentimos = 0;                                    // bets x the price of one
    std::array<double, kCategoriasRendimiento> premioEsperado{};  // per tier and draw, in currency units
    double esperado = 0;         // expected prizes of one draw, in currency units
    double esperadoSinBote = 0;  // the same with the top tier left out
    double porcentaje = 0;       // of the cost; 0 when nothing is paid
    double porcentajeSinBote = 0;
    double Coste() const { return static_cast<double>(costeCentimos) / 100.0; }
};

// Expected winning bets of each tier times its prize, added up.
Rendimiento CalcularRendimiento(const ResultadoProbabilidades& r, const TablaPremios& premios,
                                int64_t precioCentimos);

}  // namespace orbimalla
