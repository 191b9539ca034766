#include "optimization/busqueda_pesos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/reduction/sistemas_prueba.h"
#include "optimization/orbitas.h"

namespace orbimalla::optimizacion {
namespace {

// The weighted search as written down: every open target's weight raised by one after every step,
// every score summed again from the weights whenever it is asked for. The search keeps the same
// lists in the same order (the random target and the ties depend on them), so both must take the
// very same steps. With `reinicio`, a round that found no smaller cover for that many steps (or
// for as long as it took to find its smallest) is thrown away: everything back to the beginning but
// the steps, the random numbers and the best found.
class PesosLiteral {
  public:
    PesosLiteral(const Instancia& x, uint64_t semilla, bool conInicio, int64_t reinicio = 0)
        : x_(x), conInicio_(conInicio), reinicio_(reinicio) {
        gen_.Sembrar(static_cast<int64_t>(semilla));
        Vaciar();
    }

    void Vaciar() {
        elegido_.assign(Z(x_.K()), 0);
        posElegido_.assign(Z(x_.K()), -1);
        edad_.assign(Z(x_.K()), 0);
        cuenta_.assign(Z(x_.H()), 0);
        peso_.assign(Z(x_.H()), 1);
        elegidos_.clear();
        posAbierto_.clear();
        abiertos_.clear();
        for (int32_t h = 0; h < x_.H(); ++h) {
            posAbierto_.push_back(h);
            abiertos_.push_back(h);
        }
        tamano = 0;
        ultimo_ = -1;
        menorRonda_ = INT32_MAX;
        pasoRonda_ = inicioRonda_ = pasos_;
    }

