#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/estado_programa.h"
#include "core/progreso.h"
#include "filters/config_filtros.h"

namespace orbimalla {

// The filters always run in this order, whatever their numbers: the related groups (8) run right
// after the groups (3). A bet is counted by the first filter of this order that rejects it, so the
// order decides the per-filter counts; the set of surviving bets does not depend on it.
inline constexpr std::array<int, kNumFiltros> kOrdenFiltros{0, 1, 2, 3, 8, 4, 5, 6, 7, 9};

// How many bets a filter pass looks at between two service points (progress, stop request).
inline constexpr int32_t kApuestasPorServicio = 2000;

// The progress text shown while filter `filtro` (0..9) runs: "Filtrando ... Paso <filtro + 1>"
// in Spanish, "Filtering ... Step <filtro + 1>" in English ("Filtering .. S1" for filter 0).
std::string TextoPasoFiltro(int filtro, int16_t idioma);

// Runs the switched-on filters over the initial system.
// Reads estado.TablaIniciales (N rows of five ascending base positions 1..n),
// estado.numerosBaseDatos / NumNumerosBase and estado.Marcas (created by the caller with
// Crear(N)). Marks every rejected row with 1 in estado.marcas, zeroes and then fills
// estado.EliminadasPorFiltro (filters that are off keep 0), and returns the total number of
// rows it marked (the sum of the ten counts). Rows already marked on entry are skipped and not
// counted. Before each filter it reports TextoPasoFiltro(i, estado.Idioma) through
// progreso.Fase; every kApuestasPorServicio bets of a pass it reports the progress of that pass
// (0..100) and asks progreso.Detener(). The groups of filter 3 and the related groups of filter 8
// are checked in one walk per filter. When Detener() answers true the run ends at once: the marks
// and counts then describe only the work done so far and the caller is expected to discard them.
// Throws std::bad_alloc when its working list of rows (4 bytes a row) cannot be allocated.
// Marks that were not made for this table are made anew (all kept); a table with fewer than five
// columns is not filtered.
int32_t FiltrarApuestas(EstadoPrograma& estado, const ConfigFiltros& config,
                        const FiltrosActivados& activados, Progreso& progreso);

// What one filter alone leaves of the five-number combinations of the base's numbers: the count
// "Calcular" keeps from a base made from zero when `filtro` is the only filter switched on.
struct CuentaFiltro {
    int64_t conservadas = 0;
    int64_t total = 0;  // C(n, 5) for the n marked numbers
    bool detenido = false;
};
CuentaFiltro ContarConservadasPorFiltro(const CombinacionBase& base, const ConfigFiltros& config, int filtro,
                                        Progreso& progreso);

}  // namespace orbimalla
