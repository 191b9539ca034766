#pragma once
#include <optional>
#include <string>

#include "checker/importacion_escrutinio.h"
#include "comun.h"

namespace orbimalla::cli {

// Reads a bet file with the checker's rules (repeats kept, file order). The limit warning goes to
// stderr; an unreadable file, a bad bet or an empty file gives the message that refuses it.
std::optional<std::string> LeerApuestasCli(const std::string& ruta, int16_t idioma, CombinacionNueva& lectura);

}  // namespace orbimalla::cli
