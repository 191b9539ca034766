#include "files/base_xml.h"

#include <algorithm>

#include <charconv>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <pugixml.hpp>

#include "files/codificacion_base.h"
#include "files/escritura_segura.h"
#include "messages/catalogo_mensajes.h"

#include "files/listas_texto.h"

namespace orbimalla {

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// Attribute values go between single quotes: "&", "<" and "'" must become references.
std::string Escapar(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&':
                r += "&#38;";
                break;
            case '<':
                r += "&#60;";
                break;
            case '\'':
                r += "&#39;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

using detalle::Lista;
using detalle::ListaBanderas;

std::string Lista(const ConjuntoFiguras& c) {
    std::string r;
    for (std::size_t i = 0; i < c.v.size(); ++i) {
        if (i) r += ',';
        r += c.v[i] ? '1' : '0';
    }
    return r;
}

class Documento {
  public:
    void Linea(std::string_view s) {
        texto_ += s;
        texto_ += "\r\n";
    }
    std::string texto_;
};

const char* Descripcion(const char* const* lista, int indice) {
    return indice >= 0 && indice <= 3 ? lista[indice] : "";
}

std::string N(int v) {
    return std::to_string(v);
}

void DistanciasXML(Documento& d, const ConfigFiltros& f) {
    auto n = N;
    const std::pair<const char*, int16_t> campos[] = {
        {"Distancia12Minima", f.Distancia12Minima},    {"Distancia12Maxima", f.Distancia12Maxima},
        {"Distancia23Minima", f.Distancia23Minima},    {"Distancia23Maxima", f.Distancia23Maxima},
        {"Distancia34Minima", f.Distancia34Minima},    {"Distancia34Maxima", f.Distancia34Maxima},
        {"Distancia45Minima", f.Distancia45Minima},    {"Distancia45Maxima", f.Distancia45Maxima},
        {"Distancia15Minima", f.Distancia15Minima},    {"Distancia15Maxima", f.Distancia15Maxima},
        {"DistanciasOrdenadas", f.DistanciasOrdenadas}};
    for (const auto& [nombre, valor] : campos)
        d.Linea(std::string("<") + nombre + " valor='" + n(valor) + "' />");
}

// Only the related groups with a subgroup are written, each with its non-empty subgroups
// (numbered across the groups) and conditions.
void GruposRelacionadosXML(Documento& d, const ConfigFiltros& f) {
    auto n = N;
    for (int g = 1; g <= kNumGruposRelacionados; ++g) {
        const GrupoRelacionado& gr = f.GruposRelacionados[static_cast<std::size_t>(g - 1)];
        bool alguno = false;
        for (const auto& s : gr.Subgrupos) alguno = alguno || !s.Vacio();
        if (!alguno) continue;
        d.Linea("<grupo numero='" + n(g) + "'>");
        d.Linea("<subgrupos>");
        for (int k = 1; k <= kSubgruposPorGrupo; ++k) {
            const ConjuntoNumeros& s = gr.Subgrupos[static_cast<std::size_t>(k - 1)];
            if (s.Vacio()) continue;
            d.Linea("<subgrupo numero='" + n(4 * (g - 1) + k) + "' numeros='" + Lista(s) + "' />");
        }
        d.Linea("</subgrupos>");
        d.Linea("<condiciones>");
        for (int k = 1; k <= kSubgruposPorGrupo; ++k) {
            const ConjuntoAciertos& c = gr.Condiciones[static_cast<std::size_t>(k - 1)];
            if (c.Vacio()) continue;
            d.Linea("<aciertos bloque='" + n(k) + "' valores='" + Lista(c) + "' />");
        }
        d.Linea("</condiciones>");
        d.Linea("</grupo>");
    }
}

// The settings of filter i inside its <Filtro> element.
void FiltroXML(Documento& d, int i, const ConfigFiltros& f) {
    auto n = N;
    switch (i) {
        case kAltosBajos:
            d.Linea("<Bajos valores='" + Lista(f.Bajos) + "' />");
            d.Linea("<Altos valores='" + Lista(f.Altos) + "' />");
            break;
        case kDecenas:
            d.Linea("<Decena0109 valores='" + Lista(f.Decena0109) + "' />");
            d.Linea("<Decena1019 valores='" + Lista(f.Decena1019) + "' />");
            d.Linea("<Decena2029 valores='" + Lista(f.Decena2029) + "' />");
            d.Linea("<Decena3039 valores='" + Lista(f.Decena3039) + "' />");
            d.Linea("<Decena4050 valores='" + Lista(f.Decena4050) + "' />");
            d.Linea("<FigurasDecenas valores='" + Lista(f.FigurasDecenas) + "'/>");
            break;
        case kDistancias:
            DistanciasXML(d, f);
            break;
        case kGrupos:
            for (int g = 1; g <= kNumGrupos; ++g) {
                const Grupo& grupo = f.Grupos[static_cast<std::size_t>(g - 1)];
                if (grupo.Aciertos.Vacio()) continue;
                d.Linea("<grupo numero='" + n(g) + "'>");
                d.Linea("<numeros valores='" + Lista(grupo.Numeros) + "' />");
                d.Linea("<aciertos valores='" + Lista(grupo.Aciertos) + "' />");
                d.Linea("</grupo>");
            }
            break;
        case kParesImpares:
            d.Linea("<ParesActivos valores='" + Lista(f.ParesActivos) + "' />");
            break;
        case kSeguidos:
            d.Linea("<NumerosSeguidos valores='" + Lista(f.NumerosSeguidos) + "' />");
            d.Linea("<FigurasSeguidos valores='" + Lista(f.FigurasSeguidos) + "'/>");
            break;
        case kSumas:
            d.Linea("<intervalos>");
            for (int k = 1; k <= kNumIntervalos; ++k) {
                const Intervalo& iv = f.Intervalos[static_cast<std::size_t>(k - 1)];
                d.Linea("<intervalo numero='" + n(k) + "' suma='" + n(iv.SumaMinima) + "-" +
                        n(iv.SumaMaxima) + "'/>");
            }
            d.Linea("</intervalos>");
            break;
        case kTerminaciones:
            for (int t = 0; t <= 9; ++t)
                d.Linea("<TerminadosEn id='" + n(t) + "' valores='" +
                        Lista(f.TerminadosEn[static_cast<std::size_t>(t)]) + "' />");
            d.Linea("<SumaTerminaciones suma='" + n(f.SumaTerminacionesMinimo) + "-" +
                    n(f.SumaTerminacionesMaximo) + "'/>");
            d.Linea("<FigurasTerminaciones valores='" + Lista(f.FigurasTerminaciones) + "'/>");
            break;
        case kGruposRelacionados:
            GruposRelacionadosXML(d, f);
            break;
        case kPosiciones:
            for (int p = 1; p <= kNumBolas; ++p)
                d.Linea("<Bola id='" + n(p) + "' valores='" + Lista(f.Bola[static_cast<std::size_t>(p - 1)]) +
                        "' />");
            break;
        default:
            break;
    }
}

// The base selection and the winning combination.
void CombinacionXML(Documento& d, const EstadoPrograma& estado) {
    // Comma-separated, the way every list of the file is written.
    auto anadir = [](std::string& lista, int v) {
        if (!lista.empty()) lista += ',';
        lista += N(v);
    };
    d.Linea("<Combinacion>");
    std::string numeros, estrellas;
    for (int i = 1; i <= kNumeros; ++i)
        if (estado.base.Numero(i)) anadir(numeros, i);
    for (int i = 1; i <= kEstrellasMaximo; ++i)
        if (estado.base.Estrella(i)) anadir(estrellas, i);
    d.Linea("<Base_Numeros numeros='" + numeros + "'/>");
    d.Linea("<Base_Estrellas estrellas='" + estrellas + "'/>");
    d.Linea("</Combinacion>");
    std::string ganadora = N(estado.CombinacionGanadora[0]);
    for (std::size_t i = 1; i < 7; ++i) {
        ganadora += ',';
        ganadora += N(estado.CombinacionGanadora[i]);
    }
    d.Linea("<CombinacionGanadora valor='" + ganadora + "' />");
}

// The reduction's settings.
void ReduccionXML(Documento& d, const ConfigReduccion& red) {
    auto a = [](const std::string& s) { return Escapar(s); };
    auto n = N;
    d.Linea("<Reduccion>");
    d.Linea(std::string("<Tipo descripcion='") + Descripcion(kTiposReduccion, red.Tipo) + "' valor='" +
            n(red.Tipo) + "' />");
    d.Linea("<Porcentaje valor='" + a(red.Porcentaje) + "' />");
    d.Linea("<NuApuestas valor='" + a(red.NuApuestas) + "' />");
    d.Linea(std::string("<ActivarCiclos valor='") + (red.ActivarCiclos ? "1" : "0") + "' />");
    d.Linea(std::string("<Aleatorio valor='") + (red.Aleatorio ? "1" : "0") + "' />");
    d.Linea(std::string("<Estrellas descripcion='") + Descripcion(kTiposEstrellas, red.Estrellas) +
            "' valor='" + n(red.Estrellas) + "' />");
    // Only when set: a base that never used the optimiser is written exactly as before it existed.
    if (red.optimizar || red.segundosOptimizacion != ConfigReduccion{}.segundosOptimizacion)
        d.Linea(std::string("<Optimizacion activado='") + (red.optimizar ? "1" : "0") + "' segundos='" +
                std::to_string(red.segundosOptimizacion) + "' />");
    d.Linea("</Reduccion>");
}

}  // namespace

std::string GenerarXMLBase(const EstadoPrograma& estado, const ConfigFiltros& f,
                           const FiltrosActivados& activados, const ConfigReduccion& red,
                           const DatosXMLBase& datos) {
    Documento d;
    auto a = [](const std::string& s) { return Escapar(s); };

    d.Linea("<XML>");
    d.Linea("<BASE>");
    d.Linea("<DatosGeneracionFicheroXML fecha='" + a(datos.fecha) + "' hora='" + a(datos.hora) + "'/>");
    d.Linea(std::string("<Programa nombre='ORBIMALLA' version='") + kVersionPrograma + "' />");
    CombinacionXML(d, estado);
    d.Linea("<BaseASCII valor='" + a(datos.baseAscii) + "' />");
    d.Linea("<Filtros>");
    for (int i = 0; i < kNumFiltros; ++i) {
        d.Linea(std::string("<Filtro nombre='") + kFiltros[static_cast<std::size_t>(i)].nombre +
                "' activado='" + (activados[static_cast<std::size_t>(i)] ? "1" : "0") + "'>");
        FiltroXML(d, i, f);
        d.Linea("</Filtro>");
    }
    d.Linea("</Filtros>");
    ReduccionXML(d, red);
    d.Linea("</BASE>");
    d.Linea("</XML>");
    return std::move(d.texto_);
}

DatosXMLBase FechaHoraActuales(std::string base_ascii) {
    DatosXMLBase d;
    d.baseAscii = std::move(base_ascii);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
#if defined(_WIN32)
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm);
    d.fecha = buf;
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    d.hora = buf;
    return d;
}

