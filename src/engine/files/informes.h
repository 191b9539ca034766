#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/estado_programa.h"
#include "core/formato.h"
#include "files/escritura_segura.h"
#include "filters/config_filtros.h"
#include "orbimalla/version.h"

namespace orbimalla {

inline constexpr const char* kFicheroInformeResumen = "ORBIMA_INFORME.txt";
inline constexpr const char* kFicheroInformeEliminadas = "ORBIMA_RESUMEN.txt";

// What the reports read from the main window besides the state objects.
struct DatosInforme {
    Separadores separadores;
    std::string web;  // the maker's web address (a setting)
    std::string version = kVersionPrograma;
    std::string nombreBase;             // text of txtFicheroBASE ("Sin guardar.xml" when unsaved)
    std::string baseAscii;              // full path of the imported ASCII file
    int64_t apuestasCondicionadas = 0;  // the number shown as "Apu. Condicionadas"
    int64_t apuestasReducidas = 0;      // the number shown as "Apu. Reducidas"
    int64_t multiplicador = 1;          // S: star pairs per number combination
};

// The summary of the base and of every ticked filter, every line ended by CR LF.
std::string InformeResumen(const EstadoPrograma& estado, const ConfigFiltros& filtros,
                           const FiltrosActivados& activados, const DatosInforme& datos);

// The counters of the last calculation and the bets each ticked filter eliminated.
std::string InformeEliminadas(const EstadoPrograma& estado, const FiltrosActivados& activados,
                              const DatosInforme& datos);

// Writes a report into `carpeta` (a folder the user can write; the program's own folder usually
// is not) with a final CR LF, safely (see EscribirFicheroSeguro). On failure `mensaje` is message 8,
// " (", the system's description, ")".
struct ResultadoInforme {
    bool ok = true;
    std::filesystem::path ruta;  // the report's full path
    std::string mensaje;
};
ResultadoInforme EscribirInforme(const std::filesystem::path& carpeta, const std::string& nombre,
                                 const std::string& texto, int16_t idioma);

}  // namespace orbimalla
