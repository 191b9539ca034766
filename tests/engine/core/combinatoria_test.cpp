#include <gtest/gtest.h>

#include <vector>

#include "core/combinatoria.h"
#include "core/constantes.h"
#include "core/estado_programa.h"

using namespace orbimalla;

TEST(Combinatoria, CuentasDeCombinaciones) {
    struct Caso {
        int n, k;
        double esperado;
    };
    for (const Caso c : {Caso{50, 5, 2118760}, Caso{5, 5, 1}, Caso{4, 5, 0}, Caso{7, 5, 21}, Caso{11, 2, 55},
                         Caso{0, 0, 1}}) {
        EXPECT_EQ(Combinaciones(c.n, c.k), c.esperado) << c.n << " " << c.k;
    }
    EXPECT_EQ(COMBINAT(3, 4), 0);
    EXPECT_EQ(COMBINAT(5, 4), 5);
    EXPECT_EQ(COMBINAT(20, 2), 190);
    EXPECT_EQ(COMBINAT(50, 5), 2118760);
    EXPECT_EQ(Fact(0), 1.0);
    EXPECT_EQ(Fact(1), 1.0);
    EXPECT_EQ(Fact(10), 3628800.0);
}

// The counter the main window shows as soon as numbers and stars are marked, and the size of the
// total system the guarantees window offers.
TEST(Combinatoria, ApuestasInicialesDeUnaSeleccion) {
    struct Caso {
        int numeros, estrellas;
        int64_t esperado;
    };
    for (const Caso c : {Caso{7, 2, 21}, Caso{50, 12, 2118760}, Caso{10, 1, 0}, Caso{10, 0, 0}, Caso{4, 2, 0},
                         Caso{0, 3, 0}, Caso{5, 2, 1}}) {
        CombinacionBase base;
        for (int k = 1; k <= c.numeros; ++k) base.MarcarNumero(k, true);
        for (int k = 1; k <= c.estrellas; ++k) base.MarcarEstrella(k, true);
        EXPECT_EQ(ApuestasIniciales(base), c.esperado) << c.numeros << " " << c.estrellas;
    }
    EXPECT_EQ(ApuestasSistemaTotal(12), 792);
    EXPECT_EQ(ApuestasSistemaTotal(4), 0);
}

TEST(Combinatoria, GeneraLasVeintiunaFilasDeSieteNumeros) {
    TablaApuestas t;
    ASSERT_EQ(GenerarCombinaciones(7, 5, 5, t), 21);
    ASSERT_EQ(t.Filas(), 21);
    const uint8_t primera[] = {1, 2, 3, 4, 5}, segunda[] = {1, 2, 3, 4, 6}, ultima[] = {3, 4, 5, 6, 7};
    EXPECT_TRUE(std::equal(primera, primera + 5, t.Fila(1)));
    EXPECT_TRUE(std::equal(segunda, segunda + 5, t.Fila(2)));
    EXPECT_TRUE(std::equal(ultima, ultima + 5, t.Fila(21)));
}

TEST(Combinatoria, RellenaConNoventaYNueveLasColumnasSinUsar) {
    TablaApuestas t;
    ASSERT_EQ(GenerarCombinaciones(4, 2, 5, t), 6);
    const std::vector<std::vector<int>> esperado = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(t(f, 1), esperado[f - 1][0]);
        EXPECT_EQ(t(f, 2), esperado[f - 1][1]);
        for (int c = 3; c <= 5; ++c) EXPECT_EQ(t(f, c), kRelleno);
    }
    ASSERT_EQ(GenerarCombinaciones(3, 1, 5, t), 3);
    EXPECT_EQ(t(3, 1), 3);
    EXPECT_EQ(t(3, 2), kRelleno);
    EXPECT_EQ(GenerarCombinaciones(4, 5, 5, t), 0);
    EXPECT_TRUE(t.Vacia());
}

// Every k and n against the nested loops written out plainly.
TEST(Combinatoria, CoincideConLosBuclesAnidados) {
    for (int k = 1; k <= 5; ++k) {
        for (int n = k; n <= 16; ++n) {
            std::vector<std::array<uint8_t, 5>> filas;
            std::array<int, 6> a{};
            auto rec = [&](auto&& self, int j, int desde) -> void {
                if (j > k) {
                    std::array<uint8_t, 5> f;
                    f.fill(kRelleno);
                    for (int t = 1; t <= k; ++t) f[t - 1] = static_cast<uint8_t>(a[t]);
                    filas.push_back(f);
                    return;
                }
                for (int v = desde; v <= n - k + j; ++v) {
                    a[j] = v;
                    self(self, j + 1, v + 1);
                }
            };
            rec(rec, 1, 1);
            TablaApuestas t;
            ASSERT_EQ(GenerarCombinaciones(n, k, 5, t), static_cast<int32_t>(filas.size()));
            for (std::size_t f = 0; f < filas.size(); ++f)
                ASSERT_TRUE(std::equal(filas[f].begin(), filas[f].end(), t.Fila(static_cast<int32_t>(f + 1))))
                    << "n=" << n << " k=" << k << " fila " << f + 1;
        }
    }
}

TEST(Combinatoria, SistemaCompletoDeCincuentaNumeros) {
    TablaApuestas t;
    ASSERT_EQ(GenerarCombinaciones(50, 5, 5, t), kMaximoCombinaciones);
    const uint8_t ultima[] = {46, 47, 48, 49, 50};
    EXPECT_TRUE(std::equal(ultima, ultima + 5, t.Fila(kMaximoCombinaciones)));
    // Strictly lexicographic, hence also free of repeats.
    for (int32_t f = 2; f <= t.Filas(); ++f)
        ASSERT_TRUE(std::lexicographical_compare(t.Fila(f - 1), t.Fila(f - 1) + 5, t.Fila(f), t.Fila(f) + 5))
            << f;
}
