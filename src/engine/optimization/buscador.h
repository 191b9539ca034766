#pragma once
// What every local search offers the coordinator: its best result so far (copied under a lock,
// so the coordinator may read it while the search runs), the size it is working at and the moves
// it has made.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orbimalla::optimizacion {

class Buscador {
  public:
    struct Instantanea {
        std::vector<int32_t> apuestas;  // rows of S (0-based)
        int32_t descubiertas = 0;       // bets of S left uncovered, as the search believes
        int64_t version = 0;            // grows with every better result
    };

    virtual ~Buscador() = default;
    // The starting bets (rows of S, each once); a search may start from elsewhere.
    virtual void Iniciar(const std::vector<int32_t>& inicio) = 0;
    // Runs until `parar` is set, the budget of moves (0: none) is spent, or nothing better can exist.
    virtual void Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) = 0;

    Instantanea Mejor() const {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        return mejor_;
    }
    int32_t TamanoActual() const { return tamanoActual_.load(std::memory_order_relaxed); }
    int64_t Movimientos() const { return movimientos_.load(std::memory_order_relaxed); }

  protected:
    void Guardar(const std::vector<int32_t>& apuestas, int32_t descubiertas) {
        std::lock_guard<std::mutex> cerrojo(mutex_);
        mejor_.apuestas = apuestas;
        mejor_.descubiertas = descubiertas;
        ++mejor_.version;
    }

    std::atomic<int32_t> tamanoActual_{0};
    std::atomic<int64_t> movimientos_{0};

  private:
    mutable std::mutex mutex_;
    Instantanea mejor_;
};

// Stops and joins every thread it holds when it goes out of scope, whatever the path out: a
// thread left joinable would end the program, bypassing the caller's error handling.
class HilosBusqueda {
  public:
    explicit HilosBusqueda(std::atomic<bool>& parar) : parar_(parar) {}
    HilosBusqueda(const HilosBusqueda&) = delete;
    HilosBusqueda& operator=(const HilosBusqueda&) = delete;
    ~HilosBusqueda() {
        parar_ = true;
        Unir();
    }
    template <class F>
    void Lanzar(F&& f) {
        hilos_.emplace_back(std::forward<F>(f));
    }
    void Unir() {
        for (auto& t : hilos_)
            if (t.joinable()) t.join();
    }

  private:
    std::atomic<bool>& parar_;
    std::vector<std::thread> hilos_;
};

// Runs every search on its own thread, from `inicio` with a budget of moves each, and calls
// vigilar(parar) on the calling thread about five times a second until all have ended; setting
// `parar` ends them. An exception in a search, in `vigilar` or in starting a thread stops the
// others, waits for them and is thrown again here.
template <class B, class V>
void EjecutarBusquedas(const std::vector<std::unique_ptr<B>>& busquedas, const std::vector<int32_t>& inicio,
                       int64_t presupuesto, V&& vigilar) {
    const auto hilos = static_cast<int>(busquedas.size());
    std::atomic<bool> parar{false};
    int terminadas = 0;
    std::mutex mutexFin;
    std::condition_variable fin;
    std::vector<std::exception_ptr> errores(busquedas.size());
    {
        // Declared after everything the threads touch, so it joins them before those are gone.
        HilosBusqueda threads(parar);
        for (int h = 0; h < hilos; ++h)
            threads.Lanzar([&, h] {
                try {
                    busquedas[static_cast<std::size_t>(h)]->Iniciar(inicio);
                    busquedas[static_cast<std::size_t>(h)]->Ejecutar(presupuesto, parar);
                } catch (...) {
                    errores[static_cast<std::size_t>(h)] = std::current_exception();
                    parar = true;
                }
                std::lock_guard<std::mutex> l(mutexFin);
                ++terminadas;
                fin.notify_all();
            });
        for (;;) {
            {
                std::unique_lock<std::mutex> l(mutexFin);
                if (fin.wait_for(l, std::chrono::milliseconds(200), [&] { return terminadas == hilos; }))
                    break;
            }
            vigilar(parar);
        }
        threads.Unir();
    }
    for (auto& e : errores)
        if (e) std::rethrow_exception(e);
}

}  // namespace orbimalla::optimizacion
