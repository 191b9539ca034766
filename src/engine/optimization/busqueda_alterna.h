#pragma once
// Several searches taking turns on one thread, in slices of moves that double every round: each
// gets the same share, and long stretches once the easy gains are made. Which search wins differs
// from one system to the next (over the orbits of one group or another), and a thread that tries
// them all needs no guess. Its best result is the smallest of theirs.
#include <memory>
#include <vector>

#include "optimization/buscador.h"

namespace orbimalla::optimizacion {

class BusquedaAlterna : public Buscador {
  public:
    // tramo: moves of every search in the first round.
    BusquedaAlterna(std::vector<std::unique_ptr<Buscador>> partes, int64_t tramo);

    void Iniciar(const std::vector<int32_t>& inicio) override;
    void Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) override;

  private:
    void Recoger();

    std::vector<std::unique_ptr<Buscador>> partes_;
    int64_t tramo_;
    std::size_t siguiente_ = 0;  // whose turn it is
    int32_t mejorTamano_ = INT32_MAX;
};

}  // namespace orbimalla::optimizacion
