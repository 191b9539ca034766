#include "reduction/tabla_claves.h"

#include <cmath>

namespace orbimalla {

double Clave(const uint8_t* posiciones, int cuantas, int n) {
    double c = 1;
    for (int i = 0; i < cuantas; ++i) c += std::ldexp(1.0, n - posiciones[i]);
    return c;
}

int32_t PuntoMedio(int32_t low, int32_t high) {
    const int64_t s = int64_t{low} + high;
    const int64_t mitad = s / 2;
    if (s % 2 == 0) return static_cast<int32_t>(mitad);
    // s odd: mitad + 0.5 goes to whichever of mitad, mitad + 1 is even.
    return static_cast<int32_t>(mitad % 2 == 0 ? mitad : mitad + 1);
}

void TablaClaves::Construir(const TablaApuestas& condicionadas, int n) {
    n_ = n;
    C_ = condicionadas.Filas();
    banderas_.clear();
    claves_.clear();
    if (n <= 24) {
        banderas_.assign(((std::size_t{1} << n) + 1 + 63) / 64, 0);
        for (int32_t r = 1; r <= C_; ++r) {
            const auto k = static_cast<std::size_t>(Clave(condicionadas.Fila(r), 5, n));
            banderas_[k / 64] |= uint64_t{1} << (k % 64);
        }
    } else {
        claves_.assign(static_cast<std::size_t>(C_) + 1, 0);
        for (int32_t r = 1; r <= C_; ++r)
            claves_[static_cast<std::size_t>(C_ - r + 1)] = Clave(condicionadas.Fila(r), 5, n);
        claveMaxima_ = C_ > 0 ? claves_[static_cast<std::size_t>(C_)] : 0;
    }
}

int32_t TablaClaves::BusquedaBinaria(double clave) const {
    if (n_ <= 24) {
        if (clave < 0 || clave >= std::ldexp(1.0, n_) + 1) return -1;
        const auto k = static_cast<std::size_t>(clave);
        return (banderas_[k / 64] >> (k % 64)) & 1 ? static_cast<int32_t>(k) : -1;
    }
    if (clave < ClaveMinima() || clave > claveMaxima_) return -1;
    int32_t low = 1, high = C_;
    while (low <= high) {
        const int32_t mid = PuntoMedio(low, high);
        const double v = claves_[static_cast<std::size_t>(mid)];
        if (v == clave) return mid;
        if (v > clave)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

}  // namespace orbimalla
