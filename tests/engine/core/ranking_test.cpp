#include <gtest/gtest.h>

#include "core/combinatoria.h"
#include "core/constantes.h"
#include "core/ranking.h"

using namespace orbimalla;

namespace {

// The ranking as its double loops describe it, with the binomial in double precision.
double BinomialLiteral(int n, int k) {
    if (k < 0 || n < k) return 0;
    double r = 1;
    for (int i = n - k + 1; i <= n; ++i) r *= i;
    for (int i = 2; i <= k; ++i) r /= i;
    return static_cast<double>(static_cast<long long>(r + 0.5));
}

int32_t RangoLiteral(int k, int n, const uint8_t* c) {
    double r = 0;
    int anterior = 0;
    for (int i = 1; i <= k - 1; ++i) {
        for (int j = anterior + 1; j < c[i - 1]; ++j) r += BinomialLiteral(n - j, k - i);
        anterior = c[i - 1];
    }
    r += c[k - 1] - anterior;
    return static_cast<int32_t>(r);
}

}  // namespace

TEST(Ranking, ExtremosDelSistemaDeCincuenta) {
    const uint8_t primera[] = {1, 2, 3, 4, 5}, ultima[] = {46, 47, 48, 49, 50};
    EXPECT_EQ(CombinacionANumero(5, 50, primera), 1);
    EXPECT_EQ(CombinacionANumero(5, 50, ultima), kMaximoCombinaciones);
    uint8_t c[5];
    NumeroACombinacion(kMaximoCombinaciones, 5, 50, c);
    EXPECT_TRUE(std::equal(c, c + 5, ultima));
    EXPECT_EQ(CoeficienteBinomial(50, 5), 2118760);
    EXPECT_EQ(CoeficienteBinomial(4, 5), 0);
}

// Every combination of 50 in generation order: its rank is its row, and unranking gives it back.
TEST(Ranking, IdaYVueltaSobreTodasLasCombinaciones) {
    TablaApuestas t;
    GenerarCombinaciones(50, 5, 5, t);
    uint8_t c[5];
    for (int32_t f = 1; f <= t.Filas(); ++f) {
        ASSERT_EQ(CombinacionANumero(5, 50, t.Fila(f)), f);
        NumeroACombinacion(f, 5, 50, c);
        ASSERT_TRUE(std::equal(c, c + 5, t.Fila(f))) << f;
    }
}

TEST(Ranking, CoincideConElCalculoLiteralParaOtrosTamanos) {
    for (int k = 1; k <= 5; ++k)
        for (int n : {k, k + 1, 9, 20}) {
            if (n < k) continue;
            TablaApuestas t;
            GenerarCombinaciones(n, k, 5, t);
            for (int32_t f = 1; f <= t.Filas(); ++f) {
                ASSERT_EQ(CombinacionANumero(k, n, t.Fila(f)), RangoLiteral(k, n, t.Fila(f)));
                ASSERT_EQ(CombinacionANumero(k, n, t.Fila(f)), f);
            }
        }
}
