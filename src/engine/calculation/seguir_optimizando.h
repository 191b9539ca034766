#pragma once
// Shrinking the current system further, later: the optimiser starts from the current reduced
// combinations (or from bets the player brings) over the conditioned bets, for the target of the
// reduction that made them, and gives back a checked system never larger than the start and
// never short of the target: the start itself when nothing better turns up.
#include <cstdint>
#include <string>

#include "core/estado_programa.h"
#include "optimization/optimizar.h"

namespace orbimalla {

// How the optimiser runs: its seed (search i uses semilla + i), its number of searches (0: one per
// core) and a move budget per search (0: only the time budget or a stop).
struct OpcionesOptimizacion {
    uint64_t semilla = 1;
    int hilos = 0;
    int64_t movimientos = 0;
    // For the calculation only: start from these combinations (numbers in columns 1..5; rows
    // repeated for the star pairs count once) instead of the reduction's result.
    const TablaApuestas* inicio = nullptr;
};

// The optimiser's request for the target recorded with the current reduced system (n, m, target;
// the time and the options are the caller's).
PeticionOptimizacion PeticionParaReducidas(const EstadoPrograma& e, double segundos,
                                           const OpcionesOptimizacion& opciones);

// The first `filas` rows of `t` (numbers in columns 1..5) as base positions, each combination once,
// in their first order. Empty when a number is not in the base.
TablaApuestas CombinacionesEnPosiciones(const EstadoPrograma& e, const TablaApuestas& t, int32_t filas);

// Whether the current bets can be shrunk further: a reduction of type 1..3 made them and the
// conditioned bets they were reduced from are still there.
bool PuedeSeguirOptimizando(const EstadoPrograma& e);

struct ResultadoSeguirOptimizando {
    ResultadoOptimizacion optimizacion;  // positions; `mejorado` when there is something to apply
    std::string error;                   // why nothing ran (English; empty when it ran)
};

// Runs the optimiser from the current reduced combinations (the first NumApuestasReducidas rows of
// TablaReducidas) for `segundos` (0: until the observer stops it or the move budget ends). A start
// that is not made of conditioned bets or misses the target is refused; the number-of-bets target
// never grows past the start's size.
ResultadoSeguirOptimizando SeguirOptimizando(const EstadoPrograma& e, double segundos,
                                             const OpcionesOptimizacion& opciones,
                                             ObservadorOptimizacion& observador);

// Puts an improved result in place of the reduced combinations (numbers, stars 0: the caller
// attaches the star pairs) and its counter; OptimizadaDesde keeps the size the reduction first gave.
void AplicarOptimizacion(EstadoPrograma& e, const ResultadoOptimizacion& r);

}  // namespace orbimalla
