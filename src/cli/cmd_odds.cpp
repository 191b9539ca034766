// orbimalla-cli odds: the exact odds of every prize tier for the bets of a file, over every draw,
// and their expected return against their cost.
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "core/rutas.h"
#include "lectura_apuestas.h"
#include "odds/informe_probabilidades.h"
#include "odds/probabilidades.h"
#include "odds/rendimiento.h"

namespace orbimalla::cli {

namespace {

struct OpcionesOdds {
    Comunes comunes;
    std::string fichero;
    std::string premios;
};

// A prize file is a few lines; anything far bigger is not one.
constexpr long kMaximoFicheroPremios = 1 << 20;

std::optional<std::string> LeerPremios(const std::string& ruta, int16_t idioma, TablaPremios& premios) {
    const bool es = EsEspanol(idioma);
    std::FILE* f = AbrirFichero(RutaDesdeUtf8(ruta), "rb");
    if (!f) return (es ? "No se puede leer el fichero de premios: " : "Cannot read the prize file: ") + ruta;
    std::string texto;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && texto.size() <= kMaximoFicheroPremios)
        texto.append(buf, n);
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error || texto.size() > kMaximoFicheroPremios)
        return (es ? "No se puede leer el fichero de premios: " : "Cannot read the prize file: ") + ruta;
    const LecturaPremios l = LeerTablaPremios(texto, PremiosPorDefecto(), idioma);
    if (!l.ok) return ruta + ": " + l.mensaje;
    premios = l.premios;
    return std::nullopt;
}

int Ejecutar(const OpcionesOdds& o) {
    const int16_t idioma = o.comunes.Idioma();
    const ReglasJuego& reglas = o.comunes.Reglas();
    TablaPremios premios = PremiosPorDefecto();
    if (!o.premios.empty())
        if (const auto error = LeerPremios(o.premios, idioma, premios)) return Rechazar(o.comunes, *error);
    CombinacionNueva lectura;
    if (const auto error = LeerApuestasCli(o.fichero, o.comunes, lectura)) return Rechazar(o.comunes, *error);

    BarraProgreso barra;
    barra.Fase(EsEspanol(idioma) ? "Probabilidades" : "Odds");
    const ResultadoProbabilidades r =
        CalcularProbabilidades(lectura.apuestas, lectura.leidas, reglas.Estrellas, barra);
    barra.Terminar();
    if (r.estado == ResultadoProbabilidades::Estado::Detenido)
        return Rechazar(o.comunes, EsEspanol(idioma) ? "Detenido" : "Stopped");
    if (r.estado == ResultadoProbabilidades::Estado::ApuestaNoValida)
        return Rechazar(o.comunes, (EsEspanol(idioma) ? "Apuesta no válida en la línea de apuestas "
                                                      : "Invalid bet at bet number ") +
                                       std::to_string(r.filaNoValida));
    const Rendimiento x = CalcularRendimiento(r, premios, reglas.precioCentimos);
    if (!o.comunes.json) {
        std::string t = TextoInformeProbabilidades(r, x, idioma, Separadores());
        std::string sinCr;
        for (char c : t)
            if (c != '\r') sinCr += c;
        std::cout << sinCr;
        return kHecho;
    }
    nlohmann::json tiers = nlohmann::json::array();
    for (int i = 0; i < kCategoriasRendimiento; ++i) {
        const auto u = static_cast<std::size_t>(i);
        tiers.push_back({{"tier", kCategoriasRendimientoTabla[u].texto},
                         {"best_draws", r.mejores[u]},
                         {"winning_bets_all_draws", r.ganadoras[u]},
                         {"expected_wins", r.GanadorasEsperadas(i)},
                         {"prize", static_cast<double>(premios.centimos[u]) / 100.0},
                         {"expected_prize", x.premioEsperado[u]}});
    }
    ImprimirJson({{"bets", r.apuestas},
                  {"stars", r.estrellas},
                  {"total_draws", r.totalSorteos},
                  {"any_prize_draws", r.ConPremio()},
                  {"no_prize_draws", r.SinPremio()},
                  {"tiers", tiers},
                  {"cost", x.Coste()},
                  {"expected_return", x.esperado},
                  {"expected_return_no_jackpot", x.esperadoSinBote},
                  {"return_percent", x.porcentaje},
                  {"return_percent_no_jackpot", x.porcentajeSinBote}});
    return kHecho;
}

}  // namespace

void RegistrarOdds(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesOdds>();
    auto* sub = app.add_subcommand("odds",
                                   "Exact odds of every prize tier for the bets of a file, and their "
                                   "expected return");
    sub->add_option("BETS.txt", o->fichero, "The ASCII bet file")->required();
    sub->add_option("--prizes", o->premios,
                    "Prize of each tier, one \"5+2 17000000\" a line (default: "
                    "the published averages)")
        ->check(FicheroExistente());
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
