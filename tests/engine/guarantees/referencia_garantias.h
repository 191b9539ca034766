#pragma once
// The guarantee table computed literally: every scenario against every bet, counting equal
// numbers one by one. Slow (T x R x 25 comparisons); the reference of the fast evaluation.
#include <array>

#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "guarantees/garantias.h"

namespace orbimalla::referencia {

inline bool EvaluarGarantias(const TablaApuestas& escenarios, int32_t t, int k, const TablaApuestas& apuestas,
                             int32_t r, Progreso& progreso, ResultadoGarantias& resultado) {
    resultado.Reiniciar(k);
    for (int32_t i = 1; i <= t; ++i) {
        if (i % 300 == 0 && progreso.Detener()) return false;
        uint8_t numeros[5];
        for (int c = 0; c < k; ++c) numeros[c] = escenarios(i, c + 1);
        int32_t c[6] = {0, 0, 0, 0, 0, 0};
        for (int32_t b = 1; b <= r; ++b) {
            if (b % 1300 == 0 && progreso.Detener()) return false;
            const uint8_t* fila = apuestas.Fila(b);
            int m = 0;
            for (int x = 0; x < k; ++x)
                for (int y = 0; y < 5; ++y)
                    if (numeros[x] == fila[y]) {
                        ++m;
                        break;
                    }
            ++c[m];
        }
        int mejor = 5;
        while (mejor >= 0 && c[mejor] == 0) --mejor;
        if (mejor < 0) continue;
        FilaGarantia& f = resultado.filas[mejor];
        ++f.escenarios;
        for (int j = 0; j <= mejor; ++j) {
            if (c[j] < f.minimo[j]) f.minimo[j] = c[j];
            if (c[j] > f.maximo[j]) f.maximo[j] = c[j];
        }
    }
    resultado.escenarios = t;
    double p = 0;
    for (int nivel = 5; nivel >= 0; --nivel) {
        if (t > 0) p += resultado.filas[nivel].escenarios * 100.0 / t;
        resultado.porcentajes[nivel] = p;
    }
    resultado.completo = true;
    return true;
}

}  // namespace orbimalla::referencia
