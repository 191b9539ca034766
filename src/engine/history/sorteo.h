#pragma once
// One past draw of the game, as the history keeps it.
#include <array>
#include <cstdint>
#include <string>

#include "core/constantes.h"

namespace orbimalla {

// A date as yyyymmdd (20240102); 0 when the draw came without one.
using FechaSorteo = int32_t;

struct Sorteo {
    FechaSorteo fecha = 0;
    std::array<uint8_t, kNumerosPorApuesta> Numeros{};      // ascending, 1..kNumeros
    std::array<uint8_t, kEstrellasPorApuesta> Estrellas{};  // ascending, 1..kEstrellas
    bool operator==(const Sorteo&) const = default;
};

// True for a real calendar day (years 1900..2999).
bool FechaValida(int dia, int mes, int anio);
inline FechaSorteo ComponerFecha(int dia, int mes, int anio) {
    return anio * 10000 + mes * 100 + dia;
}

// The star pool of the game on a date: 1..9 until the draw of 10 May 2011, 1..11 until the
// draw of 27 September 2016, 1..12 since. `sin_fecha` for a draw without a date.
int EstrellasDelJuego(FechaSorteo fecha, int sin_fecha);

// "dd/mm/yyyy", or "" for no date.
std::string TextoFecha(FechaSorteo fecha);
// "yyyy-mm-dd", or "" for no date (the store and the JSON output use it).
std::string TextoFechaIso(FechaSorteo fecha);
// "01 02 03 04 05 + 06 07".
std::string TextoCombinacion(const Sorteo& s);

}  // namespace orbimalla
