#include "optimization/busqueda_alterna.h"

#include <algorithm>
#include <cstdint>

namespace orbimalla::optimizacion {

BusquedaAlterna::BusquedaAlterna(std::vector<std::unique_ptr<Buscador>> partes, int64_t tramo)
    : partes_(std::move(partes)), tramo_(std::max<int64_t>(tramo, 1)) {}

void BusquedaAlterna::Iniciar(const std::vector<int32_t>& inicio) {
    for (auto& p : partes_) p->Iniciar(inicio);
    Recoger();
}

void BusquedaAlterna::Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) {
    int64_t hechos = 0;
    int ociosas = 0;  // searches in a row that made no move: all of them have ended
    while (!partes_.empty() && !parar.load(std::memory_order_relaxed) &&
           (presupuesto <= 0 || hechos < presupuesto) && ociosas < static_cast<int>(partes_.size())) {
        Buscador& p = *partes_[siguiente_];
        const int64_t antes = p.Movimientos();
        p.Ejecutar(presupuesto > 0 ? std::min(tramo_, presupuesto - hechos) : tramo_, parar);
        const int64_t hechas = p.Movimientos() - antes;
        hechos += hechas;
        ociosas = hechas > 0 ? 0 : ociosas + 1;
        Recoger();
        if (++siguiente_ == partes_.size()) {
            siguiente_ = 0;
            if (tramo_ < INT64_MAX / 2) tramo_ *= 2;
        }
    }
}

void BusquedaAlterna::Recoger() {
    int32_t actual = INT32_MAX;
    int64_t movimientos = 0;
    for (const auto& p : partes_) {
        actual = std::min(actual, p->TamanoActual());
        movimientos += p->Movimientos();
        const Instantanea inst = p->Mejor();
        if (inst.version > 0 && static_cast<int32_t>(inst.apuestas.size()) < mejorTamano_) {
            mejorTamano_ = static_cast<int32_t>(inst.apuestas.size());
            Guardar(inst.apuestas, inst.descubiertas);
        }
    }
    tamanoActual_.store(actual, std::memory_order_relaxed);
    movimientos_.store(movimientos, std::memory_order_relaxed);
}

}  // namespace orbimalla::optimizacion
