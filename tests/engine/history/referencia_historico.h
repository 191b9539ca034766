#pragma once
// The plain way to check bets against a history: the checker run once per draw.
#include <vector>

#include "checker/escrutinio.h"
#include "history/prueba_apuestas.h"

namespace orbimalla::referencia {

inline std::vector<ContadoresCategorias> EscrutarSorteoASorteo(const std::vector<Sorteo>& sorteos,
                                                               const TablaApuestas& tabla, int32_t apuestas) {
    std::vector<ContadoresCategorias> r;
    r.reserve(sorteos.size());
    for (const Sorteo& s : sorteos) r.push_back(Escrutar(tabla, apuestas, GanadoraDeSorteo(s)).contadores);
    return r;
}

}  // namespace orbimalla::referencia
