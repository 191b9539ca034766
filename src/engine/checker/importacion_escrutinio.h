#pragma once
// The checker's own bet file: every bet with its stars, in file order, repeats kept; neither the
// main window's grid nor any of the program's tables is touched.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "files/importacion_ascii.h"

namespace orbimalla {

struct CombinacionNueva {
    enum class Estado {
        Importada,    // bets read: check them
        SinApuestas,  // nothing read: Mensaje (message 6) as a warning
        Error,        // Mensaje (message 1, " (", description, " ", detail, ")") as an error box
        Detenida,     // abandoned by the caller
    };
    Estado estado = Estado::SinApuestas;
    TablaApuestas apuestas;  // Leidas rows x 7: numbers 1..5, stars 6..7; empty unless Importada
    int32_t leidas = 0;      // `lblApuCombinacionNueva` and `ApuestasATRATAR`
    bool limiteAlcanzado = false;
    std::string avisoLimite;  // message 3, 2118760, message 4: a warning before the check
    std::string mensaje;
};

// What the checker keeps of a reading of the shared ASCII reader.
CombinacionNueva CombinacionNuevaDeLectura(LecturaASCII&& lectura, int16_t idioma);

// Reads `fichero` as the checker's new combination.
CombinacionNueva ImportarCombinacionNueva(const std::filesystem::path& fichero, int16_t idioma,
                                          Progreso& progreso = SinProgreso(), int estrellas = kEstrellas);

}  // namespace orbimalla
