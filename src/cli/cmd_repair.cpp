// orbimalla-cli repair: adds bets to the bets of a file until every scenario (every K-subset of
// some base numbers, or every bet of a scenario file) gets at least J hits.
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "escenarios_cli.h"
#include "holes/huecos.h"
#include "holes/reparacion.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

struct OpcionesRepair {
    Comunes comunes;
    std::string fichero;
    OpcionesEscenarios escenarios;
    int aciertos = 3;
    double segundos = 0;
    std::string salida_apuestas;
    std::vector<int> estrellas;
};

nlohmann::json Filas(const TablaApuestas& t) {
    nlohmann::json filas = nlohmann::json::array();
    for (int32_t f = 1; f <= t.Filas(); ++f)
        filas.push_back(std::vector<int>(t.Fila(f), t.Fila(f) + t.Columnas()));
    return filas;
}

int Ejecutar(const OpcionesRepair& o) {
    const int16_t idioma = o.comunes.Idioma();
    const bool es = EsEspanol(idioma);
    CombinacionNueva apuestas;
    if (const auto error = LeerApuestasCli(o.fichero, o.comunes, apuestas))
        return Rechazar(o.comunes, *error);
    EscenariosCli e;
    if (const auto error = PrepararEscenarios(o.escenarios, o.comunes, true, e))
        return Rechazar(o.comunes, *error);
    if (o.aciertos > e.Nivel)
        return Rechazar(
            o.comunes, (es ? "--min-hits no puede pasar del nivel " : "--min-hits cannot exceed the level ") +
                           std::to_string(e.Nivel));

    PeticionReparacion p;
    p.escenarios = &e.Escenarios;
    p.numEscenarios = e.Total;
    p.nivel = e.Nivel;
    p.apuestas = &apuestas.apuestas;
    p.numApuestas = apuestas.leidas;
    p.candidatos = &e.Candidatos;
    p.numCandidatos = e.Candidatos.Filas();
    p.minAciertos = o.aciertos;
    p.segundos = o.segundos;
    p.Idioma = idioma;
    BarraProgreso barra;
    barra.Fase(es ? "Reparando" : "Repairing");
    const ResultadoReparacion r = RepararSistema(p, barra);
    barra.Terminar();

    const bool ofrecida = r.fin == FinReparacion::Reparada || r.fin == FinReparacion::SinHuecos;
    if (ofrecida && !o.salida_apuestas.empty()) {
        // The added bets have no stars: they take the given pair, or the first bet's.
        std::array<uint8_t, 2> par{apuestas.apuestas(1, 6), apuestas.apuestas(1, 7)};
        if (o.estrellas.size() == 2)
            par = {static_cast<uint8_t>(o.estrellas[0]), static_cast<uint8_t>(o.estrellas[1])};
        const TextoExportado t = ApuestasComoASCII(r.sistema, r.sistema.Filas(), par, idioma);
        if (!t.ok) return Rechazar(o.comunes, t.texto);
        if (const auto error = EscribirTexto(o.salida_apuestas, t.texto, idioma))
            return Rechazar(o.comunes, *error);
    }
    const std::string motivo = TextoFinReparacion(r, idioma);
    if (o.comunes.json) {
        nlohmann::json j{
            {"before", r.apuestasAntes},
            {"added", r.anadidas.Filas()},
            {"greedy_added", r.anadidasSinOptimizar},
            {"optimized", r.optimizada},
            {"after", ofrecida ? nlohmann::json(r.apuestasDespues) : nlohmann::json(nullptr)},
            {"holes_before", r.huecosAntes},
            {"holes_after", r.huecosDespues >= 0 ? nlohmann::json(r.huecosDespues) : nlohmann::json(nullptr)},
            {"added_bets", ofrecida ? Filas(r.anadidas) : nlohmann::json::array()}};
        if (!ofrecida) j["error"] = motivo;
        if (r.fin == FinReparacion::Detenida || r.detenidaAlOptimizar) j["stopped"] = true;
        ImprimirJson(j);
    } else {
        std::cout << (es ? "Apuestas antes: " : "Tickets before: ") << r.apuestasAntes << "\n"
                  << (es ? "Huecos antes: " : "Holes before: ") << r.huecosAntes << "\n";
        if (ofrecida) {
            std::cout << (es ? "Añadidas: " : "Added: ") << r.anadidas.Filas();
            if (r.optimizada)
                std::cout << (es ? " (optimizadas desde " : " (optimised from ") << r.anadidasSinOptimizar
                          << ")";
            std::cout << "\n"
                      << (es ? "Apuestas después: " : "Tickets after: ") << r.apuestasDespues << "\n"
                      << (es ? "Huecos después: " : "Holes after: ") << r.huecosDespues << "\n";
            for (int32_t f = 1; f <= r.anadidas.Filas(); ++f) {
                const uint8_t* a = r.anadidas.Fila(f);
                char linea[24];
                std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d", a[0], a[1], a[2], a[3], a[4]);
                std::cout << linea << "\n";
            }
        }
    }
    if (ofrecida && !r.detenidaAlOptimizar) return kHecho;
    std::cerr << motivo << "\n";
    if (ofrecida) return kDetenido;
    return r.fin == FinReparacion::Detenida ? kDetenido : kRechazado;
}

}  // namespace

void RegistrarRepair(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesRepair>();
    auto* sub = app.add_subcommand("repair", "Add bets until every scenario gets at least J hits");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    AnadirOpcionesEscenarios(*sub, o->escenarios,
                             "ASCII bet file whose bets are the scenarios (and the candidates)");
    sub->add_option("--min-hits", o->aciertos, "J: hits every scenario must reach (1..K)")
        ->required()
        ->check(CLI::Range(1, 5));
    sub->add_option(
           "--time-limit", o->segundos,
           "Seconds the search may take, the optimiser of the added bets included (default: no limit; "
           "the optimiser then ends when it stops finding fewer)")
        ->check(CLI::PositiveNumber);
    sub->add_option("--bets-out", o->salida_apuestas, "Write the repaired system as an ASCII bet file");
    // Not "--stars": before the subcommand that names the star pool of the game.
    sub->add_option("--star-pair", o->estrellas,
                    "Star pair of the added bets in --bets-out (default: the first bet's)")
        ->delimiter(',')
        ->expected(2)
        ->check(CLI::Range(1, kEstrellasMaximo));
    sub->callback([o, &accion] {
        ComprobarOpcionesEscenarios(o->escenarios);
        for (int e : o->estrellas)
            if (e > o->comunes.Estrellas())
                throw CLI::ValidationError("--star-pair",
                                           "stars are 1.." + std::to_string(o->comunes.Estrellas()));
        accion = [o] { return Ejecutar(*o); };
    });
    AnadirComunes(*sub, o->comunes, reglas);
}

}  // namespace orbimalla::cli
