#include "history/lectura_historico.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>

#include "core/rutas.h"
#include "files/codificacion_base.h"
#include "history/csv_historico.h"
#include "history/fechas_historico.h"
#include "history/palabras_historico.h"
#include "history/zip_historico.h"

namespace orbimalla {

namespace {

constexpr std::size_t kDetalleMaximo = 40;
constexpr std::size_t kFilasMuestra = 8;

// At most kDetalleMaximo bytes, cut between characters so that the text stays UTF-8.
std::string Recortado(std::string_view s) {
    if (s.size() <= kDetalleMaximo) return std::string(s);
    std::size_t n = kDetalleMaximo;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n)) + "...";
}

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}
bool EsLetra(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// Digits only; values past six digits are kept as a large number (always out of range).
bool Entero(std::string_view s, int& v) {
    if (s.empty()) return false;
    long long x = 0;
    for (char c : s) {
        if (!EsDigito(c)) return false;
        if (x < 1000000) x = x * 10 + (c - '0');
    }
    v = static_cast<int>(x);
    return true;
}

LineaErronea Error(MotivoLinea m, std::string detalle, int columna = 0) {
    LineaErronea e;
    e.motivo = m;
    e.detalle = std::move(detalle);
    e.columna = columna;
    return e;
}

// The seven values in file order become a draw, or the reason they cannot. `estrellas` is the pool
// of the rules in force; a dated draw takes the pool of the game on its date when `era` is on.
bool Validar(const int (&v)[7], FechaSorteo fecha, int estrellas, bool era, Sorteo& s, LineaErronea& e) {
    const int pool = era ? EstrellasDelJuego(fecha, estrellas) : estrellas;
    for (int j = 0; j < kNumerosPorApuesta; ++j)
        if (v[j] < 1 || v[j] > kNumeros) {
            e = Error(MotivoLinea::NumeroFueraIntervalo, std::to_string(v[j]));
            return false;
        }
    for (int j = kNumerosPorApuesta; j < 7; ++j)
        if (v[j] < 1 || v[j] > pool) {
            e = Error(MotivoLinea::EstrellaFueraIntervalo, std::to_string(v[j]));
            e.estrellas = pool;
            return false;
        }
    s.fecha = fecha;
    for (int j = 0; j < kNumerosPorApuesta; ++j)
        s.Numeros[static_cast<std::size_t>(j)] = static_cast<uint8_t>(v[j]);
    for (int j = 0; j < kEstrellasPorApuesta; ++j)
        s.Estrellas[static_cast<std::size_t>(j)] = static_cast<uint8_t>(v[kNumerosPorApuesta + j]);
    std::sort(s.Numeros.begin(), s.Numeros.end());
    std::sort(s.Estrellas.begin(), s.Estrellas.end());
    for (std::size_t j = 1; j < s.Numeros.size(); ++j)
        if (s.Numeros[j] == s.Numeros[j - 1]) {
            e = Error(MotivoLinea::NumeroRepetido, std::to_string(s.Numeros[j]));
            return false;
        }
    if (s.Estrellas[0] == s.Estrellas[1]) {
        e = Error(MotivoLinea::EstrellaRepetida, std::to_string(s.Estrellas[0]));
        return false;
    }
    return true;
}

// Could these seven be a draw of some era of the game? (Used to find the run on a line.)
bool Forma(const int* v) {
    for (int j = 0; j < 7; ++j) {
        const int maximo = j < kNumerosPorApuesta ? kNumeros : kEstrellasMaximo;
        if (v[j] < 1 || v[j] > maximo) return false;
        const int desde = j < kNumerosPorApuesta ? 0 : kNumerosPorApuesta;
        for (int k = desde; k < j; ++k)
            if (v[k] == v[j]) return false;
    }
    return true;
}

// The program's own bet line: fourteen digits once "*", "-", ",", "+" and blanks are gone.
bool LineaPropia(std::string_view linea, int (&v)[7]) {
    char d[14];
    int k = 0;
    for (char c : linea) {
        if (EsDigito(c)) {
            if (k == 14) return false;
            d[k++] = c;
        } else if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ' && c != '\t') {
            return false;
        }
    }
    if (k != 14) return false;
    for (int j = 0; j < 7; ++j) v[j] = (d[2 * j] - '0') * 10 + (d[2 * j + 1] - '0');
    return true;
}

