#include "odds/probabilidades.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <vector>

#include "core/rango_colex.h"

namespace orbimalla {

const std::array<CategoriaRendimiento, kCategoriasRendimiento> kCategoriasRendimientoTabla = {{
    {5, 2, "5+2"},
    {5, 1, "5+1"},
    {5, 0, "5+0"},
    {4, 2, "4+2"},
    {4, 1, "4+1"},
    {3, 2, "3+2"},
    {4, 0, "4+0"},
    {2, 2, "2+2"},
    {3, 1, "3+1"},
    {3, 0, "3+0"},
    {1, 2, "1+2"},
    {2, 1, "2+1"},
    {2, 0, "2+0"},
}};

int CategoriaDeAciertos(int numeros, int estrellas) {
    for (int i = 0; i < kCategoriasRendimiento; ++i)
        if (kCategoriasRendimientoTabla[i].numeros == numeros &&
            kCategoriasRendimientoTabla[i].estrellas == estrellas)
            return i;
    return kCategoriasRendimiento;
}

namespace {

int64_t Binomial(int n, int k) {
    if (k < 0 || n < k) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// One bit per star pair held (66 pairs at most, so two words).
struct Mascara {
    uint64_t lo = 0;
    uint64_t hi = 0;
    void Poner(int p) {
        if (p < 64)
            lo |= uint64_t{1} << p;
        else
            hi |= uint64_t{1} << (p - 64);
    }
    bool Vacia() const { return (lo | hi) == 0; }
    Mascara operator|(const Mascara& o) const { return {lo | o.lo, hi | o.hi}; }
};

// The best tier of a draw is decided per class of star hits: among the bets that match s stars of
// the drawn pair, only the one with most number hits matters, and a bet with more star hits than
// its class assumes only does better. So for each drawn pair the best tier is the best of three:
// the most number hits among bets holding that pair (s = 2), among bets holding either of its
// stars (s = 1), and among all bets (s = 0).
struct Tablas {
    int numerosPool = kNumeros;
    int estrellas = kEstrellas;
    int pares = 0;
    std::array<int8_t, kMaximoParesEstrellas> estrellaA{}, estrellaB{};  // 0-based stars of each pair
    // sets[k][rank]: the pairs of the bets that contain the k-subset of numbers of that colex rank.
    std::array<std::vector<Mascara>, kNumerosPorApuesta + 1> sets;
    std::array<int8_t, kMaximoParesEstrellas> nivelBase{};  // 0 for a pair held, -1 otherwise
    // categoria[s][hits + 1]: the tier of `hits` numbers and s stars; hits -1 is "no bet".
    std::array<std::array<uint8_t, 7>, 3> categoria{};
};

struct Acumulado {
    std::array<int64_t, kCategoriasRendimiento + 1> mejores{};
};

inline void Evaluar(const Tablas& t, const Mascara (&g)[kNumerosPorApuesta + 1], Acumulado& acc) {
    int m0 = kNumerosPorApuesta;
    while (m0 > 0 && g[m0].Vacia()) --m0;
    if (m0 == 0) {
        // No bet holds a drawn number: only two stars and no numbers, which pays nothing.
        acc.mejores[kCategoriasRendimiento] += t.pares;
        return;
    }
    std::array<int8_t, kMaximoParesEstrellas> nivel = t.nivelBase;
    for (int k = 1; k <= m0; ++k) {
        for (uint64_t b = g[k].lo; b; b &= b - 1)
            nivel[static_cast<std::size_t>(std::countr_zero(b))] = static_cast<int8_t>(k);
        for (uint64_t b = g[k].hi; b; b &= b - 1)
            nivel[static_cast<std::size_t>(64 + std::countr_zero(b))] = static_cast<int8_t>(k);
    }
    std::array<int8_t, kEstrellasMaximo> porEstrella;
    porEstrella.fill(-1);
    for (int p = 0; p < t.pares; ++p) {
        const int8_t v = nivel[static_cast<std::size_t>(p)];
        int8_t& a = porEstrella[static_cast<std::size_t>(t.estrellaA[static_cast<std::size_t>(p)])];
        int8_t& b = porEstrella[static_cast<std::size_t>(t.estrellaB[static_cast<std::size_t>(p)])];
        a = std::max(a, v);
        b = std::max(b, v);
    }
    const uint8_t c0 = t.categoria[0][static_cast<std::size_t>(m0 + 1)];
    for (int p = 0; p < t.pares; ++p) {
        const auto up = static_cast<std::size_t>(p);
        const int m1 = std::max(porEstrella[static_cast<std::size_t>(t.estrellaA[up])],
                                porEstrella[static_cast<std::size_t>(t.estrellaB[up])]);
        const uint8_t c1 = t.categoria[1][static_cast<std::size_t>(m1 + 1)];
        const uint8_t c2 = t.categoria[2][static_cast<std::size_t>(nivel[up] + 1)];
        ++acc.mejores[std::min({c0, c1, c2})];
    }
}

// Every number draw whose two highest numbers are x4 < x5 (keys 0..n-1), in colex order.
void RecorrerBloque(const Tablas& t, int x4, int x5, Acumulado& acc) {
    const auto& c = kBinomial.c;
    const auto& s1 = t.sets[1];
    const auto& s2 = t.sets[2];
    const auto& s3 = t.sets[3];
    const auto& s4 = t.sets[4];
    const auto& s5 = t.sets[5];
    auto r2 = [&](int a, int b) { return static_cast<std::size_t>(c[1][a] + c[2][b]); };
    auto r3 = [&](int a, int b, int d) { return static_cast<std::size_t>(c[1][a] + c[2][b] + c[3][d]); };
    auto r4 = [&](int a, int b, int d, int e) {
        return static_cast<std::size_t>(c[1][a] + c[2][b] + c[3][d] + c[4][e]);
    };
    const auto u4 = static_cast<std::size_t>(x4), u5 = static_cast<std::size_t>(x5);
    const Mascara e1 = s1[u4] | s1[u5];
    const Mascara e2 = s2[r2(x4, x5)];
    Mascara g[kNumerosPorApuesta + 1];
    for (int x3 = 2; x3 < x4; ++x3) {
        const Mascara d1 = e1 | s1[static_cast<std::size_t>(x3)];
        const Mascara d2 = e2 | s2[r2(x3, x4)] | s2[r2(x3, x5)];
        const Mascara d3 = s3[r3(x3, x4, x5)];
        for (int x2 = 1; x2 < x3; ++x2) {
            const Mascara b1 = d1 | s1[static_cast<std::size_t>(x2)];
            const Mascara b2 = d2 | s2[r2(x2, x3)] | s2[r2(x2, x4)] | s2[r2(x2, x5)];
            const Mascara b3 = d3 | s3[r3(x2, x3, x4)] | s3[r3(x2, x3, x5)] | s3[r3(x2, x4, x5)];
            const Mascara b4 = s4[r4(x2, x3, x4, x5)];
            const int32_t base5 = c[2][x2] + c[3][x3] + c[4][x4] + c[5][x5];
            for (int x1 = 0; x1 < x2; ++x1) {
                g[1] = b1 | s1[static_cast<std::size_t>(x1)];
                g[2] = b2 | s2[r2(x1, x2)] | s2[r2(x1, x3)] | s2[r2(x1, x4)] | s2[r2(x1, x5)];
                g[3] = b3 | s3[r3(x1, x2, x3)] | s3[r3(x1, x2, x4)] | s3[r3(x1, x2, x5)] |
                       s3[r3(x1, x3, x4)] | s3[r3(x1, x3, x5)] | s3[r3(x1, x4, x5)];
                g[4] = b4 | s4[r4(x1, x2, x3, x4)] | s4[r4(x1, x2, x3, x5)] | s4[r4(x1, x2, x4, x5)] |
                       s4[r4(x1, x3, x4, x5)];
                g[5] = s5[static_cast<std::size_t>(base5 + c[1][x1])];
                Evaluar(t, g, acc);
            }
        }
    }
}

// Reads one row into sorted 0-based number keys and its pair index; false when it is not a bet.
bool LeerApuesta(const uint8_t* fila, int numerosPool, int estrellas,
                 const std::array<std::array<int8_t, 13>, 13>& par, std::array<uint8_t, 5>& claves,
                 int& indicePar) {
    for (int i = 0; i < kNumerosPorApuesta; ++i) {
        if (fila[i] < 1 || fila[i] > numerosPool) return false;
        claves[static_cast<std::size_t>(i)] = static_cast<uint8_t>(fila[i] - 1);
    }
    std::sort(claves.begin(), claves.end());
    if (std::adjacent_find(claves.begin(), claves.end()) != claves.end()) return false;
    int a = fila[5], b = fila[6];
    if (a > b) std::swap(a, b);
    if (a < 1 || b > estrellas || a == b) return false;
    indicePar = par[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    return true;
}

}  // namespace

int64_t SorteosDeUnaApuesta(int categoria, int estrellas, int numerosPool) {
    const CategoriaRendimiento& c = kCategoriasRendimientoTabla.at(static_cast<std::size_t>(categoria));
    return Binomial(kNumerosPorApuesta, c.numeros) *
           Binomial(numerosPool - kNumerosPorApuesta, kNumerosPorApuesta - c.numeros) *
           Binomial(kEstrellasPorApuesta, c.estrellas) *
           Binomial(estrellas - kEstrellasPorApuesta, kEstrellasPorApuesta - c.estrellas);
}

int64_t ResultadoProbabilidades::ConPremio() const {
    int64_t n = 0;
    for (int64_t v : mejores) n += v;
    return n;
}

double ResultadoProbabilidades::GanadorasEsperadas(int i) const {
    if (totalSorteos == 0) return 0.0;
    return static_cast<double>(ganadoras[static_cast<std::size_t>(i)]) / static_cast<double>(totalSorteos);
}

ResultadoProbabilidades CalcularProbabilidades(const TablaApuestas& apuestas, int32_t filas, int estrellas,
                                               Progreso& progreso, int hilos, int numerosPool) {
    ResultadoProbabilidades r;
    r.estrellas = std::clamp(estrellas, 2, kEstrellasMaximo);
    r.numerosPool = std::clamp(numerosPool, kNumerosPorApuesta, kNumeros);
    r.apuestas = std::max(0, filas);
    Tablas t;
    t.numerosPool = r.numerosPool;
    t.estrellas = r.estrellas;
    std::array<std::array<int8_t, 13>, 13> par{};
    for (int a = 1; a <= t.estrellas; ++a)
        for (int b = a + 1; b <= t.estrellas; ++b) {
            t.estrellaA[static_cast<std::size_t>(t.pares)] = static_cast<int8_t>(a - 1);
            t.estrellaB[static_cast<std::size_t>(t.pares)] = static_cast<int8_t>(b - 1);
            par[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<int8_t>(t.pares++);
        }
    const int64_t sorteosNumeros = Binomial(t.numerosPool, kNumerosPorApuesta);
    r.totalSorteos = sorteosNumeros * t.pares;
    if (r.apuestas == 0) return r;  // nothing held: no draw pays

    // Every row is checked before the tables (tens of megabytes) are made.
    std::array<uint8_t, 5> claves{};
    int p = 0;
    for (int32_t f = 1; f <= r.apuestas; ++f)
        if (apuestas.Columnas() < 7 || f > apuestas.Filas() ||
            !LeerApuesta(apuestas.Fila(f), t.numerosPool, t.estrellas, par, claves, p)) {
            r.estado = ResultadoProbabilidades::Estado::ApuestaNoValida;
            r.filaNoValida = f;
            return r;
        }
    for (int k = 1; k <= kNumerosPorApuesta; ++k)
        t.sets[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(Binomial(t.numerosPool, k)),
                                                   Mascara{});
    t.nivelBase.fill(-1);
    for (int32_t f = 1; f <= r.apuestas; ++f) {
        LeerApuesta(apuestas.Fila(f), t.numerosPool, t.estrellas, par, claves, p);
        t.nivelBase[static_cast<std::size_t>(p)] = 0;
        for (unsigned m = 1; m < 32; ++m)
            t.sets[static_cast<std::size_t>(std::popcount(m))]
                  [static_cast<std::size_t>(RangoColex(claves.data(), m))]
                      .Poner(p);
    }
    for (int s = 0; s <= 2; ++s)
        for (int h = -1; h <= kNumerosPorApuesta; ++h)
            t.categoria[static_cast<std::size_t>(s)][static_cast<std::size_t>(h + 1)] =
                static_cast<uint8_t>(h < 0 ? kCategoriasRendimiento : CategoriaDeAciertos(h, s));
    for (int i = 0; i < kCategoriasRendimiento; ++i)
        r.ganadoras[static_cast<std::size_t>(i)] =
            int64_t{r.apuestas} * SorteosDeUnaApuesta(i, t.estrellas, t.numerosPool);

    // Blocks of draws by their two highest numbers, biggest first so that the threads end together.
    std::vector<std::pair<int, int>> bloques;
    for (int x5 = t.numerosPool - 1; x5 >= 4; --x5)
        for (int x4 = x5 - 1; x4 >= 3; --x4) bloques.emplace_back(x4, x5);
    std::stable_sort(bloques.begin(), bloques.end(), [](auto a, auto b) { return a.first > b.first; });

    const int n = hilos > 0 ? hilos : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> siguiente{0};
    std::atomic<int64_t> hechos{0};
    std::atomic<bool> detener{false};
    std::vector<Acumulado> parciales(static_cast<std::size_t>(n));
    progreso.Avance(0);
    auto trabajar = [&](int yo) {
        Acumulado& acc = parciales[static_cast<std::size_t>(yo)];
        int ultimo = 0;
        while (!detener.load(std::memory_order_relaxed)) {
            const std::size_t i = siguiente.fetch_add(1);
            if (i >= bloques.size()) break;
            const auto [x4, x5] = bloques[i];
            RecorrerBloque(t, x4, x5, acc);
            const int64_t total = hechos.fetch_add(Binomial(x4, 3)) + Binomial(x4, 3);
            // Only the caller's own thread talks to `progreso`.
            if (yo == 0) {
                const int pct = static_cast<int>(total * 100 / sorteosNumeros);
                if (pct != ultimo) progreso.Avance(ultimo = pct);
                if (progreso.Detener()) detener.store(true);
            }
        }
    };
    std::vector<std::thread> otros;
    for (int i = 1; i < n; ++i) otros.emplace_back(trabajar, i);
    trabajar(0);
    for (auto& h : otros) h.join();
    if (detener.load()) {
        r.estado = ResultadoProbabilidades::Estado::Detenido;
        return r;
    }
    for (const Acumulado& a : parciales)
        for (int i = 0; i < kCategoriasRendimiento; ++i)
            r.mejores[static_cast<std::size_t>(i)] += a.mejores[static_cast<std::size_t>(i)];
    progreso.Avance(100);
    return r;
}

}  // namespace orbimalla
