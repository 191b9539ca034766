#include "files/salida_apuestas.h"

#include <algorithm>
#include <cstdio>

#include "core/constantes.h"

namespace orbimalla {

std::string ApuestasComoCSV(const TablaApuestas& apuestas, int16_t idioma) {
    std::string t = EsEspanol(idioma) ? "N1,N2,N3,N4,N5,E1,E2\r\n" : "N1,N2,N3,N4,N5,S1,S2\r\n";
    const int columnas = std::min(apuestas.Columnas(), 7);
    t.reserve(t.size() + static_cast<std::size_t>(apuestas.Filas()) * 22);
    char campo[8];
    for (int32_t f = 1; f <= apuestas.Filas(); ++f) {
        const uint8_t* a = apuestas.Fila(f);
        for (int c = 0; c < columnas; ++c) {
            std::snprintf(campo, sizeof campo, c > 0 ? ",%d" : "%d", a[c]);
            t += campo;
        }
        t += "\r\n";
    }
    return t;
}

std::string TextoApuesta(const uint8_t* a) {
    char linea[32];
    std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d  %02d %02d", a[0], a[1], a[2], a[3], a[4],
                  a[5], a[6]);
    return linea;
}

namespace {

std::string Marcados(const CombinacionBase& base, bool estrellas) {
    std::string r;
    // A star above the pool in force is never marked (a change of rules unmarks it).
    const int hasta = estrellas ? kEstrellasMaximo : kNumeros;
    for (int i = 1; i <= hasta; ++i) {
        if (!(estrellas ? base.Estrella(i) : base.Numero(i))) continue;
        if (!r.empty()) r += ' ';
        r += std::to_string(i);
    }
    return r.empty() ? "-" : r;
}

}  // namespace

std::string TotalesSistema(int64_t combinaciones, int64_t apuestas, const Separadores& s, int16_t idioma,
                           int64_t precioCentimos) {
    const bool es = EsEspanol(idioma);
    return (es ? "Combinaciones: " : "Combinations: ") + FormatoMiles(combinaciones, s) +
           (es ? "   Apuestas: " : "   Bets: ") + FormatoMiles(apuestas, s) +
           (es ? "   Coste: " : "   Cost: ") + FormatoPrecio(apuestas, s, precioCentimos);
}

std::string ResumenCalculo(int64_t reduccion, int64_t combinaciones, int64_t apuestas, const Separadores& s,
                           int16_t idioma, int64_t precioCentimos) {
    const bool es = EsEspanol(idioma);
    std::string t;
    if (reduccion > 0)
        t = (es ? "Reducción: " : "Covering: ") + FormatoMiles(reduccion, s) +
            (es ? " \u2192 optimizada: " : " \u2192 optimised: ") + FormatoMiles(combinaciones, s) + "   ";
    return t + TotalesSistema(combinaciones, apuestas, s, idioma, precioCentimos);
}

std::vector<std::string> CabeceraImpresion(const DatosImpresion& d, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    std::vector<std::string> l;
    l.push_back(es ? "ORBIMALLA - Apuestas del sistema" : "ORBIMALLA - Bets of the system");
    l.push_back((es ? "Fecha: " : "Date: ") + d.fecha);
    l.push_back((es ? "Base: " : "Base: ") + (d.nombreBase.empty() ? std::string("-") : d.nombreBase) +
                (d.desdeFichero ? (es ? " (desde fichero)" : " (from file)") : ""));
    l.push_back((es ? "Números: " : "Numbers: ") + Marcados(d.base, false));
    l.push_back((es ? "Estrellas: " : "Stars: ") + Marcados(d.base, true));
    std::string filtros;
    for (int i = 0; i < kNumFiltros; ++i) {
        if (!d.activados[static_cast<std::size_t>(i)]) continue;
        if (!filtros.empty()) filtros += ", ";
        filtros +=
            es ? kFiltros[static_cast<std::size_t>(i)].espanol : kFiltros[static_cast<std::size_t>(i)].ingles;
    }
    l.push_back((es ? "Filtros: " : "Filters: ") +
                (filtros.empty() ? std::string(es ? "ninguno" : "none") : filtros));
    l.push_back(TotalesSistema(d.combinaciones, d.apuestas, d.separadores, idioma, d.precioCentimos));
    return l;
}

}  // namespace orbimalla
