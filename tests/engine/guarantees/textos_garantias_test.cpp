#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "guarantees/textos_garantias.h"
#include "messages/catalogo_mensajes.h"

using namespace orbimalla;

namespace {

const Separadores kC = SeparadoresC();

// Base 3 8 15 22 41 44 and the one bet 3 8 15 22 41, evaluated at level k of the total system.
ResultadoGarantias UnaApuesta(int k) {
    EstadoPrograma e;
    for (int n : {3, 8, 15, 22, 41, 44}) e.base.MarcarNumero(n, true);
    e.CargarNumerosBase();
    e.TablaReducidas.Redimensionar(1, 7);
    const uint8_t a[] = {3, 8, 15, 22, 41, 1, 2};
    std::copy(a, a + 7, e.TablaReducidas.Fila(1));
    TablaApuestas esc;
    ResultadoGarantias r;
    EXPECT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, k, SinProgreso(), r, esc));
    return r;
}

// The 21 bets of the full system of 7 numbers, at level 5.
ResultadoGarantias SistemaTotalEntero() {
    EstadoPrograma e;
    for (int n = 1; n <= 7; ++n) e.base.MarcarNumero(n, true);
    e.CargarNumerosBase();
    TablaApuestas total;
    GenerarCombinaciones(7, 5, 5, total);
    e.TablaReducidas.Redimensionar(total.Filas(), 7);
    for (int f = 1; f <= total.Filas(); ++f) e.PosicionesANumeros(total.Fila(f), e.TablaReducidas.Fila(f));
    TablaApuestas esc;
    ResultadoGarantias r;
    EXPECT_TRUE(CalcularGarantias(e, SistemaGarantias::Total, 5, SinProgreso(), r, esc));
    return r;
}

std::string Leer(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(TextosGarantias, NivelUnoSoloFilasUnoYCeroEnAmbosIdiomas) {
    const ResultadoGarantias r = UnaApuesta(1);
    EXPECT_EQ(TextoCuentaGarantia(r, 1), "5");
    EXPECT_EQ(TextoCuentaGarantia(r, 0), "1");
    EXPECT_EQ(TextoPorcentajeGarantia(r, 1, kEspanol, kC), "083.333% 1 si 1");
    EXPECT_EQ(TextoPorcentajeGarantia(r, 0, kIngles, kC), "100.000% 0 if 1");
    EXPECT_EQ(TextoPorcentajeGarantia(r, 1, kEspanol, SeparadoresEspana()), "083,333% 1 si 1");
    EXPECT_EQ(TextoCeldaGarantia(r, 1, 1), "1-1");
    EXPECT_EQ(TextoCeldaGarantia(r, 1, 0), "0-0");
    EXPECT_EQ(TextoCeldaGarantia(r, 2, 0), "");
    EXPECT_EQ(TextoResumenGarantias(r, kEspanol, kC),
              "083.333% 1 si 1  1-1 de 1, 0-0 de 0\r\n"
              "100.000% 0 si 1  1-1 de 0");
    EXPECT_EQ(TextoResumenGarantias(r, kIngles, kC),
              "083.333% 1 if 1  1-1 of 1, 0-0 of 0\r\n"
              "100.000% 0 if 1  1-1 of 0");
}

// Every scenario reaches 5: the rows below are visible but empty, and give only their percentage.
TEST(TextosGarantias, FilasVisiblesSinEscenarios) {
    const ResultadoGarantias r = SistemaTotalEntero();
    EXPECT_EQ(TextoCeldaGarantia(r, 5, 5), "1-1");
    EXPECT_EQ(TextoPorcentajeGarantia(r, 5, kEspanol, kC), "100.000% 5 si 5");
    EXPECT_EQ(TextoCuentaGarantia(r, 3), "0");
    EXPECT_EQ(TextoCeldaGarantia(r, 3, 3), "");
    EXPECT_EQ(TextoResumenGarantias(r, kEspanol, SeparadoresEspana()),
              "100,000% 5 si 5  1-1 de 5, 10-10 de 4, 10-10 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
              "100,000% 4 si 5\r\n"
              "100,000% 3 si 5\r\n"
              "100,000% 2 si 5\r\n"
              "100,000% 1 si 5\r\n"
              "100,000% 0 si 5");
    EXPECT_EQ(TextoResumenGarantias(r, kIngles, kC).substr(0, 39), "100.000% 5 if 5  1-1 of 5, 10-10 of 4, ");
}

TEST(TextosGarantias, TextoDeParada) {
    EXPECT_EQ(TextoGarantiasDetenidas(kEspanol), "Proceso de cálculo de porcentajes/garantías detenido");
    EXPECT_EQ(TextoGarantiasDetenidas(kIngles),
              "Process of calculation of guarantees and percentages stopped");
}

TEST(InformeGarantias, RellenarCampo) {
    EXPECT_EQ(RellenarCampo("12", 6, 'D'), "    12");
    EXPECT_EQ(RellenarCampo("12", 6, 'I'), "12    ");
    EXPECT_EQ(RellenarCampo("123456", 6, 'D'), "123456");
    EXPECT_EQ(RellenarCampo("1234567", 6, 'I'), "      ");
    EXPECT_EQ(RellenarCampo("", 4, 'D'), "    ");
}

TEST(InformeGarantias, NivelUnoDosLineasConSusHuecos) {
    const ResultadoGarantias r = UnaApuesta(1);
    const std::string esperado = std::string(9, ' ') + "5" + " 083.333% 1 si 1" + std::string(52, ' ') +
                                 "1     -     1" + "0     -     0" + "\r\n" + std::string(9, ' ') + "1" +
                                 " 100.000% 0 si 1" + std::string(65, ' ') + "1     -     1" + "\r\n\r\n";
    EXPECT_EQ(TextoInformeGarantias(r, kEspanol, kC), esperado);
    EXPECT_EQ(NombreInformeGarantias(r.nivel), "ORBIMA_GARANTIAS_si1.txt");

    const auto carpeta = std::filesystem::path(testing::TempDir()) / "informes_garantias";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const InformeEscrito escrito = EscribirInformeGarantias(r, kEspanol, kC, carpeta);
    ASSERT_TRUE(escrito.ok) << escrito.descripcion;
    EXPECT_EQ(escrito.ruta, carpeta / "ORBIMA_GARANTIAS_si1.txt");
    EXPECT_EQ(Leer(escrito.ruta), esperado);
    // Replaced, not appended to.
    ASSERT_TRUE(EscribirInformeGarantias(r, kEspanol, kC, carpeta).ok);
    EXPECT_EQ(Leer(escrito.ruta), esperado);
    int ficheros = 0;  // no temporary file left beside it
    for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(carpeta)) ++ficheros;
    EXPECT_EQ(ficheros, 1);
}

