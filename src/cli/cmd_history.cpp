// orbimalla-cli history: a file of past draws against the filters of a base and against bets,
// and the frequencies of numbers and stars over the last draws.
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "files/base_xml.h"
#include "history/almacen_historico.h"
#include "history/frecuencias_historico.h"
#include "history/informes_historico.h"
#include "history/prueba_apuestas.h"
#include "history/prueba_filtros.h"
#include "history/textos_historico.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

namespace {

struct OpcionesHistorico {
    Comunes comunes;
    std::string sorteos;
    std::string base;
    std::string apuestas;
    int32_t ultimos = 0;
};

const char* CodigoMotivo(MotivoLinea m) {
    switch (m) {
        case MotivoLinea::CampoNoReconocido:
            return "unrecognised_field";
        case MotivoLinea::FechaNoValida:
            return "invalid_date";
        case MotivoLinea::VariasFechas:
            return "several_dates";
        case MotivoLinea::FaltanValores:
            return "too_few_values";
        case MotivoLinea::SobranValores:
            return "too_many_values";
        case MotivoLinea::NumeroFueraIntervalo:
            return "number_out_of_range";
        case MotivoLinea::EstrellaFueraIntervalo:
            return "star_out_of_range";
        case MotivoLinea::NumeroRepetido:
            return "repeated_number";
        case MotivoLinea::EstrellaRepetida:
            return "repeated_star";
    }
    return "";
}

nlohmann::json Fecha(FechaSorteo f) {
    return f == 0 ? nlohmann::json(nullptr) : nlohmann::json(TextoFechaIso(f));
}

nlohmann::json JsonSorteo(const Sorteo& s) {
    return {{"date", Fecha(s.Fecha)}, {"numbers", s.Numeros}, {"stars", s.Estrellas}};
}

nlohmann::json JsonFiltros(const PruebaFiltros& p, const FiltrosActivados& activados,
                           const std::vector<Sorteo>& h) {
    nlohmann::json por_filtro = nlohmann::json::array();
    for (int i = 0; i < kNumFiltros; ++i) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        const int32_t solo = p.EliminadosSolo[static_cast<std::size_t>(i)];
        const int32_t primero = p.EliminadosPrimero[static_cast<std::size_t>(i)];
        por_filtro.push_back({{"filter", i},
                              {"name", kFiltros[static_cast<std::size_t>(i)].nombre},
                              {"alone", solo},
                              {"alone_percent", Porcentaje(solo, p.Sorteos)},
                              {"first", primero},
                              {"first_percent", Porcentaje(primero, p.Sorteos)}});
    }
    nlohmann::json eliminados = nlohmann::json::array();
    for (std::size_t i = 0; i < p.PrimerFiltro.size(); ++i) {
        if (p.PrimerFiltro[i] == kNumFiltros) continue;
        nlohmann::json e = JsonSorteo(h[i]);
        e["filter"] = static_cast<int>(p.PrimerFiltro[i]);
        eliminados.push_back(std::move(e));
    }
    return {{"draws", p.Sorteos},
            {"outside_base", p.FueraDeBase},
            {"outside_base_percent", Porcentaje(p.FueraDeBase, p.Sorteos)},
            {"survivors", p.Supervivientes},
            {"survivors_percent", Porcentaje(p.Supervivientes, p.Sorteos)},
            {"per_filter", por_filtro},
            {"eliminated", eliminados}};
}

nlohmann::json JsonApuestas(const PruebaApuestas& p, const std::vector<Sorteo>& h) {
    nlohmann::json categorias = nlohmann::json::array();
    for (const auto& c : kCategorias)
        categorias.push_back(std::to_string(c.Numeros) + "+" + std::to_string(c.Estrellas));
    nlohmann::json mejores = nlohmann::json::array();
    for (int32_t i : p.SorteosMejor) mejores.push_back(JsonSorteo(h[static_cast<std::size_t>(i)]));
    nlohmann::json por_sorteo = nlohmann::json::array();
    for (std::size_t i = 0; i < p.PorSorteo.size(); ++i) {
        nlohmann::json d = JsonSorteo(h[i]);
        d["counts"] = p.PorSorteo[i];
        d["winning_bets"] = ApuestasPremiadas(p.PorSorteo[i]);
        por_sorteo.push_back(std::move(d));
    }
    return {{"bets", p.Apuestas},
            {"categories", categorias},
            {"totals", p.Totales},
            {"best",
             {{"category", p.MejorCategoria < 0
                               ? nlohmann::json(nullptr)
                               : nlohmann::json(categorias[static_cast<std::size_t>(p.MejorCategoria)])},
              {"draws", mejores}}},
            {"per_draw", por_sorteo}};
}

nlohmann::json JsonFrecuencias(const FrecuenciasHistorico& f, int32_t ultimos) {
    auto lista = [&](const auto& cuentas, const auto& ausencias, const char* clave) {
        nlohmann::json l = nlohmann::json::array();
        const std::size_t cuantos =
            clave == std::string_view("star") ? static_cast<std::size_t>(f.PoolEstrellas) : cuentas.size();
        for (std::size_t k = 0; k < cuantos && k < cuentas.size(); ++k)
            l.push_back({{clave, k + 1},
                         {"count", cuentas[k]},
                         {"percent", Porcentaje(cuentas[k], f.Sorteos)},
                         {"since", ausencias[k] == kNuncaVisto ? nlohmann::json(nullptr)
                                                               : nlohmann::json(ausencias[k])}});
        return l;
    };
    return {{"last", ultimos > 0 ? nlohmann::json(ultimos) : nlohmann::json(nullptr)},
            {"draws", f.Sorteos},
            {"numbers", lista(f.Numeros, f.AusenciaNumeros, "number")},
            {"stars", lista(f.Estrellas, f.AusenciaEstrellas, "star")}};
}

