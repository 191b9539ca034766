/*
 * Checks how a table of bets is scored against a winning combination and how the result is
 * printed. Rows built by Tabla go through Escrutar, whose counters, one per category, are compared
 * with the slow count in Literal or passed to TextoPremios for exact text comparison. Other tests
 * cover what comes before scoring: reading the winning combination from a selection, deciding
 * whether it is usable, and drawing one at random. A winning combination is seven slots, five
 * numbers then two stars, with 0 for an empty slot.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "checker/escrutinio.h"
#include "messages/catalogo_mensajes.h"

using namespace orbimalla;

namespace {

// Table rows and columns count from 1 while the vector counts from 0, hence Fila(i + 1). Each row
// is copied as seven consecutive bytes, numbers first and stars last.
TablaApuestas Tabla(const std::vector<std::array<uint8_t, 7>>& filas) {
    TablaApuestas t(static_cast<int32_t>(filas.size()), 7);
    for (std::size_t i = 0; i < filas.size(); ++i) std::copy(filas[i].begin(), filas[i].end(), t.Fila(i + 1));
    return t;
}

// The check as described: each bet's numbers and stars compared with the winning ones one by one.
ResultadoEscrutinio Literal(const TablaApuestas& t, int32_t n, const CombinacionGanadoraT& g) {
    ResultadoEscrutinio r;
    r.apuestas = n;
    for (int32_t b = 1; b <= n; ++b) {
        int an = 0, ae = 0;
        // A winning slot of 0 is skipped, so a 0 in a bet does not match an empty slot. The break
        // counts a bet's place at most once, but a winning number repeated in two places of the
        // bet counts twice.
        for (int c = 1; c <= 5; ++c)
            for (int p = 0; p < 5; ++p)
                if (g[p] != 0 && t(b, c) == g[p]) {
                    ++an;
                    break;
                }
        for (int c = 6; c <= 7; ++c)
            for (int p = 5; p < 7; ++p)
                if (g[p] != 0 && t(b, c) == g[p]) {
                    ++ae;
                    break;
                }
        // The categories cover the 18 pairs of 0 to 5 numbers and 0 to 2 stars, so each bet raises
        // exactly one counter.
        for (int i = 0; i < kCategoriasPremio; ++i)
            if (kCategorias[i].Numeros == an && kCategorias[i].Estrellas == ae) ++r.contadores[i];
    }
    return r;
}

const Separadores kC = SeparadoresC();

}  // namespace

TEST(Escrutinio, CategoriasEnElOrdenDelResumen) {
    // The order is not a plain descending sort: 2 + 2 comes before 3 + 1, and 1 + 2 before 2 + 1.
    // The position is also the index into the counters, so IndiceCategoria has to invert it
    // exactly.
    const std::vector<std::pair<int, int>> orden = {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {4, 0},
                                                    {3, 2}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1},
                                                    {2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}};
    for (int i = 0; i < kCategoriasPremio; ++i) {
        EXPECT_EQ(kCategorias[i].Numeros, orden[i].first);
        EXPECT_EQ(kCategorias[i].Estrellas, orden[i].second);
        EXPECT_EQ(IndiceCategoria(orden[i].first, orden[i].second), i);
        EXPECT_EQ(kCategorias[i].texto,
                  "De " + std::to_string(orden[i].first) + " + " + std::to_string(orden[i].second) + " :  ");
    }
}

TEST(Escrutinio, IgualQueLaComparacionLiteral) {
    std::mt19937 g(99);
    // The ranges run past the playable values on purpose of the comparison: 0, 51 and star 12
    // appear, and rows may repeat a value. Both counts must agree on such rows too.
    std::uniform_int_distribution<int> numero(0, 51), estrella(0, 12);
    const CombinacionGanadoraT ganadora{3, 9, 17, 30, 44, 2, 10};
    std::vector<std::array<uint8_t, 7>> filas;
    for (int i = 0; i < 20000; ++i) {
        std::array<uint8_t, 7> f{};
        for (int c = 0; c < 5; ++c)  // half the numbers drawn among the winning ones
            f[c] = static_cast<uint8_t>(numero(g) % 2 ? ganadora[numero(g) % 5] : numero(g));
        f[5] = static_cast<uint8_t>(estrella(g) % 2 ? ganadora[5 + estrella(g) % 2] : estrella(g));
        f[6] = static_cast<uint8_t>(estrella(g));
        filas.push_back(f);
    }
    const TablaApuestas t = Tabla(filas);
    // The second pass uses an all-zero winning combination, where even bets containing zeros must
    // land in 0 + 0.
    for (const CombinacionGanadoraT& c : {ganadora, CombinacionGanadoraT{}}) {
        const auto r = Escrutar(t, t.Filas(), c);
        const auto l = Literal(t, t.Filas(), c);
        EXPECT_EQ(r.contadores, l.contadores);
        EXPECT_EQ(r.apuestas, 20000);
    }
    // The count argument limits the check to the first 10 rows of a table that holds 20000.
    EXPECT_EQ(Escrutar(t, 10, ganadora).contadores, Literal(t, 10, ganadora).contadores);
}

TEST(Escrutinio, CombinacionUsableSoloCompletaOVacia) {
    struct Caso {
        CombinacionGanadoraT c;
        bool usable;
    };
    // All seven slots filled or all seven empty is accepted. The refused cases are partly filled
    // ones, a repeated number, the number 51, and star 12 under the default pool.
    const Caso casos[] = {
        {{1, 2, 3, 4, 5, 6, 7}, true},  {{0, 0, 0, 0, 0, 0, 0}, true},   {{0, 0, 0, 0, 0, 6, 7}, false},
        {{1, 2, 3, 4, 0, 6, 7}, false}, {{1, 2, 3, 4, 5, 6, 0}, false},  {{1, 2, 3, 4, 5, 0, 0}, false},
        {{1, 1, 2, 3, 4, 6, 7}, false}, {{1, 2, 3, 4, 51, 6, 7}, false}, {{1, 2, 3, 4, 5, 6, 12}, false},
    };
    for (const Caso& caso : casos) EXPECT_EQ(CombinacionUsable(caso.c), caso.usable);
    EXPECT_EQ(TextoCombinacionNoUsable(kEspanol),
              "AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR");
    EXPECT_EQ(TextoCombinacionNoUsable(kIngles), "WARNING: SELECT 5 NUMBERS AND 2 STARS TO CHECK");
}

TEST(Escrutinio, LeerCombinacionGanadoraDeLaRejilla) {
    CombinacionBase s;
    for (int n : {44, 3, 17}) s.MarcarNumero(n, true);
    s.MarcarEstrella(9, true);
    // Marks come out in ascending order whatever the order of marking, and missing ones leave
    // zeros at the end of their own group, so the single star 9 stays in the sixth slot.
    EXPECT_EQ(LeerCombinacionGanadora(s), (CombinacionGanadoraT{3, 17, 44, 0, 0, 9, 0}));
    EXPECT_FALSE(CombinacionUsable(LeerCombinacionGanadora(s)));
    s.MarcarNumero(20, true);
    s.MarcarNumero(50, true);
    s.MarcarEstrella(1, true);
    EXPECT_EQ(LeerCombinacionGanadora(s), (CombinacionGanadoraT{3, 17, 20, 44, 50, 1, 9}));
    EXPECT_EQ(LeerCombinacionGanadora(SeleccionDeCombinacion({1, 2, 3, 4, 5, 6, 7})),
              (CombinacionGanadoraT{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(LeerCombinacionGanadora(CombinacionBase{}), CombinacionGanadoraT{});
}

// 7 bets: 2 tickets, 14.00; every category line in both languages.
TEST(Escrutinio, ResumenDePremiosEnAmbosIdiomas) {
    // Against 1 to 5 with stars 6 and 7, the rows score 5 + 2, 5 + 1 twice, 3 + 2, 0 + 0, 1 + 1
    // and 2 + 0. The fifth row's stars 1 and 2 equal winning numbers but score nothing, as stars
    // are compared with stars.
    const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 6, 7},
                                   {1, 2, 3, 4, 5, 6, 8},
                                   {1, 2, 3, 4, 5, 6, 8},
                                   {1, 2, 3, 10, 11, 6, 7},
                                   {20, 21, 22, 23, 24, 1, 2},
                                   {1, 20, 21, 22, 23, 7, 9},
                                   {1, 2, 20, 21, 22, 1, 2}});
    const auto r = Escrutar(t, t.Filas(), {1, 2, 3, 4, 5, 6, 7});
    // A zero counter prints as a dash, the divider follows the thirteenth category, and the last
    // line has no line break.
    const std::string categorias =
        "De 5 + 2 :  1\r\nDe 5 + 1 :  2\r\nDe 5 + 0 :  -\r\nDe 4 + 2 :  -\r\nDe 4 + 1 :  -\r\n"
        "De 4 + 0 :  -\r\nDe 3 + 2 :  1\r\nDe 2 + 2 :  -\r\nDe 3 + 1 :  -\r\nDe 3 + 0 :  -\r\n"
        "De 1 + 2 :  -\r\nDe 2 + 1 :  -\r\nDe 2 + 0 :  1\r\n----------------\r\nDe 1 + 1 :  1\r\n"
        "De 1 + 0 :  -\r\nDe 0 + 2 :  -\r\nDe 0 + 1 :  -\r\nDe 0 + 0 :  1";
    EXPECT_EQ(TextoPremios(r, kEspanol, SeparadoresEspana()),
              "Boletos : 2\r\nApuestas : 7\r\nImporte : 14,00\r\n" + categorias);
    EXPECT_EQ(TextoPremios(r, kIngles, kC), "Tickets/5 : 2\r\nTickets : 7\r\nPrize : 14.00\r\n" + categorias);
}

TEST(Escrutinio, VaciaCuentaTodoComoCeroMasCeroYSinApuestasTodoGuiones) {
    const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 6, 7},
                                   {8, 9, 10, 11, 12, 1, 2},
                                   {1, 2, 3, 4, 5, 6, 7},
                                   {1, 2, 3, 4, 5, 6, 7},
                                   {1, 2, 3, 4, 5, 6, 7}});
    const auto r = Escrutar(t, t.Filas(), CombinacionGanadoraT{});
    for (int i = 0; i < 17; ++i) EXPECT_EQ(r.contadores[i], 0);
    EXPECT_EQ(r.contadores[17], 5);
    const std::string texto = TextoPremios(r, kEspanol, kC);
    // The 44 characters are the three heading lines with their line breaks: 13 + 14 + 17. Five
    // bets fill exactly one ticket.
    EXPECT_EQ(texto.substr(0, 44), "Boletos : 1\r\nApuestas : 5\r\nImporte : 10.00\r\n");
    EXPECT_EQ(texto.substr(texto.size() - 13), "De 0 + 0 :  5");

    const auto nada = Escrutar(t, 0, {1, 2, 3, 4, 5, 6, 7});
    const std::string vacio = TextoPremios(nada, kIngles, kC);
    EXPECT_EQ(vacio.substr(0, 40), "Tickets/5 : 0\r\nTickets : 0\r\nPrize : 0.00");
    // One dash for each of the 18 empty categories plus the 16 of the divider.
    EXPECT_EQ(std::count(vacio.begin(), vacio.end(), '-'), 18 + 16);
}

TEST(Escrutinio, Boletos) {
    // Tickets hold five bets and round up: 5 gives 1, 6 gives 2, and 2118760, the number of ways
    // to choose 5 of 50, divides exactly into 423752.
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {2118760, 423752}};
    for (auto [apuestas, boletos] : casos) EXPECT_EQ(BoletosDeApuestas(apuestas), boletos);
}

TEST(Escrutinio, SorteoAlAzarDistintosEnIntervaloYReproducible) {
    Aleatorio a;
    a.Sembrar(31);
    // Indexed by the drawn value itself, so slot 0 stays unused and the sizes are one above the
    // highest number and star.
    std::array<int, 51> vistos{};
    std::array<int, 12> estrellas{};
    for (int i = 0; i < 5000; ++i) {
        const auto n = SorteoNumeros(a);
        const auto e = SorteoEstrellas(a);
        for (int p = 0; p < 5; ++p) {
            ASSERT_GE(n[p], 1);
            ASSERT_LE(n[p], 50);
            if (p > 0) {
                ASSERT_LT(n[p - 1], n[p]);
            }
            ++vistos[n[p]];
        }
        ASSERT_GE(e[0], 1);
        ASSERT_LT(e[0], e[1]);
        ASSERT_LE(e[1], 11);
        ++estrellas[e[0]];
        ++estrellas[e[1]];
        CombinacionGanadoraT c{n[0], n[1], n[2], n[3], n[4], e[0], e[1]};
        ASSERT_TRUE(CombinacionUsable(c));
    }
    // Swapping with any place of the list (not only the later ones) favours the first values a
    // little; every value still comes up.
    for (int v = 1; v <= 50; ++v) EXPECT_GT(vistos[v], 250) << v;  // about 500 each
    // About 909 each, from 10000 stars over 11 values, so the limit is near half the average.
    for (int v = 1; v <= 11; ++v) EXPECT_GT(estrellas[v], 450) << v;
    // Two generators with the same seed must give the same draw, so the result depends on the
    // generator passed in.
    Aleatorio b, c;
    b.Sembrar(8);
    c.Sembrar(8);
    EXPECT_EQ(SorteoNumeros(b), SorteoNumeros(c));
}
