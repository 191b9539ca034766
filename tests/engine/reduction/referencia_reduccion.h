/*
 * Picks a small set of rows from the conditioned table so that the other rows, or a set percentage
 * of them, lie close enough to a picked one. Ejecutar resets the run, validates the settings and
 * hands over to one of three methods: coverage counts, direct comparison or percentage. Each
 * method works in cycles: it goes through the rows in the current order, publishes the result if
 * it is smaller than the best so far, then shuffles the order for the next cycle. The steps share
 * member state, so the coverage method needs its tables prepared before counting, and its counts
 * restored between cycles.
 */
#pragma once
// The reduction written plainly, step by step, with the tables it was first described with
// (membership matrix, key table searched by bisection, coverage counts indexed by slot, linear
// scans over the chosen bets). Slow on purpose: the engine must give exactly what this gives.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/aleatorio.h"
#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "reduction/config_reduccion.h"
#include "reduction/observador_reduccion.h"
#include "reduction/reducir.h"

namespace orbimalla::referencia {

// Rows, base positions and slots count from 1, so index 0 of the tables is padding. The state,
// settings and observer are held by reference and must outlive the object.
class Reduccion {
  public:
    Reduccion(EstadoPrograma& e, ConfigReduccion& cfg, ObservadorReduccion& obs)
        : e_(e), cfg_(cfg), obs_(obs) {}

    ResultadoReduccion Ejecutar() {
        n_ = e_.NumNumerosBase;
        C_ = e_.TablaCondicionadas.Filas();
        completo_ = e_.SistemaCompleto;
        res_ = {};
        gen_.Reiniciar();
        // Starting from a fixed seed keeps a run from depending on the draws of an earlier one.
        gen_.Sembrar(1234);
        ciclo_ = 0;
        const int16_t tipo = cfg_.Tipo;
        obs_.MostrarInicio(tipo >= 0 && tipo <= 3 ? kTiposReduccion[tipo] : "", C_);
        ValidarConfigReduccion(cfg_);
        // The texts are turned into numbers only after validation, which may have to settle them
        // first.
        porcentaje_ = ValorTexto(cfg_.Porcentaje);
        nuApuestas_ = ValorTexto(cfg_.NuApuestas);
        radio_ = RadioReduccion(tipo);
        res_.metodo = ElegirMetodoReduccion(n_, cfg_);
        if (res_.metodo == MetodoReduccion::Coberturas) {
            Preparar();
            ReducirPorCoberturas();
        } else if (res_.metodo != MetodoReduccion::Ninguno) {
            // In the coverage method the radius counts differing positions of the membership
            // vector, two for each number exchanged. Here it counts the numbers that may differ:
            // radius 3 means that 2 shared numbers are enough.
            radio_ = n_ <= 24 ? 3 : tipo;
            orden_.assign(static_cast<std::size_t>(C_) + 1, 0);
            for (int32_t i = 1; i <= C_; ++i) orden_[i] = i;
            if (res_.metodo == MetodoReduccion::Comparacion)
                ReducirPorComparacion();
            else
                ReducirPorPorcentaje();
        }
        obs_.Avance(0);
        res_.ciclos = static_cast<int64_t>(ciclo_);
        return res_;
    }

    // --- keys ---
    static double Clave(const std::vector<uint8_t>& v, int n) {
        // The key is 1 plus the vector read as a binary number with position 1 as the highest bit.
        // For n = 6 and positions 1 to 5 it is 1 + 32 + 16 + 8 + 4 + 2 = 63.
        double c = 1;
        for (int p = 1; p <= n; ++p)
            if (v[p]) c += std::ldexp(1.0, n - p);
        return c;
    }
    static int32_t PuntoMedio(int32_t low, int32_t high) {
        // A half goes to the even neighbour.
        return static_cast<int32_t>(std::nearbyint((static_cast<double>(low) + high) / 2.0));
    }
    // Returns the slot of a key, or -1 if no conditioned row has it. Up to 24 numbers the key is
    // itself the slot; above that the slot is the place in the ascending key list, which the
    // bisection needs sorted.
    int32_t BusquedaBinaria(double clave) const {
        if (n_ <= 24) {
            const auto s = static_cast<int64_t>(clave);
            return claves_[static_cast<std::size_t>(s)] == 1.0 ? static_cast<int32_t>(s) : -1;
        }
        if (clave < claveMinima_ || clave > claveMaxima_) return -1;
        int32_t low = 1, high = C_;
        while (low <= high) {
            const int32_t mid = PuntoMedio(low, high);
            if (claves_[static_cast<std::size_t>(mid)] == clave) return mid;
            if (claves_[static_cast<std::size_t>(mid)] > clave)
                high = mid - 1;
            else
                low = mid + 1;
        }
        return -1;
    }

