// orbimalla-cli guarantees: how well the bets of a file cover every draw of some base numbers
// (TOTAL system) or the combinations of a scenario file (imported or conditioned system).
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "guarantees/garantias.h"
#include "guarantees/textos_garantias.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

struct OpcionesGarantias {
    Comunes comunes;
    std::string fichero;
    std::vector<int> numeros;
    int nivel = 5;
    std::string escenarios;
};

class ProgresoCli : public Progreso {
public:
    bool Detener() override { return SenalRecibida(); }
};

nlohmann::json Fila(const ResultadoGarantias& r, int nivel, int16_t idioma) {
    const FilaGarantia& f = r.Filas[static_cast<std::size_t>(nivel)];
    nlohmann::json minimos = nullptr, maximos = nullptr;
    if (f.Escenarios > 0) {
        minimos = nlohmann::json::array();
        maximos = nlohmann::json::array();
        for (int j = nivel; j >= 0; --j) {
            minimos.push_back(f.Minimo[static_cast<std::size_t>(j)]);
            maximos.push_back(f.Maximo[static_cast<std::size_t>(j)]);
        }
    }
    return {{"level", nivel},
            {"count", f.Escenarios},
            {"percent", r.Porcentajes[static_cast<std::size_t>(nivel)]},
            {"percent_text", TextoPorcentajeGarantia(r, nivel, idioma, Separadores())},
            {"min", minimos},
            {"max", maximos}};
}

int Ejecutar(const OpcionesGarantias& o) {
    const int16_t idioma = o.comunes.Idioma();
    CombinacionNueva apuestas;
    if (const auto error = LeerApuestasCli(o.fichero, idioma, apuestas)) return Rechazar(o.comunes, *error);

    TablaApuestas escenarios;
    int32_t total = 0;
    int k = 5;
    if (!o.escenarios.empty()) {
        CombinacionNueva lectura;
        if (const auto error = LeerApuestasCli(o.escenarios, idioma, lectura)) return Rechazar(o.comunes, *error);
        escenarios = std::move(lectura.Apuestas);
        total = lectura.Leidas;
    } else {
        EstadoPrograma estado;
        for (int n : o.numeros) estado.Base.MarcarNumero(n, true);
        estado.CargarNumerosBase();
        k = o.nivel;
        GenerarEscenarios(estado, SistemaGarantias::Total, k, escenarios);
        total = escenarios.Filas();
    }

    ProgresoCli progreso;
    ResultadoGarantias r;
    if (!EvaluarGarantias(escenarios, total, k, apuestas.Apuestas, apuestas.Leidas, progreso, r)) {
        std::cerr << TextoGarantiasDetenidas(idioma) << "\n";
        return kDetenido;
    }
    if (!o.comunes.json) {
        std::cout << TextoInformeGarantias(r, idioma, Separadores());
        return kHecho;
    }
    nlohmann::json filas = nlohmann::json::array();
    for (int nivel = 5; nivel >= 0; --nivel) filas.push_back(Fila(r, nivel, idioma));
    ImprimirJson({{"scenarios", r.Escenarios}, {"rows", filas}, {"summary", TextoResumenGarantias(r, idioma, Separadores())}});
    return kHecho;
}

}  // namespace

void RegistrarGuarantees(CLI::App& app, std::function<int()>& accion) {
    auto o = std::make_shared<OpcionesGarantias>();
    auto* sub = app.add_subcommand("guarantees", "Guarantee table of the bets of a file");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    auto* numeros = sub->add_option("--numbers", o->numeros, "Base numbers of the TOTAL system, e.g. 1,2,3,4,5,6,7")
                        ->delimiter(',')
                        ->check(CLI::Range(1, 50));
    auto* nivel = sub->add_option("--level", o->nivel, "Level K (1..5): scenarios of K numbers")
                      ->check(CLI::Range(1, 5))
                      ->needs(numeros);
    numeros->needs(nivel);
    auto* escenarios = sub->add_option("--scenarios", o->escenarios, "ASCII bet file whose bets are the scenarios");
    escenarios->excludes(numeros);
    sub->callback([o, &accion] {
        if (o->numeros.empty() && o->escenarios.empty())
            throw CLI::ValidationError("give --numbers with --level, or --scenarios");
        accion = [o] { return Ejecutar(*o); };
    });
    AnadirComunes(*sub, o->comunes);
}

}  // namespace orbimalla::cli
