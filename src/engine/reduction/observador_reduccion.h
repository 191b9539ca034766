#pragma once
#include <cstdint>
#include <string>

#include "core/progreso.h"

namespace orbimalla {

// What the reduction tells its progress window, and how the window stops it.
//
// Inherited from Progreso: Avance(p) moves the bar (0..100) and Detener() is the stop flag, read
// at the service points of the reduction (every 800 bets while counting, after every pick, after
// every candidate of the pairwise methods, at the start of every pairwise cycle). Every call may come
// from a worker thread; the desktop program forwards them as queued signals.
//
// A front end that wants to stop after some cycles or some time answers Detener() from what
// MostrarCiclo() and PublicarResultado() told it: the best result already published is kept.
class ObservadorReduccion : public Progreso {
  public:
    // Start values: the text of the selected type ("4 (n-1)", empty when none) and the number C of
    // conditioned bets (its price is C x 2).
    virtual void MostrarInicio(const std::string& /*tipo*/, int32_t /*apuestas*/) {}
    // true while the initial coverage counts are computed (the cycle label shows "Analizando ..." /
    // "Generating ..."); false puts "0" back in the cycle label.
    virtual void MostrarRecuento(bool /*activo*/) {}
    // The cycle label: 0 when the search starts, then the number of every cycle that ends (a cycle
    // abandoned at the best size ends too).
    virtual void MostrarCiclo(int64_t /*ciclo*/) {}
    // A better result of `apuestas` combinations, found in cycle `ciclo`. It is already in
    // TablaReducidas and NumApuestasReducidas when this is called.
    virtual void PublicarResultado(int32_t /*apuestas*/, int64_t /*ciclo*/) {}
};

// For callers that want no reports and never stop (only safe for modes that end by themselves).
inline ObservadorReduccion& SinObservadorReduccion() {
    static ObservadorReduccion nulo;
    return nulo;
}

}  // namespace orbimalla
