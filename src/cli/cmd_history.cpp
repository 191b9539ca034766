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

// sorteos is the one required file. An empty base or apuestas means that the test is skipped, and
// ultimos at 0 asks for the frequencies of all the draws.
struct OpcionesHistorico {
    Comunes comunes;
    std::string sorteos;
    std::string base;
    std::string apuestas;
    int32_t ultimos = 0;
    bool mas_recientes_primero = false;
};

// Bad lines listed one by one in the JSON output and on stderr, beyond the summary.
constexpr std::size_t kMalasJson = 100;
// Counts groups of refused lines, not single lines: stderr gets the summary, while kMalasJson
// bounds the line-by-line list in the JSON.
constexpr std::size_t kGruposStderr = 20;

// Codes for programs that read the JSON: they do not depend on the language, unlike the text
// placed beside them. The switch has no default, so a compiler can warn about a reason added
// without a code; a value outside the enum gives "".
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
        case MotivoLinea::Ambigua:
            return "ambiguous";
        case MotivoLinea::DiaSemana:
            return "weekday_not_number";
    }
    return "";
}

// A date of 0 marks an undated draw and becomes null, so no made-up day reaches the output.
nlohmann::json Fecha(FechaSorteo f) {
    return f == 0 ? nlohmann::json(nullptr) : nlohmann::json(TextoFechaIso(f));
}

nlohmann::json JsonSorteo(const Sorteo& s) {
    return {{"date", Fecha(s.fecha)}, {"numbers", s.Numeros}, {"stars", s.Estrellas}};
}

// primerFiltro runs parallel to h, entry i speaking of draw i. h must therefore be the same
// vector, in the same order, that was given to ProbarFiltros.
nlohmann::json JsonFiltros(const PruebaFiltros& p, const FiltrosActivados& activados,
                           const std::vector<Sorteo>& h) {
    nlohmann::json por_filtro = nlohmann::json::array();
    for (int i = 0; i < kNumFiltros; ++i) {
        // Inactive filters are left out, so the position in this list is not the filter's index;
        // the "filter" field carries it. With filters 2 and 5 active, the list has two entries.
        if (!activados[static_cast<std::size_t>(i)]) continue;
        const int32_t solo = p.eliminadosSolo[static_cast<std::size_t>(i)];
        const int32_t primero = p.eliminadosPrimero[static_cast<std::size_t>(i)];
        por_filtro.push_back({{"filter", i},
                              {"name", kFiltros[static_cast<std::size_t>(i)].nombre},
                              {"alone", solo},
                              {"alone_percent", Porcentaje(solo, p.sorteos)},
                              {"first", primero},
                              {"first_percent", Porcentaje(primero, p.sorteos)}});
    }
    nlohmann::json eliminados = nlohmann::json::array();
    for (std::size_t i = 0; i < p.primerFiltro.size(); ++i) {
        // kNumFiltros, one past the last index, is the mark for a draw with no eliminating filter,
        // so such draws are not listed.
        if (p.primerFiltro[i] == kNumFiltros) continue;
        nlohmann::json e = JsonSorteo(h[i]);
        e["filter"] = static_cast<int>(p.primerFiltro[i]);
        eliminados.push_back(std::move(e));
    }
    return {{"draws", p.sorteos},
            {"outside_base", p.fueraDeBase},
            {"outside_base_percent", Porcentaje(p.fueraDeBase, p.sorteos)},
            {"survivors", p.supervivientes},
            {"survivors_percent", Porcentaje(p.supervivientes, p.sorteos)},
            {"per_filter", por_filtro},
            {"eliminated", eliminados}};
}

// Needs the h that ProbarApuestas worked on: sorteosMejor holds indexes into it and porSorteo has
// one entry for each draw in the same order.
nlohmann::json JsonApuestas(const PruebaApuestas& p, const std::vector<Sorteo>& h) {
    nlohmann::json categorias = nlohmann::json::array();
    // Labels such as "5+2", in the order of kCategorias. mejorCategoria indexes this list as well,
    // so its order must not be changed here.
    for (const auto& c : kCategorias)
        categorias.push_back(std::to_string(c.Numeros) + "+" + std::to_string(c.Estrellas));
    nlohmann::json mejores = nlohmann::json::array();
    for (int32_t i : p.sorteosMejor) mejores.push_back(JsonSorteo(h[static_cast<std::size_t>(i)]));
    nlohmann::json por_sorteo = nlohmann::json::array();
    for (std::size_t i = 0; i < p.porSorteo.size(); ++i) {
        nlohmann::json d = JsonSorteo(h[i]);
        d["counts"] = p.porSorteo[i];
        d["winning_bets"] = ApuestasPremiadas(p.porSorteo[i]);
        por_sorteo.push_back(std::move(d));
    }
    // A negative mejorCategoria means that no category was reached, and is given as null instead
    // of being used as an index.
    return {{"bets", p.apuestas},
            {"categories", categorias},
            {"totals", p.totales},
            {"best",
             {{"category", p.mejorCategoria < 0
                               ? nlohmann::json(nullptr)
                               : nlohmann::json(categorias[static_cast<std::size_t>(p.mejorCategoria)])},
              {"draws", mejores}}},
            {"per_draw", por_sorteo}};
}

