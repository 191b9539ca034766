#include "reduction/reducir.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/aleatorio.h"
#include "core/combinatoria.h"
#include "reduction/arbol_maximos.h"
#include "reduction/tabla_claves.h"

namespace orbimalla {

int64_t ValorTexto(const std::string& texto) {
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    int64_t v = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i)
        if (v < int64_t{1} << 40) v = v * 10 + (texto[i] - '0');
    return negativo ? -v : v;
}

void ValidarConfigReduccion(ConfigReduccion& config) {
    if (config.Porcentaje.empty() || ValorTexto(config.Porcentaje) > 100)
        config.Porcentaje = std::string("100");
    if (config.NuApuestas.empty() || ValorTexto(config.NuApuestas) <= 0) config.NuApuestas = std::string("1");
}

int16_t RadioReduccion(int16_t tipo) {
    if (tipo < 0 || tipo > 3) return -1;
    return static_cast<int16_t>(2 * tipo);
}

MetodoReduccion ElegirMetodoReduccion(int n, const ConfigReduccion& config) {
    const int16_t tipo = config.Tipo;
    if (tipo < 0 || tipo > 3) return MetodoReduccion::Ninguno;
    const bool coberturas = n <= 24 ? tipo <= 2 : tipo <= 1;
    if (coberturas) return MetodoReduccion::Coberturas;
    if (config.ModoNuApuestas || ValorTexto(config.Porcentaje) == 100) return MetodoReduccion::Comparacion;
    return MetodoReduccion::Porcentaje;
}

namespace {

// Fix(parte / total x 100), in exact integer arithmetic.
inline int64_t PorCiento(int64_t parte, int64_t total) {
    return parte * 100 / total;
}

// Everything the three methods share: the settings, the visiting order and its reshuffle, the
// cycle counter, the result publication and the progress reports.
class Reduccion {
  public:
    Reduccion(EstadoPrograma& e, const ConfigReduccion& cfg, ObservadorReduccion& obs)
        : e_(e), cfg_(cfg), obs_(obs), C_(e.TablaCondicionadas.Filas()), n_(e.NumNumerosBase) {
        porcentaje_ = ValorTexto(cfg.Porcentaje);
        nuApuestas_ = ValorTexto(cfg.NuApuestas);
    }

    ResultadoReduccion res;

  protected:
    // Reshuffles entries 1..count of the visiting order: every entry swapped with one chosen
    // among all of them. Fixed seeds (1234 + cycles finished) make the cycles repeatable.
    void BarajarOrden(int32_t count) {
        if (cfg_.Aleatorio) {
            gen_.SembrarReloj();
        } else {
            gen_.Reiniciar();
            gen_.Sembrar(1234 + ciclo_);
        }
        if (orden_.empty()) {
            orden_.resize(static_cast<std::size_t>(C_) + 1);
            for (int32_t i = 0; i <= C_; ++i) orden_[static_cast<std::size_t>(i)] = i;
        }
        for (int32_t i = 1; i <= count; ++i) {
            auto j = static_cast<int32_t>(std::floor(gen_.Siguiente() * count + 1));
            if (j > count) j = count;  // u x count can round up to count itself
            std::swap(orden_[static_cast<std::size_t>(i)], orden_[static_cast<std::size_t>(j)]);
        }
    }

    // The rows (1-based) of the conditioned table become the reduced table, in numbers.
    void Publicar(const std::vector<int32_t>& filas, int64_t ciclo) {
        const auto k = static_cast<int32_t>(filas.size());
        TablaApuestas t(k, 7);
        for (int32_t i = 1; i <= k; ++i)
            e_.PosicionesANumeros(e_.TablaCondicionadas.Fila(filas[static_cast<std::size_t>(i - 1)]),
                                  t.Fila(i));
        e_.TablaReducidas = std::move(t);
        e_.numApuestasReducidas = k;
        res.publicado = true;
        res.apuestas = k;
        res.cicloResultado = ciclo;
        obs_.PublicarResultado(k, ciclo);
    }

