#include "optimization/orbitas.h"

namespace orbimalla::optimizacion {

namespace {

// Beyond this many bets in S the orbits cost more to build than the search gains from them.
constexpr int32_t kMaximoApuestas = 300000;

}  // namespace

bool Orbitas::Construir(const Universo& u, bool fijo) {
    if (u.C() > kMaximoApuestas) return false;
    n_ = u.n();
    const int moviles = fijo ? n_ - 1 : n_;
    for (int p = 0; p < n_; ++p)
        imagen_[static_cast<std::size_t>(p)] = static_cast<uint8_t>(p >= moviles ? p : (p + 1) % moviles);
    orbita_.assign(static_cast<std::size_t>(u.C()), -1);
    representante_.clear();
    inicio_.assign(1, 0);
    elementos_.clear();
    for (int32_t i = 0; i < u.C(); ++i) {
        if (orbita_[static_cast<std::size_t>(i)] >= 0) continue;
        const auto o = static_cast<int32_t>(representante_.size());
        const uint64_t b = u.Mascara(i);
        representante_.push_back(b);
        uint64_t x = b;
        do {
            const int32_t j = u.Indice(x);
            if (j < 0) return false;  // S is not mapped onto itself
            if (orbita_[static_cast<std::size_t>(j)] < 0) {
                orbita_[static_cast<std::size_t>(j)] = o;
                elementos_.push_back(j);
            }
            x = Girar(x);
        } while (x != b);
        inicio_.push_back(static_cast<int32_t>(elementos_.size()));
    }
    return true;
}

}  // namespace orbimalla::optimizacion
