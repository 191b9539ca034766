#pragma once
#include <cstdint>

#include "core/estado_programa.h"
#include "reduction/config_reduccion.h"
#include "reduction/observador_reduccion.h"

namespace orbimalla {

// The value of a numeric text box as the reduction reads it: the leading digits (an optional sign
// first); 0 when there are none.
int64_t ValorTexto(const std::string& texto);

// Validation done when a reduction starts: an empty percentage or one above 100 becomes "100";
// an empty number of bets or one of 0 or less becomes "1". The window shows the corrected texts.
void ValidarConfigReduccion(ConfigReduccion& config);

// Covering radius of a reduction type for the coverage method (differing vector positions):
// 0 -> 0, 1 -> 2, 2 -> 4, 3 -> 6; -1 for no type.
int16_t RadioReduccion(int16_t tipo);

enum class MetodoReduccion {
    Ninguno,      // no type selected
    Coberturas,   // greedy on coverage counts: "5 (n)", "4 (n-1)", and "3 (n-2)" up to 24 numbers
    Comparacion,  // pairwise, number-of-bets mode or 100 %
    Porcentaje,   // pairwise, percentage below 100
};

// The method that reduces `n` base numbers with type `tipo` under the (validated) settings.
MetodoReduccion ElegirMetodoReduccion(int n, const ConfigReduccion& config);

struct ResultadoReduccion {
    MetodoReduccion metodo = MetodoReduccion::Ninguno;
    bool publicado = false;      // some result reached TablaReducidas
    int32_t apuestas = 0;        // its size (NumApuestasReducidas)
    int64_t cicloResultado = 0;  // the cycle it was found in
    int64_t ciclos = 0;          // cycles finished when the reduction ended
    bool detenido = false;       // ended because Detener() answered true
};

// Reduces the conditioned system of `estado` (TablaCondicionadas with its C rows of base
// positions in strictly ascending lexicographic order, NumerosBase, SistemaCompleto) under
// `config`, whose two target texts are validated in place first. Every better result is written
// into estado.TablaReducidas (numbers in columns 1..5, stars 0) and estado.numApuestasReducidas and
// then published through the observer. When stopped before any result the table is left alone.
// Without `Aleatorio` two runs give the same results and cycle numbers.
// Throws std::bad_alloc when the working memory is not there.
ResultadoReduccion Reducir(EstadoPrograma& estado, ConfigReduccion& config, ObservadorReduccion& observador);

}  // namespace orbimalla
