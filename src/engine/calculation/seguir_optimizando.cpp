#include "calculation/seguir_optimizando.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <set>

#include "optimization/comprobacion_cobertura.h"

namespace orbimalla {

PeticionOptimizacion PeticionParaReducidas(const EstadoPrograma& e, double segundos,
                                           const OpcionesOptimizacion& opciones) {
    const EstadoPrograma::ObjetivoReduccion& o = e.ObjetivoReducidas;
    PeticionOptimizacion p;
    p.n = e.NumNumerosBase;
    p.m = 5 - o.tipo;
    if (o.numApuestas) {
        p.objetivo = ObjetivoOptimizacion::NumApuestas;
        p.numApuestas = std::max<int32_t>(o.valor, 1);
    } else {
        p.porcentaje = std::clamp<int32_t>(o.valor, 0, 100);
        p.objetivo = p.porcentaje >= 100 ? ObjetivoOptimizacion::Total : ObjetivoOptimizacion::Porcentaje;
    }
    p.segundos = segundos;
    p.movimientos = opciones.movimientos;
    p.semilla = opciones.semilla;
    p.hilos = opciones.hilos;
    return p;
}

TablaApuestas CombinacionesEnPosiciones(const EstadoPrograma& e, const TablaApuestas& t, int32_t filas) {
    uint8_t posicion[kNumeros + 1] = {};
    for (int p = 1; p <= e.NumNumerosBase; ++p) posicion[e.NumeroBase(p)] = static_cast<uint8_t>(p);
    filas = std::clamp<int32_t>(filas, 0, t.Filas());
    std::vector<std::array<uint8_t, 5>> combinaciones;
    std::set<std::array<uint8_t, 5>> vistas;
    for (int32_t r = 1; r <= filas && t.Columnas() >= 5; ++r) {
        std::array<uint8_t, 5> c{};
        for (int k = 0; k < 5; ++k) {
            const uint8_t numero = t.Fila(r)[k];
            if (numero < 1 || numero > kNumeros || posicion[numero] == 0) return TablaApuestas();
            c[static_cast<std::size_t>(k)] = posicion[numero];
        }
        std::sort(c.begin(), c.end());
        if (vistas.insert(c).second) combinaciones.push_back(c);
    }
    TablaApuestas s(static_cast<int32_t>(combinaciones.size()), 5);
    for (std::size_t i = 0; i < combinaciones.size(); ++i)
        std::memcpy(s.Fila(static_cast<int32_t>(i) + 1), combinaciones[i].data(), 5);
    return s;
}

bool PuedeSeguirOptimizando(const EstadoPrograma& e) {
    const int16_t tipo = e.ObjetivoReducidas.tipo;
    return tipo >= 1 && tipo <= 3 && e.numApuestasReducidas > 0 &&
           e.TablaReducidas.Filas() >= e.numApuestasReducidas && e.TablaReducidas.Columnas() >= 5 &&
           e.TablaCondicionadas.Filas() > 0 && e.NumNumerosBase >= 5;
}

ResultadoSeguirOptimizando SeguirOptimizando(const EstadoPrograma& e, double segundos,
                                             const OpcionesOptimizacion& opciones,
                                             ObservadorOptimizacion& observador) {
    ResultadoSeguirOptimizando res;
    if (!PuedeSeguirOptimizando(e)) {
        res.error = "no reduced system of type 4 (n-1), 3 (n-2) or 2 (n-3) to optimise";
        return res;
    }
    const TablaApuestas inicio = CombinacionesEnPosiciones(e, e.TablaReducidas, e.numApuestasReducidas);
    if (inicio.Filas() == 0) {
        res.error = "the starting bets use numbers outside the base";
        return res;
    }
    PeticionOptimizacion p = PeticionParaReducidas(e, segundos, opciones);
    const TablaApuestas& S = e.TablaCondicionadas;
    // Going on never makes the system larger: a start that misses its own target is refused rather
    // than grown, and the number-of-bets target stays within the start's size.
    const ComprobacionCobertura c = ComprobarCobertura(S, inicio, inicio.Filas(), p.n, p.m);
    if (!c.valida) {
        res.error = "the starting bets are not conditioned combinations of the base (" + c.motivo + ")";
        return res;
    }
    if (p.objetivo == ObjetivoOptimizacion::NumApuestas) {
        p.numApuestas = std::min(p.numApuestas, inicio.Filas());
    } else if (!AlcanzaPorcentaje(c.cubiertas, S.Filas(), p.porcentaje)) {
        res.error = "the starting bets cover " + std::to_string(c.cubiertas) + " of the " +
                    std::to_string(S.Filas()) + " conditioned combinations, short of the target";
        return res;
    }
    res.optimizacion = Optimizar(S, inicio, p, observador);
    if (!res.optimizacion.error.empty()) res.error = res.optimizacion.error;
    return res;
}

void AplicarOptimizacion(EstadoPrograma& e, const ResultadoOptimizacion& r) {
    if (!r.mejorado) return;
    TablaApuestas reducidas(r.apuestas.Filas(), 7);
    for (int32_t f = 1; f <= r.apuestas.Filas(); ++f)
        e.PosicionesANumeros(r.apuestas.Fila(f), reducidas.Fila(f));
    if (e.optimizadaDesde == 0) e.optimizadaDesde = r.inicial;
    e.TablaReducidas = std::move(reducidas);
    e.numApuestasReducidas = r.apuestas.Filas();
}

}  // namespace orbimalla
