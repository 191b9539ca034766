#include "holes/huecos.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/guarantees/sistema_al_azar.h"
#include "engine/holes/referencia_huecos.h"
#include "files/importacion_ascii.h"

using namespace orbimalla;

namespace {

struct Caso {
    SistemaGarantias sistema;
    int k;
};

// For every J: the holes are the scenarios the literal loop finds below J, their count is the
// table's rows below J, and the best match kept for each is the literal one.
TEST(Huecos, IgualesALaTablaYAlRecorridoLiteralParaCadaNivel) {
    std::mt19937 g(2112);
    for (int sistema_al_azar = 0; sistema_al_azar < 20; ++sistema_al_azar) {
        const EstadoPrograma e = prueba::SistemaAlAzar(g);
        const int32_t R = e.TablaReducidas.Filas();
        for (const Caso c : {Caso{SistemaGarantias::Total, 1}, Caso{SistemaGarantias::Total, 2},
                             Caso{SistemaGarantias::Total, 3}, Caso{SistemaGarantias::Total, 4},
                             Caso{SistemaGarantias::Total, 5}, Caso{SistemaGarantias::Importado, 5},
                             Caso{SistemaGarantias::Condicionado, 5}}) {
            TablaApuestas esc;
            GenerarEscenarios(e, c.sistema, c.k, esc);
            ResultadoGarantias tabla;
            std::vector<uint8_t> mejores;
            ASSERT_TRUE(
                EvaluarGarantias(esc, esc.Filas(), c.k, e.TablaReducidas, R, SinProgreso(), tabla, &mejores));
            for (int J = 1; J <= c.k; ++J) {
                const ListaHuecos h = ExtraerHuecos(mejores, c.k, J);
                SCOPED_TRACE(testing::Message() << "system " << sistema_al_azar << " set "
                                                << static_cast<int>(c.sistema) << " k " << c.k << " J " << J);
                EXPECT_EQ(h.Cuenta(), ContarHuecos(tabla, J));
                EXPECT_EQ(h.filas, referencia::Huecos(esc, esc.Filas(), c.k, e.TablaReducidas, R, J));
                for (std::size_t i = 0; i < h.filas.size(); ++i)
                    ASSERT_EQ(h.mejor[i],
                              referencia::MejorAcierto(esc, h.filas[i], c.k, e.TablaReducidas, R));
            }
            if (HasFailure()) return;
        }
    }
}

TEST(Huecos, SinApuestasTodoEscenarioEsUnHueco) {
    EstadoPrograma e;
    prueba::Base(e, {1, 2, 3, 4, 5, 6});
    TablaApuestas esc, nada(0, 7);
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);
    ResultadoGarantias r;
    ListaHuecos h;
    ASSERT_TRUE(EvaluarHuecos(esc, esc.Filas(), 5, nada, 0, 1, SinProgreso(), r, h));
    EXPECT_EQ(h.Cuenta(), 6);
    EXPECT_EQ(ContarHuecos(r, 1), 0);  // the table classifies no scenario without bets
}

