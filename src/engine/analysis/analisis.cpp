#include "analysis/analisis.h"

#include <algorithm>

#include "core/constantes.h"
#include "files/escritura_segura.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {

namespace {

constexpr const char* kFinLinea = "\r\n";

std::string DosCifras(int v) {
    std::string r = std::to_string(v);
    if (r.size() < 2) r.insert(r.begin(), '0');
    return r;
}

// A label's text and blanks up to ten characters, or " --" for an empty label.
std::string Entrada(const std::string& texto) {
    std::string r = " ";
    if (texto.empty()) return r.append("--").append(8, ' ');
    r += texto;
    if (texto.size() < 10) r.append(10 - texto.size(), ' ');
    return r;
}

}  // namespace

FrecuenciasAnalisis ContarFrecuencias(const TablaApuestas& tabla, int32_t apuestas, int estrellas) {
    FrecuenciasAnalisis f;
    estrellas = std::clamp(estrellas, 0, kEstrellasMaximo);
    f.poolEstrellas = estrellas;
    apuestas = std::clamp(apuestas, 0, tabla.Filas());
    f.apuestas = apuestas;
    const int c_numeros = std::min(tabla.Columnas(), 5);
    const int c_estrellas = std::clamp(tabla.Columnas() - 5, 0, 2);
    for (int32_t b = 1; b <= apuestas; ++b) {
        const uint8_t* fila = tabla.Fila(b);
        for (int c = 0; c < c_numeros; ++c)
            if (fila[c] >= 1 && fila[c] <= kNumeros) ++f.Numeros[fila[c] - 1u];
        for (int c = 0; c < c_estrellas; ++c)
            if (fila[5 + c] >= 1 && fila[5 + c] <= estrellas) ++f.Estrellas[fila[5 + c] - 1u];
    }
    return f;
}

std::string TextoFrecuencia(int32_t cuenta, int32_t apuestas, bool porcentaje, const Separadores& s) {
    if (cuenta <= 0) return "";
    if (!porcentaje || apuestas <= 0) return std::to_string(cuenta);
    // Hundredths of a percent, rounded exactly on the fraction cuenta x 10000 / N.
    const int64_t numerador = static_cast<int64_t>(cuenta) * 10000;
    int64_t q = numerador / apuestas;
    const int64_t resto2 = (numerador % apuestas) * 2;
    if (resto2 > apuestas || (resto2 == apuestas && q % 2 == 1)) ++q;
    std::string t = std::to_string(q / 100);
    int64_t decimales = q % 100;
    if (decimales != 0) {
        t += s.decimal;
        t += static_cast<char>('0' + decimales / 10);
        if (decimales % 10 != 0) t += static_cast<char>('0' + decimales % 10);
    }
    return t + " %";
}

ParejasEstrellasT ContarParejas(const TablaApuestas& tabla, int32_t apuestas, int estrellas) {
    ParejasEstrellasT p{};
    estrellas = std::clamp(estrellas, 0, kEstrellasMaximo);
    if (tabla.Columnas() < 7) return p;
    apuestas = std::clamp(apuestas, 0, tabla.Filas());
    for (int32_t b = 1; b <= apuestas; ++b) {
        const uint8_t a = tabla(b, 6), e = tabla(b, 7);
        if (a >= 1 && a <= estrellas && e >= 1 && e <= estrellas) ++p[a][e];
    }
    return p;
}

std::string TextoParejas(const ParejasEstrellasT& parejas, int estrellas) {
    std::string t;
    int linea = 0;
    estrellas = std::clamp(estrellas, 0, kEstrellasMaximo);
    for (int a = 1; a <= estrellas; ++a)
        for (int b = 1; b <= estrellas; ++b) {
            const int32_t v = parejas[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            if (v <= 0) continue;
            t += DosCifras(++linea) + ". " + DosCifras(a) + " - " + DosCifras(b) + ": " + std::to_string(v) +
                 kFinLinea;
        }
    return t;
}

std::string TextoInformeAnalisis(const FrecuenciasAnalisis& f, bool porcentaje, int16_t idioma,
                                 const Separadores& s) {
    const bool es = EsEspanol(idioma);
    std::string t;
    t += std::string(es ? "ORBIMA ANALISIS:" : "ANALYSIS ORBIMA:") + kFinLinea + kFinLinea;
    t += std::string(es ? "NUMEROS:" : "NUMBERS:") + kFinLinea + kFinLinea;
    for (int r = 0; r <= 8; ++r) {
        for (int n = r + 1; n <= kNumeros; n += 9) {
            t += std::to_string(n);
            t += Entrada(TextoFrecuencia(f.Numeros[n - 1u], f.apuestas, porcentaje, s));
        }
        t += kFinLinea;
    }
    t += std::string(kFinLinea) + kFinLinea;
    t += std::string(es ? "ESTRELLAS:" : "STARS:") + kFinLinea + kFinLinea;
    for (int r = 0; r <= 3; ++r) {
        for (int e = r + 1; e <= std::min(f.poolEstrellas, kEstrellasMaximo); e += 4) {
            t += ' ';
            t += std::to_string(e);
            t += Entrada(TextoFrecuencia(f.Estrellas[e - 1u], f.apuestas, porcentaje, s));
        }
        t += kFinLinea;
    }
    return t;
}

std::string InformeAnalisis::TextoError(int16_t idioma) const {
    return TextoMensaje(8, idioma) + " (" + descripcion + ")";
}

InformeAnalisis EscribirInformeAnalisis(const FrecuenciasAnalisis& f, bool porcentaje, int16_t idioma,
                                        const Separadores& s, const std::filesystem::path& carpeta) {
    InformeAnalisis informe;
    informe.ruta = carpeta / kNombreInformeAnalisis;
    const ResultadoEscritura escrito = EscribirFicheroSeguro(
        informe.ruta, TextoInformeAnalisis(f, porcentaje, idioma, s) + kFinLinea, idioma);
    informe.ok = escrito.ok;
    informe.descripcion = escrito.descripcion;
    return informe;
}

}  // namespace orbimalla
