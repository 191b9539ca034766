#pragma once
// The checker: bets counted in the eighteen prize categories of a winning combination.
#include <array>
#include <cstdint>
#include <string>

#include "core/aleatorio.h"
#include "core/estado_programa.h"
#include "core/formato.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// Places 1..5 the winning numbers, 6..7 the stars (index 0..6 here), ascending; 0 = not chosen.
using CombinacionGanadoraT = std::array<uint8_t, 7>;

inline constexpr int kCategoriasPremio = 18;
inline constexpr int kCategoriasSobreSeparador = 13;

// The categories in the order of the summary: numbers matched and stars matched.
struct CategoriaPremio {
    int Numeros;
    int Estrellas;
    const char* texto;  // "De 5 + 2 :  ", the same in both languages
};
extern const std::array<CategoriaPremio, kCategoriasPremio> kCategorias;

// Index 0..17 of the category of a bet with these hits.
int IndiceCategoria(int aciertos_numeros, int aciertos_estrellas);

// `LeerCombinacionGanadora`: the selection of the checker's grids (a CombinacionBase: numbers and
// stars marked) as a combination, numbers then stars in ascending order, unused places 0. Only
// the first five numbers and two stars are taken, as the grid allows no more.
CombinacionGanadoraT LeerCombinacionGanadora(const CombinacionBase& seleccion);

// The grid selection that shows a stored combination: places holding 1..50 (numbers) or a star of
// the pool (1..estrellas) are selected, anything else is ignored.
CombinacionBase SeleccionDeCombinacion(const CombinacionGanadoraT& combinacion, int estrellas = kEstrellas);

// The random pick: the list 1..50 (or the star pool), each of the first five (or two) places swapped with
// a place drawn uniformly from the whole list; those places, in ascending order, are the winning
// numbers (stars). The window seeds `aleatorio` from the clock before each of the two draws.
std::array<uint8_t, 5> SorteoNumeros(Aleatorio& aleatorio);
std::array<uint8_t, 2> SorteoEstrellas(Aleatorio& aleatorio, int estrellas = kEstrellas);

// Usable for a check: five numbers and two stars, or nothing at all (all places 0).
bool CombinacionUsable(const CombinacionGanadoraT& combinacion, int estrellas = kEstrellas);

struct ResultadoEscrutinio {
    std::array<int32_t, kCategoriasPremio> contadores{};  // `ContadoresPremios`
    int32_t apuestas = 0;                                 // `ApuestasATRATAR`
};

// `ComprobarApuestas` without the window: counts the first `apuestas` rows of `tabla` (columns
// 1..5 numbers, 6..7 stars) against `ganadora`, which the caller has found usable. An empty
// combination matches nothing, so every bet counts as 0 + 0. Reports progress every 8000 bets.
ResultadoEscrutinio Escrutar(const TablaApuestas& tabla, int32_t apuestas,
                             const CombinacionGanadoraT& ganadora, Progreso& progreso = SinProgreso());

// Tickets of five bets, rounded up.
int32_t BoletosDeApuestas(int32_t apuestas);

// `txtPremios`: tickets, bets, cost ("0.00", bets x the price of one in cents), the eighteen category lines
// ("-" for 0) with the dashes between 2 + 0 and 1 + 1; CR LF between lines, none after the last.
std::string TextoPremios(const ResultadoEscrutinio& r, int16_t idioma, const Separadores& s,
                         int64_t precioCentimos = kPrecioApuestaCentimos);

// Message 62, shown when the combination is not usable.
std::string TextoCombinacionNoUsable(int16_t idioma);

}  // namespace orbimalla
