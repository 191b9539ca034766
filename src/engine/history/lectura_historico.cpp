#include "history/lectura_historico.h"

#include "core/rutas.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace orbimalla {

namespace {

constexpr std::size_t kDetalleMaximo = 40;

std::string Recortado(std::string_view s) {
    if (s.size() <= kDetalleMaximo) return std::string(s);
    return std::string(s.substr(0, kDetalleMaximo)) + "...";
}

bool EsSeparador(char c) {
    return c == ';' || c == ',' || c == '\t' || c == ' ' || c == '*' || c == '+';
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

enum class Clase { Entero, Fecha, FechaMala, Otro };

// "d/m/yyyy", "d-m-yyyy" (one or two digits for day and month) or "yyyy-m-d".
Clase ClasificarFecha(std::string_view s, FechaSorteo& fecha) {
    std::size_t cortes[2];
    int n = 0;
    char sep = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (EsDigito(c)) continue;
        if (c != '/' && c != '-') return Clase::Otro;
        if (sep != 0 && c != sep) return Clase::Otro;
        sep = c;
        if (n == 2) return Clase::Otro;
        cortes[n++] = i;
    }
    if (n != 2) return Clase::Otro;
    const std::string_view a = s.substr(0, cortes[0]);
    const std::string_view b = s.substr(cortes[0] + 1, cortes[1] - cortes[0] - 1);
    const std::string_view c = s.substr(cortes[1] + 1);
    auto corto = [](std::string_view x) { return x.size() == 1 || x.size() == 2; };
    int dia = 0, mes = 0, anio = 0;
    if (corto(a) && corto(b) && c.size() == 4) {
        Entero(a, dia), Entero(b, mes), Entero(c, anio);
    } else if (sep == '-' && a.size() == 4 && corto(b) && corto(c)) {
        Entero(a, anio), Entero(b, mes), Entero(c, dia);
    } else {
        return Clase::Otro;
    }
    if (!FechaValida(dia, mes, anio)) return Clase::FechaMala;
    fecha = ComponerFecha(dia, mes, anio);
    return Clase::Fecha;
}

struct Analisis {
    bool es_sorteo = false;
    Sorteo sorteo;
    LineaErronea error;
    bool tiene_letra = false;
};

// The seven values in file order become a draw, or the reason they cannot.
bool Validar(const int (&v)[7], Sorteo& s, LineaErronea& e, int estrellas) {
    for (int j = 0; j < kNumerosPorApuesta; ++j)
        if (v[j] < 1 || v[j] > kNumeros) {
            e.Motivo = MotivoLinea::NumeroFueraIntervalo;
            e.Detalle = std::to_string(v[j]);
            return false;
        }
    for (int j = kNumerosPorApuesta; j < 7; ++j)
        if (v[j] < 1 || v[j] > estrellas) {
            e.Motivo = MotivoLinea::EstrellaFueraIntervalo;
            e.Detalle = std::to_string(v[j]);
            return false;
        }
    for (int j = 0; j < kNumerosPorApuesta; ++j)
        s.Numeros[static_cast<std::size_t>(j)] = static_cast<uint8_t>(v[j]);
    for (int j = 0; j < kEstrellasPorApuesta; ++j)
        s.Estrellas[static_cast<std::size_t>(j)] = static_cast<uint8_t>(v[kNumerosPorApuesta + j]);
    std::sort(s.Numeros.begin(), s.Numeros.end());
    std::sort(s.Estrellas.begin(), s.Estrellas.end());
    for (std::size_t j = 1; j < s.Numeros.size(); ++j)
        if (s.Numeros[j] == s.Numeros[j - 1]) {
            e.Motivo = MotivoLinea::NumeroRepetido;
            e.Detalle = std::to_string(s.Numeros[j]);
            return false;
        }
    if (s.Estrellas[0] == s.Estrellas[1]) {
        e.Motivo = MotivoLinea::EstrellaRepetida;
        e.Detalle = std::to_string(s.Estrellas[0]);
        return false;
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

Analisis AnalizarLinea(std::string_view linea, int estrellas) {
    Analisis a;
    int valores[7];
    int cuantos = 0;
    int fechas = 0;
    FechaSorteo fecha = 0;
    bool fallo_campo = false;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && EsSeparador(linea[i])) ++i;
        if (i == linea.size()) break;
        const std::size_t ini = i;
        while (i < linea.size() && !EsSeparador(linea[i])) ++i;
        std::string_view campo = linea.substr(ini, i - ini);
        for (unsigned char c : campo) a.tiene_letra = a.tiene_letra || EsLetra(c);
        // Spreadsheets quote their fields.
        if (campo.size() >= 2 && campo.front() == '"' && campo.back() == '"')
            campo = campo.substr(1, campo.size() - 2);
        if (fallo_campo) continue;
        int v = 0;
        FechaSorteo f = 0;
        if (Entero(campo, v)) {
            if (cuantos < 7) valores[cuantos] = v;
            ++cuantos;
            continue;
        }
        switch (ClasificarFecha(campo, f)) {
            case Clase::Fecha:
                if (++fechas == 2) {
                    a.error = {0, MotivoLinea::VariasFechas, Recortado(campo)};
                    fallo_campo = true;
                }
                fecha = f;
                break;
            case Clase::FechaMala:
                a.error = {0, MotivoLinea::FechaNoValida, Recortado(campo)};
                fallo_campo = true;
                break;
            default:
                a.error = {0, MotivoLinea::CampoNoReconocido, Recortado(campo)};
                fallo_campo = true;
                break;
        }
    }
    if (!fallo_campo && cuantos == 7) {
        a.sorteo.Fecha = fecha;
        a.es_sorteo = Validar(valores, a.sorteo, a.error, estrellas);
        return a;
    }
    int propios[7];
    if (LineaPropia(linea, propios)) {
        a.error = {};
        a.es_sorteo = Validar(propios, a.sorteo, a.error, estrellas);
        return a;
    }
    if (!fallo_campo) {
        a.error.Motivo = cuantos < 7 ? MotivoLinea::FaltanValores : MotivoLinea::SobranValores;
        a.error.Detalle = std::to_string(cuantos);
    }
    return a;
}

bool SoloSeparadores(std::string_view linea) {
    return std::all_of(linea.begin(), linea.end(), [](char c) { return EsSeparador(c); });
}

}  // namespace

