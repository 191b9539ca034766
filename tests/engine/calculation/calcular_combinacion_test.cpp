// "Calcular" from the selection to the final bets: checks, filters, reduction, stars, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/calcular_combinacion.h"
#include "core/combinatoria.h"
#include "engine/reduction/referencia_reduccion.h"
#include "engine/reduction/sistemas_prueba.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {
namespace {

class Registro : public ObservadorCalculo {
  public:
    void MostrarEspera(bool visible) override { eventos.push_back(visible ? "espera" : "fin-espera"); }
    void MostrarCondicionadas(int32_t c, const std::array<int32_t, kNumFiltros>& elim,
                              const FiltrosActivados& act) override {
        eventos.push_back("condicionadas " + std::to_string(c));
        eliminadas = elim;
        activados = act;
    }
    void AbrirVentanaReduccion() override { eventos.push_back("abrir"); }
    void CerrarVentanaReduccion() override { eventos.push_back("cerrar"); }
    void PublicarResultado(int32_t k, int64_t ciclo) override {
        eventos.push_back("resultado " + std::to_string(k) + " " + std::to_string(ciclo));
    }
    void MostrarCiclo(int64_t ciclo) override { ultimoCiclo = ciclo; }
    bool Detener() override { return ultimoCiclo >= maxCiclos; }

    std::vector<std::string> eventos;
    std::array<int32_t, kNumFiltros> eliminadas{};
    FiltrosActivados activados{};
    int64_t ultimoCiclo = 0;
    int64_t maxCiclos = 3;
};

void Seleccionar(EstadoPrograma& e, int numeros, int estrellas) {
    for (int i = 1; i <= numeros; ++i) e.base.MarcarNumero(i, true);
    for (int i = 1; i <= estrellas; ++i) e.base.MarcarEstrella(i, true);
}

ConfigReduccion SinReducir() {
    ConfigReduccion c;
    c.Tipo = 0;
    c.Porcentaje = "100";
    return c;
}

bool Contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(CalcularCombinacion, FaltanNumerosOEstrellas) {
    struct {
        int numeros, estrellas;
        FinCalculo fin;
        int mensaje;
    } casos[] = {{4, 2, FinCalculo::FaltanNumeros, 9},
                 {5, 1, FinCalculo::FaltanEstrellas, 11},
                 {0, 0, FinCalculo::FaltanNumeros, 9}};
    for (const auto& c : casos) {
        EstadoPrograma e;
        e.Idioma = kIngles;
        Seleccionar(e, c.numeros, c.estrellas);
        ConfigFiltros f;
        ConfigReduccion r = SinReducir();
        Registro obs;
        const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs);
        EXPECT_EQ(res.fin, c.fin);
        EXPECT_EQ(res.mensaje, c.mensaje);
        EXPECT_EQ(res.texto, TextoMensaje(c.mensaje, kIngles));
        EXPECT_TRUE(obs.eventos.empty());
        EXPECT_TRUE(e.BaseGuardada);
        EXPECT_FALSE(e.Calculando);
        EXPECT_EQ(e.NumNumerosBase, 0);
    }
}

TEST(CalcularCombinacion, CincoNumerosSinReduccion) {
    EstadoPrograma e;
    for (int x : {3, 8, 15, 22, 41}) e.base.MarcarNumero(x, true);
    e.base.MarcarEstrella(4, true);
    e.base.MarcarEstrella(9, true);
    ConfigFiltros f;
    ConfigReduccion r = SinReducir();
    Registro obs;
    const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs);
    ASSERT_EQ(res.fin, FinCalculo::Completo);
    EXPECT_FALSE(res.reduccionEjecutada);
    EXPECT_EQ(obs.eventos, (std::vector<std::string>{"espera", "fin-espera", "condicionadas 1"}));
    EXPECT_EQ(res.iniciales, 1);
    EXPECT_EQ(res.condicionadas, 1);
    EXPECT_EQ(res.reducidas, 1);
    EXPECT_EQ(res.totales.reducidas, 1);
    ASSERT_EQ(e.TablaReducidas.Filas(), 1);
    const uint8_t fila[] = {3, 8, 15, 22, 41, 4, 9};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(e.TablaReducidas(1, c), fila[c - 1]);
    EXPECT_TRUE(e.SistemaCompleto);
    EXPECT_FALSE(e.Calculando);
    EXPECT_FALSE(e.BaseGuardada);
    EXPECT_TRUE(e.TablaIniciales.Vacia());
}

