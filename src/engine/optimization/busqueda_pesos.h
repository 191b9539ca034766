#pragma once
// A weighted local search for covering problems given as explicit lists: which targets every
// candidate covers. A target's weight grows by one for every step it stays uncovered; the score
// of a picked candidate is minus the weight it alone covers, that of any other candidate the
// weight of the uncovered targets it covers. A step drops the picked candidate whose loss costs
// least and takes, among the candidates covering a random uncovered target, the one that gains
// most (ties: the one left alone longest, then the lowest number). Every full cover is recorded before the
// search goes on with one candidate fewer. The weights steer it away from the targets it keeps leaving open,
// so it needs no temperature to tune.
//
// The weights grow lazily: an uncovered target keeps the step it was left open at, and its weight is
// what it had then plus the steps since. A candidate's score is held as a + steps x u, u the open
// targets it covers, so a step costs nothing per open target. Large filtered systems leave
// thousands of targets open at a time, and raising each of them and its neighbours' scores on every
// step took 80 % of the time. With the picked candidates in a heap (below) a step went from 1,100
// to 62,000 a second of processor time (40 numbers, 40 % kept, 100,000 steps from the greedy's
// 8,360 bets; 25 numbers at 40 %: 243,000 to 309,000; bench_optimizacion PasosPesos, same run).
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/aleatorio.h"
#include "optimization/buscador.h"
#include "optimization/monticulo.h"
#include "optimization/orbitas.h"
#include "optimization/universo.h"

namespace orbimalla::optimizacion {

struct Instancia {
    std::vector<int32_t> inicioC, listaC;  // candidate -> the targets it covers
    std::vector<int32_t> inicioT, listaT;  // target -> the candidates covering it
    // What a candidate stands for in a result: one bet, or every bet of an orbit.
    std::vector<int32_t> inicioS, salida;
    // Over orbits, the candidate standing for each bet of S, so that a start given as bets picks
    // the orbits holding them. Empty when a start is given as candidates.
    std::vector<int32_t> candidatoDe;
    int32_t K() const { return static_cast<int32_t>(inicioC.size()) - 1; }
    int32_t H() const { return static_cast<int32_t>(inicioT.size()) - 1; }
    // Builds the target lists from the candidate lists, for H targets.
    void Transponer(int32_t H);
};

// The lists for S covering itself: one candidate and one target per bet of S. False (and nothing
// usable built) when they would hold more than `maximo` pairs, or when `seguir` (called every few
// thousand bets, so that a caller can show progress) answers false.
bool InstanciaPlana(const Universo& u, int64_t maximo, Instancia& x,
                    const std::function<bool()>& seguir = {});
// The same for the orbits of S: a candidate stands for every bet of its orbit, and covers a whole
// orbit exactly when it covers one bet of it.
bool InstanciaOrbital(const Universo& u, const Orbitas& o, int64_t maximo, Instancia& x);

class BusquedaPesos : public Buscador {
  public:
    // sinMejora: the search ends after that many steps without a smaller cover, or as many as it
    // took to find the last one when that was longer (0: never).
    // conInicio: Iniciar is given a start: candidates of x, or bets of S when x maps them
    // (candidatoDe; a system of bets then starts as every orbit holding one of them).
    // reinicio: a search without a start begins again from a new random cover after that many
    // steps without a smaller cover in the current round, or as many as the round took to reach
    // its smallest when that was longer (0: never). Why, and with which figures: the search-choice
    // note in optimizar.cpp.
    BusquedaPesos(const Instancia& x, uint64_t semilla, int64_t sinMejora, bool conInicio = true,
                  int64_t reinicio = 0);

    // Candidates (when conInicio); when they leave targets uncovered, the best candidates for random
    // uncovered targets are added until none is.
    void Iniciar(const std::vector<int32_t>& inicio) override;
    void Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) override;

  private:
    std::size_t Z(int32_t i) const { return static_cast<std::size_t>(i); }
    void Vaciar();
    void Anadir(int32_t c);
    void Quitar(int32_t c);
    bool Preferible(int32_t c, int32_t actual) const;
    struct Antes {  // the heap's order: the preferable drop first
        const BusquedaPesos* b;
        bool operator()(int32_t c, int32_t d) const { return b->Preferible(c, d); }
    };
    int32_t MejorElegido(int32_t excepto) const;
    int32_t MejorPara(int32_t h, int32_t excepto) const;
    void Paso();
    void Registrar();
    int32_t Tamano(int32_t c) const { return x_.inicioS[Z(c) + 1] - x_.inicioS[Z(c)]; }
    int64_t Puntos(int32_t c) const { return cand_[Z(c)].a + reloj_ * cand_[Z(c)].u; }

    // What a step reads and writes together sits together: one cache line per candidate or target
    // touched (large sets do not fit in the cache).
    struct Candidato {
        int64_t a = 0;     // score: a + reloj_ x u
        int64_t edad = 0;  // step of its last change
        int32_t u = 0;     // open targets it covers (0 when picked)
        uint8_t elegido = 0;
    };
    struct Objetivo {
        int64_t peso = 1;  // while covered, its weight; while open, its weight minus reloj_
        int64_t suma = 0;  // sum of the picked candidates covering it (the one, when alone)
        int32_t cuenta = 0;
        int32_t pos = -1;  // in descubiertos_ (-1: covered)
    };

    const Instancia& x_;
    Aleatorio gen_;
    std::vector<Candidato> cand_;
    std::vector<Objetivo> obj_;
    // The picked candidates, the one whose loss costs least on top: the drop takes it in O(1) and
    // a changed score moves it in O(log size). Scanning every picked candidate on every step was
    // most of a step's time on large sets (40 numbers, 40 % kept: 8,346 picked).
    Monticulo elegidos_;
    Antes antes_{this};
    int64_t reloj_ = 0;  // steps that raised the weights
    std::vector<int32_t> descubiertos_;
    std::vector<int32_t> salida_;  // scratch for Guardar
    int32_t tamano_ = 0;           // bets the picked candidates stand for
    int32_t ultimoAnadido_ = -1;
    int32_t mejorTamano_ = INT32_MAX;
    int64_t pasos_ = 0, pasoMejor_ = 0;
    int64_t sinMejora_;
    bool conInicio_;
    int64_t reinicio_;
    int32_t tamanoRonda_ = INT32_MAX;  // the smallest cover of this round, and the steps
    int64_t pasoRonda_ = 0, inicioRonda_ = 0;
};

}  // namespace orbimalla::optimizacion
