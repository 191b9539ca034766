#include "history/informes_historico.h"

#include <cstdio>

#include "filters/filtrar_apuestas.h"

namespace orbimalla {

namespace {

const char* const kFin = "\r\n";

// Left-aligned to `ancho` characters (counting UTF-8 characters, not bytes).
std::string Columna(const std::string& t, std::size_t ancho) {
    std::size_t caracteres = 0;
    for (unsigned char c : t) caracteres += (c & 0xC0) != 0x80 ? 1 : 0;
    return caracteres >= ancho ? t + " " : t + std::string(ancho - caracteres, ' ');
}

std::string Derecha(const std::string& t, std::size_t ancho) {
    return t.size() >= ancho ? t : std::string(ancho - t.size(), ' ') + t;
}

}  // namespace

std::string TextoPrimerFiltro(int filtro, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    if (filtro == kFueraDeBase) return es ? "Fuera de la base" : "Outside the base";
    if (filtro < 0 || filtro >= kNumFiltros) return es ? "Superviviente" : "Survivor";
    return es ? kFiltros[static_cast<std::size_t>(filtro)].espanol
              : kFiltros[static_cast<std::size_t>(filtro)].ingles;
}

std::string TextoPorcentaje(double porcentaje, const Separadores& s) {
    return FormatoDosDecimales(porcentaje, s) + " %";
}

std::string InformePruebaFiltros(const PruebaFiltros& p, const FiltrosActivados& activados,
                                 const std::vector<Sorteo>& sorteos, int16_t idioma, const Separadores& s) {
    const bool es = EsEspanol(idioma);
    std::string t = std::string(es ? "ORBIMALLA: FILTROS FRENTE AL HISTÓRICO DE SORTEOS"
                                   : "ORBIMALLA: FILTERS AGAINST THE HISTORY OF DRAWS") +
                    kFin + kFin;
    t += (es ? "Sorteos: " : "Draws: ") + FormatoMiles(p.sorteos, s) + kFin + kFin;
    t += Columna(es ? "Filtro" : "Filter", 26) + Derecha(es ? "Solo" : "Alone", 8) + Derecha("%", 10) +
         Derecha(es ? "Primero" : "First", 9) + Derecha("%", 10) + kFin;
    for (int i : kOrdenFiltros) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        const int32_t solo = p.eliminadosSolo[static_cast<std::size_t>(i)];
        const int32_t primero = p.eliminadosPrimero[static_cast<std::size_t>(i)];
        t += Columna(TextoPrimerFiltro(i, idioma), 26) + Derecha(FormatoMiles(solo, s), 8) +
             Derecha(TextoPorcentaje(Porcentaje(solo, p.sorteos), s), 10) +
             Derecha(FormatoMiles(primero, s), 9) +
             Derecha(TextoPorcentaje(Porcentaje(primero, p.sorteos), s), 10) + kFin;
    }
    t += Columna(TextoPrimerFiltro(kFueraDeBase, idioma), 26) + Derecha("", 18) +
         Derecha(FormatoMiles(p.fueraDeBase, s), 9) +
         Derecha(TextoPorcentaje(Porcentaje(p.fueraDeBase, p.sorteos), s), 10) + kFin;
    t += Columna(es ? "Supervivientes" : "Survivors", 26) + Derecha("", 18) +
         Derecha(FormatoMiles(p.supervivientes, s), 9) +
         Derecha(TextoPorcentaje(Porcentaje(p.supervivientes, p.sorteos), s), 10) + kFin + kFin;
    t += std::string(es ? "SORTEOS ELIMINADOS:" : "ELIMINATED DRAWS:") + kFin;
    for (std::size_t i = 0; i < p.primerFiltro.size() && i < sorteos.size(); ++i) {
        if (p.primerFiltro[i] == kNumFiltros) continue;
        std::string fecha = TextoFecha(sorteos[i].fecha);
        if (fecha.empty()) fecha = "----------";
        t += fecha + "  " + TextoCombinacion(sorteos[i]) + "  " +
             TextoPrimerFiltro(p.primerFiltro[i], idioma) + kFin;
    }
    return t;
}

std::string InformeFrecuenciasHistorico(const FrecuenciasHistorico& f, int16_t idioma, const Separadores& s) {
    const bool es = EsEspanol(idioma);
    std::string t =
        std::string(es ? "ORBIMALLA: FRECUENCIAS EN LOS ÚLTIMOS " : "ORBIMALLA: FREQUENCIES IN THE LAST ") +
        FormatoMiles(f.sorteos, s) + (es ? " SORTEOS" : " DRAWS") + kFin + kFin;
    auto bloque = [&](const char* titulo, const auto& cuentas, const auto& ausencias, std::size_t cuantos) {
        t += std::string(titulo) + kFin;
        t += Columna("", 4) + Derecha(es ? "Veces" : "Times", 7) + Derecha("%", 10) +
             Derecha(es ? "Sin salir" : "Since seen", 12) + kFin;
        for (std::size_t k = 0; k < cuantos && k < cuentas.size(); ++k) {
            const int32_t a = ausencias[k];
            t += Derecha(std::to_string(k + 1), 3) + " " + Derecha(FormatoMiles(cuentas[k], s), 7) +
                 Derecha(TextoPorcentaje(Porcentaje(cuentas[k], f.sorteos), s), 10) +
                 Derecha(a == kNuncaVisto ? std::string("-") : FormatoMiles(a, s), 12) + kFin;
        }
        t += kFin;
    };
    bloque(es ? "NÚMEROS:" : "NUMBERS:", f.Numeros, f.ausenciaNumeros, f.Numeros.size());
    bloque(es ? "ESTRELLAS:" : "STARS:", f.Estrellas, f.ausenciaEstrellas,
           static_cast<std::size_t>(f.poolEstrellas));
    return t;
}

}  // namespace orbimalla