    void Avance(int64_t p) {
        if (p == ultimoAvance_) return;
        ultimoAvance_ = p;
        obs_.Avance(static_cast<int>(p));
    }
    void MostrarCiclo() { obs_.MostrarCiclo(ciclo_); }
    // Shows the bar for candidate `pos` of `total` and returns the next candidate that moves it.
    int64_t AvanceDe(int64_t pos, int64_t total) {
        const int64_t p = PorCiento(pos, total);
        Avance(p);
        return ((p + 1) * total + 99) / 100;
    }
    bool Detener() {
        if (!obs_.Detener()) return false;
        res.detenido = true;
        return true;
    }

    EstadoPrograma& e_;
    const ConfigReduccion& cfg_;
    ObservadorReduccion& obs_;
    const int32_t C_;
    const int n_;
    int64_t porcentaje_ = 100;
    int64_t nuApuestas_ = 1;
    // The visiting order, 1-based: Orden(posicion) = row. The first pass visits the rows in their
    // own order, so the table is only built by the first reshuffle.
    std::vector<int32_t> orden_;
    int32_t Orden(int32_t posicion) const {
        return orden_.empty() ? posicion : orden_[static_cast<std::size_t>(posicion)];
    }
    int64_t ciclo_ = 0;
    Aleatorio gen_;
    int64_t ultimoAvance_ = -1;

  public:
    int64_t Ciclos() const { return ciclo_; }
};

// ---------------------------------------------------------------------------------------------
// The coverage method. A bet is a 5-subset of the positions 0..n-1, known by its colex rank; the
// conditioned bets are found through a rank -> row table, and their counts live in an ArbolMaximos
// laid out in visiting order. A covered flag per bet replaces the comparison with the chosen bets.

class BinomialesColex {
  public:
    BinomialesColex() {
        for (int v = 0; v <= kNumeros; ++v)
            for (int k = 0; k <= 6; ++k) b_[v][k] = static_cast<int32_t>(CoeficienteBinomialExacto(v, k));
    }
    int32_t operator()(int v, int k) const { return b_[v][k]; }
    int32_t Rango(const uint8_t* a) const {
        return b_[a[0]][1] + b_[a[1]][2] + b_[a[2]][3] + b_[a[3]][4] + b_[a[4]][5];
    }

  private:
    static int64_t CoeficienteBinomialExacto(int n, int k) {
        if (k < 0 || k > n) return 0;
        int64_t r = 1;
        for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    }
    int32_t b_[kNumeros + 1][7];
};

class MotorCoberturas : public Reduccion {
  public:
    MotorCoberturas(EstadoPrograma& e, const ConfigReduccion& cfg, ObservadorReduccion& obs)
        : Reduccion(e, cfg, obs), radio_(RadioReduccion(cfg.Tipo)) {}

    void Ejecutar() {
        Preparar();
        if (!CalcularCoberturas()) return;
        Avance(0);
        obs_.MostrarCiclo(0);
        int32_t mejorTamano = C_ + 1;
        int32_t maxInicial = 0;
        for (int32_t c : cob0_) maxInicial = std::max(maxInicial, c);
        const bool modoNu = cfg_.ModoNuApuestas, ciclos = cfg_.ActivarCiclos;
        std::vector<int32_t> elegidas;
        for (;;) {
            EmpezarCiclo();
            elegidas.clear();
            cubiertas_ = 0;
            int32_t k = 0;
            objetivo_ = maxInicial;
            inicio_ = 1;
            for (;;) {
                const int32_t pos = ElegirSiguiente();
                if (pos < 0) break;  // nothing left to cover: cannot happen while the pass goes on
                ++k;
                if (k >= mejorTamano) break;
                const int32_t fila = Orden(pos + 1);
                MarcarCubiertas(fila - 1);
                elegidas.push_back(fila);
                const int64_t p = PorCiento(cubiertas_, C_);
                Avance(p);
                if (Detener()) return;
                const bool sigue = modoNu ? ((ciclos || k != nuApuestas_) && p < 100) : p < porcentaje_;
                if (!sigue) break;
            }
            ++ciclo_;
            MostrarCiclo();
            if (k < mejorTamano) {
                mejorTamano = k;
                Publicar(elegidas, ciclo_);
                if (k == 1 || (modoNu && k <= nuApuestas_)) return;
            }
            if (!ciclos) return;
            BarajarOrden(C_);
        }
    }

