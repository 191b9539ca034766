// Runs the real orbimalla-cli binary and compares its output with values worked out by hand.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Ejecucion {
    int salida = -1;
    std::string out;
    std::string err;
    json Json() const { return json::parse(out); }
};

std::string Fixture(const std::string& nombre) {
    return std::string(ORBIMALLA_FIXTURES) + "/cli/" + nombre;
}

Ejecucion Ejecutar(const std::string& argumentos) {
    const fs::path err = fs::temp_directory_path() / ("orbimalla_cli_err_" + std::to_string(::getpid()));
    const std::string orden = std::string(ORBIMALLA_CLI) + " " + argumentos + " 2>" + err.string();
    Ejecucion e;
    FILE* p = ::popen(orden.c_str(), "r");
    if (!p) return e;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) e.out.append(buf.data(), n);
    const int estado = ::pclose(p);
    e.salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    std::ifstream f(err);
    std::stringstream ss;
    ss << f.rdbuf();
    e.err = ss.str();
    fs::remove(err);
    return e;
}

TEST(CliCalc, SinReduccionDaElSistemaCompleto) {
    const auto e = Ejecutar("calc " + Fixture("siete_sin_reduccion.xml") + " --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["initial"], 21);
    EXPECT_EQ(j["conditioned"], 21);
    EXPECT_EQ(j["reduced"], 21);
    EXPECT_EQ(j["multiplier"], 1);  // two stars, "2 (n)": one pair
    EXPECT_EQ(j["total"], 21);
    EXPECT_EQ(j["complete_system"], true);
    EXPECT_EQ(j["cycles"], 0);
    EXPECT_TRUE(j["best_cycle"].is_null());
    EXPECT_TRUE(j["message"].is_null());
    ASSERT_EQ(j["eliminated"].size(), 10u);
    for (const auto& v : j["eliminated"]) EXPECT_TRUE(v.is_null());
    ASSERT_EQ(j["bets"].size(), 21u);
    EXPECT_EQ(j["bets"][0], json({1, 2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(j["bets"][20], json({3, 4, 5, 6, 7, 1, 2}));
}

// Sums 15..20 over 1..7 keep the twelve bets whose two missing numbers add up to 8 or more; the
// reduction "4 (n-1)" then covers each of them with a bet sharing at least four numbers.
TEST(CliCalc, FiltroYReduccionCubrenLasCondicionadas) {
    const fs::path salida = fs::temp_directory_path() / "orbimalla_cli_apuestas.txt";
    const auto e =
        Ejecutar("calc " + Fixture("siete_suma_reducida.xml") + " --json --bets-out " + salida.string());
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["initial"], 21);
    EXPECT_EQ(j["eliminated"][6], 9);
    EXPECT_TRUE(j["eliminated"][0].is_null());
    EXPECT_EQ(j["conditioned"], 12);
    EXPECT_EQ(j["complete_system"], false);
    EXPECT_EQ(j["best_cycle"], 1);
    const int r = j["reduced"];
    EXPECT_GT(r, 0);
    EXPECT_LT(r, 12);
    ASSERT_EQ(j["bets"].size(), static_cast<std::size_t>(r));

    std::vector<std::set<int>> elegidas;
    for (const auto& b : j["bets"]) elegidas.push_back({b[0], b[1], b[2], b[3], b[4]});
    int cubiertas = 0;
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) {
            if (a + b < 8) continue;  // eliminated by the sum filter
            std::set<int> apuesta;
            for (int x = 1; x <= 7; ++x)
                if (x != a && x != b) apuesta.insert(x);
            for (const auto& el : elegidas) {
                int comunes = 0;
                for (int x : apuesta) comunes += el.count(x);
                if (comunes >= 4) {
                    ++cubiertas;
                    break;
                }
            }
        }
    EXPECT_EQ(cubiertas, 12);

    // The bets file reads back as the same bets, one per line with CR LF.
    std::ifstream f(salida, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), {});
    char primera[32];
    const auto& b0 = j["bets"][0];
    std::snprintf(primera, sizeof primera, "%02d %02d %02d %02d %02d %02d %02d\r\n", b0[0].get<int>(),
                  b0[1].get<int>(), b0[2].get<int>(), b0[3].get<int>(), b0[4].get<int>(), b0[5].get<int>(),
                  b0[6].get<int>());
    EXPECT_EQ(texto.substr(0, 22), primera);
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), r);
    const auto leido = Ejecutar("import " + salida.string() + " --json");
    ASSERT_EQ(leido.salida, 0) << leido.err;
    EXPECT_EQ(leido.Json()["distinct"], r);
    fs::remove(salida);
}

// Every five-subset of 1..12 shares four numbers with some bet of `bets`.
bool CubreDoceConCuatro(const json& bets) {
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                for (int d = c + 1; d <= 12; ++d)
                    for (int x = d + 1; x <= 12; ++x) {
                        const std::set<int> apuesta{a, b, c, d, x};
                        bool cubierta = false;
                        for (const auto& el : bets) {
                            int comunes = 0;
                            for (int k = 0; k < 5; ++k) comunes += apuesta.count(el[k].get<int>()) ? 1 : 0;
                            cubierta |= comunes >= 4;
                        }
                        if (!cubierta) return false;
                    }
    return true;
}