struct Analisis {
    bool es_sorteo = false;
    Sorteo sorteo;
    LineaErronea error;
    int64_t numero_sorteo = -1;
};

// ---- A line searched as a whole ----

enum class Tipo : uint8_t { Entero, Fecha, FechaMala, ParteFecha, DiaSemana, Otro };

struct Palabra {
    std::string_view texto;
    Tipo tipo = Tipo::Otro;
    int valor = 0;
    bool estrella = false;  // between "*" marks
};

class Buscador {
  public:
    Analisis Analizar(std::string_view linea, int estrellas, bool era, std::vector<std::string>* campos) {
        Partir(linea);
        Clasificar();
        if (campos) {
            campos->clear();
            for (const auto& p : p_) campos->emplace_back(p.texto);
        }
        return Buscar(linea, estrellas, era);
    }

  private:
    static bool Separa(char c) {
        return c == ' ' || c == '\t' || c == ';' || c == ',' || c == '|' || c == '"' || c == '+' || c == '\r';
    }

    void Partir(std::string_view s) {
        p_.clear();
        bool estrella = false;
        std::size_t i = 0;
        const std::size_t n = s.size();
        while (i < n) {
            if (s[i] == '*') {
                estrella = !estrella;
                ++i;
                continue;
            }
            if (Separa(s[i])) {
                ++i;
                continue;
            }
            const std::size_t ini = i;
            std::size_t grupo = 0;  // digits since the token's start or its last thousands comma
            while (i < n) {
                const char c = s[i];
                // "37,783,420": a comma between groups of three digits is part of an amount.
                if (c == ',' && grupo >= 1 && grupo <= 3 && i + 3 < n && EsDigito(s[i + 1]) &&
                    EsDigito(s[i + 2]) && EsDigito(s[i + 3]) && (i + 4 == n || !EsDigito(s[i + 4]))) {
                    i += 4;
                    grupo = 3;
                    continue;
                }
                if (Separa(c) || c == '*') break;
                grupo = EsDigito(c) ? grupo + 1 : 0;
                ++i;
            }
            Palabra p;
            p.texto = s.substr(ini, i - ini);
            p.estrella = estrella;
            p_.push_back(p);
        }
    }

    void Clasificar() {
        textos_.clear();
        for (const auto& p : p_) textos_.push_back(p.texto);
        for (std::size_t i = 0; i < p_.size(); ++i) {
            Palabra& p = p_[i];
            if (p.tipo == Tipo::ParteFecha) continue;
            ClaseFecha clase = ClaseFecha::No;
            FechaSorteo f = 0;
            // Only a word that can open a written date is tried ("05", "30th", "December").
            const char c0 = p.texto[0];
            if (EsDigito(c0) ? p.texto.size() <= 4 : EsLetra(static_cast<unsigned char>(c0))) {
                if (const std::size_t n = FechaEnPalabras(textos_, i, clase, f)) {
                    p.tipo = clase == ClaseFecha::Fecha ? Tipo::Fecha : Tipo::FechaMala;
                    p.valor = f;
                    for (std::size_t k = i + 1; k < i + n; ++k) p_[k].tipo = Tipo::ParteFecha;
                    continue;
                }
            }
            if (Entero(p.texto, p.valor)) {
                p.tipo = Tipo::Entero;
                // An eight-digit word may be a yyyymmdd date.
                if (p.texto.size() == 8 && FechaEnPalabra(p.texto, f) == ClaseFecha::Fecha) {
                    p.tipo = Tipo::Fecha;
                    p.valor = f;
                }
                continue;
            }
            switch (FechaEnPalabra(p.texto, f)) {
                case ClaseFecha::Fecha:
                    p.tipo = Tipo::Fecha;
                    p.valor = f;
                    continue;
                case ClaseFecha::FechaMala:
                    p.tipo = Tipo::FechaMala;
                    continue;
                case ClaseFecha::No:
                    break;
            }
            p.tipo = EsDiaSemana(p.texto) ? Tipo::DiaSemana : Tipo::Otro;
        }
    }