  private:
    // Calls f(rank) for every bet within the radius of the bet `a` (0-based positions, ascending),
    // the bet itself excluded.
    template <class F>
    void Vecinos(const uint8_t* a, F&& f) const {
        if (radio_ < 2) return;
        for (int i = 0; i < 5; ++i) {
            uint8_t resto[4];
            for (int j = 0, t = 0; j < 5; ++j)
                if (j != i) resto[t++] = a[j];
            for (int g = 0; g <= 4; ++g) {
                int32_t base = 0;
                for (int j = 0; j < g; ++j) base += bin_(resto[j], j + 1);
                for (int j = g; j < 4; ++j) base += bin_(resto[j], j + 2);
                const int lo = g == 0 ? 0 : resto[g - 1] + 1;
                const int hi = g == 4 ? n_ - 1 : resto[g] - 1;
                for (int y = lo; y <= hi; ++y)
                    if (y != a[i]) f(base + bin_(y, g + 1));
            }
        }
        if (radio_ < 4) return;
        // Two numbers swapped: the three kept ones split the other positions into four gaps; with
        // the gaps of the two new numbers fixed, the rank is a constant plus one term for each.
        for (int i = 0; i < 5; ++i)
            for (int i2 = i + 1; i2 < 5; ++i2) {
                uint8_t resto[3];
                for (int j = 0, t = 0; j < 5; ++j)
                    if (j != i && j != i2) resto[t++] = a[j];
                const int fueraA = a[i], fueraB = a[i2];
                for (int g1 = 0; g1 <= 3; ++g1) {
                    const int lo1 = g1 == 0 ? 0 : resto[g1 - 1] + 1;
                    const int hi1 = g1 == 3 ? n_ - 1 : resto[g1] - 1;
                    for (int g2 = g1; g2 <= 3; ++g2) {
                        const int lo2 = g2 == 0 ? 0 : resto[g2 - 1] + 1;
                        const int hi2 = g2 == 3 ? n_ - 1 : resto[g2] - 1;
                        int32_t base = 0;
                        for (int j = 0; j < 3; ++j) base += bin_(resto[j], j + 1 + (g1 <= j) + (g2 <= j));
                        for (int y = lo1; y <= hi1; ++y) {
                            if (y == fueraA || y == fueraB) continue;
                            const int32_t conY = base + bin_(y, g1 + 1);
                            for (int z = g1 == g2 ? y + 1 : lo2; z <= hi2; ++z)
                                if (z != fueraA && z != fueraB) f(conY + bin_(z, g2 + 2));
                        }
                    }
                }
            }
    }

    const uint8_t* Posiciones(int32_t fila0) const {
        return pos0_.data() + 5 * static_cast<std::size_t>(fila0);
    }

