#pragma once
// Sets written as comma-separated lists, shared by the base file and the reports.
#include <array>
#include <cstdint>
#include <string>

#include "filters/config_filtros.h"

namespace orbimalla::detalle {

// The members of a flag array in ascending order, "3,17,42": entry i stands for i + primero;
// entries before `desde` are left out. Empty text for an empty set.
template <std::size_t N>
std::string ListaBanderas(const std::array<uint8_t, N>& v, int primero, int desde = 0) {
    std::string r;
    for (std::size_t i = static_cast<std::size_t>(desde); i < N; ++i) {
        if (!v[i]) continue;
        if (!r.empty()) r += ',';
        r += std::to_string(static_cast<int>(i) + primero);
    }
    return r;
}

inline std::string Lista(const ConjuntoAciertos& c) {
    return ListaBanderas(c.v, 0);
}
inline std::string Lista(const ConjuntoNumeros& c) {
    return ListaBanderas(c.v, 1);
}

}  // namespace orbimalla::detalle