nlohmann::json JsonFrecuencias(const FrecuenciasHistorico& f, int32_t ultimos) {
    // Builds both lists, for numbers and for stars. clave names the field and also picks the
    // length: the array of stars may be longer than the game's pool, so with a pool of 10 just
    // stars 1 to 10 are listed. Comparing through string_view compares the text; two char pointers
    // would compare addresses.
    auto lista = [&](const auto& cuentas, const auto& ausencias, const char* clave) {
        nlohmann::json l = nlohmann::json::array();
        const std::size_t cuantos =
            clave == std::string_view("star") ? static_cast<std::size_t>(f.poolEstrellas) : cuentas.size();
        // The second condition keeps the index inside the array should the pool be larger than it.
        // Entry k belongs to number k + 1. kNuncaVisto is a mark and not a distance, so it goes
        // out as null.
        for (std::size_t k = 0; k < cuantos && k < cuentas.size(); ++k)
            l.push_back({{clave, k + 1},
                         {"count", cuentas[k]},
                         {"percent", Porcentaje(cuentas[k], f.sorteos)},
                         {"since", ausencias[k] == kNuncaVisto ? nlohmann::json(nullptr)
                                                               : nlohmann::json(ausencias[k])}});
        return l;
    };
    return {{"last", ultimos > 0 ? nlohmann::json(ultimos) : nlohmann::json(nullptr)},
            {"draws", f.sorteos},
            {"numbers", lista(f.Numeros, f.ausenciaNumeros, "number")},
            {"stars", lista(f.Estrellas, f.ausenciaEstrellas, "star")}};
}

// Language-independent codes, like those of CodigoMotivo; order_text holds the readable version of
// the same value.
const char* CodigoOrden(OrdenHistorico o) {
    switch (o) {
        case OrdenHistorico::PorFecha:
            return "date";
        case OrdenHistorico::PorNumeroSorteo:
            return "draw_number";
        case OrdenHistorico::ComoVienen:
            return "as_listed_oldest_first";
        case OrdenHistorico::MasRecientesPrimero:
            return "newest_first";
    }
    return "";
}

// Columns count from 0 inside the program and from 1 in the output: 0 becomes 1, and a negative
// index, a column not found, becomes null.
nlohmann::json Columna(int c) {
    return c >= 0 ? nlohmann::json(c + 1) : nlohmann::json(nullptr);
}