    void Preparar() {
        const auto B = static_cast<std::size_t>(bin_(n_, 5));
        pos0_.resize(5 * static_cast<std::size_t>(C_));
        rango_.resize(static_cast<std::size_t>(C_));
        filaDeRango_.assign(B, -1);
        // The key table decides which rows a lookup can find. For a table in strictly ascending
        // lexicographic order (what generation and import deliver) that is every row; a row the
        // search cannot find would only ever show a count of 0.
        visible_.assign(static_cast<std::size_t>(C_), 1);
        if (!e_.SistemaCompleto) {
            TablaClaves claves;
            claves.Construir(e_.TablaCondicionadas, n_);
            for (int32_t r = 1; r <= C_; ++r)
                visible_[static_cast<std::size_t>(r - 1)] =
                    claves.BusquedaBinaria(Clave(e_.TablaCondicionadas.Fila(r), 5, n_)) != -1;
        }
        for (int32_t r = 0; r < C_; ++r) {
            uint8_t* a = pos0_.data() + 5 * static_cast<std::size_t>(r);
            // Positions mirrored (p -> n - p): the colex rank of the mirrored bet then falls as
            // the row's lexicographic place rises, so the full system's row r has rank B - r.
            for (int c = 0; c < 5; ++c) a[c] = static_cast<uint8_t>(n_ - e_.TablaCondicionadas(r + 1, 5 - c));
            rango_[static_cast<std::size_t>(r)] = bin_.Rango(a);
            if (visible_[static_cast<std::size_t>(r)])
                filaDeRango_[static_cast<std::size_t>(rango_[static_cast<std::size_t>(r)])] = r;
        }
        posDeRango_.assign(B, -1);
        cubierta_.assign(B, 0);
        rangosConsecutivos_ = e_.SistemaCompleto && static_cast<std::size_t>(C_) == B;
        for (int32_t r = 0; r < C_ && rangosConsecutivos_; ++r)
            rangosConsecutivos_ = rango_[static_cast<std::size_t>(r)] == static_cast<int32_t>(B) - 1 - r;
    }

    bool CalcularCoberturas() {
        cob0_.resize(static_cast<std::size_t>(C_));
        if (e_.SistemaCompleto) {
            // Every bet has the whole neighbourhood: one closed-form count for all.
            const int a = n_ - 5;
            int32_t t = 1;
            if (cfg_.Tipo == 1) t = 1 + 5 * a;
            if (cfg_.Tipo == 2) t = 1 + 5 * a + 10 * COMBINAT(a, 2);
            std::fill(cob0_.begin(), cob0_.end(), t);
            return true;
        }
        obs_.MostrarRecuento(true);
        for (int32_t i = 1; i <= C_; ++i) {
            if (i % 800 == 0) {
                Avance(static_cast<int64_t>(static_cast<double>(i) / C_ * 100));
                if (Detener()) {
                    obs_.MostrarRecuento(false);
                    return false;
                }
            }
            // The relation is symmetric: the bets that would count row i are those it counts.
            if (!visible_[static_cast<std::size_t>(i - 1)]) {
                cob0_[static_cast<std::size_t>(i - 1)] = 0;
                continue;
            }
            int32_t c = 1;
            Vecinos(Posiciones(i - 1),
                    [&](int32_t rz) { c += filaDeRango_[static_cast<std::size_t>(rz)] >= 0; });
            cob0_[static_cast<std::size_t>(i - 1)] = c;
        }
        return true;
    }

    void EmpezarCiclo() {
        // The first pass of a full system visits the rows in their own order, where a bet's
        // position follows from its rank alone.
        directo_ = rangosConsecutivos_ && ciclo_ == 0;
        std::vector<int32_t> hojas(static_cast<std::size_t>(C_));
        for (int32_t p = 0; p < C_; ++p) {
            const int32_t f = Orden(p + 1) - 1;
            hojas[static_cast<std::size_t>(p)] = cob0_[static_cast<std::size_t>(f)];
            if (visible_[static_cast<std::size_t>(f)])
                posDeRango_[static_cast<std::size_t>(rango_[static_cast<std::size_t>(f)])] = p;
            cubierta_[static_cast<std::size_t>(rango_[static_cast<std::size_t>(f)])] = 0;
        }
        arbol_.Construir(hojas);
    }

    // One scan of the visiting order from position `desde` (0-based): the first count reaching
    // `objetivo` while it is also a new running maximum above `umbral` ends it at once; otherwise
    // the largest count above `umbral`, at its first position. Returns the position or -1.
    int32_t Escanear(int32_t desde, int32_t umbral, int32_t objetivo, bool& salida, int32_t& mejor) {
        salida = false;
        if (objetivo > umbral) {
            const int32_t p = arbol_.PrimeroAlMenos(desde, objetivo);
            if (p >= 0 && arbol_.Valor(p) == objetivo) {
                salida = true;
                mejor = objetivo;
                return p;
            }
        }
        const int32_t m = arbol_.MaximoDesde(desde);
        if (m > umbral) {
            mejor = m;
            return arbol_.PrimeroAlMenos(desde, m);
        }
        return -1;
    }

