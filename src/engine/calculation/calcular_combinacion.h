#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "calculation/seguir_optimizando.h"
#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "optimization/optimizar.h"
#include "reduction/config_reduccion.h"
#include "reduction/estrellas.h"
#include "reduction/observador_reduccion.h"

namespace orbimalla {

// What the main window shows while "Calcular" runs. Everything arrives in this order:
//   MostrarEspera(true)           waiting panel on, title "Analizando ..." / "Generating ...";
//                                 "Apu. Reducidas" goes to 0 from here
//   Fase(text)                    the filters rewrite the panel's title ("Filtrando ... Paso 3")
//   MostrarEspera(false)          panel hidden, controls enabled again
//   MostrarCondicionadas(...)     "Apu. Condicionadas" and the per-filter labels
//   AbrirVentanaReduccion()       only when a reduction runs: the modal progress window opens,
//     ... the ObservadorReduccion calls (start values, bar, cycles, results, stop flag) ...
//     IniciarOptimizacion(...)    only with "Optimizar" ticked and a reduced result of type
//                                 "4 (n-1)", "3 (n-2)" or "2 (n-3)": the window goes on into the
//                                 optimisation phase; Detener() answers for this phase from here
//                                 (a stop of the reduction does not skip it)
//     MostrarOptimizacion(...), PublicarOptimizacion(...)   its reports and better results
//   CerrarVentanaReduccion()      the reduction ended (finished or stopped)
// and then CalcularCombinacion returns. Detener() is only read while the reduction runs: the
// filters cannot be stopped.
class ObservadorCalculo : public ObservadorReduccion {
  public:
    virtual void MostrarEspera(bool /*visible*/) {}
    // C, and the count of every filter whose box is ticked (the others keep "-").
    virtual void MostrarCondicionadas(int32_t /*condicionadas*/,
                                      const std::array<int32_t, kNumFiltros>& /*eliminadas*/,
                                      const FiltrosActivados& /*activados*/) {}
    virtual void AbrirVentanaReduccion() {}
    // The greedy reduction gave `voraz` combinations; the optimiser runs for at most `segundos`.
    virtual void IniciarOptimizacion(int32_t /*voraz*/, double /*segundos*/) {}
    virtual void MostrarOptimizacion(const AvanceOptimizacion& /*avance*/) {}
    // A better checked system of `apuestas` combinations (TablaReducidas gets it when the phase ends).
    virtual void PublicarOptimizacion(int32_t /*apuestas*/) {}
    virtual void CerrarVentanaReduccion() {}
};

inline ObservadorCalculo& SinObservadorCalculo() {
    static ObservadorCalculo nulo;
    return nulo;
}

enum class FinCalculo {
    Completo,          // the tables and counters hold the new system
    FaltanNumeros,     // message 9: fewer than 5 numbers; nothing changed
    FaltanEstrellas,   // message 11: fewer than 2 stars; nothing changed
    SinCondicionadas,  // message 12: the filters left no bet; the previous tables are kept
    Error,             // a run-time failure (memory): `texto` is "ERROR: " and its description
};

struct ResultadoCalculo {
    FinCalculo fin = FinCalculo::Completo;
    int mensaje = 0;  // catalogue number for FaltanNumeros (9), FaltanEstrellas (11), SinCondicionadas (12)
    std::string
        texto;  // the text to show (message in the current language, or the error), empty when Completo

    // The three counters of the main window (combinations) and their totals with the stars.
    int32_t iniciales = 0;
    int32_t condicionadas = 0;
    int32_t reducidas = 0;  // R, before the stars
    TotalesApuestas totales;

    std::array<int32_t, kNumFiltros> eliminadasPorFiltro{};
    bool reduccionEjecutada = false;    // the progress window was shown
    bool detenido = false;              // the user stopped the reduction
    int64_t cicloResultado = 0;         // cycle in which the kept result was found (0: no reduction or none)
    int64_t ciclos = 0;                 // cycles finished by the reduction
    bool optimizado = false;            // the optimiser ran on the reduced system
    int32_t reducidasVoraz = 0;         // the reduction's own size, before the optimiser
    bool optimizacionDetenida = false;  // the user stopped the optimiser
};

// The operation behind "Calcular": checks the selection, builds the initial system (from zero or
// from the imported combinations), runs the active filters, keeps the survivors in
// TablaCondicionadas, reduces them (unless the settings ask for none: type "5 (n)" or none,
// percentage mode, text exactly "100"), attaches the stars and refreshes the totals.
// `reduccion` is read and its target texts validated in place (the window shows them back).
// With `reduccion.optimizar`, the reduced system is then shrunk by the optimiser (same guarantee,
// same target; never worse) for `reduccion.segundosOptimizacion` seconds, run as `opciones` says.
// With `opciones.inicio`, those combinations take the place of the reduction's result: they must
// be conditioned combinations meeting the target (the optimiser then never returns more of them),
// otherwise the calculation ends in FinCalculo::Error saying why.
// Never throws: a failure comes back as FinCalculo::Error with the counters at 0, the working
// tables freed and no half-built table left in `estado`.
ResultadoCalculo CalcularCombinacion(EstadoPrograma& estado, const ConfigFiltros& filtros,
                                     const FiltrosActivados& activados, ConfigReduccion& reduccion,
                                     ObservadorCalculo& observador,
                                     const OpcionesOptimizacion& opciones = {});

// What a failed calculation leaves in `estado`: the working tables freed and the counters of the
// conditioned and reduced bets at 0. For callers whose own failure path ends a calculation.
void DescartarCalculoFallido(EstadoPrograma& estado);

}  // namespace orbimalla