TEST(CliCalc, ElOptimizadorReduceSinPerderLaGarantia) {
    const auto voraz = Ejecutar("calc " + Fixture("doce_cubrir_cuatro.xml") + " --json");
    ASSERT_EQ(voraz.salida, 0) << voraz.err;
    const json v = voraz.Json();
    EXPECT_EQ(v["optimized"], false);
    EXPECT_EQ(v["greedy_reduced"], v["reduced"]);

    const auto e =
        Ejecutar("calc " + Fixture("doce_cubrir_cuatro.xml") + " --json --optimize 2 --seed 3 --threads 2");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["optimized"], true);
    EXPECT_EQ(j["greedy_reduced"], v["reduced"]);
    const int r = j["reduced"];
    EXPECT_LT(r, v["reduced"].get<int>());
    ASSERT_EQ(j["bets"].size(), static_cast<std::size_t>(r));
    EXPECT_EQ(j["total"], r);  // two stars: one pair per combination
    EXPECT_TRUE(CubreDoceConCuatro(j["bets"]));

    const auto texto = Ejecutar("calc " + Fixture("doce_cubrir_cuatro.xml") + " --optimize 1 --lang en");
    ASSERT_EQ(texto.salida, 0) << texto.err;
    EXPECT_NE(texto.out.find("Optimised from: " + std::to_string(v["reduced"].get<int>())), std::string::npos)
        << texto.out;
}

// Runs the program as Ejecutar does and sends it SIGINT after `espera`, as Ctrl+C would.
Ejecucion EjecutarYDetener(const std::string& argumentos, std::chrono::milliseconds espera) {
    const fs::path dir = fs::temp_directory_path() / ("orbimalla_cli_senal_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string orden = "exec " + std::string(ORBIMALLA_CLI) + " " + argumentos + " >" +
                              (dir / "out").string() + " 2>" + (dir / "err").string();
    Ejecucion e;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::execl("/bin/sh", "sh", "-c", orden.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (hijo < 0) return e;
    std::this_thread::sleep_for(espera);
    ::kill(hijo, SIGINT);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    e.salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    auto leer = [](const fs::path& f) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    e.out = leer(dir / "out");
    e.err = leer(dir / "err");
    fs::remove_all(dir);
    return e;
}

// Ctrl+C is one rule in every subcommand: exit 3, "stopped": true beside what was done so far,
// and a prompt end rather than the whole time budget.
TEST(CliSenal, DetenerSaleConTresYLoDiceEnElJson) {
    // calc in its optimiser phase, long after the greedy result: that result is given, and valid.
    auto inicio = std::chrono::steady_clock::now();
    const auto c = EjecutarYDetener(
        "calc " + Fixture("doce_cubrir_cuatro.xml") + " --json --optimize 60 --seed 3 --threads 2",
        std::chrono::milliseconds(1500));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));
    EXPECT_EQ(c.salida, 3) << c.err;
    const json j = c.Json();
    EXPECT_EQ(j["stopped"], true);
    EXPECT_GT(j["reduced"].get<int>(), 0);
    EXPECT_TRUE(CubreDoceConCuatro(j["bets"]));
    EXPECT_NE(c.err.find("Detenido"), std::string::npos) << c.err;

    // repair with a minute for its optimiser: stopped before it ends, it says what it had found.
    inicio = std::chrono::steady_clock::now();
    const auto r = EjecutarYDetener("repair " + Fixture("una_apuesta.txt") +
                                        " --numbers 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"
                                        " --level 5 --min-hits 3 --time-limit 60 --json --lang en",
                                    std::chrono::milliseconds(1500));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));
    EXPECT_EQ(r.salida, 3) << r.err;
    const json jr = r.Json();
    EXPECT_EQ(jr["stopped"], true);
    EXPECT_EQ(jr["before"], 1);
    EXPECT_NE(r.err.find("stopped"), std::string::npos) << r.err;
    // Its greedy cover was complete long before the signal: it comes back checked, not thrown away.
    ASSERT_FALSE(jr["after"].is_null()) << r.out << r.err;
    EXPECT_EQ(jr["holes_after"], 0);
    EXPECT_GT(jr["added"].get<int>(), 0);
    EXPECT_EQ(jr["added_bets"].size(), jr["added"].get<std::size_t>());
    EXPECT_EQ(jr["after"], 1 + jr["added"].get<int>());
}

