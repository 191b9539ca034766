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
    r.sorteos = static_cast<int32_t>(sorteos.size());
    r.primerFiltro.assign(sorteos.size(), static_cast<int8_t>(kNumFiltros));

    // The draws as rows of base positions, as a calculation would hold them.
    std::vector<uint8_t> numeros_base;
    std::array<uint8_t, kNumeros + 1> posicion{};
    for (int n = 1; n <= kNumeros; ++n)
        if (base.Numero(n)) {
            numeros_base.push_back(static_cast<uint8_t>(n));
            posicion[static_cast<std::size_t>(n)] = static_cast<uint8_t>(numeros_base.size());
        }
    std::vector<int32_t> indice;   // row - 1 -> draw
    std::vector<int32_t> validos;  // every draw whose numbers are all in 1..50
    for (std::size_t i = 0; i < sorteos.size(); ++i) {
        bool dentro = true;
        bool valido = true;
        for (uint8_t n : sorteos[i].Numeros) {
            valido = valido && n >= 1 && n <= kNumeros;
            dentro = dentro && valido && posicion[n] != 0;
        }
        if (valido) validos.push_back(static_cast<int32_t>(i));
        if (dentro) {
            indice.push_back(static_cast<int32_t>(i));
        } else {
            r.primerFiltro[i] = kFueraDeBase;
            ++r.fueraDeBase;
        }
    }

    int activos = 0;
    for (bool a : activados) activos += a ? 1 : 0;
    int hechos = 0;
    // Each filter on its own over every draw, on fresh marks. The filters judge numbers, so the
    // draws are seen as bets of a base holding all fifty (position = number).
    if (!validos.empty()) {
        std::vector<uint8_t> todos(kNumeros);
        for (int n = 1; n <= kNumeros; ++n) todos[static_cast<std::size_t>(n - 1)] = static_cast<uint8_t>(n);
        const auto n_validos = static_cast<int32_t>(validos.size());
        TablaApuestas completa(n_validos, kNumerosPorApuesta);
        for (int32_t f = 1; f <= n_validos; ++f)
            for (int c = 0; c < kNumerosPorApuesta; ++c)
                completa(f, c + 1) =
                    sorteos[static_cast<std::size_t>(validos[static_cast<std::size_t>(f - 1)])]
                        .Numeros[static_cast<std::size_t>(c)];
        for (int i = 0; i < kNumFiltros; ++i) {
            if (!activados[static_cast<std::size_t>(i)]) continue;
            if (progreso.Detener()) {
                r.detenida = true;
                return r;
            }
            MarcasEliminacion marcas;
            marcas.Crear(n_validos);
            PasadasFiltros pasadas(completa, todos, marcas, config, SinProgreso());
            r.eliminadosSolo[static_cast<std::size_t>(i)] = pasadas.Ejecutar(i);
            progreso.Avance(++hechos * 50 / (activos > 0 ? activos : 1));
        }
    }
    hechos = activos;

    const auto filas = static_cast<int32_t>(indice.size());
    r.supervivientes = filas;
    if (filas == 0) return r;
    TablaApuestas tabla(filas, kNumerosPorApuesta);
    for (int32_t f = 1; f <= filas; ++f)
        for (int c = 0; c < kNumerosPorApuesta; ++c)
            tabla(f, c + 1) =
                posicion[sorteos[static_cast<std::size_t>(indice[static_cast<std::size_t>(f - 1)])]
                             .Numeros[static_cast<std::size_t>(c)]];
    // The pipeline's order, noting which filter takes each draw first.
    MarcasEliminacion marcas;
    marcas.Crear(filas);
    PasadasFiltros pasadas(tabla, numeros_base, marcas, config, SinProgreso());
    for (int i : kOrdenFiltros) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        if (progreso.Detener()) {
            r.detenida = true;
            return r;
        }
        r.eliminadosPrimero[static_cast<std::size_t>(i)] = pasadas.Ejecutar(i);
        for (int32_t f = 1; f <= filas; ++f) {
            int8_t& primero =
                r.primerFiltro[static_cast<std::size_t>(indice[static_cast<std::size_t>(f - 1)])];
            if (marcas[f] != 0 && primero == kNumFiltros) primero = static_cast<int8_t>(i);
        }
        r.supervivientes -= r.eliminadosPrimero[static_cast<std::size_t>(i)];
        progreso.Avance(50 + (++hechos - activos) * 50 / (activos > 0 ? activos : 1));
    }
    progreso.Avance(100);
    return r;
}

}  // namespace orbimalla
