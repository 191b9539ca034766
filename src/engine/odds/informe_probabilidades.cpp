#include "odds/informe_probabilidades.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orbimalla {

namespace {

// Characters, not bytes, so that "Categoría" pads like "Tier".
std::size_t Ancho(const std::string& t) {
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
std::string Derecha(const std::string& t, std::size_t ancho) {
    const std::size_t a = Ancho(t);
    return a >= ancho ? t : std::string(ancho - a, ' ') + t;
}
std::string Izquierda(const std::string& t, std::size_t ancho) {
    const std::size_t a = Ancho(t);
    return a >= ancho ? t : t + std::string(ancho - a, ' ');
}

// An amount with `decimales` decimals and its integer digits grouped ("60.075.606,72").
std::string FormatoDecimalesAgrupados(double valor, int decimales, const Separadores& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, std::fabs(valor));
    const std::string texto = buf;
    const std::size_t punto = texto.find('.');
    const std::string entera = texto.substr(0, punto);
    std::string r = FormatoMiles(std::stoll(entera), s);
    if (punto != std::string::npos) r += s.decimal + texto.substr(punto + 1);
    const bool cero = texto.find_first_not_of("0.") == std::string::npos;
    return valor < 0 && !cero ? "-" + r : r;
}

// Four significant digits in plain decimals: players do not read exponents.
std::string Significativas(double v, const Separadores& s) {
    if (v <= 0) return "0";
    const int decimales = std::clamp(3 - static_cast<int>(std::floor(std::log10(v))), 0, 14);
    return FormatoDecimalesAgrupados(v, decimales, s);
}

std::string Dinero(double v, int decimales, const Separadores& s) {
    return FormatoDecimalesAgrupados(v, decimales, s);
}

}  // namespace

std::string TextoUnoEntre(int64_t total, int64_t sorteos, int16_t idioma, const Separadores& s) {
    if (sorteos <= 0 || total <= 0) return "-";
    const double x = static_cast<double>(total) / static_cast<double>(sorteos);
    const std::string v = x >= 100 ? FormatoMiles(std::llround(x), s) : FormatoDecimalesAgrupados(x, 2, s);
    return (EsEspanol(idioma) ? "1 entre " : "1 in ") + v;
}

std::array<FilaProbabilidades, kCategoriasRendimiento> FilasProbabilidades(const ResultadoProbabilidades& r,
                                                                           const Rendimiento& x,
                                                                           int16_t idioma,
                                                                           const Separadores& s) {
    std::array<FilaProbabilidades, kCategoriasRendimiento> f;
    for (int i = 0; i < kCategoriasRendimiento; ++i) {
        const auto u = static_cast<std::size_t>(i);
        f[u].categoria = kCategoriasRendimientoTabla[u].texto;
        f[u].sorteos = FormatoMiles(r.mejores[u], s);
        f[u].unoEntre = TextoUnoEntre(r.totalSorteos, r.mejores[u], idioma, s);
        f[u].ganadoras = Significativas(r.GanadorasEsperadas(i), s);
        f[u].premio = Dinero(x.premioEsperado[u], 4, s);
    }
    return f;
}

std::array<std::string, 5> EncabezadosProbabilidades(int16_t idioma) {
    if (EsEspanol(idioma))
        return {"Categoría", "Sorteos (mejor premio)", "Probabilidad", "Apuestas premiadas esperadas",
                "Premio esperado"};
    return {"Tier", "Draws (best prize)", "Odds", "Expected winning bets", "Expected prize"};
}

std::string TextoCualquierPremio(const ResultadoProbabilidades& r, int16_t idioma, const Separadores& s) {
    const bool es = EsEspanol(idioma);
    return (es ? "Cualquier premio: " : "Any prize: ") +
           TextoUnoEntre(r.totalSorteos, r.ConPremio(), idioma, s) + " (" + FormatoMiles(r.ConPremio(), s) +
           (es ? " sorteos de " : " draws of ") + FormatoMiles(r.totalSorteos, s) + ")";
}

std::string TextoRendimiento(const Rendimiento& x, int16_t idioma, const Separadores& s) {
    const bool es = EsEspanol(idioma);
    auto pct = [&](double p) { return FormatoDosDecimales(p, s) + " %"; };
    return (es ? "Coste por sorteo: " : "Cost per draw: ") + Dinero(x.Coste(), 2, s) + "\r\n" +
           (es ? "Rendimiento esperado por sorteo: " : "Expected return per draw: ") +
           Dinero(x.esperado, 2, s) + " (" + pct(x.porcentaje) + (es ? " del coste)" : " of the cost)") +
           "\r\n" + (es ? "Sin el bote: " : "Without the jackpot: ") + Dinero(x.esperadoSinBote, 2, s) +
           " (" + pct(x.porcentajeSinBote) + (es ? " del coste)" : " of the cost)");
}

std::string TextoInformeProbabilidades(const ResultadoProbabilidades& r, const Rendimiento& x, int16_t idioma,
                                       const Separadores& s) {
    const bool es = EsEspanol(idioma);
    std::string t = es ? "PROBABILIDADES Y RENDIMIENTO" : "ODDS AND RETURN";
    t += "\r\n\r\n";
    t += (es ? "Apuestas: " : "Bets: ") + FormatoMiles(r.apuestas, s) +
         (es ? "   Estrellas 1-" : "   Stars 1-") + std::to_string(r.estrellas) +
         (es ? "   Sorteos posibles: " : "   Possible draws: ") + FormatoMiles(r.totalSorteos, s) +
         "\r\n\r\n";
    const auto cab = EncabezadosProbabilidades(idioma);
    const auto filas = FilasProbabilidades(r, x, idioma, s);
    std::array<std::size_t, 5> ancho{};
    for (std::size_t c = 0; c < 5; ++c) ancho[c] = Ancho(cab[c]);
    for (const auto& f : filas) {
        const std::string* v[] = {&f.categoria, &f.sorteos, &f.unoEntre, &f.ganadoras, &f.premio};
        for (std::size_t c = 0; c < 5; ++c) ancho[c] = std::max(ancho[c], Ancho(*v[c]));
    }
    t += Izquierda(cab[0], ancho[0]);
    for (std::size_t c = 1; c < 5; ++c) t += "  " + Derecha(cab[c], ancho[c]);
    t += "\r\n";
    for (const auto& f : filas) {
        const std::string* v[] = {&f.categoria, &f.sorteos, &f.unoEntre, &f.ganadoras, &f.premio};
        t += Izquierda(*v[0], ancho[0]);
        for (std::size_t c = 1; c < 5; ++c) t += "  " + Derecha(*v[c], ancho[c]);
        t += "\r\n";
    }
    t += "\r\n" + TextoCualquierPremio(r, idioma, s) + "\r\n";
    t += (es ? "Ningún premio: " : "No prize: ") + FormatoMiles(r.SinPremio(), s) +
         (es ? " sorteos" : " draws") + "\r\n\r\n";
    t += TextoRendimiento(x, idioma, s) + "\r\n";
    return t;
}

}  // namespace orbimalla
