#include "history/prueba_filtros.h"

#include "filters/filtrar_apuestas.h"
#include "filters/pasadas_filtros.h"

namespace orbimalla {

double Porcentaje(int64_t parte, int64_t total) {
    return total <= 0 ? 0.0 : static_cast<double>(parte) * 100.0 / static_cast<double>(total);
}

PruebaFiltros ProbarFiltros(const std::vector<Sorteo>& sorteos, const CombinacionBase& base,
                            const ConfigFiltros& config, const FiltrosActivados& activados,
                            Progreso& progreso) {
    PruebaFiltros r;
    r.Sorteos = static_cast<int32_t>(sorteos.size());
    r.PrimerFiltro.assign(sorteos.size(), static_cast<int8_t>(kNumFiltros));

    // The draws as rows of base positions, as a calculation would hold them.
    std::vector<uint8_t> numeros_base;
    std::array<uint8_t, kNumeros + 1> posicion{};
    for (int n = 1; n <= kNumeros; ++n)
        if (base.Numero(n)) {
            numeros_base.push_back(static_cast<uint8_t>(n));
            posicion[static_cast<std::size_t>(n)] = static_cast<uint8_t>(numeros_base.size());
        }
    std::vector<int32_t> indice;  // row - 1 -> draw
    for (std::size_t i = 0; i < sorteos.size(); ++i) {
        bool dentro = true;
        for (uint8_t n : sorteos[i].Numeros) dentro = dentro && n >= 1 && n <= kNumeros && posicion[n] != 0;
        if (dentro) {
            indice.push_back(static_cast<int32_t>(i));
        } else {
            r.PrimerFiltro[i] = kFueraDeBase;
            ++r.FueraDeBase;
        }
    }
    const auto filas = static_cast<int32_t>(indice.size());
    r.Supervivientes = filas;
    if (filas == 0) return r;
    TablaApuestas tabla(filas, kNumerosPorApuesta);
    for (int32_t f = 1; f <= filas; ++f)
        for (int c = 0; c < kNumerosPorApuesta; ++c)
            tabla(f, c + 1) =
                posicion[sorteos[static_cast<std::size_t>(indice[static_cast<std::size_t>(f - 1)])]
                             .Numeros[static_cast<std::size_t>(c)]];

    int activos = 0;
    for (bool a : activados) activos += a ? 1 : 0;
    int hechos = 0;
    // Each filter on its own, on fresh marks.
    for (int i = 0; i < kNumFiltros; ++i) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        if (progreso.Detener()) {
            r.Detenida = true;
            return r;
        }
        MarcasEliminacion marcas;
        marcas.Crear(filas);
        PasadasFiltros pasadas(tabla, numeros_base, marcas, config, SinProgreso());
        r.EliminadosSolo[static_cast<std::size_t>(i)] = pasadas.Ejecutar(i);
        progreso.Avance(++hechos * 50 / (activos > 0 ? activos : 1));
    }
    // The pipeline's order, noting which filter takes each draw first.
    MarcasEliminacion marcas;
    marcas.Crear(filas);
    PasadasFiltros pasadas(tabla, numeros_base, marcas, config, SinProgreso());
    for (int i : kOrdenFiltros) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        if (progreso.Detener()) {
            r.Detenida = true;
            return r;
        }
        r.EliminadosPrimero[static_cast<std::size_t>(i)] = pasadas.Ejecutar(i);
        for (int32_t f = 1; f <= filas; ++f) {
            int8_t& primero =
                r.PrimerFiltro[static_cast<std::size_t>(indice[static_cast<std::size_t>(f - 1)])];
            if (marcas[f] != 0 && primero == kNumFiltros) primero = static_cast<int8_t>(i);
        }
        r.Supervivientes -= r.EliminadosPrimero[static_cast<std::size_t>(i)];
        progreso.Avance(50 + (++hechos - activos) * 50 / (activos > 0 ? activos : 1));
    }
    progreso.Avance(100);
    return r;
}

}  // namespace orbimalla