    void Iniciar(const std::vector<int32_t>& inicio) {
        if (conInicio_)
            for (int32_t c : inicio)
                if (!elegido_[Z(c)]) Anadir(c);
        while (!abiertos_.empty()) {
            const int32_t c =
                MejorPara(abiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % abiertos_.size()))], -1);
            if (c < 0) break;
            Anadir(c);
        }
        Registrar();
    }

    void Ejecutar(int64_t presupuesto) {
        for (int64_t hechos = 0; hechos < presupuesto;) {
            if (abiertos_.empty()) {
                Registrar();
                if (tamano < menorRonda_) {
                    menorRonda_ = tamano;
                    pasoRonda_ = pasos_;
                }
                if (elegidos_.empty()) break;
                Quitar(MejorElegido(-1));
                continue;
            }
            if (reinicio_ > 0 && pasos_ - pasoRonda_ >= std::max(reinicio_, pasoRonda_ - inicioRonda_)) {
                ++rondas;
                Vaciar();
                Iniciar({});
                continue;
            }
            Paso();
            ++pasos_;
            ++hechos;
        }
        Registrar();
    }

    std::vector<int32_t> mejor;
    int32_t tamano = 0;
    int rondas = 1;

  private:
    static std::size_t Z(int32_t i) { return static_cast<std::size_t>(i); }

    int64_t Puntos(int32_t c) const {
        int64_t p = 0;
        for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
            const int32_t h = x_.listaC[Z(i)];
            if (elegido_[Z(c)] && cuenta_[Z(h)] == 1) p -= peso_[Z(h)];
            if (!elegido_[Z(c)] && cuenta_[Z(h)] == 0) p += peso_[Z(h)];
        }
        return p;
    }
    bool Preferible(int32_t c, int32_t actual) const {
        if (actual < 0) return true;
        if (Puntos(c) != Puntos(actual)) return Puntos(c) > Puntos(actual);
        if (edad_[Z(c)] != edad_[Z(actual)]) return edad_[Z(c)] < edad_[Z(actual)];
        return c < actual;
    }
    int32_t MejorElegido(int32_t excepto) const {
        int32_t m = -1;
        for (int32_t c : elegidos_)
            if (c != excepto && Preferible(c, m)) m = c;
        return m >= 0 ? m : elegidos_.front();  // only `excepto` is picked
    }
    int32_t MejorPara(int32_t h, int32_t excepto) const {
        int32_t m = -1;
        for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k)
            if (x_.listaT[Z(k)] != excepto && Preferible(x_.listaT[Z(k)], m)) m = x_.listaT[Z(k)];
        return m;
    }
    static void QuitarDe(std::vector<int32_t>& lista, std::vector<int32_t>& pos, int32_t v) {
        const int32_t p = pos[Z(v)], ultimo = lista.back();
        lista[Z(p)] = ultimo;
        pos[Z(ultimo)] = p;
        lista.pop_back();
        pos[Z(v)] = -1;
    }
    void Anadir(int32_t c) {
        for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i)
            if (cuenta_[Z(x_.listaC[Z(i)])]++ == 0) QuitarDe(abiertos_, posAbierto_, x_.listaC[Z(i)]);
        elegido_[Z(c)] = 1;
        posElegido_[Z(c)] = static_cast<int32_t>(elegidos_.size());
        elegidos_.push_back(c);
        tamano += x_.inicioS[Z(c) + 1] - x_.inicioS[Z(c)];
        edad_[Z(c)] = pasos_;
    }
    void Quitar(int32_t c) {
        for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
            const int32_t h = x_.listaC[Z(i)];
            if (--cuenta_[Z(h)] == 0) {
                posAbierto_[Z(h)] = static_cast<int32_t>(abiertos_.size());
                abiertos_.push_back(h);
            }
        }
        elegido_[Z(c)] = 0;
        QuitarDe(elegidos_, posElegido_, c);
        tamano -= x_.inicioS[Z(c) + 1] - x_.inicioS[Z(c)];
        edad_[Z(c)] = pasos_;
    }
    void Paso() {
        int32_t quitado = -1;
        if (!elegidos_.empty()) {
            quitado = MejorElegido(ultimo_);
            Quitar(quitado);
        }
        int32_t entra =
            MejorPara(abiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % abiertos_.size()))], quitado);
        if (entra < 0) entra = quitado;
        if (entra < 0) return;
        Anadir(entra);
        ultimo_ = entra;
        for (int32_t h : abiertos_) ++peso_[Z(h)];
    }
    void Registrar() {
        if (!abiertos_.empty() || (!mejor.empty() && tamano >= mejorTamano_)) return;
        mejorTamano_ = tamano;
        mejor.clear();
        for (int32_t c : elegidos_)
            mejor.insert(mejor.end(), x_.salida.begin() + x_.inicioS[Z(c)],
                         x_.salida.begin() + x_.inicioS[Z(c) + 1]);
    }

    const Instancia& x_;
    bool conInicio_;
    int64_t reinicio_;
    int32_t menorRonda_ = INT32_MAX;
    int64_t pasoRonda_ = 0, inicioRonda_ = 0;
    Aleatorio gen_;
    std::vector<uint8_t> elegido_;
    std::vector<int32_t> posElegido_, elegidos_, cuenta_, abiertos_, posAbierto_;
    std::vector<int64_t> edad_, peso_;
    int64_t pasos_ = 0;
    int32_t ultimo_ = -1, mejorTamano_ = 0;
};

// Both searches take `pasos` more steps and must stand at the same place: the size they work at
// and the best cover found, whose size is returned.
std::size_t DarLosMismosPasos(BusquedaPesos& rapida, PesosLiteral& literal, int64_t pasos) {
    std::atomic<bool> parar{false};
    rapida.Ejecutar(pasos, parar);
    literal.Ejecutar(pasos);
    EXPECT_EQ(rapida.TamanoActual(), literal.tamano);
    std::vector<int32_t> mejor = rapida.Mejor().apuestas;
    std::sort(mejor.begin(), mejor.end());
    std::sort(literal.mejor.begin(), literal.mejor.end());
    EXPECT_EQ(mejor, literal.mejor);
    return mejor.size();
}