    Analisis Buscar(std::string_view linea, int estrellas, bool era) {
        Analisis a;
        FechaSorteo fecha = 0;
        int fechas = 0;
        const Palabra* otra = nullptr;  // the first word that is neither number, date nor weekday
        // The numbers in runs: words that are no number, date or weekday end a run.
        valores_.clear();
        corridas_.clear();
        bool en_corrida = false;
        bool primera = true;
        bool inicio_es_numero = false;
        for (const auto& p : p_) {
            switch (p.tipo) {
                case Tipo::Fecha:
                    primera = false;  // a number after a date is no leading draw number
                    if (++fechas == 2) {
                        a.error = Error(MotivoLinea::VariasFechas, Recortado(p.texto));
                        return a;
                    }
                    fecha = p.valor;
                    continue;
                case Tipo::FechaMala:
                    a.error = Error(MotivoLinea::FechaNoValida, Recortado(p.texto));
                    return a;
                case Tipo::ParteFecha:
                case Tipo::DiaSemana:
                    continue;
                case Tipo::Otro:
                    if (!otra) otra = &p;
                    en_corrida = false;
                    primera = false;
                    continue;
                case Tipo::Entero:
                    if (!en_corrida) corridas_.push_back({valores_.size(), 0});
                    if (primera) inicio_es_numero = true;
                    primera = false;
                    en_corrida = true;
                    valores_.push_back({p.valor, p.estrella});
                    corridas_.back().second++;
                    continue;
            }
        }
        auto tomar = [&](std::size_t desde) {
            int v[7];
            for (int j = 0; j < 7; ++j) v[j] = valores_[desde + static_cast<std::size_t>(j)].first;
            a.es_sorteo = Validar(v, fecha, estrellas, era, a.sorteo, a.error);
            return a;
        };
        // Stars marked with "*": the two marked numbers and the five before them.
        std::size_t marcadas = 0, ultima = 0;
        for (std::size_t k = 0; k < valores_.size(); ++k)
            if (valores_[k].second) ++marcadas, ultima = k;
        if (marcadas == 2 && ultima >= 6 && valores_[ultima - 1].second)
            for (const auto& [ini, largo] : corridas_)
                if (ini + 6 <= ultima && ultima < ini + largo) return tomar(ultima - 6);
        // A leading draw number before a run of exactly seven.
        if (inicio_es_numero && !corridas_.empty() && corridas_[0].first == 0 && corridas_[0].second == 8) {
            corridas_[0].first = 1;
            corridas_[0].second = 7;
        }
        std::size_t encontradas = 0, donde = 0;
        for (const auto& [ini, largo] : corridas_)
            for (std::size_t k = ini; k + 7 <= ini + largo; ++k) {
                int v[7];
                for (int j = 0; j < 7; ++j) v[j] = valores_[k + static_cast<std::size_t>(j)].first;
                if (Forma(v)) ++encontradas, donde = k;
            }
        if (encontradas == 1) return tomar(donde);
        if (encontradas > 1) {
            a.error = Error(MotivoLinea::Ambigua, std::to_string(encontradas));
            return a;
        }
        // No run fits: the run of seven tells why, or the program's own line, or the count.
        for (const auto& [ini, largo] : corridas_)
            if (largo == 7) return tomar(ini);
        int propios[7];
        if (LineaPropia(linea, propios)) {
            a.es_sorteo = Validar(propios, 0, estrellas, era, a.sorteo, a.error);
            return a;
        }
        if (otra) {
            a.error = Error(MotivoLinea::CampoNoReconocido, Recortado(otra->texto));
            return a;
        }
        const auto n = valores_.size();
        if (n == 7) return tomar(0);
        a.error = Error(n < 7 ? MotivoLinea::FaltanValores : MotivoLinea::SobranValores, std::to_string(n));
        return a;
    }

    std::vector<Palabra> p_;
    std::vector<std::string_view> textos_;
    std::vector<std::pair<int, bool>> valores_;
    std::vector<std::pair<std::size_t, std::size_t>> corridas_;  // start in valores_, length
};

// ---- A line read by its columns ----

// The numbers of one field that holds a whole group ("3-17-22-41-48", "[2, 9]").
int NumerosDeCampo(std::string_view s, int* v, int cuantos) {
    int n = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!EsDigito(s[i])) {
            ++i;
            continue;
        }
        int x = 0;
        while (i < s.size() && EsDigito(s[i])) {
            if (x < 1000000) x = x * 10 + (s[i] - '0');
            ++i;
        }
        if (n < cuantos) v[n] = x;
        ++n;
    }
    return n;
}

