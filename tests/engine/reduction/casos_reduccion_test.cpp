// The behaviours of the reduction that a user sees: targets, modes, cycles, stops, keys.
#include <gtest/gtest.h>

#include "reduction/reducir.h"
#include "reduction/tabla_claves.h"
#include "sistemas_prueba.h"

namespace orbimalla {
namespace {

using prueba::Registro;

// modoNu decides which text sets the target: nu as a number of bets, or else pct as a percentage
// of coverage. The other text is still passed but is not the goal.
ConfigReduccion Config(int16_t tipo, bool modoNu, const std::string& pct, const std::string& nu,
                       bool ciclos) {
    ConfigReduccion c;
    c.Tipo = tipo;
    c.ModoNuApuestas = modoNu;
    c.Porcentaje = pct;
    c.NuApuestas = nu;
    c.ActivarCiclos = ciclos;
    return c;
}

// The first `filas` rows of the full system of the numbers 1..n.
EstadoPrograma Primeras(int n, int32_t filas) {
    // Rows count from 1. Seven numbers give 21 possible bets, so Primeras(7, 10) keeps a little
    // under half.
    std::vector<uint8_t> numeros;
    for (int i = 1; i <= n; ++i) numeros.push_back(static_cast<uint8_t>(i));
    return prueba::Sistema(
        numeros, [&](int32_t r) { return r <= filas; }, false);
}

// A value out of range is replaced by its default, "100" or "1", while a valid one keeps its text,
// leading zeros included. Zero is a valid percentage but not a valid number of bets.
TEST(ValidarConfigReduccion, TextosVaciosOFueraDeRango) {
    struct {
        const char *pct, *nu, *pctValido, *nuValido;
    } casos[] = {
        {"", "", "100", "1"},       {"101", "0", "100", "1"},
        {"999", "-4", "100", "1"},  {"099", "000001", "099", "000001"},
        {"100", "25", "100", "25"}, {"0", "7", "0", "7"},
    };
    for (const auto& c : casos) {
        ConfigReduccion cfg;
        cfg.Porcentaje = c.pct;
        cfg.NuApuestas = c.nu;
        ValidarConfigReduccion(cfg);
        EXPECT_EQ(cfg.Porcentaje, c.pctValido) << c.pct;
        EXPECT_EQ(cfg.NuApuestas, c.nuValido) << c.nu;
    }
    EXPECT_EQ(ValorTexto("099"), 99);
    // Empty text reads as 0, which is a valid percentage, yet an empty Porcentaje must become
    // "100". The validation therefore has to tell empty from zero.
    EXPECT_EQ(ValorTexto(""), 0);
}

// The rows sit on both sides of two boundaries. Type 2 goes to Coberturas with 24 numbers and to
// Comparacion with 25; type 3 goes to Comparacion at 100 % and to Porcentaje at 99 %. Changing
// either limit must break a row here.
TEST(ElegirMetodoReduccion, TablaDeDespacho) {
    struct {
        int n;
        int16_t tipo;
        bool modoNu;
        const char* pct;
        MetodoReduccion metodo;
    } casos[] = {
        {24, 0, false, "100", MetodoReduccion::Coberturas},
        {24, 2, false, "50", MetodoReduccion::Coberturas},
        {24, 3, false, "100", MetodoReduccion::Comparacion},
        {24, 3, false, "99", MetodoReduccion::Porcentaje},
        {25, 1, false, "10", MetodoReduccion::Coberturas},
        {25, 2, false, "100", MetodoReduccion::Comparacion},
        {25, 2, true, "10", MetodoReduccion::Comparacion},
        {50, 3, false, "99", MetodoReduccion::Porcentaje},
        {10, -1, false, "100", MetodoReduccion::Ninguno},
    };
    for (const auto& c : casos) {
        ConfigReduccion cfg = Config(c.tipo, c.modoNu, c.pct, "1", true);
        EXPECT_EQ(ElegirMetodoReduccion(c.n, cfg), c.metodo) << c.n << " " << c.tipo << " " << c.pct;
    }
}

// In this type a bet covers nothing but itself, so 50 % of 10 bets takes exactly 5 picks.
TEST(Reducir, TipoCincoAlCincuentaPorCientoDeDiezApuestas) {
    EstadoPrograma e = Primeras(7, 10);
    ConfigReduccion cfg = Config(0, false, "50", "1", false);
    Registro obs(e, 100);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    ASSERT_EQ(obs.publicados.size(), 1u);
    EXPECT_EQ(r.apuestas, 5);
    EXPECT_EQ(r.cicloResultado, 1);
    EXPECT_EQ(obs.tipo_, "5 (n)");
    EXPECT_EQ(obs.inicio_, 10);
    // Every count is 1, so the picks follow the visiting order: rows 1..5, as numbers.
    for (int32_t i = 1; i <= 5; ++i) {
        uint8_t numeros[5];
        // The conditioned table stores positions and the reduced table stores numbers, so a row
        // must be converted before the two are compared.
        e.PosicionesANumeros(e.TablaCondicionadas.Fila(i), numeros);
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(e.TablaReducidas(i, c), numeros[c - 1]);
        EXPECT_EQ(e.TablaReducidas(i, 6), 0);
    }
}

// Six numbers give 6 bets, and any two of them share 4 numbers, which is what type 1 asks for, so
// one bet covers all. One bet cannot be improved on, so the run ends by itself after a single
// cycle, without being stopped.
TEST(Reducir, SistemaCompletoDeSeisNumerosCabeEnUnaApuestaAunConCiclos) {
    EstadoPrograma e = prueba::SistemaCompleto(6);
    ConfigReduccion cfg = Config(1, false, "100", "1", true);
    Registro obs(e, 1000);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    EXPECT_EQ(r.apuestas, 1);
    EXPECT_EQ(r.ciclos, 1);
    EXPECT_FALSE(r.detenido);
    EXPECT_TRUE(obs.recuento.empty());  // closed-form counts: no counting phase
    EXPECT_EQ(obs.ciclos, (std::vector<int64_t>{0, 1}));
}

TEST(Reducir, ModoNumeroDeApuestasSinCiclosDaExactamenteEsasApuestas) {
    for (int16_t tipo : {0, 1, 2, 3}) {
        EstadoPrograma e = prueba::SistemaCompleto(12);
        ConfigReduccion cfg = Config(tipo, true, "100", "3", false);
        Registro obs(e, 1000);
        const ResultadoReduccion r = Reducir(e, cfg, obs);
        EXPECT_EQ(r.apuestas, 3) << tipo;
        EXPECT_EQ(e.TablaReducidas.Filas(), 3) << tipo;
        // With a fixed number of bets and no cycles, type 3 reports no finished cycle, while the
        // other types report their single pass as 1.
        EXPECT_EQ(r.ciclos, tipo == 3 ? 0 : 1) << tipo;
    }
    // Fewer when fewer cover everything.
    EstadoPrograma e = prueba::SistemaCompleto(6);
    ConfigReduccion cfg = Config(1, true, "100", "3", false);
    Registro obs(e, 1000);
    EXPECT_EQ(Reducir(e, cfg, obs).apuestas, 1);
}

// For type 3 with a target of one bet, the first uncovered row is taken without searching for a
// better one: row 1 of the full system, 1 to 5.
TEST(Reducir, ModoNumeroDeApuestasParejasTomaLasPrimerasNoCubiertas) {
    EstadoPrograma e = prueba::SistemaCompleto(12);
    ConfigReduccion cfg = Config(3, true, "100", "1", true);
    Registro obs(e, 1000);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    EXPECT_EQ(r.apuestas, 1);
    EXPECT_EQ(r.cicloResultado, 1);
    const uint8_t primera[] = {1, 2, 3, 4, 5};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(e.TablaReducidas(1, c), primera[c - 1]);
}

TEST(Reducir, PasadaQueAlcanzaElMejorTamanoSeAbandona) {
    // "5 (n)" at 50 % with cycles: every pass needs 5 picks. The second pass is given up at its
    // fifth pick, before that pick is marked, so it asks to stop only 4 times; the third pass is
    // stopped at its first pick.
    EstadoPrograma e = Primeras(7, 10);
    ConfigReduccion cfg = Config(0, false, "50", "1", true);
    // The limit of 2 lets two passes go by before the observer asks to stop, which happens in the
    // third.
    Registro obs(e, 2);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    ASSERT_EQ(obs.publicados.size(), 1u);
    EXPECT_EQ(obs.publicados[0].ciclo, 1);
    EXPECT_EQ(obs.preguntas, 5 + 4 + 1);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.apuestas, 5);
    // The abandoned passes must leave the result of the first one in place, both in the returned
    // value and in the program state.
    EXPECT_EQ(e.numApuestasReducidas, 5);
}

TEST(Reducir, ParadaDuranteElRecuentoNoPublicaNada) {
    EstadoPrograma e = prueba::SistemaAleatorio(13, 0.9, false, 7);
    // 13 numbers allow 1287 bets and about nine in ten are kept. The system must be partial,
    // because a full one has no counting phase, and large enough for the count to ask whether to
    // stop.
    ASSERT_GE(e.TablaCondicionadas.Filas(), 800);
    // Cleared beforehand so that the last check proves the stopped run wrote nothing.
    e.numApuestasReducidas = 0;
    ConfigReduccion cfg = Config(2, false, "100", "1", true);
    Registro obs(e, 1000);
    obs.maxDetener = 1;
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    EXPECT_TRUE(r.detenido);
    EXPECT_FALSE(r.publicado);
    EXPECT_TRUE(obs.publicados.empty());
    // The end of the counting phase is announced even when the count is cut short, so an observer
    // that opened something on true gets its false.
    EXPECT_EQ(obs.recuento, (std::vector<bool>{true, false}));
    EXPECT_TRUE(e.TablaReducidas.Vacia());
    EXPECT_EQ(e.numApuestasReducidas, 0);
}

TEST(Reducir, ParadaEnElSegundoCicloConservaElPrimerResultado) {
    EstadoPrograma e = prueba::SistemaCompleto(10);
    ConfigReduccion cfg = Config(1, false, "100", "1", true);
    Registro obs(e, 1);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    ASSERT_EQ(obs.publicados.size(), 1u);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.cicloResultado, 1);
    // An unfinished second pass must not reach the state: the table still equals the one published
    // in cycle 1.
    EXPECT_TRUE(e.TablaReducidas == obs.publicados[0].tabla);
}