    // The greedy pick: scan on from where the last pick stopped for a count equal to the last
    // pick's; failing that, rescan from the start one lower. Ties go to the visiting order.
    int32_t ElegirSiguiente() {
        int32_t mejor = 0;
        bool salida;
        int32_t pos = Escanear(inicio_ - 1, 0, objetivo_, salida, mejor);
        if (salida) {
            inicio_ = pos + 2;
        } else if (inicio_ != 1) {
            inicio_ = 1;
            --objetivo_;
            --mejor;
            const int32_t umbral = mejor;
            const int32_t p2 = Escanear(0, umbral, objetivo_, salida, mejor);
            if (p2 >= 0) pos = p2;
            if (salida) inicio_ = p2 + 2;
        }
        if (pos < 0) return -1;
        objetivo_ = mejor;
        cubiertas_ += mejor;
        return pos;
    }

    // Every conditioned bet within the radius of the pick that no earlier pick covered becomes
    // covered, and lowers by one the count of every conditioned bet within its radius.
    void MarcarCubiertas(int32_t fila0) {
        if (directo_)
            MarcarCubiertas<true>(fila0);
        else
            MarcarCubiertas<false>(fila0);
    }
    template <bool kDirecto>
    void MarcarCubiertas(int32_t fila0) {
        const int32_t ultimo = C_ - 1;
        auto descontar = [&](int32_t rz) {
            if constexpr (kDirecto) {
                arbol_.Decrementar(ultimo - rz);
            } else {
                const int32_t p = posDeRango_[static_cast<std::size_t>(rz)];
                if (p >= 0) arbol_.Decrementar(p);
            }
        };
        auto cubrir = [&](int32_t ry) {
            const int32_t p = posDeRango_[static_cast<std::size_t>(ry)];
            if (p < 0 || cubierta_[static_cast<std::size_t>(ry)]) return;
            cubierta_[static_cast<std::size_t>(ry)] = 1;
            arbol_.Decrementar(p);
            Vecinos(Posiciones(filaDeRango_[static_cast<std::size_t>(ry)]), descontar);
        };
        cubrir(rango_[static_cast<std::size_t>(fila0)]);
        Vecinos(Posiciones(fila0), cubrir);
    }

    const int16_t radio_;
    BinomialesColex bin_;
    std::vector<uint8_t> pos0_;         // 5 positions (0-based) per row
    std::vector<int32_t> rango_;        // colex rank per row
    std::vector<uint8_t> visible_;      // the row's key is found by the key table
    std::vector<int32_t> filaDeRango_;  // row (0-based) of a rank, -1 when not conditioned
    std::vector<int32_t> posDeRango_;   // visiting position (0-based) of a rank, -1 when not conditioned
    std::vector<uint8_t> cubierta_;     // per rank, this cycle
    std::vector<int32_t> cob0_;         // initial counts per row
    ArbolMaximos arbol_;
    bool rangosConsecutivos_ = false;  // full system: row r (0-based) has rank B - 1 - r
    bool directo_ = false;             // and the visiting order is still the identity
    int32_t inicio_ = 1, objetivo_ = 0;
    int64_t cubiertas_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The pairwise methods. Two bets share at least m numbers exactly when they have an m-subset in
// common, so the chosen bets are kept as the set of their m-subsets.

class MotorParejas : public Reduccion {
  public:
    MotorParejas(EstadoPrograma& e, const ConfigReduccion& cfg, ObservadorReduccion& obs)
        : Reduccion(e, cfg, obs), m_(5 - (e.NumNumerosBase <= 24 ? 3 : cfg.Tipo)) {}