Analisis AnalizarCampos(const std::vector<std::string>& campos, const ColumnasHistorico& c, int estrellas,
                        bool era) {
    Analisis a;
    const int total = static_cast<int>(campos.size());
    auto campo = [&](int k) {
        return k >= 0 && k < total ? Recortar(campos[static_cast<std::size_t>(k)]) : std::string_view();
    };
    auto existe = [&](int k) { return k >= 0 && k < total; };
    int v[7];
    int presentes = 0;
    bool falta = false;
    auto leer_grupo = [&](const auto& columnas, bool en_una, int desde, int cuantos) -> bool {
        if (en_una) {
            const std::string_view s = campo(columnas[0]);
            if (!existe(columnas[0])) {
                falta = true;
                return true;
            }
            const int n = NumerosDeCampo(s, v + desde, cuantos);
            presentes += std::min(n, cuantos);
            if (n != cuantos) {
                a.error = Error(MotivoLinea::CampoNoReconocido, Recortado(s), columnas[0] + 1);
                return false;
            }
            return true;
        }
        for (int j = 0; j < cuantos; ++j) {
            const int k = columnas[static_cast<std::size_t>(j)];
            if (!existe(k)) {
                falta = true;
                continue;
            }
            const std::string_view s = campo(k);
            if (s.empty()) {
                falta = true;
                continue;
            }
            if (!Entero(s, v[desde + j])) {
                a.error = Error(EsDiaSemana(s) ? MotivoLinea::DiaSemana : MotivoLinea::CampoNoReconocido,
                                Recortado(s), k + 1);
                return false;
            }
            ++presentes;
        }
        return true;
    };
    if (!leer_grupo(c.numeros, c.numerosEnUnaColumna, 0, 5)) return a;
    if (!leer_grupo(c.estrellas, c.estrellasEnUnaColumna, 5, 2)) return a;
    if (falta) {
        a.error = Error(MotivoLinea::FaltanValores, std::to_string(presentes));
        return a;
    }
    FechaSorteo fecha = 0;
    // An empty date is a draw without one (the store writes undated draws so).
    if (c.fecha >= 0 && !campo(c.fecha).empty()) {
        const std::string_view s = campo(c.fecha);
        switch (FechaEnCampo(s, fecha)) {
            case ClaseFecha::Fecha:
                break;
            case ClaseFecha::FechaMala:
                a.error = Error(MotivoLinea::FechaNoValida, Recortado(s), c.fecha + 1);
                return a;
            case ClaseFecha::No:
                a.error = Error(MotivoLinea::CampoNoReconocido, Recortado(s), c.fecha + 1);
                return a;
        }
    } else if (c.fecha < 0 && c.dia >= 0 && c.mes >= 0 && c.anio >= 0) {
        if (FechaDePartes(campo(c.dia), campo(c.mes), campo(c.anio), fecha) == ClaseFecha::FechaMala) {
            a.error = Error(MotivoLinea::FechaNoValida,
                            Recortado(std::string(campo(c.dia)) + " " + std::string(campo(c.mes)) + " " +
                                      std::string(campo(c.anio))),
                            c.dia + 1);
            return a;
        }
    }
    if (c.numeroSorteo >= 0) {
        const std::string_view s = campo(c.numeroSorteo);
        std::size_t n = 0;
        while (n < s.size() && EsDigito(s[n])) ++n;
        if (n > 0 && n <= 18) a.numero_sorteo = std::stoll(std::string(s.substr(0, n)));
    }
    a.es_sorteo = Validar(v, fecha, estrellas, era, a.sorteo, a.error);
    return a;
}

// ---- The whole file ----

struct Lector {
    const OpcionesLectura& o;
    LecturaHistorico& r;
    std::vector<int64_t> numeros;  // the draw number of each draw read, -1 when none
    Buscador buscador;
    std::vector<std::string> campos;

    void Anotar(Analisis& a, int64_t linea, std::vector<std::string>* muestra_campos) {
        if (muestra_campos && r.muestra.size() < kFilasMuestra) {
            FilaMuestra f;
            f.linea = linea;
            f.campos = *muestra_campos;
            f.esSorteo = a.es_sorteo;
            f.resultado = a.sorteo;
            r.muestra.push_back(std::move(f));
        }
        if (a.es_sorteo) {
            r.sorteos.push_back(a.sorteo);
            numeros.push_back(a.numero_sorteo);
        } else {
            a.error.linea = linea;
            r.erroneas.push_back(std::move(a.error));
        }
    }

