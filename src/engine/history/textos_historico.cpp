#include "history/textos_historico.h"

#include "files/escritura_segura.h"

namespace orbimalla {

namespace {

struct TextoBilingue {
    MotivoLinea motivo;
    const char* es;
    const char* en;
};

// The ranges are added from the game's constants where the text names them.
constexpr TextoBilingue kMotivos[] = {
    {MotivoLinea::CampoNoReconocido, "campo que no es un número ni una fecha",
     "field that is neither a number nor a date"},
    {MotivoLinea::FechaNoValida, "fecha que no existe", "date that does not exist"},
    {MotivoLinea::VariasFechas, "más de una fecha en la línea", "more than one date on the line"},
    {MotivoLinea::FaltanValores, "faltan números: se esperan 5 números y 2 estrellas, hay",
     "numbers missing: 5 numbers and 2 stars expected, found"},
    {MotivoLinea::SobranValores, "sobran números: se esperan 5 números y 2 estrellas, hay",
     "too many numbers: 5 numbers and 2 stars expected, found"},
    {MotivoLinea::NumeroFueraIntervalo, "número fuera del intervalo 1-", "number outside 1-"},
    {MotivoLinea::EstrellaFueraIntervalo, "estrella fuera del intervalo 1-", "star outside 1-"},
    {MotivoLinea::NumeroRepetido, "número repetido", "repeated number"},
    {MotivoLinea::EstrellaRepetida, "estrella repetida", "repeated star"},
    {MotivoLinea::DiaSemana, "día de la semana donde va un número", "a weekday, not a number"},
    {MotivoLinea::Ambigua,
     "varias series de 5 números y 2 estrellas caben en la línea; no se adivina cuál es",
     "several runs of 5 numbers and 2 stars fit the line; none is guessed"},
};

std::string Detalle(const LineaErronea& e, bool es) {
    if (e.motivo == MotivoLinea::FaltanValores || e.motivo == MotivoLinea::SobranValores ||
        e.motivo == MotivoLinea::Ambigua)
        return e.motivo == MotivoLinea::Ambigua ? " (" + e.detalle + ")" : " " + e.detalle;
    if (e.detalle.empty()) return "";
    std::string s = " (" + e.detalle + ")";
    // Dates the reader knows but that name no day: say how it read them.
    if (e.motivo == MotivoLinea::FechaNoValida) {
        const std::string& d = e.detalle;
        const bool ocho = d.size() == 8 && d.find_first_not_of("0123456789") == std::string::npos;
        const bool anio_corto = d.size() >= 6 && d.size() <= 8 && d[d.size() - 3] == '/';
        if (ocho) s += es ? " leída como aaaammdd" : " read as yyyymmdd";
        if (anio_corto) s += es ? " leída como dd/mm/aa, año 20aa" : " read as dd/mm/yy, year 20yy";
    }
    return s;
}

std::string Donde(const LineaErronea& e, bool es, bool json) {
    std::string s = json ? (es ? "Entrada " : "Entry ") : (es ? "Línea " : "Line ");
    s += std::to_string(e.linea);
    if (e.columna > 0) s += (es ? ", columna " : ", column ") + std::to_string(e.columna);
    return s;
}

}  // namespace

std::string TextoMotivo(MotivoLinea motivo, int16_t idioma, int estrellas) {
    for (const auto& t : kMotivos) {
        if (t.motivo != motivo) continue;
        std::string s = EsEspanol(idioma) ? t.es : t.en;
        if (motivo == MotivoLinea::NumeroFueraIntervalo) s += std::to_string(kNumeros);
        if (motivo == MotivoLinea::EstrellaFueraIntervalo) s += std::to_string(estrellas);
        return s;
    }
    return "";
}

std::string TextoLineaErronea(const LineaErronea& e, int16_t idioma, int estrellas, bool json) {
    const bool es = EsEspanol(idioma);
    return Donde(e, es, json) + ": " +
           TextoMotivo(e.motivo, idioma, e.estrellas > 0 ? e.estrellas : estrellas) + Detalle(e, es);
}

std::string TextoGrupoErroneas(const GrupoErroneas& g, int16_t idioma, int estrellas, bool json) {
    if (g.lineas <= 1) return TextoLineaErronea(g.primera, idioma, estrellas, json);
    const bool es = EsEspanol(idioma);
    const LineaErronea& e = g.primera;
    std::string s = std::to_string(g.lineas) +
                    (json ? (es ? " entradas desde la " : " entries from entry ")
                          : (es ? " líneas desde la " : " lines from line ")) +
                    std::to_string(e.linea);
    if (e.columna > 0) s += (es ? ", columna " : ", column ") + std::to_string(e.columna);
    s += ": " + TextoMotivo(e.motivo, idioma, e.estrellas > 0 ? e.estrellas : estrellas);
    if (SeAgrupaPorCampo(e.motivo)) s += Detalle(e, es);
    return s;
}

std::string TextoErrorLectura(const LecturaHistorico& l, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    std::string s = es ? "No se ha podido leer el fichero de sorteos" : "The draws file could not be read";
    if (l.demasiadoGrande)
        return s + (es ? " (es demasiado grande para un histórico de sorteos)"
                       : " (too large for a history of draws)");
    switch (l.problema) {
        case ProblemaArchivo::ZipDanado:
            return s + (es ? " (el archivo ZIP está dañado o incompleto)"
                           : " (the ZIP archive is damaged or incomplete)");
        case ProblemaArchivo::ZipVariosFicheros:
            return s + (es ? " (el archivo ZIP tiene varios ficheros; extraiga el de los sorteos)"
                           : " (the ZIP archive holds several files; extract the one with the draws)");
        case ProblemaArchivo::ZipMetodo:
            return s + (es ? " (el archivo ZIP está cifrado o usa una compresión que no se conoce)"
                           : " (the ZIP archive is encrypted or uses an unknown compression)");
        case ProblemaArchivo::JsonDanado:
            return s + (es ? " (no es un JSON válido con una lista de sorteos)"
                           : " (not valid JSON holding a list of draws)");
        case ProblemaArchivo::Ninguno:
            break;
    }
    return s + " (" + DescripcionErrorSistema(l.error, idioma) + ")";
}

std::string TextoOrden(OrdenHistorico orden, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    switch (orden) {
        case OrdenHistorico::PorFecha:
            return es ? "por fecha" : "by date";
        case OrdenHistorico::PorNumeroSorteo:
            return es ? "por número de sorteo" : "by draw number";
        case OrdenHistorico::ComoVienen:
            return es ? "como vienen, el más antiguo primero (supuesto: el fichero no tiene fechas)"
                      : "as listed, oldest first (assumed: the file has no dates)";
        case OrdenHistorico::MasRecientesPrimero:
            return es ? "el más reciente primero, como ha indicado" : "newest first, as you said";
    }
    return "";
}

std::string TextoColumnas(const LecturaHistorico& l, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    if (!l.columnas) return es ? "cada línea se ha buscado entera" : "each line was searched as a whole";
    const ColumnasHistorico& c = *l.columnas;
    auto nombre = [&](int k) {
        std::string s = std::to_string(k + 1);
        if (k >= 0 && static_cast<std::size_t>(k) < l.cabecera.size() &&
            !l.cabecera[static_cast<std::size_t>(k)].empty())
            s += " (" + l.cabecera[static_cast<std::size_t>(k)] + ")";
        return s;
    };
    auto lista = [&](const auto& cols, bool en_una) {
        if (en_una) return (es ? "columna " : "column ") + nombre(cols[0]);
        std::string s = es ? "columnas " : "columns ";
        for (std::size_t i = 0; i < cols.size(); ++i) s += (i ? ", " : "") + std::to_string(cols[i] + 1);
        return s;
    };
    std::string s = es ? "fecha: " : "date: ";
    if (c.fecha >= 0)
        s += (es ? "columna " : "column ") + nombre(c.fecha);
    else if (c.dia >= 0)
        s += (es ? "columnas " : "columns ") + nombre(c.dia) + ", " + nombre(c.mes) + ", " + nombre(c.anio);
    else
        s += es ? "ninguna" : "none";
    s += (es ? "; números: " : "; numbers: ") + lista(c.numeros, c.numerosEnUnaColumna);
    s += (es ? "; estrellas: " : "; stars: ") + lista(c.estrellas, c.estrellasEnUnaColumna);
    if (c.numeroSorteo >= 0)
        s += (es ? "; número de sorteo: columna " : "; draw number: column ") + nombre(c.numeroSorteo);
    return s;
}

std::string TextoInformeLectura(const LecturaHistorico& l, int16_t idioma, std::size_t maximo) {
    const bool es = EsEspanol(idioma);
    const bool json = l.formato == FormatoHistorico::Json;
    std::string s = (es ? "Sorteos leídos: " : "Draws read: ") + std::to_string(l.sorteos.size()) + "\n";
    if (!l.zip.empty()) s += (es ? "Leído dentro del ZIP: " : "Read inside the ZIP: ") + l.zip + "\n";
    if (l.lineaCabecera > 0)
        s += (es ? "Cabecera en la línea " : "Header on line ") + std::to_string(l.lineaCabecera) + "\n";
    if (!l.sorteos.empty()) {
        s += (es ? "Columnas: " : "Columns: ") + TextoColumnas(l, idioma) + "\n";
        s += (es ? "Orden: " : "Order: ") + TextoOrden(l.orden, idioma) + "\n";
    }
    if (l.erroneas.empty()) return s;
    s += (es ? "Líneas que no se han podido leer: " : "Lines that could not be read: ") +
         std::to_string(l.erroneas.size()) + "\n";
    const std::vector<GrupoErroneas> grupos = AgruparErroneas(l.erroneas);
    for (std::size_t i = 0; i < grupos.size() && i < maximo; ++i)
        s += TextoGrupoErroneas(grupos[i], idioma, l.Estrellas, json) + "\n";
    if (grupos.size() > maximo) {
        int64_t resto = 0;
        for (std::size_t i = maximo; i < grupos.size(); ++i) resto += grupos[i].lineas;
        s += (es ? "... y " : "... and ") + std::to_string(resto) + (es ? " líneas más\n" : " more lines\n");
    }
    return s;
}

}  // namespace orbimalla
