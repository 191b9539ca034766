#include "core/combinatoria.h"

#include <cmath>
#include <bit>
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

// The innermost column runs fastest: for each prefix a1..a(k-1) the last column sweeps up to n,
// so a row costs one fixed-size copy of the prefix and one byte store. Kept free of calls and
// variable-size copies because it fills up to 2,118,760 rows at memory speed.
template <int K, int Columnas>
void Generar(int n, uint8_t* destino) {
    static_assert(Columnas >= K && Columnas <= 8);
    static_assert(std::endian::native == std::endian::little);
    int a[K + 1];
    for (int j = 1; j <= K; ++j) a[j] = j;
    uint8_t plantilla[8];
    std::memset(plantilla, kRelleno, sizeof plantilla);
    for (int j = 1; j <= K; ++j) plantilla[j - 1] = static_cast<uint8_t>(a[j]);
    const int ultimo_inicio = n - K + 1;
    for (;;) {
        // One unaligned 8-byte store per row (the table keeps 8 spare bytes past its last row;
        // the bytes beyond the row are overwritten by the next one).
        uint64_t palabra;
        std::memcpy(&palabra, plantilla, 8);
        const int desplazamiento = 8 * (K - 1);  // little-endian: byte K-1 of the word
        palabra &= ~(uint64_t{0xFF} << desplazamiento);
        for (int v = a[K]; v <= n; ++v) {
            const uint64_t fila = palabra | (static_cast<uint64_t>(v) << desplazamiento);
            std::memcpy(destino, &fila, 8);
            destino += Columnas;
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

template <int K>
void GenerarColumnas(int n, int columnas, uint8_t* d) {
    switch (columnas) {
        case 5: Generar<K, 5>(n, d); break;
        case 6: Generar<K, 6>(n, d); break;
        default: Generar<K, 7>(n, d); break;
    }
}

}  // namespace

int32_t GenerarCombinaciones(int n, int k, int columnas, TablaApuestas& tabla) {
    // Every caller passes k in 1..5 and 5 columns; anything else would not fit the rows.
    if (k < 1 || k > 5 || columnas < 5 || columnas > 7) {
        tabla.Liberar();
        return 0;
    }
    const auto filas = static_cast<int32_t>(Combinaciones(n, k));
    tabla.Redimensionar(filas, columnas, TablaApuestas::Inicio::SinInicializar);
    if (filas == 0) return 0;
    uint8_t* d = tabla.Datos();
    switch (k) {
        case 1: GenerarColumnas<1>(n, columnas, d); break;
        case 2: GenerarColumnas<2>(n, columnas, d); break;
        case 3: GenerarColumnas<3>(n, columnas, d); break;
        case 4: GenerarColumnas<4>(n, columnas, d); break;
        default: GenerarColumnas<5>(n, columnas, d); break;
    }
    return filas;
}

}  // namespace orbimalla