TEST(CalcularCombinacion, PorcentajeNoExactoONumeroDeApuestasReducen) {
    for (int variante = 0; variante < 3; ++variante) {
        EstadoPrograma e;
        Seleccionar(e, 5, 2);
        ConfigFiltros f;
        ConfigReduccion r = SinReducir();
        r.ActivarCiclos = false;
        if (variante == 0) r.Porcentaje = "099";
        if (variante == 1) r.ModoNuApuestas = true;
        if (variante == 2) r.Porcentaje = "";
        Registro obs;
        const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs);
        ASSERT_EQ(res.fin, FinCalculo::Completo) << variante;
        EXPECT_TRUE(res.reduccionEjecutada) << variante;
        EXPECT_TRUE(Contiene(obs.eventos, "abrir") && Contiene(obs.eventos, "cerrar")) << variante;
        EXPECT_TRUE(Contiene(obs.eventos, "resultado 1 1")) << variante;
        EXPECT_EQ(res.reducidas, 1);
        if (variante == 2) {
            EXPECT_EQ(r.Porcentaje, "100");  // validated when the reduction starts
        }
    }
}

TEST(CalcularCombinacion, SistemaCompletoYFiltros) {
    // Even/odd filter keeping only bets with exactly two even numbers.
    ConfigFiltros f;
    f.ParesActivos.Poner(2, true);
    FiltrosActivados act{};
    act[kParesImpares] = true;

    EstadoPrograma e;
    Seleccionar(e, 10, 3);
    ConfigReduccion r = SinReducir();
    Registro obs;
    ResultadoCalculo res = CalcularCombinacion(e, f, act, r, obs);
    ASSERT_EQ(res.fin, FinCalculo::Completo);
    EXPECT_FALSE(e.SistemaCompleto);
    EXPECT_EQ(res.iniciales, 252);
    EXPECT_EQ(res.condicionadas, 10 * 10);  // C(5,2) evens x C(5,3) odds
    EXPECT_EQ(res.eliminadasPorFiltro[kParesImpares], 152);
    EXPECT_TRUE(obs.activados[kParesImpares]);
    EXPECT_EQ(res.totales.multiplicador, 3);
    EXPECT_EQ(res.totales.reducidas, 300);
    EXPECT_EQ(e.TablaReducidas.Filas(), 300);

    // A ticked filter that removes nothing: the system is still not marked complete only when
    // something was removed.
    ConfigFiltros g;
    FiltrosActivados nada{};
    nada[kSumas] = true;
    EstadoPrograma e2;
    Seleccionar(e2, 10, 2);
    ConfigReduccion r2 = SinReducir();
    Registro obs2;
    res = CalcularCombinacion(e2, g, nada, r2, obs2);
    EXPECT_TRUE(e2.SistemaCompleto);
    EXPECT_EQ(res.eliminadasPorFiltro[kSumas], 0);
    EXPECT_TRUE(obs2.activados[kSumas]);
}

TEST(CalcularCombinacion, FiltrosSinApuestasConservanLasTablasAnteriores) {
    EstadoPrograma e;
    Seleccionar(e, 7, 2);
    ConfigFiltros libre;
    ConfigReduccion r = SinReducir();
    Registro obs;
    ASSERT_EQ(CalcularCombinacion(e, libre, FiltrosActivados{}, r, obs).fin, FinCalculo::Completo);
    const TablaApuestas condicionadas = e.TablaCondicionadas, reducidas = e.TablaReducidas;

    ConfigFiltros f;
    f.ParesActivos.Poner(5, true);  // 1..7 hold only three even numbers
    FiltrosActivados act{};
    act[kParesImpares] = true;
    e.Idioma = kEspanol;
    const ResultadoCalculo res = CalcularCombinacion(e, f, act, r, obs);
    EXPECT_EQ(res.fin, FinCalculo::SinCondicionadas);
    EXPECT_EQ(res.mensaje, 12);
    EXPECT_EQ(res.texto, TextoMensaje(12, kEspanol));
    EXPECT_EQ(res.condicionadas, 0);
    EXPECT_EQ(res.reducidas, 0);
    EXPECT_EQ(res.totales.reducidas, 0);
    EXPECT_EQ(res.eliminadasPorFiltro[kParesImpares], 21);
    EXPECT_TRUE(e.TablaCondicionadas == condicionadas);
    EXPECT_TRUE(e.TablaReducidas == reducidas);
    EXPECT_FALSE(e.Calculando);
}

