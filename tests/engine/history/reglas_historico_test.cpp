// Past draws under both star pools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "history/almacen_historico.h"
#include "history/frecuencias_historico.h"
#include "history/informes_historico.h"
#include "history/lectura_historico.h"
#include "history/textos_historico.h"

namespace orbimalla {
namespace {

// Undated draws follow the rules in force (dated ones the game's era, tested apart).
constexpr const char* kSorteos =
    "3;17;22;41;48;2;9\n"
    "1;2;3;4;5;1;12\n"
    "1;2;3;4;6;12;13\n";

TEST(HistoricoReglas, LaEstrellaDoceSoloConDoce) {
    const LecturaHistorico once = LeerHistoricoTexto(kSorteos);
    ASSERT_EQ(once.sorteos.size(), 1u);
    ASSERT_EQ(once.erroneas.size(), 2u);
    // Both lines fail for the same reason: the report summarises them.
    EXPECT_NE(TextoInformeLectura(once, kIngles).find("2 lines from line 2: star outside 1-11\n"),
              std::string::npos)
        << TextoInformeLectura(once, kIngles);

    const LecturaHistorico doce = LeerHistoricoTexto(kSorteos, 12);
    ASSERT_EQ(doce.sorteos.size(), 2u);
    ASSERT_EQ(doce.erroneas.size(), 1u);
    EXPECT_EQ(doce.erroneas[0], (LineaErronea{3, MotivoLinea::EstrellaFueraIntervalo, "13", 0, 12}));
    EXPECT_NE(TextoInformeLectura(doce, kEspanol).find("Línea 3: estrella fuera del intervalo 1-12 (13)"),
              std::string::npos);

    const FrecuenciasHistorico f = ContarFrecuenciasHistorico(doce.sorteos, 0, 12);
    EXPECT_EQ(f.Estrellas[11], 1);
    EXPECT_EQ(f.ausenciaEstrellas[11], 0);  // in the latest draw
    const std::string informe = InformeFrecuenciasHistorico(f, kEspanol, SeparadoresC());
    EXPECT_NE(informe.find("\n 12 "), std::string::npos);
    // Under 11 stars the report lists eleven stars, as always.
    const std::string informe11 =
        InformeFrecuenciasHistorico(ContarFrecuenciasHistorico(once.sorteos, 0), kEspanol, SeparadoresC());
    const std::string estrellas11 = informe11.substr(informe11.find("ESTRELLAS:"));
    EXPECT_NE(estrellas11.find("\n 11 "), std::string::npos);
    EXPECT_EQ(estrellas11.find("\n 12 "), std::string::npos);
}

TEST(HistoricoReglas, ElAlmacenConservaLaEstrellaDoceTrasVolverAOnce) {
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("orbimalla_reglas_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const auto fichero = carpeta / "historico.csv";
    std::ofstream(fichero) << "2024-01-09;1;2;3;4;5;1;12\n";
    const LecturaHistorico l = CargarAlmacen(fichero);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.sorteos.size(), 1u);
    EXPECT_TRUE(l.erroneas.empty());
    std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace orbimalla
