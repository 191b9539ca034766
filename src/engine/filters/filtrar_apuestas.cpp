#include "filters/filtrar_apuestas.h"

#include "core/combinatoria.h"
#include "filters/pasadas_filtros.h"

namespace orbimalla {

std::string TextoPasoFiltro(int filtro, int16_t idioma) {
    const std::string paso = std::to_string(filtro + 1);
    if (EsEspanol(idioma)) return "Filtrando ... Paso " + paso;
    if (filtro == 0) return "Filtering .. S1";
    return "Filtering ... Step " + paso;
}

int32_t FiltrarApuestas(EstadoPrograma& estado, const ConfigFiltros& config,
                        const FiltrosActivados& activados, Progreso& progreso) {
    estado.EliminadasPorFiltro.fill(0);
    bool alguno = false;
    for (bool a : activados) alguno = alguno || a;
    if (!alguno || estado.TablaIniciales.Filas() == 0) return 0;
    // The passes read five cells a row and write one mark a row: a table of another shape, or
    // marks made for another table, would send them outside their memory.
    if (estado.TablaIniciales.Columnas() < kNumerosPorApuesta) return 0;
    if (estado.marcas.N() != estado.TablaIniciales.Filas())
        estado.marcas.Crear(estado.TablaIniciales.Filas());

    PasadasFiltros pasadas(estado.TablaIniciales, estado.numerosBaseDatos, estado.marcas, config, progreso);
    int32_t total = 0;
    for (int i : kOrdenFiltros) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        progreso.Fase(TextoPasoFiltro(i, estado.Idioma));
        const int32_t cuenta = pasadas.Ejecutar(i);
        estado.EliminadasPorFiltro[static_cast<std::size_t>(i)] = cuenta;
        total += cuenta;
        if (pasadas.Detenido()) break;
    }
    return total;
}

CuentaFiltro ContarConservadasPorFiltro(const CombinacionBase& base, const ConfigFiltros& config, int filtro,
                                        Progreso& progreso) {
    CuentaFiltro r;
    EstadoPrograma estado;
    estado.base = base;
    estado.CargarNumerosBase();
    if (estado.NumNumerosBase < kNumerosPorApuesta) return r;
    r.total = GenerarCombinaciones(estado.NumNumerosBase, kNumerosPorApuesta, kNumerosPorApuesta,
                                   estado.TablaIniciales);
    estado.marcas.Crear(estado.TablaIniciales.Filas());
    FiltrosActivados solo{};
    solo[static_cast<std::size_t>(filtro)] = true;
    r.conservadas = r.total - FiltrarApuestas(estado, config, solo, progreso);
    r.detenido = progreso.Detener();
    return r;
}

}  // namespace orbimalla