namespace {

struct EscritorCadena : pugi::xml_writer {
    std::string salida;
    void write(const void* datos, size_t bytes) override {
        salida.append(static_cast<const char*>(datos), bytes);
    }
};

}  // namespace

ResultadoGuardarXML GuardarBaseXML(const std::filesystem::path& destino, const std::string& texto,
                                   int16_t idioma) {
    ResultadoGuardarXML r;
    pugi::xml_document doc;
    const pugi::xml_parse_result p =
        doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
    EscritorCadena escritor;
    if (!p) {
        r.ok = false;
        r.descripcion = p.description();
    } else {
        doc.save(escritor, "\t", pugi::format_default | pugi::format_attribute_single_quote,
                 pugi::encoding_utf8);
        const ResultadoEscritura e = EscribirFicheroSeguro(destino, escritor.salida, idioma);
        if (!e.ok) {
            r.ok = false;
            r.descripcion = e.descripcion;
        }
    }
    if (!r.ok) {
        r.mensaje = TextoMensaje(28, idioma);
        if (!r.descripcion.empty()) r.mensaje += " (" + r.descripcion + ")";
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Reading

void AnotarErrorXML(std::string& errores, const std::string& descripcion, const std::string& seccion) {
    if (descripcion.empty()) return;
    errores += seccion;
    errores += " : ";
    errores += descripcion;
    errores += "\r\n";
}

namespace {

std::string Mayusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string_view Recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A value as it may appear in a problem's description: short and on one line.
std::string Mostrable(std::string_view s) {
    std::string r;
    for (char c : s.substr(0, 40)) r += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    if (s.size() > 40) r += "...";
    return r;
}

enum class Leido { Bien, NoNumero, Desbordamiento };

Leido LeerEntero(std::string_view texto, long& v) {
    std::string_view s = Recortar(texto);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return Leido::NoNumero;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) return Leido::Desbordamiento;
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return Leido::NoNumero;
    return Leido::Bien;
}

// One reading: the problems met, and the last one of the section being read.
class Lector {
  public:
    Lector(const SituacionApertura& actual, int16_t idioma, ResultadoAperturaXML& r)
        : actual_(actual), idioma_(idioma), es_(EsEspanol(idioma)), r_(r) {}

    void Leer(const pugi::xml_document& doc);

  private:
    using Nodo = pugi::xml_node;

    int Pool() const { return std::clamp(actual_.Estrellas, 1, kEstrellasMaximo); }

    // ---- problems
    void Problema(std::string descripcion) { problema_ = std::move(descripcion); }
    void Informar(const char* espanol, const char* ingles) {
        AnotarErrorXML(r_.ErroresApertura, problema_, es_ ? espanol : ingles);
        problema_.clear();
    }
    void FaltaAtributo(const char* nombre) {
        Problema(std::string(es_ ? "Falta el atributo '" : "Missing attribute '") + nombre + "'");
    }
    void NoNumero(std::string_view texto, Leido l) {
        if (l == Leido::Desbordamiento)
            Problema(std::string(es_ ? "Desbordamiento: '" : "Overflow: '") + Mostrable(texto) + "'");
        else
            Problema(std::string(es_ ? "No coinciden los tipos: '" : "Type mismatch: '") + Mostrable(texto) +
                     "'");
    }
    void FueraDeRango(long v) {
        Problema(std::string(es_ ? "Valor fuera de rango: " : "Value out of range: ") + std::to_string(v));
    }

    // ---- values
    // The attribute's text, or a problem when it is missing.
    bool Atributo(Nodo n, const char* nombre, std::string_view& texto) {
        const pugi::xml_attribute a = n.attribute(nombre);
        if (!a) {
            FaltaAtributo(nombre);
            return false;
        }
        texto = a.value();
        return true;
    }
    // An integer in [lo, hi]; anything else is a problem.
    bool Entero(std::string_view texto, long lo, long hi, long& v) {
        const Leido l = LeerEntero(texto, v);
        if (l != Leido::Bien) {
            NoNumero(texto, l);
            return false;
        }
        if (v < lo || v > hi) {
            FueraDeRango(v);
            return false;
        }
        return true;
    }
    bool AtributoEntero(Nodo n, const char* nombre, long lo, long hi, long& v) {
        std::string_view t;
        return Atributo(n, nombre, t) && Entero(t, lo, hi, v);
    }

    // A comma-separated list: every item that converts is handed to `guardar` (which checks its
    // own range). An empty list sets nothing; so does one of blanks only when `blancos_vacia`.
    template <typename F>
    void Items(std::string_view lista, bool blancos_vacia, F guardar) {
        if (lista.empty()) return;
        if (blancos_vacia && Recortar(lista).empty()) return;
        std::size_t ini = 0;
        int indice = 0;
        for (;;) {
            const std::size_t coma = lista.find(',', ini);
            const std::string_view item =
                lista.substr(ini, coma == std::string_view::npos ? lista.npos : coma - ini);
            ++indice;
            long v = 0;
            const Leido l = LeerEntero(item, v);
            if (l != Leido::Bien)
                NoNumero(item, l);
            else
                guardar(indice, v);
            if (coma == std::string_view::npos) break;
            ini = coma + 1;
        }
    }
    template <typename F>
    void ListaAtributo(Nodo n, const char* nombre, bool blancos_vacia, F guardar) {
        std::string_view t;
        if (Atributo(n, nombre, t)) Items(t, blancos_vacia, guardar);
    }
    // Counts 0..5.
    void Aciertos(Nodo n, const char* nombre, bool blancos_vacia, ConjuntoAciertos& c) {
        ListaAtributo(n, nombre, blancos_vacia, [&](int, long v) {
            if (v < 0 || v > 5) return FueraDeRango(v);
            c.Poner(static_cast<int>(v), true);
        });
    }
    // Numbers 1..50.
    void Numeros(Nodo n, const char* nombre, bool blancos_vacia, ConjuntoNumeros& c) {
        ListaAtributo(n, nombre, blancos_vacia, [&](int, long v) {
            if (v < 1 || v > kNumeros) return FueraDeRango(v);
            c.Poner(static_cast<int>(v), true);
        });
    }
    // Seven 0/1 flags by position.
    void Figuras(Nodo n, ConjuntoFiguras& c) {
        ListaAtributo(n, "valores", false, [&](int i, long v) {
            if (i > 7) return Problema(es_ ? "Más de 7 figuras" : "More than 7 figures");
            if (v < 0 || v > 1) return FueraDeRango(v);
            c.Poner(i, v == 1);
        });
    }
    // "minimum-maximum": each part is stored when it reads.
    template <typename T>
    void Suma(Nodo n, long hi, T& minimo, T& maximo) {
        std::string_view t;
        if (!Atributo(n, "suma", t)) return;
        const std::size_t guion = t.find('-');
        if (guion == std::string_view::npos || t.find('-', guion + 1) != std::string_view::npos) {
            Problema(std::string(es_ ? "Suma no válida: '" : "Invalid sum: '") + Mostrable(t) + "'");
            return;
        }
        long v = 0;
        if (Entero(t.substr(0, guion), 0, hi, v)) minimo = static_cast<T>(v);
        if (Entero(t.substr(guion + 1), 0, hi, v)) maximo = static_cast<T>(v);
    }
    template <typename F>
    void Hijos(Nodo n, F f) {
        for (Nodo h : n.children())
            if (h.type() == pugi::node_element) f(h, Mayusculas(h.name()));
    }

    // ---- sections
    void Combinacion(Nodo s);
    void CombinacionGanadora(Nodo s);
    void BaseASCII(Nodo s);
    void Reduccion(Nodo s);
    void Filtros(Nodo s);
    void Filtro(int i, Nodo f);
    // One element of a filter's settings, by the filter; the related groups' own, by group.
    void ElementoFiltro(int i, Nodo h, const std::string& n);
    void GrupoRelacionadoLeido(Nodo h, GrupoRelacionado& g);
    void DistanciaLeida(Nodo h, const std::string& n);

    const SituacionApertura& actual_;
    int16_t idioma_;
    bool es_;
    ResultadoAperturaXML& r_;
    std::string problema_;
};

void Lector::Leer(const pugi::xml_document& doc) {
    for (Nodo n1 : doc.children()) {
        if (!n1.first_child()) continue;
        for (Nodo n2 : n1.children()) {
            if (!n2.first_child()) continue;
            for (Nodo s : n2.children()) {
                if (s.type() != pugi::node_element) continue;
                const std::string nombre = Mayusculas(s.name());
                if (nombre == "COMBINACION") {
                    if (actual_.modo == ModoBase::DesdeCero) Combinacion(s);
                } else if (nombre == "COMBINACIONGANADORA") {
                    CombinacionGanadora(s);
                } else if (nombre == "BASEASCII") {
                    if (actual_.modo == ModoBase::DesdeCero) BaseASCII(s);
                } else if (nombre == "REDUCCION") {
                    Reduccion(s);
                } else if (nombre == "FILTROS") {
                    Filtros(s);
                }
            }
        }
    }
}

void Lector::Combinacion(Nodo s) {
    r_.base.LimpiarNumeros();
    r_.base.LimpiarEstrellas();
    r_.combinacionLeida = true;
    Hijos(s, [&](Nodo h, const std::string& nombre) {
        // Values outside the grid are passed over without a word: only unreadable ones count.
        if (nombre == "BASE_NUMEROS") {
            ListaAtributo(h, "numeros", false, [&](int, long v) {
                if (v >= 1 && v <= kNumeros) r_.base.MarcarNumero(static_cast<int>(v), true);
            });
        } else if (nombre == "BASE_ESTRELLAS") {
            ListaAtributo(h, "estrellas", false, [&](int, long v) {
                if (v >= 1 && v <= Pool()) r_.base.MarcarEstrella(static_cast<int>(v), true);
            });
        }
    });
    Informar("NUMEROS", "NUMBERS");
}

void Lector::CombinacionGanadora(Nodo s) {
    ListaAtributo(s, "valor", false, [&](int lugar, long v) {
        if (lugar > 7) return Problema(es_ ? "Más de 7 valores" : "More than 7 values");
        auto& celda = r_.CombinacionGanadora[static_cast<std::size_t>(lugar - 1)];
        if (lugar >= 6 && v > Pool()) {
            celda = 0;
            const std::string pool = std::to_string(Pool());
            return Problema(es_ ? "ESTRELLAS MAYORES DE " + pool : "STARS > " + pool);
        }
        if (v < 0 || v > kNumeros) return FueraDeRango(v);
        celda = static_cast<uint8_t>(v);
    });
    Informar("COMBINACION GANADORA", "WINNING NUMBERS");
}

void Lector::BaseASCII(Nodo s) {
    std::string_view t;
    if (Atributo(s, "valor", t) && !t.empty()) {
        r_.BaseDesdeASCII = true;
        r_.BaseASCII = std::string(t);
    }
    Informar("BASE ASCII", "BASE ASCII");
}

void Lector::Reduccion(Nodo s) {
    Hijos(s, [&](Nodo h, const std::string& nombre) {
        long v = 0;
        std::string_view t;
        if (nombre == "TIPO") {
            if (AtributoEntero(h, "valor", -1, 3, v))
                r_.Reduccion.Tipo = static_cast<int16_t>(v), r_.reduccionLeida = true;
        } else if (nombre == "PORCENTAJE") {
            if (Atributo(h, "valor", t)) r_.Reduccion.Porcentaje = std::string(t), r_.reduccionLeida = true;
        } else if (nombre == "NUAPUESTAS" || nombre == "NCOLUMNAS") {
            if (Atributo(h, "valor", t)) r_.Reduccion.NuApuestas = std::string(t), r_.reduccionLeida = true;
        } else if (nombre == "ACTIVARCICLOS") {
            if (AtributoEntero(h, "valor", 0, 1, v))
                r_.Reduccion.ActivarCiclos = v == 1, r_.reduccionLeida = true;
        } else if (nombre == "ALEATORIO") {
            if (AtributoEntero(h, "valor", 0, 1, v))
                r_.Reduccion.Aleatorio = v == 1, r_.reduccionLeida = true;
        } else if (nombre == "ESTRELLAS") {
            // Imported bets keep their own stars out of the base: they are dealt sequentially.
            if (actual_.modo == ModoBase::DesdeFichero) {
                r_.Reduccion.Estrellas = 3;
                r_.reduccionLeida = true;
            } else if (AtributoEntero(h, "valor", -1, 3, v)) {
                r_.Reduccion.Estrellas = static_cast<int16_t>(v);
                r_.reduccionLeida = true;
            }
        } else if (nombre == "OPTIMIZACION") {
            // Optional: files written before the optimiser existed have no such element.
            if (AtributoEntero(h, "activado", 0, 1, v))
                r_.Reduccion.optimizar = v == 1, r_.reduccionLeida = true;
            if (AtributoEntero(h, "segundos", 1, kMaxSegundosOptimizacion, v))
                r_.Reduccion.segundosOptimizacion = static_cast<int32_t>(v), r_.reduccionLeida = true;
        }
        Informar("REDUCCION", "COVER");
    });
}

void Lector::Filtros(Nodo s) {
    Hijos(s, [&](Nodo h, const std::string&) {
        const pugi::xml_attribute a = h.attribute("nombre");
        if (!a) return;
        const std::string nombre = Mayusculas(a.value());
        for (int i = 0; i < kNumFiltros; ++i)
            if (nombre == kFiltros[static_cast<std::size_t>(i)].nombre) return Filtro(i, h);
    });
}

void Lector::Filtro(int i, Nodo f) {
    static constexpr const char* kEtiquetas[kNumFiltros][2] = {
        {"ALTOS Y BAJOS", "LOW AND HIGH NUMBERS"},
        {"DECENAS", "TENS"},
        {"DISTANCIAS", "DISTANCES"},
        {"GRUPOS DE NUMEROS", "GROUPS OF NUMBERS"},
        {"PARES E IMPARES", "ODD AND EVEN NUMBERS"},
        {"SEGUIDOS", "FOLLOWED NUMBERS"},
        {"SUMAS", "SUMS"},
        {"TERMINACIONES", "COMPLETIONS"},
        {"GRUPOSRELACIONADOS", "RELATEDGROUPS"},
        {"POSICIONES", "POSITIONS"},
    };
    long v = 0;
    if (AtributoEntero(f, "activado", 0, 1, v)) r_.activados[static_cast<std::size_t>(i)] = v == 1;

    Hijos(f, [&](Nodo h, const std::string& n) { ElementoFiltro(i, h, n); });
    Informar(kEtiquetas[i][0], kEtiquetas[i][1]);
}

void Lector::ElementoFiltro(int i, Nodo h, const std::string& n) {
    ConfigFiltros& c = r_.Filtros;
    long v = 0;
    switch (i) {
        case kAltosBajos:
            if (n == "BAJOS")
                Aciertos(h, "valores", true, c.Bajos);
            else if (n == "ALTOS")
                Aciertos(h, "valores", true, c.Altos);
            break;
        case kDecenas:
            if (n == "DECENA0109")
                Aciertos(h, "valores", true, c.Decena0109);
            else if (n == "DECENA1019")
                Aciertos(h, "valores", true, c.Decena1019);
            else if (n == "DECENA2029")
                Aciertos(h, "valores", true, c.Decena2029);
            else if (n == "DECENA3039")
                Aciertos(h, "valores", true, c.Decena3039);
            else if (n == "DECENA4050")
                Aciertos(h, "valores", true, c.Decena4050);
            else if (n == "FIGURASDECENAS")
                Figuras(h, c.FigurasDecenas);
            break;
        case kDistancias:
            DistanciaLeida(h, n);
            break;
        case kGrupos:
            if (n == "GRUPO" && AtributoEntero(h, "numero", 1, kNumGrupos, v)) {
                Grupo& g = c.Grupos[static_cast<std::size_t>(v - 1)];
                Hijos(h, [&](Nodo x, const std::string& nx) {
                    if (nx == "NUMEROS")
                        Numeros(x, "valores", false, g.Numeros);
                    else if (nx == "ACIERTOS")
                        Aciertos(x, "valores", true, g.Aciertos);
                });
            }
            break;
        case kParesImpares:
            if (n == "PARESACTIVOS") Aciertos(h, "valores", true, c.ParesActivos);
            break;
        case kSeguidos:
            if (n == "NUMEROSSEGUIDOS")
                Aciertos(h, "valores", true, c.NumerosSeguidos);
            else if (n == "FIGURASSEGUIDOS")
                Figuras(h, c.FigurasSeguidos);
            break;
        case kSumas:
            if (n == "INTERVALOS") {
                for (Nodo x : h.children()) {
                    if (x.type() != pugi::node_element) continue;
                    if (!AtributoEntero(x, "numero", 1, kNumIntervalos, v)) continue;
                    Intervalo& iv = c.Intervalos[static_cast<std::size_t>(v - 1)];
                    Suma(x, 32767, iv.SumaMinima, iv.SumaMaxima);
                }
            }
            break;
        case kTerminaciones:
            if (n == "TERMINADOSEN") {
                if (AtributoEntero(h, "id", 0, 9, v))
                    Aciertos(h, "valores", true, c.TerminadosEn[static_cast<std::size_t>(v)]);
            } else if (n == "SUMATERMINACIONES") {
                Suma(h, 255, c.SumaTerminacionesMinimo, c.SumaTerminacionesMaximo);
            } else if (n == "FIGURASTERMINACIONES") {
                Figuras(h, c.FigurasTerminaciones);
            }
            break;
        case kGruposRelacionados:
            if (n == "GRUPO" && AtributoEntero(h, "numero", 1, kNumGruposRelacionados, v)) {
                GrupoRelacionadoLeido(h, c.GruposRelacionados[static_cast<std::size_t>(v - 1)]);
            }
            break;
        case kPosiciones:
            if (n == "BOLA" && AtributoEntero(h, "id", 1, kNumBolas, v))
                Numeros(h, "valores", true, c.Bola[static_cast<std::size_t>(v - 1)]);
            break;
        default:
            break;
    }
}

void Lector::DistanciaLeida(Nodo h, const std::string& n) {
    ConfigFiltros& c = r_.Filtros;
    long v = 0;
    const std::pair<const char*, int16_t*> campos[] = {
        {"DISTANCIA12MINIMA", &c.Distancia12Minima}, {"DISTANCIA12MAXIMA", &c.Distancia12Maxima},
        {"DISTANCIA23MINIMA", &c.Distancia23Minima}, {"DISTANCIA23MAXIMA", &c.Distancia23Maxima},
        {"DISTANCIA34MINIMA", &c.Distancia34Minima}, {"DISTANCIA34MAXIMA", &c.Distancia34Maxima},
        {"DISTANCIA45MINIMA", &c.Distancia45Minima}, {"DISTANCIA45MAXIMA", &c.Distancia45Maxima},
        {"DISTANCIA15MINIMA", &c.Distancia15Minima}, {"DISTANCIA15MAXIMA", &c.Distancia15Maxima}};
    for (const auto& [nombre, campo] : campos)
        if (n == nombre && AtributoEntero(h, "valor", 0, 32767, v)) *campo = static_cast<int16_t>(v);
    if (n == "DISTANCIASORDENADAS" && AtributoEntero(h, "valor", 0, 1, v))
        c.DistanciasOrdenadas = static_cast<int16_t>(v);
}

void Lector::GrupoRelacionadoLeido(Nodo h, GrupoRelacionado& g) {
    Hijos(h, [&](Nodo x, const std::string& nx) {
        if (nx == "SUBGRUPOS") {
            // Slots follow document order; the subgroup's own number is not read.
            int hueco = 0;
            for (Nodo sg : x.children()) {
                if (sg.type() != pugi::node_element) continue;
                if (++hueco > kSubgruposPorGrupo) {
                    Problema(es_ ? "Más de 4 subgrupos" : "More than 4 subgroups");
                    break;
                }
                Numeros(sg, "numeros", false, g.Subgrupos[static_cast<std::size_t>(hueco - 1)]);
            }
        } else if (nx == "CONDICIONES") {
            Hijos(x, [&](Nodo a, const std::string& na) {
                long b = 0;
                if (na == "ACIERTOS" && AtributoEntero(a, "bloque", 1, kSubgruposPorGrupo, b))
                    Aciertos(a, "valores", false, g.Condiciones[static_cast<std::size_t>(b - 1)]);
            });
        }
    });
}

ResultadoAperturaXML Abrir(const pugi::xml_document& doc, const pugi::xml_parse_result& p,
                           const SituacionApertura& actual, int16_t idioma) {
    ResultadoAperturaXML r;
    InicializarFiltros(r.Filtros);
    r.activados = actual.activados;
    r.base = actual.base;
    r.CombinacionGanadora = actual.CombinacionGanadora;
    r.Reduccion = actual.Reduccion;
    if (p) {
        Lector(actual, idioma, r).Leer(doc);
    } else {
        // A document that failed to parse is left half-built by the library: read none of it.
        r.ficheroIlegible = true;
        AnotarErrorXML(r.ErroresApertura, TextoMensaje(30, idioma), EsEspanol(idioma) ? "FICHERO" : "FILE");
    }
    if (!r.ErroresApertura.empty())
        r.mensajeErrores = TextoMensaje(31, idioma) + "\r\n\r\n" + r.ErroresApertura;
    if (r.BaseDesdeASCII)
        r.mensajeBaseASCII =
            TextoMensaje(59, idioma) + " (" + r.BaseASCII + ")\r\n" + TextoMensaje(60, idioma);
    return r;
}

}  // namespace

ResultadoAperturaXML AbrirBaseXMLTexto(std::string_view texto, const SituacionApertura& actual,
                                       int16_t idioma) {
    pugi::xml_document doc;
    const std::string utf8 = TextoBaseUTF8(std::string(texto));
    const pugi::xml_parse_result p = doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default);
    return Abrir(doc, p, actual, idioma);
}

