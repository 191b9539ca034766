#pragma once
// The sets S and the requests the optimiser's tests share.
#include <cstdint>

#include "engine/reduction/sistemas_prueba.h"
#include "optimization/optimizar.h"

namespace orbimalla::prueba {

// Every bet of n numbers, or (quedan < 1) each kept with that probability.
inline TablaApuestas Conjunto(int n, double quedan, uint64_t semilla = 2024) {
    EstadoPrograma e = quedan >= 1.0 ? SistemaCompleto(n) : SistemaAleatorio(n, quedan, false, semilla);
    return e.TablaCondicionadas;
}

// A request with a move budget and no time limit.
inline PeticionOptimizacion Peticion(int n, int m, int64_t movimientos, uint64_t semilla = 7, int hilos = 2) {
    PeticionOptimizacion p;
    p.n = n;
    p.m = m;
    p.movimientos = movimientos;
    p.semilla = semilla;
    p.hilos = hilos;
    return p;
}

}  // namespace orbimalla::prueba