TEST(Reducir, SinAleatorioDosEjecucionesCoinciden) {
    for (int16_t tipo : {1, 3}) {
        EstadoPrograma a = prueba::SistemaAleatorio(11, 0.6, false, 3),
                       b = prueba::SistemaAleatorio(11, 0.6, false, 3);
        // Each run has its own state, configuration and observer, so nothing written by the first
        // can influence the second.
        ConfigReduccion ca = Config(tipo, false, "100", "1", true), cb = ca;
        Registro oa(a, 6), ob(b, 6);
        Reducir(a, ca, oa);
        Reducir(b, cb, ob);
        // Without this, two runs that published nothing would compare as equal and the test would
        // pass without showing anything.
        ASSERT_GT(oa.publicados.size(), 0u);
        EXPECT_TRUE(oa.publicados == ob.publicados);
        EXPECT_EQ(oa.ciclos, ob.ciclos);
    }
}

TEST(Reducir, PorcentajeParejasSeParaAlAlcanzarlo) {
    // Ten bets of 50 numbers with no two sharing 2 numbers: each pick covers itself only.
    std::vector<uint8_t> numeros;
    for (int i = 1; i <= 50; ++i) numeros.push_back(static_cast<uint8_t>(i));
    EstadoPrograma e;
    for (uint8_t x : numeros) e.base.MarcarNumero(x, true);
    e.CargarNumerosBase();
    e.TablaCondicionadas.Redimensionar(10, 5);
    // Row 1 holds 1 to 5 and row 10 holds 46 to 50, so the rows are disjoint. Each pick then adds
    // one bet in ten, and 60 % is reached at exactly 6.
    for (int32_t r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) e.TablaCondicionadas(r, c) = static_cast<uint8_t>((r - 1) * 5 + c);
    ConfigReduccion cfg = Config(3, false, "60", "1", false);
    Registro obs(e, 1000);
    const ResultadoReduccion r = Reducir(e, cfg, obs);
    EXPECT_EQ(r.metodo, MetodoReduccion::Porcentaje);
    EXPECT_EQ(r.apuestas, 6);
}

