#include "history/sorteo.h"

#include <cstdio>

namespace orbimalla {

bool FechaValida(int dia, int mes, int anio) {
    if (anio < 1900 || anio > 2999 || mes < 1 || mes > 12 || dia < 1) return false;
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    const int maximo = kDias[mes - 1] + (mes == 2 && bisiesto ? 1 : 0);
    return dia <= maximo;
}

int EstrellasDelJuego(FechaSorteo fecha, int sin_fecha) {
    if (fecha == 0) return sin_fecha;
    if (fecha < 20110510) return 9;
    if (fecha < 20160927) return 11;
    return 12;
}

std::string TextoFecha(FechaSorteo fecha) {
    if (fecha == 0) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", fecha % 100, fecha / 100 % 100, fecha / 10000);
    return b;
}

std::string TextoFechaIso(FechaSorteo fecha) {
    if (fecha == 0) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", fecha / 10000, fecha / 100 % 100, fecha % 100);
    return b;
}

std::string TextoCombinacion(const Sorteo& s) {
    char b[40];
    std::snprintf(b, sizeof b, "%02d %02d %02d %02d %02d + %02d %02d", s.Numeros[0], s.Numeros[1],
                  s.Numeros[2], s.Numeros[3], s.Numeros[4], s.Estrellas[0], s.Estrellas[1]);
    return b;
}

}  // namespace orbimalla
