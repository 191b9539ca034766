#include "core/importe.h"

namespace orbimalla {

std::optional<int64_t> LeerImporteCentimos(std::string_view texto, int maximoEnteros) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    int64_t entera = 0, fraccion = 0;
    int digitos = 0, decimales = 0;
    bool marca = false;
    for (char c : texto) {
        if (c == '.' || c == ',') {
            if (marca) return std::nullopt;
            marca = true;
        } else if (c >= '0' && c <= '9') {
            if (marca) {
                if (++decimales > 2) return std::nullopt;
                fraccion = fraccion * 10 + (c - '0');
            } else {
                if (++digitos > maximoEnteros) return std::nullopt;
                entera = entera * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0 && decimales == 0) return std::nullopt;
    if (decimales == 1) fraccion *= 10;
    return entera * 100 + fraccion;
}

}  // namespace orbimalla
