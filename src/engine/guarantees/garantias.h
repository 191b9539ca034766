#pragma once
// How well the current bets (the numbers of `TablaReducidas`) cover a set of possible draws, the
// scenarios, tabulated by best match. Stars play no part here.
#include <array>
#include <cstdint>
#include <vector>

#include "core/estado_programa.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// The scenario sets of the window's three options (`optTipoGarantias` 0..2).
enum class SistemaGarantias { Total = 0, Importado = 1, Condicionado = 2 };

inline constexpr int32_t kMinimoInicial = 9999999;

// One row of the table: the scenarios whose best match is the row's level L, and for every
// j = 0..L the least and greatest number of bets with exactly j matches among them.
struct FilaGarantia {
    int32_t escenarios = 0;
    std::array<int32_t, 6> minimo{kMinimoInicial, kMinimoInicial, kMinimoInicial,
                                  kMinimoInicial, kMinimoInicial, kMinimoInicial};
    std::array<int32_t, 6> maximo{};

    bool operator==(const FilaGarantia&) const = default;
};

struct ResultadoGarantias {
    std::array<FilaGarantia, 6> filas;    // indexed by level L = 0..5
    std::array<double, 6> porcentajes{};  // cumulative from level 5 down, indexed by L
    int nivel = 5;                        // k: the scenarios' size; rows above k are hidden
    int32_t escenarios = 0;               // T, the denominator of the percentages
    bool completo = false;                // false after a reset and after a stop

    // Back to the reset values (counts 0, minimums 9999999, maximums 0, not complete).
    void Reiniciar(int nivel = 5);
    bool operator==(const ResultadoGarantias&) const = default;
};

// The scenarios of a set as rows of five numbers 1..50; the places a scenario does not use hold
// kRelleno, which matches no bet.
// - Total: every k-subset of NumerosBase (k = 1..5), through GenerarCombinaciones.
// - Importado: the first NumApuestasImportadas rows of TablaImportadas.
// - Condicionado: the first NumApuestasCondicionadas rows of TablaCondicionadas, positions turned
//   into numbers. That counter follows the main window's conditioned counter, which an ASCII
//   import sets to the imported count while TablaCondicionadas keeps the rows of the last
//   calculation: never more rows than the table holds are taken, and a position beyond the
//   current NumerosBase becomes kRelleno.
// `destino` is reused between calls (the window passes its own scratch table).
void GenerarEscenarios(const EstadoPrograma& estado, SistemaGarantias sistema, int k, TablaApuestas& destino);

// The number of scenarios of a set, as the option titles show it (Total: C(n,5) for the title;
// C(n,k) for a level). Importado: NumApuestasImportadas; Condicionado: NumApuestasCondicionadas.
int32_t CuentaEscenarios(const EstadoPrograma& estado, SistemaGarantias sistema, int k = 5);

// Evaluates the first `escenarios` rows of `tabla_escenarios` (k places used, distinct numbers as
// in every table of the program) against the numbers (columns 1..5) of the first `apuestas` rows
// of `tabla_apuestas`, and fills `resultado` (reset first) with the rows and the percentages. A scenario with
// no bets at all is counted in no row. Asks `progreso` to stop every 300 scenarios and every 1300 bets read;
// returns false when stopped, leaving `resultado` not complete.
// With `mejores`, it also receives the best match of every scenario (entry i - 1 for row i; 0 for a
// scenario when there are no bets at all), from the same pass that fills the table: the holes of
// any level are read from it afterwards.
bool EvaluarGarantias(const TablaApuestas& tabla_escenarios, int32_t escenarios, int k,
                      const TablaApuestas& tabla_apuestas, int32_t apuestas, Progreso& progreso,
                      ResultadoGarantias& resultado, std::vector<uint8_t>* mejores = nullptr);

// The whole run of one option and level: the scenarios of the set (in `escenarios`, scratch)
// against the rows of TablaReducidas. k is ignored (5) for Importado and Condicionado.
bool CalcularGarantias(const EstadoPrograma& estado, SistemaGarantias sistema, int k, Progreso& progreso,
                       ResultadoGarantias& resultado, TablaApuestas& escenarios);

// The cumulative percentages of `resultado` from its counts and denominator (0 when T is 0).
void CalcularPorcentajes(ResultadoGarantias& resultado);

}  // namespace orbimalla
