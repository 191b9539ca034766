#include "history/prueba_apuestas.h"

#include <algorithm>

namespace orbimalla {

static_assert(kNumeros <= 64, "the numbers of a bet are held as bits of one word");
static_assert(kEstrellasMaximo < 16, "a pair of star cells is held in one byte");

CombinacionGanadoraT GanadoraDeSorteo(const Sorteo& s) {
    CombinacionGanadoraT g{};
    std::copy(s.Numeros.begin(), s.Numeros.end(), g.begin());
    std::copy(s.Estrellas.begin(), s.Estrellas.end(), g.begin() + kNumerosPorApuesta);
    return g;
}

namespace {

// Each bet as the bits of its numbers and the pair of its star cells (16 x first + second, cells
// above 15 folded to 0, which no draw holds), so that one draw costs a popcount and a look-up a bet.
struct ApuestasCompactas {
    std::vector<uint64_t> numeros;
    std::vector<uint8_t> pareja;
};

ApuestasCompactas Compactar(const TablaApuestas& tabla, int32_t apuestas) {
    ApuestasCompactas a;
    a.numeros.resize(static_cast<std::size_t>(apuestas));
    a.pareja.resize(static_cast<std::size_t>(apuestas));
    const int columnas = tabla.Columnas();
    for (int32_t b = 0; b < apuestas; ++b) {
        const uint8_t* d = tabla.Fila(b + 1);
        uint64_t m = 0;
        for (int c = 0; c < std::min(columnas, kNumerosPorApuesta); ++c)
            if (d[c] >= 1 && d[c] <= kNumeros) m |= uint64_t{1} << (d[c] - 1);
        a.numeros[static_cast<std::size_t>(b)] = m;
        auto celda = [&](int c) -> unsigned { return c < columnas && d[c] < 16 ? d[c] : 0u; };
        a.pareja[static_cast<std::size_t>(b)] = static_cast<uint8_t>(celda(5) * 16 + celda(6));
    }
    return a;
}

// Hits per (numbers, stars) of every bet against one draw: four interleaved histograms so that
// consecutive bets do not wait on the same counter.
inline __attribute__((always_inline)) void ContarSorteo(const ApuestasCompactas& a, uint64_t sorteo,
                                                        const uint8_t* estrellas, int32_t (&h)[4][24]) {
    const std::size_t n = a.numeros.size();
    const uint64_t* m = a.numeros.data();
    const uint8_t* p = a.pareja.data();
    std::size_t b = 0;
    for (; b + 4 <= n; b += 4) {
        ++h[0][__builtin_popcountll(m[b] & sorteo) * 4 + estrellas[p[b]]];
        ++h[1][__builtin_popcountll(m[b + 1] & sorteo) * 4 + estrellas[p[b + 1]]];
        ++h[2][__builtin_popcountll(m[b + 2] & sorteo) * 4 + estrellas[p[b + 2]]];
        ++h[3][__builtin_popcountll(m[b + 3] & sorteo) * 4 + estrellas[p[b + 3]]];
    }
    for (; b < n; ++b) ++h[0][__builtin_popcountll(m[b] & sorteo) * 4 + estrellas[p[b]]];
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("popcnt"))) void ContarSorteoPopcnt(const ApuestasCompactas& a, uint64_t sorteo,
                                                          const uint8_t* estrellas, int32_t (&h)[4][24]) {
    ContarSorteo(a, sorteo, estrellas, h);
}
bool HayPopcnt() {
    return __builtin_cpu_supports("popcnt");
}
#else
void ContarSorteoPopcnt(const ApuestasCompactas& a, uint64_t sorteo, const uint8_t* estrellas,
                        int32_t (&h)[4][24]) {
    ContarSorteo(a, sorteo, estrellas, h);
}
bool HayPopcnt() {
    return true;
}
#endif

void ContarSorteoComun(const ApuestasCompactas& a, uint64_t sorteo, const uint8_t* estrellas,
                       int32_t (&h)[4][24]) {
    ContarSorteo(a, sorteo, estrellas, h);
}

constexpr int kSorteosPorServicio = 32;

}  // namespace

