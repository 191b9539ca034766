// The portal's encoding of a bet with star 12, refused under 11 stars.
#include <gtest/gtest.h>

#include "portal/codificacion.h"

namespace orbimalla {
namespace {

TEST(CodificacionReglas, EstrellaDoceSeCodificaYDecodificaSoloConDoce) {
    TablaApuestas t(2, 7);
    const std::array<std::array<uint8_t, 7>, 2> filas{{{1, 2, 3, 4, 50, 11, 12}, {7, 14, 21, 28, 35, 1, 2}}};
    for (int32_t f = 1; f <= 2; ++f)
        for (int c = 1; c <= 7; ++c)
            t(f, c) = filas[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c - 1)];
    for (int indice = 0; indice < kNumeroAlfabetos; ++indice) {
        const auto a = AlfabetosCodificacion[static_cast<std::size_t>(indice)];
        EXPECT_FALSE(CodificarApuestas(t, indice, 2).has_value());
        const auto cod = CodificarApuestas(t, indice, 2, {}, 12);
        ASSERT_TRUE(cod.has_value());
        EXPECT_EQ(cod->substr(0, 7), std::string({a[0], a[1], a[2], a[3], a[49], a[10], a[11]}));

        const auto vuelta = DecodificarApuestas(*cod, indice, 12);
        ASSERT_TRUE(vuelta.has_value());
        ASSERT_EQ(vuelta->Filas(), 2);
        for (int32_t f = 1; f <= 2; ++f)
            for (int c = 1; c <= 7; ++c) EXPECT_EQ((*vuelta)(f, c), t(f, c)) << f << "," << c;
        // The reading under 11 stars refuses the twelfth.
        EXPECT_FALSE(DecodificarApuestas(*cod, indice, 11).has_value());
    }
    // Malformed texts do not decode.
    const auto bien = CodificarApuestas(t, 0, 2, {}, 12).value();
    for (const std::string& malo :
         {bien.substr(0, 6), bien.substr(0, 8), bien + "\xC2\xB7", std::string("1234567 ")})
        EXPECT_FALSE(DecodificarApuestas(malo, 0, 12).has_value()) << malo;
    EXPECT_TRUE(DecodificarApuestas("", 0).has_value());
}

}  // namespace
}  // namespace orbimalla
