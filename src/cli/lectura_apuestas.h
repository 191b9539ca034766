#pragma once
#include <optional>
#include <string>

#include "checker/importacion_escrutinio.h"
#include "comun.h"

namespace orbimalla::cli {

// Reads a bet file with the checker's rules (repeats kept, file order). The limit warning goes to
// stderr; an unreadable file, a bad bet (a star outside the rules' pool too) or an empty file gives
// the message that refuses it.
std::optional<std::string> LeerApuestasCli(const std::string& ruta, const Comunes& c,
                                           CombinacionNueva& lectura);

}  // namespace orbimalla::cli
