#include "core/ranking.h"

#include <array>

namespace orbimalla {

namespace {

// Exact binomials for every n <= 64, k <= 8: the ranking is called millions of times by the
// import, so it reads a table instead of multiplying doubles.
struct TablaBinomial {
    std::array<std::array<int64_t, 9>, 65> c{};
    constexpr TablaBinomial() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 8; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr TablaBinomial kBinomial{};

inline int64_t C(int n, int k) {
    if (k < 0 || n < k || n < 0) return 0;
    if (n <= 64 && k <= 8) return kBinomial.c[n][k];
    double r = 1.0;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return static_cast<int64_t>(r + 0.5);
}

}  // namespace

int64_t CoeficienteBinomial(int n, int k) {
    return C(n, k);
}

int32_t CombinacionANumero(int k, int n, const uint8_t* c) {
    int64_t r = 0;
    int anterior = 0;
    for (int i = 1; i <= k - 1; ++i) {
        const int ci = c[i - 1];
        // Sum of C(n-j, k-i) for j in (anterior, ci) telescopes to C(n-anterior, k-i+1) - C(n-ci+1, k-i+1).
        if (ci > anterior + 1) r += C(n - anterior, k - i + 1) - C(n - ci + 1, k - i + 1);
        anterior = ci;
    }
    r += c[k - 1] - (k >= 2 ? c[k - 2] : 0);
    return static_cast<int32_t>(r);
}

void NumeroACombinacion(int32_t rango, int k, int n, uint8_t* c) {
    int64_t a = 0;
    int anterior = 0;
    for (int i = 1; i <= k - 1; ++i) {
        int j = anterior + 1;
        for (;;) {
            const int64_t bloque = C(n - j, k - i);
            if (a + bloque >= rango) break;
            a += bloque;
            ++j;
        }
        c[i - 1] = static_cast<uint8_t>(j);
        anterior = j;
    }
    c[k - 1] = static_cast<uint8_t>(anterior + (rango - a));
}

}  // namespace orbimalla
