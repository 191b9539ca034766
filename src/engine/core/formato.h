#pragma once
#include <cstdint>
#include <string>

#include "core/constantes.h"

namespace orbimalla {

// The separators of the user's locale. The desktop program passes the system's; the command line
// uses the C locale's (no grouping, "." for decimals).
struct Separadores {
    std::string miles;
    std::string decimal = ".";
};

Separadores SeparadoresC();
Separadores SeparadoresEspana();  // "." and ",": handy in tests

// Pattern "#,#,0": the integer with its digits grouped by three.
std::string FormatoMiles(int64_t valor, const Separadores& s);

// Pattern "0.00": at least one integer digit and two decimals.
std::string FormatoDosDecimales(double valor, const Separadores& s);

// Pattern "000.000": at least three integer digits and three decimals.
std::string FormatoPorcentajeGarantia(double valor, const Separadores& s);

// A price: the count of bets times the price of one (in cents) with two decimals, then " Euros".
std::string FormatoPrecio(int64_t apuestas, const Separadores& s,
                          int64_t precioCentimos = kPrecioApuestaCentimos);

}  // namespace orbimalla
