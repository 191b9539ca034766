#pragma once
#include <cstdint>
#include <string>

namespace orbimalla {

// What long engine work tells its caller, and how the caller stops it. The desktop program runs
// the engine on a worker thread and turns these calls into queued signals; the command line draws
// a progress bar. Each operation calls them at its own service points (every 2000 bets in a
// filter pass, after every reduction pick, ...). Every method may be called from a worker thread.
class Progreso {
  public:
    virtual ~Progreso() = default;
    // A phase text, already in the user's language ("Filtrando ... Paso 3").
    virtual void Fase(const std::string& /*texto*/) {}
    // Progress of the current phase, 0..100.
    virtual void Avance(int /*porcentaje*/) {}
    // Asked at every service point; true ends the work as its operation describes.
    virtual bool Detener() { return false; }
};

// Receivers that also show a running count of what is done (the bets read while a file is read)
// derive from this; work that counts reports to them through Cuenta().
class ProgresoConCuenta : public Progreso {
  public:
    virtual void Cuenta(int32_t /*cuantas*/) {}
};

// For callers that want no reports and never stop.
inline Progreso& SinProgreso() {
    static Progreso nulo;
    return nulo;
}

}  // namespace orbimalla