    // Inputs of the coverage method, as the calculation prepares them.
    void Preparar() {
        // The conditioned table holds positions within the base, not the numbers themselves, so
        // they can index the columns directly.
        matriz_.assign(static_cast<std::size_t>(C_) + 1,
                       std::vector<uint8_t>(static_cast<std::size_t>(n_) + 1, 0));
        for (int32_t r = 1; r <= C_; ++r)
            for (int c = 1; c <= 5; ++c) matriz_[r][e_.TablaCondicionadas(r, c)] = 1;
        // A flag for each possible key is affordable up to 2^24 = 16777216 slots. Larger bases
        // keep only the keys of existing rows.
        if (n_ <= 24) {
            M_ = int64_t{1} << n_;
            claves_.assign(static_cast<std::size_t>(M_) + 1, 0.0);
            for (int32_t r = 1; r <= C_; ++r) claves_[static_cast<std::size_t>(Clave(matriz_[r], n_))] = 1.0;
        } else {
            M_ = C_;
            claves_.assign(static_cast<std::size_t>(C_) + 1, 0.0);
            // Position 1 weighs most, so rows in ascending order have descending keys. Filling
            // from the back leaves the list ascending, provided the table keeps the order in which
            // combinations are generated.
            for (int32_t r = 1; r <= C_; ++r)
                claves_[static_cast<std::size_t>(C_ - r + 1)] = Clave(matriz_[r], n_);
            // 32 is the smallest key with five ones: the last five positions add up to 31, plus 1.
            claveMinima_ = 32;
            claveMaxima_ = claves_[static_cast<std::size_t>(C_)];
        }
        cob_.assign(static_cast<std::size_t>(M_) + 2, 0);
        orden_.assign(static_cast<std::size_t>(C_) + 1, 0);
        for (int32_t i = 1; i <= C_; ++i) orden_[i] = i;
        vec_.assign(static_cast<std::size_t>(n_) + 1, 0);
    }

    // The shift by one gives slot -1 a place of its own at index 0, hence the two extra elements
    // in cob_.
    int32_t& Cob(int64_t s) { return cob_[static_cast<std::size_t>(s + 1)]; }

    int Unos() const {
        int u = 0;
        for (int p = 1; p <= n_; ++p) u += vec_[p];
        return u;
    }

    // Calls f() with every vector of the neighbourhood of vec_ (itself first), in place.
    template <class F>
    void Vecindad(F&& f) {
        // Flipping two unequal positions exchanges one number for another and keeps five ones.
        // Each change is undone by the same flips, so f may walk a neighbourhood of its own but
        // must leave vec_ as it found it.
        f();
        if (radio_ >= 2)
            for (int i = 1; i <= n_ - 1; ++i)
                for (int j = i + 1; j <= n_; ++j)
                    if (vec_[i] != vec_[j]) {
                        vec_[i] ^= 1, vec_[j] ^= 1;
                        f();
                        vec_[i] ^= 1, vec_[j] ^= 1;
                    }
        // Four flips keep five ones only when they hit two ones and two zeros, that is, when two
        // numbers are exchanged; the count discards the rest.
        if (radio_ >= 4)
            for (int i = 1; i <= n_; ++i)
                for (int j = i + 1; j <= n_; ++j)
                    for (int k = j + 1; k <= n_; ++k)
                        for (int l = k + 1; l <= n_; ++l) {
                            vec_[i] ^= 1, vec_[j] ^= 1, vec_[k] ^= 1, vec_[l] ^= 1;
                            if (Unos() == 5) f();
                            vec_[i] ^= 1, vec_[j] ^= 1, vec_[k] ^= 1, vec_[l] ^= 1;
                        }
    }

    // In a complete system every vector with five ones is a row, so the search can be skipped.
    bool EsApuestaCondicionada() const {
        if (Unos() != 5) return false;
        return completo_ || BusquedaBinaria(Clave(vec_, n_)) != -1;
    }
    // Compares vec_ with the picks made earlier in this cycle. A vector within the radius of one
    // of them was already discounted, and discounting it again would spoil the counts.
    bool EsNuevaCubierta() const {
        for (int32_t r : elegidas_) {
            int d = 0;
            for (int p = 1; p <= n_ && d <= radio_; ++p)
                if (vec_[p] != matriz_[r][p]) ++d;
            if (d <= radio_) return false;
        }
        return true;
    }
    // Once the vector in vec_ is covered it is no longer a gain for anyone, so each conditioned
    // row within the radius loses one from its count.
    void DescontarVecinas() {
        Vecindad([&] {
            if (Unos() != 5) return;
            const int32_t s = BusquedaBinaria(Clave(vec_, n_));
            if (s != -1) --Cob(s);
        });
    }

