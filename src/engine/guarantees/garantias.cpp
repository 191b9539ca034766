#include "guarantees/garantias.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/combinatoria.h"
#include "core/constantes.h"
#include "core/rango_colex.h"

// The table is exact but not computed scenario by bet. For a scenario S, let s_i be the sum, over
// the i-subsets A of S, of the number of bets that contain A. A bet sharing exactly m numbers with
// S adds C(m, i) to s_i, so s_i = sum_m C(m, i) c[m], and the binomial inversion gives
// c[j] = sum_{i >= j} (-1)^(i-j) C(i, j) s_i. The counts of bets per subset of up to five numbers
// are gathered once (colex rank per size), so a scenario costs at most 31 look-ups whatever the
// number of bets.

namespace orbimalla {

namespace {

constexpr int kStopEscenarios = 300;
constexpr int kStopApuestas = 1300;
// Below this many bets their subsets are counted bet by bet; above it, once per distinct
// combination after a pass over all C(50,5) combinations.
constexpr int32_t kPocasApuestas = 100000;

// Numbers are handled as keys 50 - x (0..49), in ascending key order. Under the colex rank of the
// keys, scenarios taken in lexicographic order of their numbers read the five-subset counts one
// after another instead of jumping through 8 MB.
inline int Clave(int x) {
    return kNumeros - x;
}

// The distinct numbers 1..50 of a row as ascending keys; anything else in the row matches no
// number, so it is left out. Returns how many there are.
int ClavesValidas(const uint8_t* fila, int columnas, int* v) {
    // The usual row: strictly ascending numbers, perhaps followed by fillers.
    int m = 0;
    while (m < columnas && fila[m] >= 1 && fila[m] <= kNumeros && (m == 0 || fila[m] > fila[m - 1])) ++m;
    bool resto_invalido = true;
    for (int c = m; c < columnas; ++c) resto_invalido &= fila[c] < 1 || fila[c] > kNumeros;
    if (resto_invalido) {
        for (int i = 0; i < m; ++i) v[i] = Clave(fila[m - 1 - i]);
        return m;
    }
    m = 0;
    for (int c = 0; c < columnas; ++c) {
        const int x = fila[c];
        if (x < 1 || x > kNumeros) continue;
        const int clave = Clave(x);
        int p = m;
        while (p > 0 && v[p - 1] > clave) --p;
        if (p > 0 && v[p - 1] == clave) continue;  // repeated
        for (int q = m; q > p; --q) v[q] = v[q - 1];
        v[p] = clave;
        ++m;
    }
    return m;
}

// How many bets contain each subset of up to `kmax` numbers, by size and colex rank of the keys.
class ConteoSubconjuntos {
  public:
    explicit ConteoSubconjuntos(int kmax) : kmax_(kmax) {
        for (int t = 1; t <= kmax_; ++t)
            cuenta_[t].assign(static_cast<std::size_t>(kBinomial.c[t][kNumeros]), 0);
    }

    // Returns false when stopped.
    bool Contar(const TablaApuestas& tabla, int32_t apuestas, Progreso& progreso) {
        int v[5];
        const int columnas = std::min(tabla.Columnas(), kNumerosPorApuesta);
        if (apuestas < kPocasApuestas) {
            for (int32_t b = 1; b <= apuestas; ++b) {
                if (b % kStopApuestas == 0 && progreso.Detener()) return false;
                Sumar(v, ClavesValidas(tabla.Fila(b), columnas, v), 1);
            }
            return true;
        }
        // Many bets: five-number bets go first into the five-subset counts alone (one store per
        // bet, however many rows repeat a combination with other stars); their smaller subsets
        // are added from those counts afterwards, once per distinct combination.
        std::vector<int32_t> cinco(static_cast<std::size_t>(kMaximoCombinaciones), 0);
        for (int32_t b = 1; b <= apuestas; ++b) {
            if (b % kStopApuestas == 0 && progreso.Detener()) return false;
            const int m = ClavesValidas(tabla.Fila(b), columnas, v);
            if (m == 5) {
                ++cinco[static_cast<std::size_t>(RangoColex(v, 31u))];
            } else {
                Sumar(v, m, 1);
            }
        }
        int32_t r = 0;
        for (v[4] = 4; v[4] < kNumeros; ++v[4])
            for (v[3] = 3; v[3] < v[4]; ++v[3])
                for (v[2] = 2; v[2] < v[3]; ++v[2])
                    for (v[1] = 1; v[1] < v[2]; ++v[1])
                        for (v[0] = 0; v[0] < v[1]; ++v[0], ++r)
                            if (const int32_t w = cinco[static_cast<std::size_t>(r)]) Sumar(v, 5, w);
        return true;
    }

