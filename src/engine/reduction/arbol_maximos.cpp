#include "reduction/arbol_maximos.h"

#include <algorithm>

namespace orbimalla {

void ArbolMaximos::Construir(const std::vector<int32_t>& valores) {
    n_ = static_cast<int32_t>(valores.size());
    bloques_ = (n_ + kBloque - 1) / kBloque;
    hojas_.assign(static_cast<std::size_t>(bloques_) * kBloque, -1);
    std::copy(valores.begin(), valores.end(), hojas_.begin());
    base_ = 1;
    while (base_ < bloques_) base_ <<= 1;
    t_.assign(2 * static_cast<std::size_t>(base_), -1);
    for (int32_t b = 0; b < bloques_; ++b) {
        const auto inicio = hojas_.begin() + static_cast<std::ptrdiff_t>(b) * kBloque;
        t_[static_cast<std::size_t>(base_ + b)] = *std::max_element(inicio, inicio + kBloque);
    }
    for (std::size_t i = static_cast<std::size_t>(base_) - 1; i >= 1; --i)
        t_[i] = std::max(t_[2 * i], t_[2 * i + 1]);
}

int32_t ArbolMaximos::PrimerBloqueAlMenos(int32_t desde, int32_t v) const {
    if (desde >= bloques_) return -1;
    std::size_t i = static_cast<std::size_t>(base_ + desde);
    for (;;) {
        if (t_[i] >= v) {
            while (i < static_cast<std::size_t>(base_)) {
                i *= 2;
                if (t_[i] < v) ++i;
            }
            const auto b = static_cast<int32_t>(i - static_cast<std::size_t>(base_));
            return b < bloques_ ? b : -1;
        }
        // On to the subtree just right of this one.
        while (i & 1) {
            if (i == 1) return -1;
            i >>= 1;
        }
        ++i;
    }
}

int32_t ArbolMaximos::MaximoBloquesDesde(int32_t desde) const {
    if (desde >= bloques_) return -1;
    std::size_t l = static_cast<std::size_t>(base_ + desde), r = 2 * static_cast<std::size_t>(base_);
    int32_t m = -1;
    while (l < r) {
        if (l & 1) m = std::max(m, t_[l++]);
        if (r & 1) m = std::max(m, t_[--r]);
        l >>= 1;
        r >>= 1;
    }
    return m;
}

int32_t ArbolMaximos::MaximoReal(int32_t bloque) const {
    const int32_t* h = hojas_.data() + static_cast<std::size_t>(bloque) * kBloque;
    int32_t m = h[0];
    for (int j = 1; j < kBloque; ++j) m = std::max(m, h[j]);
    return m;
}

void ArbolMaximos::Ajustar(int32_t bloque, int32_t maximo) {
    std::size_t i = static_cast<std::size_t>(base_ + bloque);
    t_[i] = maximo;
    for (i >>= 1; i >= 1; i >>= 1) {
        const int32_t m = std::max(t_[2 * i], t_[2 * i + 1]);
        if (m == t_[i]) break;
        t_[i] = m;
    }
}

int32_t ArbolMaximos::PrimeroAlMenos(int32_t desde, int32_t v) {
    if (desde >= n_) return -1;
    const int32_t b = desde / kBloque;
    const int32_t fin = (b + 1) * kBloque;
    for (int32_t p = desde; p < fin; ++p)
        if (hojas_[static_cast<std::size_t>(p)] >= v) return p < n_ ? p : -1;
    int32_t siguiente = b + 1;
    for (;;) {
        const int32_t bb = PrimerBloqueAlMenos(siguiente, v);
        if (bb < 0) return -1;
        const int32_t inicio = bb * kBloque;
        for (int32_t p = inicio; p < inicio + kBloque; ++p)
            if (hojas_[static_cast<std::size_t>(p)] >= v) return p < n_ ? p : -1;
        // A stale bound: lower it and search on.
        Ajustar(bb, MaximoReal(bb));
        siguiente = bb + 1;
    }
}

int32_t ArbolMaximos::MaximoDesde(int32_t desde) {
    if (desde >= n_) return -1;
    const int32_t b = desde / kBloque;
    int32_t parcial = -1;
    for (int32_t p = desde; p < (b + 1) * kBloque; ++p)
        parcial = std::max(parcial, hojas_[static_cast<std::size_t>(p)]);
    for (;;) {
        const int32_t m = MaximoBloquesDesde(b + 1);
        if (m <= parcial) return parcial;
        // The first block whose bound is m either really holds m, which is then the answer, or
        // has a stale bound, lowered before trying again.
        const int32_t bb = PrimerBloqueAlMenos(b + 1, m);
        const int32_t real = MaximoReal(bb);
        if (real == m) return m;
        Ajustar(bb, real);
    }
}

}  // namespace orbimalla
