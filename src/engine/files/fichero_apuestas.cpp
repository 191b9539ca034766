#include "files/fichero_apuestas.h"

#include <algorithm>
#include <cstdio>

#include "core/constantes.h"

namespace orbimalla {

namespace {

bool EstrellaValida(int e) {
    // Any star the program can hold: the tables only carry stars of the pool they were made under,
    // and the file written is read back under the rules in force.
    return e >= 1 && e <= kEstrellasMaximo;
}

}  // namespace

std::string LineaApuesta(const uint8_t* a, uint8_t estrella1, uint8_t estrella2) {
    char linea[32];
    std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d %02d", a[0], a[1], a[2], a[3], a[4],
                  estrella1, estrella2);
    return linea;
}

TextoExportado FilasComoASCII(const TablaApuestas& t, int32_t cuantas,
                              const std::function<int32_t(int32_t)>& fila, std::array<uint8_t, 2> estrellas,
                              int16_t idioma) {
    TextoExportado r;
    if (!EstrellaValida(estrellas[0]) || !EstrellaValida(estrellas[1])) estrellas = {1, 2};
    const bool conEstrellas = t.Columnas() >= 7;
    r.texto.reserve(static_cast<std::size_t>(std::max(cuantas, 0)) * 22);
    for (int32_t i = 0; i < cuantas; ++i) {
        const int32_t f = fila(i);
        const uint8_t* a = t.Fila(f);
        // A row with a place that holds no number (a conditioned row beyond the current base)
        // cannot be written as a bet; refusing beats a file the import would reject halfway.
        for (int c = 0; c < kNumerosPorApuesta; ++c)
            if (a[c] < 1 || a[c] > kNumeros || (c > 0 && a[c] <= a[c - 1])) {
                r.ok = false;
                r.texto = (EsEspanol(idioma) ? "La fila " : "Row ") + std::to_string(f) +
                          (EsEspanol(idioma) ? " no es una apuesta válida" : " is not a valid ticket");
                return r;
            }
        std::array<uint8_t, 2> e = estrellas;
        if (conEstrellas && EstrellaValida(a[5]) && EstrellaValida(a[6])) e = {a[5], a[6]};
        r.texto += LineaApuesta(a, e[0], e[1]);
        r.texto += "\r\n";
    }
    return r;
}

TextoExportado ApuestasComoASCII(const TablaApuestas& apuestas, int32_t filas,
                                 std::array<uint8_t, 2> estrellas, int16_t idioma) {
    if (apuestas.Columnas() < kNumerosPorApuesta) filas = 0;
    return FilasComoASCII(
        apuestas, std::clamp(filas, 0, apuestas.Filas()), [](int32_t i) { return i + 1; }, estrellas, idioma);
}

}  // namespace orbimalla
