// orbimalla-cli calc: opens a base file as the desktop program does and runs "Calcular" on it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>

#include "calculation/calcular_combinacion.h"
#include "comandos.h"
#include "comun.h"
#include "files/escritura_segura.h"
#include "files/fichero_apuestas.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

// Values of one calc run. The zero defaults mean "no limit", "no optimiser" or "every core", so
// code reading them tests for > 0 before using them as amounts. ObservadorCli keeps a reference to
// this object, which therefore has to outlive the calculation.
struct OpcionesCalc {
    Comunes comunes;
    std::string base;
    std::string modo = "percent";
    // The default of 1 ends the reduction after its first finished cycle. The option accepts
    // positive values alone, so a run from the command line has this limit in force until the
    // optimiser starts.
    int64_t max_ciclos = 1;
    double limite_segundos = 0;  // 0: none
    std::string salida_apuestas;
    double optimizar_segundos = 0;  // 0: no optimiser
    uint64_t semilla = 1;
    int hilos = 0;       // 0: every core
    std::string inicio;  // bet file the optimiser starts from instead of the reduction's result
};

// Stops the reduction after N finished cycles, after the time limit, or on a signal; the best
// result already published is kept, as when the user presses the stop button.
class ObservadorCli : public ObservadorCalculo {
  public:
    // Stores a reference, not a copy: the options must stay alive and unchanged while the
    // calculation polls Detener.
    ObservadorCli(const OpcionesCalc& o) : o_(o) {}

    void Fase(const std::string& texto) override { barra_.Fase(texto); }
    void Avance(int p) override { barra_.Avance(p); }
    // Restarts the clock, so --time-limit counts from this call and not from the construction of
    // the observer. The label is kept because the later phase texts are built on it.
    void MostrarInicio(const std::string& tipo, int32_t apuestas) override {
        inicio_ = std::chrono::steady_clock::now();
        tipo_ = tipo;
        barra_.Fase(tipo + " " + std::to_string(apuestas));
    }
    void MostrarRecuento(bool activo) override { barra_.Fase(activo ? "..." : tipo_); }
    // Records the cycle that Detener compares with max_ciclos. The size is appended once something
    // has been published, so the bar never shows the initial 0 as a result: "tipo #3" before that,
    // "tipo #3 120" afterwards.
    void MostrarCiclo(int64_t ciclo) override {
        ciclos_ = ciclo;
        barra_.Fase(tipo_ + " #" + std::to_string(ciclo) + (publicados_ ? " " + std::to_string(mejor_) : ""));
    }
    // mejor_ takes the last size published without comparing it with the earlier one. The counter
    // is what later tells Ejecutar whether a stopped run has a system to print.
    void PublicarResultado(int32_t apuestas, int64_t) override {
        ++publicados_;
        mejor_ = apuestas;
    }
    // Switches Detener to its second regime: from here on the cycle and time limits no longer end
    // the run, and a signal still does.
    void IniciarOptimizacion(int32_t voraz, double) override {
        optimizando_ = true;
        barra_.Fase(tipo_ + " " + std::to_string(voraz) + " ->");
    }
    void MostrarOptimizacion(const AvanceOptimizacion& a) override {
        barra_.Fase(tipo_ + " " + std::to_string(a.inicial) + " -> " + std::to_string(a.mejor));
        // Elapsed share of the optimiser's time: 15 s of 60 give 25. The min holds the bar at 100
        // when the last report comes late, and the test on limite avoids a division by zero.
        if (a.limite > 0) barra_.Avance(static_cast<int>(std::min(100.0, a.segundos / a.limite * 100)));
    }
    void PublicarOptimizacion(int32_t apuestas) override { mejor_ = apuestas; }
    // Polled by the calculation. The signal is tested first so that it also works while
    // optimising. senal_ is set here and never cleared, so PorSenal means that the calculation was
    // told to stop because of a signal; one that arrives after the last poll does not mark the
    // result as stopped.
    bool Detener() override {
        if (SenalRecibida()) {
            senal_ = true;
            return true;
        }
        // The optimiser keeps its own time budget; the reduction's limits do not apply to it.
        if (optimizando_) return false;
        // With max_ciclos at 1 this turns true as soon as MostrarCiclo has reported cycle 1.
        if (o_.max_ciclos > 0 && ciclos_ >= o_.max_ciclos) return true;
        // Time is looked at when the calculation asks, so a run can exceed the limit by the gap
        // between two polls. The steady clock keeps the measure right when the system time is
        // changed.
        if (o_.limite_segundos > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count() >=
                o_.limite_segundos)
            return true;
        return false;
    }
    void Terminar() { barra_.Terminar(); }
    bool PorSenal() const { return senal_; }
    int Publicados() const { return publicados_; }

