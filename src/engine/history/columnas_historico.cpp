#include "history/columnas_historico.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "history/palabras_historico.h"

namespace orbimalla {

namespace {

template <std::size_t N>
bool En(std::string_view n, const std::string_view (&lista)[N]) {
    return std::find(std::begin(lista), std::end(lista), n) != std::end(lista);
}

constexpr std::string_view kPrefijosNumero[] = {
    "n",       "num",   "numero", "number", "nr",       "no",         "nro", "ball",
    "b",       "boule", "bola",   "bolas",  "zahl",     "gewinnzahl", "z",   "numeros",
    "numbers", "balls", "boules", "main",   "mainball", "bonoloto"};
constexpr std::string_view kPrefijosEstrella[] = {
    "e",         "s",     "l",      "ls",       "st",         "star",    "stars",
    "luckystar", "lucky", "etoile", "estrella", "estrellas",  "estrela", "stern",
    "sternzahl", "et",    "estr",   "etoiles",  "luckystars", "bonus"};
constexpr std::string_view kGruposNumeros[] = {"combganadora",
                                               "combinacionganadora",
                                               "combinacion",
                                               "numeros",
                                               "numbers",
                                               "balls",
                                               "boules",
                                               "bolas",
                                               "zahlen",
                                               "gewinnzahlen",
                                               "mainnumbers",
                                               "winningnumbers",
                                               "numerosganadores",
                                               "nums",
                                               "main"};
constexpr std::string_view kGruposEstrellas[] = {
    "estrellas", "stars", "luckystars", "etoiles", "estrelas", "sterne", "sternzahlen", "lucky", "bonus"};
constexpr std::string_view kFechas[] = {"fecha",          "date",         "drawdate",   "datedetirage",
                                        "datetirage",     "data",         "datum",      "fechasorteo",
                                        "fechadelsorteo", "datadosorteo", "datasorteo", "ziehungsdatum",
                                        "drawdatetime",   "fechadesorteo"};
constexpr std::string_view kSorteo[] = {"drawnumber",
                                        "drawno",
                                        "draw",
                                        "no",
                                        "nr",
                                        "nsorteo",
                                        "sorteo",
                                        "numerosorteo",
                                        "numsorteo",
                                        "numerodesorteo",
                                        "anneenumerodetirage",
                                        "numerodetirage",
                                        "tirage",
                                        "concurso",
                                        "sorteio",
                                        "ziehung",
                                        "drawid",
                                        "id"};

// "ball1" with prefix "ball" gives 1; "1ball" too; 0 otherwise.
int Indice(std::string_view n, std::string_view prefijo) {
    if (n.size() == prefijo.size() + 1) {
        if (n.substr(0, prefijo.size()) == prefijo) return n.back() - '0';
        if (n.substr(1) == prefijo) return n.front() - '0';
    }
    return 0;
}

template <std::size_t N>
int IndiceEn(std::string_view n, const std::string_view (&prefijos)[N], int maximo) {
    for (std::string_view p : prefijos) {
        const int k = Indice(n, p);
        if (k >= 1 && k <= maximo) return k;
    }
    return 0;
}

}  // namespace

bool ColumnasHistorico::Completas() const {
    const bool n = numerosEnUnaColumna
                       ? numeros[0] >= 0
                       : std::all_of(numeros.begin(), numeros.end(), [](int c) { return c >= 0; });
    const bool e = estrellasEnUnaColumna
                       ? estrellas[0] >= 0
                       : std::all_of(estrellas.begin(), estrellas.end(), [](int c) { return c >= 0; });
    return n && e;
}

ColumnasHistorico ColumnasPorNombre(const std::vector<std::string>& cabecera, char separador) {
    ColumnasHistorico c;
    c.separador = separador;
    std::vector<std::string> n;
    n.reserve(cabecera.size());
    for (const auto& h : cabecera) n.push_back(NormalizarNombre(h));
    const int total = static_cast<int>(n.size());
    // Day, month and year columns, the clearest names first ("DD" before a weekday's "Day").
    auto buscar = [&](const auto& nombres) {
        for (std::string_view nombre : nombres)
            for (int k = 0; k < total; ++k)
                if (n[static_cast<std::size_t>(k)] == nombre) return k;
        return -1;
    };
    for (int k = 0; k < total; ++k) {
        const std::string& x = n[static_cast<std::size_t>(k)];
        if (x.empty()) continue;
        if (c.fecha < 0 && En(x, kFechas)) {
            c.fecha = k;
            continue;
        }
        if (const int i = IndiceEn(x, kPrefijosNumero, 5);
            i > 0 && c.numeros[static_cast<std::size_t>(i - 1)] < 0) {
            c.numeros[static_cast<std::size_t>(i - 1)] = k;
            continue;
        }
        if (const int i = IndiceEn(x, kPrefijosEstrella, 2);
            i > 0 && c.estrellas[static_cast<std::size_t>(i - 1)] < 0) {
            c.estrellas[static_cast<std::size_t>(i - 1)] = k;
            continue;
        }
        if (c.numeroSorteo < 0 && En(x, kSorteo)) c.numeroSorteo = k;
    }
    // A group name over the empty names after it ("COMB. GANADORA;;;;;ESTRELLAS;"), or one column
    // holding the whole group.
    auto grupo = [&](const auto& nombres, auto& destino, bool& en_una, int cuantos) {
        if (std::all_of(destino.begin(), destino.end(), [](int x) { return x >= 0; })) return;
        const int g = buscar(nombres);
        if (g < 0) return;
        int vacias = 0;
        while (g + 1 + vacias < total && vacias < cuantos - 1 &&
               n[static_cast<std::size_t>(g + 1 + vacias)].empty())
            ++vacias;
        destino.fill(-1);
        if (vacias == cuantos - 1) {
            for (int j = 0; j < cuantos; ++j) destino[static_cast<std::size_t>(j)] = g + j;
        } else {
            destino[0] = g;
            en_una = true;
        }
    };
    grupo(kGruposNumeros, c.numeros, c.numerosEnUnaColumna, 5);
    grupo(kGruposEstrellas, c.estrellas, c.estrellasEnUnaColumna, 2);
    if (c.fecha < 0) {
        constexpr std::string_view kDias[] = {"dd", "d", "dia", "jour", "tag", "dayofmonth", "day"};
        constexpr std::string_view kMeses[] = {"mm", "mmm", "m", "mes", "month", "mois", "monat"};
        constexpr std::string_view kAnios[] = {"yyyy", "yy",    "aaaa", "aa",  "ano",
                                               "anio", "annee", "year", "jahr"};
        const int d = buscar(kDias);
        const int m = buscar(kMeses);
        const int a = buscar(kAnios);
        if (d >= 0 && m >= 0 && a >= 0) c.dia = d, c.mes = m, c.anio = a;
    }
    return c;
}

}  // namespace orbimalla