// Going on from a saved system: every round starts from the last one's bet file and never comes
// back with more bets, nor with fewer that lose the guarantee; a start short of it is refused.
TEST(CliCalc, SeguirDesdeApuestasNuncaDevuelveMas) {
    const fs::path dir = fs::temp_directory_path() / ("orbimalla_cli_seguir_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = "calc " + Fixture("doce_cubrir_cuatro.xml") + " --json";
    std::string anterior = (dir / "voraz.txt").string();
    const auto voraz = Ejecutar(base + " --bets-out " + anterior);
    ASSERT_EQ(voraz.salida, 0) << voraz.err;
    int antes = voraz.Json()["reduced"];
    for (const char* semilla : {"1", "7", "8"}) {
        SCOPED_TRACE(semilla);
        const std::string siguiente = (dir / (std::string("ronda") + semilla + ".txt")).string();
        const auto e = Ejecutar(base + " --optimize 1 --threads 2 --seed " + semilla + " --start-from " +
                                anterior + " --bets-out " + siguiente);
        ASSERT_EQ(e.salida, 0) << e.err;
        const json j = e.Json();
        EXPECT_EQ(j["greedy_reduced"], antes);  // what the optimiser started from
        const int r = j["reduced"];
        EXPECT_LE(r, antes);
        EXPECT_TRUE(CubreDoceConCuatro(j["bets"]));
        antes = r;
        anterior = siguiente;
    }

    // Half of the last system leaves draws uncovered: refused, nothing written.
    std::ifstream todo(anterior);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(todo, l);) lineas.push_back(l);
    const std::string mitad = (dir / "mitad.txt").string();
    {
        std::ofstream o(mitad);
        for (std::size_t i = 0; i < lineas.size() / 2; ++i) o << lineas[i] << "\n";
    }
    const std::string salida = (dir / "no.txt").string();
    const auto corto = Ejecutar(base + " --optimize 1 --start-from " + mitad + " --bets-out " + salida);
    EXPECT_EQ(corto.salida, 1);
    EXPECT_NE(corto.out.find("short of the target"), std::string::npos) << corto.out << corto.err;
    EXPECT_FALSE(fs::exists(salida));
    // The start needs the optimiser.
    EXPECT_EQ(Ejecutar(base + " --start-from " + anterior).salida, 1);
    fs::remove_all(dir);
}

TEST(CliCalc, MensajesQueRechazanElCalculo) {
    struct Caso {
        const char* fixture;
        int mensaje;
        const char* texto;
    };
    for (const Caso c : {Caso{"siete_sin_supervivientes.xml", 12, "ERROR: Se han generado 0 apuestas"},
                         Caso{"cuatro_numeros.xml", 9, "AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"}}) {
        const auto e = Ejecutar(std::string("calc ") + Fixture(c.fixture) + " --json");
        EXPECT_EQ(e.salida, 1) << c.fixture;
        EXPECT_NE(e.err.find(c.texto), std::string::npos) << e.err;
        EXPECT_EQ(e.Json()["message"], c.mensaje);
    }
    const auto en = Ejecutar("calc " + Fixture("cuatro_numeros.xml") + " --lang en");
    EXPECT_EQ(en.salida, 1);
    EXPECT_NE(en.err.find("WARNING: MINIMUM 5 NUMBERS"), std::string::npos);
}

