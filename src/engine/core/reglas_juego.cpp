#include "core/reglas_juego.h"

namespace orbimalla {

std::optional<int64_t> LeerPrecioApuesta(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    int64_t entera = 0;
    int digitos = 0, decimales = 0;
    int64_t fraccion = 0;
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
                if (++digitos > 7) return std::nullopt;  // far beyond any accepted price
                entera = entera * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0 && decimales == 0) return std::nullopt;
    if (decimales == 1) fraccion *= 10;
    const int64_t centimos = entera * 100 + fraccion;
    if (centimos <= 0 || centimos > kPrecioMaximoCentimos) return std::nullopt;
    return centimos;
}

std::string FormatoPrecioApuesta(int64_t centimos, const Separadores& s) {
    const std::string centavos = std::to_string(100 + centimos % 100).substr(1);
    return FormatoMiles(centimos / 100, s) + s.decimal + centavos;
}

std::string TextoReglas(const ReglasJuego& reglas, int16_t idioma, const Separadores& s) {
    const std::string precio = FormatoPrecioApuesta(reglas.PrecioCentimos, s);
    const std::string pool = "1-" + std::to_string(reglas.Estrellas);
    return EsEspanol(idioma) ? "Estrellas " + pool + ", " + precio + " por apuesta"
                             : "Stars " + pool + ", " + precio + " per bet";
}

}  // namespace orbimalla
