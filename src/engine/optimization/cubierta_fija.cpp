#include "optimization/cubierta_fija.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <memory>
#include <mutex>

#include "core/rango_colex.h"
#include "optimization/buscador.h"
#include "optimization/busqueda_pesos.h"
#include "optimization/submascaras.h"

namespace orbimalla {

namespace {

using optimizacion::Buscador;
using optimizacion::Instancia;
using optimizacion::ParaSubmascaras;
using Reloj = std::chrono::steady_clock;

// Numbers 0..n-1 cover every mask of the request.
int Anchura(const PeticionCubiertaFija& p) {
    uint64_t todas = 0;
    for (uint64_t m : p.objetivos) todas |= m;
    for (uint64_t m : p.candidatos) todas |= m;
    for (uint64_t m : p.fijas) todas |= m;
    return todas == 0 ? 0 : 64 - std::countl_zero(todas);
}

// Marks the J-subsets of the given bets in a table indexed by rank.
std::vector<uint8_t> Marcar(const std::vector<uint64_t>& apuestas, int n, int J) {
    std::vector<uint8_t> marca(static_cast<std::size_t>(kBinomial.c[J][n]), 0);
    for (uint64_t b : apuestas) ParaSubmascaras(b, J, [&](uint64_t s) { marca[RangoColexMascara(s)] = 1; });
    return marca;
}

bool Cubierto(uint64_t objetivo, int J, const std::vector<uint8_t>& marca) {
    bool si = false;
    ParaSubmascaras(objetivo, J, [&](uint64_t s) { si = si || marca[RangoColexMascara(s)] != 0; });
    return si;
}

std::string Validar(const PeticionCubiertaFija& p) {
    if (p.J < 1 || p.J > 5) return "J out of 1..5";
    for (uint64_t m : p.candidatos)
        if (std::popcount(m) != 5) return "a candidate is not five numbers";
    for (uint64_t m : p.fijas)
        if (std::popcount(m) != 5) return "a fixed bet is not five numbers";
    for (uint64_t m : p.objetivos)
        if (std::popcount(m) < 1 || std::popcount(m) > 5) return "a target is not one to five numbers";
    for (int32_t i : p.inicio)
        if (i < 0 || i >= static_cast<int32_t>(p.candidatos.size())) return "a start bet is not a candidate";
    return {};
}

}  // namespace

bool CubreObjetivos(const PeticionCubiertaFija& p, const std::vector<int32_t>& elegidos) {
    if (!Validar(p).empty()) return false;
    const int n = std::max(Anchura(p), 5);
    std::vector<uint64_t> todas = p.fijas;
    for (int32_t i : elegidos) {
        if (i < 0 || i >= static_cast<int32_t>(p.candidatos.size())) return false;
        todas.push_back(p.candidatos[static_cast<std::size_t>(i)]);
    }
    const std::vector<uint8_t> marca = Marcar(todas, n, p.J);
    return std::all_of(p.objetivos.begin(), p.objetivos.end(),
                       [&](uint64_t o) { return Cubierto(o, p.J, marca); });
}

ResultadoCubiertaFija OptimizarCubiertaFija(const PeticionCubiertaFija& p, ObservadorOptimizacion& obs) {
    ResultadoCubiertaFija res;
    res.elegidos = p.inicio;
    std::sort(res.elegidos.begin(), res.elegidos.end());
    res.elegidos.erase(std::unique(res.elegidos.begin(), res.elegidos.end()), res.elegidos.end());
    res.error = Validar(p);
    if (!res.error.empty()) return res;
    res.cubre = CubreObjetivos(p, res.elegidos);
    if (res.elegidos.empty()) return res;
    if (obs.Detener()) {
        res.detenido = true;
        return res;
    }

    const int n = std::max(Anchura(p), 5);
    const int J = p.J;
    // The open targets and, per J-subset, the open targets holding it.
    const std::vector<uint8_t> marcaFijas = Marcar(p.fijas, n, J);
    std::vector<uint64_t> abiertos;
    for (uint64_t o : p.objetivos)
        if (std::popcount(o) >= J && !Cubierto(o, J, marcaFijas)) abiertos.push_back(o);
    const auto H = static_cast<int32_t>(abiertos.size());
    const std::size_t subconjuntos = kBinomial.c[J][n];
    std::vector<int32_t> inicioS(subconjuntos + 1, 0), listaS;
    for (uint64_t o : abiertos)
        ParaSubmascaras(o, J, [&](uint64_t s) { ++inicioS[RangoColexMascara(s) + 1]; });
    for (std::size_t i = 0; i < subconjuntos; ++i) inicioS[i + 1] += inicioS[i];
    listaS.resize(static_cast<std::size_t>(inicioS[subconjuntos]));
    {
        std::vector<int32_t> lleno(inicioS.begin(), inicioS.end() - 1);
        for (int32_t h = 0; h < H; ++h)
            ParaSubmascaras(abiertos[static_cast<std::size_t>(h)], J, [&](uint64_t s) {
                listaS[static_cast<std::size_t>(lleno[RangoColexMascara(s)]++)] = h;
            });
    }

    // Candidates, each mask once, with the open targets they cover.
    Instancia x;
    std::vector<int32_t> compacto(p.candidatos.size(), -1);
    {
        std::vector<int32_t> orden(p.candidatos.size());
        for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int32_t>(i);
        std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
            return p.candidatos[static_cast<std::size_t>(a)] < p.candidatos[static_cast<std::size_t>(b)];
        });
        std::vector<int32_t> sello(static_cast<std::size_t>(H), -1);
        x.inicioC.push_back(0);
        x.inicioS.push_back(0);
        for (std::size_t k = 0; k < orden.size(); ++k) {
            const int32_t i = orden[k];
            const uint64_t b = p.candidatos[static_cast<std::size_t>(i)];
            if (k > 0 && p.candidatos[static_cast<std::size_t>(orden[k - 1])] == b) {
                compacto[static_cast<std::size_t>(i)] = compacto[static_cast<std::size_t>(orden[k - 1])];
                continue;
            }
            const auto id = x.K();
            const std::size_t antes = x.listaC.size();
            ParaSubmascaras(b, J, [&](uint64_t s) {
                const uint64_t q = RangoColexMascara(s);
                for (int32_t j = inicioS[q]; j < inicioS[q + 1]; ++j) {
                    const int32_t h = listaS[static_cast<std::size_t>(j)];
                    if (sello[static_cast<std::size_t>(h)] == id) continue;
                    sello[static_cast<std::size_t>(h)] = id;
                    x.listaC.push_back(h);
                }
            });
            if (x.listaC.size() == antes) continue;
            if (static_cast<int64_t>(x.listaC.size()) > p.maximoIncidencias) {
                res.demasiado = true;
                return res;
            }
            compacto[static_cast<std::size_t>(i)] = id;
            x.salida.push_back(i);
            x.inicioS.push_back(static_cast<int32_t>(x.salida.size()));
            x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        }
    }
    x.Transponer(H);
    std::vector<int32_t> inicio;
    for (int32_t i : res.elegidos)
        if (compacto[static_cast<std::size_t>(i)] >= 0)
            inicio.push_back(compacto[static_cast<std::size_t>(i)]);
    std::sort(inicio.begin(), inicio.end());
    inicio.erase(std::unique(inicio.begin(), inicio.end()), inicio.end());

    const int hilos =
        p.hilos > 0 ? p.hilos : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<optimizacion::BusquedaPesos>> busquedas;
    for (int h = 0; h < hilos; ++h)
        busquedas.push_back(std::make_unique<optimizacion::BusquedaPesos>(
            x, p.semilla + static_cast<uint64_t>(h), p.sinMejora));
    const auto inicial = static_cast<int32_t>(res.elegidos.size());
    const auto t0 = Reloj::now();
    int32_t mejorVisto = inicial;
    optimizacion::EjecutarBusquedas(busquedas, inicio, p.movimientos, [&](std::atomic<bool>& parar) {
        if (obs.Detener()) {
            res.detenido = true;
            parar = true;
        }
        const double segundos = std::chrono::duration<double>(Reloj::now() - t0).count();
        if (p.segundos > 0 && segundos >= p.segundos) parar = true;
        AvanceOptimizacion a;
        a.segundos = segundos;
        a.limite = p.segundos;
        a.inicial = inicial;
        a.actual = INT32_MAX;
        for (const auto& b : busquedas) {
            a.actual = std::min(a.actual, b->TamanoActual());
            a.movimientos += b->Movimientos();
            const Buscador::Instantanea inst = b->Mejor();
            if (inst.version > 0)
                mejorVisto = std::min(mejorVisto, static_cast<int32_t>(inst.apuestas.size()));
        }
        a.mejor = mejorVisto;
        obs.MostrarOptimizacion(a);
    });

    // The smallest final result the recount confirms, the first search winning ties.
    for (const auto& b : busquedas) {
        res.movimientos += b->Movimientos();
        const Buscador::Instantanea inst = b->Mejor();
        if (inst.version == 0 || inst.apuestas.size() >= res.elegidos.size()) continue;
        std::vector<int32_t> v = inst.apuestas;  // indices of candidatos
        std::sort(v.begin(), v.end());
        if (!CubreObjetivos(p, v)) {
            ++res.rechazados;
            continue;
        }
        res.elegidos = std::move(v);
        res.mejorado = true;
        res.cubre = true;
    }
    if (res.mejorado) obs.PublicarOptimizacion(static_cast<int32_t>(res.elegidos.size()), 0);
    return res;
}

}  // namespace orbimalla
