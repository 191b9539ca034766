#include "odds/rendimiento.h"

#include <cctype>

#include "core/formato.h"
#include "core/importe.h"
#include "core/reglas_juego.h"

namespace orbimalla {

TablaPremios PremiosPorDefecto() {
    // Average prize per winner and tier published for the draws of the present prize structure
    // (12 stars, thirteen tiers), in cents.
    return TablaPremios{
        {6007560672, 41683430, 5984666, 315381, 16306, 10162, 5656, 1886, 1406, 1175, 996, 770, 433}};
}

std::optional<int64_t> LeerImportePremio(std::string_view texto) {
    const std::optional<int64_t> centimos = LeerImporteCentimos(texto, 12);
    if (!centimos || *centimos > kPremioMaximoCentimos) return std::nullopt;
    return centimos;
}

std::string TextoTablaPremios(const TablaPremios& premios) {
    std::string t;
    for (int i = 0; i < kCategoriasRendimiento; ++i) {
        t += kCategoriasRendimientoTabla[static_cast<std::size_t>(i)].texto;
        t += ' ';
        t += FormatoPrecioApuesta(premios.centimos[static_cast<std::size_t>(i)], SeparadoresC());
        t += '\n';
    }
    return t;
}

LecturaPremios LeerTablaPremios(std::string_view texto, const TablaPremios& base, int16_t idioma) {
    LecturaPremios l;
    l.premios = base;
    const bool es = EsEspanol(idioma);
    int numero = 0;
    while (!texto.empty()) {
        const std::size_t fin = texto.find('\n');
        std::string_view linea = texto.substr(0, fin);
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
        ++numero;
        auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '=' || c == ';'; };
        while (!linea.empty() && blanco(linea.front())) linea.remove_prefix(1);
        while (!linea.empty() && blanco(linea.back())) linea.remove_suffix(1);
        if (numero == 1 && linea.substr(0, 3) == "\xEF\xBB\xBF") linea.remove_prefix(3);
        if (linea.empty() || linea.front() == '#') continue;
        std::size_t corte = 0;
        while (corte < linea.size() && !blanco(linea[corte])) ++corte;
        const std::string_view nombre = linea.substr(0, corte);
        std::string_view importe = linea.substr(corte);
        while (!importe.empty() && blanco(importe.front())) importe.remove_prefix(1);
        int categoria = -1;
        for (int i = 0; i < kCategoriasRendimiento; ++i)
            if (nombre == kCategoriasRendimientoTabla[static_cast<std::size_t>(i)].texto) categoria = i;
        const std::optional<int64_t> centimos = LeerImportePremio(importe);
        if (categoria < 0 || !centimos) {
            l.ok = false;
            l.linea = numero;
            const std::string n = std::to_string(numero);
            l.mensaje = categoria < 0 ? (es ? "Línea " + n + ": categoría desconocida (5+2 ... 2+0)"
                                            : "Line " + n + ": unknown tier (5+2 ... 2+0)")
                                      : (es ? "Línea " + n + ": premio no válido (como 4.33, sin signo)"
                                            : "Line " + n + ": invalid prize (such as 4.33, no sign)");
            return l;
        }
        l.premios.centimos[static_cast<std::size_t>(categoria)] = *centimos;
    }
    return l;
}

Rendimiento CalcularRendimiento(const ResultadoProbabilidades& r, const TablaPremios& premios,
                                int64_t precioCentimos) {
    Rendimiento x;
    x.costeCentimos = int64_t{r.apuestas} * precioCentimos;
    for (int i = 0; i < kCategoriasRendimiento; ++i) {
        const auto u = static_cast<std::size_t>(i);
        x.premioEsperado[u] = r.GanadorasEsperadas(i) * static_cast<double>(premios.centimos[u]) / 100.0;
        x.esperado += x.premioEsperado[u];
        if (i > 0) x.esperadoSinBote += x.premioEsperado[u];
    }
    if (x.costeCentimos > 0) {
        x.porcentaje = 100.0 * x.esperado / x.Coste();
        x.porcentajeSinBote = 100.0 * x.esperadoSinBote / x.Coste();
    }
    return x;
}

}  // namespace orbimalla
