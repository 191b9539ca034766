#include "optimization/partes.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "core/rango_colex.h"
#include "core/ranking.h"
#include "optimization/buscador.h"
#include "optimization/busqueda_alterna.h"
#include "optimization/busqueda_pesos.h"
#include "optimization/orbitas.h"
#include "optimization/submascaras.h"

namespace orbimalla::optimizacion {

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int kSinCubierta = INT32_MAX / 8;
constexpr int64_t kTramoParte = 20000;  // moves of every group's search in the first round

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

// The k-subsets of 0..v-1 by colex rank, and their orbits under a group of the positions (no
// generators: every subset on its own).
struct SubconjuntosEnOrbitas {
    std::vector<uint64_t> mascara;           // colex rank -> subset
    std::vector<int32_t> orbita;             // colex rank -> its orbit
    std::vector<int32_t> inicio{0}, rangos;  // the ranks of orbit o: rangos[inicio[o] .. inicio[o + 1])

    SubconjuntosEnOrbitas(int v, int k, const std::vector<Orbitas::Permutacion>& generadores) {
        const std::vector<uint64_t> todos = Subconjuntos(v, k);
        mascara.resize(todos.size());
        for (const uint64_t s : todos) mascara[static_cast<std::size_t>(RangoColexMascara(s))] = s;
        orbita.assign(todos.size(), -1);
        for (std::size_t r = 0; r < todos.size(); ++r) {
            if (orbita[r] >= 0) continue;
            const auto o = static_cast<int32_t>(inicio.size()) - 1;
            const std::size_t primero = rangos.size();
            orbita[r] = o;
            rangos.push_back(static_cast<int32_t>(r));
            for (std::size_t i = primero; i < rangos.size(); ++i)
                for (const Orbitas::Permutacion& g : generadores) {
                    const int32_t j =
                        RangoColexMascara(Orbitas::Aplicar(g, mascara[static_cast<std::size_t>(rangos[i])]));
                    if (orbita[static_cast<std::size_t>(j)] < 0) {
                        orbita[static_cast<std::size_t>(j)] = o;
                        rangos.push_back(j);
                    }
                }
            inicio.push_back(static_cast<int32_t>(rangos.size()));
        }
    }
    int32_t Cuantas() const { return static_cast<int32_t>(inicio.size()) - 1; }
};

// Covering the m-subsets of a part by k-subsets (five, or four beside a fixed position), over the
// orbits of a group of the part's positions: a candidate stands for every k-subset of its orbit
// (colex ranks in `salida`), a target for every m-subset of its own, covered when one of them is
// (the group carries that cover onto the rest).
Instancia InstanciaParte(int v, int k, int m, const std::vector<Orbitas::Permutacion>& generadores) {
    const SubconjuntosEnOrbitas bloques(v, k, generadores), emes(v, m, generadores);
    Instancia x;
    x.inicioC.push_back(0);
    x.inicioS.push_back(0);
    for (int32_t c = 0; c < bloques.Cuantas(); ++c) {
        const std::size_t primero = x.listaC.size();
        const uint64_t representante = bloques.mascara[static_cast<std::size_t>(
            bloques.rangos[static_cast<std::size_t>(bloques.inicio[static_cast<std::size_t>(c)])])];
        ParaSubmascaras(representante, m, [&](uint64_t s) {
            const int32_t t = emes.orbita[static_cast<std::size_t>(RangoColexMascara(s))];
            if (std::find(x.listaC.begin() + static_cast<std::ptrdiff_t>(primero), x.listaC.end(), t) ==
                x.listaC.end())
                x.listaC.push_back(t);
        });
        x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        x.salida.insert(x.salida.end(), bloques.rangos.begin() + bloques.inicio[static_cast<std::size_t>(c)],
                        bloques.rangos.begin() + bloques.inicio[static_cast<std::size_t>(c) + 1]);
        x.inicioS.push_back(static_cast<int32_t>(x.salida.size()));
    }
    x.Transponer(emes.Cuantas());
    return x;
}

// The groups whose orbits the search of a part of v positions takes in turn. Over the five-subsets
// themselves it found the smallest covers up to 16 positions (v = 16, m = 3: 66 bets in 5 s, 70 to 80
// over the orbits), but which group pays beyond differs with v, as for whole systems (m = 3, 2 s,
// one thread: 17, the turn of all positions 68, a cover holding every three-subset exactly once, found in
// 0.2 s, against 85 over the five-subsets; 18, two blocks of nine 99 against 103; 20, the turn of all but
// one 133 against 143; 22, the whole turn 176 against 196). Swaps of pairs or turns of three at the
// sizes that parts take gave no smaller cover (4 s each) but at 18 positions, where the swap of nine
// pairs reaches 94 only after 0.4 to 4.1 million steps; the cover one position smaller and a new one
// gives those 94 at once (ExtenderParte).
using Grupos = std::vector<std::vector<Orbitas::Permutacion>>;
Grupos GruposDeUnaParte(int v) {
    Grupos g{{}, {Orbitas::Giro(v, v)}, {Orbitas::Giro(v, v - 1)}};
    for (const int k : {2, 3})
        if (v % k == 0) g.push_back({Orbitas::Bloques(v, k)});
    return g;
}

// Every m-subset of 0..v-1 inside one of the bets: the recount of a part's cover.
bool CubreParte(int v, int m, const std::vector<uint64_t>& apuestas) {
    std::vector<char> cubierto(static_cast<std::size_t>(CoeficienteBinomial(v, m)), 0);
    for (const uint64_t b : apuestas)
        ParaSubmascaras(b, m,
                        [&](uint64_t s) { cubierto[static_cast<std::size_t>(RangoColexMascara(s))] = 1; });
    return std::find(cubierto.begin(), cubierto.end(), 0) == cubierto.end();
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

// The smallest checked cover of the m-subsets of v positions by k-subsets that the searches find:
// on every thread, one search for every group of `grupos` taking turns (busqueda_alterna.h), each
// ending after `sinMejora` moves without a smaller cover, and at the latest after ten times as
// many, or when `segundos` (0: none) are spent or a stop is asked. Empty when nothing was found.
std::vector<uint64_t> CubrirParte(int v, int k, int m, const Grupos& grupos, int64_t sinMejora,
                                  const PeticionPartes& pet, double segundos, Parada& parada) {
    std::vector<Instancia> instancias;
    for (const auto& generadores : grupos) instancias.push_back(InstanciaParte(v, k, m, generadores));
    const int64_t presupuesto = sinMejora * 10 * static_cast<int64_t>(instancias.size());
    const SubconjuntosEnOrbitas bloques(v, k, {});
    std::vector<std::unique_ptr<Buscador>> busquedas;
    for (int h = 0; h < std::max(1, pet.hilos); ++h) {
        std::vector<std::unique_ptr<Buscador>> partes;
        for (const Instancia& x : instancias)
            partes.push_back(
                std::make_unique<BusquedaPesos>(x, pet.semilla + static_cast<uint64_t>(h), sinMejora, false));
        busquedas.push_back(std::make_unique<BusquedaAlterna>(std::move(partes), kTramoParte));
    }
    const auto t0 = Reloj::now();
    EjecutarBusquedas(busquedas, {}, presupuesto, [&](std::atomic<bool>& parar) {
        const double pasados = std::chrono::duration<double>(Reloj::now() - t0).count();
        if (parada.Detener() || (segundos > 0 && pasados >= segundos)) parar = true;
        AvanceOptimizacion a;
        a.segundos = pasados;
        a.limite = segundos;
        a.actual = INT32_MAX;
        for (const auto& b : busquedas) {
            a.actual = std::min(a.actual, b->TamanoActual());
            a.movimientos += b->Movimientos();
        }
        parada.MostrarOptimizacion(a);
    });
    // The smallest cover the recount confirms, the first thread's on a tie: repeatable for a fixed
    // seed and thread count when no time budget cuts the searches short.
    std::vector<uint64_t> mejor;
    for (const auto& b : busquedas) {
        const Buscador::Instantanea inst = b->Mejor();
        if (inst.version == 0 || (!mejor.empty() && inst.apuestas.size() >= mejor.size())) continue;
        std::vector<uint64_t> apuestas;
        for (const int32_t r : inst.apuestas)
            apuestas.push_back(bloques.mascara[static_cast<std::size_t>(r)]);
        if (CubreParte(v, m, apuestas)) mejor = std::move(apuestas);
    }
    return mejor;
}

// The Schönheim bound: no cover of the t-subsets of v positions by k-subsets has fewer blocks.
int64_t CotaSchonheim(int v, int k, int t) {
    if (t <= 0) return 1;
    const int64_t dentro = CotaSchonheim(v - 1, k - 1, t - 1);
    return (v * dentro + k - 1) / k;
}

// A cover of v positions from one of v - 1 and a new position: every m-subset without the new
// position lies in a bet of the old cover, and one with it lies in a bet made of the new position
// and a four-subset holding its other m - 1 (a cover of the (m - 1)-subsets of v - 1 positions by
// four-subsets). So 17 positions' 68 (every three-subset once) and the 26 four-subsets that hold
// every pair of 17 give 94 at 18, the least possible, where the groups of GruposDeUnaParte stop at
// 99; 94 at 18 and 27 four-subsets for the pairs of 18 give 121 at 19, against 123 to 125. Searched
// with a tenth of the patience, since the problem is small (17 positions: 2,380 candidates, 136
// targets), and only where the bound of what it adds leaves it a chance against the direct cover.
std::vector<uint64_t> ExtenderParte(int v, int m, const std::vector<uint64_t>& anterior, std::size_t directa,
                                    const PeticionPartes& pet, Parada& parada) {
    if (anterior.empty() || static_cast<int64_t>(anterior.size()) + CotaSchonheim(v - 1, 4, m - 1) >=
                                static_cast<int64_t>(directa))
        return {};
    const std::vector<uint64_t> cuatro =
        CubrirParte(v - 1, 4, m - 1, {{}}, std::max<int64_t>(1, pet.sinMejora / 10), pet, 0, parada);
    if (cuatro.empty() || anterior.size() + cuatro.size() >= directa) return {};
    std::vector<uint64_t> r = anterior;
    for (const uint64_t b : cuatro) r.push_back(b | uint64_t{1} << (v - 1));
    return CubreParte(v, m, r) ? r : std::vector<uint64_t>{};
}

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
    for (std::size_t i = 0; i < tamanos.size(); ++i) {
        const int v = tamanos[i];
        // Each size gets an equal share of the time left, so that a short budget still searches
        // every size a split needs (35 numbers in 5 s: the sizes 17 and 18).
        double segundos = 0;
        if (pet.segundos > 0) {
            segundos = (pet.segundos - std::chrono::duration<double>(Reloj::now() - t0).count()) /
                       static_cast<double>(tamanos.size() - i);
            if (segundos <= 0) break;
        }
        std::vector<uint64_t> c =
            CubrirParte(v, 5, m, GruposDeUnaParte(v), pet.sinMejora, pet, segundos, parada);
        if (parada.detenido) return {};
        if (!c.empty()) cubiertas[v] = std::move(c);
    }
    // Then each size, from the smallest, against its neighbour below and a new position (one
    // extended this way may in turn extend the next).
    for (int v = desde + 1; v <= hasta; ++v) {
        const auto anterior = cubiertas.find(v - 1);
        if (anterior == cubiertas.end()) continue;
        const auto propia = cubiertas.find(v);
        std::vector<uint64_t> c =
            ExtenderParte(v, m, anterior->second,
                          propia == cubiertas.end() ? SIZE_MAX : propia->second.size(), pet, parada);
        if (parada.detenido) return {};
        if (!c.empty()) cubiertas[v] = std::move(c);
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
