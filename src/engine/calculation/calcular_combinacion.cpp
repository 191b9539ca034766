#include "calculation/calcular_combinacion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <new>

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
    const int32_t voraz = e.NumApuestasReducidas;
    observador.IniciarOptimizacion(voraz, cfg.SegundosOptimizacion);
    res.optimizado = true;
    res.reducidasVoraz = voraz;

    PuenteOptimizacion puente(observador);
    ResultadoOptimizacion r;
    if (opciones.inicio != nullptr) {
        ResultadoSeguirOptimizando s = SeguirOptimizando(e, cfg.SegundosOptimizacion, opciones, puente);
        if (!s.error.empty()) return s.error;
        r = std::move(s.optimizacion);
    } else {
        const TablaApuestas inicio = CombinacionesEnPosiciones(e, e.TablaReducidas, voraz);
        r = Optimizar(e.TablaCondicionadas, inicio,
                      PeticionParaReducidas(e, cfg.SegundosOptimizacion, opciones), puente);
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
    e.NumApuestasReducidas = posiciones.Filas();
    return true;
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
    estado.Marcas.Liberar();
    estado.TablaCondicionadas.Liberar();
    estado.TablaReducidas.Liberar();
    estado.NumApuestasCondicionadas = 0;
    estado.NumApuestasReducidas = 0;
    estado.OptimizadaDesde = 0;
    estado.ObjetivoReducidas = {};
}

ResultadoCalculo CalcularCombinacion(EstadoPrograma& estado, const ConfigFiltros& filtros,
                                     const FiltrosActivados& activados, ConfigReduccion& reduccion,
                                     ObservadorCalculo& observador, const OpcionesOptimizacion& opciones) {
    ResultadoCalculo res;
    const int n = estado.Base.ContarNumeros();
    const int estrellas = estado.Base.ContarEstrellas();
    if (n < 5) {
        res.fin = FinCalculo::FaltanNumeros;
        res.mensaje = 9;
        res.texto = TextoMensaje(9, estado.Idioma);
        return res;
    }
    if (estrellas < 2) {
        res.fin = FinCalculo::FaltanEstrellas;
        res.mensaje = 11;
        res.texto = TextoMensaje(11, estado.Idioma);
        return res;
    }
    const bool desdeFichero = estado.Modo == ModoBase::DesdeFichero;
    // From file the star list is forced to "Secuential".
    const int16_t tipoEstrellas = desdeFichero ? kEstrellasSecuential : reduccion.Estrellas;
    auto totales = [&] {
        return ActualizarTotales(estado.Modo, estrellas, tipoEstrellas, estado.NumApuestasIniciales,
                                 estado.NumApuestasCondicionadas, estado.NumApuestasReducidas,
                                 estado.Reglas.Estrellas);
    };

    // `Calculando` belongs to the caller (the window sets it around the whole job).
    estado.BaseGuardada = false;
    estado.NumApuestasReducidas = 0;
    estado.OptimizadaDesde = 0;
    estado.ObjetivoReducidas = {};
    const bool conInicio = opciones.inicio != nullptr;
    if (conInicio && (SinReduccion(reduccion) || reduccion.Tipo < 1 || reduccion.Tipo > 3 ||
                      !reduccion.Optimizar || reduccion.SegundosOptimizacion <= 0)) {
        res.fin = FinCalculo::Error;
        res.texto =
            "ERROR: starting bets need the optimiser and a reduction of type 4 (n-1), 3 (n-2) or 2 (n-3)";
        return res;
    }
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

        int32_t N;
        if (desdeFichero) {
            if (!ConstruirDesdeImportadas(estado)) return fallo("imported number outside the base selection");
            N = estado.NumApuestasImportadas;
        } else {
            N = GenerarCombinaciones(n, 5, 5, estado.TablaIniciales);
        }
        estado.NumApuestasIniciales = N;
        estado.Marcas.Crear(N);

        ProgresoFiltros progresoFiltros(observador);
        const int32_t E = FiltrarApuestas(estado, filtros, activados, progresoFiltros);
        estado.SistemaCompleto = !desdeFichero && E == 0;
        const int32_t C = N - E;
        estado.NumApuestasCondicionadas = C;
        res.eliminadasPorFiltro = estado.EliminadasPorFiltro;

        observador.MostrarEspera(false);
        esperaVisible = false;
        observador.MostrarCondicionadas(C, estado.EliminadasPorFiltro, activados);

        if (C == 0) {
            estado.TablaIniciales.Liberar();
            estado.Marcas.Liberar();
            res.fin = FinCalculo::SinCondicionadas;
            res.mensaje = 12;
            res.texto = TextoMensaje(12, estado.Idioma);
            res.iniciales = N;
            res.totales = totales();
            return res;
        }

        {
            TablaApuestas condicionadas(C, 5, TablaApuestas::Inicio::SinInicializar);
            int32_t destino = 1;
            for (int32_t r = 1; r <= N; ++r)
                if (estado.Marcas[r] == 0)
                    std::memcpy(condicionadas.Fila(destino++), estado.TablaIniciales.Fila(r), 5);
            estado.TablaCondicionadas = std::move(condicionadas);
        }
        estado.Marcas.Liberar();
        estado.TablaIniciales.Liberar();

        if (SinReduccion(reduccion)) {
            TablaApuestas reducidas(C, 7);
            for (int32_t r = 1; r <= C; ++r)
                estado.PosicionesANumeros(estado.TablaCondicionadas.Fila(r), reducidas.Fila(r));
            estado.TablaReducidas = std::move(reducidas);
            estado.NumApuestasReducidas = C;
        } else {
            observador.AbrirVentanaReduccion();
            ventanaAbierta = true;
            ResultadoReduccion rr;
            if (conInicio) {
                // The caller's bets stand for the reduction's result.
                ValidarConfigReduccion(reduccion);
                if (!CargarInicio(estado, *opciones.inicio))
                    return fallo("the starting bets are empty or use numbers outside the base");
                observador.MostrarInicio(kTiposReduccion[reduccion.Tipo], C);
                observador.PublicarResultado(estado.NumApuestasReducidas, 0);
                rr.publicado = true;
            } else {
                rr = Reducir(estado, reduccion, observador);
            }
            if (rr.publicado) estado.ObjetivoReducidas = ObjetivoDe(reduccion);
            // Type "5 (n)" keeps every conditioned bet: there is nothing to shrink.
            if (reduccion.Optimizar && reduccion.SegundosOptimizacion > 0 && rr.publicado &&
                reduccion.Tipo >= 1 && reduccion.Tipo <= 3) {
                const std::string error = OptimizarReducidas(estado, reduccion, opciones, observador, res);
                if (!error.empty()) return fallo(error);
            }
            ventanaAbierta = false;
            observador.CerrarVentanaReduccion();
            res.reduccionEjecutada = true;
            res.detenido = rr.detenido;
            res.cicloResultado = rr.cicloResultado;
            res.ciclos = rr.ciclos;
        }

        AplicarEstrellas(estado, tipoEstrellas);
        res.fin = FinCalculo::Completo;
        res.iniciales = estado.NumApuestasIniciales;
        res.condicionadas = estado.NumApuestasCondicionadas;
        res.reducidas = estado.NumApuestasReducidas;
        res.totales = totales();
        return res;
    } catch (const std::exception& ex) {
        // Only what cannot be foreseen arrives here: memory, or a fault deeper in the engine.
        return fallo(DescripcionError(ex, estado.Idioma));
    }
}

}  // namespace orbimalla