    void Texto(std::string_view contenido) {
        const bool a_mano = o.columnas.has_value();
        if (a_mano) r.columnas = o.columnas;
        bool hubo_sorteo = false;
        int64_t candidata = 0;  // a first line with letters that is no draw, until a header maps
        int64_t numero = 0;
        std::size_t p = 0;
        while (p < contenido.size()) {
            std::size_t fin = p;
            while (fin < contenido.size() && contenido[fin] != '\n' && contenido[fin] != '\r') ++fin;
            const std::string_view linea = contenido.substr(p, fin - p);
            p = fin;
            // CR LF, a lone CR and a lone LF all end a line.
            if (p < contenido.size() && contenido[p] == '\r') ++p;
            if (p < contenido.size() && contenido[p] == '\n' && (p == fin || contenido[fin] == '\r')) ++p;
            ++numero;
            if (std::all_of(linea.begin(), linea.end(), [](char c) {
                    return c == ';' || c == ',' || c == '\t' || c == ' ' || c == '*' || c == '+' ||
                           c == '|' || c == '"';
                }))
                continue;
            const bool muestra = r.muestra.size() < kFilasMuestra;
            if (r.columnas) {
                // A hand-picked layout may start on any line: a line that does not fit it and came
                // before any draw is the header.
                PartirCsv(linea, r.columnas->separador, campos);
                Analisis a = AnalizarCampos(campos, *r.columnas, o.estrellas, o.eraDelJuego);
                if (a_mano && !a.es_sorteo && !hubo_sorteo && r.lineaCabecera == 0 &&
                    std::any_of(linea.begin(), linea.end(),
                                [](char c) { return EsLetra(static_cast<unsigned char>(c)); })) {
                    r.lineaCabecera = numero;
                    r.cabecera = campos;
                    continue;
                }
                hubo_sorteo = hubo_sorteo || a.es_sorteo;
                Anotar(a, numero, muestra ? &campos : nullptr);
                continue;
            }
            std::vector<std::string> palabras;
            Analisis a = buscador.Analizar(linea, o.estrellas, o.eraDelJuego, muestra ? &palabras : nullptr);
            if (!a.es_sorteo && !hubo_sorteo && std::any_of(linea.begin(), linea.end(), [](char c) {
                    return EsLetra(static_cast<unsigned char>(c));
                })) {
                // Before the first draw, a line with letters may be the header: one that names the
                // columns wins; otherwise the first such line is.
                if (const char sep = SeparadorDeCabecera(linea)) {
                    PartirCsv(linea, sep, campos);
                    ColumnasHistorico c = ColumnasPorNombre(campos, sep);
                    if (c.Completas()) {
                        if (candidata > 0) {
                            LineaErronea e = Error(MotivoLinea::CampoNoReconocido,
                                                   r.cabecera.empty() ? "" : Recortado(r.cabecera[0]));
                            e.linea = candidata;
                            r.erroneas.push_back(e);
                        }
                        r.lineaCabecera = numero;
                        r.cabecera = campos;
                        r.columnas = c;
                        r.muestra.clear();
                        continue;
                    }
                }
                if (candidata == 0 && r.lineaCabecera == 0 && r.erroneas.empty()) {
                    candidata = numero;
                    r.lineaCabecera = numero;
                    PartirPalabras(linea, textos_);
                    r.cabecera.assign(textos_.begin(), textos_.end());
                    continue;
                }
            }
            hubo_sorteo = hubo_sorteo || a.es_sorteo;
            Anotar(a, numero, muestra ? &palabras : nullptr);
        }
        r.lineas = numero;
        r.formato = r.columnas ? FormatoHistorico::Csv : FormatoHistorico::Texto;
    }

