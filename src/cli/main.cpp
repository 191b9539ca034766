// orbimalla-cli: the desktop program's engine from the command line, for scripts, automated
// checks and big reductions on machines without a display.
#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "orbimalla/version.h"

int main(int argc, char** argv) {
    using namespace orbimalla::cli;
    CLI::App app{"orbimalla-cli: ORBIMALLA's systems from the command line"};
    app.set_version_flag("--version", std::string("orbimalla-cli ") + orbimalla::kVersionPrograma);
    app.require_subcommand(1);
    // "/path" is a file name on every system, never an option written the Windows way.
    app.allow_windows_style_options(false);
    std::function<int()> accion;
    orbimalla::ReglasJuego reglas;
    AnadirReglas(app, reglas);
    RegistrarCalc(app, accion, reglas);
    RegistrarImport(app, accion, reglas);
    RegistrarCheck(app, accion, reglas);
    RegistrarGuarantees(app, accion, reglas);
    RegistrarAnalyze(app, accion, reglas);
    RegistrarHistory(app, accion, reglas);
    RegistrarRepair(app, accion, reglas);
    RegistrarOdds(app, accion, reglas);
    std::vector<std::string> palabras = ArgumentosUtf8(argc, argv);
    std::vector<char*> punteros;
    for (auto& p : palabras) punteros.push_back(p.data());
    try {
        app.parse(static_cast<int>(punteros.size()), punteros.data());
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUso;
    }
    InstalarSenales();
    try {
        return accion ? accion() : kUso;
    } catch (const std::bad_alloc&) {
        std::cerr << "ERROR: out of memory\n";
        return kRechazado;
    } catch (const std::exception& e) {
        // Whatever a file holds, the program ends with a message, never an abort.
        std::cerr << "ERROR: " << e.what() << "\n";
        return kRechazado;
    }
}
