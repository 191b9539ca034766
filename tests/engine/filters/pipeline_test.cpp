// The run of the switched-on filters: order, counts, step texts, service points and stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "sistemas_prueba.h"

using namespace orbimalla;
using namespace orbimalla::prueba;

namespace {

class ProgresoGrabado : public Progreso {
  public:
    void Fase(const std::string& texto) override { fases.push_back(texto); }
    void Avance(int porcentaje) override { avances.push_back(porcentaje); }
    bool Detener() override { return ++preguntas >= detener_en && detener_en > 0; }
    std::vector<std::string> fases;
    std::vector<int> avances;
    int preguntas = 0;
    int detener_en = 0;  // answer "stop" at this question (1-based); 0 = never
};

// Settings under which a bet of the system 1..20 can be rejected by several filters.
ConfigFiltros Solapados() {
    ConfigFiltros c;
    c.Altos = Aciertos({0});  // on, but every number of 1..20 is low
    c.ParesActivos = Aciertos({2, 3});
    c.NumerosSeguidos = Aciertos({1, 2});
    c.Intervalos[0] = {30, 70};
    c.TerminadosEn[1] = Aciertos({0, 1});
    c.GruposRelacionados[0].Subgrupos[0] = Numeros(1, 6);
    c.GruposRelacionados[0].Condiciones[0] = Aciertos({0, 1, 2});
    c.Bola[4] = Numeros(12, 20);
    return c;
}

}  // namespace

TEST(TextoPasoFiltro, AmbosIdiomas) {
    EXPECT_EQ(TextoPasoFiltro(0, kEspanol), "Filtrando ... Paso 1");
    EXPECT_EQ(TextoPasoFiltro(8, kEspanol), "Filtrando ... Paso 9");
    EXPECT_EQ(TextoPasoFiltro(9, kEspanol), "Filtrando ... Paso 10");
    EXPECT_EQ(TextoPasoFiltro(0, kIngles), "Filtering .. S1");
    EXPECT_EQ(TextoPasoFiltro(1, kIngles), "Filtering ... Step 2");
    EXPECT_EQ(TextoPasoFiltro(9, 0), "Filtering ... Step 10");
}

TEST(FiltrarApuestas, SinFiltrosActivadosNoEliminaNada) {
    EstadoPrograma e = SistemaCompleto(Del1Al(12));
    e.EliminadasPorFiltro.fill(5);
    ProgresoGrabado p;
    EXPECT_EQ(FiltrarApuestas(e, Solapados(), FiltrosActivados{}, p), 0);
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{}));
    EXPECT_EQ(Marcas(e), std::vector<uint8_t>(792, 0));
    EXPECT_TRUE(p.fases.empty());
}

// Reset settings keep every bet of the largest system, with every filter on.
TEST(FiltrarApuestas, AjustesIniciadosNoEliminanNadaDelSistemaDe50) {
    EstadoPrograma e = SistemaCompleto(Del1Al(50));
    ConfigFiltros c;
    c.Grupos[3].Numeros = Numeros(1, 50);  // then reset again
    InicializarFiltros(c);
    ProgresoGrabado p;
    EXPECT_EQ(FiltrarApuestas(e, c, Todos(), p), 0);
    EXPECT_EQ(e.EliminadasPorFiltro, (std::array<int32_t, 10>{}));
    EXPECT_EQ(Marcas(e), std::vector<uint8_t>(kMaximoCombinaciones, 0));
    const std::vector<std::string> pasos{
        "Filtrando ... Paso 1", "Filtrando ... Paso 2", "Filtrando ... Paso 3", "Filtrando ... Paso 4",
        "Filtrando ... Paso 9", "Filtrando ... Paso 5", "Filtrando ... Paso 6", "Filtrando ... Paso 7",
        "Filtrando ... Paso 8", "Filtrando ... Paso 10"};
    EXPECT_EQ(p.fases, pasos);
}

TEST(FiltrarApuestas, PasosEnElOrdenFijoYEnElIdiomaDelEstado) {
    EstadoPrograma e = SistemaCompleto(Del1Al(8));
    ProgresoGrabado p;
    FiltrarApuestas(e, ConfigFiltros{}, Solo({4, 8}), p);
    EXPECT_EQ(p.fases, (std::vector<std::string>{"Filtrando ... Paso 9", "Filtrando ... Paso 5"}));
    e.Idioma = kIngles;
    p.fases.clear();
    FiltrarApuestas(e, ConfigFiltros{}, Solo({0, 4, 8}), p);
    EXPECT_EQ(p.fases,
              (std::vector<std::string>{"Filtering .. S1", "Filtering ... Step 9", "Filtering ... Step 5"}));
}