TEST(CliImport, RepetidasYEstrellas) {
    const auto e = Ejecutar("import " + Fixture("importar_repetidas.txt") + " --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["read"], 3);
    EXPECT_EQ(j["distinct"], 2);
    EXPECT_EQ(j["repeated"], 1);
    EXPECT_EQ(j["limit_reached"], false);
    EXPECT_EQ(j["numbers"], json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(j["stars"], json({1, 2, 3}));
    EXPECT_EQ(j["combinations"], json({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}));
}

TEST(CliImport, FicheroRechazado) {
    const auto e = Ejecutar("import " + Fixture("numero_fuera.txt") + " --json");
    EXPECT_EQ(e.salida, 1);
    const std::string error = e.Json()["error"];
    EXPECT_EQ(error.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u) << error;
    EXPECT_EQ(e.err.substr(0, error.size()), error);
}

// 5+2, 5+0, 4+2, 0+0, 2+1, 5+1 and 0+2 against 1 2 3 4 5 + 1 2.
TEST(CliCheck, SieteApuestasSonDosBoletos) {
    const auto e = Ejecutar("check " + Fixture("siete_apuestas.txt") + " --winning 1,2,3,4,5,1,2 --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["tickets"], 2);
    EXPECT_EQ(j["bets"], 7);
    EXPECT_DOUBLE_EQ(j["cost"].get<double>(), 14.0);
    EXPECT_EQ(j["categories"], json({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}));
    const std::string resumen = j["summary"];
    EXPECT_NE(resumen.find("14.00"), std::string::npos) << resumen;
    EXPECT_NE(resumen.find("De 5 + 2 :  1"), std::string::npos);
    const auto texto = Ejecutar("check " + Fixture("siete_apuestas.txt") + " --winning 1,2,3,4,5,1,2");
    EXPECT_EQ(texto.out, resumen + "\n");
}

TEST(CliCheck, CombinacionIncompletaYUso) {
    const auto e = Ejecutar("check " + Fixture("siete_apuestas.txt") + " --winning 1,2,3,4,0,1,2");
    EXPECT_EQ(e.salida, 1);
    EXPECT_NE(e.err.find("AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR"),
              std::string::npos);
    EXPECT_EQ(Ejecutar("check " + Fixture("siete_apuestas.txt")).salida, 2);
    EXPECT_EQ(Ejecutar("check " + Fixture("siete_apuestas.txt") + " --winning 1,2,3,4,5,1,12").salida, 2);
    EXPECT_EQ(Ejecutar("calc").salida, 2);
    EXPECT_EQ(Ejecutar("nosuch").salida, 2);
}

// One bet 1..5 against the six five-number draws of 1..6: one draw matches all five numbers,
// the other five match four.
TEST(CliGuarantees, SistemaTotalDeSeisNumeros) {
    const auto e =
        Ejecutar("guarantees " + Fixture("una_apuesta.txt") + " --numbers 1,2,3,4,5,6 --level 5 --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["scenarios"], 6);
    ASSERT_EQ(j["rows"].size(), 6u);
    EXPECT_EQ(j["rows"][0]["level"], 5);
    EXPECT_EQ(j["rows"][0]["count"], 1);
    EXPECT_NEAR(j["rows"][0]["percent"].get<double>(), 100.0 / 6, 1e-9);
    EXPECT_EQ(j["rows"][0]["percent_text"], "016.667% 5 si 5");
    EXPECT_EQ(j["rows"][0]["min"], json({1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(j["rows"][1]["count"], 5);
    EXPECT_NEAR(j["rows"][1]["percent"].get<double>(), 100.0, 1e-9);
    EXPECT_EQ(j["rows"][1]["max"], json({1, 0, 0, 0, 0}));
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(j["rows"][i]["count"], 0);
        EXPECT_TRUE(j["rows"][i]["min"].is_null());
    }
    const auto escenarios = Ejecutar("guarantees " + Fixture("una_apuesta.txt") + " --scenarios " +
                                     Fixture("tres_apuestas.txt") + " --json --lang en");
    ASSERT_EQ(escenarios.salida, 0) << escenarios.err;
    const json s = escenarios.Json();
    EXPECT_EQ(s["scenarios"], 3);
    EXPECT_EQ(s["rows"][0]["count"], 1);  // 1 2 3 4 5
    EXPECT_EQ(s["rows"][1]["count"], 1);  // 1 2 3 4 6
    EXPECT_EQ(s["rows"][5]["count"], 1);  // 10 20 30 40 50
    EXPECT_EQ(s["rows"][0]["percent_text"], "033.333% 5 if 5");
    EXPECT_EQ(Ejecutar("guarantees " + Fixture("una_apuesta.txt") + " --numbers 1,2,3").salida, 2);
}

std::string Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// 1 2 3 4 5 over the six draws of 1..6: five of them miss five hits.
TEST(CliGuarantees, HuecosYSuFichero) {
    const fs::path txt = fs::temp_directory_path() / "orbimalla_cli_huecos.txt";
    const fs::path csv = fs::temp_directory_path() / "orbimalla_cli_huecos.csv";
    const std::string base = "guarantees " + Fixture("una_apuesta.txt") + " --numbers 1,2,3,4,5,6 --level 5 ";
    const auto e = Ejecutar(base + "--holes 5 --holes-out " + txt.string() + " --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    EXPECT_EQ(e.Json()["holes"], 5);
    EXPECT_EQ(e.Json()["rows"][0]["count"], 1);
    EXPECT_EQ(Leer(txt),
              "01 02 03 04 06 01 02\r\n01 02 03 05 06 01 02\r\n01 02 04 05 06 01 02\r\n"
              "01 03 04 05 06 01 02\r\n02 03 04 05 06 01 02\r\n");
    // The file is a bet file of the program: read back as scenarios, it is the five holes again.
    const auto otra = Ejecutar("guarantees " + Fixture("una_apuesta.txt") + " --scenarios " + txt.string() +
                               " --holes 5 --json");
    ASSERT_EQ(otra.salida, 0) << otra.err;
    EXPECT_EQ(otra.Json()["scenarios"], 5);
    EXPECT_EQ(otra.Json()["holes"], 5);

    ASSERT_EQ(Ejecutar(base + "--holes 4 --holes-out " + csv.string() + " --lang en").salida, 0);
    EXPECT_EQ(Leer(csv), "N1,N2,N3,N4,N5,Hits\r\n");  // every draw of 1..6 shares four numbers with it
    const auto texto = Ejecutar(base + "--holes 5 --lang en");
    EXPECT_NE(texto.out.find("Holes (fewer than 5 hits): 5"), std::string::npos) << texto.out;
    // Level 2 scenarios are not bets: CSV only.
    const auto dos =
        Ejecutar("guarantees " + Fixture("una_apuesta.txt") +
                 " --numbers 1,2,3,9 --level 2 --holes 2 --holes-out " + txt.string() + " --json");
    EXPECT_EQ(dos.salida, 1);
    EXPECT_EQ(Ejecutar(base + "--holes-out " + txt.string()).salida, 2);  // --holes-out needs --holes
    EXPECT_EQ(
        Ejecutar("guarantees " + Fixture("una_apuesta.txt") + " --numbers 1,2,3 --level 2 --holes 3").salida,
        1);
    fs::remove(txt);
    fs::remove(csv);
}

// 1 2 3 4 5 over the draws of 1..7 at four hits: the ten draws holding 6 and 7 are holes.
TEST(CliRepair, CierraLosHuecosYElFicheroLoConfirma) {
    const fs::path salida = fs::temp_directory_path() / "orbimalla_cli_reparado.txt";
    const auto e =
        Ejecutar("repair " + Fixture("una_apuesta.txt") +
                 " --numbers 1,2,3,4,5,6,7 --level 5 --min-hits 4 --time-limit 30 --star-pair 3,9 --json"
                 " --bets-out " +
                 salida.string());
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["before"], 1);
    EXPECT_EQ(j["holes_before"], 10);
    EXPECT_EQ(j["holes_after"], 0);
    const int anadidas = j["added"];
    EXPECT_GE(anadidas, 1);
    EXPECT_EQ(j["after"], 1 + anadidas);
    // The optimiser of the added bets never returns more than the greedy cover gave it.
    const int voraz = j["greedy_added"];
    EXPECT_GE(voraz, anadidas);
    EXPECT_EQ(j["optimized"], voraz > anadidas);
    ASSERT_EQ(j["added_bets"].size(), static_cast<std::size_t>(anadidas));
    // Each added bet closes some hole, so it holds 6 or 7: without both it shares at most three
    // numbers with a draw holding them.
    for (const auto& b : j["added_bets"]) {
        ASSERT_EQ(b.size(), 5u);
        EXPECT_GE(std::count(b.begin(), b.end(), 6) + std::count(b.begin(), b.end(), 7), 1) << b;
    }
    const std::string fichero = Leer(salida);
    EXPECT_EQ(fichero.rfind("01 02 03 04 05 01 02\r\n", 0), 0u);
    EXPECT_NE(fichero.find(" 03 09\r\n"), std::string::npos);
    // The written system, judged by the guarantees command: no hole left.
    const auto g =
        Ejecutar("guarantees " + salida.string() + " --numbers 1,2,3,4,5,6,7 --level 5 --holes 4 --json");
    ASSERT_EQ(g.salida, 0) << g.err;
    EXPECT_EQ(g.Json()["holes"], 0);

    // Nothing to repair, and requests that cannot be met.
    const auto nada = Ejecutar("repair " + Fixture("una_apuesta.txt") + " --scenarios " +
                               Fixture("una_apuesta.txt") + " --min-hits 5 --json");
    ASSERT_EQ(nada.salida, 0) << nada.err;
    EXPECT_EQ(nada.Json()["added"], 0);
    EXPECT_EQ(nada.Json()["holes_after"], 0);
    EXPECT_EQ(
        Ejecutar("repair " + Fixture("una_apuesta.txt") + " --numbers 1,2,3 --level 2 --min-hits 3").salida,
        1);
    EXPECT_EQ(Ejecutar("repair " + Fixture("una_apuesta.txt") + " --numbers 1,2,3 --level 2").salida, 2);
    fs::remove(salida);
}

TEST(CliAnalyze, FrecuenciasYParejas) {
    const auto e = Ejecutar("analyze " + Fixture("tres_apuestas.txt") + " --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["bets"], 3);
    json numeros = json::array();
    for (int n = 1; n <= 50; ++n) numeros.push_back(n <= 4 ? 2 : (n == 5 || n == 6 || n % 10 == 0) ? 1 : 0);
    EXPECT_EQ(j["numbers"], numeros);
    EXPECT_EQ(j["stars"], json({3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(j["pairs"], json({{1, 2, 2}, {1, 3, 1}}));
    const auto texto = Ejecutar("analyze " + Fixture("tres_apuestas.txt") + " --percent");
    ASSERT_EQ(texto.salida, 0);
    EXPECT_NE(texto.out.find("33.33 %"), std::string::npos) << texto.out;
}

// Four draws (newest first, one repeated, one bad line) against the base 1..7 with sums 15..20 and
// against three bets, worked by hand.
TEST(CliHistory, FiltrosApuestasYFrecuencias) {
    const auto e =
        Ejecutar("history " + Fixture("sorteos.csv") + " --base " + Fixture("siete_suma_reducida.xml") +
                 " --bets " + Fixture("tres_apuestas.txt") + " --last 2 --json --lang en");
    ASSERT_EQ(e.salida, 0) << e.err;
    EXPECT_NE(e.err.find("Line 4: numbers missing"), std::string::npos) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["draws"], 4);
    EXPECT_EQ(j["first_date"], "2024-01-02");
    EXPECT_EQ(j["last_date"], "2024-01-12");
    EXPECT_EQ(j["header_line"], 1);
    EXPECT_EQ(j["repeated"], 1);
    ASSERT_EQ(j["bad_lines"].size(), 1u);
    EXPECT_EQ(j["bad_lines"][0]["line"], 4);
    EXPECT_EQ(j["bad_lines"][0]["reason"], "too_few_values");

    const json& f = j["filters"];
    EXPECT_EQ(f["outside_base"], 1);  // 2024-01-09 has 50
    EXPECT_EQ(f["survivors"], 2);     // sums 15 and 20
    ASSERT_EQ(f["per_filter"].size(), 1u);
    EXPECT_EQ(f["per_filter"][0]["name"], "SUMAS");
    // Alone, out of every draw: the one outside the base fails the sums too.
    EXPECT_EQ(f["per_filter"][0]["alone"], 2);
    EXPECT_DOUBLE_EQ(f["per_filter"][0]["alone_percent"].get<double>(), 50.0);
    ASSERT_EQ(f["eliminated"].size(), 2u);
    EXPECT_EQ(f["eliminated"][0]["date"], "2024-01-05");
    EXPECT_EQ(f["eliminated"][0]["filter"], 6);
    EXPECT_EQ(f["eliminated"][1]["date"], "2024-01-09");
    EXPECT_EQ(f["eliminated"][1]["filter"], -1);

    const json& b = j["bets"];
    EXPECT_EQ(b["bets"], 3);
    EXPECT_EQ(b["categories"][0], "5+2");
    // 5+2, 5+1, 5+0, 4+2, 4+1, 4+0, 3+2, 2+2, 3+1, 3+0, 1+2, 2+1, 2+0, 1+1, 1+0, 0+2, 0+1, 0+0
    EXPECT_EQ(b["totals"], json({1, 0, 0, 1, 2, 2, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2, 1, 0}));
    EXPECT_EQ(b["best"]["category"], "5+2");
    ASSERT_EQ(b["best"]["draws"].size(), 1u);
    EXPECT_EQ(b["best"]["draws"][0]["date"], "2024-01-02");
    EXPECT_EQ(b["per_draw"][3]["winning_bets"], 2);  // 4+1 and 4+2 on 2024-01-12

    const json& q = j["frequencies"];
    EXPECT_EQ(q["last"], 2);
    EXPECT_EQ(q["draws"], 2);
    EXPECT_EQ(q["numbers"][1]["count"], 2);  // 2 in both of the last two
    EXPECT_EQ(q["numbers"][1]["since"], 0);
    EXPECT_EQ(q["numbers"][6]["count"], 0);  // 7 only on 2024-01-05
    EXPECT_EQ(q["numbers"][6]["since"], 2);
    EXPECT_EQ(q["numbers"][49]["since"], 1);
    EXPECT_TRUE(q["stars"][10]["since"].is_null());
    EXPECT_DOUBLE_EQ(q["stars"][4]["percent"].get<double>(), 50.0);

    // Without --base and --bets only the frequencies; the text report in Spanish.
    const auto t = Ejecutar("history " + Fixture("sorteos.csv"));
    ASSERT_EQ(t.salida, 0) << t.err;
    EXPECT_NE(t.out.find("4 sorteos, del 02/01/2024 al 12/01/2024"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("FRECUENCIAS EN LOS ÚLTIMOS 4 SORTEOS"), std::string::npos);
    EXPECT_EQ(t.out.find("FILTROS"), std::string::npos);
    const auto sj = Ejecutar("history " + Fixture("sorteos.csv") + " --json");
    EXPECT_FALSE(sj.Json().contains("filters"));
    EXPECT_FALSE(sj.Json().contains("bets"));
}

TEST(CliHistory, FicherosSinSorteosSeRechazan) {
    const auto malas = Ejecutar("history " + Fixture("sorteos_ilegibles.csv") + " --json");
    EXPECT_EQ(malas.salida, 1);
    EXPECT_NE(malas.err.find("Línea 2"), std::string::npos) << malas.err;
    EXPECT_TRUE(malas.Json().contains("error"));
    const auto falta = Ejecutar("history " + Fixture("no_existe.csv"));
    EXPECT_EQ(falta.salida, 1);
    EXPECT_NE(falta.err.find("No se ha podido leer"), std::string::npos) << falta.err;
}

// The game rules as options of the program, before the subcommand: the same files under the
// 11-star and the 12-star pool, and a price of 2.50.
fs::path FicheroTemporal(const std::string& nombre, const std::string& contenido) {
    const fs::path p =
        fs::temp_directory_path() / ("orbimalla_cli_" + std::to_string(::getpid()) + "_" + nombre);
    std::ofstream(p, std::ios::binary) << contenido;
    return p;
}

// Whatever bytes a draw file holds, --json prints valid JSON and the program never aborts; when
// nothing is read the JSON still carries the refused lines, capped, and stderr is capped too.
TEST(CliHistory, FicherosRarosNuncaAbortanYExplicanQuePasa) {
    const fs::path latin1 = FicheroTemporal("latin1.csv",
                                            "fecha;n1;n2;n3;n4;n5;e1;e2\nd\xE9"
                                            "cembre;1;2;3;4;5;6;7\n");
    const auto l = Ejecutar("history " + latin1.string() + " --json --lang en");
    EXPECT_EQ(l.salida, 1) << l.err;
    const json jl = l.Json();
    EXPECT_EQ(jl["read"], 0);
    ASSERT_EQ(jl["bad_lines"].size(), 1u);
    EXPECT_EQ(jl["bad_lines"][0]["detail"], "décembre");
    EXPECT_EQ(jl["bad_lines"][0]["column"], 1);
    EXPECT_TRUE(jl.contains("error"));

    std::string muchas;
    for (int i = 0; i < 600; ++i) {
        muchas += 'x';
        muchas += std::to_string(i);
        muchas += " 1 2 3\n";
    }
    const fs::path malas = FicheroTemporal("malas.txt", muchas);
    const auto m = Ejecutar("history " + malas.string() + " --json --lang en");
    EXPECT_EQ(m.salida, 1);
    const json jm = m.Json();
    EXPECT_EQ(jm["refused"], 599);  // the first line is taken as a header
    EXPECT_EQ(jm["bad_lines"].size(), 100u);
    EXPECT_EQ(jm["bad_lines_more"], 499);
    EXPECT_LT(std::count(m.err.begin(), m.err.end(), '\n'), 25) << m.err;
    EXPECT_NE(m.err.find("more reasons"), std::string::npos);
    fs::remove(latin1);
    fs::remove(malas);
}

// An undated file is taken oldest first unless --newest-first says otherwise: --last 1 then counts
// the file's first line (the draw of 8 July 2025 in this real excerpt).
TEST(CliHistory, MasRecientesPrimero) {
    const std::string f = std::string(ORBIMALLA_FIXTURES) + "/historico/sin_fecha_recientes_primero.csv";
    const auto como = Ejecutar("--stars 12 history " + f + " --last 1 --json --lang en");
    ASSERT_EQ(como.salida, 0) << como.err;
    EXPECT_EQ(como.Json()["order"], "as_listed_oldest_first");
    EXPECT_NE(como.err.find("--newest-first"), std::string::npos);
    EXPECT_EQ(como.Json()["frequencies"]["numbers"][38]["count"], 1);  // 39 in the file's last line
    const auto rec = Ejecutar("--stars 12 history " + f + " --last 1 --newest-first --json --lang en");
    ASSERT_EQ(rec.salida, 0) << rec.err;
    const json j = rec.Json();
    EXPECT_EQ(j["order"], "newest_first");
    EXPECT_EQ(j["frequencies"]["numbers"][49]["count"], 1);  // 50, drawn on 8 July 2025
    EXPECT_EQ(j["frequencies"]["numbers"][38]["count"], 0);
}

TEST(CliReglas, EstrellaDoceYPrecio) {
    const fs::path apuestas = FicheroTemporal("doce.txt", "01 02 03 04 05 11 12\n06 07 08 09 10 01 12\n");
    const auto once = Ejecutar("import " + apuestas.string() + " --json");
    EXPECT_EQ(once.salida, 1);
    EXPECT_NE(once.err.find("estrellas fuera del intervalo 1-11 (Apuesta 1)"), std::string::npos) << once.err;
    const auto doce = Ejecutar("--stars 12 import " + apuestas.string() + " --json");
    ASSERT_EQ(doce.salida, 0) << doce.err;
    EXPECT_EQ(doce.Json()["stars"], json({1, 11, 12}));

    // A winning star 12: refused as usage under 11 stars, counted under 12.
    EXPECT_EQ(Ejecutar("check " + apuestas.string() + " --winning 1,2,3,4,5,11,12").salida, 2);
    const auto check =
        Ejecutar("--stars 12 --price 2.50 check " + apuestas.string() + " --winning 1,2,3,4,5,11,12 --json");
    ASSERT_EQ(check.salida, 0) << check.err;
    const json j = check.Json();
    EXPECT_EQ(j["categories"][0], 1);  // 5 + 2
    EXPECT_DOUBLE_EQ(j["cost"].get<double>(), 5.0);

    const auto analisis = Ejecutar("--stars 12 analyze " + apuestas.string() + " --json");
    ASSERT_EQ(analisis.salida, 0) << analisis.err;
    EXPECT_EQ(analisis.Json()["stars"], json({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(analisis.Json()["pairs"], json({{1, 12, 1}, {11, 12, 1}}));
    fs::remove(apuestas);
}

TEST(CliReglas, SieteApuestasADosCincuenta) {
    const auto e =
        Ejecutar("--price 2,50 check " + Fixture("siete_apuestas.txt") + " --winning 1,2,3,4,5,1,2 --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    EXPECT_DOUBLE_EQ(e.Json()["cost"].get<double>(), 17.5);
    EXPECT_NE(e.Json()["summary"].get<std::string>().find("17.50"), std::string::npos);
    // Eleven stars in the analysis by default, as always.
    EXPECT_EQ(Ejecutar("analyze " + Fixture("siete_apuestas.txt") + " --json").Json()["stars"].size(), 11u);
    for (const char* malo :
         {"--stars 13", "--stars 10", "--price 0", "--price abc", "--price 2.505", "--price -2"})
        EXPECT_EQ(Ejecutar(std::string(malo) + " check " + Fixture("siete_apuestas.txt") +
                           " --winning 1,2,3,4,5,1,2")
                      .salida,
                  2)
            << malo;
}

// Every pair of twelve stars: one five-number combination gives 66 bets, priced at 2.50 each.
TEST(CliReglas, TodasLasParejasDeDoceEstrellas) {
    std::ifstream f(Fixture("siete_sin_reduccion.xml"));
    std::stringstream ss;
    ss << f.rdbuf();
    std::string xml = ss.str();
    xml.replace(xml.find("numeros='1,2,3,4,5,6,7'"), 23, "numeros='1,2,3,4,5'");
    xml.replace(xml.find("estrellas='1,2'"), 15, "estrellas='1,2,3,4,5,6,7,8,9,10,11,12'");
    const fs::path base = FicheroTemporal("doce.xml", xml);
    const auto once = Ejecutar("calc " + base.string() + " --json");
    ASSERT_EQ(once.salida, 0) << once.err;
    EXPECT_EQ(once.Json()["multiplier"], 55);  // the twelfth star is outside the 11-star grid
    EXPECT_EQ(once.Json()["total"], 55);
    const auto doce = Ejecutar("--stars 12 --price 2.50 calc " + base.string() + " --json");
    ASSERT_EQ(doce.salida, 0) << doce.err;
    EXPECT_EQ(doce.Json()["multiplier"], 66);
    EXPECT_EQ(doce.Json()["total"], 66);
    ASSERT_EQ(doce.Json()["bets"].size(), 66u);
    EXPECT_EQ(doce.Json()["bets"][65], json({1, 2, 3, 4, 5, 11, 12}));
    const auto texto = Ejecutar("--stars 12 --price 2.50 calc " + base.string());
    EXPECT_NE(texto.out.find("1 x 66 = 66 (165.00 Euros)"), std::string::npos) << texto.out;
    fs::remove(base);
}

}  // namespace

// Three different bets: three jackpot draws, and over every draw three times each tier's
// single-ticket count of winning bets; a prize file changes the return, a wrong one is refused with
// its line.
TEST(CliOdds, TresApuestasYFicheroDePremios) {
    const auto e = Ejecutar("--stars 12 --price 2.50 odds " + Fixture("tres_apuestas.txt") + " --json");
    ASSERT_EQ(e.salida, 0) << e.err;
    const json j = e.Json();
    EXPECT_EQ(j["bets"], 3);
    EXPECT_EQ(j["total_draws"], 139838160);
    EXPECT_EQ(j["any_prize_draws"].get<int64_t>() + j["no_prize_draws"].get<int64_t>(), 139838160);
    ASSERT_EQ(j["tiers"].size(), 13u);
    EXPECT_EQ(j["tiers"][0]["tier"], "5+2");
    EXPECT_EQ(j["tiers"][0]["best_draws"], 3);
    EXPECT_EQ(j["tiers"][0]["winning_bets_all_draws"], 3);
    EXPECT_DOUBLE_EQ(j["tiers"][0]["expected_wins"].get<double>(), 3.0 / 139838160);
    EXPECT_EQ(j["tiers"][12]["tier"], "2+0");
    EXPECT_EQ(j["tiers"][12]["winning_bets_all_draws"], 3 * 6385500);
    EXPECT_DOUBLE_EQ(j["cost"].get<double>(), 7.5);
    EXPECT_GT(j["expected_return"].get<double>(), j["expected_return_no_jackpot"].get<double>());
    EXPECT_LT(j["return_percent"].get<double>(), 100.0);

    const fs::path premios = FicheroTemporal("premios.txt", "# sin bote\n5+2 0\n2+0 = 3,90\n");
    const auto p = Ejecutar("--stars 12 odds " + Fixture("tres_apuestas.txt") + " --prizes " +
                            premios.string() + " --json");
    ASSERT_EQ(p.salida, 0) << p.err;
    EXPECT_DOUBLE_EQ(p.Json()["tiers"][12]["prize"].get<double>(), 3.9);
    EXPECT_DOUBLE_EQ(p.Json()["expected_return"].get<double>(),
                     p.Json()["expected_return_no_jackpot"].get<double>());
    const fs::path malo = FicheroTemporal("premios_malos.txt", "5+2 10\n5+3 1\n");
    const auto m =
        Ejecutar("odds " + Fixture("tres_apuestas.txt") + " --prizes " + malo.string() + " --lang en");
    EXPECT_EQ(m.salida, 1);
    EXPECT_NE(m.err.find("Line 2"), std::string::npos) << m.err;
    fs::remove(premios);
    fs::remove(malo);

    // Eleven stars by default; the text report in English.
    const auto texto = Ejecutar("odds " + Fixture("una_apuesta.txt") + " --lang en");
    ASSERT_EQ(texto.salida, 0) << texto.err;
    EXPECT_NE(texto.out.find("Possible draws: 116531800"), std::string::npos) << texto.out;
    EXPECT_NE(texto.out.find("5+2"), std::string::npos);
    EXPECT_NE(texto.out.find("1 in 116531800"), std::string::npos) << texto.out;
    EXPECT_NE(texto.out.find("Cost per draw: 2.00"), std::string::npos) << texto.out;
}
