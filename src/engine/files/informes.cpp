/*
 * Builds two plain-text reports, a summary of the system and a count of eliminated bets, in
 * Spanish or English, and writes a finished text to a folder. Both builders take the language from
 * the program state, gather their lines in a Texto and return its buffer without touching the
 * disk. For the summary, each active filter index goes through BloqueFiltro, which picks the lines
 * for that filter. EscribirInforme is a separate step that receives the text from its caller and
 * hands failures back in its result.
 */
#include "files/informes.h"

#include "messages/catalogo_mensajes.h"

#include "files/listas_texto.h"

namespace orbimalla {

namespace {

// Line buffer for one report, with the language fixed at construction. The buffer is public so
// that the report builders can move it out at the end instead of copying it.
class Texto {
  public:
    explicit Texto(int16_t idioma) : es_(EsEspanol(idioma)) {}
    // One line, in the user's language, ended by CR LF.
    void Linea(std::string_view s = {}) {
        t_ += s;
        t_ += "\r\n";
    }
    // Picks one of the two labels and appends `resto` unchanged, so values must already be
    // formatted. The characters are copied during the call, which is why callers can pass
    // temporaries such as the result of Rango.
    void Linea(const char* espanol, const char* ingles, std::string_view resto = {}) {
        t_ += es_ ? espanol : ingles;
        t_ += resto;
        t_ += "\r\n";
    }
    const char* T(const char* espanol, const char* ingles) const { return es_ ? espanol : ingles; }
    std::string t_;
    bool es_;
};

using detalle::Lista;
using detalle::ListaBanderas;

// Overload for figure sets, beside the detalle::Lista brought in above. Position i of the set
// takes label i of kEtiquetasFiguras, so both must keep the same order. Gives an empty string when
// no figure is set.
std::string Lista(const ConjuntoFiguras& c) {
    std::string r;
    for (std::size_t i = 0; i < c.v.size(); ++i) {
        if (!c.v[i]) continue;
        if (!r.empty()) r += ',';
        r += kEtiquetasFiguras[i];
    }
    return r;
}

// Shows a count of bets, the multiplier and their product: 1200 bets with multiplier 3 give 1200 x
// 3 = 3600, before any thousands separators. The product is worked out from the 64-bit count, so
// it is not limited to the range of the 32-bit counters.
std::string Producto(int64_t x, const DatosInforme& d) {
    return FormatoMiles(x, d.separadores) + " x " + std::to_string(d.multiplicador) + " = " +
           FormatoMiles(x * d.multiplicador, d.separadores);
}

// One grid cell, three characters wide so that columns line up: 7 gives a blank, "7" and a blank,
// 23 gives a blank and "23", and an unmarked number gives a blank and two dashes. The width holds
// for numbers up to 99.
std::string Celda(bool marcada, int numero) {
    if (!marcada) return " --";
    std::string c(1, ' ');
    c += std::to_string(numero);
    if (numero < 10) c += ' ';
    return c;
}

// Joins two values with a dash and does not check their order, which lets the even-odd block use
// it for pairs such as 3-2.
std::string Rango(int minimo, int maximo) {
    return std::to_string(minimo) + "-" + std::to_string(maximo);
}

void BloqueDistancias(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro DISTANCIAS:", "Filter DISTANCES:");
    t.Linea("Distancia entre números 1 y 2(Mín-Máx): ", "Numbers 1 and 2: ",
            Rango(f.Distancia12Minima, f.Distancia12Maxima));
    t.Linea("Distancia entre números 2 y 3(Mín-Máx): ", "Numbers 2 and 3: ",
            Rango(f.Distancia23Minima, f.Distancia23Maxima));
    t.Linea("Distancia entre números 3 y 4(Mín-Máx): ", "Numbers 3 and 4: ",
            Rango(f.Distancia34Minima, f.Distancia34Maxima));
    t.Linea("Distancia entre números 4 y 5(Mín-Máx): ", "Numbers 4 and 5: ",
            Rango(f.Distancia45Minima, f.Distancia45Maxima));
    t.Linea("Distancias ordenadas: ", "Ordered Distances: ", f.DistanciasOrdenadas ? t.T("Si", "Yes") : "No");
    t.Linea("Distancia general números del 1 al 5(Mín-Máx): ", "General(Numbers from 1 to 5): ",
            Rango(f.Distancia15Minima, f.Distancia15Maxima));
}

// A group is printed only when it has some success count chosen; one with numbers but no counts is
// left out. The group keeps its own number, so the printed numbers can have gaps.
void BloqueGrupos(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro GRUPOS DE NUMEROS:", "Filter GROUPS OF NUMBERS:");
    for (int g = 1; g <= kNumGrupos; ++g) {
        const Grupo& grupo = f.Grupos[static_cast<std::size_t>(g - 1)];
        if (grupo.Aciertos.Vacio()) continue;
        t.Linea("Grupo ", "Group ", std::to_string(g));
        t.Linea("Números en el grupo: ", "Numbers in the group: ", Lista(grupo.Numeros));
        t.Linea("Aciertos en el grupo: ", "Success in the group: ", Lista(grupo.Aciertos));
        t.Linea();
    }
}

void BloqueParesImpares(Texto& t, const ConfigFiltros& f) {
    std::string pares;
    // k is the count of even numbers among the five, and the rest are odd: k = 2 is written as
    // 2-3.
    for (int k = 0; k <= 5; ++k) {
        if (!f.ParesActivos.Permite(k)) continue;
        if (!pares.empty()) pares += ',';
        pares += Rango(k, 5 - k);
    }
    t.Linea("Filtro PARES E IMPARES:", "Filter ODD AND EVEN NUMBERS:");
    t.Linea("Números jugados (Pares-Impares): ", "Numbers (Even-Odd): ", pares);
}

// Prints all the intervals, with no test for unused ones.
void BloqueSumas(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro SUMAS:", "Filter SUMS:");
    for (int k = 1; k <= kNumIntervalos; ++k) {
        const Intervalo& iv = f.Intervalos[static_cast<std::size_t>(k - 1)];
        t.Linea(std::string(t.T("Intervalo ", "Interval ")) + std::to_string(k) +
                t.T("(Suma Mín-Máx): ", "(Sum Min-Max): ") + Rango(iv.SumaMinima, iv.SumaMaxima));
    }
}

void BloqueTerminaciones(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro TERMINACIONES:", "Filter COMPLETIONS:");
    // The final digit is itself the index here, from 0, unlike the groups and intervals, which are
    // numbered from 1 and stored from 0.
    for (int d = 0; d <= 9; ++d)
        t.Linea(std::string(t.T("Terminados en ", "Completions to ")) + std::to_string(d) + ": " +
                Lista(f.TerminadosEn[static_cast<std::size_t>(d)]));
    t.Linea("Figuras jugadas: ", "Figures: ", Lista(f.FigurasTerminaciones));
    t.Linea("Suma de Terminaciones: ", "Sum of Completions: ",
            Rango(f.SumaTerminacionesMinimo, f.SumaTerminacionesMaximo));
}

void BloqueGruposRelacionados(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro GRUPOS RELACIONADOS:", "Filter RELATED GROUPS:");
    for (int g = 1; g <= kNumGruposRelacionados; ++g) {
        const GrupoRelacionado& gr = f.GruposRelacionados[static_cast<std::size_t>(g - 1)];
        // j counts the subgroups that hold numbers; a group with none is skipped whole, conditions
        // included.
        int j = 0;
        for (const auto& s : gr.Subgrupos) j += s.Vacio() ? 0 : 1;
        if (j == 0) continue;
        t.Linea("GRUPO ", "GROUP ", std::to_string(g));
        for (int k = 1; k <= j; ++k) {
            std::string numeros;
            const ConjuntoNumeros& s = gr.Subgrupos[static_cast<std::size_t>(k - 1)];
            // Numbers are separated by blanks here, with one left at the end, not by commas as in
            // the other lists.
            for (int n = 1; n <= kNumeros; ++n)
                if (s.Contiene(n)) numeros += std::to_string(n) + " ";
            // Subgroups are numbered on through the groups, four to each: subgroup 2 of group 3 is
            // shown as 4 * 2 + 2 = 10.
            t.Linea(std::string(t.T("Números en Subgrupo ", "Numbers in Subgroup ")) +
                    std::to_string(4 * (g - 1) + k) + ": " + numeros);
        }
        for (const auto& c : gr.Condiciones)
            if (!c.Vacio())
                t.Linea("Aciertos en algún Subgrupo: ", "Success in anyone of the Subgroups: ", Lista(c));
    }
}

void BloquePosiciones(Texto& t, const ConfigFiltros& f) {
    t.Linea("Filtro POSICIONES:", "Filter POSITIONS:");
    t.Linea("Números seleccionados en cada bola:", "Selected numbers in balls:");
    for (int p = 1; p <= kNumBolas; ++p) {
        const ConjuntoNumeros& b = f.Bola[static_cast<std::size_t>(p - 1)];
        // A ball with no numbers selected shows a dash, so that its line is not left blank after
        // the colon.
        t.Linea(std::string(t.T("BOLA ", "BALL ")) + std::to_string(p) + ": " + (b.Vacio() ? "-" : Lista(b)));
    }
}

// Writes the lines of filter index i and then one blank line as a divider. A new filter needs a
// case here, since an index without one yields only the blank line.
void BloqueFiltro(Texto& t, int i, const ConfigFiltros& f) {
    switch (i) {
        case kAltosBajos:
            t.Linea("Filtro BAJOS Y ALTOS:", "Filter LOW AND HIGH NUMBERS:");
            t.Linea("Números 01 al 24: ", "Numbers 01 to 24: ", Lista(f.Bajos));
            t.Linea("Números 25 al 50: ", "Numbers 25 to 50: ", Lista(f.Altos));
            break;
        case kDecenas:
            t.Linea("Filtro DECENAS:", "Filter TENS:");
            t.Linea("Decena del 01 al 09: ", "From 01 to 09: ", Lista(f.Decena0109));
            t.Linea("Decena del 10 al 19: ", "From 10 to 19: ", Lista(f.Decena1019));
            t.Linea("Decena del 20 al 29: ", "From 20 to 29: ", Lista(f.Decena2029));
            t.Linea("Decena del 30 al 39: ", "From 30 to 39: ", Lista(f.Decena3039));
            t.Linea("Decena del 40 al 50: ", "From 40 to 50: ", Lista(f.Decena4050));
            t.Linea("Figuras jugadas: ", "Figures: ", Lista(f.FigurasDecenas));
            break;
        case kDistancias:
            BloqueDistancias(t, f);
            break;
        case kGrupos:
            BloqueGrupos(t, f);
            break;
        case kParesImpares:
            BloqueParesImpares(t, f);
            break;
        case kSeguidos:
            t.Linea("Filtro SEGUIDOS:", "Filter FOLLOWED NUMBERS:");
            // A run is never shorter than 1: only the lengths 1..5 are meaningful.
            t.Linea("Números Seguidos: ", "Followed Numbers: ", ListaBanderas(f.NumerosSeguidos.v, 0, 1));
            t.Linea("Figuras jugadas: ", "Figures: ", Lista(f.FigurasSeguidos));
            break;
        case kSumas:
            BloqueSumas(t, f);
            break;
        case kTerminaciones:
            BloqueTerminaciones(t, f);
            break;
        case kGruposRelacionados:
            BloqueGruposRelacionados(t, f);
            break;
        case kPosiciones:
            BloquePosiciones(t, f);
            break;
        default:
            break;
    }
    t.Linea();
}

}  // namespace

// Builds the whole summary: heading data, number and star grids, source file if the base came from
// one, and the active filters. `activados` decides which filters appear, while `filtros` supplies
// their settings.
std::string InformeResumen(const EstadoPrograma& estado, const ConfigFiltros& filtros,
                           const FiltrosActivados& activados, const DatosInforme& d) {
    Texto t(estado.Idioma);
    // The count shown is the reduced one when bets were imported or a reduction exists, and the
    // filtered one otherwise. With no import and 800 filtered bets, it is 800 while there is no
    // reduction and 120 once a reduction to 120 exists. Both the ticket line and the amount use
    // it.
    const int64_t b = (estado.NumApuestasImportadas > 0 || d.apuestasReducidas > 0) ? d.apuestasReducidas
                                                                                    : d.apuestasCondicionadas;
    t.Linea("RESUMEN", "SUMMARY");
    t.Linea();
    t.Linea("Programa           : ORBIMA ", "Program            : ORBIMA ", d.version);
    t.Linea(std::string("Web                : ") + d.web);
    t.Linea("Nombre combinación : ", "Name               : ", d.nombreBase);
    t.Linea("Nº de Apuestas     : ", "Tickets            : ", Producto(b, d));
    t.Linea("Importe            : ", "Prize              : ",
            FormatoPrecio(b * d.multiplicador, d.separadores, estado.reglas.precioCentimos));
    // Under other rules than the usual ones the report says so: its price and star grid follow them.
    if (!estado.reglas.PorDefecto())
        t.Linea("Reglas del juego   : ", "Game rules         : ",
                TextoReglas(estado.reglas, estado.Idioma, d.separadores));
    // Zero means there is no earlier count to show, so the line is left out.
    if (estado.optimizadaDesde > 0)
        t.Linea("Optimizada desde   : ", "Optimised from     : ", Producto(estado.optimizadaDesde, d));
    t.Linea();
    t.Linea("COMBINACION", "COMBINATION");
    t.Linea();
    t.Linea("NUMEROS:", "NUMBERS:");
    t.Linea();
    // Nine rows filled down the columns: the first holds 1, 10, 19, 28, 37, 46 and the fifth ends
    // in 50. Rows six to nine are one cell shorter.
    for (int r = 0; r <= 8; ++r) {
        std::string fila;
        for (int n = r + 1; n <= kNumeros; n += 9) fila += Celda(estado.base.Numero(n), n);
        t.Linea(fila);
    }
    t.Linea();
    t.Linea();
    t.Linea("ESTRELLAS:", "STARS:");
    t.Linea();
    for (int r = 0; r <= 3; ++r) {
        std::string fila;
        // The star range follows the rules in force: with 11 stars the last row is 4, 8, and with
        // 12 it is 4, 8, 12.
        for (int e = r + 1; e <= estado.reglas.Estrellas; e += 4) fila += Celda(estado.base.Estrella(e), e);
        t.Linea(fila);
    }
    t.Linea();
    if (estado.modo == ModoBase::DesdeFichero) {
        t.Linea("Base desde Fichero : ", "Base from File : ", d.baseAscii);
        t.Linea();
    }
    // Looks for an active filter first, so that the heading is not printed over an empty section.
    bool alguno = false;
    for (bool a : activados) alguno = alguno || a;
    if (alguno) {
        t.Linea("FILTROS", "FILTERS");
        t.Linea();
        for (int i = 0; i < kNumFiltros; ++i)
            if (activados[static_cast<std::size_t>(i)]) BloqueFiltro(t, i, filtros);
    }
    // The explicit move is needed: a member of a local object is not moved implicitly on return,
    // and the whole text would be copied.
    return std::move(t.t_);
}

// Builds the totals at each stage, followed by one line for each active filter with the bets it
// eliminated.
std::string InformeEliminadas(const EstadoPrograma& estado, const FiltrosActivados& activados,
                              const DatosInforme& d) {
    // Row i must describe filter index i, because the same index reads `activados` and
    // EliminadasPorFiltro below. A change in the order of the filter constants has to be repeated
    // here.
    static constexpr const char* kEtiquetas[kNumFiltros][2] = {
        {"BAJOS Y ALTOS: ", "LOW AND HIGH NUMBERS: "},
        {"DECENAS: ", "TENS: "},
        {"DISTANCIAS: ", "DISTANCES: "},
        {"GRUPOS DE NUMEROS: ", "GROUPS OF NUMBERS: "},
        {"PARES E IMPARES: ", "ODD AND EVEN NUMBERS: "},
        {"SEGUIDOS: ", "FOLLOWED NUMBERS: "},
        {"SUMAS: ", "SUMS: "},
        {"TERMINACIONES: ", "COMPLETIONS: "},
        {"GRUPOS RELACIONADOS: ", "RELATED GROUPS: "},
        {"POSICIONES: ", "POSITIONS: "},
    };
    Texto t(estado.Idioma);
    // Adds the counters of all filters, active or not, in 64 bits so that the sum of 32-bit counts
    // cannot overflow.
    int64_t eliminadas = 0;
    for (int32_t e : estado.EliminadasPorFiltro) eliminadas += e;
    t.Linea("TOTAL Apuestas Iniciales: ", "TOTAL Tickets: ", Producto(estado.NumApuestasIniciales, d));
    t.Linea("TOTAL Apuestas Eliminadas: ", "TOTAL Eliminated Tickets: ", Producto(eliminadas, d));
    t.Linea(
        "TOTAL Apuestas Condicionadas: ", "TOTAL Filtered Tickets: ", Producto(d.apuestasCondicionadas, d));
    t.Linea("TOTAL Apuestas en Reducción: ", "TOTAL Covered Tickets: ", Producto(d.apuestasReducidas, d));
    if (estado.optimizadaDesde > 0)
        t.Linea(
            "Reducción optimizada desde: ", "Cover optimised from: ", Producto(estado.optimizadaDesde, d));
    t.Linea();
    t.Linea("Eliminadas por cada Filtro Activo:", "Eliminated:");
    for (int i = 0; i < kNumFiltros; ++i)
        if (activados[static_cast<std::size_t>(i)])
            t.Linea(kEtiquetas[i][0], kEtiquetas[i][1],
                    Producto(estado.EliminadasPorFiltro[static_cast<std::size_t>(i)], d));
    return std::move(t.t_);
}

// Writes `texto` as `nombre` inside `carpeta`, creating missing folders first. The path is set
// before anything can fail, so the caller has it on failure too, together with message 8 and the
// reason in brackets.
ResultadoInforme EscribirInforme(const std::filesystem::path& carpeta, const std::string& nombre,
                                 const std::string& texto, int16_t idioma) {
    ResultadoInforme r;
    r.ruta = carpeta / nombre;
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);  // a failure shows up as the write's own
    // A file where the folder should be: said the same way on every system (Windows would only
    // report that the path is not found).
    if (std::filesystem::exists(carpeta, ec) && !std::filesystem::is_directory(carpeta, ec)) {
        r.ok = false;
        r.mensaje = TextoMensaje(8, idioma) + " (" +
                    DescripcionErrorSistema(std::make_error_code(std::errc::not_a_directory), idioma) + ")";
        return r;
    }
    // Since each report line already ends in CR LF, the extra one leaves a blank line at the end
    // of the file.
    const ResultadoEscritura e = EscribirFicheroSeguro(r.ruta, texto + "\r\n", idioma);
    if (!e.ok) {
        r.ok = false;
        r.mensaje = TextoMensaje(8, idioma) + " (" + e.descripcion + ")";
    }
    return r;
}

}  // namespace orbimalla
