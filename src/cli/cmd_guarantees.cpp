// orbimalla-cli guarantees: how well the bets of a file cover every draw of some base numbers
// (TOTAL system) or the combinations of a scenario file (imported or conditioned system).
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "escenarios_cli.h"
#include "guarantees/garantias.h"
#include "guarantees/textos_garantias.h"
#include "holes/huecos.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

// huecos doubles as a switch: 0 means that no holes were asked for, and the option's range of 1 to
// 5 keeps a user from typing that value. fichero holds the bets under test, escenarios the draws
// they are measured against.
struct OpcionesGarantias {
    Comunes comunes;
    std::string fichero;
    OpcionesEscenarios escenarios;
    int huecos = 0;  // J; 0: no holes asked for
    std::string salida_huecos;
};

// Lets a signal interrupt EvaluarGarantias, which then returns false. It reports no progress of
// its own.
class ProgresoCli : public Progreso {
  public:
    bool Detener() override { return SenalRecibida(); }
};

// One row of the guarantee table. min and max run downwards from the row's own level: for level 3
// they hold four entries, for j = 3, 2, 1 and 0, so a reader must not take the position as the
// number of hits.
nlohmann::json Fila(const ResultadoGarantias& r, int nivel, int16_t idioma) {
    const FilaGarantia& f = r.filas[static_cast<std::size_t>(nivel)];
    // Left as null when the level has no scenarios, since a minimum over nothing does not exist;
    // zeros would read as a real result.
    nlohmann::json minimos = nullptr, maximos = nullptr;
    if (f.escenarios > 0) {
        minimos = nlohmann::json::array();
        maximos = nlohmann::json::array();
        for (int j = nivel; j >= 0; --j) {
            minimos.push_back(f.minimo[static_cast<std::size_t>(j)]);
            maximos.push_back(f.maximo[static_cast<std::size_t>(j)]);
        }
    }
    return {{"level", nivel},
            {"count", f.escenarios},
            {"percent", r.porcentajes[static_cast<std::size_t>(nivel)]},
            {"percent_text", TextoPorcentajeGarantia(r, nivel, idioma, Separadores())},
            {"min", minimos},
            {"max", maximos}};
}

// Writes the holes as an ASCII bet file, or as CSV when the name ends in ".csv".
std::optional<std::string> EscribirHuecos(const std::string& ruta, const EscenariosCli& e,
                                          const ListaHuecos& h, int16_t idioma) {
    // A returned text is an error message and an empty optional means success, as with
    // EscribirTexto. The extension alone picks the format.
    if (EsCSV(ruta)) return EscribirTexto(ruta, HuecosComoCSV(e.Escenarios, h, idioma), idioma);
    // Scenarios without stars of their own (the TOTAL system) get 01 02: the format has no empty star.
    const TextoExportado t = HuecosComoASCII(e.Escenarios, h, {1, 2}, idioma);
    // When ok is false, texto holds the reason instead of the contents of the file, so it must not
    // be written out.
    if (!t.ok) return t.texto;
    return EscribirTexto(ruta, t.texto, idioma);
}

std::string TextoHuecos(int J, int32_t cuenta, int16_t idioma) {
    return (EsEspanol(idioma) ? "Huecos (menos de " : "Holes (fewer than ") + std::to_string(J) +
           (EsEspanol(idioma) ? " aciertos): " : " hits): ") + std::to_string(cuenta);
}

// Bets are read first, then the scenarios, then one is evaluated against the other. Holes are
// extracted and saved before any output, so a failed write is reported without a half-finished
// report ahead of it.
int Ejecutar(const OpcionesGarantias& o) {
    const int16_t idioma = o.comunes.Idioma();
    CombinacionNueva apuestas;
    if (const auto error = LeerApuestasCli(o.fichero, o.comunes, apuestas))
        return Rechazar(o.comunes, *error);

    EscenariosCli e;
    if (const auto error = PrepararEscenarios(o.escenarios, o.comunes, false, e))
        return Rechazar(o.comunes, *error);
    // The parser accepts 1 to 5, but the level is known once the scenarios are prepared: --holes 4
    // at level 3 is refused here.
    if (o.huecos > e.Nivel)
        return Rechazar(o.comunes, (EsEspanol(idioma) ? "--holes no puede pasar del nivel "
                                                      : "--holes cannot exceed the level ") +
                                       std::to_string(e.Nivel));

    ProgresoCli progreso;
    ResultadoGarantias r;
    std::vector<uint8_t> mejores;
    // mejores is handed over just when holes are wanted, because ExtraerHuecos is its sole reader.
    // On a stop the table is not printed: the answer carries the scenario count and no partial
    // rows.
    if (!EvaluarGarantias(e.Escenarios, e.Total, e.Nivel, apuestas.apuestas, apuestas.leidas, progreso, r,
                          o.huecos > 0 ? &mejores : nullptr)) {
        return Detenido(o.comunes, TextoGarantiasDetenidas(idioma), {{"scenarios", r.escenarios}});
    }
    ListaHuecos huecos;
    if (o.huecos > 0) {
        huecos = ExtraerHuecos(mejores, e.Nivel, o.huecos);
        if (!o.salida_huecos.empty())
            if (const auto error = EscribirHuecos(o.salida_huecos, e, huecos, idioma))
                return Rechazar(o.comunes, *error);
    }
    if (!o.comunes.json) {
        std::cout << TextoInformeGarantias(r, idioma, Separadores());
        if (o.huecos > 0) std::cout << TextoHuecos(o.huecos, huecos.Cuenta(), idioma) << "\n";
        return kHecho;
    }
    nlohmann::json filas = nlohmann::json::array();
    // Six rows, from 5 down to 0, whatever the level of the run; those without scenarios appear
    // with null min and max.
    for (int nivel = 5; nivel >= 0; --nivel) filas.push_back(Fila(r, nivel, idioma));
    nlohmann::json j{{"scenarios", r.escenarios},
                     {"rows", filas},
                     {"summary", TextoResumenGarantias(r, idioma, Separadores())}};
    // The key is absent when --holes was not given, which a reader can tell from a 0 meaning that
    // no holes were found.
    if (o.huecos > 0) j["holes"] = huecos.Cuenta();
    ImprimirJson(j);
    return kHecho;
}

}  // namespace

void RegistrarGuarantees(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesGarantias>();
    auto* sub = app.add_subcommand("guarantees", "Guarantee table of the bets of a file");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    AnadirOpcionesEscenarios(*sub, o->escenarios, "ASCII bet file whose bets are the scenarios");
    // Kept so that --holes-out can require it: without a J there is no list to write, and Ejecutar
    // would skip the file without a word.
    auto* huecos =
        sub->add_option("--holes", o->huecos, "List the scenarios where no bet reaches J hits (1..K)")
            ->check(CLI::Range(1, 5));
    sub->add_option("--holes-out", o->salida_huecos,
                    "Write those scenarios to FILE: an ASCII bet file, or CSV when FILE ends in .csv")
        ->needs(huecos);
    // The scenario options are checked as a group before the action is stored, so if that check
    // throws, nothing is left to run.
    sub->callback([o, &accion] {
        ComprobarOpcionesEscenarios(o->escenarios);
        accion = [o] { return Ejecutar(*o); };
    });
    AnadirComunes(*sub, o->comunes, reglas);
}

}  // namespace orbimalla::cli