    void Json(std::string_view contenido) {
        r.formato = FormatoHistorico::Json;
        const nlohmann::json j = nlohmann::json::parse(contenido, nullptr, false);
        const nlohmann::json* lista = nullptr;
        if (j.is_array()) {
            lista = &j;
        } else if (j.is_object()) {
            for (const auto& [clave, valor] : j.items())
                if (valor.is_array()) {
                    lista = &valor;
                    break;
                }
        }
        if (j.is_discarded() || !lista) {
            r.ok = false;
            r.problema = ProblemaArchivo::JsonDanado;
            r.error = std::make_error_code(std::errc::illegal_byte_sequence);
            return;
        }
        std::vector<std::string> claves, previas;
        ColumnasHistorico c;
        int64_t k = 0;
        for (const auto& e : *lista) {
            ++k;
            if (!e.is_object()) {
                Analisis a;
                a.error = Error(MotivoLinea::CampoNoReconocido,
                                Recortado(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
                Anotar(a, k, nullptr);
                continue;
            }
            claves.clear();
            campos.clear();
            for (const auto& [clave, valor] : e.items()) {
                claves.push_back(clave);
                campos.push_back(TextoDeValor(valor));
            }
            if (claves != previas) {
                c = ColumnasPorNombre(claves, ',');
                previas = claves;
                if (!r.columnas && c.Completas()) r.columnas = c;
            }
            if (!c.Completas()) {
                Analisis a;
                a.error = Error(MotivoLinea::FaltanValores, "0");
                Anotar(a, k, nullptr);
                continue;
            }
            Analisis a = AnalizarCampos(campos, c, o.estrellas, o.eraDelJuego);
            Anotar(a, k, r.muestra.size() < kFilasMuestra ? &campos : nullptr);
            if (r.cabecera.empty()) r.cabecera = claves;
        }
        r.lineas = k;
    }

    static std::string TextoDeValor(const nlohmann::json& v) {
        if (v.is_string()) return v.get<std::string>();
        if (v.is_number_integer() || v.is_number_unsigned()) return v.dump();
        if (v.is_array()) {
            std::string s;
            for (const auto& x : v) {
                if (!s.empty()) s += ' ';
                s += TextoDeValor(x);
            }
            return s;
        }
        if (v.is_null()) return "";
        return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Oldest first: by date, by draw number, or as the user says the file is listed.
    void Ordenar() {
        std::sort(r.erroneas.begin(), r.erroneas.end(),
                  [](const LineaErronea& a, const LineaErronea& b) { return a.linea < b.linea; });
        const bool todas_fechadas =
            std::all_of(r.sorteos.begin(), r.sorteos.end(), [](const Sorteo& s) { return s.fecha != 0; });
        std::vector<std::size_t> orden(r.sorteos.size());
        for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
        const bool con_numero = r.columnas && r.columnas->numeroSorteo >= 0 &&
                                std::all_of(numeros.begin(), numeros.end(), [](int64_t n) { return n >= 0; });
        if (todas_fechadas) {
            r.orden = OrdenHistorico::PorFecha;
            std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
                return r.sorteos[a].fecha < r.sorteos[b].fecha;
            });
        } else if (con_numero) {
            r.orden = OrdenHistorico::PorNumeroSorteo;
            std::stable_sort(orden.begin(), orden.end(),
                             [&](std::size_t a, std::size_t b) { return numeros[a] < numeros[b]; });
        } else if (o.masRecientesPrimero) {
            r.orden = OrdenHistorico::MasRecientesPrimero;
            std::reverse(orden.begin(), orden.end());
        } else {
            r.orden = OrdenHistorico::ComoVienen;
            return;
        }
        std::vector<Sorteo> s;
        s.reserve(orden.size());
        for (std::size_t i : orden) s.push_back(r.sorteos[i]);
        r.sorteos = std::move(s);
    }

    std::vector<std::string_view> textos_;
};

}  // namespace

bool SeAgrupaPorCampo(MotivoLinea m) {
    // Values out of range or repeated differ from line to line; their reason is what repeats.
    return m == MotivoLinea::CampoNoReconocido || m == MotivoLinea::FechaNoValida ||
           m == MotivoLinea::FaltanValores || m == MotivoLinea::SobranValores || m == MotivoLinea::DiaSemana;
}

int64_t LineasConEstrella12(const std::vector<LineaErronea>& erroneas) {
    int64_t n = 0;
    for (const auto& e : erroneas)
        n += e.motivo == MotivoLinea::EstrellaFueraIntervalo &&
             e.detalle == std::to_string(kEstrellasMaximo) && e.estrellas < kEstrellasMaximo;
    return n;
}