    // Gives each slot the number of conditioned rows within the radius, itself included. Returns
    // false if the observer stops the count, and then no reduction follows.
    bool CalcularCoberturas() {
        if (completo_) {
            const int a = n_ - 5;
            int32_t t = 1;
            if (cfg_.Tipo == 1) t = 1 + 5 * a;
            // Complete systems need no counting: there are 5 * a ways to exchange one number and
            // 10 * C(a, 2) to exchange two. With n = 7, a = 2 and type 2 covers 1 + 10 + 10 = 21,
            // the whole system.
            if (cfg_.Tipo == 2) t = 1 + 5 * a + 10 * COMBINAT(a, 2);
            for (int64_t s = 1; s <= M_; ++s) Cob(s) = t;
            return true;
        }
        obs_.MostrarRecuento(true);
        for (int32_t i = 1; i <= C_; ++i) {
            if (i % 800 == 0) {
                obs_.Avance(static_cast<int>(static_cast<double>(i) / C_ * 100));
                if (obs_.Detener()) {
                    res_.detenido = true;
                    obs_.MostrarRecuento(false);
                    return false;
                }
            }
            vec_ = matriz_[i];
            // Being within the radius is mutual, so adding one to every neighbour of each row
            // gives the same counts as looking up the neighbours of each slot.
            Vecindad([&] {
                if (Unos() != 5) return;
                const int32_t s = BusquedaBinaria(Clave(vec_, n_));
                if (s != -1) ++Cob(s);
            });
        }
        return true;
    }

    // Keeps the untouched counts for later cycles, since picking wears them down, and returns the
    // largest as the first target.
    int32_t GuardarCoberturas() {
        copia_.assign(cob_.begin(), cob_.end());
        int32_t m = 0;
        for (int64_t s = 1; s <= M_; ++s) m = std::max(m, Cob(s));
        return m;
    }
    void RestaurarCoberturas() { cob_ = copia_; }

    int32_t SlotDeFila(int32_t r) const {
        return n_ <= 24 ? static_cast<int32_t>(Clave(matriz_[r], n_))
                        : BusquedaBinaria(Clave(matriz_[r], n_));
    }

    // One greedy pick; returns the row, or 0 when there was no candidate.
    int32_t ElegirSiguiente() {
        // Counts only fall during a cycle, so no row can exceed objetivo_, and the first one to
        // reach it is a best pick. The scan goes on from inicio_ because the rows before it have
        // already fallen short of the target.
        int32_t mejor = 0, candidato = 0;
        for (;;) {
            bool encontrado = false;
            for (int32_t pos = inicio_; pos <= C_; ++pos) {
                const int32_t r = orden_[pos];
                const int32_t c = Cob(SlotDeFila(r));
                if (c > mejor) {
                    mejor = c;
                    candidato = r;
                    if (c == objetivo_) {
                        inicio_ = pos + 1;
                        encontrado = true;
                        break;
                    }
                }
            }
            if (encontrado || inicio_ == 1) break;
            // No row reaches the target any more, so it drops by one and the scan restarts at the
            // front. Lowering mejor too lets an earlier row that ties with the best of the tail
            // win.
            inicio_ = 1;
            --objetivo_;
            --mejor;
        }
        if (candidato != 0) vec_ = matriz_[candidato];
        objetivo_ = mejor;
        // The counts include only rows not yet covered, so the count of the pick is exactly what
        // it adds.
        cubiertas_ += mejor;
        return candidato;
    }

    // Starts from the pick left in vec_ and discounts each conditioned neighbour not covered
    // before. With radius 0 a row covers only itself, so the earlier picks need no check.
    void MarcarCubiertas() {
        Vecindad([&] {
            if (radio_ == 0) {
                if (EsApuestaCondicionada()) DescontarVecinas();
            } else if (EsApuestaCondicionada() && EsNuevaCubierta()) {
                DescontarVecinas();
            }
        });
    }

