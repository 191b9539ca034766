#include "reduction/arbol_maximos.h"

#include <algorithm>

namespace orbimalla {

void ArbolMaximos::Construir(const std::vector<int32_t>& valores) {
    n_ = static_cast<int32_t>(valores.size());
    base_ = 1;
    while (base_ < n_) base_ <<= 1;
    t_.assign(2 * static_cast<std::size_t>(base_), -1);
    std::copy(valores.begin(), valores.end(), t_.begin() + base_);
    for (std::size_t i = static_cast<std::size_t>(base_) - 1; i >= 1; --i)
        t_[i] = std::max(t_[2 * i], t_[2 * i + 1]);
}

int32_t ArbolMaximos::PrimeroAlMenos(int32_t desde, int32_t v) const {
    if (desde >= n_) return -1;
    std::size_t i = static_cast<std::size_t>(base_ + desde);
    for (;;) {
        if (t_[i] >= v) {
            while (i < static_cast<std::size_t>(base_)) {
                i *= 2;
                if (t_[i] < v) ++i;
            }
            const auto pos = static_cast<int32_t>(i - static_cast<std::size_t>(base_));
            return pos < n_ ? pos : -1;
        }
        // On to the block just right of this one.
        while (i & 1) {
            if (i == 1) return -1;
            i >>= 1;
        }
        ++i;
    }
}

int32_t ArbolMaximos::MaximoDesde(int32_t desde) const {
    if (desde >= n_) return -1;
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

}  // namespace orbimalla
