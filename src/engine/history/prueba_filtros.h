#pragma once
// The filters of a base run over past draws: which draws they would have thrown away.
#include <array>
#include <cstdint>
#include <vector>

#include "core/estado_programa.h"
#include "core/progreso.h"
#include "filters/config_filtros.h"
#include "history/sorteo.h"

namespace orbimalla {

inline constexpr int kFueraDeBase = -1;  // `PrimerFiltro` of a draw with a number outside the base

struct PruebaFiltros {
    int32_t sorteos = 0;
    // Draws with a number the base does not hold: no system of the base contains them, whatever
    // the filters say, so they are counted apart and the filters do not see them.
    int32_t fueraDeBase = 0;
    // Per filter (index = filter number), draws it rejects on its own, out of all the draws (those
    // with a number outside the base too: a filter judges the numbers, whatever the base); 0 when
    // off.
    std::array<int32_t, kNumFiltros> eliminadosSolo{};
    // Per filter, draws it is the first to reject in the order the filters run (these add up,
    // with FueraDeBase and Supervivientes, to Sorteos).
    std::array<int32_t, kNumFiltros> eliminadosPrimero{};
    int32_t supervivientes = 0;  // draws of the base that pass every filter switched on
    // Per draw (same index as the history): kFueraDeBase, the filter number that removed it
    // first, or kNumFiltros when it survives.
    std::vector<int8_t> primerFiltro;
    bool detenida = false;
};

// Runs the switched-on filters of `config` over the draws, seen as bets of the base `base` (its
// marked numbers). Reports progress and honours stop requests between filters.
PruebaFiltros ProbarFiltros(const std::vector<Sorteo>& sorteos, const CombinacionBase& base,
                            const ConfigFiltros& config, const FiltrosActivados& activados,
                            Progreso& progreso = SinProgreso());

// Percentage of `parte` in `total` (0 when total is 0).
double Porcentaje(int64_t parte, int64_t total);

}  // namespace orbimalla
