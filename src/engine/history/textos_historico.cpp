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
};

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

std::string TextoLineaErronea(const LineaErronea& e, int16_t idioma, int estrellas) {
    std::string s = (EsEspanol(idioma) ? "Línea " : "Line ") + std::to_string(e.Linea) + ": " +
                    TextoMotivo(e.Motivo, idioma, estrellas);
    if (e.Motivo == MotivoLinea::FaltanValores || e.Motivo == MotivoLinea::SobranValores)
        return s + " " + e.Detalle;
    if (!e.Detalle.empty()) s += " (" + e.Detalle + ")";
    return s;
}

std::string TextoErrorLectura(const LecturaHistorico& l, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    std::string s = es ? "No se ha podido leer el fichero de sorteos" : "The draws file could not be read";
    if (l.DemasiadoGrande)
        return s + (es ? " (es demasiado grande para un histórico de sorteos)"
                       : " (too large for a history of draws)");
    return s + " (" + DescripcionErrorSistema(l.Error, idioma) + ")";
}

std::string TextoInformeLectura(const LecturaHistorico& l, int16_t idioma, std::size_t maximo) {
    const bool es = EsEspanol(idioma);
    std::string s = (es ? "Sorteos leídos: " : "Draws read: ") + std::to_string(l.Sorteos.size()) + "\n";
    if (l.LineaCabecera > 0)
        s += (es ? "Cabecera en la línea " : "Header on line ") + std::to_string(l.LineaCabecera) + "\n";
    if (l.Erroneas.empty()) return s;
    s += (es ? "Líneas que no se han podido leer: " : "Lines that could not be read: ") +
         std::to_string(l.Erroneas.size()) + "\n";
    for (std::size_t i = 0; i < l.Erroneas.size() && i < maximo; ++i)
        s += TextoLineaErronea(l.Erroneas[i], idioma, l.Estrellas) + "\n";
    if (l.Erroneas.size() > maximo)
        s += (es ? "... y " : "... and ") + std::to_string(l.Erroneas.size() - maximo) +
             (es ? " más\n" : " more\n");
    return s;
}

}  // namespace orbimalla
