// The maximum tree against a plain array under random decrements and queries.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/aleatorio.h"
#include "reduction/arbol_maximos.h"

namespace orbimalla {
namespace {

// The fixed seed repeats the same operations on each run, so a failure can be reproduced from the
// values printed.
TEST(ArbolMaximos, ComoUnaBusquedaLineal) {
    Aleatorio g;
    g.Sembrar(99);
    // 15, 16 and 17 lie around a power of two, and 1 is the smallest tree tried.
    for (int32_t n : {1, 15, 16, 17, 100, 1000}) {
        std::vector<int32_t> v(static_cast<std::size_t>(n));
        for (auto& x : v) x = static_cast<int32_t>(g.SiguienteBits() % 8);
        ArbolMaximos a;
        a.Construir(v);
        for (int paso = 0; paso < 4000; ++paso) {
            const auto p = static_cast<int32_t>(g.SiguienteBits() % static_cast<uint64_t>(n));
            // Skipping zeros keeps the values from going negative, so -1 can only mean "none".
            if (v[static_cast<std::size_t>(p)] > 0) {
                --v[static_cast<std::size_t>(p)];
                a.Decrementar(p);
            }
            // desde can equal n, an empty range where both answers are -1. Values are at most 7
            // and umbral reaches 8, so some searches must fail.
            const auto desde = static_cast<int32_t>(g.SiguienteBits() % static_cast<uint64_t>(n + 1));
            const auto umbral = static_cast<int32_t>(g.SiguienteBits() % 9);
            int32_t primero = -1, maximo = -1;
            for (int32_t i = desde; i < n; ++i) {
                if (primero < 0 && v[static_cast<std::size_t>(i)] >= umbral) primero = i;
                maximo = std::max(maximo, v[static_cast<std::size_t>(i)]);
            }
            ASSERT_EQ(a.PrimeroAlMenos(desde, umbral), primero) << n << " " << desde << " " << umbral;
            ASSERT_EQ(a.MaximoDesde(desde), maximo) << n << " " << desde;
            ASSERT_EQ(a.Valor(p), v[static_cast<std::size_t>(p)]);
        }
    }
}

}  // namespace
}  // namespace orbimalla
