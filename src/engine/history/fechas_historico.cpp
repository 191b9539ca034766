#include "history/fechas_historico.h"

#include "history/palabras_historico.h"

namespace orbimalla {

namespace {

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

bool SoloDigitos(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!EsDigito(c)) return false;
    return true;
}

int Valor(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

ClaseFecha Componer(int dia, int mes, int anio, FechaSorteo& fecha) {
    if (!FechaValida(dia, mes, anio)) return ClaseFecha::FechaMala;
    fecha = ComponerFecha(dia, mes, anio);
    return ClaseFecha::Fecha;
}

// "30", "30th", "1st", "1er", "1º", "2." as a day of the month.
int Dia(std::string_view p) {
    std::size_t n = 0;
    while (n < p.size() && n < 2 && EsDigito(p[n])) ++n;
    if (n == 0 || (n < p.size() && EsDigito(p[n]))) return 0;
    const std::string_view resto = p.substr(n);
    if (!resto.empty()) {
        const std::string r = NormalizarNombre(resto);
        if (resto != "." && r != "st" && r != "nd" && r != "rd" && r != "th" && r != "er" && r != "o" &&
            r != "a" && r != "e")
            return 0;
    }
    const int d = Valor(p.substr(0, n));
    return d >= 1 && d <= 31 ? d : 0;
}

int Anio(std::string_view p) {
    if (!p.empty() && p.back() == '.') p.remove_suffix(1);
    if (p.size() == 4 && SoloDigitos(p)) return Valor(p);
    return 0;
}

bool Enlace(std::string_view p) {
    if (p.size() < 2 || p.size() > 3 || (p[0] >= '0' && p[0] <= '9')) return false;
    const std::string n = NormalizarNombre(p);
    return n == "de" || n == "del" || n == "of" || n == "do" || n == "da";
}

}  // namespace

void PartirPalabras(std::string_view texto, std::vector<std::string_view>& palabras) {
    palabras.clear();
    std::size_t i = 0;
    auto separa = [](char c) {
        return c == ' ' || c == '\t' || c == ';' || c == ',' || c == '|' || c == '"' || c == '\r' ||
               c == '\n';
    };
    while (i < texto.size()) {
        while (i < texto.size() && separa(texto[i])) ++i;
        const std::size_t ini = i;
        while (i < texto.size() && !separa(texto[i])) ++i;
        if (i > ini) palabras.push_back(texto.substr(ini, i - ini));
    }
}

ClaseFecha FechaEnPalabra(std::string_view s, FechaSorteo& fecha) {
    // An ISO date with a time after it.
    if (s.size() > 10 && s[4] == '-' && s[7] == '-' && (s[10] == 'T' || s[10] == ' ')) s = s.substr(0, 10);
    if (s.size() == 8 && SoloDigitos(s)) {
        const int anio = Valor(s.substr(0, 4));
        if (anio < 1990 || anio > 2099) return ClaseFecha::No;
        return Componer(Valor(s.substr(6, 2)), Valor(s.substr(4, 2)), anio, fecha);
    }
    std::size_t cortes[2];
    int n = 0;
    char sep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '/' || c == '-' || c == '.') {
            if ((sep != 0 && c != sep) || n == 2) return ClaseFecha::No;
            sep = c;
            cortes[n++] = i;
        }
    }
    if (n != 2) return ClaseFecha::No;
    const std::string_view a = s.substr(0, cortes[0]);
    const std::string_view b = s.substr(cortes[0] + 1, cortes[1] - cortes[0] - 1);
    const std::string_view c = s.substr(cortes[1] + 1);
    auto corto = [](std::string_view x) { return (x.size() == 1 || x.size() == 2) && SoloDigitos(x); };
    if (corto(a) && c.size() == 4 && SoloDigitos(c)) {
        if (corto(b)) return Componer(Valor(a), Valor(b), Valor(c), fecha);
        if (const int mes = MesPorNombre(b)) return Componer(Valor(a), mes, Valor(c), fecha);
        return ClaseFecha::No;
    }
    if (a.size() == 4 && SoloDigitos(a) && corto(b) && corto(c) && sep != '.')
        return Componer(Valor(c), Valor(b), Valor(a), fecha);
    if (corto(a) && corto(b) && c.size() == 2 && SoloDigitos(c) && sep == '/')
        return Componer(Valor(a), Valor(b), 2000 + Valor(c), fecha);
    if (corto(a) && c.size() == 2 && SoloDigitos(c) && sep == '-')
        if (const int mes = MesPorNombre(b)) return Componer(Valor(a), mes, 2000 + Valor(c), fecha);
    return ClaseFecha::No;
}

std::size_t FechaEnPalabras(const std::vector<std::string_view>& p, std::size_t i, ClaseFecha& clase,
                            FechaSorteo& fecha) {
    auto saltar_enlaces = [&](std::size_t k) {
        while (k < p.size() && Enlace(p[k])) ++k;
        return k;
    };
    if (i >= p.size()) return 0;
    // Day, month name, year.
    if (const int dia = Dia(p[i])) {
        std::size_t k = saltar_enlaces(i + 1);
        if (k < p.size()) {
            if (const int mes = MesPorNombre(p[k])) {
                k = saltar_enlaces(k + 1);
                if (k < p.size())
                    if (const int anio = Anio(p[k])) {
                        clase = Componer(dia, mes, anio, fecha);
                        return k + 1 - i;
                    }
            }
        }
    }
    // Month name, day, year.
    if (const int mes = MesPorNombre(p[i])) {
        if (i + 2 < p.size())
            if (const int dia = Dia(p[i + 1]))
                if (const int anio = Anio(p[i + 2])) {
                    clase = Componer(dia, mes, anio, fecha);
                    return 3;
                }
    }
    return 0;
}

ClaseFecha FechaEnCampo(std::string_view campo, FechaSorteo& fecha) {
    std::vector<std::string_view> p;
    PartirPalabras(campo, p);
    std::size_t i = 0;
    while (i < p.size() && EsDiaSemana(p[i])) ++i;
    if (i == p.size()) return ClaseFecha::No;
    ClaseFecha clase = ClaseFecha::No;
    if (i + 1 == p.size() || (i + 2 == p.size() && p[i + 1].find(':') != std::string_view::npos))
        return FechaEnPalabra(p[i], fecha);
    const std::size_t n = FechaEnPalabras(p, i, clase, fecha);
    if (n == 0) return ClaseFecha::No;
    // Only a time may follow the date.
    for (std::size_t k = i + n; k < p.size(); ++k)
        if (p[k].find(':') == std::string_view::npos) return ClaseFecha::No;
    return clase;
}

ClaseFecha FechaDePartes(std::string_view dia, std::string_view mes, std::string_view anio,
                         FechaSorteo& fecha) {
    std::vector<std::string_view> p;
    auto una = [&](std::string_view s) {
        PartirPalabras(s, p);
        return p.size() == 1 ? p[0] : std::string_view();
    };
    const std::string_view d = una(dia), m = una(mes), a = una(anio);
    const int nd = Dia(d);
    const int nm = SoloDigitos(m) && m.size() <= 2 ? Valor(m) : MesPorNombre(m);
    int na = Anio(a);
    if (na == 0 && a.size() == 2 && SoloDigitos(a)) na = 2000 + Valor(a);
    if (nd == 0 || nm == 0 || na == 0)
        return d.empty() && m.empty() && a.empty() ? ClaseFecha::No : ClaseFecha::FechaMala;
    return Componer(nd, nm, na, fecha);
}

}  // namespace orbimalla
