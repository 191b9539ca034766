#pragma once
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <string>

#include "core/constantes.h"
#include "core/formato.h"
#include "core/progreso.h"
#include "core/reglas_juego.h"
#include "core/rutas.h"

namespace orbimalla::cli {

// Exit status of every subcommand.
enum Salida : int { kHecho = 0, kRechazado = 1, kUso = 2, kDetenido = 3 };

// Options every subcommand takes, and the game rules of the program's own options (--stars,
// --price), which main owns for the whole run.
struct Comunes {
    std::string lang = "es";
    bool json = false;
    const ReglasJuego* reglas = nullptr;
    int16_t Idioma() const { return lang == "en" ? kIngles : kEspanol; }
    const ReglasJuego& Reglas() const {
        static const ReglasJuego kPorDefecto;
        return reglas ? *reglas : kPorDefecto;
    }
    int Estrellas() const { return Reglas().Estrellas; }
};
void AnadirComunes(CLI::App& sub, Comunes& c, const ReglasJuego& reglas);
// --stars 11|12 and --price AMOUNT on the program itself, before the subcommand.
void AnadirReglas(CLI::App& app, ReglasJuego& reglas);

// Numbers are printed as in the C locale: no grouping, "." for decimals.
inline Separadores Separadores() {
    return SeparadoresC();
}

// SIGINT and SIGTERM set this flag; long work reads it at its service points.
void InstalarSenales();
bool SenalRecibida();

// Prints a refused input: the program's message on stderr, and with --json {"error": message}
// on stdout. Returns kRechazado, or kDetenido (with "stopped": true) when a signal ended the work.
int Rechazar(const Comunes& c, const std::string& mensaje);

// The one rule for work ended by SIGINT/SIGTERM, in every subcommand: the message on stderr, with
// --json what was done so far with "stopped": true, and exit status kDetenido.
int Detenido(const Comunes& c, const std::string& mensaje, nlohmann::json hecho = nlohmann::json::object());

// One JSON object on stdout; a byte that is not UTF-8 in a text is printed as U+FFFD.
void ImprimirJson(const nlohmann::json& j);

// A progress bar on stderr, drawn only when stderr is a terminal; stops on a signal.
class BarraProgreso : public Progreso {
  public:
    BarraProgreso();
    ~BarraProgreso() override;
    void Fase(const std::string& texto) override;
    void Avance(int porcentaje) override;
    bool Detener() override { return SenalRecibida(); }
    void Terminar();

  private:
    void Dibujar();
    bool activa_;
    std::string fase_;
    int porcentaje_ = -1;
    std::chrono::steady_clock::time_point ultimo_{};
};

// An existing regular file named by a UTF-8 word of the command line (CLI11's own check reads the
// name in the ANSI code page on Windows).
CLI::Validator FicheroExistente();

// The words of the command line as UTF-8: argv itself on POSIX, the wide command line on Windows
// (whose narrow argv holds the ANSI code page and loses names such as "Łukasz").
std::vector<std::string> ArgumentosUtf8(int argc, char** argv);

}  // namespace orbimalla::cli