// What the reading understood and refused: always in the JSON output, also when nothing was read.
nlohmann::json JsonLectura(const LecturaHistorico& l, int16_t idioma) {
    // The texts about bad lines are worded with this flag, since a JSON source is described
    // differently from one made of lines.
    const bool json = l.formato == FormatoHistorico::Json;
    nlohmann::json j;
    j["format"] = l.formato == FormatoHistorico::Json  ? "json"
                  : l.formato == FormatoHistorico::Csv ? "csv"
                                                       : "text";
    j["zip_entry"] = l.zip.empty() ? nlohmann::json(nullptr) : nlohmann::json(l.zip);
    j["windows_1252"] = l.windows1252;
    j["lines"] = l.lineas;
    j["read"] = l.sorteos.size();
    j["refused"] = l.erroneas.size();
    j["header_line"] = l.lineaCabecera > 0 ? nlohmann::json(l.lineaCabecera) : nlohmann::json(nullptr);
    j["order"] = CodigoOrden(l.orden);
    j["order_text"] = TextoOrden(l.orden, idioma);
    if (l.columnas) {
        const ColumnasHistorico& c = *l.columnas;
        nlohmann::json n = nlohmann::json::array(), e = nlohmann::json::array();
        // Unassigned places hold a negative index and are skipped, so the list can be shorter than
        // the number of values in a draw.
        for (int k : c.numeros)
            if (k >= 0) n.push_back(k + 1);
        for (int k : c.estrellas)
            if (k >= 0) e.push_back(k + 1);
        // dia answers for mes and anio as well: the three are taken as set together when the date
        // is spread over separate columns.
        j["columns"] = {{"date", Columna(c.fecha)},
                        {"day_month_year", c.dia >= 0 ? nlohmann::json({c.dia + 1, c.mes + 1, c.anio + 1})
                                                      : nlohmann::json(nullptr)},
                        {"numbers", n},
                        {"stars", e},
                        {"draw_number", Columna(c.numeroSorteo)}};
    } else {
        j["columns"] = nullptr;
    }
    nlohmann::json malas = nlohmann::json::array();
    // With 250 refused lines the first 100 are listed and bad_lines_more says 150.
    for (std::size_t i = 0; i < l.erroneas.size() && i < kMalasJson; ++i) {
        const auto& e = l.erroneas[i];
        malas.push_back({{"line", e.linea},
                         {"column", e.columna > 0 ? nlohmann::json(e.columna) : nlohmann::json(nullptr)},
                         {"reason", CodigoMotivo(e.motivo)},
                         {"detail", e.detalle},
                         {"text", TextoLineaErronea(e, idioma, l.Estrellas, json)}});
    }
    j["bad_lines"] = malas;
    // The comparison comes first because the sizes are unsigned: subtracting 100 from 30 would
    // wrap round to a huge number.
    j["bad_lines_more"] = l.erroneas.size() > kMalasJson ? l.erroneas.size() - kMalasJson : 0;
    nlohmann::json resumen = nlohmann::json::array();
    // Grouped from the full list and not from the 100 above, so the summary covers refused lines
    // that bad_lines leaves out.
    for (const auto& g : AgruparErroneas(l.erroneas))
        resumen.push_back({{"lines", g.lineas},
                           {"first_line", g.primera.linea},
                           {"reason", CodigoMotivo(g.primera.motivo)},
                           {"text", TextoGrupoErroneas(g, idioma, l.Estrellas, json)}});
    j["bad_line_summary"] = resumen;
    return j;
}

