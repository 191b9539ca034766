#pragma once
// The optimiser: a local search that shrinks a reduced system while keeping its coverage target.
//
// A bet t of the set S is covered by a set D of bets when some bet of D shares at least m of its
// five numbers with t. Starting from a set D0 of bets of S (the greedy reduction's result), the
// search looks for a set D of bets of S, never worse than D0, for one of three targets:
//   - Total:       every bet of S covered, with as few bets as possible;
//   - Porcentaje:  at least p % of S covered (covered x 100 >= p x |S|, the reduction's own rule),
//                  with as few bets as possible;
//   - NumApuestas: exactly N bets (fewer only when fewer already cover all of S), covering as many
//                  bets of S as possible.
//
// Several independent searches run on their own threads with their own seeds; the best wins.
// When every bet of n numbers is to be covered at three or two numbers, a system put together
// from covers of parts of the positions (partes.h) competes with them.
// Every result is checked by ComprobarCobertura (comprobacion_cobertura.h), which shares nothing
// with the search, before it is published or returned: a result that fails is dropped.
// With a fixed seed, thread count and move budget (and no time limit) the result is repeatable.
//
// Memory: a few bytes per bet of S per thread, plus one index of C(n,5) entries.
#include <cstdint>
#include <string>

#include "core/progreso.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

enum class ObjetivoOptimizacion { Total, Porcentaje, NumApuestas };

struct PeticionOptimizacion {
    // The bets are positions 1..n, five per row in ascending order (numbers 1..50 work too, with
    // n = 50). S needs no particular order; its rows must be distinct.
    int n = 0;
    int m = 4;  // numbers a bet must share to cover another: 4, 3, 2 for "4 (n-1)", "3 (n-2)", "2 (n-3)"
    ObjetivoOptimizacion objetivo = ObjetivoOptimizacion::Total;
    int porcentaje = 100;     // Porcentaje target, 0..100
    int32_t numApuestas = 1;  // NumApuestas target N >= 1

    double segundos = 0;      // time budget; 0 = none
    int64_t movimientos = 0;  // move budget of every search; 0 = none
    uint64_t semilla = 1;     // search i uses semilla + i
    int hilos = 0;            // independent searches; 0 = one per core

    // For tests only: the search applies its moves wrongly (a removed bet keeps its cover counts),
    // so it believes in results that are false. The check must refuse every one of them.
    bool fallarMovimientos = false;
};

// What the optimisation phase shows while it runs. Called from the thread that called Optimizar,
// never from the search threads.
struct AvanceOptimizacion {
    double segundos = 0;         // elapsed
    double limite = 0;           // the time budget (0 = none)
    int32_t inicial = 0;         // size of the starting set (the greedy's)
    int32_t actual = 0;          // size the leading search is working at
    int32_t mejor = 0;           // size of the best checked result
    int32_t mejorCubiertas = 0;  // bets of S that result covers
    int64_t movimientos = 0;     // moves made so far, all searches
};

class ObservadorOptimizacion : public Progreso {
  public:
    // About five times a second, and once at the end.
    virtual void MostrarOptimizacion(const AvanceOptimizacion& /*avance*/) {}
    // A better checked result of `apuestas` bets, covering `cubiertas` bets of S.
    virtual void PublicarOptimizacion(int32_t /*apuestas*/, int32_t /*cubiertas*/) {}
};

struct ResultadoOptimizacion {
    TablaApuestas apuestas;   // the result (5 columns, rows in lexicographic order); the start when
                              // nothing better was found
    int32_t inicial = 0;      // size of the start
    int32_t cubiertas = 0;    // bets of S the result covers (from the independent check)
    bool mejorado = false;    // the result is better than the start
    bool cumple = false;      // the result meets the target (NumApuestas: it has at most N bets)
    bool detenido = false;    // Detener() answered true
    int64_t movimientos = 0;  // moves made, all searches
    int32_t rechazados = 0;   // results the check refused
    std::string error;        // non-empty when the input is unusable (then apuestas is the start)
};

// Shrinks `inicio` (bets of S) for the target of `peticion`. Detener() of the observer is asked
// before the searches start and then about five times a second; a stop keeps the best checked
// result. Throws std::bad_alloc when the working memory is not there.
ResultadoOptimizacion Optimizar(const TablaApuestas& S, const TablaApuestas& inicio,
                                const PeticionOptimizacion& peticion, ObservadorOptimizacion& observador);

}  // namespace orbimalla
