#pragma once
// The official downloads come as ZIP archives of one CSV: the archive's one file, inflated.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbimalla {

enum class ResultadoZip {
    Bien,
    NoEsZip,          // does not start as a ZIP archive
    Danado,           // truncated, inconsistent or failing its CRC
    VariosFicheros,   // more than one file and no single CSV or text file among them
    Metodo,           // compressed with a method other than stored or deflate, or encrypted
    DemasiadoGrande,  // the file inside would pass `maximo` bytes
};

bool EsZip(std::string_view bytes);

// The one file of the archive (or its one .csv/.txt file), at most `maximo` bytes: the size the
// archive announces is not trusted, inflating stops at the cap.
ResultadoZip ExtraerZip(std::string_view zip, uint64_t maximo, std::string& contenido, std::string& nombre);

}  // namespace orbimalla
