#pragma once
// Exact odds of a set of bets over every draw of the game: for each prize tier, how many draws
// have that tier as the best result among the bets, and how many winning bets each tier brings
// over all draws. Every figure is an exact count of draws; probabilities are derived from them.
#include <array>
#include <cstdint>
#include <string>

#include "core/constantes.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// The prize tiers of the game, best first. Not the checker's categories: this table is the
// player's view of what a draw pays.
inline constexpr int kCategoriasRendimiento = 13;
struct CategoriaRendimiento {
    int numeros;
    int estrellas;
    const char* texto;  // "5+2"
};
extern const std::array<CategoriaRendimiento, kCategoriasRendimiento> kCategoriasRendimientoTabla;

// The tier (0..12) of a bet with these hits, or kCategoriasRendimiento when it wins nothing.
int CategoriaDeAciertos(int numeros, int estrellas);

// The draws in which exactly one bet reaches tier `categoria` (numbers from a pool of
// `numerosPool`, stars from `estrellas`): the single-ticket count.
int64_t SorteosDeUnaApuesta(int categoria, int estrellas, int numerosPool = kNumeros);

struct ResultadoProbabilidades {
    enum class Estado { Hecho, Detenido, ApuestaNoValida };
    Estado estado = Estado::Hecho;
    int32_t filaNoValida = 0;  // the first row (1-based) that is not a bet, for ApuestaNoValida

    int32_t apuestas = 0;
    int estrellas = kEstrellas;
    int numerosPool = kNumeros;
    int64_t totalSorteos = 0;
    // Draws whose best result among the bets is each tier.
    std::array<int64_t, kCategoriasRendimiento> mejores{};
    // Over all draws, the winning bets at each tier (each bet counted at its own tier).
    std::array<int64_t, kCategoriasRendimiento> ganadoras{};

    int64_t ConPremio() const;
    int64_t SinPremio() const { return totalSorteos - ConPremio(); }
    // Expected winning bets at tier i in one draw.
    double GanadorasEsperadas(int i) const;
};

// Counts the first `filas` rows of `apuestas` (columns 1..5 numbers, 6..7 stars) over every draw
// of five numbers of 1..numerosPool and two stars of 1..estrellas. A row that is not five
// different numbers of the pool and two different stars of the pool makes it refuse the set
// (ApuestaNoValida). `hilos` 0 uses every core. Reports progress and stops when asked (Detenido).
// `numerosPool` below 50 is for checking the counts against a literal enumeration.
ResultadoProbabilidades CalcularProbabilidades(const TablaApuestas& apuestas, int32_t filas, int estrellas,
                                               Progreso& progreso = SinProgreso(), int hilos = 0,
                                               int numerosPool = kNumeros);

}  // namespace orbimalla