// The search with its lazily grown weights takes the literal search's steps, over bets (filtered
// systems, from a start of their own and from scratch, at four and three numbers) and over orbits
// (from bets of S and from scratch).
TEST(BusquedaPesos, DaLosMismosPasosQueLaBusquedaLiteral) {
    for (const auto& [n, m, quedan, orbitas] :
         {std::tuple{12, 4, 0.6, false}, std::tuple{11, 3, 0.5, false}, std::tuple{14, 4, 0.3, false},
          std::tuple{13, 4, 1.0, true}}) {
        const TablaApuestas S = quedan < 1.0
                                    ? prueba::SistemaAleatorio(n, quedan, false, 2024).TablaCondicionadas
                                    : prueba::SistemaCompleto(n).TablaCondicionadas;
        Universo u;
        ASSERT_TRUE(u.Construir(S, n, m));
        Orbitas grupo;
        Instancia x;
        if (orbitas) {
            ASSERT_TRUE(grupo.Construir(u, std::vector<Orbitas::Permutacion>{Orbitas::Giro(n, n)}));
            ASSERT_TRUE(InstanciaOrbital(u, grupo, int64_t{1} << 24, x));
        } else {
            ASSERT_TRUE(InstanciaPlana(u, int64_t{1} << 24, x));
        }
        // Over bets the start is candidates; over orbits it is bets of S, which the search turns
        // into the orbits holding them: the literal search gets those orbits, worked out here.
        std::vector<int32_t> inicio, orbitasInicio;
        for (int32_t i = 0; i < x.K(); i += 2) inicio.push_back(i);
        if (orbitas) {
            inicio.clear();
            std::vector<bool> vista(static_cast<std::size_t>(grupo.Cuantas()));
            for (int32_t fila = 0; fila < u.C(); fila += 7) {
                inicio.push_back(fila);
                if (!vista[static_cast<std::size_t>(grupo.De(fila))]) orbitasInicio.push_back(grupo.De(fila));
                vista[static_cast<std::size_t>(grupo.De(fila))] = true;
            }
        }
        for (const uint64_t semilla : {1, 9}) {
            for (const bool conInicio : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << n << " m=" << m << " seed " << semilla << " start " << conInicio);
                BusquedaPesos rapida(x, semilla, 0, conInicio);
                PesosLiteral literal(x, semilla, conInicio);
                rapida.Iniciar(inicio);
                literal.Iniciar(orbitas ? orbitasInicio : inicio);
                for (int tramo = 0; tramo < 4; ++tramo) {
                    SCOPED_TRACE(tramo);
                    DarLosMismosPasos(rapida, literal, 700);
                }
                EXPECT_EQ(rapida.Movimientos(), 2800);
            }
        }
    }
}

// A search without a start that stops finding smaller covers starts again from a new random cover,
// and still takes the literal search's steps: over bets and over orbits, several rounds each.
TEST(BusquedaPesos, VuelveAEmpezarComoLaBusquedaLiteral) {
    for (const auto& [n, orbitas] : {std::tuple{11, false}, std::tuple{16, true}}) {
        const TablaApuestas S = prueba::SistemaCompleto(n).TablaCondicionadas;
        Universo u;
        ASSERT_TRUE(u.Construir(S, n, 4));
        Orbitas grupo;
        Instancia x;
        if (orbitas) {
            ASSERT_TRUE(grupo.Construir(u, Orbitas::Diedro(n, true)));
            ASSERT_TRUE(InstanciaOrbital(u, grupo, int64_t{1} << 24, x));
        } else {
            ASSERT_TRUE(InstanciaPlana(u, int64_t{1} << 24, x));
        }
        SCOPED_TRACE(n);
        constexpr int64_t kReinicio = 150;
        BusquedaPesos rapida(x, 5, 0, false, kReinicio);
        PesosLiteral literal(x, 5, false, kReinicio);
        rapida.Iniciar({});
        literal.Iniciar({});
        std::size_t mejorAntes = SIZE_MAX;
        for (int tramo = 0; tramo < 8; ++tramo) {
            SCOPED_TRACE(tramo);
            const std::size_t mejor = DarLosMismosPasos(rapida, literal, 500);
            EXPECT_LE(mejor, mejorAntes);  // a new round loses nothing
            mejorAntes = mejor;
        }
        EXPECT_GE(literal.rondas, 3);
    }
}

}  // namespace
}  // namespace orbimalla::optimizacion
