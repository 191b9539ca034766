// The store of draws: merging later imports, its order, and safe writing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "history/almacen_historico.h"

using namespace orbimalla;
namespace fs = std::filesystem;

namespace {

Sorteo S(FechaSorteo fecha, uint8_t primero, uint8_t estrella = 1) {
    Sorteo s;
    s.fecha = fecha;
    s.Numeros = {primero, 20, 30, 40, 50};
    s.Estrellas = {estrella, 11};
    return s;
}

class Almacen : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("orbimalla_almacen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST(FusionarSorteos, MismaFechaYCombinacionUnaVez) {
    std::vector<Sorteo> h = {S(20240105, 1), S(20240102, 2)};
    OrdenarHistorico(h);
    ASSERT_EQ(h[0].fecha, 20240102);

    // Later import: one already held, one twice, one new and older, one undated, one same date
    // with another combination.
    const std::vector<Sorteo> nuevos = {S(20240105, 1), S(20231229, 3), S(20231229, 3),
                                        S(0, 4),        S(0, 4),        S(20240102, 5)};
    const ResultadoFusion r = FusionarSorteos(h, nuevos);
    EXPECT_EQ(r.anadidos, 3);
    EXPECT_EQ(r.yaPresentes, 3);
    EXPECT_EQ(r.fechasEnConflicto, 1);
    const std::vector<Sorteo> esperado = {S(20231229, 3), S(20240102, 2), S(20240102, 5), S(20240105, 1),
                                          S(0, 4)};
    EXPECT_EQ(h, esperado);

    // Merging the same again changes nothing.
    const ResultadoFusion otra = FusionarSorteos(h, nuevos);
    EXPECT_EQ(otra.anadidos, 0);
    EXPECT_EQ(h, esperado);

    const ResumenHistorico res = Resumir(h);
    EXPECT_EQ(res.sorteos, 5);
    EXPECT_EQ(res.sinFecha, 1);
    EXPECT_EQ(res.primera, 20231229);
    EXPECT_EQ(res.ultima, 20240105);
    EXPECT_EQ(TextoResumen(res, kEspanol), "5 sorteos, del 29/12/2023 al 05/01/2024 (1 sin fecha)");
    EXPECT_EQ(TextoResumen(Resumir({}), kIngles), "0 draws");
}

TEST_F(Almacen, IdaYVueltaPorElFichero) {
    const fs::path almacen = dir_ / "sub" / "historico.csv";
    std::vector<Sorteo> h;
    const auto vacio = CargarAlmacen(almacen);  // missing: an empty history, no error
    EXPECT_TRUE(vacio.ok);
    EXPECT_TRUE(vacio.sorteos.empty());

    const std::vector<Sorteo> nuevos = {S(20240105, 1, 2), S(0, 7, 3), S(20200101, 9, 10)};
    const ResultadoGuardado g = FusionarYGuardar(h, nuevos, almacen, kEspanol);
    ASSERT_TRUE(g.escritura.ok) << g.escritura.descripcion;
    EXPECT_EQ(g.fusion.anadidos, 3);
    const LecturaHistorico l = CargarAlmacen(almacen);
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.erroneas.empty());
    EXPECT_EQ(l.lineaCabecera, 1);
    EXPECT_EQ(l.sorteos, h);
    EXPECT_EQ(h.front().fecha, 20200101);
    EXPECT_EQ(h.back().fecha, 0);
}

// When the store cannot be written the history in memory stays as it was, and so does the file.
TEST_F(Almacen, EscrituraFallidaNoCambiaNada) {
    fs::create_directories(dir_);
    const fs::path bloqueo = dir_ / "es_un_fichero";
    std::ofstream(bloqueo) << "x";
    std::vector<Sorteo> h = {S(20240105, 1)};
    const auto antes = h;
    const ResultadoGuardado g = FusionarYGuardar(h, {S(20240108, 2)}, bloqueo / "historico.csv", kIngles);
    EXPECT_FALSE(g.escritura.ok);
    EXPECT_FALSE(g.escritura.descripcion.empty());
    EXPECT_EQ(h, antes);

    const fs::path almacen = dir_ / "historico.csv";
    ASSERT_TRUE(FusionarYGuardar(h, {S(20240108, 2)}, almacen, kIngles).escritura.ok);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<Sorteo> h2 = h;
    const ResultadoGuardado g2 = FusionarYGuardar(h2, {S(20240112, 3)}, almacen, kIngles);
    fs::permissions(dir_, fs::perms::owner_all);
#ifndef _WIN32               // read-only folders are a POSIX notion; Windows ignores these bits on folders
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_FALSE(g2.escritura.ok);
        EXPECT_EQ(h2, h);
        EXPECT_EQ(CargarAlmacen(almacen).sorteos, h);
    }
#endif
}
