// Any bytes as an XML base file: the reader must never crash, and what it read must survive a
// save and a second reading unchanged and without problems.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/base_xml.h"

using namespace orbimalla;

static void Comprobar(bool condicion) {
    if (!condicion) std::abort();
}

// Attribute values lose tabs and line breaks to blanks when they are parsed again.
static bool SinBlancosEspeciales(const std::string& s) {
    return s.find_first_of("\t\r\n") == std::string::npos;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t bytes) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), bytes);
    SituacionApertura antes;
    antes.modo = bytes % 2 ? ModoBase::DesdeCero : ModoBase::DesdeFichero;
    const int16_t idioma = bytes % 3 ? kEspanol : kIngles;
    const ResultadoAperturaXML r = AbrirBaseXMLTexto(texto, antes, idioma);
    Comprobar(r.ErroresApertura.empty() == r.mensajeErrores.empty());
    Comprobar(r.BaseDesdeASCII == !r.mensajeBaseASCII.empty());
    for (int i = 0; i < 5; ++i) Comprobar(r.CombinacionGanadora[i] <= 50);
    for (int i = 5; i < 7; ++i) Comprobar(r.CombinacionGanadora[i] <= 11);
    if (!SinBlancosEspeciales(r.Reduccion.Porcentaje) || !SinBlancosEspeciales(r.Reduccion.NuApuestas))
        return 0;

    EstadoPrograma estado;
    estado.CombinacionGanadora = r.CombinacionGanadora;
    estado.base = r.base;
    const std::string xml = GenerarXMLBase(estado, r.Filtros, r.activados, r.Reduccion, {});
    SituacionApertura despues;
    despues.modo = ModoBase::DesdeCero;
    const ResultadoAperturaXML otra = AbrirBaseXMLTexto(xml, despues, idioma);
    Comprobar(otra.ErroresApertura.empty());
    Comprobar(otra.base.numeros == r.base.numeros && otra.base.estrellas == r.base.estrellas);
    Comprobar(otra.CombinacionGanadora == r.CombinacionGanadora);
    Comprobar(otra.activados == r.activados);
    Comprobar(otra.Reduccion == r.Reduccion);
    // Subgroups are written packed, so a file with gaps reads back into the lowest slots; compare
    // the rest exactly and the related groups by their sets of subgroups.
    ConfigFiltros a = r.Filtros, b = otra.Filtros;
    for (auto* c : {&a, &b})
        for (auto& g : c->GruposRelacionados) {
            std::array<ConjuntoNumeros, kSubgruposPorGrupo> juntos{};
            std::size_t k = 0;
            for (const auto& s : g.Subgrupos)
                if (!s.Vacio()) juntos[k++] = s;
            g.Subgrupos = juntos;
            bool alguno = k > 0;
            if (!alguno) g.Condiciones = {};  // not written without subgroups
        }
    for (auto& g : a.Grupos)
        if (g.Aciertos.Vacio()) g.Numeros = {};  // a group is written only with counts
    Comprobar(a == b);
    return 0;
}