std::vector<GrupoErroneas> AgruparErroneas(const std::vector<LineaErronea>& erroneas) {
    std::vector<GrupoErroneas> grupos;
    std::map<std::tuple<int, int, int, std::string>, std::size_t> indice;
    for (const auto& e : erroneas) {
        const auto clave = std::make_tuple(static_cast<int>(e.motivo), e.columna, e.estrellas,
                                           SeAgrupaPorCampo(e.motivo) ? e.detalle : std::string());
        const auto [it, nuevo] = indice.emplace(clave, grupos.size());
        if (nuevo) grupos.push_back({e, 0});
        grupos[it->second].lineas++;
    }
    return grupos;
}

LecturaHistorico LeerHistoricoTexto(std::string_view contenido, const OpcionesLectura& o) {
    LecturaHistorico r;
    r.Estrellas = std::clamp(o.estrellas, 1, kEstrellasMaximo);
    OpcionesLectura opciones = o;
    opciones.estrellas = r.Estrellas;
    std::string extraido;
    if (EsZip(contenido)) {
        std::string nombre;
        switch (ExtraerZip(contenido, kTamanoMaximoHistorico, extraido, nombre)) {
            case ResultadoZip::Bien:
                break;
            case ResultadoZip::DemasiadoGrande:
                r.ok = false;
                r.demasiadoGrande = true;
                r.error = std::make_error_code(std::errc::file_too_large);
                return r;
            case ResultadoZip::VariosFicheros:
                r.problema = ProblemaArchivo::ZipVariosFicheros;
                [[fallthrough]];
            case ResultadoZip::Metodo:
                if (r.problema == ProblemaArchivo::Ninguno) r.problema = ProblemaArchivo::ZipMetodo;
                [[fallthrough]];
            default:
                if (r.problema == ProblemaArchivo::Ninguno) r.problema = ProblemaArchivo::ZipDanado;
                r.ok = false;
                r.error = std::make_error_code(std::errc::illegal_byte_sequence);
                return r;
        }
        r.zip = nombre;
        contenido = extraido;
    }
    if (contenido.substr(0, 3) == "\xEF\xBB\xBF") contenido.remove_prefix(3);  // UTF-8 mark
    // Older files come in the Windows Western code page: read as such when they are not UTF-8.
    std::string convertido;
    if (!EsUTF8Valido(contenido)) {
        convertido = Windows1252AUTF8(contenido);
        contenido = convertido;
        r.windows1252 = true;
    }
    Lector l{opciones, r, {}, {}, {}, {}};
    const std::size_t inicio = contenido.find_first_not_of(" \t\r\n");
    if (inicio != std::string_view::npos && (contenido[inicio] == '[' || contenido[inicio] == '{'))
        l.Json(contenido);
    else
        l.Texto(contenido);
    if (!r.ok) return r;
    l.Ordenar();
    return r;
}

LecturaHistorico LeerHistorico(const std::filesystem::path& fichero, const OpcionesLectura& o) {
    LecturaHistorico r;
    std::error_code ec;
    if (std::filesystem::is_directory(fichero, ec)) {
        r.ok = false;
        r.error = std::make_error_code(std::errc::is_a_directory);
        return r;
    }
    errno = 0;
    std::FILE* f = AbrirFichero(fichero, "rb");
    if (!f) {
        r.ok = false;
        r.error = std::error_code(errno ? errno : ENOENT, std::generic_category());
        return r;
    }
    // Read with a cap rather than trusting the size: a device or a pipe has none.
    std::string contenido;
    char bloque[1 << 16];
    bool error = false;
    for (;;) {
        const std::size_t n = std::fread(bloque, 1, sizeof bloque, f);
        contenido.append(bloque, n);
        if (contenido.size() > kTamanoMaximoHistorico) break;
        if (n < sizeof bloque) {
            error = std::ferror(f) != 0;
            break;
        }
    }
    std::fclose(f);
    if (contenido.size() > kTamanoMaximoHistorico) {
        r.ok = false;
        r.demasiadoGrande = true;
        r.error = std::make_error_code(std::errc::file_too_large);
        return r;
    }
    if (error) {
        r.ok = false;
        r.error = std::make_error_code(std::errc::io_error);
        return r;
    }
    return LeerHistoricoTexto(contenido, o);
}

}  // namespace orbimalla
