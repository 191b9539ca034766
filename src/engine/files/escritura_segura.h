#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orbimalla {

// The outcome of writing a file: ok, or the system's description of what failed in the user's
// language (the caller frames it with its own catalogue message).
struct ResultadoEscritura {
    bool ok = true;
    std::string descripcion;
};

// Writes `contenido` to `destino` without ever leaving a half-written file behind: the bytes go to
// a new temporary file in the same folder, which replaces the destination only once it is complete
// and flushed. On any failure the previous file (if there was one) is left untouched and the
// temporary file is removed. An existing destination keeps its permission bits.
ResultadoEscritura EscribirFicheroSeguro(const std::filesystem::path& destino, std::string_view contenido,
                                         int16_t idioma);

// The system's description of an error code, in Spanish or English for the common cases; other
// codes fall back to the system's own text.
std::string DescripcionErrorSistema(const std::error_code& ec, int16_t idioma);

}  // namespace orbimalla