    // Shuffles the order left by the previous cycle, not a fresh one. Without the clock the seed
    // is 1234 plus the cycle number, so ciclo_ must be advanced before the call for the sequence
    // to repeat from run to run.
    void BarajarOrden(int32_t count) {
        if (cfg_.Aleatorio) {
            gen_.SembrarReloj();
        } else {
            gen_.Reiniciar();
            gen_.Sembrar(1234 + static_cast<int64_t>(ciclo_));
        }
        for (int32_t i = 1; i <= count; ++i) {
            // A draw of 0.37 with count 10 gives floor(4.7) = 4. One draw is used for each
            // position, and another number of draws would change the later orders.
            const auto j = static_cast<int32_t>(std::floor(gen_.Siguiente() * count + 1));
            std::swap(orden_[i], orden_[j]);
        }
    }

    // Turns positions into base numbers and leaves columns 6 and 7 for the stars. The state is
    // updated before the observer is told, because an observer may read the table from it.
    void Publicar(const std::vector<std::vector<uint8_t>>& filas, int32_t k, int64_t ciclo) {
        TablaApuestas t(k, 7);
        for (int32_t i = 1; i <= k; ++i)
            for (int c = 1; c <= 5; ++c) t(i, c) = e_.NumeroBase(filas[i - 1][c - 1]);
        e_.TablaReducidas = std::move(t);
        e_.numApuestasReducidas = k;
        res_.publicado = true;
        res_.apuestas = k;
        res_.cicloResultado = ciclo;
        obs_.PublicarResultado(k, ciclo);
    }
    std::vector<uint8_t> Posiciones(int32_t r) const {
        std::vector<uint8_t> p;
        for (int c = 1; c <= 5; ++c) p.push_back(e_.TablaCondicionadas(r, c));
        return p;
    }

    void ReducirPorCoberturas() {
        if (!CalcularCoberturas()) return;
        obs_.Avance(0);
        obs_.MostrarCiclo(0);
        // One more than any possible result, so the first finished cycle is published.
        int32_t mejorTamano = C_ + 1;
        const int32_t maxInicial = GuardarCoberturas();
        const bool modoNu = cfg_.ModoNuApuestas, ciclos = cfg_.ActivarCiclos;
        for (;;) {
            elegidas_.clear();
            cubiertas_ = 0;
            int32_t k = 0;
            objetivo_ = maxInicial;
            inicio_ = 1;
            for (;;) {
                const int32_t elegida = ElegirSiguiente();
                ++k;
                // This cycle can no longer beat the best, so it is dropped before the pick is
                // stored; the size test below then publishes nothing.
                if (k >= mejorTamano) break;
                // Must come before the pick joins elegidas_, or its whole neighbourhood would look
                // covered already and nothing would be discounted.
                MarcarCubiertas();
                elegidas_.push_back(elegida);
                // The division rounds down, so 251 of 252 rows is 99 and 100 means that all are
                // covered.
                const int64_t p = int64_t{cubiertas_} * 100 / C_;
                obs_.Avance(static_cast<int>(p));
                if (obs_.Detener()) {
                    res_.detenido = true;
                    return;
                }
                // In the mode with a fixed number of bets, a single cycle stops at that number,
                // while repeated cycles go on to full coverage and look for one that fits within
                // it.
                const bool sigue = modoNu ? ((ciclos || k != nuApuestas_) && p < 100) : p < porcentaje_;
                if (!sigue) break;
            }
            ciclo_ += 1;
            obs_.MostrarCiclo(static_cast<int64_t>(ciclo_));
            if (k < mejorTamano) {
                mejorTamano = k;
                std::vector<std::vector<uint8_t>> filas;
                for (int32_t r : elegidas_) filas.push_back(Posiciones(r));
                Publicar(filas, k, static_cast<int64_t>(ciclo_));
                if (k == 1 || (modoNu && k <= nuApuestas_)) return;
            }
            RestaurarCoberturas();
            BarajarOrden(C_);
            if (!ciclos) return;
        }
    }

    // The numbers within a row are distinct, so the inner search can end at the first match. Rows
    // 1 2 3 4 5 and 1 2 3 6 7 share 3.
    int Compartidos(int32_t a, int32_t b) const {
        int s = 0;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                if (e_.TablaCondicionadas(a, i) == e_.TablaCondicionadas(b, j)) {
                    ++s;
                    break;
                }
        return s;
    }

