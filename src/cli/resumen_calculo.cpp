#include <sstream>

#include "comandos.h"
#include "comun.h"

namespace orbimalla::cli {

// The three counter rows (combinations x star multiplier = bets, with the price) and the count
// beside every filter, as the main window shows them after "Calcular".
std::string TextoResumenCalculo(const ResultadoCalculo& r, const FiltrosActivados& activados,
                                const EstadoPrograma& e, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    const auto sep = Separadores();
    std::ostringstream o;
    auto fila = [&](const char* titulo, int64_t combinaciones, int64_t total) {
        o << titulo << " " << FormatoMiles(combinaciones, sep) << " x " << r.totales.multiplicador << " = "
          << FormatoMiles(total, sep) << " (" << FormatoPrecio(total, sep, e.reglas.precioCentimos) << ")\n";
    };
    fila(es ? "Apu. Iniciales :" : "Tickets :", r.iniciales, r.totales.iniciales);
    fila(es ? "Apu. Condicionadas :" : "Filter tickets :", r.condicionadas, r.totales.condicionadas);
    fila(es ? "Apu. Reducidas :" : "Covered tickets :", r.reducidas, r.totales.reducidas);
    o << (es ? "Filtros" : "Filters") << "\n";
    for (int i = 0; i < kNumFiltros; ++i) {
        o << "  " << (es ? kFiltros[i].espanol : kFiltros[i].ingles) << ": "
          << (activados[i] ? FormatoMiles(r.eliminadasPorFiltro[i], sep) : "-") << "\n";
    }
    if (r.reduccionEjecutada && r.cicloResultado > 0)
        o << (es ? "Obtenida en el ciclo: " : "Cycle: ") << r.cicloResultado << "\n";
    if (r.optimizado)
        o << (es ? "Optimizada desde: " : "Optimised from: ") << FormatoMiles(r.reducidasVoraz, sep) << "\n";
    return o.str();
}

}  // namespace orbimalla::cli
