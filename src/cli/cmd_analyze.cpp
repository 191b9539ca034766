// orbimalla-cli analyze: frequencies of numbers, stars and star pairs in the bets of a file.
#include <iostream>

#include "analysis/analisis.h"
#include "comandos.h"
#include "comun.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

// Filled by the parser and read by Ejecutar once parsing is over. porcentaje reaches the text
// report alone: the JSON branch passes the counts of FrecuenciasAnalisis on as they are.
struct OpcionesAnalisis {
    Comunes comunes;
    std::string fichero;
    bool porcentaje = false;
};

int Ejecutar(const OpcionesAnalisis& o) {
    const int16_t idioma = o.comunes.Idioma();
    CombinacionNueva lectura;
    if (const auto error = LeerApuestasCli(o.fichero, o.comunes, lectura)) return Rechazar(o.comunes, *error);
    const int pool = o.comunes.Estrellas();
    const FrecuenciasAnalisis f = ContarFrecuencias(lectura.apuestas, lectura.leidas, pool);
    if (!o.comunes.json) {
        std::cout << TextoInformeAnalisis(f, o.porcentaje, idioma, Separadores());
        return kHecho;
    }
    // The text report has returned by now, so pairs are counted for the JSON output alone.
    const ParejasEstrellasT parejas = ContarParejas(lectura.apuestas, lectura.leidas, pool);
    nlohmann::json pares = nlohmann::json::array();
    // The order of the pairs list: first star, then second star, pairs that occur.
    for (int a = 1; a <= pool; ++a)
        for (int b = 1; b <= pool; ++b) {
            // Stars index the table directly, so row and column 0 are left out. A cell [3][7]
            // holding 4 becomes [3, 7, 4]; cells at zero are dropped.
            const int32_t v = parejas[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            if (v > 0) pares.push_back({a, b, v});
        }
    // Estrellas is cut to its first pool entries, so a game with fewer stars lists none that it
    // lacks.
    ImprimirJson({{"bets", f.apuestas},
                  {"numbers", f.Numeros},
                  {"stars", std::vector<int32_t>(f.Estrellas.begin(), f.Estrellas.begin() + pool)},
                  {"pairs", pares}});
    return kHecho;
}

}  // namespace

// The callback just stores the action; the work starts when the caller runs accion. The lambda
// shares ownership of o, while accion is held by reference and must outlive the parsing.
void RegistrarAnalyze(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesAnalisis>();
    auto* sub = app.add_subcommand("analyze", "Frequencies of numbers, stars and star pairs in a bet file");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    sub->add_flag("--percent", o->porcentaje, "Percentages instead of counts");
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
