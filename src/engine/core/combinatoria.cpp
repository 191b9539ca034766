#include "core/combinatoria.h"

#include <cmath>
#include <cstring>

#include "core/constantes.h"

namespace orbimalla {

double ProductoDescendente(int n, int k, int i) {
    double producto = 1.0;
    for (; i < k; ++i, --n) producto *= n;
    return producto;
}

double Combinaciones(int n, int k) {
    if (k < 0) return 0.0;
    if (n < k) return 0.0;
    return ProductoDescendente(n, k, 0) / ProductoDescendente(k, k, 0);
}

double Fact(double x) {
    double f = 1.0;
    for (double v = x; v > 1.0; v -= 1.0) f *= v;
    return f;
}

int32_t COMBINAT(int n, int k) {
    if (n - k < 0) return 0;
    return static_cast<int32_t>(std::llround(Fact(n) / (Fact(n - k) * Fact(k))));
}

namespace {

// The innermost column runs fastest; the row prefix is copied from the row before, so each row
// costs one small copy and one store instead of k dependent loads.
template <int K>
void Generar(int n, int columnas, uint8_t* destino) {
    int a[K + 1];
    for (int j = 1; j <= K; ++j) a[j] = j;
    uint8_t plantilla[8];
    std::memset(plantilla, kRelleno, sizeof plantilla);
    for (int j = 1; j <= K; ++j) plantilla[j - 1] = static_cast<uint8_t>(a[j]);
    const int ultimo_inicio = n - K + 1;
    for (;;) {
        // Sweep the last column from its current value to n.
        for (int v = a[K]; v <= n; ++v) {
            plantilla[K - 1] = static_cast<uint8_t>(v);
            std::memcpy(destino, plantilla, static_cast<std::size_t>(columnas));
            destino += columnas;
        }
        // Advance the rightmost column (other than the last) that still has room.
        int j = K - 1;
        while (j >= 1 && a[j] == ultimo_inicio + j - 1) --j;
        if (j < 1) return;
        ++a[j];
        for (int t = j + 1; t <= K; ++t) a[t] = a[t - 1] + 1;
        for (int t = j; t <= K; ++t) plantilla[t - 1] = static_cast<uint8_t>(a[t]);
    }
}

}  // namespace

int32_t GenerarCombinaciones(int n, int k, int columnas, TablaApuestas& tabla) {
    const auto filas = static_cast<int32_t>(Combinaciones(n, k));
    tabla.Redimensionar(filas, columnas, TablaApuestas::Inicio::SinInicializar);
    if (filas == 0) return 0;
    uint8_t* d = tabla.Datos();
    switch (k) {
        case 1: Generar<1>(n, columnas, d); break;
        case 2: Generar<2>(n, columnas, d); break;
        case 3: Generar<3>(n, columnas, d); break;
        case 4: Generar<4>(n, columnas, d); break;
        default: Generar<5>(n, columnas, d); break;
    }
    return filas;
}

}  // namespace orbimalla
