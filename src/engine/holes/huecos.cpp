#include "holes/huecos.h"

#include <algorithm>
#include <cstdio>

#include "core/constantes.h"

namespace orbimalla {

int32_t ContarHuecos(const ResultadoGarantias& resultado, int J) {
    J = std::clamp(J, 0, 6);
    int32_t n = 0;
    for (int nivel = 0; nivel < J; ++nivel) n += resultado.filas[static_cast<std::size_t>(nivel)].escenarios;
    return n;
}

ListaHuecos ExtraerHuecos(const std::vector<uint8_t>& mejores, int k, int J) {
    ListaHuecos h;
    h.nivel = k;
    h.minAciertos = J;
    const auto total = static_cast<int32_t>(mejores.size());
    int32_t cuenta = 0;
    for (int32_t i = 0; i < total; ++i) cuenta += mejores[static_cast<std::size_t>(i)] < J;
    h.filas.reserve(static_cast<std::size_t>(cuenta));
    h.mejor.reserve(static_cast<std::size_t>(cuenta));
    for (int32_t i = 0; i < total; ++i) {
        const uint8_t m = mejores[static_cast<std::size_t>(i)];
        if (m < J) {
            h.filas.push_back(i + 1);
            h.mejor.push_back(m);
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
    huecos = ExtraerHuecos(mejores, resultado.nivel, J);
    return true;
}

std::array<uint8_t, 2> EstrellasParaHuecos(const CombinacionBase& base) {
    std::array<uint8_t, 2> par{1, 2};
    int halladas = 0;
    for (int e = 1; e <= kEstrellasMaximo && halladas < 2; ++e)
        if (base.Estrella(e)) par[static_cast<std::size_t>(halladas++)] = static_cast<uint8_t>(e);
    return halladas == 2 ? par : std::array<uint8_t, 2>{1, 2};
}

TextoExportado HuecosComoASCII(const TablaApuestas& escenarios, const ListaHuecos& huecos,
                               std::array<uint8_t, 2> estrellas, int16_t idioma) {
    if (huecos.nivel != kNumerosPorApuesta || escenarios.Columnas() < kNumerosPorApuesta) {
        TextoExportado r;
        r.ok = false;
        r.texto = EsEspanol(idioma)
                      ? "Los escenarios de menos de 5 números no son apuestas: solo se exportan como CSV"
                      : "Scenarios of fewer than 5 numbers are not tickets: they are exported as CSV only";
        return r;
    }
    return FilasComoASCII(
        escenarios, huecos.Cuenta(), [&](int32_t i) { return huecos.filas[static_cast<std::size_t>(i)]; },
        estrellas, idioma);
}

std::string HuecosComoCSV(const TablaApuestas& escenarios, const ListaHuecos& huecos, int16_t idioma) {
    const int k = std::clamp(huecos.nivel, 1, std::min(escenarios.Columnas(), kNumerosPorApuesta));
    std::string t;
    t.reserve(huecos.filas.size() * static_cast<std::size_t>(3 * k + 4) + 40);
    for (int c = 1; c <= k; ++c) t += (c > 1 ? ",N" : "N") + std::to_string(c);
    t += EsEspanol(idioma) ? ",Aciertos\r\n" : ",Hits\r\n";
    char campo[8];
    for (std::size_t i = 0; i < huecos.filas.size(); ++i) {
        const uint8_t* a = escenarios.Fila(huecos.filas[i]);
        for (int c = 0; c < k; ++c) {
            std::snprintf(campo, sizeof campo, c > 0 ? ",%d" : "%d", a[c]);
            t += campo;
        }
        std::snprintf(campo, sizeof campo, ",%d\r\n", huecos.mejor[i]);
        t += campo;
    }
    return t;
}

}  // namespace orbimalla