  private:
    const OpcionesCalc& o_;
    BarraProgreso barra_;
    std::string tipo_;
    // Set at construction too, so that a Detener call before MostrarInicio measures from a real
    // moment.
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
    int64_t ciclos_ = 0;
    int publicados_ = 0;
    int32_t mejor_ = 0;
    bool senal_ = false;
    bool optimizando_ = false;
};

// The table counts rows and columns from 1, the JSON arrays from 0. Starting from array() makes an
// empty table come out as [] and not as null.
nlohmann::json Filas(const TablaApuestas& t) {
    nlohmann::json filas = nlohmann::json::array();
    for (int32_t f = 1; f <= t.Filas(); ++f) {
        nlohmann::json fila = nlohmann::json::array();
        for (int c = 1; c <= t.Columnas(); ++c) fila.push_back(t(f, c));
        filas.push_back(std::move(fila));
    }
    return filas;
}

// Returns false with the reason in error. The whole text is built before the disk is touched, so
// bets that cannot be exported leave an existing file as it was.
bool EscribirApuestas(const std::string& ruta, const TablaApuestas& t, int16_t idioma, std::string& error) {
    const TextoExportado texto = ApuestasComoASCII(t, t.Filas(), {1, 2}, idioma);
    if (!texto.ok) {
        error = texto.texto;
        return false;
    }
    // The same safe writing as the desktop program: an old file survives a failed write whole.
    const ResultadoEscritura e = EscribirFicheroSeguro(RutaDesdeUtf8(ruta), texto.texto, idioma);
    if (!e.ok) {
        error = "cannot write " + ruta + " (" + e.descripcion + ")";
        return false;
    }
    return true;
}

