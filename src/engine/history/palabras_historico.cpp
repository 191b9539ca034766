#include "history/palabras_historico.h"

#include <array>

namespace orbimalla {

namespace {

// The Latin-1 letters with accents, as UTF-8 lead byte 0xC3 plus the second byte, folded to ASCII.
char SinAcento(unsigned char segundo) {
    static constexpr std::string_view kDe =
        "\x80\x81\x82\x83\x84\x85\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
        "\x91\x92\x93\x94\x95\x96\x99\x9A\x9B\x9C"
        "\xA0\xA1\xA2\xA3\xA4\xA5\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"
        "\xB1\xB2\xB3\xB4\xB5\xB6\xB9\xBA\xBB\xBC";
    static constexpr std::string_view kA = "aaaaaaceeeeiiiinooooouuuuaaaaaaceeeeiiiinooooouuuu";
    const auto p = kDe.find(static_cast<char>(segundo));
    return p == std::string_view::npos ? 0 : kA[p];
}

struct Nombre {
    const char* texto;
    int valor;
};

constexpr Nombre kMeses[] = {
    {"enero", 1},      {"january", 1},   {"janvier", 1},   {"janeiro", 1},   {"januar", 1},
    {"febrero", 2},    {"february", 2},  {"fevrier", 2},   {"fevereiro", 2}, {"februar", 2},
    {"marzo", 3},      {"march", 3},     {"mars", 3},      {"marco", 3},     {"marz", 3},
    {"abril", 4},      {"april", 4},     {"avril", 4},     {"mayo", 5},      {"may", 5},
    {"mai", 5},        {"maio", 5},      {"junio", 6},     {"june", 6},      {"juin", 6},
    {"junho", 6},      {"juni", 6},      {"julio", 7},     {"july", 7},      {"juillet", 7},
    {"julho", 7},      {"juli", 7},      {"agosto", 8},    {"august", 8},    {"aout", 8},
    {"septiembre", 9}, {"setiembre", 9}, {"september", 9}, {"septembre", 9}, {"setembro", 9},
    {"octubre", 10},   {"october", 10},  {"octobre", 10},  {"outubro", 10},  {"oktober", 10},
    {"noviembre", 11}, {"november", 11}, {"novembre", 11}, {"novembro", 11}, {"diciembre", 12},
    {"december", 12},  {"decembre", 12}, {"dezembro", 12}, {"dezember", 12},
};

constexpr const char* kDiasSemana[] = {
    "lunes",        "martes",     "miercoles",   "jueves",      "viernes",    "sabado",   "domingo",
    "monday",       "tuesday",    "wednesday",   "thursday",    "friday",     "saturday", "sunday",
    "lundi",        "mardi",      "mercredi",    "jeudi",       "vendredi",   "samedi",   "dimanche",
    "segundafeira", "tercafeira", "quartafeira", "quintafeira", "sextafeira", "montag",   "dienstag",
    "mittwoch",     "donnerstag", "freitag",     "samstag",     "sonntag",
};

bool Prefijo(std::string_view p, std::string_view s) {
    return p.size() <= s.size() && s.substr(0, p.size()) == p;
}

}  // namespace

std::string NormalizarNombre(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            r += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            if (const char a = SinAcento(static_cast<unsigned char>(s[i + 1]))) r += a;
            if (static_cast<unsigned char>(s[i + 1]) == 0x9F) r += "ss";
            ++i;
        } else if (c == 0xC2 && i + 1 < s.size()) {
            // "º" and "ª" are written after numbers ("N.º", "1.ª"): an "o" and an "a".
            if (static_cast<unsigned char>(s[i + 1]) == 0xBA) r += 'o';
            if (static_cast<unsigned char>(s[i + 1]) == 0xAA) r += 'a';
            ++i;
        }
    }
    return r;
}

int MesPorNombre(std::string_view palabra) {
    // Most words of a draw file are numbers: they are no month.
    if (palabra.size() < 3 || (palabra[0] >= '0' && palabra[0] <= '9')) return 0;
    const std::string n = NormalizarNombre(palabra);
    if (n.size() < 3) return 0;
    for (char c : n)
        if (c >= '0' && c <= '9') return 0;
    // A prefix of three letters or more names a month when every name it begins agrees.
    int mes = 0;
    for (const auto& m : kMeses) {
        if (!Prefijo(n, m.texto)) continue;
        if (mes != 0 && mes != m.valor) return 0;
        mes = m.valor;
    }
    return mes;
}

bool EsDiaSemana(std::string_view palabra) {
    if (palabra.size() < 2 || (palabra[0] >= '0' && palabra[0] <= '9')) return false;
    const std::string n = NormalizarNombre(palabra);
    if (n.size() < 2) return false;
    for (char c : n)
        if (c >= '0' && c <= '9') return false;
    for (const char* d : kDiasSemana)
        if (Prefijo(n, d)) return true;
    return false;
}

}  // namespace orbimalla