    // s[t], t = 1..m: the sum over the t-subsets of the scenario (m ascending keys) of the bets
    // that contain them.
    void Sumas(const int* v, int m, std::array<int64_t, 6>& s) const {
        const auto& c1 = kBinomial.c[1];
        const auto& c2 = kBinomial.c[2];
        const auto& c3 = kBinomial.c[3];
        const auto& c4 = kBinomial.c[4];
        const int32_t* n1 = cuenta_[1].data();
        int64_t x = 0;
        for (int a = 0; a < m; ++a) x += n1[c1[v[a]]];
        s[1] = x;
        if (m < 2) return;
        const int32_t* n2 = cuenta_[2].data();
        x = 0;
        for (int b = 1; b < m; ++b)
            for (int a = 0; a < b; ++a) x += n2[v[a] + c2[v[b]]];
        s[2] = x;
        if (m < 3) return;
        const int32_t* n3 = cuenta_[3].data();
        x = 0;
        for (int c = 2; c < m; ++c)
            for (int b = 1; b < c; ++b)
                for (int a = 0; a < b; ++a) x += n3[v[a] + c2[v[b]] + c3[v[c]]];
        s[3] = x;
        if (m < 4) return;
        const int32_t* n4 = cuenta_[4].data();
        x = 0;
        for (int d = 3; d < m; ++d)
            for (int c = 2; c < d; ++c)
                for (int b = 1; b < c; ++b)
                    for (int a = 0; a < b; ++a) x += n4[v[a] + c2[v[b]] + c3[v[c]] + c4[v[d]]];
        s[4] = x;
        if (m < 5) return;
        s[5] = cuenta_[5][static_cast<std::size_t>(RangoColex(v, 31u))];
    }

  private:
    void Sumar(const int* v, int m, int32_t w) {
        const unsigned todos = (1u << m) - 1;
        for (unsigned mask = 1; mask <= todos; ++mask) {
            const int t = std::popcount(mask);
            if (t <= kmax_) cuenta_[t][static_cast<std::size_t>(RangoColex(v, mask))] += w;
        }
    }