TEST(CalcularCombinacion, DesdeFichero) {
    EstadoPrograma e;
    e.modo = ModoBase::DesdeFichero;
    for (int x : {4, 9, 17, 23, 30, 36, 44}) e.base.MarcarNumero(x, true);
    for (int s : {1, 2, 3}) e.base.MarcarEstrella(s, true);
    const uint8_t importadas[3][5] = {{4, 9, 17, 23, 30}, {4, 9, 17, 23, 44}, {17, 23, 30, 36, 44}};
    e.TablaImportadas.Redimensionar(3, 5);
    for (int32_t r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c) e.TablaImportadas(r, c) = importadas[r - 1][c - 1];
    e.NumApuestasImportadas = 3;
    ConfigFiltros f;
    ConfigReduccion r = SinReducir();
    r.Estrellas = kEstrellas2n;  // from file the stars are always dealt in turn
    Registro obs;
    const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs);
    ASSERT_EQ(res.fin, FinCalculo::Completo);
    EXPECT_FALSE(e.SistemaCompleto);
    EXPECT_EQ(res.iniciales, 3);
    EXPECT_EQ(res.totales.multiplicador, 1);
    ASSERT_EQ(e.TablaReducidas.Filas(), 3);
    EXPECT_EQ(e.TablaCondicionadas(3, 1), 3);  // 17 is base position 3
    for (int32_t fila = 1; fila <= 3; ++fila)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(e.TablaReducidas(fila, c), importadas[fila - 1][c - 1]);
    EXPECT_EQ(e.TablaReducidas(3, 6), 2);  // third pair of (1,2), (1,3), (2,3)
    EXPECT_EQ(e.TablaReducidas(3, 7), 3);
}

TEST(CalcularCombinacion, FalloDejaLosContadoresACeroYNadaAMedias) {
    // An imported number outside the base selection cannot become a position.
    EstadoPrograma e;
    e.modo = ModoBase::DesdeFichero;
    for (int x : {1, 2, 3, 4, 5, 6}) e.base.MarcarNumero(x, true);
    e.base.MarcarEstrella(1, true);
    e.base.MarcarEstrella(2, true);
    e.TablaImportadas.Redimensionar(1, 5);
    const uint8_t fila[] = {1, 2, 3, 4, 49};
    for (int c = 1; c <= 5; ++c) e.TablaImportadas(1, c) = fila[c - 1];
    e.NumApuestasImportadas = 1;
    e.TablaReducidas.Redimensionar(4, 7);
    e.numApuestasReducidas = 4;
    ConfigFiltros f;
    ConfigReduccion r = SinReducir();
    Registro obs;
    const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs);
    EXPECT_EQ(res.fin, FinCalculo::Error);
    EXPECT_EQ(res.texto.rfind("ERROR: ", 0), 0u);
    EXPECT_EQ(res.condicionadas, 0);
    EXPECT_EQ(res.reducidas, 0);
    EXPECT_EQ(e.NumApuestasCondicionadas, 0);
    EXPECT_EQ(e.numApuestasReducidas, 0);
    EXPECT_TRUE(e.TablaIniciales.Vacia());
    EXPECT_TRUE(e.TablaReducidas.Vacia());
    EXPECT_FALSE(e.Calculando);
    EXPECT_EQ(obs.eventos, (std::vector<std::string>{"espera", "fin-espera"}));
}

