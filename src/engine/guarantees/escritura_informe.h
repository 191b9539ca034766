#pragma once
// Internal: writes a report file whole or not at all.
#include <filesystem>
#include <string>

namespace orbimalla::detalle {

// Writes `contenido` byte for byte to a temporary file beside `ruta` and renames it over `ruta`,
// so a failure never leaves a half-written report behind. On failure returns false with the
// system's description in `descripcion`.
bool EscribirFicheroTexto(const std::filesystem::path& ruta, const std::string& contenido,
                          std::string& descripcion);

}  // namespace orbimalla::detalle
