#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/aleatorio.h"
#include "core/estado_programa.h"
#include "core/formato.h"

using namespace orbimalla;

TEST(Aleatorio, LaMismaSemillaRepiteLaSecuencia) {
    Aleatorio a;
    a.Sembrar(1234);
    std::vector<double> primera;
    for (int i = 0; i < 1000; ++i) primera.push_back(a.Siguiente());
    a.Reiniciar();
    a.Sembrar(1234);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Siguiente(), primera[i]);
    a.Sembrar(1235);
    EXPECT_NE(a.Siguiente(), primera[0]);
    for (double v : primera) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    // Fixed on every platform and compiler: the start of seed 1234 is pinned.
    a.Sembrar(1234);
    EXPECT_EQ(a.SiguienteBits(), 0xbab45d9a0e3ae53ULL);
}

TEST(Aleatorio, ValoresRepartidosPorTodoElIntervalo) {
    Aleatorio a;
    a.Sembrar(7);
    std::set<int> cubos;
    double suma = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = a.Siguiente();
        cubos.insert(static_cast<int>(v * 50));
        suma += v;
    }
    EXPECT_EQ(cubos.size(), 50u);
    EXPECT_NEAR(suma / 100000, 0.5, 0.01);
}

TEST(Formato, PatronesConSeparadores) {
    const auto es = SeparadoresEspana();
    const auto c = SeparadoresC();
    const Separadores en{",", "."};
    EXPECT_EQ(FormatoMiles(2118760, es), "2.118.760");
    EXPECT_EQ(FormatoMiles(2118760, en), "2,118,760");
    EXPECT_EQ(FormatoMiles(2118760, c), "2118760");
    EXPECT_EQ(FormatoMiles(0, es), "0");
    EXPECT_EQ(FormatoMiles(999, es), "999");
    EXPECT_EQ(FormatoMiles(1000, es), "1.000");
    EXPECT_EQ(FormatoMiles(-1234567, en), "-1,234,567");
    EXPECT_EQ(FormatoDosDecimales(14, es), "14,00");
    EXPECT_EQ(FormatoDosDecimales(0.5, c), "0.50");
    EXPECT_EQ(FormatoDosDecimales(1234567.891, en), "1234567.89");
    EXPECT_EQ(FormatoPorcentajeGarantia(100, c), "100.000");
    EXPECT_EQ(FormatoPorcentajeGarantia(5.25, es), "005,250");
    EXPECT_EQ(FormatoPorcentajeGarantia(0, c), "000.000");
    EXPECT_EQ(FormatoPrecio(21, c), "42.00 Euros");
}

TEST(EstadoPrograma, PosicionesANumerosYContadores) {
    EstadoPrograma e;
    EXPECT_EQ(e.Idioma, 1);
    EXPECT_TRUE(e.BaseGuardada);
    EXPECT_EQ(e.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    for (int k : {41, 3, 22, 8, 15}) e.base.MarcarNumero(k, true);
    e.base.MarcarEstrella(11, true);
    EXPECT_EQ(e.base.ContarNumeros(), 5);
    EXPECT_EQ(e.base.ContarEstrellas(), 1);
    e.CargarNumerosBase();
    ASSERT_EQ(e.NumNumerosBase, 5);
    const uint8_t posiciones[] = {1, 2, 3, 4, 5};
    uint8_t numeros[5];
    e.PosicionesANumeros(posiciones, numeros);
    EXPECT_EQ(std::vector<int>(numeros, numeros + 5), (std::vector<int>{3, 8, 15, 22, 41}));
}

TEST(TablaApuestas, MarcasConIndiceMenosUno) {
    MarcasEliminacion m;
    m.Crear(3);
    EXPECT_EQ(m[-1], 1);
    EXPECT_EQ(m[0] + m[1] + m[2] + m[3], 0);
    m[3] = 1;
    EXPECT_EQ(m.Filas()[2], 1);
    TablaApuestas a(2, 7), b;
    a(2, 7) = 9;
    b = a;
    EXPECT_EQ(a, b);
    b(1, 1) = 1;
    EXPECT_FALSE(a == b);
}
