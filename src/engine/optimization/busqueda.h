#pragma once
// One local search over a fixed number of chosen bets (simulated annealing). The cost is the
// number of bets of S left uncovered. A move picks an uncovered bet u, takes a chosen bet b sharing
// the most numbers with u, and replaces it by the best bet of S obtained from b by swapping the
// fewest of its numbers for numbers of u so that u becomes covered (so an accepted move always
// covers u). The cost change comes from per-bet cover counts. When the target is met, the chosen
// bet whose loss uncovers least is dropped and the search goes on with one bet fewer.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/aleatorio.h"
#include "optimization/buscador.h"
#include "optimization/universo.h"

namespace orbimalla::optimizacion {

struct Meta {
    bool tamanoFijo = false;  // NumApuestas: never drop a bet
    int32_t tamano = 0;       // NumApuestas: N
    int32_t permitidas = 0;   // uncovered bets allowed by the target (Total: 0)
};

// Ordering of results: met target first, then fewer bets, then fewer uncovered bets.
struct Clave {
    int cumple = 0;  // 0 meets the target, 1 does not
    int32_t tamano = 0;
    int32_t descubiertas = 0;
    bool operator<(const Clave& o) const {
        if (cumple != o.cumple) return cumple < o.cumple;
        if (tamano != o.tamano) return tamano < o.tamano;
        return descubiertas < o.descubiertas;
    }
};

// Keys above the key of any result (whose `cumple` is 0 or 1): a search that has recorded nothing
// yet, and a start that can never be kept (more bets than a number target allows).
inline constexpr Clave kClaveSinResultado{2, 0, 0};
inline constexpr Clave kClaveInaceptable{3, 0, 0};

Clave ClaveDe(const Meta& meta, int32_t tamano, int32_t descubiertas);

class Busqueda : public Buscador {
  public:
    Busqueda(const Universo& u, const Meta& meta, uint64_t semilla, bool fallarMovimientos);

    void Iniciar(const std::vector<int32_t>& inicio) override;
    void Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) override;

  private:
    void Anadir(int32_t i);
    void Quitar(int32_t j, bool contar);
    void Mover();
    void SoltarUna();
    void Registrar();
    int32_t Descubiertas() const { return static_cast<int32_t>(descubiertas_.size()); }
    int32_t Tamano() const { return static_cast<int32_t>(elegidas_.size()); }

    const Universo& u_;
    Meta meta_;
    Aleatorio gen_;
    bool fallar_;

    std::vector<int32_t> cuenta_;                 // per bet of S: chosen bets covering it
    std::vector<int32_t> descubiertas_;           // uncovered bets of S
    std::vector<int32_t> posDescubierta_;         // index in descubiertas_, -1 when covered
    std::vector<uint8_t> elegida_;                // per bet of S: chosen
    std::vector<int32_t> elegidas_;               // chosen bets (rows of S)
    std::vector<uint64_t> mascaras_;              // their masks, same order
    std::vector<uint64_t> criticas_;              // scratch
    std::vector<uint64_t> mascarasDescubiertas_;  // scratch

    int64_t pasos_ = 0;
    int64_t longitudCiclo_ = 10000;
    Clave mejorClave_{2, 0, 0};
};

}  // namespace orbimalla::optimizacion
