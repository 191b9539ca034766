#pragma once
// The scenario set of the guarantees and repair commands: every K-subset of some base numbers
// (the TOTAL system), or the bets of a file.
#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "comun.h"
#include "core/tabla_apuestas.h"

namespace orbimalla::cli {

struct EscenariosCli {
    TablaApuestas Escenarios;
    int32_t Total = 0;
    int Nivel = 5;  // K
    // The bets a repair may add: every five-number draw of the base numbers, or the file's bets.
    TablaApuestas Candidatos;
};

// Where a subcommand's scenarios come from: --numbers with --level, or --scenarios FILE.
struct OpcionesEscenarios {
    std::vector<int> numeros;
    int nivel = 5;
    std::string fichero;
};
// Adds those three options; `escenarios` is the --scenarios help text.
void AnadirOpcionesEscenarios(CLI::App& sub, OpcionesEscenarios& o, const std::string& escenarios);
// Throws the usage error when neither way was given (for the subcommand's callback).
void ComprobarOpcionesEscenarios(const OpcionesEscenarios& o);

// `fichero` empty: the K-subsets of `numeros` (candidates only when asked, they may be millions).
std::optional<std::string> PrepararEscenarios(const OpcionesEscenarios& o, const Comunes& c,
                                              bool con_candidatos, EscenariosCli& e);

// Writes the text to `ruta` (all or nothing); empty on success, else the reason.
std::optional<std::string> EscribirTexto(const std::string& ruta, const std::string& texto, int16_t idioma);

// True when the path ends in ".csv" (any case).
bool EsCSV(const std::string& ruta);

}  // namespace orbimalla::cli
