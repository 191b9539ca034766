#include "optimization/comprobacion_cobertura.h"

#include <algorithm>
#include <vector>

#include "core/constantes.h"

#include "core/ranking.h"

namespace orbimalla {

namespace {

// Five values 1..n in strictly ascending order.
bool FilaValida(const uint8_t* f, int n) {
    for (int i = 0; i < 5; ++i) {
        if (f[i] < 1 || f[i] > n) return false;
        if (i > 0 && f[i] <= f[i - 1]) return false;
    }
    return true;
}

uint64_t Empaquetar(const uint8_t* f) {
    uint64_t k = 0;
    for (int i = 0; i < 5; ++i) k = (k << 8) | f[i];
    return k;
}

// Calls f(subset) for every m-subset of the five values of `fila`, in ascending order.
template <class F>
void ParaSubconjuntos(const uint8_t* fila, int m, F&& f) {
    uint8_t sub[5];
    for (unsigned seleccion = 0; seleccion < 32; ++seleccion) {
        if (__builtin_popcount(seleccion) != m) continue;
        int k = 0;
        for (int i = 0; i < 5; ++i)
            if (seleccion & (1u << i)) sub[k++] = fila[i];
        f(sub);
    }
}

}  // namespace

ComprobadorCobertura::ComprobadorCobertura(const TablaApuestas& S, int n, int m) : S_(S), n_(n), m_(m) {
    if (m < 1 || m > 5 || n < 5 || n > kNumeros) {
        error_ = "parameters";
        return;
    }
    claves_.reserve(static_cast<std::size_t>(S.Filas()));
    for (int32_t i = 1; i <= S.Filas(); ++i) {
        if (!FilaValida(S.Fila(i), n)) {
            error_ = "row " + std::to_string(i) + " of S";
            return;
        }
        claves_.push_back(Empaquetar(S.Fila(i)));
    }
    std::sort(claves_.begin(), claves_.end());
}

ComprobacionCobertura ComprobadorCobertura::Comprobar(const TablaApuestas& D, int32_t apuestas) const {
    ComprobacionCobertura r;
    if (!error_.empty()) {
        r.motivo = error_;
        return r;
    }
    if (apuestas < 0 || apuestas > D.Filas() || (apuestas > 0 && D.Columnas() < 5)) {
        r.motivo = "table";
        return r;
    }
    const auto& claves = claves_;
    const auto& S = S_;
    const int n = n_, m = m_;
    std::vector<uint64_t> elegidas;
    for (int32_t i = 1; i <= apuestas; ++i) {
        const uint8_t* f = D.Fila(i);
        if (!FilaValida(f, n)) {
            r.motivo = "chosen bet " + std::to_string(i) + " is not a bet";
            return r;
        }
        if (!std::binary_search(claves.begin(), claves.end(), Empaquetar(f))) {
            r.motivo = "chosen bet " + std::to_string(i) + " is not in S";
            return r;
        }
        elegidas.push_back(Empaquetar(f));
    }
    std::sort(elegidas.begin(), elegidas.end());
    if (std::adjacent_find(elegidas.begin(), elegidas.end()) != elegidas.end()) {
        r.motivo = "a chosen bet is repeated";
        return r;
    }

    std::vector<uint8_t> marcado(static_cast<std::size_t>(CoeficienteBinomial(n, m)) + 1, 0);
    for (int32_t i = 1; i <= apuestas; ++i)
        ParaSubconjuntos(D.Fila(i), m,
                         [&](const uint8_t* sub) { marcado[CombinacionANumero(m, n, sub)] = 1; });
    int32_t cubiertas = 0;
    for (int32_t i = 1; i <= S.Filas(); ++i) {
        bool cubierta = false;
        ParaSubconjuntos(S.Fila(i), m, [&](const uint8_t* sub) {
            cubierta |= marcado[CombinacionANumero(m, n, sub)] != 0;
        });
        cubiertas += cubierta ? 1 : 0;
    }
    r.valida = true;
    r.cubiertas = cubiertas;
    return r;
}

}  // namespace orbimalla