    void Comparacion() {
        const int32_t U = C_;
        const int32_t paso = U < 1000 ? 1 : 1000;
        const bool modoNu = cfg_.ModoNuApuestas, ciclos = cfg_.ActivarCiclos;
        int32_t mejorTamano = U + 1;
        // For every number (m = 2) or pair of numbers (m = 3), the union of the chosen bets that
        // hold it: a candidate shares m numbers with some chosen bet exactly when one of its
        // numbers (pairs) has another of its numbers in that union.
        std::vector<uint64_t> unionDe(static_cast<std::size_t>(m_ == 2 ? 64 : 64 * 64), 0);
        std::vector<int32_t> elegidas;
        while (!Detener()) {
            std::fill(unionDe.begin(), unionDe.end(), 0);
            int64_t proximoAvance = 0;
            auto elegir = [&](int32_t fila) {
                const uint8_t* a = e_.TablaCondicionadas.Fila(fila);
                const uint64_t mv = Mascara(a);
                if (m_ == 2) {
                    for (int i = 0; i < 5; ++i) unionDe[a[i]] |= mv;
                } else {
                    for (int i = 0; i < 5; ++i)
                        for (int j = i + 1; j < 5; ++j)
                            unionDe[static_cast<std::size_t>(a[i]) << 6 | a[j]] |= mv;
                }
            };
            auto cubierta = [&](int32_t fila) {
                const uint8_t* a = e_.TablaCondicionadas.Fila(fila);
                const uint64_t mv = Mascara(a);
                if (m_ == 2) {
                    for (int i = 0; i < 5; ++i)
                        if (unionDe[a[i]] & (mv ^ uint64_t{1} << a[i])) return true;
                } else {
                    for (int i = 0; i < 5; ++i)
                        for (int j = i + 1; j < 5; ++j)
                            if (unionDe[static_cast<std::size_t>(a[i]) << 6 | a[j]] &
                                (mv ^ uint64_t{1} << a[i] ^ uint64_t{1} << a[j]))
                                return true;
                }
                return false;
            };
            elegidas.assign(1, Orden(1));
            elegir(Orden(1));
            int32_t k = 1;
            // Candidates to go before pos is a multiple of paso, where the stop flag is read.
            int32_t hastaServicio = (paso - 2 % paso) % paso;
            for (int32_t pos = 2; pos <= U; ++pos) {
                if (pos >= proximoAvance) proximoAvance = AvanceDe(pos, U);
                if (hastaServicio-- == 0) {
                    hastaServicio = paso - 1;
                    if (Detener()) return;
                }
                const int32_t v = Orden(pos);
                if (cubierta(v)) continue;
                if (modoNu && k == nuApuestas_) break;
                ++k;
                if (k > mejorTamano) break;
                elegidas.push_back(v);
                elegir(v);
            }
            if (k < mejorTamano) {
                mejorTamano = k;
                Publicar(elegidas, ciclo_ + 1);
                if ((!modoNu && !ciclos) || k == 1 || (modoNu && k <= nuApuestas_)) return;
            }
            ++ciclo_;
            MostrarCiclo();
            BarajarOrden(U);
            Avance(0);
        }
    }

