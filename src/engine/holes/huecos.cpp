#include "holes/huecos.h"

#include <algorithm>
#include <cstdio>

#include "core/constantes.h"

namespace orbimalla {

int32_t ContarHuecos(const ResultadoGarantias& resultado, int J) {
    J = std::clamp(J, 0, 6);
    int32_t n = 0;
    for (int nivel = 0; nivel < J; ++nivel) n += resultado.Filas[static_cast<std::size_t>(nivel)].Escenarios;
    return n;
}

ListaHuecos ExtraerHuecos(const std::vector<uint8_t>& mejores, int k, int J) {
    ListaHuecos h;
    h.Nivel = k;
    h.MinAciertos = J;
    const auto total = static_cast<int32_t>(mejores.size());
    int32_t cuenta = 0;
    for (int32_t i = 0; i < total; ++i) cuenta += mejores[static_cast<std::size_t>(i)] < J;
    h.Filas.reserve(static_cast<std::size_t>(cuenta));
    h.Mejor.reserve(static_cast<std::size_t>(cuenta));
    for (int32_t i = 0; i < total; ++i) {
        const uint8_t m = mejores[static_cast<std::size_t>(i)];
        if (m < J) {
            h.Filas.push_back(i + 1);
            h.Mejor.push_back(m);
        }
    }
    return h;
}

bool EvaluarHuecos(const TablaApuestas& escenarios, int32_t cuantos, int k, const TablaApuestas& apuestas,
                   int32_t cuantas, int J, Progreso& progreso, ResultadoGarantias& resultado,
                   ListaHuecos& huecos) {
    std::vector<uint8_t> mejores;
    if (!EvaluarGarantias(escenarios, cuantos, k, apuestas, cuantas, progreso, resultado, &mejores))
        return false;
    huecos = ExtraerHuecos(mejores, resultado.Nivel, J);
    return true;
}

namespace {

bool EstrellaValida(int e) {
    // Any star the program can hold: the tables only carry stars of the pool they were made under,
    // and the file written is read back under the rules in force.
    return e >= 1 && e <= kEstrellasMaximo;
}

}  // namespace

std::array<uint8_t, 2> EstrellasParaHuecos(const CombinacionBase& base) {
    std::array<uint8_t, 2> par{1, 2};
    int halladas = 0;
    for (int e = 1; e <= kEstrellasMaximo && halladas < 2; ++e)
        if (base.Estrella(e)) par[static_cast<std::size_t>(halladas++)] = static_cast<uint8_t>(e);
    return halladas == 2 ? par : std::array<uint8_t, 2>{1, 2};
}

namespace {

// One line per listed row; `fila(i)` gives the i-th row to write and its number for messages.
template <class Filas>
TextoExportado LineasASCII(const TablaApuestas& t, int32_t cuantas, Filas fila,
                           std::array<uint8_t, 2> estrellas, int16_t idioma) {
    TextoExportado r;
    if (!EstrellaValida(estrellas[0]) || !EstrellaValida(estrellas[1])) estrellas = {1, 2};
    const bool conEstrellas = t.Columnas() >= 7;
    r.texto.reserve(static_cast<std::size_t>(cuantas) * 22);
    char linea[40];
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
        std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d %02d\r\n", a[0], a[1], a[2], a[3],
                      a[4], e[0], e[1]);
        r.texto += linea;
    }
    return r;
}

}  // namespace

TextoExportado HuecosComoASCII(const TablaApuestas& escenarios, const ListaHuecos& huecos,
                               std::array<uint8_t, 2> estrellas, int16_t idioma) {
    if (huecos.Nivel != kNumerosPorApuesta || escenarios.Columnas() < kNumerosPorApuesta) {
        TextoExportado r;
        r.ok = false;
        r.texto = EsEspanol(idioma)
                      ? "Los escenarios de menos de 5 números no son apuestas: solo se exportan como CSV"
                      : "Scenarios of fewer than 5 numbers are not tickets: they are exported as CSV only";
        return r;
    }
    return LineasASCII(
        escenarios, huecos.Cuenta(), [&](int32_t i) { return huecos.Filas[static_cast<std::size_t>(i)]; },
        estrellas, idioma);
}

TextoExportado ApuestasComoASCII(const TablaApuestas& apuestas, int32_t filas,
                                 std::array<uint8_t, 2> estrellas, int16_t idioma) {
    if (apuestas.Columnas() < kNumerosPorApuesta) filas = 0;
    return LineasASCII(
        apuestas, std::clamp(filas, 0, apuestas.Filas()), [](int32_t i) { return i + 1; }, estrellas, idioma);
}

std::string HuecosComoCSV(const TablaApuestas& escenarios, const ListaHuecos& huecos, int16_t idioma) {
    const int k = std::clamp(huecos.Nivel, 1, std::min(escenarios.Columnas(), kNumerosPorApuesta));
    std::string t;
    t.reserve(huecos.Filas.size() * static_cast<std::size_t>(3 * k + 4) + 40);
    for (int c = 1; c <= k; ++c) t += (c > 1 ? ",N" : "N") + std::to_string(c);
    t += EsEspanol(idioma) ? ",Aciertos\r\n" : ",Hits\r\n";
    char campo[8];
    for (std::size_t i = 0; i < huecos.Filas.size(); ++i) {
        const uint8_t* a = escenarios.Fila(huecos.Filas[i]);
        for (int c = 0; c < k; ++c) {
            std::snprintf(campo, sizeof campo, c > 0 ? ",%d" : "%d", a[c]);
            t += campo;
        }
        std::snprintf(campo, sizeof campo, ",%d\r\n", huecos.Mejor[i]);
        t += campo;
    }
    return t;
}

}  // namespace orbimalla
