#include "optimization/universo.h"

#include "core/constantes.h"

namespace orbimalla::optimizacion {

bool Universo::Construir(const TablaApuestas& S, int n, int m) {
    if (n < 5 || n > kNumeros || m < 1 || m > 5) return false;
    n_ = n;
    m_ = m;
    vecindario_ = 0;
    for (int k = 0; k <= 5 - m; ++k)
        vecindario_ += static_cast<int64_t>(kBinomial.c[k][5]) * kBinomial.c[k][n - 5];
    mascaras_.assign(static_cast<std::size_t>(S.Filas()), 0);
    indice_.assign(static_cast<std::size_t>(kBinomial.c[5][n]), -1);
    for (int32_t r = 1; r <= S.Filas(); ++r) {
        const uint8_t* f = S.Fila(r);
        uint64_t mascara = 0;
        for (int c = 0; c < 5; ++c) {
            if (f[c] < 1 || f[c] > n || (c > 0 && f[c] <= f[c - 1])) return false;
            mascara |= uint64_t{1} << (f[c] - 1);
        }
        int32_t& slot = indice_[static_cast<std::size_t>(RangoColexMascara(mascara))];
        if (slot >= 0) return false;
        slot = r - 1;
        mascaras_[static_cast<std::size_t>(r - 1)] = mascara;
    }
    return true;
}

}  // namespace orbimalla::optimizacion
