#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/constantes.h"
#include "core/formato.h"

namespace orbimalla {

// The rules of the game the installation plays: the pool the two stars come from (11 or 12) and
// the price of one bet. The defaults are the program's historic ones; everything that counts
// stars or money reads them from here.
struct ReglasJuego {
    int Estrellas = kEstrellas;
    int64_t precioCentimos = kPrecioApuestaCentimos;

    bool PorDefecto() const { return Estrellas == kEstrellas && precioCentimos == kPrecioApuestaCentimos; }
    bool EstrellaValida(long e) const { return e >= 1 && e <= Estrellas; }
    // C(S,2): every pair of the pool.
    int ParesPosibles() const { return Estrellas * (Estrellas - 1) / 2; }
    // The cost of `apuestas` bets in the currency's units.
    double Coste(int64_t apuestas) const { return static_cast<double>(apuestas * precioCentimos) / 100.0; }
    bool operator==(const ReglasJuego&) const = default;
};

// Accepted pools.
inline bool PoolEstrellasValido(long estrellas) {
    return estrellas == 11 || estrellas == 12;
}

// Highest price accepted, in cents: a bet far above any real one is a typing slip.
inline constexpr int64_t kPrecioMaximoCentimos = 100000;

// "2.50", "2,5", "3" -> cents; at most two decimals, "." or "," as the decimal mark, no sign, no
// grouping; nothing for zero, an empty text or anything else.
std::optional<int64_t> LeerPrecioApuesta(std::string_view texto);

// The price of one bet in the given number format ("2.50", "2,50").
std::string FormatoPrecioApuesta(int64_t centimos, const Separadores& s);

// "Estrellas 1-12, 2,50 por apuesta" / "Stars 1-12, 2.50 per bet": shown while the rules are not
// the defaults.
std::string TextoReglas(const ReglasJuego& reglas, int16_t idioma, const Separadores& s);

}  // namespace orbimalla
