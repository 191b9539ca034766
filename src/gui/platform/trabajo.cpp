#include "platform/trabajo.h"

#include <QMetaObject>
#include <QThread>
#include <exception>
#include <mutex>
#include <new>

#include "messages/catalogo_mensajes.h"
#include "platform/hilos_trabajo.h"

std::string FalloTrabajo::Descripcion(int16_t idioma) const {
    const bool es = orbimalla::EsEspanol(idioma);
    if (sinMemoria) return es ? "Memoria insuficiente" : "Out of memory";
    if (descripcion.empty()) return es ? "Error desconocido" : "Unknown error";
    return descripcion;
}

QString FalloTrabajo::Texto(int16_t idioma) const {
    return QStringLiteral("ERROR: ") + QString::fromStdString(Descripcion(idioma));
}

// Progress and the count read can come thousands of times a second: at most one of each waits in
// the window's queue, showing the latest value when it runs.
class Trabajo::ProgresoCola : public orbimalla::ProgresoConCuenta {
  public:
    explicit ProgresoCola(Trabajo& t) : t_(t) {}
    void Fase(const std::string& texto) override {
        t_.Enviar([this, q = QString::fromStdString(texto)] {
            if (t_.alFase) t_.alFase(q);
        });
    }
    void Avance(int porcentaje) override {
        avance_.store(porcentaje);
        if (avancePendiente_.exchange(true)) return;
        Coalescido(avancePendiente_, [this] {
            if (t_.alAvance) t_.alAvance(avance_.load());
        });
    }
    void Cuenta(int32_t cuantas) override {
        leidas_.store(cuantas);
        if (leidasPendiente_.exchange(true)) return;
        Coalescido(leidasPendiente_, [this] {
            if (t_.alCuenta) t_.alCuenta(leidas_.load());
        });
    }
    bool Detener() override { return t_.Detenido(); }

  private:
    // The pending mark is cleared even when the report belongs to a job already gone.
    void Coalescido(std::atomic<bool>& pendiente, std::function<void()> f) {
        const uint64_t generacion = t_.generacion_.load();
        t_.Encolar([this, &pendiente, generacion, f = std::move(f)] {
            pendiente.store(false);
            if (generacion == t_.generacion_.load()) f();
        });
    }

    Trabajo& t_;
    std::atomic<int> avance_{0};
    std::atomic<bool> avancePendiente_{false};
    std::atomic<int32_t> leidas_{0};
    std::atomic<bool> leidasPendiente_{false};
};

namespace {
std::atomic<int> hilosSinUnir{0};
}  // namespace

int HilosDeTrabajoSinUnir() {
    return hilosSinUnir.load();
}

Trabajo::Trabajo(QObject* padre) : QObject(padre), progreso_(std::make_unique<ProgresoCola>(*this)) {}

Trabajo::~Trabajo() {
    DetenerYEsperar();
}

bool Trabajo::IniciarSinResultado(std::function<void(Trabajo&)> trabajo, std::function<void()> alTerminar,
                                  std::function<void(const FalloTrabajo&)> alFallar) {
    if (hilo_) return false;
    detener_.store(false);
    fallo_.reset();
    alTerminar_ = std::move(alTerminar);
    alFallar_ = std::move(alFallar);
    // Reports and the end of a previous job still queued (one stopped by DetenerYEsperar) carry
    // the old generation and are dropped.
    const uint64_t generacion = generacion_.fetch_add(1) + 1;
    hilo_ = QThread::create([this, trabajo = std::move(trabajo)] {
        // Nothing may escape the thread: an exception there would end the whole program.
        try {
            trabajo(*this);
        } catch (const std::bad_alloc&) {
            fallo_ = FalloTrabajo{true, {}};
        } catch (const std::exception& ex) {
            fallo_ = FalloTrabajo{false, ex.what()};
        } catch (...) {
            fallo_ = FalloTrabajo{false, {}};
        }
        // Everything the work wrote happens before the window's thread reads it after the join.
        acabado_.store(generacion_.load(), std::memory_order_release);
    });
    hilo_->setObjectName(objectName().isEmpty() ? QStringLiteral("trabajo") : objectName());
    connect(
        hilo_, &QThread::finished, this,
        [this, generacion] {
            if (generacion == generacion_.load()) Acabado();
        },
        Qt::QueuedConnection);
    hilosSinUnir.fetch_add(1);
    hilo_->start();
    emit iniciado();
    return true;
}

void Trabajo::Acabado() {
    if (!hilo_) return;
    hilo_->wait();
    acabado_.load(std::memory_order_acquire);
    delete hilo_;
    hilo_ = nullptr;
    hilosSinUnir.fetch_sub(1);
    // Taken out first: a handler may start the next job on this same Trabajo.
    auto alTerminar = std::move(alTerminar_);
    auto alFallar = std::move(alFallar_);
    std::optional<FalloTrabajo> fallo = std::move(fallo_);
    fallo_.reset();
    if (fallo) {
        if (alFallar) alFallar(*fallo);
    } else if (alTerminar) {
        alTerminar();
    }
    emit terminado();
}

void Trabajo::DetenerYEsperar() {
    if (!hilo_) return;
    detener_.store(true);
    hilo_->wait();
    acabado_.load(std::memory_order_acquire);
    delete hilo_;
    hilo_ = nullptr;
    hilosSinUnir.fetch_sub(1);
    generacion_.fetch_add(1);
    alTerminar_ = nullptr;
    alFallar_ = nullptr;
}

void Trabajo::Enviar(std::function<void()> f) {
    const uint64_t generacion = generacion_.load();
    Encolar([this, generacion, f = std::move(f)] {
        if (generacion == generacion_.load()) f();
    });
}

// The reports wait in a queue of this object's own, under a standard mutex, and one queued call
// runs them all in order: what the worker wrote before a report is visible (to the window and to
// ThreadSanitizer) when the report runs.
void Trabajo::Encolar(std::function<void()> f) {
    bool despertar;
    {
        std::lock_guard<std::mutex> cerrojo(colaMutex_);
        despertar = cola_.empty();
        cola_.push_back(std::move(f));
    }
    // By name: the call is built inside Qt, so nothing of it is shared with the worker.
    if (despertar) QMetaObject::invokeMethod(this, "Vaciar", Qt::QueuedConnection);
}

void Trabajo::Vaciar() {
    std::deque<std::function<void()>> pendientes;
    {
        std::lock_guard<std::mutex> cerrojo(colaMutex_);
        pendientes.swap(cola_);
    }
    for (auto& f : pendientes) f();
}

orbimalla::ProgresoConCuenta& Trabajo::Progreso() {
    return *progreso_;
}