// Loads the base, lets the command line override its reduction settings, calculates, writes the
// bet file and prints last. b.estado is both input and output: CalcularCombinacion leaves the
// final bets in its TablaReducidas, which the file and the JSON are made from.
int Ejecutar(OpcionesCalc& o) {
    const int16_t idioma = o.comunes.Idioma();
    BaseCargada b;
    if (const auto error = CargarBase(o.base, idioma, o.comunes.Reglas(), b))
        return Rechazar(o.comunes, *error);
    for (const auto& aviso : b.avisos) std::cerr << aviso << "\n";
    // The option admits "percent" and "bets" alone, so anything but "bets" is the percentage mode.
    b.reduccion.ModoNuApuestas = o.modo == "bets";
    // The command line decides whether the optimiser runs, whatever the base file says.
    b.reduccion.optimizar = o.optimizar_segundos > 0;
    // The setting holds whole seconds. Rounding up keeps a short request from turning into 0: 0.2
    // becomes 1 and 12.3 becomes 13. The cap is applied before the cast, so a huge value cannot
    // overflow int32_t.
    if (b.reduccion.optimizar)
        b.reduccion.segundosOptimizacion =
            static_cast<int32_t>(std::ceil(std::min<double>(o.optimizar_segundos, kMaxSegundosOptimizacion)));
    OpcionesOptimizacion opciones;
    opciones.semilla = o.semilla;
    opciones.hilos = o.hilos;
    CombinacionNueva inicio;
    if (!o.inicio.empty()) {
        if (!b.reduccion.optimizar)
            return Rechazar(o.comunes, EsEspanol(idioma) ? "--start-from necesita --optimize"
                                                         : "--start-from needs --optimize");
        if (const auto error = LeerApuestasCli(o.inicio, o.comunes, inicio))
            return Rechazar(o.comunes, *error);
        // The optimiser receives a pointer into inicio, which is why that variable is declared
        // outside this block: it must live until CalcularCombinacion returns.
        opciones.inicio = &inicio.apuestas;
    }

    ObservadorCli observador(o);
    const ResultadoCalculo r =
        CalcularCombinacion(b.estado, b.filtros, b.activados, b.reduccion, observador, opciones);
    // Closes the progress line before messages or results are printed.
    observador.Terminar();

    if (r.fin == FinCalculo::Error) return Rechazar(o.comunes, r.texto);
    // A calculation that ends without being complete still goes on to the JSON output, which
    // carries its message number; FinCalculo::Error has already returned.
    const bool rechazado = r.fin != FinCalculo::Completo;  // messages 9, 11 and 12
    if (rechazado) std::cerr << r.texto << "\n";
    // All three conditions are needed. Without a published result there is no reduced system to
    // give; a signal after the first publication falls through and prints the best one.
    if (observador.PorSenal() && r.reduccionEjecutada && observador.Publicados() == 0)
        return Detenido(
            o.comunes,
            EsEspanol(idioma) ? "Detenido antes de obtener un resultado" : "Stopped before any result",
            {{"initial", r.iniciales}, {"conditioned", r.condicionadas}});
    // Stopped after a first result: the best system so far is a valid result, printed as such,
    // but the exit status and the JSON say that the run did not finish.
    const bool detenido = observador.PorSenal();
    if (detenido)
        std::cerr << (EsEspanol(idioma) ? "Detenido: se da el mejor resultado obtenido"
                                        : "Stopped: the best result so far is given")
                  << "\n";
    // Written before anything goes to stdout, so a failed write yields an error alone and not a
    // result followed by an error.
    if (!rechazado && !o.salida_apuestas.empty()) {
        std::string error;
        if (!EscribirApuestas(o.salida_apuestas, b.estado.TablaReducidas, idioma, error))
            return Rechazar(o.comunes, error);
    }

    const EstadoPrograma& e = b.estado;
    if (o.comunes.json) {
        nlohmann::json eliminadas = nlohmann::json::array();
        // One entry for each filter, active or not, so the position is the filter's index. null
        // means switched off, while 0 means active with nothing eliminated.
        for (int i = 0; i < kNumFiltros; ++i)
            eliminadas.push_back(b.activados[i] ? nlohmann::json(r.eliminadasPorFiltro[i])
                                                : nlohmann::json());
        // greedy_reduced repeats reduced when the optimiser changed nothing, and is null without a
        // reduction. Reducing to 120 and optimising to 112 gives greedy_reduced 120 beside the
        // final count.
        nlohmann::json j = {
            {"initial", r.iniciales},
            {"eliminated", eliminadas},
            {"conditioned", r.condicionadas},
            {"reduced", r.reducidas},
            {"greedy_reduced", r.reduccionEjecutada
                                   ? nlohmann::json(r.optimizado ? r.reducidasVoraz : r.reducidas)
                                   : nlohmann::json()},
            {"optimized", r.optimizado},
            {"multiplier", r.totales.multiplicador},
            {"total", e.TablaReducidas.Filas()},
            {"complete_system", e.SistemaCompleto},
            {"cycles", r.ciclos},
            {"best_cycle", r.reduccionEjecutada && r.cicloResultado > 0 ? nlohmann::json(r.cicloResultado)
                                                                        : nlohmann::json()},
            {"message", rechazado ? nlohmann::json(r.mensaje) : nlohmann::json()},
            {"bets", Filas(e.TablaReducidas)},
            {"stopped", detenido},
        };
        ImprimirJson(j);
    } else if (!rechazado) {
        std::cout << TextoResumenCalculo(r, b.activados, e, idioma);
    }
    // A rejection outranks a stop: a run that was both interrupted and rejected reports
    // kRechazado, although the JSON still says stopped.
    return rechazado ? kRechazado : detenido ? kDetenido : kHecho;
}

}  // namespace

// The input files are checked for existence during parsing, so a wrong path fails before any work.
// --bets-out has no such check because the file may be created by the run.
void RegistrarCalc(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesCalc>();
    auto* sub = app.add_subcommand("calc", "Run \"Calcular\" on an XML base file");
    sub->add_option("BASE.xml", o->base, "The base file")->required()->check(FicheroExistente());
    sub->add_option("--mode", o->modo, "Reduction target: coverage percentage or number of bets")
        ->check(CLI::IsMember({"percent", "bets"}))
        ->capture_default_str();
    sub->add_option("--max-cycles", o->max_ciclos, "Stop the reduction after N finished cycles")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    sub->add_option("--time-limit", o->limite_segundos, "Stop the reduction after SECONDS")
        ->check(CLI::PositiveNumber);
    sub->add_option("--optimize", o->optimizar_segundos,
                    "After the reduction, shrink the system with the optimiser for SECONDS (0: off)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    sub->add_option("--seed", o->semilla, "Seed of the optimiser (search i uses SEED + i)")
        ->capture_default_str();
    sub->add_option("--threads", o->hilos, "Optimiser searches run at once (0: one per core)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    sub->add_option("--start-from", o->inicio,
                    "Go on optimising these bets (a bet file, e.g. an earlier --bets-out) instead of "
                    "reducing anew; never returns more of them")
        ->check(FicheroExistente());
    sub->add_option("--bets-out", o->salida_apuestas, "Write the final bets as an ASCII bet file");
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
