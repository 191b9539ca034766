#pragma once
// Repairing a system: adding the fewest bets it can find so that every scenario of a set gets at
// least J matches. The bets are taken from a list of candidates (the scenario set itself, or the
// conditioned system). A greedy cover of the holes picks, again and again, the candidate that
// closes the most holes still open, and a pass drops added bets whose holes the others close too.
// Then the optimiser, with the current bets fixed, searches for fewer added bets within what is
// left of the time budget. Whatever comes out is evaluated again by the guarantee engine and
// offered only with no hole left.
#include <cstdint>
#include <string>

#include "core/constantes.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "guarantees/garantias.h"

namespace orbimalla {

struct PeticionReparacion {
    const TablaApuestas* escenarios = nullptr;  // k numbers per row (more columns are ignored)
    int32_t numEscenarios = 0;
    int nivel = 5;                            // k
    const TablaApuestas* apuestas = nullptr;  // the current bets: numbers in columns 1..5
    int32_t numApuestas = 0;
    const TablaApuestas* candidatos = nullptr;  // rows of five distinct numbers; other rows are skipped
    int32_t numCandidatos = 0;
    int minAciertos = 3;  // J, 1..k
    double segundos = 0;  // time budget of the search; 0 or less: none
    // The optimiser after the greedy cover: its independent searches (0: one per core), the seed
    // of the first, and its moves without a better result after which a search gives up. With no
    // time budget the result is repeatable for a given seed and number of searches.
    bool optimizar = true;
    int16_t Idioma = kEspanol;  // of the phase text the optimisation reports when it starts
    int hilos = 0;
    uint64_t semilla = 1;
    int64_t movimientosSinMejora = 20000;
};

enum class FinReparacion {
    Reparada,   // bets added; the new system has no hole at J
    SinHuecos,  // nothing to repair: the system already reaches J in every scenario
    Imposible,  // some hole is closed by no candidate
    Detenida,   // stopped by the caller
    SinTiempo,  // the time budget ran out before every hole was closed
    Rechazada,  // the evaluation of the new system still finds holes: nothing is offered
};

struct ResultadoReparacion {
    FinReparacion fin = FinReparacion::Detenida;
    TablaApuestas anadidas;  // the added bets, numbers only (5 columns), in the order they were chosen
    // The repaired system: the current rows as given (up to 7 columns) followed by the added bets
    // with stars 0. Filled for Reparada and SinHuecos only.
    TablaApuestas sistema;
    int32_t apuestasAntes = 0;
    int32_t apuestasDespues = 0;
    int32_t huecosAntes = 0;
    int32_t huecosDespues = -1;        // -1: the new system was not evaluated
    int32_t anadidasVoraz = 0;         // added by the greedy cover, before redundant ones were dropped
    int32_t anadidasSinOptimizar = 0;  // after they were dropped: what the optimiser started from
    bool optimizada = false;           // the optimiser found fewer added bets than the greedy cover
    // Stopped by the caller while the optimiser ran: the cover found so far (the greedy one, or the
    // search's best when it covers) was still checked and, with no hole left, is offered.
    bool detenidaAlOptimizar = false;
    ResultadoGarantias antes;  // the guarantee tables of the system before and after
    ResultadoGarantias despues;
};

ResultadoReparacion RepararSistema(const PeticionReparacion& peticion, Progreso& progreso);

// What the caller shows for an outcome that offers nothing, or for a repair whose optimiser was
// stopped (empty for any other Reparada and for SinHuecos).
std::string TextoFinReparacion(const ResultadoReparacion& r, int16_t idioma);

}  // namespace orbimalla
