#include "core/reglas_juego.h"

#include "core/importe.h"

namespace orbimalla {

std::optional<int64_t> LeerPrecioApuesta(std::string_view texto) {
    // Seven integer digits are far beyond any accepted price.
    const std::optional<int64_t> centimos = LeerImporteCentimos(texto, 7);
    if (!centimos || *centimos <= 0 || *centimos > kPrecioMaximoCentimos) return std::nullopt;
    return centimos;
}

std::string FormatoPrecioApuesta(int64_t centimos, const Separadores& s) {
    const std::string centavos = std::to_string(100 + centimos % 100).substr(1);
    return FormatoMiles(centimos / 100, s) + s.decimal + centavos;
}

std::string TextoReglas(const ReglasJuego& reglas, int16_t idioma, const Separadores& s) {
    const std::string precio = FormatoPrecioApuesta(reglas.precioCentimos, s);
    const std::string pool = "1-" + std::to_string(reglas.Estrellas);
    return EsEspanol(idioma) ? "Estrellas " + pool + ", " + precio + " por apuesta"
                             : "Stars " + pool + ", " + precio + " per bet";
}

}  // namespace orbimalla
