#include "portal/registro_receptores.h"

#include <algorithm>
#include <pugixml.hpp>

namespace orbimalla {

namespace {

bool IgualSinCaso(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return baja(x) == baja(y);
           });
}

// Parses the whole text as it came (the parser detects the encoding from its declaration).
pugi::xml_parse_result Analizar(pugi::xml_document& doc, std::string_view texto) {
    return doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_auto);
}

// Calls f on every element grandchild of the root element, in document order; stops when f
// returns false.
template <class F>
void RecorrerNietos(const pugi::xml_document& doc, F&& f) {
    const pugi::xml_node raiz = doc.document_element();
    for (pugi::xml_node hijo : raiz.children()) {
        if (hijo.type() != pugi::node_element) continue;
        for (pugi::xml_node nieto : hijo.children()) {
            if (nieto.type() == pugi::node_element && !f(nieto)) return;
        }
    }
}

}  // namespace

ConsultaRegistro BuscarReceptor(std::string_view textoXml, std::string_view numero) {
    ConsultaRegistro r;
    pugi::xml_document doc;
    if (!Analizar(doc, textoXml)) return r;
    r.resultado = ConsultaRegistro::Resultado::NoEncontrado;
    RecorrerNietos(doc, [&](pugi::xml_node e) {
        if (!IgualSinCaso(e.name(), "RECEPTOR")) return true;
        Receptor leido;
        const std::pair<const char*, std::string*> atributos[] = {
            {"numero", &leido.numero},
            {"url", &leido.url},
            {"juegosactivados", &leido.juegosactivados},
            {"fecha", &leido.fecha},
        };
        for (const auto& [nombre, destino] : atributos) {
            const pugi::xml_attribute a = e.attribute(nombre);
            if (!a) {
                r.resultado = ConsultaRegistro::Resultado::AtributoAusente;
                r.detalle = std::string("falta el atributo ") + nombre + " en un elemento " + e.name();
                return false;
            }
            *destino = a.value();
        }
        if (leido.numero != numero) return true;
        r.resultado = ConsultaRegistro::Resultado::Encontrado;
        r.receptor = std::move(leido);
        return false;
    });
    return r;
}

bool JuegoActivado(std::string_view juegosactivados, std::string_view juego) {
    std::size_t desde = 0;
    while (true) {
        const std::size_t coma = juegosactivados.find(',', desde);
        if (IgualSinCaso(juegosactivados.substr(desde, coma - desde), juego)) return true;
        if (coma == std::string_view::npos) return false;
        desde = coma + 1;
    }
}

RespuestaPortal LeerRespuestaPortal(std::string_view textoXml) {
    RespuestaPortal r;
    pugi::xml_document doc;
    const pugi::xml_parse_result analisis = Analizar(doc, textoXml);
    if (!analisis) {
        r.errorAnalisis = static_cast<int>(analisis.status);
        return r;
    }
    bool estado = false, fichero = false;
    RecorrerNietos(doc, [&](pugi::xml_node e) {
        if (!estado && IgualSinCaso(e.name(), "ESTADO")) {
            estado = true;
            r.codigo = e.attribute("codigo").value();
            r.descripcion = e.attribute("descripcion").value();
        } else if (!fichero && IgualSinCaso(e.name(), "FICHERO")) {
            fichero = true;
            r.nombreFichero = e.attribute("nombre").value();
        }
        return !(estado && fichero);
    });
    return r;
}

}  // namespace orbimalla
