#pragma once
// The holes of a system: the scenarios (possible draws of a scenario set) in which no current bet
// reaches a given number of matches J. They are read from the best match of every scenario that
// the guarantee evaluation records in the same pass that fills its table, so their count is the
// table's own: the scenarios of the rows below J.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/estado_programa.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "files/fichero_apuestas.h"
#include "guarantees/garantias.h"

namespace orbimalla {

struct ListaHuecos {
    int nivel = 5;               // k: numbers per scenario
    int minAciertos = 1;         // J: a hole is a scenario whose best match is below this
    std::vector<int32_t> filas;  // rows (1-based) of the scenario table, ascending
    std::vector<uint8_t> mejor;  // the best match of each of them, in the same order

    int32_t Cuenta() const { return static_cast<int32_t>(filas.size()); }
};

// The scenarios of the rows below J in a finished table (J is clamped to 0..6).
int32_t ContarHuecos(const ResultadoGarantias& resultado, int J);

// The holes at level J from the best matches recorded by EvaluarGarantias.
ListaHuecos ExtraerHuecos(const std::vector<uint8_t>& mejores, int k, int J);

// One evaluation that gives both the table and the holes at level J. False when stopped.
bool EvaluarHuecos(const TablaApuestas& escenarios, int32_t cuantos, int k, const TablaApuestas& apuestas,
                   int32_t cuantas, int J, Progreso& progreso, ResultadoGarantias& resultado,
                   ListaHuecos& huecos);

// Files of holes. The ASCII bet file is the program's own (files/fichero_apuestas.h), so the import
// reads it back; a scenario row without two valid stars gets `estrellas`. Scenarios of fewer than
// five numbers are not bets: they go only to CSV.
TextoExportado HuecosComoASCII(const TablaApuestas& escenarios, const ListaHuecos& huecos,
                               std::array<uint8_t, 2> estrellas, int16_t idioma);
// CSV with a heading row: the k numbers and the best match of each hole, CR LF.
std::string HuecosComoCSV(const TablaApuestas& escenarios, const ListaHuecos& huecos, int16_t idioma);

// The stars written beside scenarios that have none: the first two marked on the grid, else 1
// and 2.
std::array<uint8_t, 2> EstrellasParaHuecos(const CombinacionBase& base);

}  // namespace orbimalla
