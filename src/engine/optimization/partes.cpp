#include "optimization/partes.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>

#include "optimization/cubierta_fija.h"

namespace orbimalla::optimizacion {

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int kSinCubierta = INT32_MAX / 8;

// Every k-subset of positions 0..v-1 as a mask, in increasing order.
std::vector<uint64_t> Subconjuntos(int v, int k) {
    std::vector<uint64_t> r;
    std::function<void(int, int, uint64_t)> poner = [&](int desde, int quedan, uint64_t m) {
        if (quedan == 0) {
            r.push_back(m);
            return;
        }
        for (int p = desde; p <= v - quedan; ++p) poner(p + 1, quedan - 1, m | uint64_t{1} << p);
    };
    poner(0, k, 0);
    return r;
}

// Passes Detener() and the part searches' progress on, remembering whether it said stop.
class Parada : public ObservadorOptimizacion {
  public:
    explicit Parada(ObservadorOptimizacion& fuera) : fuera_(fuera) {}
    bool Detener() override { return detenido = detenido || fuera_.Detener(); }
    void MostrarOptimizacion(const AvanceOptimizacion& a) override { fuera_.MostrarOptimizacion(a); }
    bool detenido = false;

  private:
    ObservadorOptimizacion& fuera_;
};

}  // namespace

std::vector<uint64_t> SistemaPorPartes(const PeticionPartes& pet, ObservadorOptimizacion& obs) {
    const int n = pet.n, m = pet.m;
    if (m < 2 || m > 3 || n < 5 || n > 64) return {};
    const int partes = 4 / (m - 1);  // most parts with partes x (m - 1) < 5

    // Part sizes worth a search: near n / partes, where the splits that win lie (parts of five
    // or fewer need none).
    const int hasta = std::min(n, (n + partes - 1) / partes + (m == 3 ? 3 : 4));
    const int desde = std::max(6, m == 3 ? n - hasta : 6);
    const auto t0 = Reloj::now();
    Parada parada(obs);
    std::map<int, std::vector<uint64_t>> cubiertas;  // part size -> its cover, inside 0..v-1
    // The sizes of the likeliest winners first, for when the time runs out: the middle for two
    // parts, the small ones (cheap, and a size of five costs one bet) for four.
    std::vector<int> tamanos;
    for (int v = desde; v <= hasta; ++v) tamanos.push_back(v);
    if (partes == 2)
        std::stable_sort(tamanos.begin(), tamanos.end(),
                         [&](int a, int b) { return std::abs(2 * a - n) < std::abs(2 * b - n); });
    for (const int v : tamanos) {
        PeticionCubiertaFija p;
        p.J = m;
        p.objetivos = Subconjuntos(v, m);
        p.candidatos = Subconjuntos(v, 5);
        p.inicio.resize(p.candidatos.size());
        for (std::size_t i = 0; i < p.inicio.size(); ++i) p.inicio[i] = static_cast<int32_t>(i);
        p.semilla = pet.semilla;
        p.hilos = std::max(1, pet.hilos);
        p.sinMejora = pet.sinMejora;
        p.movimientos = pet.sinMejora * 10;
        if (pet.segundos > 0) {
            p.segundos = pet.segundos - std::chrono::duration<double>(Reloj::now() - t0).count();
            if (p.segundos <= 0) break;
        }
        const ResultadoCubiertaFija r = OptimizarCubiertaFija(p, parada);
        if (parada.detenido) return {};
        if (!r.error.empty() || !r.cubre) continue;
        std::vector<uint64_t>& c = cubiertas[v];
        for (int32_t i : r.elegidos) c.push_back(p.candidatos[static_cast<std::size_t>(i)]);
    }
    auto coste = [&](int v) {
        if (v < m) return 0;   // no m-subset inside
        if (v <= 5) return 1;  // one bet holds the whole part
        const auto it = cubiertas.find(v);
        return it == cubiertas.end() ? kSinCubierta : static_cast<int>(it->second.size());
    };

    // The cheapest split into at most `partes` parts, sizes in ascending order.
    std::vector<int> mejor, actual;
    int mejorCoste = kSinCubierta;
    std::function<void(int, int, int)> repartir = [&](int quedan, int minimo, int suma) {
        if (quedan == 0) {
            if (suma < mejorCoste) {
                mejorCoste = suma;
                mejor = actual;
            }
            return;
        }
        if (static_cast<int>(actual.size()) == partes) return;
        for (int v = minimo; v <= quedan; ++v) {
            const int c = coste(v);
            if (c >= kSinCubierta || suma + c >= mejorCoste) continue;
            actual.push_back(v);
            repartir(quedan - v, v, suma + c);
            actual.pop_back();
        }
    };
    repartir(n, 1, 0);
    if (mejor.empty()) return {};

    // Parts on consecutive positions; a part of m to five positions is filled up with the first
    // positions outside it.
    std::vector<uint64_t> apuestas;
    int inicio = 0;
    for (const int v : mejor) {
        const uint64_t parte = ((uint64_t{1} << v) - 1) << inicio;
        if (v >= m && v <= 5) {
            uint64_t b = parte;
            for (int p = 0; std::popcount(b) < 5; ++p) b |= uint64_t{1} << p;
            apuestas.push_back(b);
        } else if (v > 5) {
            for (const uint64_t b : cubiertas[v]) apuestas.push_back(b << inicio);
        }
        inicio += v;
    }
    std::sort(apuestas.begin(), apuestas.end());
    apuestas.erase(std::unique(apuestas.begin(), apuestas.end()), apuestas.end());
    return apuestas;
}

}  // namespace orbimalla::optimizacion