LecturaHistorico LeerHistoricoTexto(std::string_view contenido, int estrellas) {
    estrellas = std::clamp(estrellas, 1, kEstrellasMaximo);
    LecturaHistorico r;
    r.Estrellas = estrellas;
    if (contenido.substr(0, 3) == "\xEF\xBB\xBF") contenido.remove_prefix(3);  // UTF-8 mark
    bool primera = true;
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
        if (SoloSeparadores(linea)) continue;
        Analisis a = AnalizarLinea(linea, estrellas);
        const bool era_primera = primera;
        primera = false;
        if (a.es_sorteo) {
            r.Sorteos.push_back(a.sorteo);
        } else if (era_primera && a.tiene_letra) {
            r.LineaCabecera = numero;
        } else {
            a.error.Linea = numero;
            r.Erroneas.push_back(std::move(a.error));
        }
    }
    r.Lineas = numero;
    return r;
}

LecturaHistorico LeerHistorico(const std::filesystem::path& fichero, int estrellas) {
    LecturaHistorico r;
    std::error_code ec;
    if (std::filesystem::is_directory(fichero, ec)) {
        r.Ok = false;
        r.Error = std::make_error_code(std::errc::is_a_directory);
        return r;
    }
    errno = 0;
    std::FILE* f = AbrirFichero(fichero, "rb");
    if (!f) {
        r.Ok = false;
        r.Error = std::error_code(errno ? errno : ENOENT, std::generic_category());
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
        r.Ok = false;
        r.DemasiadoGrande = true;
        r.Error = std::make_error_code(std::errc::file_too_large);
        return r;
    }
    if (error) {
        r.Ok = false;
        r.Error = std::make_error_code(std::errc::io_error);
        return r;
    }
    return LeerHistoricoTexto(contenido, estrellas);
}

}  // namespace orbimalla
