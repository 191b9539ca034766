// orbimalla-cli check: the checker on the bets of a file against a winning combination.
#include <iostream>

#include "checker/escrutinio.h"
#include "comandos.h"
#include "comun.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

// ganadora holds five numbers followed by two stars. The parser's expected(7) guarantees the
// length, and the fixed indexes used below rely on it.
struct OpcionesCheck {
    Comunes comunes;
    std::string fichero;
    std::vector<int> ganadora;
};

int Ejecutar(const OpcionesCheck& o) {
    const int16_t idioma = o.comunes.Idioma();
    // The combination as the checker's grids would hold it: 0 leaves a place unchosen.
    CombinacionBase seleccion;
    // The position decides the kind: indexes 0 to 4 are numbers, 5 and 6 stars. With
    // 3,14,0,27,41,2,9 the third place is skipped, so four numbers and two stars get marked.
    for (int i = 0; i < 7; ++i) {
        const int v = o.ganadora[static_cast<std::size_t>(i)];
        if (v == 0) continue;
        if (i < 5)
            seleccion.MarcarNumero(v, true);
        else
            seleccion.MarcarEstrella(v, true);
    }
    const CombinacionGanadoraT ganadora = LeerCombinacionGanadora(seleccion);
    // Tested before the bet file is read, so an unusable combination is reported even when the
    // file is bad too.
    if (!CombinacionUsable(ganadora, o.comunes.Estrellas()))
        return Rechazar(o.comunes, TextoCombinacionNoUsable(idioma));

    CombinacionNueva lectura;
    if (const auto error = LeerApuestasCli(o.fichero, o.comunes, lectura)) return Rechazar(o.comunes, *error);

    const ResultadoEscrutinio r = Escrutar(lectura.apuestas, lectura.leidas, ganadora);
    // The summary is made for both outputs: the text mode prints it alone, the JSON carries it
    // beside the raw counters.
    const std::string resumen = TextoPremios(r, idioma, Separadores(), o.comunes.Reglas().precioCentimos);
    if (!o.comunes.json) {
        std::cout << resumen << "\n";
        return kHecho;
    }
    ImprimirJson({{"tickets", BoletosDeApuestas(r.apuestas)},
                  {"bets", r.apuestas},
                  {"cost", o.comunes.Reglas().Coste(r.apuestas)},
                  {"categories", r.contadores},
                  {"summary", resumen}});
    return kHecho;
}

}  // namespace

void RegistrarCheck(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesCheck>();
    auto* sub = app.add_subcommand("check", "Count the bets of a file in the prize categories of a draw");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    sub->add_option("--winning", o->ganadora, "N1,N2,N3,N4,N5,S1,S2 (0 leaves a place unchosen)")
        ->required()
        ->delimiter(',')
        ->expected(7)
        ->check(CLI::Range(0, 50));
    AnadirComunes(*sub, o->comunes, reglas);
    // Range(0, 50) has to admit numbers and stars alike, and the star limit comes from the common
    // options, so it is tested here once all of them are parsed. With 10 stars, an 11 in place six
    // or seven throws a ValidationError, reported like any other usage error, and no action is
    // stored.
    sub->callback([o, &accion] {
        for (std::size_t i = 5; i < 7; ++i)
            if (o->ganadora[i] > o->comunes.Estrellas())
                throw CLI::ValidationError("--winning",
                                           "stars are 1.." + std::to_string(o->comunes.Estrellas()));
        accion = [o] { return Ejecutar(*o); };
    });
}

}  // namespace orbimalla::cli