// With filters on 25..28 numbers the pipeline's reduction gives what the plain reference gives
// on the same conditioned bets, and the stars are laid out as their type says.
TEST(CalcularCombinacion, ReduccionFiltradaComoLaReferencia) {
    struct {
        int n;
        int16_t estrellas;
        int32_t multiplicador;
    } casos[] = {{25, kEstrellas2n, 6}, {26, kEstrellas1n1, 2}, {28, kEstrellasSecuential, 1}};
    for (const auto& c : casos) {
        ConfigFiltros f;
        f.ParesActivos.Poner(0, true);
        f.ParesActivos.Poner(5, true);
        FiltrosActivados act{};
        act[kParesImpares] = true;
        EstadoPrograma e;
        Seleccionar(e, c.n, 4);
        ConfigReduccion r;
        r.Tipo = 1;
        r.Porcentaje = "100";
        r.ActivarCiclos = true;
        r.Estrellas = c.estrellas;
        Registro obs;
        obs.maxCiclos = 2;
        const ResultadoCalculo res = CalcularCombinacion(e, f, act, r, obs);
        ASSERT_EQ(res.fin, FinCalculo::Completo);
        EXPECT_TRUE(res.detenido);
        EXPECT_EQ(res.totales.multiplicador, c.multiplicador);
        ASSERT_GT(res.reducidas, 0);

        // The same conditioned bets through the reference.
        EstadoPrograma ref;
        Seleccionar(ref, c.n, 4);
        ref.CargarNumerosBase();
        ref.TablaCondicionadas = e.TablaCondicionadas;
        ref.SistemaCompleto = false;
        ConfigReduccion rr = r;
        prueba::Registro obsRef(ref, 2);
        referencia::Reduccion(ref, rr, obsRef).Ejecutar();
        ASSERT_FALSE(obsRef.publicados.empty());
        const TablaApuestas& mejor = obsRef.publicados.back().tabla;
        const int32_t R = mejor.Filas();
        EXPECT_EQ(res.reducidas, R);
        EXPECT_EQ(res.cicloResultado, obsRef.publicados.back().ciclo);

        const auto pares = GenerarParesEstrellas(e.base, c.estrellas);
        const bool unaPorFila = c.estrellas == kEstrellasSecuential;
        const int32_t filas = unaPorFila ? R : R * static_cast<int32_t>(pares.size());
        ASSERT_EQ(e.TablaReducidas.Filas(), filas);
        EXPECT_EQ(res.totales.reducidas, filas);
        for (int32_t i = 1; i <= filas; ++i) {
            const int32_t fila = unaPorFila ? i : (i - 1) % R + 1;
            const auto& par = pares[static_cast<std::size_t>(
                unaPorFila ? (i - 1) % static_cast<int32_t>(pares.size()) : (i - 1) / R)];
            for (int col = 1; col <= 5; ++col) ASSERT_EQ(e.TablaReducidas(i, col), mejor(fila, col)) << i;
            ASSERT_EQ(e.TablaReducidas(i, 6), par[0]) << i;
            ASSERT_EQ(e.TablaReducidas(i, 7), par[1]) << i;
        }
    }
}

}  // namespace
}  // namespace orbimalla

namespace orbimalla {
namespace {

// Stops the reduction after its first cycle; the optimisation phase then runs on its move budget
// unless `pararOptimizacion`.
class RegistroOptimizacion : public ObservadorCalculo {
  public:
    void MostrarCiclo(int64_t ciclo) override { ultimoCiclo = ciclo; }
    void PublicarResultado(int32_t k, int64_t) override {
        eventos.push_back("resultado " + std::to_string(k));
    }
    void IniciarOptimizacion(int32_t voraz, double segundos) override {
        optimizando = true;
        eventos.push_back("optimizar " + std::to_string(voraz) + " " +
                          std::to_string(static_cast<int>(segundos)));
    }
    void PublicarOptimizacion(int32_t k) override { ultimoOptimizado = k; }
    void CerrarVentanaReduccion() override { eventos.push_back("cerrar"); }
    bool Detener() override { return optimizando ? pararOptimizacion : ultimoCiclo >= 1; }

