#include "optimization/fusiones.h"

#include <algorithm>
#include <bit>

#include "core/aleatorio.h"

namespace orbimalla::optimizacion {
namespace {

// Only bets with this many own draws or fewer are tried (50 numbers: every pair found had one or
// two; moving bets of up to three gave more than up to two, 26,439 against 26,484 in 3 s, and up to
// four no more). Choosing the moved-to bet for the draws it takes from others, in place of at
// random, gave less (26,476).
constexpr int kMaximoPropias = 3;
// Bets between two questions to `seguir`.
constexpr int kCadaCuantas = 64;

class Fusion {
  public:
    Fusion(const Universo& u, std::vector<int32_t> filas, const std::function<bool()>& seguir)
        : u_(u),
          m_(u.m()),
          apuestas_(std::move(filas)),
          viva_(apuestas_.size(), 1),
          propias_(apuestas_.size(), 0),
          cuenta_(static_cast<std::size_t>(u.C()), 0),
          dueno_(static_cast<std::size_t>(u.C()), 0),
          seguir_(seguir) {
        for (std::size_t s = 0; s < apuestas_.size(); ++s) Poner(static_cast<int32_t>(s));
    }

    bool Seguir() {
        if (parado_) return false;
        if (++preguntas_ % kCadaCuantas == 0 && !seguir_()) parado_ = true;
        return !parado_;
    }

    // One pass over the bets with few own draws, fewest first.
    void Pasada() {
        std::vector<std::pair<int32_t, int32_t>> orden;
        for (std::size_t s = 0; s < apuestas_.size(); ++s)
            if (viva_[s] && propias_[s] <= kMaximoPropias)
                orden.push_back({propias_[s], static_cast<int32_t>(s)});
        std::sort(orden.begin(), orden.end());
        for (const auto& [propias, s] : orden) {
            if (!Seguir()) return;
            if (viva_[static_cast<std::size_t>(s)]) Juntar(s);
        }
    }

    // Every bet with few own draws moves to a random other bet of S meeting them all.
    void Mover(Aleatorio& azar) {
        std::vector<int32_t> candidatas;
        for (std::size_t i = 0; i < apuestas_.size(); ++i) {
            const auto s = static_cast<int32_t>(i);
            if (!viva_[i] || propias_[i] == 0 || propias_[i] > kMaximoPropias) continue;
            if (!Seguir()) return;
            Propias(s);
            candidatas.clear();
            u_.ParaVecinas(u_.Mascara(propiasDe_[0]), [&](int32_t c) {
                if (c != apuestas_[i] && CubreTodas(u_.Mascara(c))) candidatas.push_back(c);
            });
            if (candidatas.empty()) continue;
            Quitar(s);
            apuestas_[i] = candidatas[azar.SiguienteBits() % candidatas.size()];
            Poner(s);
        }
    }

    // A pair put together may have taken the last own draws of a bet the pass had already seen.
    void QuitarSobrantes() {
        for (std::size_t s = 0; s < apuestas_.size(); ++s)
            if (viva_[s] && propias_[s] == 0) Juntar(static_cast<int32_t>(s));
    }

    bool Parado() const { return parado_; }

    std::vector<int32_t> Resultado() const {
        std::vector<int32_t> r;
        for (std::size_t s = 0; s < apuestas_.size(); ++s)
            if (viva_[s]) r.push_back(apuestas_[s]);
        return r;
    }

  private:
    bool Cubre(uint64_t a, int32_t d) const { return std::popcount(a & u_.Mascara(d)) >= m_; }
    bool CubreTodas(uint64_t a) const {
        for (const int32_t d : propiasDe_)
            if (!Cubre(a, d)) return false;
        return true;
    }