    // Keeps a row only if it shares fewer than m numbers with every row kept before it. The first
    // row of the order is always kept, so the result depends on that order.
    void ReducirPorComparacion() {
        const int32_t U = C_;
        const int m = 5 - radio_;
        ciclo_ = 0;
        int32_t mejorTamano = U + 1;
        // Small systems ask about stopping at each row, larger ones at every thousandth.
        const int32_t e = U < 1000 ? 1 : 1000;
        const bool modoNu = cfg_.ModoNuApuestas, ciclos = cfg_.ActivarCiclos;
        while (!obs_.Detener()) {
            std::vector<int32_t> eleg{orden_[1]};
            int32_t k = 1;
            for (int32_t pos = 2; pos <= U; ++pos) {
                obs_.Avance(static_cast<int>(static_cast<double>(pos) / U * 100));
                if (pos % e == 0 && obs_.Detener()) {
                    res_.detenido = true;
                    return;
                }
                const int32_t v = orden_[pos];
                bool cubierta = false;
                for (int32_t j = 0; j < k && !cubierta; ++j) cubierta = Compartidos(eleg[j], v) >= m;
                if (cubierta) continue;
                if (modoNu && k == nuApuestas_) break;
                ++k;
                if (k > mejorTamano) break;
                eleg.push_back(v);
            }
            if (k < mejorTamano) {
                std::vector<std::vector<uint8_t>> filas;
                for (int32_t r : eleg) filas.push_back(Posiciones(r));
                mejorTamano = k;
                // The cycle counter advances only after publishing, so the current cycle is one
                // more than it.
                Publicar(filas, k, static_cast<int64_t>(ciclo_) + 1);
                if ((!modoNu && !ciclos) || k == 1 || (modoNu && k <= nuApuestas_)) return;
            }
            ciclo_ += 1;
            obs_.MostrarCiclo(static_cast<int64_t>(ciclo_));
            BarajarOrden(U);
            obs_.Avance(0);
        }
        res_.detenido = true;
    }

    // Each pick marks every row sharing at least m numbers with it, and the cycle ends once the
    // required percentage is marked. The flags go by row number, so they hold whatever the order.
    void ReducirPorPorcentaje() {
        const int32_t U = C_;
        const int m = 5 - radio_;
        ciclo_ = 0;
        int32_t mejorTamano = U + 1;
        const bool ciclos = cfg_.ActivarCiclos;
        std::vector<uint8_t> cubierta;
        while (!obs_.Detener()) {
            cubierta.assign(static_cast<std::size_t>(U) + 1, 0);
            int32_t k = 0, cubiertas = 0;
            std::vector<int32_t> eleg;
            for (int32_t pos = 1; pos <= U; ++pos) {
                obs_.Avance(static_cast<int>(static_cast<double>(pos) / U * 100));
                if (obs_.Detener()) {
                    res_.detenido = true;
                    return;
                }
                const int32_t r = orden_[pos];
                if (cubierta[r]) continue;
                cubierta[r] = 1;
                ++cubiertas;
                ++k;
                if (k > mejorTamano) break;
                eleg.push_back(r);
                for (int32_t x = 1; x <= U; ++x)
                    if (!cubierta[x] && Compartidos(r, x) >= m) {
                        cubierta[x] = 1;
                        ++cubiertas;
                    }
                // With 200 rows and 90 percent required, the cycle ends at 180 covered rows.
                if (int64_t{cubiertas} * 100 / U >= porcentaje_) break;
            }
            if (k < mejorTamano) {
                std::vector<std::vector<uint8_t>> filas;
                for (int32_t r : eleg) filas.push_back(Posiciones(r));
                mejorTamano = k;
                Publicar(filas, k, static_cast<int64_t>(ciclo_) + 1);
                if (!ciclos || k == 1) return;
            }
            ciclo_ += 1;
            obs_.MostrarCiclo(static_cast<int64_t>(ciclo_));
            obs_.Avance(0);
            BarajarOrden(U);
        }
        // The loop is left this way only when the observer asks to stop; finished runs return
        // earlier.
        res_.detenido = true;
    }

    EstadoPrograma& e_;
    ConfigReduccion& cfg_;
    ObservadorReduccion& obs_;
    ResultadoReduccion res_;

    int n_ = 0;
    int32_t C_ = 0;
    int64_t M_ = 0;
    bool completo_ = false;
    int64_t porcentaje_ = 100, nuApuestas_ = 1;
    int16_t radio_ = 0;
    double ciclo_ = 0;
    Aleatorio gen_;

    std::vector<std::vector<uint8_t>> matriz_;
    std::vector<double> claves_;
    double claveMinima_ = 32, claveMaxima_ = 0;
    std::vector<int32_t> cob_, copia_, orden_;
    std::vector<uint8_t> vec_;
    std::vector<int32_t> elegidas_;
    // The scan position and the target carry over from one pick to the next and are reset at the
    // start of each cycle, together with the covered count.
    int32_t inicio_ = 1, objetivo_ = 0, cubiertas_ = 0;
};

}  // namespace orbimalla::referencia