int Ejecutar(const OpcionesHistorico& o) {
    const int16_t idioma = o.comunes.Idioma();
    const bool es = EsEspanol(idioma);
    const LecturaHistorico l = LeerHistorico(RutaDesdeUtf8(o.sorteos), o.comunes.Estrellas());
    if (!l.Ok) return Rechazar(o.comunes, TextoErrorLectura(l, idioma));
    for (const auto& e : l.Erroneas) std::cerr << TextoLineaErronea(e, idioma, l.Estrellas) << "\n";
    // The same order and merging as the desktop program's store.
    std::vector<Sorteo> h;
    const ResultadoFusion fusion = FusionarSorteos(h, l.Sorteos);
    if (h.empty())
        return Rechazar(o.comunes, es ? "El fichero no tiene ningún sorteo que se pueda leer"
                                      : "The file holds no draw that can be read");

    nlohmann::json j;
    const ResumenHistorico resumen = Resumir(h);
    nlohmann::json malas = nlohmann::json::array();
    for (const auto& e : l.Erroneas)
        malas.push_back({{"line", e.Linea},
                         {"reason", CodigoMotivo(e.Motivo)},
                         {"detail", e.Detalle},
                         {"text", TextoLineaErronea(e, idioma, l.Estrellas)}});
    j["draws"] = resumen.Sorteos;
    j["first_date"] = Fecha(resumen.Primera);
    j["last_date"] = Fecha(resumen.Ultima);
    j["undated"] = resumen.SinFecha;
    j["header_line"] = l.LineaCabecera > 0 ? nlohmann::json(l.LineaCabecera) : nlohmann::json(nullptr);
    j["repeated"] = fusion.YaPresentes;
    j["date_conflicts"] = fusion.FechasEnConflicto;
    j["bad_lines"] = malas;
    std::string texto = TextoResumen(resumen, idioma) + "\r\n\r\n";

    if (!o.base.empty()) {
        SituacionApertura actual;
        actual.Modo = ModoBase::DesdeCero;
        actual.Estrellas = o.comunes.Estrellas();
        const ResultadoAperturaXML r = AbrirBaseXML(RutaDesdeUtf8(o.base), actual, idioma);
        if (r.FicheroIlegible) return Rechazar(o.comunes, r.MensajeErrores);
        if (!r.MensajeErrores.empty()) std::cerr << r.MensajeErrores << "\n";
        BarraProgreso barra;
        barra.Fase(es ? "Filtros frente al histórico" : "Filters against the history");
        const PruebaFiltros p = ProbarFiltros(h, r.Base, r.Filtros, r.Activados, barra);
        barra.Terminar();
        if (p.Detenida) return Rechazar(o.comunes, es ? "Detenido" : "Stopped");
        j["filters"] = JsonFiltros(p, r.Activados, h);
        texto += InformePruebaFiltros(p, r.Activados, h, idioma, Separadores()) + "\r\n";
    }
    if (!o.apuestas.empty()) {
        CombinacionNueva lectura;
        if (const auto error = LeerApuestasCli(o.apuestas, o.comunes, lectura))
            return Rechazar(o.comunes, *error);
        BarraProgreso barra;
        barra.Fase(es ? "Apuestas frente al histórico" : "Bets against the history");
        const PruebaApuestas p = ProbarApuestas(h, lectura.Apuestas, lectura.Leidas, barra);
        barra.Terminar();
        if (p.Detenida) return Rechazar(o.comunes, es ? "Detenido" : "Stopped");
        j["bets"] = JsonApuestas(p, h);
        texto += InformePruebaApuestas(p, h, idioma, Separadores()) + "\r\n";
    }
    const FrecuenciasHistorico f = ContarFrecuenciasHistorico(h, o.ultimos, o.comunes.Estrellas());
    j["frequencies"] = JsonFrecuencias(f, o.ultimos);
    texto += InformeFrecuenciasHistorico(f, idioma, Separadores());

    if (o.comunes.json)
        ImprimirJson(j);
    else
        std::cout << texto;
    return kHecho;
}

}  // namespace

void RegistrarHistory(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesHistorico>();
    auto* sub = app.add_subcommand("history",
                                   "A file of past draws against the filters of a base and against bets, "
                                   "and the frequencies over the last draws");
    sub->add_option("DRAWS", o->sorteos, "The file of past draws (CSV or text, one draw per line)")
        ->required();
    sub->add_option("--base", o->base, "XML base file: its filters and base numbers against the draws");
    sub->add_option("--bets", o->apuestas, "ASCII bet file: its bets checked against every draw");
    sub->add_option("--last", o->ultimos, "Frequencies over the last N draws (default: all)")
        ->check(CLI::NonNegativeNumber);
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
