#include "optimization/partes.h"

#include <algorithm>
#include <bit>
#include <chrono>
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

// Covering the m-subsets of a part by five-subsets, over the orbits of a group of the part's
// positions: a candidate stands for every five-subset of its orbit (colex ranks in `salida`), a
// target for every m-subset of its own, covered when one of them is (the group carries that cover
// onto the rest).
Instancia InstanciaParte(int v, int m, const std::vector<Orbitas::Permutacion>& generadores) {
    const SubconjuntosEnOrbitas cinco(v, 5, generadores), emes(v, m, generadores);
    Instancia x;
    x.inicioC.push_back(0);
    x.inicioS.push_back(0);
    for (int32_t c = 0; c < cinco.Cuantas(); ++c) {
        const std::size_t primero = x.listaC.size();
        const uint64_t representante = cinco.mascara[static_cast<std::size_t>(
            cinco.rangos[static_cast<std::size_t>(cinco.inicio[static_cast<std::size_t>(c)])])];
        ParaSubmascaras(representante, m, [&](uint64_t s) {
            const int32_t t = emes.orbita[static_cast<std::size_t>(RangoColexMascara(s))];
            if (std::find(x.listaC.begin() + static_cast<std::ptrdiff_t>(primero), x.listaC.end(), t) ==
                x.listaC.end())
                x.listaC.push_back(t);
        });
        x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        x.salida.insert(x.salida.end(), cinco.rangos.begin() + cinco.inicio[static_cast<std::size_t>(c)],
                        cinco.rangos.begin() + cinco.inicio[static_cast<std::size_t>(c) + 1]);
        x.inicioS.push_back(static_cast<int32_t>(x.salida.size()));
    }
    x.Transponer(emes.Cuantas());
    return x;
}

// A group whose orbits a part search takes, and how many times the common patience its search gets.
struct GrupoDeParte {
    std::vector<Orbitas::Permutacion> generadores;
    int64_t paciencia = 1;
};

// Parts of this many positions also take the swap of every pair of neighbouring positions.
constexpr int kParejasParte = 18;
constexpr int64_t kPacienciaParejas = 10;

// The groups whose orbits the search of a part of v positions takes in turn. Over the five-subsets
// themselves it found the smallest covers up to 16 positions (v = 16, m = 3: 66 bets in 5 s, 70 to 80
// over the orbits), but which group pays beyond differs with v, as for whole systems (m = 3, 2 s,
// one thread: 17, the turn of all positions 68, a cover holding every three-subset exactly once, found in
// 0.2 s, against 85 over the five-subsets; 18, two blocks of nine 99 against 103; 20, the turn of all but
// one 133 against 143; 22, the whole turn 176 against 196).
// At 18 positions and three, the swap of nine pairs reaches 94 bets, the least any cover can have,
// where the others stop at 99; but its search alone takes 0.4 to 4.1 million steps to get there
// (seeds 1 to 5, one thread, 0.7 to 6.2 s), most of them without a smaller cover, so it gets ten
// times the patience of the others, and its part a share of the time to match (35 numbers in a
// 10-minute run, parts of 17 and 18: 162 bets against 167; in 60 s the parts' quarter is still too
// short, 167 as before). The swap together with a turn (of its nine pairs, of three of them, of
// three or six blocks, or of all 18 positions) gave 108 to 180. Swaps of pairs or turns of three at
// the other sizes that parts take gave no smaller cover (4 s each).
std::vector<GrupoDeParte> GruposDeUnaParte(int v) {
    std::vector<GrupoDeParte> g{{{}}, {{Orbitas::Giro(v, v)}}, {{Orbitas::Giro(v, v - 1)}}};
    for (const int k : {2, 3})
        if (v % k == 0) g.push_back({{Orbitas::Bloques(v, k)}});
    if (v == kParejasParte) g.push_back({{Orbitas::Bloques(v, v / 2)}, kPacienciaParejas});
    return g;
}

// The patience of every search of a part of v positions, summed: what its searches need against
// the other sizes'.
int64_t Paciencia(int v) {
    int64_t suma = 0;
    for (const GrupoDeParte& g : GruposDeUnaParte(v)) suma += g.paciencia;
    return suma;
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

// The smallest checked cover of the m-subsets of v positions that the searches find: on every
// thread, one search for every group of GruposDeUnaParte taking turns (busqueda_alterna.h), each
// ending after its patience (pet.sinMejora times the group's) of moves without a smaller cover, all
// of them together at the latest after ten times the sum of their patiences, or when `segundos` (0:
// none) are spent or a stop is asked. Empty when nothing was found.
std::vector<uint64_t> CubrirParte(int v, int m, const PeticionPartes& pet, double segundos, Parada& parada) {
    const std::vector<GrupoDeParte> grupos = GruposDeUnaParte(v);
    std::vector<Instancia> instancias;
    std::vector<int64_t> pacientes;
    for (const GrupoDeParte& g : grupos) {
        instancias.push_back(InstanciaParte(v, m, g.generadores));
        pacientes.push_back(g.paciencia);
    }
    const int64_t presupuesto = pet.sinMejora * 10 * Paciencia(v);
    const SubconjuntosEnOrbitas cinco(v, 5, {});
    std::vector<std::unique_ptr<Buscador>> busquedas;
    for (int h = 0; h < std::max(1, pet.hilos); ++h) {
        std::vector<std::unique_ptr<Buscador>> partes;
        for (std::size_t i = 0; i < grupos.size(); ++i)
            partes.push_back(std::make_unique<BusquedaPesos>(instancias[i],
                                                             pet.semilla + static_cast<uint64_t>(h),
                                                             pet.sinMejora * grupos[i].paciencia, false));
        // The patient search takes as much longer turns: its share of the time is as large.
        busquedas.push_back(std::make_unique<BusquedaAlterna>(std::move(partes), kTramoParte, pacientes));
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
        for (const int32_t r : inst.apuestas) apuestas.push_back(cinco.mascara[static_cast<std::size_t>(r)]);
        if (CubreParte(v, m, apuestas)) mejor = std::move(apuestas);
    }
    return mejor;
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
    int64_t pacienciaQueda = 0;
    for (const int v : tamanos) pacienciaQueda += Paciencia(v);
    for (std::size_t i = 0; i < tamanos.size(); ++i) {
        const int v = tamanos[i];
        // Each size gets a share of the time left as large as its searches' patience against the
        // sizes still to come, so that a short budget still searches every size a split needs (35
        // numbers in 5 s: the sizes 17 and 18).
        double segundos = 0;
        if (pet.segundos > 0) {
            segundos = (pet.segundos - std::chrono::duration<double>(Reloj::now() - t0).count()) *
                       static_cast<double>(Paciencia(v)) / static_cast<double>(pacienciaQueda);
            if (segundos <= 0) break;
        }
        pacienciaQueda -= Paciencia(v);
        std::vector<uint64_t> c = CubrirParte(v, m, pet, segundos, parada);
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
