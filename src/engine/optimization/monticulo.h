#pragma once
// A binary heap of candidates 0..K-1 that knows where each one sits, so that a candidate whose key
// changed is moved in O(log size). The keys live with the caller: every operation takes the order
// as `antes(a, b)`, true when a goes before b; it must be a strict total order.
#include <cstdint>
#include <utility>
#include <vector>

namespace orbimalla::optimizacion {

class Monticulo {
  public:
    void Reiniciar(int32_t K) {
        pos_.assign(static_cast<std::size_t>(K), -1);
        datos_.clear();
    }
    bool Vacio() const { return datos_.empty(); }
    const std::vector<int32_t>& Elementos() const { return datos_; }  // in heap order

    template <class Antes>
    void Insertar(int32_t c, Antes&& antes) {
        pos_[Z(c)] = static_cast<int32_t>(datos_.size());
        datos_.push_back(c);
        Subir(pos_[Z(c)], antes);
    }
    template <class Antes>
    void Quitar(int32_t c, Antes&& antes) {
        const int32_t p = pos_[Z(c)];
        const int32_t ultimo = datos_.back();
        datos_.pop_back();
        pos_[Z(c)] = -1;
        if (ultimo == c) return;
        datos_[Z(p)] = ultimo;
        pos_[Z(ultimo)] = p;
        Recolocar(ultimo, antes);
    }
    // After c's key changed.
    template <class Antes>
    void Recolocar(int32_t c, Antes&& antes) {
        Bajar(Subir(pos_[Z(c)], antes), antes);
    }
    // The first candidate other than `excepto` (the first when it is the only one).
    template <class Antes>
    int32_t PrimeroSalvo(int32_t excepto, Antes&& antes) const {
        if (datos_[0] != excepto || datos_.size() == 1) return datos_[0];
        if (datos_.size() == 2 || antes(datos_[1], datos_[2])) return datos_[1];
        return datos_[2];
    }

  private:
    static std::size_t Z(int32_t i) { return static_cast<std::size_t>(i); }
    void Poner(int32_t p, int32_t c) {
        datos_[Z(p)] = c;
        pos_[Z(c)] = p;
    }
    template <class Antes>
    int32_t Subir(int32_t p, Antes& antes) {
        const int32_t c = datos_[Z(p)];
        while (p > 0) {
            const int32_t padre = (p - 1) / 2;
            if (!antes(c, datos_[Z(padre)])) break;
            Poner(p, datos_[Z(padre)]);
            p = padre;
        }
        Poner(p, c);
        return p;
    }
    template <class Antes>
    void Bajar(int32_t p, Antes& antes) {
        const int32_t c = datos_[Z(p)];
        const auto n = static_cast<int32_t>(datos_.size());
        for (;;) {
            int32_t hijo = 2 * p + 1;
            if (hijo >= n) break;
            if (hijo + 1 < n && antes(datos_[Z(hijo + 1)], datos_[Z(hijo)])) ++hijo;
            if (!antes(datos_[Z(hijo)], c)) break;
            Poner(p, datos_[Z(hijo)]);
            p = hijo;
        }
        Poner(p, c);
    }

    std::vector<int32_t> datos_;
    std::vector<int32_t> pos_;
};

}  // namespace orbimalla::optimizacion
