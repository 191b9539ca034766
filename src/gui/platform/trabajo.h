#pragma once
// Trabajo: one piece of long work run off the user-interface thread.
//
//   Trabajo trabajo_;   // a member of the window, declared AFTER the data the work uses
//   ...
//   trabajo_.Iniciar<Resultado>(
//       [datos](Trabajo& t) { return Calcular(datos, t.Progreso()); },   // worker thread
//       [this](Resultado&& r) { Aplicar(std::move(r)); },                // window's thread
//       [this](const FalloTrabajo& f) { Mostrar(f.Texto(idioma)); });    // window's thread
//
// Rules that keep a job free of data races:
// - the work touches only data it owns (captured by value or moved in) or data that nobody else
//   reads or writes until it ends (the window keeps its controls disabled meanwhile);
// - the window applies the result in `alTerminar`, on its own thread;
// - reports from the work reach the window through Progreso() or Enviar(), both queued.
// Exactly one of `alTerminar` and `alFallar` runs for each started job, after the worker thread has
// been joined. Destroying the Trabajo tells a running job to stop, joins it and runs neither.
#include <QObject>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/progreso.h"

class QThread;

// Why a job ended without a result: the exception its work threw.
struct FalloTrabajo {
    bool sinMemoria = false;  // std::bad_alloc
    std::string descripcion;  // what() of any other exception
    // The description in the user's language ("Memoria insuficiente" / "Out of memory", ...), for
    // windows whose own error message has a place for it.
    std::string Descripcion(int16_t idioma) const;
    // "ERROR: " and the description, where no message of the window applies.
    QString Texto(int16_t idioma) const;
};

class Trabajo : public QObject {
    Q_OBJECT
  public:
    explicit Trabajo(QObject* padre = nullptr);
    ~Trabajo() override;  // Detener() and join

    // Starts `trabajo` on a new thread; false (and nothing started) while a job is running.
    // `alTerminar` receives what `trabajo` returned; `alFallar` what it threw.
    template <class R>
    bool Iniciar(std::function<R(Trabajo&)> trabajo, std::function<void(R&&)> alTerminar,
                 std::function<void(const FalloTrabajo&)> alFallar) {
        auto resultado = std::make_shared<std::optional<R>>();
        return IniciarSinResultado(
            [trabajo = std::move(trabajo), resultado](Trabajo& t) { resultado->emplace(trabajo(t)); },
            [alTerminar = std::move(alTerminar), resultado] {
                if (alTerminar) alTerminar(std::move(**resultado));
            },
            std::move(alFallar));
    }
    bool IniciarSinResultado(std::function<void(Trabajo&)> trabajo, std::function<void()> alTerminar,
                             std::function<void(const FalloTrabajo&)> alFallar);

    bool EnCurso() const { return hilo_ != nullptr; }
    // Asks the running job to stop at its next check point (any thread; cleared by Iniciar).
    void Detener() { detener_.store(true); }
    bool Detenido() const { return detener_.load(std::memory_order_relaxed); }
    // The flag itself, for windows that hand it to a stop button of their own.
    std::atomic<bool>& Bandera() { return detener_; }
    // Tells the job to stop and waits for its thread; neither callback runs. For closing.
    void DetenerYEsperar();

    // The engine's progress interface for the running job: Detener() reads the stop flag; the
    // reports run the handlers below on the window's thread, the latest value only when the worker
    // reports faster than the window paints.
    orbimalla::ProgresoConCuenta& Progreso();
    std::function<void(int)> alAvance;           // 0..100
    std::function<void(int32_t)> alCuenta;       // bets read so far
    std::function<void(const QString&)> alFase;  // a phase text

    // Runs `f` on the window's thread, in order with the other reports (from any thread).
    void Enviar(std::function<void()> f);

  signals:
    // Both ends of the worker thread, for tests that watch a window's jobs.
    void iniciado();
    void terminado();

  private:
    class ProgresoCola;
    void Acabado();
    void Encolar(std::function<void()> f);
    Q_INVOKABLE void Vaciar();

    QThread* hilo_ = nullptr;
    std::atomic<bool> detener_{false};
    std::atomic<uint64_t> generacion_{0};  // one per started job
    std::atomic<uint64_t> acabado_{0};     // the worker's last write, read after the join
    std::mutex colaMutex_;
    std::deque<std::function<void()>> cola_;  // reports waiting for the window's thread
    std::unique_ptr<ProgresoCola> progreso_;
    std::function<void()> alTerminar_;
    std::function<void(const FalloTrabajo&)> alFallar_;
    std::optional<FalloTrabajo> fallo_;
};
