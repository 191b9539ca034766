// The check that guards every optimiser result, against a plain count on random small systems:
// filtered sets S, chosen bets that cover all of S or only part of it, and chosen bets that may
// not be played (outside S, repeated, out of range, not ascending).
#include "optimization/comprobacion_cobertura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace orbimalla {
namespace {

using Fila = std::array<uint8_t, 5>;

std::vector<Fila> TodasLasCombinaciones(int n) {
    std::vector<Fila> r;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e)
                        r.push_back({uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d), uint8_t(e)});
    return r;
}

TablaApuestas Tabla(const std::vector<Fila>& filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 5);
    for (std::size_t i = 0; i < filas.size(); ++i)
        std::memcpy(t.Fila(static_cast<int32_t>(i + 1)), filas[i].data(), 5);
    return t;
}

int Comunes(const Fila& x, const Fila& y) {
    int c = 0;
    for (uint8_t a : x) c += std::count(y.begin(), y.end(), a) > 0 ? 1 : 0;
    return c;
}

// The literal rule: the bets of S that share at least m numbers with some chosen bet; chosen bets
// may be played only when each is a bet of S, once.
ComprobacionCobertura Referencia(const std::vector<Fila>& S, const std::vector<Fila>& D, int m) {
    ComprobacionCobertura r;
    r.valida = true;
    for (std::size_t i = 0; i < D.size(); ++i) {
        r.valida &= std::find(S.begin(), S.end(), D[i]) != S.end();
        r.valida &= std::find(D.begin(), D.begin() + static_cast<std::ptrdiff_t>(i), D[i]) ==
                    D.begin() + static_cast<std::ptrdiff_t>(i);
    }
    for (const Fila& s : S)
        r.cubiertas += std::any_of(D.begin(), D.end(), [&](const Fila& d) { return Comunes(s, d) >= m; });
    return r;
}

TEST(ComprobarCobertura, IgualQueElRecuentoLiteralEnSistemasAleatorios) {
    std::mt19937_64 gen(20261213);
    int validas = 0, invalidas = 0, completas = 0, parciales = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const int n = 7 + static_cast<int>(gen() % 6);  // 7..12
        const int m = 1 + static_cast<int>(gen() % 5);  // 1..5
        const std::vector<Fila> todas = TodasLasCombinaciones(n);
        // S: what the filters kept, 10 %..100 % of the combinations, in lexicographic order.
        const double quedan = 0.1 + 0.9 * static_cast<double>(gen() % 1000) / 1000.0;
        std::vector<Fila> S;
        for (const Fila& f : todas)
            if (static_cast<double>(gen() % 1000) / 1000.0 < quedan) S.push_back(f);
        if (S.empty()) S.push_back(todas.front());
        // D: a few bets of S, and now and then one that may not be played.
        std::vector<Fila> D;
        const int k = 1 + static_cast<int>(gen() % 12);
        for (int i = 0; i < k; ++i) D.push_back(S[gen() % S.size()]);
        std::sort(D.begin(), D.end());
        D.erase(std::unique(D.begin(), D.end()), D.end());
        std::shuffle(D.begin(), D.end(), gen);
        switch (gen() % 8) {
            case 0: {  // a combination the filters removed, when there is one
                std::vector<Fila> fuera;
                for (const Fila& f : todas)
                    if (std::find(S.begin(), S.end(), f) == S.end()) fuera.push_back(f);
                if (!fuera.empty()) D.push_back(fuera[gen() % fuera.size()]);
                break;
            }
            case 1:
                D.push_back(D.front());
                break;  // the same bet twice
            case 2:
                D.back()[4] = static_cast<uint8_t>(n + 1);
                break;  // a number outside 1..n
            case 3:
                std::swap(D.back()[0], D.back()[1]);
                break;  // not in ascending order
            default:
                break;
        }
        const ComprobacionCobertura esperado = Referencia(S, D, m);
        const TablaApuestas tS = Tabla(S), tD = Tabla(D);
        const ComprobacionCobertura c = ComprobarCobertura(tS, tD, tD.Filas(), n, m);
        ASSERT_EQ(c.valida, esperado.valida) << "case " << caso << ", n=" << n << ", m=" << m;
        if (!esperado.valida) {
            EXPECT_FALSE(c.motivo.empty());
            ++invalidas;
            continue;
        }
        ASSERT_EQ(c.cubiertas, esperado.cubiertas) << "case " << caso << ", n=" << n << ", m=" << m;
        ++validas;
        (esperado.cubiertas == static_cast<int32_t>(S.size()) ? completas : parciales) += 1;
    }
    // The random cases reach every branch: refused sets, full covers and partial ones.
    EXPECT_GT(invalidas, 50);
    EXPECT_GT(completas, 20);
    EXPECT_GT(parciales, 20);
    EXPECT_EQ(validas + invalidas, 400);
}

}  // namespace
}  // namespace orbimalla
