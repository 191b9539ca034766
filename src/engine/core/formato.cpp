#include "core/formato.h"

#include <cstdio>

#include "core/constantes.h"

namespace orbimalla {

Separadores SeparadoresC() {
    return Separadores{"", "."};
}
Separadores SeparadoresEspana() {
    return Separadores{".", ","};
}

namespace {

std::string Agrupar(const std::string& digitos, const std::string& sep) {
    if (sep.empty() || digitos.size() <= 3) return digitos;
    std::string r;
    const std::size_t primero = digitos.size() % 3 == 0 ? 3 : digitos.size() % 3;
    r.append(digitos, 0, primero);
    for (std::size_t i = primero; i < digitos.size(); i += 3) {
        r += sep;
        r.append(digitos, i, 3);
    }
    return r;
}

// printf rounds the exact binary value, so 2.675 (stored as 2.67499...) gives "2.67", as a
// locale-aware formatter does.
std::string ConDecimales(double valor, int decimales, int ancho_entero, const Separadores& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, valor);
    std::string texto = buf;
    bool negativo = !texto.empty() && texto[0] == '-';
    if (negativo) texto.erase(0, 1);
    const auto punto = texto.find('.');
    std::string entera = texto.substr(0, punto);
    std::string fraccion = punto == std::string::npos ? "" : texto.substr(punto + 1);
    if (static_cast<int>(entera.size()) < ancho_entero)
        entera.insert(0, static_cast<std::size_t>(ancho_entero) - entera.size(), '0');
    // "-0.00" reads oddly; a value that rounds to zero is shown without its sign.
    if (negativo && texto.find_first_not_of("0.") == std::string::npos) negativo = false;
    std::string r = negativo ? "-" : "";
    r += entera;
    if (decimales > 0) r += s.decimal + fraccion;
    return r;
}

}  // namespace

std::string FormatoMiles(int64_t valor, const Separadores& s) {
    const bool negativo = valor < 0;
    const uint64_t magnitud = negativo ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    std::string r = Agrupar(std::to_string(magnitud), s.miles);
    return negativo ? "-" + r : r;
}

std::string FormatoDosDecimales(double valor, const Separadores& s) {
    return ConDecimales(valor, 2, 1, s);
}

std::string FormatoPorcentajeGarantia(double valor, const Separadores& s) {
    return ConDecimales(valor, 3, 3, s);
}

std::string FormatoPrecio(int64_t apuestas, const Separadores& s, int64_t precioCentimos) {
    return FormatoDosDecimales(static_cast<double>(apuestas * precioCentimos) / 100.0, s) + " Euros";
}

}  // namespace orbimalla
