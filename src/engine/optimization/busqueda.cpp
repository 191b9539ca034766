#include "optimization/busqueda.h"
#include "optimization/submascaras.h"

#include <algorithm>
#include <cmath>

namespace orbimalla::optimizacion {

namespace {

// The temperature falls from kCaliente to kFria over a cycle of moves, then starts again: the
// reheats let a search that has settled climb out of its valley.
constexpr double kCaliente = 0.5;
constexpr double kFria = 0.1;
// A cycle lasts this many moves per chosen bet, within kCicloMinimo..kCicloMaximo. Measured on
// full systems of 16 to 25 numbers: 0.3..2 for the temperatures and 200..2000 here change little.
constexpr int64_t kMovimientosPorApuesta = 200;
constexpr int64_t kCicloMinimo = 20000;
constexpr int64_t kCicloMaximo = 2000000;

}  // namespace

Clave ClaveDe(const Meta& meta, int32_t tamano, int32_t descubiertas) {
    if (meta.tamanoFijo) return Clave{0, 0, descubiertas};
    const bool cumple = descubiertas <= meta.permitidas;
    return Clave{cumple ? 0 : 1, cumple ? tamano : 0, descubiertas};
}

Busqueda::Busqueda(const Universo& u, const Meta& meta, uint64_t semilla, bool fallarMovimientos)
    : u_(u), meta_(meta), fallar_(fallarMovimientos) {
    gen_.Sembrar(static_cast<int64_t>(semilla));
}

void Busqueda::Anadir(int32_t i) {
    const uint64_t b = u_.Mascara(i);
    u_.ParaVecinas(b, [&](int32_t t) {
        int32_t& c = cuenta_[static_cast<std::size_t>(t)];
        if (c++ == 0) {
            // Covered now: out of the uncovered list (the last entry takes its place).
            const int32_t p = posDescubierta_[static_cast<std::size_t>(t)];
            const int32_t ultima = descubiertas_.back();
            descubiertas_[static_cast<std::size_t>(p)] = ultima;
            posDescubierta_[static_cast<std::size_t>(ultima)] = p;
            descubiertas_.pop_back();
            posDescubierta_[static_cast<std::size_t>(t)] = -1;
        }
    });
    elegida_[static_cast<std::size_t>(i)] = 1;
    elegidas_.push_back(i);
    mascaras_.push_back(b);
}

void Busqueda::Quitar(int32_t j, bool contar) {
    const int32_t i = elegidas_[static_cast<std::size_t>(j)];
    if (contar) {
        u_.ParaVecinas(mascaras_[static_cast<std::size_t>(j)], [&](int32_t t) {
            if (--cuenta_[static_cast<std::size_t>(t)] == 0) {
                posDescubierta_[static_cast<std::size_t>(t)] = static_cast<int32_t>(descubiertas_.size());
                descubiertas_.push_back(t);
            }
        });
    }
    elegida_[static_cast<std::size_t>(i)] = 0;
    elegidas_[static_cast<std::size_t>(j)] = elegidas_.back();
    mascaras_[static_cast<std::size_t>(j)] = mascaras_.back();
    elegidas_.pop_back();
    mascaras_.pop_back();
}

void Busqueda::Iniciar(const std::vector<int32_t>& inicio) {
    const auto C = static_cast<std::size_t>(u_.C());
    cuenta_.assign(C, 0);
    elegida_.assign(C, 0);
    posDescubierta_.resize(C);
    descubiertas_.resize(C);
    for (std::size_t t = 0; t < C; ++t) {
        descubiertas_[t] = static_cast<int32_t>(t);
        posDescubierta_[t] = static_cast<int32_t>(t);
    }
    elegidas_.clear();
    mascaras_.clear();
    for (int32_t i : inicio)
        if (!elegida_[static_cast<std::size_t>(i)]) Anadir(i);
    if (meta_.tamanoFijo) {
        // Exactly N bets: drop the weakest of too many, add uncovered bets to too few (while some
        // remain uncovered; fewer bets that cover everything cannot be beaten).
        while (Tamano() > meta_.tamano) SoltarUna();
        while (Tamano() < meta_.tamano && Descubiertas() > 0)
            Anadir(descubiertas_[static_cast<std::size_t>(gen_.SiguienteBits() % descubiertas_.size())]);
    }
    longitudCiclo_ =
        std::clamp<int64_t>(kMovimientosPorApuesta * std::max(Tamano(), 1), kCicloMinimo, kCicloMaximo);
    mejorClave_ = kClaveSinResultado;
    Registrar();
    tamanoActual_.store(Tamano(), std::memory_order_relaxed);
}

void Busqueda::Registrar() {
    const Clave clave = ClaveDe(meta_, Tamano(), Descubiertas());
    if (!(clave < mejorClave_)) return;
    mejorClave_ = clave;
    Guardar(elegidas_, Descubiertas());
}

void Busqueda::SoltarUna() {
    // The chosen bet that alone covers the fewest bets of S (ties at random). A bet that alone
    // covers nothing cannot be beaten, so the scan starts at a random place and ends at the first.
    const int32_t k = Tamano();
    const auto desde = static_cast<int32_t>(gen_.SiguienteBits() % static_cast<uint64_t>(k));
    int32_t menor = INT32_MAX;
    int32_t elegida = 0;
    int empates = 0;
    for (int32_t paso = 0; paso < k && menor > 0; ++paso) {
        const int32_t j = (desde + paso) % k;
        int32_t solas = 0;
        u_.ParaVecinas(mascaras_[static_cast<std::size_t>(j)],
                       [&](int32_t t) { solas += cuenta_[static_cast<std::size_t>(t)] == 1 ? 1 : 0; });
        if (solas < menor) {
            menor = solas;
            elegida = j;
            empates = 1;
        } else if (solas == menor && gen_.SiguienteBits() % static_cast<uint64_t>(++empates) == 0) {
            elegida = j;
        }
    }
    Quitar(elegida, true);
}

void Busqueda::Mover() {
    const int32_t u = descubiertas_[static_cast<std::size_t>(gen_.SiguienteBits() % descubiertas_.size())];
    const uint64_t mu = u_.Mascara(u);
    if (Tamano() == 0) {
        Anadir(u);
        return;
    }
    // A chosen bet sharing the most numbers with u (ties at random).
    int mayor = -1;
    int32_t j = 0;
    int empates = 0;
    for (int32_t k = 0; k < Tamano(); ++k) {
        const int s = Universo::Comunes(mu, mascaras_[static_cast<std::size_t>(k)]);
        if (s > mayor) {
            mayor = s;
            j = k;
            empates = 1;
        } else if (s == mayor && gen_.SiguienteBits() % static_cast<uint64_t>(++empates) == 0) {
            j = k;
        }
    }
    const uint64_t b = mascaras_[static_cast<std::size_t>(j)];
    const int m = u_.m();
    const int cambios = m - mayor;  // >= 1: u is uncovered

    // Bets of S that only b covers: lost unless the replacement covers them too.
    criticas_.clear();
    u_.ParaVecinas(b, [&](int32_t t) {
        if (cuenta_[static_cast<std::size_t>(t)] == 1) criticas_.push_back(u_.Mascara(t));
    });
    // The bets a replacement would newly cover are the uncovered ones near it: when there are
    // fewer uncovered bets than neighbours, a scan of them is cheaper than the neighbourhood.
    const bool recorrerDescubiertas = descubiertas_.size() < static_cast<std::size_t>(u_.TamanoVecindario());
    if (recorrerDescubiertas) {
        mascarasDescubiertas_.resize(descubiertas_.size());
        for (std::size_t x = 0; x < descubiertas_.size(); ++x)
            mascarasDescubiertas_[x] = u_.Mascara(descubiertas_[x]);
    }
    auto delta = [&](uint64_t nueva) {
        int32_t d = 0;
        for (uint64_t t : criticas_) d += Universo::Comunes(t, nueva) < m ? 1 : 0;
        if (recorrerDescubiertas) {
            for (uint64_t t : mascarasDescubiertas_) d -= Universo::Comunes(t, nueva) >= m ? 1 : 0;
        } else {
            u_.ParaVecinas(nueva, [&](int32_t t) { d -= cuenta_[static_cast<std::size_t>(t)] == 0 ? 1 : 0; });
        }
        return d;
    };

    int32_t mejorDelta = INT32_MAX;
    int32_t mejorI = -1;
    int empatesDelta = 0;
    auto probar = [&](uint64_t nueva) {
        const int32_t i = u_.Indice(nueva);
        if (i < 0 || elegida_[static_cast<std::size_t>(i)]) return;
        const int32_t d = delta(nueva);
        if (d < mejorDelta) {
            mejorDelta = d;
            mejorI = i;
            empatesDelta = 1;
        } else if (d == mejorDelta && gen_.SiguienteBits() % static_cast<uint64_t>(++empatesDelta) == 0) {
            mejorI = i;
        }
    };
    const uint64_t salen = b & ~mu, entran = mu & ~b;
    ParaSubmascaras(salen, cambios, [&](uint64_t fuera) {
        ParaSubmascaras(entran, cambios, [&](uint64_t dentro) { probar((b & ~fuera) | dentro); });
    });
    // A filtered S may hold none of them; u itself always is a bet of S.
    if (mejorI < 0) probar(mu);
    if (mejorI < 0) return;

    if (mejorDelta > 0) {
        const double fase =
            static_cast<double>(pasos_ % longitudCiclo_) / static_cast<double>(longitudCiclo_);
        const double temperatura = kCaliente * std::pow(kFria / kCaliente, fase);
        if (gen_.Siguiente() >= std::exp(-static_cast<double>(mejorDelta) / temperatura)) return;
    }
    Quitar(j, !fallar_);
    Anadir(mejorI);
}

void Busqueda::Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) {
    int64_t hechos = 0;
    while (!parar.load(std::memory_order_relaxed) && (presupuesto <= 0 || hechos < presupuesto)) {
        if (!meta_.tamanoFijo && Descubiertas() <= meta_.permitidas) {
            Registrar();
            if (Tamano() <= 1) break;  // nothing smaller exists
            SoltarUna();
            tamanoActual_.store(Tamano(), std::memory_order_relaxed);
            continue;
        }
        if (Descubiertas() == 0) break;  // fixed size, everything covered
        Mover();
        ++pasos_;
        ++hechos;
        if ((hechos & 255) == 0) movimientos_.store(pasos_, std::memory_order_relaxed);
        Registrar();
    }
    if (!meta_.tamanoFijo && Descubiertas() <= meta_.permitidas) Registrar();
    movimientos_.store(pasos_, std::memory_order_relaxed);
}

}  // namespace orbimalla::optimizacion
