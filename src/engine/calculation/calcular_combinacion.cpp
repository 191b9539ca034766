#include "calculation/calcular_combinacion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

#include "core/combinatoria.h"
#include "filters/filtrar_apuestas.h"
#include "messages/catalogo_mensajes.h"
#include "reduction/reducir.h"

namespace orbimalla {

namespace {

// The filters report their step texts and progress to the waiting panel, but they cannot be
// stopped: a stop request belongs to the reduction window only.
class ProgresoFiltros : public Progreso {
  public:
    explicit ProgresoFiltros(ObservadorCalculo& o) : o_(o) {}
    void Fase(const std::string& texto) override { o_.Fase(texto); }
    void Avance(int porcentaje) override { o_.Avance(porcentaje); }
    bool Detener() override { return false; }

  private:
    ObservadorCalculo& o_;
};

// Type "5 (n)" (or none), percentage mode and exactly "100": the conditioned system is the result.
bool SinReduccion(const ConfigReduccion& c) {
    return c.Porcentaje == "100" && (c.Tipo <= 0 || c.Tipo > 3) && !c.ModoNuApuestas;
}

// From file the base numbers are the imported ones, so every imported number has a position;
// a number outside the base would give position 0, which nothing downstream can index: false then.
bool ConstruirDesdeImportadas(EstadoPrograma& e) {
    const int32_t N = e.NumApuestasImportadas;
    uint8_t posicion[kNumeros + 1] = {};
    for (int p = 1; p <= e.NumNumerosBase; ++p) posicion[e.NumeroBase(p)] = static_cast<uint8_t>(p);
    e.TablaIniciales.Redimensionar(N, 5, TablaApuestas::Inicio::SinInicializar);
    for (int32_t r = 1; r <= N; ++r)
        for (int c = 1; c <= 5; ++c) {
            const uint8_t numero = e.TablaImportadas(r, c);
            const uint8_t p = numero >= 1 && numero <= kNumeros ? posicion[numero] : 0;
            if (p == 0) return false;
            e.TablaIniciales(r, c) = p;
        }
    return true;
}

// The optimisation phase reports through the calculation's observer.
class PuenteOptimizacion : public ObservadorOptimizacion {
  public:
    explicit PuenteOptimizacion(ObservadorCalculo& o) : o_(o) {}
    bool Detener() override { return o_.Detener(); }
    void MostrarOptimizacion(const AvanceOptimizacion& a) override { o_.MostrarOptimizacion(a); }
    void PublicarOptimizacion(int32_t apuestas, int32_t) override { o_.PublicarOptimizacion(apuestas); }

