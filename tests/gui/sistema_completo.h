#pragma once
// A program state whose current bets are a whole total system, for windows that evaluate bets.
#include "core/combinatoria.h"
#include "core/estado_programa.h"

// A base of the numbers 1..n and the stars 1 and 2 whose current (and conditioned) bets are every
// five-subset of the base, stars 1 and 2.
inline orbimalla::EstadoPrograma EstadoSistemaCompleto(int n, int16_t idioma = orbimalla::kEspanol) {
    orbimalla::EstadoPrograma e;
    e.Idioma = idioma;
    for (int i = 1; i <= n; ++i) e.base.MarcarNumero(i, true);
    e.base.MarcarEstrella(1, true);
    e.base.MarcarEstrella(2, true);
    e.CargarNumerosBase();
    orbimalla::TablaApuestas posiciones;
    const int32_t filas = orbimalla::GenerarCombinaciones(n, 5, 5, posiciones);
    e.TablaCondicionadas = posiciones;
    e.NumApuestasCondicionadas = filas;
    e.TablaReducidas.Redimensionar(filas, 7);
    for (int32_t r = 1; r <= filas; ++r) {
        for (int c = 1; c <= 5; ++c) e.TablaReducidas(r, c) = e.NumeroBase(posiciones(r, c));
        e.TablaReducidas(r, 6) = 1;
        e.TablaReducidas(r, 7) = 2;
    }
    e.numApuestasReducidas = filas;
    return e;
}
