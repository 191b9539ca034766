#include "charts/escalas_grafico.h"

#include <algorithm>
#include <cmath>

int PasoEntero(int32_t maximo, int marcas) {
    for (int64_t potencia = 1;; potencia *= 10)
        for (int64_t m : {1, 2, 5})
            if (m * potencia * marcas >= maximo) return static_cast<int>(m * potencia);
}

namespace {

// The smallest of 1, 2, 5 times a power of ten whose `marcas` steps reach `maximo` (> 0).
double PasoRedondo(double maximo, int marcas) {
    double potencia = std::pow(10.0, std::floor(std::log10(maximo / marcas)));
    for (;; potencia *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (m * potencia * marcas >= maximo * (1 - 1e-12)) return m * potencia;
}

}  // namespace

EscalaValores EscalaLineal(double maximo, bool enteros, int marcas) {
    EscalaValores e;
    marcas = std::max(1, marcas);
    const double alto = maximo > 0 ? maximo : 1.0;  // an empty chart still shows a scale
    double paso;
    if (enteros) {
        paso = PasoEntero(static_cast<int32_t>(std::min(std::ceil(alto), 2e9)), marcas);
    } else {
        paso = PasoRedondo(alto, marcas);
        e.decimales = std::max(0, static_cast<int>(-std::floor(std::log10(paso) + 1e-9)));
    }
    // Steps counted with a little slack, so that 0.6 / 0.2 does not become 4 steps.
    const int pasos = std::max(1, static_cast<int>(std::ceil(alto / paso - 1e-9)));
    for (int i = 0; i <= pasos; ++i) e.marcas.push_back(i * paso);
    e.maximo = pasos * paso;
    return e;
}

EscalaValores EscalaLogaritmica(double minimo, double maximo) {
    EscalaValores e;
    e.logaritmica = true;
    e.minimo = minimo > 0 ? minimo : 1;
    const int arriba = std::max(1, static_cast<int>(std::ceil(std::log10(std::max(maximo, 1.0)) - 1e-12)));
    e.maximo = std::pow(10.0, arriba);
    for (int k = static_cast<int>(std::ceil(std::log10(e.minimo) - 1e-12)); k <= arriba; ++k) {
        e.marcas.push_back(std::pow(10.0, k));
        e.decimales = std::max(e.decimales, -k);
    }
    return e;
}

double PosicionEnEscala(const EscalaValores& e, double valor) {
    if (e.logaritmica) {
        if (valor <= 0) return 0;
        return (std::log10(valor) - std::log10(e.minimo)) / (std::log10(e.maximo) - std::log10(e.minimo));
    }
    return (valor - e.minimo) / (e.maximo - e.minimo);
}

ReparticionEtiquetas RepartirEtiquetas(double anchoCategoria, double anchoEtiqueta, double anchoPalabra,
                                       double altoEtiqueta, double hueco) {
    if (anchoCategoria <= 0) return {};  // not laid out yet
    if (anchoEtiqueta + hueco <= anchoCategoria) return {Disposicion::Horizontal, 1};
    if (anchoPalabra < anchoEtiqueta && anchoPalabra + hueco <= anchoCategoria)
        return {Disposicion::Partida, 1};
    if (altoEtiqueta + hueco <= anchoCategoria) return {Disposicion::Vertical, 1};
    return {Disposicion::Vertical, static_cast<int>(std::ceil((altoEtiqueta + hueco) / anchoCategoria))};
}
