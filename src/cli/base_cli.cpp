#include "comandos.h"
#include "core/rutas.h"
#include "files/base_xml.h"

namespace orbimalla::cli {

// Opens the base as the main window does in from-zero mode, on a freshly started program: grid
// empty, winning combination 1..7, boxes unticked, reduction options at their defaults.
std::optional<std::string> CargarBase(const std::string& ruta, int16_t idioma, const ReglasJuego& reglas,
                                      BaseCargada& b) {
    SituacionApertura actual;
    actual.modo = ModoBase::DesdeCero;
    actual.Estrellas = reglas.Estrellas;
    b.estado.reglas = reglas;
    const ResultadoAperturaXML r = AbrirBaseXML(RutaDesdeUtf8(ruta), actual, idioma);
    if (!r.mensajeErrores.empty()) b.avisos.push_back(r.mensajeErrores);
    if (!r.mensajeBaseASCII.empty()) b.avisos.push_back(r.mensajeBaseASCII);
    b.estado.Idioma = idioma;
    AplicarAperturaXML(r, b.estado, b.filtros, b.activados, b.reduccion);
    return std::nullopt;
}

}  // namespace orbimalla::cli
