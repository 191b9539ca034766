#include "core/combinatoria.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/constantes.h"
#include "core/estado_programa.h"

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

int64_t ApuestasSistemaTotal(int numeros) {
    return static_cast<int64_t>(Combinaciones(numeros, kNumerosPorApuesta));
}

int64_t ApuestasIniciales(const CombinacionBase& base) {
    return base.ContarEstrellas() >= 2 ? ApuestasSistemaTotal(base.ContarNumeros()) : 0;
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

// Writes rows in lexicographic order from the first subset, the last column sweeping fastest:
// one unaligned 8-byte store per row (the table keeps 8 spare bytes past its last row, and the
// bytes beyond a row are overwritten by the next one). With `solo_primer_bloque` it stops when
// the first column would leave 1, and returns the number of rows written.
template <int K, int Columnas>
std::size_t GenerarFilas(int n, uint8_t* destino, bool solo_primer_bloque) {
    static_assert(Columnas >= K && Columnas <= 8);
    static_assert(std::endian::native == std::endian::little);
    uint8_t* const inicio = destino;
    int a[K + 1];
    for (int j = 1; j <= K; ++j) a[j] = j;
    uint8_t plantilla[8];
    std::memset(plantilla, kRelleno, sizeof plantilla);
    for (int j = 1; j <= K; ++j) plantilla[j - 1] = static_cast<uint8_t>(a[j]);
    const int ultimo_inicio = n - K + 1;
    const int desplazamiento = 8 * (K - 1);  // little-endian: byte K-1 of the word
    for (;;) {
        uint64_t palabra;
        std::memcpy(&palabra, plantilla, 8);
        palabra &= ~(uint64_t{0xFF} << desplazamiento);
        for (int v = a[K]; v <= n; ++v) {
            const uint64_t fila = palabra | (static_cast<uint64_t>(v) << desplazamiento);
            std::memcpy(destino, &fila, 8);
            destino += Columnas;
        }
        // Advance the rightmost column (other than the last) that still has room.
        int j = K - 1;
        while (j >= 1 && a[j] == ultimo_inicio + j - 1) --j;
        if (j < 1 || (solo_primer_bloque && j == 1)) break;
        ++a[j];
        for (int t = j + 1; t <= K; ++t) a[t] = a[t - 1] + 1;
        for (int t = j; t <= K; ++t) plantilla[t - 1] = static_cast<uint8_t>(a[t]);
    }
    return static_cast<std::size_t>(destino - inicio) / Columnas;
}

// Copies `bytes` bytes of rows from `origen` to `destino` with column 1 of every row set to
// `valor`. The column-1 bytes repeat every `Columnas` 8-byte words, so the copy works a whole
// period of words at a time with a fixed mask, at the speed of a plain copy.
template <int Columnas>
void CopiarConPrimeraColumna(const uint8_t* origen, uint8_t* destino, std::size_t bytes, uint8_t valor) {
    uint64_t mascara[Columnas], relleno[Columnas];
    for (int w = 0; w < Columnas; ++w) {
        mascara[w] = relleno[w] = 0;
        for (int t = 0; t < 8; ++t)
            if ((8 * w + t) % Columnas == 0) {
                mascara[w] |= uint64_t{0xFF} << (8 * t);
                relleno[w] |= static_cast<uint64_t>(valor) << (8 * t);
            }
    }
    constexpr std::size_t kPeriodo = 8 * Columnas;
    std::size_t b = 0;
    for (; b + kPeriodo <= bytes; b += kPeriodo) {
        for (int w = 0; w < Columnas; ++w) {
            uint64_t x;
            std::memcpy(&x, origen + b + 8 * w, 8);
            x = (x & ~mascara[w]) | relleno[w];
            std::memcpy(destino + b + 8 * w, &x, 8);
        }
    }
    for (; b < bytes; ++b) destino[b] = b % Columnas == 0 ? valor : origen[b];
}

// The rows whose first value is j are the last C(n-j, K-1) rows of those whose first value is 1,
// with that first value changed: only the first block is generated, the others are copies.
template <int K, int Columnas>
void Generar(int n, uint8_t* destino) {
    const std::size_t primer_bloque = GenerarFilas<K, Columnas>(n, destino, true);
    if constexpr (K >= 2) {
        uint8_t* siguiente = destino + primer_bloque * Columnas;
        for (int j = 2; j <= n - K + 1; ++j) {
            const auto filas = static_cast<std::size_t>(Combinaciones(n - j, K - 1));
            const uint8_t* origen = destino + (primer_bloque - filas) * Columnas;
            CopiarConPrimeraColumna<Columnas>(origen, siguiente, filas * Columnas, static_cast<uint8_t>(j));
            siguiente += filas * Columnas;
        }
    }
}

template <int K>
void GenerarColumnas(int n, int columnas, uint8_t* d) {
    switch (columnas) {
        case 5:
            Generar<K, 5>(n, d);
            break;
        case 6:
            Generar<K, 6>(n, d);
            break;
        default:
            Generar<K, 7>(n, d);
            break;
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
        case 1:
            GenerarColumnas<1>(n, columnas, d);
            break;
        case 2:
            GenerarColumnas<2>(n, columnas, d);
            break;
        case 3:
            GenerarColumnas<3>(n, columnas, d);
            break;
        case 4:
            GenerarColumnas<4>(n, columnas, d);
            break;
        default:
            GenerarColumnas<5>(n, columnas, d);
            break;
    }
    return filas;
}

}  // namespace orbimalla
