#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "filters/config_filtros.h"

// The checks of filter settings that the filter dialogs run when they close, and that any other
// front end can run on settings it takes in. Each failure is a value: the catalogue message and
// what it concerns. A box's value is nothing when it is blank or not a number.

namespace orbimalla {

using ValorCajaTexto = std::optional<int>;

// The first failure of a check: the catalogue message and the interval, range or group it
// concerns (from 1). mensaje 0 means the check passed.
struct ErrorCierre {
    int mensaje = 0;
    int indice = 0;
    explicit operator bool() const { return mensaje != 0; }
    bool operator==(const ErrorCierre&) const = default;
};

// Six sum intervals, in order; blank: 23; for a used interval (either value not 0): minimum
// below 15: 20; maximum above 240: 21; maximum below minimum: 22.
ErrorCierre ComprobarSumas(const std::array<ValorCajaTexto, 6>& minimos,
                           const std::array<ValorCajaTexto, 6>& maximos);

// Distance ranges in the order 1-2, 2-3, 3-4, 4-5, 1-5: a blank minimum (50), a blank maximum
// (51), then the first range whose maximum is below its minimum (52, indice = the range).
ErrorCierre ComprobarRangosDistancias(const std::array<ValorCajaTexto, 5>& minimos,
                                      const std::array<ValorCajaTexto, 5>& maximos);
// The name appended to message 52 for range 1..5.
const char* NombreRangoDistancia(int rango, int16_t idioma);
// With ordered distances: the four gap ranges are all used or all unused (56), and their
// widths (maximum minus minimum) do not decrease (57).
ErrorCierre ComprobarDistanciasOrdenadas(const std::array<int, 4>& minimos,
                                         const std::array<int, 4>& maximos);

// Sum of final digits: blank minimum (53), blank maximum (54), maximum below minimum (55).
ErrorCierre ComprobarSumaTerminaciones(ValorCajaTexto minimo, ValorCajaTexto maximo);

// The first group 1..120 with numbers but no allowed count (25) or allowed counts but no
// numbers (26).
ErrorCierre ComprobarGrupos(const ConfigFiltros& config);

// The first related group 1..40 with more non-empty conditions than non-empty subgroups (43),
// or with subgroups and no condition (44).
ErrorCierre ComprobarGruposRelacionados(const ConfigFiltros& config);

// Moves the non-empty subgroups, in their order, into the lowest slots; the conditions stay.
void CompactarSubgrupos(GrupoRelacionado& grupo);

}  // namespace orbimalla