PruebaApuestas ProbarApuestas(const std::vector<Sorteo>& sorteos, const TablaApuestas& tabla,
                              int32_t apuestas, Progreso& progreso) {
    PruebaApuestas r;
    apuestas = std::clamp(apuestas, 0, tabla.Filas());
    r.apuestas = apuestas;
    r.sorteos = static_cast<int32_t>(sorteos.size());
    r.porSorteo.assign(sorteos.size(), ContadoresCategorias{});
    const ApuestasCompactas a = Compactar(tabla, apuestas);
    const auto contar = HayPopcnt() ? &ContarSorteoPopcnt : &ContarSorteoComun;
    for (std::size_t i = 0; i < sorteos.size(); ++i) {
        if (i % kSorteosPorServicio == 0) {
            if (progreso.Detener()) {
                r = PruebaApuestas{};
                r.detenida = true;
                return r;
            }
            progreso.Avance(static_cast<int>(i * 100 / sorteos.size()));
        }
        const Sorteo& s = sorteos[i];
        uint64_t mascara = 0;
        for (uint8_t n : s.Numeros)
            if (n >= 1 && n <= kNumeros) mascara |= uint64_t{1} << (n - 1);
        // Star hits of every pair of star cells, counting each cell that equals a drawn star.
        uint8_t estrellas[256];
        for (unsigned e1 = 0; e1 < 16; ++e1)
            for (unsigned e2 = 0; e2 < 16; ++e2) {
                auto es = [&](unsigned e) {
                    return e != 0 && (e == s.Estrellas[0] || e == s.Estrellas[1]) ? 1 : 0;
                };
                estrellas[e1 * 16 + e2] = static_cast<uint8_t>(es(e1) + es(e2));
            }
        int32_t h[4][24] = {};
        contar(a, mascara, estrellas, h);
        ContadoresCategorias& c = r.porSorteo[i];
        for (int n = 0; n <= kNumerosPorApuesta; ++n)
            for (int e = 0; e <= kEstrellasPorApuesta; ++e) {
                const int32_t v = h[0][n * 4 + e] + h[1][n * 4 + e] + h[2][n * 4 + e] + h[3][n * 4 + e];
                c[static_cast<std::size_t>(IndiceCategoria(n, e))] += v;
            }
        for (int k = 0; k < kCategoriasPremio; ++k)
            r.totales[static_cast<std::size_t>(k)] += c[static_cast<std::size_t>(k)];
    }
    for (int k = 0; k < kCategoriasPremio && r.mejorCategoria < 0; ++k)
        if (r.totales[static_cast<std::size_t>(k)] > 0) r.mejorCategoria = k;
    if (r.mejorCategoria >= 0)
        for (std::size_t i = 0; i < sorteos.size(); ++i)
            if (r.porSorteo[i][static_cast<std::size_t>(r.mejorCategoria)] > 0)
                r.sorteosMejor.push_back(static_cast<int32_t>(i));
    progreso.Avance(100);
    return r;
}

int32_t ApuestasPremiadas(const ContadoresCategorias& c) {
    int32_t t = 0;
    for (int k = 0; k < kCategoriasSobreSeparador; ++k) t += c[static_cast<std::size_t>(k)];
    return t;
}

std::string TextoCategoria(int categoria) {
    if (categoria < 0 || categoria >= kCategoriasPremio) return "-";
    const auto& c = kCategorias[static_cast<std::size_t>(categoria)];
    return std::to_string(c.Numeros) + " + " + std::to_string(c.Estrellas);
}

std::string InformePruebaApuestas(const PruebaApuestas& p, const std::vector<Sorteo>& sorteos, int16_t idioma,
                                  const Separadores& s) {
    const bool es = EsEspanol(idioma);
    const std::string fin = "\r\n";
    std::string t = (es ? "ORBIMALLA: APUESTAS FRENTE AL HISTÓRICO DE SORTEOS"
                        : "ORBIMALLA: BETS AGAINST THE HISTORY OF DRAWS") +
                    fin + fin;
    t += (es ? "Apuestas: " : "Bets: ") + FormatoMiles(p.apuestas, s) + fin;
    t += (es ? "Sorteos: " : "Draws: ") + FormatoMiles(p.sorteos, s) + fin;
    t += (es ? "Mejor resultado: " : "Best result: ") + TextoCategoria(p.mejorCategoria);
    if (!p.sorteosMejor.empty()) {
        const Sorteo& ultimo = sorteos[static_cast<std::size_t>(p.sorteosMejor.back())];
        const std::size_t veces = p.sorteosMejor.size();
        t += " (" + std::to_string(veces) +
             (es ? (veces == 1 ? " sorteo; el último " : " sorteos; el último ")
                 : (veces == 1 ? " draw; the last " : " draws; the last "));
        t += (ultimo.fecha != 0 ? TextoFecha(ultimo.fecha) : std::string(es ? "sin fecha" : "undated")) +
             ", " + TextoCombinacion(ultimo) + ")";
    }
    t += fin + fin + (es ? "TOTALES POR CATEGORÍA:" : "TOTALS PER CATEGORY:") + fin;
    for (int k = 0; k < kCategoriasPremio; ++k) {
        const int64_t v = p.totales[static_cast<std::size_t>(k)];
        t += kCategorias[static_cast<std::size_t>(k)].texto +
             (v > 0 ? FormatoMiles(v, s) : std::string("-")) + fin;
        if (k + 1 == kCategoriasSobreSeparador) t += "----------------" + fin;
    }
    t += fin +
         (es ? "ACIERTOS POR SORTEO (apuestas premiadas y categorías alcanzadas):"
             : "HITS PER DRAW (winning bets and categories reached):") +
         fin;
    for (std::size_t i = 0; i < p.porSorteo.size() && i < sorteos.size(); ++i) {
        const auto& c = p.porSorteo[i];
        std::string fecha = TextoFecha(sorteos[i].fecha);
        if (fecha.empty()) fecha = "----------";
        t += fecha + "  " + TextoCombinacion(sorteos[i]) + "  " + FormatoMiles(ApuestasPremiadas(c), s);
        for (int k = 0; k < kCategoriasSobreSeparador; ++k)
            if (c[static_cast<std::size_t>(k)] > 0)
                t += "  " + TextoCategoria(k) + ": " + FormatoMiles(c[static_cast<std::size_t>(k)], s);
        t += fin;
    }
    return t;
}

}  // namespace orbimalla