// A bet is counted by the first filter of the order 0, 1, 2, 3, 8, 4, 5, 6, 7, 9 that rejects it:
// the survivors do not depend on the order, the counts do.
TEST(FiltrarApuestas, CadaApuestaLaCuentaElPrimerFiltroQueLaRechaza) {
    // Rejected both by the even filter (one even number) and by related groups (group 1 = {1..6},
    // condition {0}): counted under related groups, which run first.
    EstadoPrograma e = SistemaConApuestas({{1, 3, 5, 7, 8}, {11, 13, 15, 17, 18}, {11, 13, 15, 17, 19}});
    ConfigFiltros c;
    c.ParesActivos = Aciertos({0, 2, 3, 4, 5});
    c.GruposRelacionados[0].Subgrupos[0] = Numeros(1, 6);
    c.GruposRelacionados[0].Condiciones[0] = Aciertos({0});
    EXPECT_EQ(FiltrarApuestas(e, c, Solo({4, 8}), SinProgreso()), 2);
    EXPECT_EQ(e.EliminadasPorFiltro[kGruposRelacionados], 1);
    EXPECT_EQ(e.EliminadasPorFiltro[kParesImpares], 1);
    EXPECT_EQ(Marcas(e), (std::vector<uint8_t>{1, 1, 0}));

    // The same over a whole system, against the plain passes run in the reverse order.
    EstadoPrograma motor = SistemaCompleto(Del1Al(20));
    EstadoPrograma inverso = SistemaCompleto(Del1Al(20));
    const ConfigFiltros solapados = Solapados();
    const int32_t total = FiltrarApuestas(motor, solapados, Todos(), SinProgreso());
    const auto cuentas = FiltrarReferencia(inverso, solapados, Todos(), {9, 7, 6, 5, 4, 8, 3, 2, 1, 0});
    EXPECT_EQ(Marcas(motor), Marcas(inverso));
    int32_t suma = 0;
    for (int32_t x : cuentas) suma += x;
    EXPECT_EQ(total, suma);
    EXPECT_GT(total, 0);
    EXPECT_LT(total, motor.NumApuestasIniciales);
    EXPECT_NE(motor.EliminadasPorFiltro, cuentas);
    EXPECT_EQ(motor.EliminadasPorFiltro[kAltosBajos], 0);  // 1..20 are all low: nothing for it
    EXPECT_GT(cuentas[kPosiciones], motor.EliminadasPorFiltro[kPosiciones]);
}

TEST(FiltrarApuestas, FilasYaMarcadasNoSeMiranNiSeCuentan) {
    EstadoPrograma e = SistemaConApuestas({{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}});
    e.marcas[2] = 1;
    ConfigFiltros c;
    c.ParesActivos = Aciertos({0});
    EXPECT_EQ(FiltrarApuestas(e, c, Solo({kParesImpares}), SinProgreso()), 1);
    EXPECT_EQ(e.EliminadasPorFiltro[kParesImpares], 1);
    EXPECT_EQ(Marcas(e), (std::vector<uint8_t>{1, 1, 0}));
}

// Service points come before rows 2000, 4000, ... of every pass that walks the table; a pass
// that has nothing to check (even/odd with an empty set) does not walk it.
TEST(FiltrarApuestas, PuntosDeServicioCada2000Apuestas) {
    EstadoPrograma e = SistemaCompleto(Del1Al(16));  // 4368 rows
    ProgresoGrabado p;
    FiltrarApuestas(e, ConfigFiltros{}, Solo({kAltosBajos, kParesImpares, kTerminaciones}), p);
    EXPECT_EQ(p.preguntas, 4);
    EXPECT_EQ(p.avances, (std::vector<int>{45, 91, 45, 91}));
}

TEST(FiltrarApuestas, DetenerAcabaLaPasadaEnElPuntoDeServicio) {
    EstadoPrograma e = SistemaCompleto(Del1Al(16));
    ConfigFiltros c;
    c.Bajos = Aciertos({0});  // rejects every bet of 1..16
    ProgresoGrabado p;
    p.detener_en = 1;
    EXPECT_EQ(FiltrarApuestas(e, c, Solo({kAltosBajos, kPosiciones}), p), 1999);
    EXPECT_EQ(e.EliminadasPorFiltro[kAltosBajos], 1999);
    EXPECT_EQ(p.fases.size(), 1u);  // no later filter runs
    const std::vector<uint8_t> marcas = Marcas(e);
    EXPECT_EQ(std::count(marcas.begin(), marcas.begin() + 1999, 1), 1999);
    EXPECT_EQ(std::count(marcas.begin() + 1999, marcas.end(), 0), 4368 - 1999);
}

// Marks left from another table are replaced instead of being written past their end.
TEST(FiltrarApuestas, MarcasDeOtraTablaSeRehacen) {
    EstadoPrograma e = SistemaCompleto(Del1Al(10));
    e.marcas.Crear(3);
    ConfigFiltros c;
    c.ParesActivos = Aciertos({0});
    EXPECT_EQ(FiltrarApuestas(e, c, Solo({kParesImpares}), SinProgreso()), 252 - 1);  // only 1 3 5 7 9 kept
    EXPECT_EQ(e.marcas.N(), 252);
}
