// The engine against the plain reference on many random small systems: every published result
// (bets, order, cycle), every cycle shown and the final counts must be the same.
#include <gtest/gtest.h>

#include <string>

#include "reduction/reducir.h"
#include "referencia_reduccion.h"
#include "sistemas_prueba.h"

namespace orbimalla {
namespace {

using prueba::Registro;

// One configuration to run through both implementations. maxCiclos goes to the observer, which
// asks to stop once that many cycles have passed, so runs with cycles end at the same point on
// both sides.
struct Caso {
    int n;
    double quedan;  // share of rows kept by the "filters"; 1 = full system
    int16_t tipo;
    bool modoNu;
    std::string porcentaje;
    std::string nuApuestas;
    bool ciclos;
    int64_t maxCiclos;
};

// Runs the reference and the engine on two equal systems built from the same seed, then compares
// all that an observer or a caller can see. States, configurations and observers are separate, so
// neither run can affect the other.
void Comparar(const Caso& c, uint64_t semilla) {
    // Marks the system as full, the situation in which counts come from a closed form instead of a
    // counting phase.
    const bool completo = c.quedan >= 1.0;
    ConfigReduccion cfg;
    cfg.Tipo = c.tipo;
    cfg.ModoNuApuestas = c.modoNu;
    cfg.Porcentaje = c.porcentaje;
    cfg.NuApuestas = c.nuApuestas;
    cfg.ActivarCiclos = c.ciclos;
    // Reshuffles are seeded from the clock, so with them on the two runs could not be expected to
    // match.
    cfg.Aleatorio = false;

    EstadoPrograma eRef = prueba::SistemaAleatorio(c.n, c.quedan, completo, semilla);
    EstadoPrograma eMotor = prueba::SistemaAleatorio(c.n, c.quedan, completo, semilla);
    ConfigReduccion cfgRef = cfg, cfgMotor = cfg;
    Registro obsRef(eRef, c.maxCiclos), obsMotor(eMotor, c.maxCiclos);
    referencia::Reduccion ref(eRef, cfgRef, obsRef);
    const ResultadoReduccion rRef = ref.Ejecutar();
    const ResultadoReduccion rMotor = Reducir(eMotor, cfgMotor, obsMotor);

    // Placed after the runs because it prints the row count of the finished system; it applies to
    // all the checks below. The seed it shows is enough to rebuild a failing case.
    SCOPED_TRACE("n=" + std::to_string(c.n) + " C=" + std::to_string(eRef.TablaCondicionadas.Filas()) +
                 " tipo=" + std::to_string(c.tipo) + " nu=" + std::to_string(c.modoNu) +
                 " pct=" + c.porcentaje + " nuAp=" + c.nuApuestas + " ciclos=" + std::to_string(c.ciclos) +
                 " semilla=" + std::to_string(semilla));
    // An assertion that fails in a helper leaves only the helper, so the remaining cases still
    // run.
    ASSERT_FALSE(obsRef.publicados.empty());
    EXPECT_EQ(obsRef.publicados.size(), obsMotor.publicados.size());
    // The shorter length is used so that a difference in the number of publications, already
    // reported, does not cause a read past the end of one list.
    for (std::size_t i = 0; i < std::min(obsRef.publicados.size(), obsMotor.publicados.size()); ++i) {
        EXPECT_EQ(obsRef.publicados[i].apuestas, obsMotor.publicados[i].apuestas) << "publication " << i;
        EXPECT_EQ(obsRef.publicados[i].ciclo, obsMotor.publicados[i].ciclo) << "publication " << i;
        EXPECT_TRUE(obsRef.publicados[i].tabla == obsMotor.publicados[i].tabla) << "publication " << i;
    }
    EXPECT_EQ(obsRef.ciclos, obsMotor.ciclos);
    EXPECT_EQ(obsRef.recuento, obsMotor.recuento);
    EXPECT_EQ(rRef.metodo, rMotor.metodo);
    EXPECT_EQ(rRef.apuestas, rMotor.apuestas);
    EXPECT_EQ(rRef.cicloResultado, rMotor.cicloResultado);
    EXPECT_EQ(rRef.ciclos, rMotor.ciclos);
    EXPECT_EQ(rRef.detenido, rMotor.detenido);
    EXPECT_TRUE(eRef.TablaReducidas == eMotor.TablaReducidas);
    // Compared after the runs, so any change made to the texts while running must also agree.
    EXPECT_EQ(cfgRef, cfgMotor);
}

// Every type, both target modes, percentages below and at 100, with and without cycles, on the
// full system and on "filtered" ones (a random share of the rows kept, in order).
TEST(ReduccionContraReferencia, SistemasPequenos) {
    // Sizes go up to 16 and then jump to 25 and beyond, because method and key lookup change above
    // 24 numbers. The shares shrink there to keep the systems small: 2 % of the 53130 bets of 25
    // numbers is about 1060 rows. The case with an empty percentage and "0" bets exercises the
    // replacement by defaults.
    const std::vector<Caso> casos = {
        // n, quedan, tipo, modoNu, %, nu, ciclos, maxCiclos
        {6, 1.0, 1, false, "100", "1", true, 4},   {7, 1.0, 1, false, "100", "1", true, 5},
        {8, 1.0, 1, false, "100", "1", true, 6},   {9, 0.6, 1, false, "100", "1", true, 6},
        {10, 1.0, 1, false, "80", "1", true, 6},   {11, 0.5, 1, true, "100", "4", true, 6},
        {12, 0.7, 1, true, "100", "7", false, 6},  {13, 1.0, 1, false, "100", "1", false, 6},
        {14, 0.4, 1, false, "95", "1", true, 4},   {16, 0.3, 1, false, "100", "1", true, 3},
        {8, 0.8, 0, false, "60", "1", true, 5},    {10, 1.0, 0, false, "35", "1", false, 5},
        {9, 0.7, 0, true, "100", "5", false, 5},   {7, 1.0, 0, true, "", "0", true, 5},
        {8, 1.0, 2, false, "100", "1", true, 4},   {9, 0.6, 2, false, "100", "1", true, 4},
        {10, 0.5, 2, true, "100", "3", false, 3},  {11, 0.3, 2, false, "90", "1", true, 3},
        {12, 0.2, 2, true, "100", "2", true, 3},   {7, 1.0, 3, false, "100", "1", true, 5},
        {9, 0.7, 3, false, "100", "1", true, 5},   {10, 0.6, 3, false, "70", "1", true, 5},
        {11, 1.0, 3, true, "100", "4", false, 3},  {12, 0.5, 3, false, "40", "1", false, 3},
        {25, 0.02, 1, false, "100", "1", true, 3}, {26, 0.015, 0, false, "90", "1", true, 3},
        {27, 0.01, 1, true, "100", "30", true, 3}, {28, 0.008, 1, false, "85", "1", true, 3},
        {25, 0.03, 2, false, "100", "1", true, 3}, {26, 0.02, 2, false, "80", "1", true, 3},
        {27, 0.02, 3, true, "100", "6", false, 3}, {28, 0.01, 3, false, "60", "1", true, 3},
        {25, 0.02, 2, true, "100", "12", true, 3}, {26, 0.01, 3, false, "100", "1", true, 4},
    };
    // Seeds run on across cases, three for each: the first case takes 1 to 3, the second 4 to 6. A
    // case inserted in the middle gives different systems to those after it, so add new ones at
    // the end to keep earlier failures reproducible.
    uint64_t semilla = 1;
    for (const Caso& c : casos)
        for (int rep = 0; rep < 3; ++rep) Comparar(c, semilla++);
}

}  // namespace
}  // namespace orbimalla