TEST(TablaClaves, ClavesYBusqueda) {
    const uint8_t primeras[] = {1, 2, 3, 4, 5}, ultimas[] = {2, 3, 4, 5, 6};
    // A position p adds 2 to the power (n - p), and the key is that sum plus 1. With n = 6,
    // positions 1 to 5 give 32 + 16 + 8 + 4 + 2 = 62, key 63; positions 2 to 6 give 31, key 32.
    // Earlier positions weigh more, so the first row has the largest key.
    EXPECT_EQ(Clave(primeras, 5, 6), 63);
    EXPECT_EQ(Clave(ultimas, 5, 6), 32);
    // Halves go to the even neighbour: 2.5 gives 2, 1.5 gives 2, 3.5 gives 4 and 4.5 gives 4.
    // Ordinary integer division would give 1 for (1, 2) and 3 for (3, 4).
    EXPECT_EQ(PuntoMedio(1, 4), 2);
    EXPECT_EQ(PuntoMedio(1, 2), 2);
    EXPECT_EQ(PuntoMedio(3, 4), 4);
    EXPECT_EQ(PuntoMedio(2, 7), 4);

    // 25 numbers: the keys of the rows, in ascending order, are found at C - r + 1.
    EstadoPrograma e = prueba::SistemaAleatorio(25, 0.001, false, 11);
    const int32_t C = e.TablaCondicionadas.Filas();
    TablaClaves t;
    t.Construir(e.TablaCondicionadas, 25);
    EXPECT_EQ(t.ClaveMinima(), 32);
    EXPECT_EQ(t.ClaveMaxima(), Clave(e.TablaCondicionadas.Fila(1), 5, 25));
    // Rows run from the largest key to the smallest, while the search table ascends and starts at
    // slot 1. Row 1 is therefore found at slot C and row C at slot 1.
    for (int32_t r = 1; r <= C; ++r)
        EXPECT_EQ(t.BusquedaBinaria(Clave(e.TablaCondicionadas.Fila(r), 5, 25)), C - r + 1);
    // Keys just outside the range, below the minimum and above the maximum, must give -1 and not
    // the nearest slot.
    EXPECT_EQ(t.BusquedaBinaria(31), -1);
    EXPECT_EQ(t.BusquedaBinaria(t.ClaveMaxima() + 1), -1);

    // Up to 24 numbers the key is the slot.
    EstadoPrograma f = prueba::SistemaCompleto(6);
    TablaClaves u;
    u.Construir(f.TablaCondicionadas, 6);
    EXPECT_EQ(u.BusquedaBinaria(63), 63);
    EXPECT_EQ(u.BusquedaBinaria(32), 32);
    EXPECT_EQ(u.BusquedaBinaria(64), -1);  // six positions set: not a bet
}

}  // namespace
}  // namespace orbimalla

