#pragma once
#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calcular_combinacion.h"
#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "reduction/config_reduccion.h"

namespace orbimalla::cli {

// Each subcommand registers itself; its callback stores the work to run after parsing.
void RegistrarCalc(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarImport(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarCheck(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarGuarantees(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarAnalyze(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarHistory(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarRepair(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);
void RegistrarOdds(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas);

// A base file opened as the desktop program opens it in from-zero mode.
struct BaseCargada {
    EstadoPrograma estado;
    ConfigFiltros filtros;
    FiltrosActivados activados{};
    ConfigReduccion reduccion;
    std::vector<std::string> avisos;  // problems found while reading, not fatal
};
// Empty on success; otherwise the message that refuses the file.
std::optional<std::string> CargarBase(const std::string& ruta, int16_t idioma, const ReglasJuego& reglas,
                                      BaseCargada& b);

// The counters of the main window after a calculation, as text.
std::string TextoResumenCalculo(const ResultadoCalculo& r, const FiltrosActivados& activados,
                                const EstadoPrograma& e, int16_t idioma);

}  // namespace orbimalla::cli