    std::vector<std::string> eventos;
    int64_t ultimoCiclo = 0;
    bool optimizando = false;
    bool pararOptimizacion = false;
    int32_t ultimoOptimizado = 0;
};

// Every five of the base numbers shares four with some reduced combination.
bool CubreLaBase(const EstadoPrograma& e) {
    TablaApuestas todas;
    const int32_t N = GenerarCombinaciones(e.NumNumerosBase, 5, 5, todas);
    for (int32_t t = 1; t <= N; ++t) {
        bool cubierta = false;
        for (int32_t r = 1; r <= e.numApuestasReducidas && !cubierta; ++r) {
            int comunes = 0;
            for (int a = 1; a <= 5; ++a)
                for (int b = 1; b <= 5; ++b)
                    comunes += e.NumeroBase(todas(t, a)) == e.TablaReducidas(r, b) ? 1 : 0;
            cubierta = comunes >= 4;
        }
        if (!cubierta) return false;
    }
    return true;
}

TEST(CalcularCombinacion, ElOptimizadorSigueAUnaReduccionDetenidaYReduceMas) {
    EstadoPrograma e;
    for (int x = 3; x <= 25; x += 2) e.base.MarcarNumero(x, true);  // 12 numbers that are not positions
    e.base.MarcarEstrella(2, true);
    e.base.MarcarEstrella(7, true);
    ConfigFiltros f;
    ConfigReduccion r;
    r.Tipo = 1;
    r.Porcentaje = "100";
    r.ActivarCiclos = true;  // endless until stopped
    r.optimizar = true;
    r.segundosOptimizacion = 60;
    OpcionesOptimizacion opciones;
    opciones.movimientos = 3000;
    opciones.hilos = 2;
    RegistroOptimizacion obs;
    const ResultadoCalculo res = CalcularCombinacion(e, f, FiltrosActivados{}, r, obs, opciones);
    ASSERT_EQ(res.fin, FinCalculo::Completo);
    ASSERT_GE(obs.eventos.size(), 3u);
    const int32_t voraz = res.reducidasVoraz;
    EXPECT_EQ(obs.eventos[obs.eventos.size() - 2], "optimizar " + std::to_string(voraz) + " 60");
    EXPECT_EQ(obs.eventos.back(), "cerrar");
    EXPECT_TRUE(res.optimizado);
    EXPECT_LT(res.reducidas, voraz);
    EXPECT_EQ(obs.ultimoOptimizado, res.reducidas);
    EXPECT_EQ(e.numApuestasReducidas, res.reducidas);
    EXPECT_EQ(e.optimizadaDesde, voraz);
    EXPECT_TRUE(CubreLaBase(e));
    ASSERT_EQ(e.TablaReducidas.Filas(), res.reducidas);  // one star pair
    for (int32_t f2 = 1; f2 <= e.TablaReducidas.Filas(); ++f2) {
        EXPECT_EQ(e.TablaReducidas(f2, 6), 2);
        EXPECT_EQ(e.TablaReducidas(f2, 7), 7);
    }

    // Stopped as soon as it starts, the reduction's own result stays.
    EstadoPrograma e2;
    e2.base = e.base;
    RegistroOptimizacion parado;
    parado.pararOptimizacion = true;
    ConfigReduccion r2 = r;
    const ResultadoCalculo res2 = CalcularCombinacion(e2, f, FiltrosActivados{}, r2, parado, opciones);
    EXPECT_TRUE(res2.optimizado);
    EXPECT_TRUE(res2.optimizacionDetenida);
    EXPECT_EQ(res2.reducidas, res2.reducidasVoraz);
    EXPECT_EQ(e2.optimizadaDesde, 0);
    EXPECT_TRUE(CubreLaBase(e2));

    // Type "5 (n)" has nothing to shrink: no optimisation phase.
    EstadoPrograma e3;
    e3.base = e.base;
    ConfigReduccion r3 = r;
    r3.Tipo = 0;
    r3.Porcentaje = "50";
    r3.ActivarCiclos = false;
    RegistroOptimizacion sin;
    const ResultadoCalculo res3 = CalcularCombinacion(e3, f, FiltrosActivados{}, r3, sin, opciones);
    EXPECT_FALSE(res3.optimizado);
    EXPECT_FALSE(sin.optimizando);
}

}  // namespace
}  // namespace orbimalla