// The ASCII file of the holes is read back by the program's own import as the same bets: the
// scenarios' own stars where they have them, the given pair elsewhere.
TEST(Huecos, ElFicheroASCIISeReimportaIgualALaLista) {
    std::mt19937 g(31);
    const EstadoPrograma e = prueba::SistemaAlAzar(g);
    TablaApuestas esc;
    GenerarEscenarios(e, SistemaGarantias::Total, 5, esc);
    ListaHuecos h;
    ResultadoGarantias r;
    ASSERT_TRUE(EvaluarHuecos(esc, esc.Filas(), 5, e.TablaReducidas, e.TablaReducidas.Filas(), 5,
                              SinProgreso(), r, h));
    ASSERT_GT(h.Cuenta(), 1);
    const TextoExportado t = HuecosComoASCII(esc, h, {3, 9}, kEspanol);
    ASSERT_TRUE(t.ok) << t.texto;
    LecturaASCII leida = LeerApuestasASCIITexto(t.texto, kEspanol);
    ASSERT_EQ(leida.estado, LecturaASCII::Estado::Completa) << leida.error.detalle;
    ASSERT_EQ(leida.leidas, h.Cuenta());
    for (int32_t i = 1; i <= leida.leidas; ++i) {
        for (int c = 1; c <= 5; ++c) ASSERT_EQ(leida.apuestas(i, c), esc(h.filas[i - 1], c));
        EXPECT_EQ(leida.apuestas(i, 6), 3);
        EXPECT_EQ(leida.apuestas(i, 7), 9);
    }

    // Scenarios read from a bet file keep their stars; one without valid stars gets the pair.
    TablaApuestas con(3, 7);
    const uint8_t filas[3][7] = {{1, 2, 3, 4, 5, 10, 11}, {6, 17, 28, 39, 50, 0, 0}, {2, 4, 6, 8, 10, 1, 5}};
    for (int f = 0; f < 3; ++f) std::copy(filas[f], filas[f] + 7, con.Fila(f + 1));
    ListaHuecos todos = ExtraerHuecos({0, 1, 2}, 5, 3);
    const TextoExportado t2 = HuecosComoASCII(con, todos, {7, 8}, kIngles);
    ASSERT_TRUE(t2.ok);
    EXPECT_EQ(t2.texto, "01 02 03 04 05 10 11\r\n06 17 28 39 50 07 08\r\n02 04 06 08 10 01 05\r\n");
    leida = LeerApuestasASCIITexto(t2.texto, kIngles);
    ASSERT_EQ(leida.estado, LecturaASCII::Estado::Completa);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(leida.apuestas(f + 1, c + 1), filas[f][c]);
}

TEST(Huecos, CSVYLosEscenariosQueNoSonApuestas) {
    EstadoPrograma e;
    prueba::Base(e, {7, 12, 30});
    TablaApuestas esc, apuestas(1, 7);
    const uint8_t a[] = {7, 12, 20, 21, 22, 1, 2};
    std::copy(a, a + 7, apuestas.Fila(1));
    GenerarEscenarios(e, SistemaGarantias::Total, 2, esc);  // {7,12} {7,30} {12,30}
    ListaHuecos h;
    ResultadoGarantias r;
    ASSERT_TRUE(EvaluarHuecos(esc, esc.Filas(), 2, apuestas, 1, 2, SinProgreso(), r, h));
    EXPECT_EQ(h.filas, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(HuecosComoCSV(esc, h, kEspanol), "N1,N2,Aciertos\r\n7,30,1\r\n12,30,1\r\n");
    EXPECT_EQ(HuecosComoCSV(esc, h, kIngles), "N1,N2,Hits\r\n7,30,1\r\n12,30,1\r\n");
    // Two numbers are no bet: no ASCII file, a reason instead.
    const TextoExportado t = HuecosComoASCII(esc, h, {1, 2}, kIngles);
    EXPECT_FALSE(t.ok);
    EXPECT_NE(t.texto.find("CSV"), std::string::npos);

    // A conditioned row beyond the current base holds no bet either.
    TablaApuestas malo(1, 5);
    const uint8_t m[] = {10, 20, 30, kRelleno, kRelleno};
    std::copy(m, m + 5, malo.Fila(1));
    EXPECT_FALSE(HuecosComoASCII(malo, ExtraerHuecos({0}, 5, 1), {1, 2}, kEspanol).ok);
}

TEST(Huecos, EstrellasParaLosEscenariosSinEllas) {
    CombinacionBase b;
    EXPECT_EQ(EstrellasParaHuecos(b), (std::array<uint8_t, 2>{1, 2}));
    b.MarcarEstrella(9, true);
    EXPECT_EQ(EstrellasParaHuecos(b), (std::array<uint8_t, 2>{1, 2}));
    b.MarcarEstrella(4, true);
    b.MarcarEstrella(11, true);
    EXPECT_EQ(EstrellasParaHuecos(b), (std::array<uint8_t, 2>{4, 9}));
}

}  // namespace
