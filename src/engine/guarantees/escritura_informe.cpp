/*
 * Fills a sibling temporary file, closes it and only then renames it onto the target, removing it
 * if writing or renaming fails.
 */
#include "guarantees/escritura_informe.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace orbimalla::detalle {

bool EscribirFicheroTexto(const std::filesystem::path& ruta, const std::string& contenido,
                          std::string& descripcion) {
    std::filesystem::path temporal = ruta;
    // Appends to the whole name, so "a.txt" gives "a.txt.tmp" in the same directory.
    temporal += ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        if (!f) {
            descripcion = std::strerror(errno);
            return false;
        }
        f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        // Closing flushes the buffer, so a full disk may show only here; the check below covers
        // both write and close.
        f.close();
        if (!f) {
            // The stream can fail with errno at 0, and EIO then supplies the description.
            descripcion = std::strerror(errno ? errno : EIO);
            std::error_code ignorado;
            std::filesystem::remove(temporal, ignorado);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporal, ruta, ec);
    if (ec) {
        descripcion = ec.message();
        std::error_code ignorado;
        // With an error code argument, a failed removal does not throw.
        std::filesystem::remove(temporal, ignorado);
        return false;
    }
    return true;
}

}  // namespace orbimalla::detalle
