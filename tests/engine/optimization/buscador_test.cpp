// The fan-out of local searches: whatever fails (a search, the watcher on the calling thread),
// every thread is stopped and joined and the error reaches the caller, instead of a joinable
// thread ending the program.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "optimization/buscador.h"

using orbimalla::optimizacion::Buscador;
using orbimalla::optimizacion::EjecutarBusquedas;

namespace {

// Runs until told to stop (or throws at once when asked to), and records that it returned.
class BusquedaDePrueba : public Buscador {
  public:
    explicit BusquedaDePrueba(bool falla, std::atomic<int>& acabadas) : falla_(falla), acabadas_(acabadas) {}
    void Iniciar(const std::vector<int32_t>&) override {}
    void Ejecutar(int64_t, const std::atomic<bool>& parar) override {
        if (falla_) {
            ++acabadas_;
            throw std::runtime_error("search failed");
        }
        while (!parar) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++acabadas_;
    }

  private:
    bool falla_;
    std::atomic<int>& acabadas_;
};

std::vector<std::unique_ptr<BusquedaDePrueba>> Busquedas(int cuantas, int falla, std::atomic<int>& acabadas) {
    std::vector<std::unique_ptr<BusquedaDePrueba>> v;
    for (int k = 0; k < cuantas; ++k) v.push_back(std::make_unique<BusquedaDePrueba>(k == falla, acabadas));
    return v;
}

}  // namespace

TEST(EjecutarBusquedas, UnErrorEnCualquierSitioParaYUneTodosLosHilos) {
    // The watcher throwing on its first call, as an allocation in the coverage check may.
    {
        std::atomic<int> acabadas{0};
        const auto b = Busquedas(3, -1, acabadas);
        EXPECT_THROW(EjecutarBusquedas(b, {}, 0, [](std::atomic<bool>&) { throw std::bad_alloc(); }),
                     std::bad_alloc);
        EXPECT_EQ(acabadas.load(), 3);
    }
    // One search throwing: the others are stopped, and its error is the one thrown.
    {
        std::atomic<int> acabadas{0};
        const auto b = Busquedas(3, 1, acabadas);
        EXPECT_THROW(EjecutarBusquedas(b, {}, 0, [](std::atomic<bool>&) {}), std::runtime_error);
        EXPECT_EQ(acabadas.load(), 3);
    }
    // Nothing failing: the watcher's stop ends them all and nothing is thrown.
    {
        std::atomic<int> acabadas{0};
        int llamadas = 0;
        const auto b = Busquedas(2, -1, acabadas);
        EXPECT_NO_THROW(EjecutarBusquedas(b, {}, 0, [&](std::atomic<bool>& parar) {
            if (++llamadas == 2) parar = true;
        }));
        EXPECT_EQ(acabadas.load(), 2);
        EXPECT_GE(llamadas, 2);
    }
}
