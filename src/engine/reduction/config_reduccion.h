#pragma once
#include <cstdint>
#include <string>

namespace orbimalla {

inline constexpr const char* kTiposReduccion[] = {"5 (n)", "4 (n-1)", "3 (n-2)", "2 (n-3)"};
inline constexpr const char* kTiposEstrellas[] = {"2 (n)", "1 (n-1)", "Random", "Secuential"};
// The longest optimisation the settings accept, in seconds (one day).
inline constexpr int32_t kMaxSegundosOptimizacion = 86400;

// The reduction settings of the main window's panel "Opciones de reducción". The two targets are
// kept as the texts of their boxes: the calculation decides on the exact text ("100" reduces
// nothing, "099" does) and the reduction validates them when it starts.
struct ConfigReduccion {
    int16_t Tipo = 0;                // index into kTiposReduccion; m = 5 - Tipo
    std::string Porcentaje = "100";  // `txtPorcentaje`
    std::string NuApuestas = "1";    // `txtNColumnas`
    bool ModoNuApuestas = false;     // `optTipo`(0) selected instead of `optTipo`(1)
    bool ActivarCiclos = true;
    bool Aleatorio = false;
    int16_t Estrellas = 0;  // index into kTiposEstrellas
    // After the reduction, shrink its result with the optimiser for this many seconds
    // (`chkOptimizar`, `txtSegundosOptimizacion`).
    bool optimizar = false;
    int32_t segundosOptimizacion = 30;

    bool operator==(const ConfigReduccion&) const = default;
};

}  // namespace orbimalla
