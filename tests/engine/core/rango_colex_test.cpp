#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "core/rango_colex.h"
#include "core/ranking.h"

using namespace orbimalla;

// Subsets listed with the largest key changing slowest are in colex order: the rank of each must be
// its place in that list, so every size fills 0..C(50, t) - 1 with no gap and no repeat.
TEST(RangoColex, CadaTamanoEnOrdenColexSinHuecos) {
    for (int t = 1; t <= 5; ++t) {
        std::array<uint8_t, 5> v{};
        int32_t siguiente = 0;
        bool bien = true;
        const unsigned todas = (1u << t) - 1;
        std::function<void(int, int)> poner = [&](int posicion, int tope) {  // keys below `tope`
            if (posicion < 0) {
                bien = bien && RangoColex(v.data(), todas) == siguiente;
                ++siguiente;
                return;
            }
            for (int x = posicion; x < tope; ++x) {
                v[static_cast<std::size_t>(posicion)] = static_cast<uint8_t>(x);
                poner(posicion - 1, x);
            }
        };
        poner(t - 1, kNumeros);
        EXPECT_TRUE(bien) << "t = " << t;
        EXPECT_EQ(siguiente, CoeficienteBinomial(kNumeros, t)) << "t = " << t;
        EXPECT_EQ(kBinomial.c[t][kNumeros], CoeficienteBinomial(kNumeros, t));
    }
}

// The mask picks positions of the key list, whatever the key type.
TEST(RangoColex, LaMascaraEligePosiciones) {
    const uint8_t v[] = {3, 7, 9, 20, 41};
    const int elegidas[] = {3, 9, 41};
    EXPECT_EQ(RangoColex(v, 0b10101u), RangoColex(elegidas, 0b111u));
    EXPECT_EQ(RangoColex(elegidas, 0b111u), 3 + 36 + 10660);  // C(3,1) + C(9,2) + C(41,3)
    EXPECT_EQ(RangoColex(v, 0u), 0);
}

// A subset given as a bit mask ranks as the same keys given as a list, up to key 63.
TEST(RangoColex, MascaraIgualALaLista) {
    const std::array<std::array<uint8_t, 5>, 4> listas{
        {{0, 1, 2, 3, 4}, {3, 7, 9, 20, 49}, {5, 17, 40, 62, 63}, {59, 60, 61, 62, 63}}};
    for (const auto& v : listas)
        for (unsigned elegidas = 0; elegidas < 32; ++elegidas) {
            uint64_t mascara = 0;
            for (int p = 0; p < 5; ++p)
                if (elegidas >> p & 1u) mascara |= uint64_t{1} << v[static_cast<std::size_t>(p)];
            EXPECT_EQ(RangoColexMascara(mascara), RangoColex(v.data(), elegidas)) << std::hex << mascara;
        }
    EXPECT_EQ(RangoColexMascara(uint64_t{0b11111} << 59), kBinomial.c[5][64] - 1);
}