  private:
    ObservadorCalculo& o_;
};

// The target of a reduction, kept with its result so that the optimiser can go on later.
EstadoPrograma::ObjetivoReduccion ObjetivoDe(const ConfigReduccion& cfg) {
    EstadoPrograma::ObjetivoReduccion o;
    o.tipo = cfg.Tipo >= 1 && cfg.Tipo <= 3 ? cfg.Tipo : int16_t{0};
    o.numApuestas = cfg.ModoNuApuestas;
    o.valor = static_cast<int32_t>(
        std::min<int64_t>(ValorTexto(cfg.ModoNuApuestas ? cfg.NuApuestas : cfg.Porcentaje), INT32_MAX));
    return o;
}

// Shrinks the reduced system (numbers, in TablaReducidas) with the optimiser, over the conditioned
// bets, for the target the reduction had. Leaves the tables alone when nothing better is found.
// From the greedy reduction's result the optimiser starts directly; from bets the caller brought,
// through the checks that keep a continuation from growing or missing its target; their refusal is
// returned (empty when the optimiser ran).
std::string OptimizarReducidas(EstadoPrograma& e, const ConfigReduccion& cfg,
                               const OpcionesOptimizacion& opciones, ObservadorCalculo& observador,
                               ResultadoCalculo& res) {
    const int32_t voraz = e.numApuestasReducidas;
    observador.IniciarOptimizacion(voraz, cfg.segundosOptimizacion);
    res.optimizado = true;
    res.reducidasVoraz = voraz;

    PuenteOptimizacion puente(observador);
    ResultadoOptimizacion r;
    if (opciones.inicio != nullptr) {
        ResultadoSeguirOptimizando s = SeguirOptimizando(e, cfg.segundosOptimizacion, opciones, puente);
        if (!s.error.empty()) return s.error;
        r = std::move(s.optimizacion);
    } else {
        const TablaApuestas inicio = CombinacionesEnPosiciones(e, e.TablaReducidas, voraz);
        r = Optimizar(e.TablaCondicionadas, inicio,
                      PeticionParaReducidas(e, cfg.segundosOptimizacion, opciones), puente);
    }
    res.optimizacionDetenida = r.detenido;
    AplicarOptimizacion(e, r);
    return {};
}

// The caller's combinations in place of the reduction's result (numbers, stars 0), each once;
// false when there are none inside the base.
bool CargarInicio(EstadoPrograma& e, const TablaApuestas& inicio) {
    const TablaApuestas posiciones = CombinacionesEnPosiciones(e, inicio, inicio.Filas());
    if (posiciones.Filas() == 0) return false;
    TablaApuestas reducidas(posiciones.Filas(), 7);
    for (int32_t f = 1; f <= posiciones.Filas(); ++f)
        e.PosicionesANumeros(posiciones.Fila(f), reducidas.Fila(f));
    e.TablaReducidas = std::move(reducidas);
    e.numApuestasReducidas = posiciones.Filas();
    return true;
}

// The calculation's refusals before anything is touched: too few numbers (9) or stars (11).
std::optional<ResultadoCalculo> Rechazo(const EstadoPrograma& e) {
    ResultadoCalculo res;
    auto mensaje = [&](FinCalculo fin, int numero) {
        res.fin = fin;
        res.mensaje = numero;
        res.texto = TextoMensaje(numero, e.Idioma);
        return res;
    };
    if (e.base.ContarNumeros() < 5) return mensaje(FinCalculo::FaltanNumeros, 9);
    if (e.base.ContarEstrellas() < 2) return mensaje(FinCalculo::FaltanEstrellas, 11);
    return std::nullopt;
}

// Starting bets stand for a reduction's result that the optimiser goes on from: they need the
// optimiser and a reduction of type 4 (n-1), 3 (n-2) or 2 (n-3). The refusal, or nothing.
std::optional<ResultadoCalculo> RechazoInicio(const ConfigReduccion& reduccion,
                                              const OpcionesOptimizacion& opciones) {
    if (opciones.inicio == nullptr ||
        (!SinReduccion(reduccion) && reduccion.Tipo >= 1 && reduccion.Tipo <= 3 && reduccion.optimizar &&
         reduccion.segundosOptimizacion > 0))
        return std::nullopt;
    ResultadoCalculo res;
    res.fin = FinCalculo::Error;
    res.texto = "ERROR: starting bets need the optimiser and a reduction of type 4 (n-1), 3 (n-2) or 2 (n-3)";
    return res;
}

// The initial system: every combination of the base's positions, or the imported bets in
// positions. Its size, or nothing when an imported number is outside the base.
std::optional<int32_t> SistemaInicial(EstadoPrograma& e) {
    int32_t N;
    if (e.modo == ModoBase::DesdeFichero) {
        if (!ConstruirDesdeImportadas(e)) return std::nullopt;
        N = e.NumApuestasImportadas;
    } else {
        N = GenerarCombinaciones(e.base.ContarNumeros(), 5, 5, e.TablaIniciales);
    }
    e.NumApuestasIniciales = N;
    e.marcas.Crear(N);
    return N;
}

// The filters over the initial system; returns the conditioned bets' count C.
int32_t Filtrar(EstadoPrograma& e, const ConfigFiltros& filtros, const FiltrosActivados& activados,
                ObservadorCalculo& observador) {
    ProgresoFiltros progreso(observador);
    const int32_t E = FiltrarApuestas(e, filtros, activados, progreso);
    e.SistemaCompleto = e.modo != ModoBase::DesdeFichero && E == 0;
    const int32_t C = e.NumApuestasIniciales - E;
    e.NumApuestasCondicionadas = C;
    return C;
}

// No bet passed the filters: message 12, and the initial system is not kept.
void SinCondicionadas(EstadoPrograma& e, ResultadoCalculo& res) {
    e.TablaIniciales.Liberar();
    e.marcas.Liberar();
    res.fin = FinCalculo::SinCondicionadas;
    res.mensaje = 12;
    res.texto = TextoMensaje(12, e.Idioma);
    res.iniciales = e.NumApuestasIniciales;
}

// A finished calculation's counts.
void Completo(const EstadoPrograma& e, ResultadoCalculo& res) {
    res.fin = FinCalculo::Completo;
    res.iniciales = e.NumApuestasIniciales;
    res.condicionadas = e.NumApuestasCondicionadas;
    res.reducidas = e.numApuestasReducidas;
}

// The C bets no filter removed, in their order, become the conditioned system; the initial
// table and the marks are released.
void GuardarCondicionadas(EstadoPrograma& e, int32_t N, int32_t C) {
    TablaApuestas condicionadas(C, 5, TablaApuestas::Inicio::SinInicializar);
    int32_t destino = 1;
    for (int32_t r = 1; r <= N; ++r)
        if (e.marcas[r] == 0) std::memcpy(condicionadas.Fila(destino++), e.TablaIniciales.Fila(r), 5);
    e.TablaCondicionadas = std::move(condicionadas);
    e.marcas.Liberar();
    e.TablaIniciales.Liberar();
}

// With no reduction the conditioned system, in numbers, is the result.
void ReducidasSinReducir(EstadoPrograma& e, int32_t C) {
    TablaApuestas reducidas(C, 7);
    for (int32_t r = 1; r <= C; ++r) e.PosicionesANumeros(e.TablaCondicionadas.Fila(r), reducidas.Fila(r));
    e.TablaReducidas = std::move(reducidas);
    e.numApuestasReducidas = C;
}

// The reduction (or the caller's bets in place of its result), then the optimiser when asked.
// Returns the reason of a failure, empty when it went through.
std::string ReducirYOptimizar(EstadoPrograma& e, ConfigReduccion& reduccion,
                              const OpcionesOptimizacion& opciones, ObservadorCalculo& observador, int32_t C,
                              ResultadoCalculo& res) {
    ResultadoReduccion rr;
    if (opciones.inicio != nullptr) {
        // The caller's bets stand for the reduction's result.
        ValidarConfigReduccion(reduccion);
        if (!CargarInicio(e, *opciones.inicio))
            return "the starting bets are empty or use numbers outside the base";
        observador.MostrarInicio(kTiposReduccion[reduccion.Tipo], C);
        observador.PublicarResultado(e.numApuestasReducidas, 0);
        rr.publicado = true;
    } else {
        rr = Reducir(e, reduccion, observador);
    }
    if (rr.publicado) e.ObjetivoReducidas = ObjetivoDe(reduccion);
    // Type "5 (n)" keeps every conditioned bet: there is nothing to shrink.
    if (reduccion.optimizar && reduccion.segundosOptimizacion > 0 && rr.publicado && reduccion.Tipo >= 1 &&
        reduccion.Tipo <= 3) {
        const std::string error = OptimizarReducidas(e, reduccion, opciones, observador, res);
        if (!error.empty()) return error;
    }
    res.reduccionEjecutada = true;
    res.detenido = rr.detenido;
    res.cicloResultado = rr.cicloResultado;
    res.ciclos = rr.ciclos;
    return {};
}

std::string DescripcionError(const std::exception& ex, int16_t idioma) {
    if (dynamic_cast<const std::bad_alloc*>(&ex) != nullptr)
        return EsEspanol(idioma) ? "Memoria insuficiente" : "Out of memory";
    return ex.what();
}

}  // namespace

void DescartarCalculoFallido(EstadoPrograma& estado) {
    // Nothing half-built stays behind: the counters go to 0 and so do the tables they count.
    estado.TablaIniciales.Liberar();
    estado.marcas.Liberar();
    estado.TablaCondicionadas.Liberar();
    estado.TablaReducidas.Liberar();
    estado.NumApuestasCondicionadas = 0;
    estado.numApuestasReducidas = 0;
    estado.optimizadaDesde = 0;
    estado.ObjetivoReducidas = {};
}

ResultadoCalculo CalcularCombinacion(EstadoPrograma& estado, const ConfigFiltros& filtros,
                                     const FiltrosActivados& activados, ConfigReduccion& reduccion,
                                     ObservadorCalculo& observador, const OpcionesOptimizacion& opciones) {
    if (auto rechazo = Rechazo(estado)) return std::move(*rechazo);
    ResultadoCalculo res;
    const int estrellas = estado.base.ContarEstrellas();
    const bool desdeFichero = estado.modo == ModoBase::DesdeFichero;
    // From file the star list is forced to "Secuential".
    const int16_t tipoEstrellas = desdeFichero ? kEstrellasSecuential : reduccion.Estrellas;
    auto totales = [&] {
        return ActualizarTotales(estado.modo, estrellas, tipoEstrellas, estado.NumApuestasIniciales,
                                 estado.NumApuestasCondicionadas, estado.numApuestasReducidas,
                                 estado.reglas.Estrellas);
    };

    // `Calculando` belongs to the caller (the window sets it around the whole job).
    estado.BaseGuardada = false;
    estado.numApuestasReducidas = 0;
    estado.optimizadaDesde = 0;
    estado.ObjetivoReducidas = {};
    if (auto rechazo = RechazoInicio(reduccion, opciones)) return std::move(*rechazo);
    bool esperaVisible = false;
    bool ventanaAbierta = false;
    // Nothing half-built stays behind, and the windows the calculation opened are closed.
    auto fallo = [&](const std::string& texto) {
        DescartarCalculoFallido(estado);
        if (ventanaAbierta) observador.CerrarVentanaReduccion();
        if (esperaVisible) observador.MostrarEspera(false);
        res = ResultadoCalculo{};
        res.fin = FinCalculo::Error;
        res.texto = "ERROR: " + texto;
        res.iniciales = estado.NumApuestasIniciales;
        res.totales = totales();
        return res;
    };
    try {
        estado.CargarNumerosBase();
        estado.EliminadasPorFiltro.fill(0);
        observador.MostrarEspera(true);
        esperaVisible = true;

        const auto N = SistemaInicial(estado);
        if (!N) return fallo("imported number outside the base selection");
        const int32_t C = Filtrar(estado, filtros, activados, observador);
        res.eliminadasPorFiltro = estado.EliminadasPorFiltro;

        observador.MostrarEspera(false);
        esperaVisible = false;
        observador.MostrarCondicionadas(C, estado.EliminadasPorFiltro, activados);

        if (C == 0) {
            SinCondicionadas(estado, res);
            res.totales = totales();
            return res;
        }
        GuardarCondicionadas(estado, *N, C);

        if (SinReduccion(reduccion)) {
            ReducidasSinReducir(estado, C);
        } else {
            observador.AbrirVentanaReduccion();
            ventanaAbierta = true;
            const std::string error = ReducirYOptimizar(estado, reduccion, opciones, observador, C, res);
            if (!error.empty()) return fallo(error);
            ventanaAbierta = false;
            observador.CerrarVentanaReduccion();
        }

        AplicarEstrellas(estado, tipoEstrellas);
        Completo(estado, res);
        res.totales = totales();
        return res;
    } catch (const std::exception& ex) {
        // Only what cannot be foreseen arrives here: memory, or a fault deeper in the engine.
        return fallo(DescripcionError(ex, estado.Idioma));
    }
}

}  // namespace orbimalla
