#pragma once
// The texts of the odds and return of a set of bets: the window's table cells and the report.
#include <array>
#include <string>

#include "core/formato.h"
#include "odds/probabilidades.h"
#include "odds/rendimiento.h"

namespace orbimalla {

// "1 entre 13" / "1 in 13": X rounded when it is 100 or more, two decimals below; "-" for none.
std::string TextoUnoEntre(int64_t total, int64_t sorteos, int16_t idioma, const Separadores& s);

// The cells of one tier: tier, draws whose best result it is, 1 in X, expected winning bets per
// draw (four significant digits) and expected prize per draw.
struct FilaProbabilidades {
    std::string categoria, sorteos, unoEntre, ganadoras, premio;
};
std::array<FilaProbabilidades, kCategoriasRendimiento> FilasProbabilidades(const ResultadoProbabilidades& r,
                                                                           const Rendimiento& x,
                                                                           int16_t idioma,
                                                                           const Separadores& s);

// The column headings of those cells.
std::array<std::string, 5> EncabezadosProbabilidades(int16_t idioma);

// "Cualquier premio: 1 entre 12,42 (11.262.520 sorteos)" / "Any prize: 1 in 12.42 (...)".
std::string TextoCualquierPremio(const ResultadoProbabilidades& r, int16_t idioma, const Separadores& s);
// Cost, expected return and return %, with and without the jackpot, one line each.
std::string TextoRendimiento(const Rendimiento& x, int16_t idioma, const Separadores& s);

// The whole report: heading, the table, the any-prize line and the return; CR LF line ends.
std::string TextoInformeProbabilidades(const ResultadoProbabilidades& r, const Rendimiento& x, int16_t idioma,
                                       const Separadores& s);

}  // namespace orbimalla