ResultadoAperturaXML AbrirBaseXML(const std::filesystem::path& fichero, const SituacionApertura& actual,
                                  int16_t idioma) {
    pugi::xml_document doc;
    std::error_code ec;
    pugi::xml_parse_result p;
    p.status = pugi::status_io_error;
    if (std::filesystem::is_directory(fichero, ec)) return Abrir(doc, p, actual, idioma);
    // Read whole, so that a file in the Windows code page can be turned into UTF-8 first.
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) {
        p.status = pugi::status_file_not_found;
        return Abrir(doc, p, actual, idioma);
    }
    std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) return Abrir(doc, p, actual, idioma);
    const std::string utf8 = TextoBaseUTF8(std::move(bytes));
    p = doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default);
    return Abrir(doc, p, actual, idioma);
}

void AplicarAperturaXML(const ResultadoAperturaXML& r, EstadoPrograma& estado, ConfigFiltros& filtros,
                        FiltrosActivados& activados, ConfigReduccion& reduccion) {
    filtros = r.Filtros;
    activados = r.activados;
    reduccion = r.Reduccion;
    estado.base = r.base;
    estado.CombinacionGanadora = r.CombinacionGanadora;
    estado.EliminadasPorFiltro.fill(0);
    estado.BaseGuardada = true;
}

void NuevaBaseXML(EstadoPrograma& estado, ConfigFiltros& filtros, FiltrosActivados& activados) {
    estado.base.LimpiarNumeros();
    estado.base.LimpiarEstrellas();
    InicializarFiltros(filtros);
    activados.fill(false);
    estado.EliminadasPorFiltro.fill(0);
    estado.BaseGuardada = true;
}

}  // namespace orbimalla