// Reads and merges the draws, then adds one section for each test asked for and ends with the
// frequencies. The JSON object and the text grow side by side and one of them is printed at the
// very end, so a failure in a later test leaves no partial report on stdout.
int Ejecutar(const OpcionesHistorico& o) {
    const int16_t idioma = o.comunes.Idioma();
    const bool es = EsEspanol(idioma);
    OpcionesLectura opciones;
    opciones.estrellas = o.comunes.Estrellas();
    opciones.masRecientesPrimero = o.mas_recientes_primero;
    const LecturaHistorico l = LeerHistorico(RutaDesdeUtf8(o.sorteos), opciones);
    // This covers a reading that failed as a whole; single bad lines do not clear ok and are
    // reported below.
    if (!l.ok) return Rechazar(o.comunes, TextoErrorLectura(l, idioma));
    // stderr gets the refused lines summarised, and a bounded number of them.
    {
        const auto grupos = AgruparErroneas(l.erroneas);
        // With 25 groups, 20 are printed and the next message says that 5 more reasons remain.
        for (std::size_t i = 0; i < grupos.size() && i < kGruposStderr; ++i)
            std::cerr << TextoGrupoErroneas(grupos[i], idioma, l.Estrellas,
                                            l.formato == FormatoHistorico::Json)
                      << "\n";
        if (grupos.size() > kGruposStderr)
            std::cerr << (es ? "... y " : "... and ") << grupos.size() - kGruposStderr
                      << (es ? " motivos más\n" : " more reasons\n");
    }
    // ComoVienen means that the order was taken from the file's own listing. The user is told
    // because a wrong guess changes which draws count as the last ones.
    if (l.orden == OrdenHistorico::ComoVienen && !l.sorteos.empty())
        std::cerr << (es ? "Orden: " : "Order: ") << TextoOrden(l.orden, idioma)
                  << (es ? "; --newest-first si el fichero empieza por el más reciente\n"
                         : "; --newest-first if the file starts with the newest\n");
    // Built before the test for an empty history, so that a file with no usable draw still gets
    // its full account of refused lines.
    nlohmann::json j = JsonLectura(l, idioma);
    // The same order and merging as the desktop program's store.
    std::vector<Sorteo> h;
    // h starts empty, so yaPresentes and fechasEnConflicto describe repeats and clashes inside
    // this one file. From here on h is used and not l.sorteos, whose order and count may differ.
    const ResultadoFusion fusion = FusionarSorteos(h, l.sorteos);
    // Returns kRechazado by hand instead of through Rechazar, so that the error joins the reading
    // report already in j.
    if (h.empty()) {
        const std::string mensaje = es ? "El fichero no tiene ningún sorteo que se pueda leer"
                                       : "The file holds no draw that can be read";
        std::cerr << mensaje << "\n";
        if (o.comunes.json) {
            j["error"] = mensaje;
            ImprimirJson(j);
        }
        return kRechazado;
    }

    const ResumenHistorico resumen = Resumir(h);
    j["draws"] = resumen.sorteos;
    j["first_date"] = Fecha(resumen.primera);
    j["last_date"] = Fecha(resumen.ultima);
    j["undated"] = resumen.sinFecha;
    j["repeated"] = fusion.yaPresentes;
    j["date_conflicts"] = fusion.fechasEnConflicto;
    std::string texto = TextoResumen(resumen, idioma) + "\r\n\r\n";

    if (!o.base.empty()) {
        // The base is opened as if nothing were loaded before it, with the star pool of the chosen
        // rules.
        SituacionApertura actual;
        actual.modo = ModoBase::DesdeCero;
        actual.Estrellas = o.comunes.Estrellas();
        const ResultadoAperturaXML r = AbrirBaseXML(RutaDesdeUtf8(o.base), actual, idioma);
        // An unreadable file ends the command. Other errors are shown as a warning and the test
        // goes on with what could be read.
        if (r.ficheroIlegible) return Rechazar(o.comunes, r.mensajeErrores);
        if (!r.mensajeErrores.empty()) std::cerr << r.mensajeErrores << "\n";
        BarraProgreso barra;
        barra.Fase(es ? "Filtros frente al histórico" : "Filters against the history");
        // The bar is also the object through which the test can be stopped. A stopped test is
        // refused whole, since percentages over part of the draws would mislead.
        const PruebaFiltros p = ProbarFiltros(h, r.base, r.Filtros, r.activados, barra);
        barra.Terminar();
        if (p.detenida) return Rechazar(o.comunes, es ? "Detenido" : "Stopped");
        j["filters"] = JsonFiltros(p, r.activados, h);
        texto += InformePruebaFiltros(p, r.activados, h, idioma, Separadores()) + "\r\n";
    }
    // Independent of --base: both tests may run in one command, each with its own bar over the
    // same h.
    if (!o.apuestas.empty()) {
        CombinacionNueva lectura;
        if (const auto error = LeerApuestasCli(o.apuestas, o.comunes, lectura))
            return Rechazar(o.comunes, *error);
        BarraProgreso barra;
        barra.Fase(es ? "Apuestas frente al histórico" : "Bets against the history");
        const PruebaApuestas p = ProbarApuestas(h, lectura.apuestas, lectura.leidas, barra);
        barra.Terminar();
        if (p.detenida) return Rechazar(o.comunes, es ? "Detenido" : "Stopped");
        j["bets"] = JsonApuestas(p, h);
        texto += InformePruebaApuestas(p, h, idioma, Separadores()) + "\r\n";
    }
    // Counted over the merged draws, whose order decides which are the last N. This section does
    // not depend on --base or --bets.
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

// Neither --base nor --bets is required, so the plain command gives the summary and the
// frequencies.
void RegistrarHistory(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesHistorico>();
    auto* sub = app.add_subcommand("history",
                                   "A file of past draws against the filters of a base and against bets, "
                                   "and the frequencies over the last draws");
    sub->add_option("DRAWS", o->sorteos,
                    "The file of past draws (CSV, text, JSON, or a ZIP archive of one of them)")
        ->required();
    sub->add_option("--base", o->base, "XML base file: its filters and base numbers against the draws");
    sub->add_option("--bets", o->apuestas, "ASCII bet file: its bets checked against every draw");
    // 0 is accepted and equals the default; a negative count is refused by the parser.
    sub->add_option("--last", o->ultimos, "Frequencies over the last N draws (default: all)")
        ->check(CLI::NonNegativeNumber);
    sub->add_flag("--newest-first", o->mas_recientes_primero,
                  "An undated file without draw numbers lists the newest draw first");
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
