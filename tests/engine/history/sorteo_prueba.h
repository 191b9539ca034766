#pragma once
// A draw written in one line for the tests.
#include <array>
#include <cstdint>

#include "history/sorteo.h"

namespace orbimalla {

inline Sorteo S(FechaSorteo fecha, std::array<uint8_t, 5> n, std::array<uint8_t, 2> e) {
    Sorteo s;
    s.fecha = fecha;
    s.Numeros = n;
    s.Estrellas = e;
    return s;
}

}  // namespace orbimalla
