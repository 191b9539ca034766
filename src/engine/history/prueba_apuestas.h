#pragma once
// A set of bets checked against every past draw, in the checker's eighteen prize categories.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checker/escrutinio.h"
#include "core/formato.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "history/sorteo.h"

namespace orbimalla {

using ContadoresCategorias = std::array<int32_t, kCategoriasPremio>;

struct PruebaApuestas {
    int32_t apuestas = 0;
    int32_t sorteos = 0;
    std::array<int64_t, kCategoriasPremio> totales{};  // over every draw, in the order of kCategorias
    std::vector<ContadoresCategorias> porSorteo;       // what the checker gives for each draw
    // The best category any bet reached (index into kCategorias; -1 with no bets or no draws) and
    // the draws where it was reached, in history order.
    int mejorCategoria = -1;
    std::vector<int32_t> sorteosMejor;
    bool detenida = false;  // stopped: nothing above is usable
};

// The draw as the checker's winning combination.
CombinacionGanadoraT GanadoraDeSorteo(const Sorteo& s);

// Checks the first `apuestas` rows of `tabla` (numbers in columns 1..5, stars in 6..7) against
// every draw. Gives for each draw exactly what the checker counts; reports progress and asks for a
// stop every few draws.
PruebaApuestas ProbarApuestas(const std::vector<Sorteo>& sorteos, const TablaApuestas& tabla,
                              int32_t apuestas, Progreso& progreso = SinProgreso());

// Bets that won anything (the categories above the checker's separator) in one draw.
int32_t ApuestasPremiadas(const ContadoresCategorias& c);

// "4 + 2" for a category index.
std::string TextoCategoria(int categoria);

// The text report: counts, best result, totals per category, then one line per draw with its
// date, combination and the prize categories its bets reached. Lines end with CR LF.
std::string InformePruebaApuestas(const PruebaApuestas& p, const std::vector<Sorteo>& sorteos, int16_t idioma,
                                  const Separadores& s);

}  // namespace orbimalla