    void Porcentaje() {
        const int32_t U = C_;
        const bool ciclos = cfg_.ActivarCiclos;
        // Rows by m-subset: the rows that share at least m numbers with a pick are the rows listed
        // under its m-subsets.
        const std::size_t cubetas = std::size_t{1} << (6 * m_);
        std::vector<int32_t> inicio(cubetas + 1, 0), lista(10 * static_cast<std::size_t>(U));
        std::array<int32_t, 10> sub;
        for (int32_t r = 1; r <= U; ++r) {
            Subconjuntos(r, sub);
            for (int32_t s : sub) ++inicio[static_cast<std::size_t>(s) + 1];
        }
        for (std::size_t i = 0; i < cubetas; ++i) inicio[i + 1] += inicio[i];
        {
            std::vector<int32_t> lleno(inicio.begin(), inicio.end() - 1);
            for (int32_t r = 1; r <= U; ++r) {
                Subconjuntos(r, sub);
                for (int32_t s : sub)
                    lista[static_cast<std::size_t>(lleno[static_cast<std::size_t>(s)]++)] = r;
            }
        }
        int32_t mejorTamano = U + 1;
        std::vector<uint8_t> cubierta;
        std::vector<int32_t> elegidas;
        while (!Detener()) {
            cubierta.assign(static_cast<std::size_t>(U) + 1, 0);
            elegidas.clear();
            int32_t k = 0;
            int64_t cubiertas = 0;
            int64_t proximoAvance = 0;
            for (int32_t pos = 1; pos <= U; ++pos) {
                if (pos >= proximoAvance) proximoAvance = AvanceDe(pos, U);
                if (Detener()) return;
                const int32_t r = Orden(pos);
                if (cubierta[static_cast<std::size_t>(r)]) continue;
                cubierta[static_cast<std::size_t>(r)] = 1;
                ++cubiertas;
                ++k;
                if (k > mejorTamano) break;
                elegidas.push_back(r);
                Subconjuntos(r, sub);
                for (int32_t s : sub)
                    for (int32_t i = inicio[static_cast<std::size_t>(s)];
                         i < inicio[static_cast<std::size_t>(s) + 1]; ++i) {
                        const int32_t x = lista[static_cast<std::size_t>(i)];
                        if (!cubierta[static_cast<std::size_t>(x)]) {
                            cubierta[static_cast<std::size_t>(x)] = 1;
                            ++cubiertas;
                        }
                    }
                if (PorCiento(cubiertas, U) >= porcentaje_) break;
            }
            if (k < mejorTamano) {
                mejorTamano = k;
                Publicar(elegidas, ciclo_ + 1);
                if (!ciclos || k == 1) return;
            }
            ++ciclo_;
            MostrarCiclo();
            Avance(0);
            BarajarOrden(U);
        }
    }

  private:
    static uint64_t Mascara(const uint8_t* a) {
        return uint64_t{1} << a[0] | uint64_t{1} << a[1] | uint64_t{1} << a[2] | uint64_t{1} << a[3] |
               uint64_t{1} << a[4];
    }

    // The C(5, m) m-subsets of row `fila` (m = 2 or 3), as indexes built from the positions.
    // For m = 2 the ten pairs fill all ten entries; for m = 3 the ten triples do.
    void Subconjuntos(int32_t fila, std::array<int32_t, 10>& sub) const {
        const uint8_t* a = e_.TablaCondicionadas.Fila(fila);
        int t = 0;
        if (m_ == 2) {
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    sub[static_cast<std::size_t>(t++)] = (a[i] - 1) << 6 | (a[j] - 1);
        } else {
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j)
                    for (int k = j + 1; k < 5; ++k)
                        sub[static_cast<std::size_t>(t++)] = (a[i] - 1) << 12 | (a[j] - 1) << 6 | (a[k] - 1);
        }
    }

    const int m_;
};

}  // namespace

ResultadoReduccion Reducir(EstadoPrograma& estado, ConfigReduccion& config, ObservadorReduccion& observador) {
    const int16_t tipo = config.Tipo;
    const int32_t C = estado.TablaCondicionadas.Filas();
    observador.MostrarInicio(tipo >= 0 && tipo <= 3 ? kTiposReduccion[tipo] : "", C);
    ValidarConfigReduccion(config);
    const MetodoReduccion metodo = ElegirMetodoReduccion(estado.NumNumerosBase, config);
    ResultadoReduccion res;
    if (C > 0) {
        if (metodo == MetodoReduccion::Coberturas) {
            MotorCoberturas motor(estado, config, observador);
            motor.Ejecutar();
            res = motor.res;
            res.ciclos = motor.Ciclos();
        } else if (metodo != MetodoReduccion::Ninguno) {
            MotorParejas motor(estado, config, observador);
            if (metodo == MetodoReduccion::Comparacion)
                motor.Comparacion();
            else
                motor.Porcentaje();
            res = motor.res;
            res.ciclos = motor.Ciclos();
        }
    }
    res.metodo = metodo;
    observador.Avance(0);
    return res;
}

}  // namespace orbimalla