TEST(InformeGarantias, FilasVaciasTerminanTrasElHuecoYCamposLargosEnBlanco) {
    const std::string t = TextoInformeGarantias(SistemaTotalEntero(), kIngles, kC);
    const std::string cuatro = std::string(9, ' ') + "0" + " 100.000% 4 if 5" + std::string(13, ' ') + "\r\n";
    EXPECT_NE(t.find("\r\n" + cuatro), std::string::npos);
    EXPECT_EQ(t.substr(0, 26 + 13), std::string(8, ' ') + "21" + " 100.000% 5 if 5" + "1     -     1");

    ResultadoGarantias r;
    r.Reiniciar(5);
    r.filas[5].escenarios = 1;
    for (int j = 0; j <= 5; ++j) {
        r.filas[5].minimo[j] = 1234567;  // seven digits: blanks
        r.filas[5].maximo[j] = 123456;   // six: fits
    }
    r.filas[4].escenarios = -1000000000;  // eleven characters for a field of ten
    const std::string largo = TextoInformeGarantias(r, kEspanol, kC);
    EXPECT_EQ(largo.substr(26, 13), "      -123456");
    EXPECT_EQ(largo.substr(largo.find("\r\n") + 2, 10), std::string(10, ' '));
}

TEST(InformeGarantias, FalloAlEscribirEsElMensaje8) {
    const auto carpeta = std::filesystem::path(testing::TempDir()) / "no_existe" / "tampoco";
    const InformeEscrito escrito = EscribirInformeGarantias(UnaApuesta(2), kEspanol, kC, carpeta);
    EXPECT_FALSE(escrito.ok);
    EXPECT_FALSE(escrito.descripcion.empty());
    EXPECT_EQ(escrito.TextoError(kEspanol),
              "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + escrito.descripcion + ")");
    EXPECT_EQ(escrito.TextoError(kIngles).rfind("ERROR WHEN GENERATING THE FILE ON NOTEPAD (", 0), 0u);
}

TEST(InformeGarantias, TodosLosNivelesEscribeCincoFicherosOSeDetiene) {
    EstadoPrograma e;
    for (int n = 1; n <= 25; ++n) e.base.MarcarNumero(n, true);
    e.CargarNumerosBase();
    e.TablaReducidas.Redimensionar(2, 7);
    const uint8_t a[] = {1, 2, 3, 4, 5, 1, 2}, b[] = {6, 7, 8, 9, 10, 1, 2};
    std::copy(a, a + 7, e.TablaReducidas.Fila(1));
    std::copy(b, b + 7, e.TablaReducidas.Fila(2));
    const auto carpeta = std::filesystem::path(testing::TempDir()) / "informes_todos";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    TablaApuestas esc;
    std::vector<int> vistos;
    const TodosLosNiveles t =
        CalcularTodosLosNiveles(e, kEspanol, kC, carpeta, SinProgreso(), esc,
                                [&](const ResultadoGarantias& r) { vistos.push_back(r.nivel); });
    EXPECT_TRUE(t.completo);
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.resultado.nivel, 5);
    EXPECT_EQ(t.resultado.escenarios, 53130);  // C(25,5)
    ASSERT_EQ(t.informes.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(t.informes[k - 1].ok);
        EXPECT_TRUE(std::filesystem::exists(carpeta / ("ORBIMA_GARANTIAS_si" + std::to_string(k) + ".txt")));
    }
    // Level 4 (C(25,4) = 12650 scenarios) is stopped at its 300th scenario: levels 1..3 only.
    struct AlNivelCuatro : Progreso {
        int preguntas = 0;
        // Levels 1..3 ask 0 + 1 + 7 times (25, 300 and 2300 scenarios).
        bool Detener() override { return ++preguntas > 8; }
    } parada;
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const TodosLosNiveles detenido = CalcularTodosLosNiveles(e, kIngles, kC, carpeta, parada, esc);
    EXPECT_FALSE(detenido.completo);
    EXPECT_EQ(detenido.informes.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(carpeta / "ORBIMA_GARANTIAS_si3.txt"));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "ORBIMA_GARANTIAS_si4.txt"));
}
