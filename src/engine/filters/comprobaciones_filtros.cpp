#include "filters/comprobaciones_filtros.h"

#include "core/constantes.h"

namespace orbimalla {

ErrorCierre ComprobarSumas(const std::array<ValorCajaTexto, 6>& minimos,
                           const std::array<ValorCajaTexto, 6>& maximos) {
    for (int i = 0; i < 6; ++i) {
        const auto& mi = minimos[static_cast<std::size_t>(i)];
        const auto& ma = maximos[static_cast<std::size_t>(i)];
        if (!mi || !ma) return {23, i + 1};
        if (*mi == 0 && *ma == 0) continue;
        if (*mi < 15) return {20, i + 1};
        if (*ma > 240) return {21, i + 1};
        if (*ma < *mi) return {22, i + 1};
    }
    return {};
}

ErrorCierre ComprobarRangosDistancias(const std::array<ValorCajaTexto, 5>& minimos,
                                      const std::array<ValorCajaTexto, 5>& maximos) {
    for (int r = 0; r < 5; ++r)
        if (!minimos[static_cast<std::size_t>(r)]) return {50, r + 1};
    for (int r = 0; r < 5; ++r)
        if (!maximos[static_cast<std::size_t>(r)]) return {51, r + 1};
    for (int r = 0; r < 5; ++r)
        if (*maximos[static_cast<std::size_t>(r)] < *minimos[static_cast<std::size_t>(r)]) return {52, r + 1};
    return {};
}

const char* NombreRangoDistancia(int rango, int16_t idioma) {
    static constexpr std::array<const char*, 5> kEspanol{
        "(números 1 y 2)", "(números 2 y 3)", "(números 3 y 4)", "(números 4 y 5)", "(números del 1 al 5)"};
    static constexpr std::array<const char*, 5> kIngles{"(numbers 1 and 2)", "(numbers 2 and 3)",
                                                        "(numbers 3 and 4)", "(numbers 4 and 5)",
                                                        "(numbers from 1 to 5)"};
    if (rango < 1 || rango > 5) return "";
    const auto i = static_cast<std::size_t>(rango - 1);
    return EsEspanol(idioma) ? kEspanol[i] : kIngles[i];
}

ErrorCierre ComprobarDistanciasOrdenadas(const std::array<int, 4>& minimos,
                                         const std::array<int, 4>& maximos) {
    int usados = 0;
    for (std::size_t r = 0; r < 4; ++r)
        if (minimos[r] + maximos[r] > 0) ++usados;
    if (usados >= 1 && usados <= 3) return {56, 0};
    for (std::size_t r = 1; r < 4; ++r)
        if (maximos[r] - minimos[r] < maximos[r - 1] - minimos[r - 1]) return {57, static_cast<int>(r) + 1};
    return {};
}

ErrorCierre ComprobarSumaTerminaciones(ValorCajaTexto minimo, ValorCajaTexto maximo) {
    if (!minimo) return {53, 0};
    if (!maximo) return {54, 0};
    if (*maximo < *minimo) return {55, 0};
    return {};
}

ErrorCierre ComprobarGrupos(const ConfigFiltros& config) {
    for (int g = 0; g < kNumGrupos; ++g) {
        const auto& grupo = config.Grupos[static_cast<std::size_t>(g)];
        const bool numeros = !grupo.Numeros.Vacio();
        const bool aciertos = !grupo.Aciertos.Vacio();
        if (!numeros && aciertos) return {26, g + 1};
        if (numeros && !aciertos) return {25, g + 1};
    }
    return {};
}

ErrorCierre ComprobarGruposRelacionados(const ConfigFiltros& config) {
    for (int g = 0; g < kNumGruposRelacionados; ++g) {
        const auto& grupo = config.GruposRelacionados[static_cast<std::size_t>(g)];
        int subgrupos = 0, condiciones = 0;
        for (const auto& s : grupo.Subgrupos) subgrupos += s.Vacio() ? 0 : 1;
        for (const auto& c : grupo.Condiciones) condiciones += c.Vacio() ? 0 : 1;
        if (subgrupos < condiciones) return {43, g + 1};
        if (subgrupos > 0 && condiciones == 0) return {44, g + 1};
    }
    return {};
}

void CompactarSubgrupos(GrupoRelacionado& grupo) {
    std::size_t libre = 0;
    for (std::size_t k = 0; k < grupo.Subgrupos.size(); ++k) {
        if (grupo.Subgrupos[k].Vacio()) continue;
        if (k != libre) {
            grupo.Subgrupos[libre] = grupo.Subgrupos[k];
            grupo.Subgrupos[k] = {};
        }
        ++libre;
    }
}

}  // namespace orbimalla
