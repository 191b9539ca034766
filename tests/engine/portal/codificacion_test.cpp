#include "portal/codificacion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orbimalla {
namespace {

TablaApuestas Tabla(const std::vector<std::array<uint8_t, 7>>& filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 7);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 0; c < 7; ++c)
            t(static_cast<int32_t>(i + 1), c + 1) = filas[i][static_cast<std::size_t>(c)];
    return t;
}

// Number of Unicode characters of a UTF-8 text.
std::size_t Caracteres(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(Alfabetos, DiezOrdenesDistintosDeLosMismos82CaracteresSeguros) {
    std::set<std::string_view> ordenes;
    std::set<char> primero;
    for (std::string_view a : AlfabetosCodificacion) {
        ASSERT_EQ(a.size(), 82u);
        std::set<char> letras(a.begin(), a.end());
        EXPECT_EQ(letras.size(), 82u) << a;
        for (char c : a) {
            EXPECT_TRUE(c > ' ' && c < 0x7F) << "not printable: " << int(c);
            EXPECT_EQ(std::string_view(" &=+%#?").find(c), std::string_view::npos) << c;
        }
        if (primero.empty()) primero = letras;
        EXPECT_EQ(letras, primero);
        ordenes.insert(a);
    }
    EXPECT_EQ(ordenes.size(), 10u);
}

TEST(CodificarApuestas, LongitudYSeparador) {
    const auto una = Tabla({{1, 2, 3, 4, 50, 1, 11}});
    const auto dos = Tabla({{1, 2, 3, 4, 50, 1, 11}, {7, 14, 21, 28, 35, 3, 4}});
    for (int indice = 0; indice < kNumeroAlfabetos; ++indice) {
        const auto a = AlfabetosCodificacion[static_cast<std::size_t>(indice)];
        const std::string uno = CodificarApuestas(una, indice, 1).value();
        EXPECT_EQ(Caracteres(uno), 7u);
        EXPECT_EQ(uno, std::string({a[0], a[1], a[2], a[3], a[49], a[0], a[10]}));

        const std::string pareja = CodificarApuestas(dos, indice, 2).value();
        EXPECT_EQ(Caracteres(pareja), 15u);
        EXPECT_EQ(pareja.substr(7, 2), "\xC2\xB7");  // the 8th character, two bytes in UTF-8
        EXPECT_EQ(pareja.substr(0, 7), uno);
        EXPECT_EQ(pareja.substr(9), std::string({a[6], a[13], a[20], a[27], a[34], a[2], a[3]}));
    }
}

TEST(CodificarApuestas, ValoresFueraDeRangoOTablaCortaNoSeCodifican) {
    struct Caso {
        const char* nombre;
        std::array<uint8_t, 7> fila;
    };
    for (const Caso& c :
         {Caso{"numero 0", {0, 2, 3, 4, 5, 1, 2}}, Caso{"numero 51", {1, 2, 3, 4, 51, 1, 2}},
          Caso{"estrella 12", {1, 2, 3, 4, 5, 1, 12}}, Caso{"estrella 0", {1, 2, 3, 4, 5, 0, 2}}}) {
        EXPECT_FALSE(CodificarApuestas(Tabla({c.fila}), 0, 1).has_value()) << c.nombre;
    }
    EXPECT_FALSE(CodificarApuestas(Tabla({{1, 2, 3, 4, 5, 1, 2}}), 0, 2).has_value());
}

TEST(CodificarApuestas, ElContadorAvanzaCada200YTerminaEnElTotal) {
    TablaApuestas t(401, 7);
    for (int32_t i = 1; i <= 401; ++i)
        for (int c = 1; c <= 7; ++c) t(i, c) = static_cast<uint8_t>(c);
    std::vector<int32_t> vistos;
    const auto r = CodificarApuestas(t, 3, 401, [&](int32_t i) { vistos.push_back(i); });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->size(), 401u * 7 + 400u * 2);
    EXPECT_EQ(vistos, (std::vector<int32_t>{200, 400, 401}));
}

TEST(GenerarControl, DiezDigitosConElIndiceEnSextoLugar) {
    Aleatorio a;
    a.Sembrar(12345);
    std::set<int> indices;
    for (int vez = 0; vez < 2000; ++vez) {
        const Control c = GenerarControl(a);
        ASSERT_EQ(c.check.size(), 10u);
        ASSERT_EQ(c.check[5], '0' + c.indiceAlfabeto);
        for (std::size_t i = 0; i < 10; ++i)
            if (i != 5) {
                ASSERT_TRUE(c.check[i] >= '1' && c.check[i] <= '9') << c.check;
            }
        indices.insert(c.indiceAlfabeto);
    }
    EXPECT_EQ(indices.size(), 10u);  // every alphabet gets used
}

TEST(CuerpoSolicitud, CamposEnSuOrdenYSinCodificar) {
    const Control c{"1234567891", 6};
    EXPECT_EQ(CuerpoSolicitud("euromillones", c, 2, "abc\xC2\xB7xyz"),
              "juego=euromillones&origen=softkestrova&check=1234567891&check2=2&version=1.5&apuestas="
              "abc\xC2\xB7xyz");
}

}  // namespace
}  // namespace orbimalla
