#include "optimization/fusiones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/aleatorio.h"
#include "engine/optimization/peticiones.h"
#include "optimization/comprobacion_cobertura.h"
#include "optimization/optimizar.h"

namespace orbimalla {
namespace {

using optimizacion::Fusionar;
using optimizacion::Universo;

using prueba::Conjunto;

// How many bets of the cover meet every bet of S, counted with masks alone.
std::vector<int> Cuentas(const Universo& u, const std::vector<int32_t>& cubierta) {
    std::vector<int> cuenta(static_cast<std::size_t>(u.C()), 0);
    for (int32_t d = 0; d < u.C(); ++d)
        for (const int32_t b : cubierta)
            if (Universo::Comunes(u.Mascara(b), u.Mascara(d)) >= u.m()) ++cuenta[static_cast<std::size_t>(d)];
    return cuenta;
}

// A cover with no bet to spare, as a start: every bet of S left open, in a random order, gets a
// random bet meeting it (or, `voraz`, the one meeting most open bets); then every bet whose draws
// others all meet goes.
std::vector<int32_t> CubiertaSinSobrantes(const Universo& u, uint64_t semilla, bool voraz = false) {
    Aleatorio azar;
    azar.Sembrar(static_cast<int64_t>(semilla));
    std::vector<int32_t> orden(static_cast<std::size_t>(u.C()));
    for (int32_t d = 0; d < u.C(); ++d) orden[static_cast<std::size_t>(d)] = d;
    for (std::size_t k = orden.size(); k > 1; --k) std::swap(orden[k - 1], orden[azar.SiguienteBits() % k]);
    std::vector<char> cubierta(orden.size(), 0);
    std::vector<int32_t> elegidas;
    for (const int32_t d : orden) {
        if (cubierta[static_cast<std::size_t>(d)]) continue;
        std::vector<int32_t> vecinas;
        u.ParaVecinas(u.Mascara(d), [&](int32_t v) { vecinas.push_back(v); });
        int32_t b = vecinas[azar.SiguienteBits() % vecinas.size()];
        for (int mejor = 0; const int32_t v : vecinas) {
            if (!voraz) break;
            int abiertas = 0;
            u.ParaVecinas(u.Mascara(v),
                          [&](int32_t w) { abiertas += !cubierta[static_cast<std::size_t>(w)]; });
            if (abiertas > mejor) mejor = abiertas, b = v;
        }
        elegidas.push_back(b);
        u.ParaVecinas(u.Mascara(b), [&](int32_t v) { cubierta[static_cast<std::size_t>(v)] = 1; });
    }
    std::vector<int> cuenta = Cuentas(u, elegidas);
    std::vector<int32_t> quedan;
    for (const int32_t b : elegidas) {
        bool sobra = true;
        u.ParaVecinas(u.Mascara(b),
                      [&](int32_t v) { sobra = sobra && cuenta[static_cast<std::size_t>(v)] >= 2; });
        if (sobra)
            u.ParaVecinas(u.Mascara(b), [&](int32_t v) { --cuenta[static_cast<std::size_t>(v)]; });
        else
            quedan.push_back(b);
    }
    return quedan;
}

TablaApuestas Tabla(const TablaApuestas& S, const std::vector<int32_t>& filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 5);
    for (std::size_t k = 0; k < filas.size(); ++k)
        for (int c = 1; c <= 5; ++c) t(static_cast<int32_t>(k) + 1, c) = S(filas[k] + 1, c);
    return t;
}

struct CasoFusion {
    const char* nombre;
    int n, m;
    double quedan;
};

class Fusiones : public ::testing::TestWithParam<CasoFusion> {};

// The merged cover covers all of S, holds bets of S each once, has no bet to spare, and is smaller
// than a start that had none to spare; stopped at once, it still covers everything.
TEST_P(Fusiones, MenosApuestasYTodoCubierto) {
    const CasoFusion& caso = GetParam();
    const TablaApuestas S = Conjunto(caso.n, caso.quedan);
    Universo u;
    ASSERT_TRUE(u.Construir(S, caso.n, caso.m));
    const std::vector<int32_t> inicio = CubiertaSinSobrantes(u, 11);

    auto comprobar = [&](const std::vector<int32_t>& r) {
        EXPECT_EQ(std::set<int32_t>(r.begin(), r.end()).size(), r.size());
        const TablaApuestas t = Tabla(S, r);
        const ComprobacionCobertura c = ComprobarCobertura(S, t, t.Filas(), caso.n, caso.m);
        EXPECT_TRUE(c.valida);
        EXPECT_EQ(c.cubiertas, S.Filas());
    };
    // The pairs alone, without moves, already make it smaller.
    EXPECT_LT(Fusionar(u, inicio, 0, 1, [] { return true; }).size(), inicio.size());
    const std::vector<int32_t> r = Fusionar(u, inicio, 30, 1, [] { return true; });
    comprobar(r);
    EXPECT_LT(r.size(), inicio.size());
    const std::vector<int> cuenta = Cuentas(u, r);
    for (const int32_t b : r) {
        bool propia = false;
        u.ParaVecinas(u.Mascara(b),
                      [&](int32_t v) { propia = propia || cuenta[static_cast<std::size_t>(v)] == 1; });
        EXPECT_TRUE(propia) << "a bet to spare: row " << b;
    }
    EXPECT_EQ(Fusionar(u, inicio, 30, 1, [] { return true; }), r);

    const std::vector<int32_t> parado = Fusionar(u, inicio, 30, 1, [] { return false; });
    comprobar(parado);
    EXPECT_LE(parado.size(), inicio.size());
}

INSTANTIATE_TEST_SUITE_P(Sistemas, Fusiones,
                         ::testing::Values(CasoFusion{"dieciseis_m4", 16, 4, 1.0},
                                           CasoFusion{"veinte_m4_filtrado", 20, 4, 0.3},
                                           CasoFusion{"dieciocho_m3", 18, 3, 1.0},
                                           CasoFusion{"veintidos_m3_filtrado", 22, 3, 0.2}),
                         [](const ::testing::TestParamInfo<CasoFusion>& i) {
                             return std::string(i.param.nombre);
                         });

// Over orbits the searches start from covers of their own; with 1000 moves they are far above this
// start of 30 numbers (3061 bets), which stays the best and is merged at the end (2957; without
// the merging the start itself is returned).
TEST(Fusiones, ElOptimizadorDevuelveElInicioFusionadoSiLasBusquedasNoLlegan) {
    const TablaApuestas S = Conjunto(30, 1.0);
    Universo u;
    ASSERT_TRUE(u.Construir(S, 30, 4));
    const TablaApuestas inicio = Tabla(S, CubiertaSinSobrantes(u, 5, true));
    ObservadorOptimizacion obs;
    const ResultadoOptimizacion r = Optimizar(S, inicio, prueba::Peticion(30, 4, 1000, 1), obs);
    EXPECT_TRUE(r.mejorado);
    EXPECT_LT(r.apuestas.Filas(), inicio.Filas());
    EXPECT_EQ(ComprobarCobertura(S, r.apuestas, r.apuestas.Filas(), 30, 4).cubiertas, S.Filas());
}

}  // namespace
}  // namespace orbimalla