    int kmax_;
    std::array<std::vector<int32_t>, 6> cuenta_;
};

// Returns the scenario's best match, -1 when there are no bets at all.
int Clasificar(const std::array<int64_t, 6>& c, ResultadoGarantias& r) {
    int mejor = 5;
    while (mejor >= 0 && c[static_cast<std::size_t>(mejor)] == 0) --mejor;
    if (mejor < 0) return mejor;  // no bets: the scenario belongs to no row
    FilaGarantia& f = r.filas[static_cast<std::size_t>(mejor)];
    ++f.escenarios;
    for (int j = 0; j <= mejor; ++j) {
        const auto x = static_cast<int32_t>(c[static_cast<std::size_t>(j)]);
        auto& mn = f.minimo[static_cast<std::size_t>(j)];
        auto& mx = f.maximo[static_cast<std::size_t>(j)];
        if (x < mn) mn = x;
        if (x > mx) mx = x;
    }
    return mejor;
}

}  // namespace

void ResultadoGarantias::Reiniciar(int nuevoNivel) {
    filas = {};
    porcentajes = {};
    nivel = nuevoNivel;
    escenarios = 0;
    completo = false;
}

void CalcularPorcentajes(ResultadoGarantias& r) {
    double p = 0.0;
    for (int nivel = 5; nivel >= 0; --nivel) {
        // With no scenarios there is nothing to divide by: every percentage stays 0.
        if (r.escenarios > 0) p += r.filas[static_cast<std::size_t>(nivel)].escenarios * 100.0 / r.escenarios;
        r.porcentajes[static_cast<std::size_t>(nivel)] = p;
    }
}

bool EvaluarGarantias(const TablaApuestas& tabla_escenarios, int32_t escenarios, int k,
                      const TablaApuestas& tabla_apuestas, int32_t apuestas, Progreso& progreso,
                      ResultadoGarantias& resultado, std::vector<uint8_t>* mejores) {
    k = std::clamp(k, 1, 5);
    resultado.Reiniciar(k);
    escenarios = std::clamp(escenarios, 0, tabla_escenarios.Filas());
    apuestas = std::clamp(apuestas, 0, tabla_apuestas.Filas());

    if (mejores) mejores->assign(static_cast<std::size_t>(escenarios), 0);
    ConteoSubconjuntos conteo(k);
    if (!conteo.Contar(tabla_apuestas, apuestas, progreso)) return false;

    const int columnas = std::min(tabla_escenarios.Columnas(), k);
    int ultimo = -1;
    int v[5];
    for (int32_t i = 1; i <= escenarios; ++i) {
        if (i % kStopEscenarios == 0) {
            const int pct = static_cast<int>(static_cast<int64_t>(i) * 100 / escenarios);
            if (pct != ultimo) progreso.Avance(ultimo = pct);
            if (progreso.Detener()) return false;
        }
        const int m = ClavesValidas(tabla_escenarios.Fila(i), columnas, v);
        std::array<int64_t, 6> s{};
        s[0] = apuestas;
        conteo.Sumas(v, m, s);
        std::array<int64_t, 6> c{};
        for (int j = 0; j <= m; ++j) {
            int64_t x = 0;
            for (int t = j; t <= m; ++t) {
                const int64_t termino = kBinomial.c[j][t] * s[static_cast<std::size_t>(t)];
                x += (t - j) % 2 == 0 ? termino : -termino;
            }
            c[static_cast<std::size_t>(j)] = x;
        }
        const int mejor = Clasificar(c, resultado);
        if (mejores && mejor > 0) (*mejores)[static_cast<std::size_t>(i - 1)] = static_cast<uint8_t>(mejor);
    }
    resultado.escenarios = escenarios;
    CalcularPorcentajes(resultado);
    resultado.completo = true;
    return true;
}

void GenerarEscenarios(const EstadoPrograma& estado, SistemaGarantias sistema, int k,
                       TablaApuestas& destino) {
    const int n = estado.NumNumerosBase;
    switch (sistema) {
        case SistemaGarantias::Total: {
            k = std::clamp(k, 1, 5);
            const int32_t filas = GenerarCombinaciones(n, k, kNumerosPorApuesta, destino);
            uint8_t* d = destino.Datos();
            for (int64_t i = 0; i < static_cast<int64_t>(filas) * kNumerosPorApuesta; ++i)
                if (d[i] != kRelleno) d[i] = estado.NumeroBase(d[i]);
            break;
        }
        case SistemaGarantias::Importado: {
            const int32_t filas = std::clamp(estado.NumApuestasImportadas, 0, estado.TablaImportadas.Filas());
            destino.Redimensionar(filas, kNumerosPorApuesta, TablaApuestas::Inicio::SinInicializar);
            const int columnas = std::min(estado.TablaImportadas.Columnas(), kNumerosPorApuesta);
            for (int32_t f = 1; f <= filas; ++f)
                for (int c = 1; c <= kNumerosPorApuesta; ++c)
                    destino(f, c) = c <= columnas ? estado.TablaImportadas(f, c) : kRelleno;
            break;
        }
        case SistemaGarantias::Condicionado: {
            const int32_t filas =
                std::clamp(estado.NumApuestasCondicionadas, 0, estado.TablaCondicionadas.Filas());
            destino.Redimensionar(filas, kNumerosPorApuesta, TablaApuestas::Inicio::SinInicializar);
            const int columnas = std::min(estado.TablaCondicionadas.Columnas(), kNumerosPorApuesta);
            const int base = std::min<int>(n, static_cast<int>(estado.numerosBaseDatos.size()));
            for (int32_t f = 1; f <= filas; ++f)
                for (int c = 1; c <= kNumerosPorApuesta; ++c) {
                    const int p = c <= columnas ? estado.TablaCondicionadas(f, c) : 0;
                    destino(f, c) = p >= 1 && p <= base ? estado.NumeroBase(p) : kRelleno;
                }
            break;
        }
    }
}

int32_t CuentaEscenarios(const EstadoPrograma& estado, SistemaGarantias sistema, int k) {
    switch (sistema) {
        case SistemaGarantias::Total:
            return static_cast<int32_t>(Combinaciones(estado.NumNumerosBase, std::clamp(k, 1, 5)));
        case SistemaGarantias::Importado:
            return estado.NumApuestasImportadas;
        case SistemaGarantias::Condicionado:
            return estado.NumApuestasCondicionadas;
    }
    return 0;
}

bool CalcularGarantias(const EstadoPrograma& estado, SistemaGarantias sistema, int k, Progreso& progreso,
                       ResultadoGarantias& resultado, TablaApuestas& escenarios) {
    if (sistema != SistemaGarantias::Total) k = 5;
    k = std::clamp(k, 1, 5);
    resultado.Reiniciar(k);
    GenerarEscenarios(estado, sistema, k, escenarios);
    return EvaluarGarantias(escenarios, escenarios.Filas(), k, estado.TablaReducidas,
                            estado.TablaReducidas.Filas(), progreso, resultado);
}

}  // namespace orbimalla