namespace orbimalla {
namespace {

// With reshuffles seeded from the clock the results are not repeatable, but every published result
// still covers every conditioned bet (100 %) and keeps shrinking.
TEST(Reducir, ConAleatorioCadaResultadoCubreTodo) {
    // Types 1, 2 and 3 ask for 4, 3 and 2 numbers in common, which is where m = 5 - tipo comes
    // from.
    for (int16_t tipo : {1, 2, 3}) {
        EstadoPrograma e = prueba::SistemaAleatorio(11, 0.5, false, 21);
        ConfigReduccion cfg = Config(tipo, false, "100", "1", true);
        cfg.Aleatorio = true;
        // Random passes could go on finding new arrangements, so the cycle limit is what bounds
        // the run.
        Registro obs(e, 5);
        Reducir(e, cfg, obs);
        ASSERT_FALSE(obs.publicados.empty());
        const int m = 5 - tipo;
        for (std::size_t i = 0; i < obs.publicados.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(obs.publicados[i].apuestas, obs.publicados[i - 1].apuestas);
            }
            const TablaApuestas& t = obs.publicados[i].tabla;
            for (int32_t r = 1; r <= e.TablaCondicionadas.Filas(); ++r) {
                uint8_t numeros[5];
                // Positions become numbers here because the published tables hold numbers.
                e.PosicionesANumeros(e.TablaCondicionadas.Fila(r), numeros);
                bool cubierta = false;
                for (int32_t k = 1; k <= t.Filas() && !cubierta; ++k) {
                    // Compares all 25 pairs, which needs no sorted order. The numbers within a bet
                    // are distinct, so a shared number adds 1 once: 1 2 3 4 5 against 2 3 4 5 6
                    // gives 4, enough for type 1.
                    int comunes = 0;
                    for (int a = 0; a < 5; ++a)
                        for (int b = 1; b <= 5; ++b) comunes += numeros[a] == t(k, b);
                    cubierta = comunes >= m;
                }
                EXPECT_TRUE(cubierta) << "tipo " << tipo << " fila " << r;
            }
        }
    }
}

}  // namespace
}  // namespace orbimalla