    // The counts keep, for every bet of S, how many bets of the cover meet it and the exclusive or
    // of their places, which names the one that does when there is one.
    void Poner(int32_t s) {
        u_.ParaVecinas(u_.Mascara(apuestas_[static_cast<std::size_t>(s)]), [&](int32_t d) {
            const auto i = static_cast<std::size_t>(d);
            if (cuenta_[i] == 1) --propias_[static_cast<std::size_t>(dueno_[i])];
            ++cuenta_[i];
            dueno_[i] ^= s;
            if (cuenta_[i] == 1) ++propias_[static_cast<std::size_t>(s)];
        });
    }
    void Quitar(int32_t s) {
        u_.ParaVecinas(u_.Mascara(apuestas_[static_cast<std::size_t>(s)]), [&](int32_t d) {
            const auto i = static_cast<std::size_t>(d);
            if (cuenta_[i] == 1) --propias_[static_cast<std::size_t>(s)];
            --cuenta_[i];
            dueno_[i] ^= s;
            if (cuenta_[i] == 1) ++propias_[static_cast<std::size_t>(dueno_[i])];
        });
    }
    void Propias(int32_t s) {
        propiasDe_.clear();
        u_.ParaVecinas(u_.Mascara(apuestas_[static_cast<std::size_t>(s)]), [&](int32_t d) {
            if (cuenta_[static_cast<std::size_t>(d)] == 1) propiasDe_.push_back(d);
        });
    }

    // Drops bet s when it has no own draws; otherwise looks for a bet c of S meeting s's own
    // draws and a second bet s2 whose own draws c meets too, and puts c in place of both.
    void Juntar(int32_t s) {
        const auto is = static_cast<std::size_t>(s);
        Propias(s);
        if (propiasDe_.empty()) {
            Quitar(s);
            viva_[is] = 0;
            return;
        }
        const uint64_t b = u_.Mascara(apuestas_[is]);
        bool hecho = false;
        u_.ParaVecinas(u_.Mascara(propiasDe_[0]), [&](int32_t c) {
            const uint64_t mc = u_.Mascara(c);
            if (hecho || c == apuestas_[is] || !CubreTodas(mc)) return;
            // The other bets whose own draws c meets, with how many of them.
            otras_.clear();
            u_.ParaVecinas(mc, [&](int32_t d) {
                const auto i = static_cast<std::size_t>(d);
                if (cuenta_[i] != 1 || dueno_[i] == s) return;
                auto it = std::find_if(otras_.begin(), otras_.end(),
                                       [&](const auto& o) { return o.first == dueno_[i]; });
                if (it == otras_.end())
                    otras_.push_back({dueno_[i], 1});
                else
                    ++it->second;
            });
            for (const auto& [s2, veces] : otras_) {
                const auto i2 = static_cast<std::size_t>(s2);
                if (veces != propias_[i2]) continue;
                // Bets of S only s and s2 meet need c as well.
                const uint64_t b2 = u_.Mascara(apuestas_[i2]);
                bool cubre = true;
                auto mirar = [&](int32_t d) {
                    if (cuenta_[static_cast<std::size_t>(d)] - Cubre(b, d) - Cubre(b2, d) + Cubre(mc, d) < 1)
                        cubre = false;
                };
                u_.ParaVecinas(b2, mirar);
                if (!cubre) continue;
                u_.ParaVecinas(b, mirar);
                if (!cubre) continue;
                Quitar(s);
                Quitar(s2);
                viva_[i2] = 0;
                apuestas_[is] = c;
                Poner(s);
                hecho = true;
                return;
            }
        });
    }

    const Universo& u_;
    const int m_;
    std::vector<int32_t> apuestas_;  // by place; a dropped bet keeps its place, not alive
    std::vector<char> viva_;
    std::vector<int32_t> propias_;  // own draws of every place
    std::vector<int32_t> cuenta_;   // by bet of S
    std::vector<int32_t> dueno_;
    std::vector<int32_t> propiasDe_;
    std::vector<std::pair<int32_t, int32_t>> otras_;
    const std::function<bool()>& seguir_;
    int64_t preguntas_ = 0;
    bool parado_ = false;
};

}  // namespace

std::vector<int32_t> Fusionar(const Universo& u, std::vector<int32_t> filas, int rondas, uint64_t semilla,
                              const std::function<bool()>& seguir) {
    Fusion f(u, std::move(filas), seguir);
    Aleatorio azar;
    azar.Sembrar(static_cast<int64_t>(semilla));
    f.Pasada();
    for (int r = 0; r < rondas && !f.Parado(); ++r) {
        f.Mover(azar);
        f.Pasada();
    }
    f.QuitarSobrantes();
    return f.Resultado();
}

}  // namespace orbimalla::optimizacion
