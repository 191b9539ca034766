#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "orbimalla/version.h"
#include "reduction/config_reduccion.h"

namespace orbimalla {

// The XML base file: the marked numbers and stars, the winning combination, the imported ASCII
// file's path, the ten filters with their boxes and settings, and the reduction options.

inline constexpr const char* kNombreBaseSinGuardar = "Sin guardar.xml";

// What the document carries besides the state objects.
struct DatosXMLBase {
    std::string baseAscii;  // full path of the imported ASCII file (tooltip of txtFicheroASCII)
    std::string fecha;      // current date and time in the user's short formats; never read back
    std::string hora;
};

// The document text, one element per line, every line ended by CR LF, attribute values in single
// quotes with "&", "<" and "'" written as character references.
std::string GenerarXMLBase(const EstadoPrograma& estado, const ConfigFiltros& filtros,
                           const FiltrosActivados& activados, const ConfigReduccion& reduccion,
                           const DatosXMLBase& datos);

// Today's date and time as "dd/mm/yyyy" and "hh:mm:ss", for callers without a locale of their own.
DatosXMLBase FechaHoraActuales(std::string base_ascii = "");

// Saving: the text is parsed and the document written through a temporary file that replaces
// `destino` only when complete. On failure `mensaje` is message 28 (with the system's description
// in brackets when there is one) and any previous file is intact.
struct ResultadoGuardarXML {
    bool ok = true;
    std::string mensaje;
    std::string descripcion;
};
ResultadoGuardarXML GuardarBaseXML(const std::filesystem::path& destino, const std::string& texto,
                                   int16_t idioma);

// What the main window holds before a file is opened: the reader changes only what the file
// carries and leaves everything else as it finds it.
struct SituacionApertura {
    CombinacionBase base;
    std::array<uint8_t, 7> CombinacionGanadora{1, 2, 3, 4, 5, 6, 7};
    FiltrosActivados activados{};
    ConfigReduccion Reduccion;
    ModoBase modo = ModoBase::DesdeCero;
    int Estrellas = kEstrellas;  // the star pool in force: stars above it are out of range
};

// What opening a file gives the main window to apply.
struct ResultadoAperturaXML {
    // Always reset first, then filled from the file.
    ConfigFiltros Filtros;
    // The values after reading (the input's where the file says nothing).
    FiltrosActivados activados{};
    CombinacionBase base;
    std::array<uint8_t, 7> CombinacionGanadora{};
    ConfigReduccion Reduccion;

    bool combinacionLeida = false;  // the grid was replaced: refresh the counters
    bool reduccionLeida = false;    // a reduction option was set: refresh the counters
    bool ficheroIlegible = false;   // not well-formed or unreadable

    std::string ErroresApertura;  // one line per section with a problem, each ended by CR LF
    std::string mensajeErrores;   // message 31, CR LF, CR LF, the lines; empty when none
    bool BaseDesdeASCII = false;
    std::string BaseASCII;         // the `valor` of BaseASCII
    std::string mensajeBaseASCII;  // message 59 ... message 60; empty unless BaseDesdeASCII
};

ResultadoAperturaXML AbrirBaseXML(const std::filesystem::path& fichero, const SituacionApertura& actual,
                                  int16_t idioma);
ResultadoAperturaXML AbrirBaseXMLTexto(std::string_view texto, const SituacionApertura& actual,
                                       int16_t idioma);

// `AnotarErrorXML`: appends seccion, " : ", descripcion, CR LF when descripcion is not empty.
void AnotarErrorXML(std::string& errores, const std::string& descripcion, const std::string& seccion);

// Puts what was read into the program's state (the eliminated counts are zeroed and the base is
// marked as saved); the reduction options and boxes go to the caller's objects.
void AplicarAperturaXML(const ResultadoAperturaXML& r, EstadoPrograma& estado, ConfigFiltros& filtros,
                        FiltrosActivados& activados, ConfigReduccion& reduccion);

// `NuevaBaseXML` after the user agreed: numbers and stars unmarked, filters reset and switched
// off, eliminated counts zeroed, base marked as saved. The reduction options, the base mode, the
// winning combination and the language stay; the file names are the caller's
// (kNombreBaseSinGuardar, no ASCII file).
void NuevaBaseXML(EstadoPrograma& estado, ConfigFiltros& filtros, FiltrosActivados& activados);

}  // namespace orbimalla
