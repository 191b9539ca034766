#pragma once
// How often each number and star came out in the last draws of the history.
#include <array>
#include <cstdint>
#include <vector>

#include "core/constantes.h"
#include "history/sorteo.h"

namespace orbimalla {

inline constexpr int32_t kNuncaVisto = -1;

struct FrecuenciasHistorico {
    int32_t sorteos = 0;  // draws counted: the last N (all when N is 0 or beyond the history)
    std::array<int32_t, kNumeros> Numeros{};            // [0] is number 1
    std::array<int32_t, kEstrellasMaximo> Estrellas{};  // [0] is star 1; 1..poolEstrellas counted
    // Draws since each one last came out, over the whole history: 0 when it is in the latest
    // draw, kNuncaVisto when it never came out.
    std::array<int32_t, kNumeros> ausenciaNumeros{};
    std::array<int32_t, kEstrellasMaximo> ausenciaEstrellas{};
    int poolEstrellas = kEstrellas;
};

// Counts over the last `ultimos` draws of the history (in its order); 0, a negative value or more
// than there are means all of them.
FrecuenciasHistorico ContarFrecuenciasHistorico(const std::vector<Sorteo>& sorteos, int32_t ultimos,
                                                int estrellas = kEstrellas);

}  // namespace orbimalla
