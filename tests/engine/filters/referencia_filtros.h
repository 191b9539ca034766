/*
 * Checks bets of five numbers against filter settings and marks the ones that fail. Ejecutar picks
 * the passes, each pass hands a yes/no test to Recorrer, and Recorrer runs that test on the
 * unmarked rows, then marks and counts the failures. The marks are shared by all passes, so a bet
 * is counted once, by the first pass that rejects it; pass order changes the counts but not the
 * final marks. The marks must already match the table's rows, and they are not cleared here.
 */
#pragma once
// The ten filter passes written the plain way: bet by bet, every number looked up through
// NumerosBase, one walk of the table per group, figures found through their text of digits, gaps
// sorted with the program's own quicksort. Slow on purpose; the engine is compared with it.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tabla_apuestas.h"
#include "filters/config_filtros.h"
#include "filters/filtrar_apuestas.h"

namespace orbimalla::referencia {

// A set with no entry switched on means "no restriction", not "reject everything". Passes ask this
// before they index the set, which is read by hit count 0..5.
inline bool Activo(const ConjuntoAciertos& a) {
    for (int k = 0; k <= 5; ++k)
        if (a.v[k] != 0) return true;
    return false;
}

// Same rule for figures; figure k is stored at v[k - 1], hence the "- 1" wherever Figura's result
// is used as an index.
inline bool Activo(const ConjuntoFiguras& f) {
    for (int k = 0; k < 7; ++k)
        if (f.v[k] != 0) return true;
    return false;
}

inline bool TieneNumeros(const ConjuntoNumeros& s) {
    for (int k = 0; k < 50; ++k)
        if (s.v[k] != 0) return true;
    return false;
}

// Sizes of the non-empty classes written as digits; k = length; "4" decides k = 2, "3" k = 3.
inline int Figura(const int* tamanos, int clases) {
    // With five numbers split into classes, {1, 2, 1, 0, 1} gives "1211", length 4, figure 6; {3,
    // 0, 2, 0, 0} gives "32", which has no 4, so figure 3. Five classes of one number fall to the
    // default, figure 7.
    std::string texto;
    for (int i = 0; i < clases; ++i)
        if (tamanos[i] != 0) texto += std::to_string(tamanos[i]);
    switch (texto.size()) {
        case 1:
            return 1;
        case 2:
            return texto.find('4') != std::string::npos ? 2 : 3;
        case 3:
            return texto.find('3') != std::string::npos ? 4 : 5;
        case 4:
            return 6;
        default:
            return 7;
    }
}

// Recursive quicksort of a[lo..hi]: middle pivot (index rounded half to even), two inward indices.
inline void Ordenar(double* a, int& lo, int& hi) {
    int i = lo;
    int j = hi;
    // Half to even matters for the choice of pivot: for 1..4 the middle 2.5 becomes index 2, for
    // 1..2 the middle 1.5 also becomes 2.
    const double pivote = a[static_cast<int>(std::nearbyint((lo + hi) / 2.0))];
    while (i <= j) {
        while (a[i] < pivote) ++i;
        while (a[j] > pivote) --j;
        // Equal indices also swap and step, otherwise the loop would never end once both stand on
        // the pivot.
        if (i <= j) {
            std::swap(a[i], a[j]);
            ++i;
            --j;
        }
    }
    if (lo < j) Ordenar(a, lo, j);
    if (i < hi) Ordenar(a, i, hi);
}

// Keeps references only, so the table, base numbers, marks and settings must outlive the object.
// Of these, only the marks are written.
class Filtros {
  public:
    Filtros(const TablaApuestas& tabla, const std::vector<uint8_t>& numeros_base, MarcasEliminacion& marcas,
            const ConfigFiltros& config)
        : tabla_(tabla), base_(numeros_base), marcas_(marcas), c_(config) {}

    // The passes of the switched-on filters in the given order; returns the ten counts.
    std::array<int32_t, kNumFiltros> Ejecutar(const FiltrosActivados& activados,
                                              const std::array<int, kNumFiltros>& orden = kOrdenFiltros) {
        // Indexed by filter number, not by place in the order; filters that are switched off stay
        // at 0.
        std::array<int32_t, kNumFiltros> cuentas{};
        for (int i : orden)
            if (activados[i]) cuentas[i] = Pasada(i);
        return cuentas;
    }

    int32_t Pasada(int filtro) {
        switch (filtro) {
            case 0:
                return AltosBajos();
            case 1:
                return Decenas();
            case 2:
                return Distancias();
            case 3:
                return Grupos();
            case 4:
                return ParesImpares();
            case 5:
                return Seguidos();
            case 6:
                return Sumas();
            case 7:
                return Terminaciones();
            case 8:
                return GruposRelacionados();
            default:
                return Posiciones();
        }
    }

  private:
    int N() const { return tabla_.Filas(); }
    // The table holds 1-based positions in the base, not the numbers themselves. With a base
    // starting 3, 7, 9, a stored 2 means the number 7. Both b and j are 1-based too.
    int X(int32_t b, int j) const { return base_[tabla_(b, j) - 1]; }

    // One walk of the table; `falla(b)` decides whether bet b is rejected.
    template <class Falla>
    int32_t Recorrer(Falla falla) {
        int32_t cuenta = 0;
        for (int32_t b = 1; b <= N(); ++b) {
            if (b % 2000 == 0) {
                // the user interface would process its pending events here
            }
            // Rows marked by an earlier pass, or before the run, are neither tested nor counted
            // again.
            if (marcas_[b] != 0) continue;
            if (falla(b)) {
                marcas_[b] = 1;
                cuenta = cuenta + 1;
            }
        }
        return cuenta;
    }

    int32_t AltosBajos() {
        const bool altos = Activo(c_.Altos);
        const bool bajos = Activo(c_.Bajos);
        return Recorrer([&](int32_t b) {
            // High means 25 or more, and the low count is whatever remains of five. For 3, 12, 25,
            // 31, 40, h is 3 and l is 2, so Altos must allow 3 and Bajos must allow 2, each only
            // if active.
            int h = 0;
            for (int j = 1; j <= 5; ++j)
                if (X(b, j) >= 25) h = h + 1;
            const int l = 5 - h;
            if (altos && c_.Altos.v[h] == 0) return true;
            if (bajos && c_.Bajos.v[l] == 0) return true;
            return false;
        });
    }

    int32_t Decenas() {
        const ConjuntoAciertos* d[5] = {&c_.Decena0109, &c_.Decena1019, &c_.Decena2029, &c_.Decena3039,
                                        &c_.Decena4050};
        bool activa[5];
        for (int k = 0; k < 5; ++k) activa[k] = Activo(*d[k]);
        const bool figuras = Activo(c_.FigurasDecenas);
        return Recorrer([&](int32_t b) {
            // The classes are uneven: the first holds 1..9, the last everything from 40 up,
            // including 50.
            int cuenta[5] = {0, 0, 0, 0, 0};
            for (int j = 1; j <= 5; ++j) {
                const int x = X(b, j);
                if (x <= 9)
                    cuenta[0]++;
                else if (x <= 19)
                    cuenta[1]++;
                else if (x <= 29)
                    cuenta[2]++;
                else if (x <= 39)
                    cuenta[3]++;
                else
                    cuenta[4]++;
            }
            if (figuras && c_.FigurasDecenas.v[Figura(cuenta, 5) - 1] == 0) return true;
            for (int k = 0; k < 5; ++k)
                if (activa[k] && d[k]->v[cuenta[k]] == 0) return true;
            return false;
        });
    }

    int32_t Distancias() {
        const int16_t r[5][2] = {{c_.Distancia12Minima, c_.Distancia12Maxima},
                                 {c_.Distancia23Minima, c_.Distancia23Maxima},
                                 {c_.Distancia34Minima, c_.Distancia34Maxima},
                                 {c_.Distancia45Minima, c_.Distancia45Maxima},
                                 {c_.Distancia15Minima, c_.Distancia15Maxima}};
        return Recorrer([&](int32_t b) {
            double g[5];  // g[1..4]
            for (int k = 1; k <= 4; ++k) g[k] = X(b, k + 1) - X(b, k);
            // Taken from the numbers themselves, so sorting the gaps does not affect it.
            const int t = X(b, 5) - X(b, 1);
            // After sorting, the ranges apply by size instead of position. For 3, 8, 10, 20, 21
            // the gaps 5, 2, 10, 1 become 1, 2, 5, 10, and the 1-2 range then checks the smallest
            // gap.
            if (c_.DistanciasOrdenadas == 1) {
                int lo = 1;
                int hi = 4;
                Ordenar(g, lo, hi);
            }
            for (int k = 0; k < 4; ++k) {
                // Only a pair of zeros turns a range off; 0..12 is still checked.
                const bool activo = r[k][0] != 0 || r[k][1] != 0;
                if (activo && (g[k + 1] < r[k][0] || g[k + 1] > r[k][1])) return true;
            }
            const bool activo = r[4][0] != 0 || r[4][1] != 0;
            return activo && (t < r[4][0] || t > r[4][1]);
        });
    }

    int32_t Grupos() {
        int32_t total = 0;
        for (int g = 0; g < kNumGrupos; ++g) {
            const Grupo& grupo = c_.Grupos[g];
            std::vector<int> lista;
            for (int n = 1; n <= 50; ++n)
                if (grupo.Numeros.v[n - 1] != 0) lista.push_back(n);
            // A group without numbers is skipped, and later groups still run. A group with numbers
            // but no allowed hit count rejects every bet that is still unmarked.
            if (lista.empty()) continue;
            total += Recorrer([&](int32_t b) {
                int h = 0;
                for (int n : lista)
                    for (int j = 1; j <= 5; ++j)
                        if (X(b, j) == n) {
                            h = h + 1;
                            break;
                        }
                return grupo.Aciertos.v[h] == 0;
            });
        }
        return total;
    }

    int32_t GruposRelacionados() {
        int32_t total = 0;
        for (int g = 0; g < kNumGruposRelacionados; ++g) {
            const GrupoRelacionado& gr = c_.GruposRelacionados[g];
            // The subgroups with numbers, in slot order (normally slots 1..c).
            std::vector<const ConjuntoNumeros*> sub;
            for (int k = 0; k < 4; ++k)
                if (TieneNumeros(gr.Subgrupos[k])) sub.push_back(&gr.Subgrupos[k]);
            const int c = static_cast<int>(sub.size());
            // Unlike the plain groups, the first related group without subgroups ends the whole
            // pass, so groups after a gap are never applied.
            if (c == 0) return total;
            std::vector<int> bloques;
            for (int k = 0; k < 4; ++k)
                if (Activo(gr.Condiciones[k])) bloques.push_back(k);
            const int m = static_cast<int>(bloques.size());
            total += Recorrer([&](int32_t b) {
                // Subgroups may overlap, so one number can add a hit to several of them.
                int h[4] = {0, 0, 0, 0};
                for (int s = 0; s < c; ++s)
                    for (int j = 1; j <= 5; ++j)
                        if (sub[s]->v[X(b, j) - 1] != 0) h[s] = h[s] + 1;
                // A group with subgroups but no active condition rejects every unmarked bet.
                if (m < 1 || m > 4) return true;
                bool usado[4] = {false, false, false, false};
                return !Asignar(gr, bloques, 0, h, c, usado);
            });
        }
        return total;
    }

    // Slots for conditions j..m-1: each in the order 1..c, skipping slots already taken.
    static bool Asignar(const GrupoRelacionado& gr, const std::vector<int>& bloques, int j, const int* h,
                        int c, bool* usado) {
        // Every condition has its own subgroup, so the bet passes. With more conditions than
        // subgroups this is never reached.
        if (j == static_cast<int>(bloques.size())) return true;
        for (int s = 0; s < c; ++s) {
            if (usado[s]) continue;
            if (gr.Condiciones[bloques[j]].v[h[s]] == 0) continue;
            usado[s] = true;
            if (Asignar(gr, bloques, j + 1, h, c, usado)) return true;
            // Frees the slot so that an earlier choice can be revised. With hits {1, 0}, a first
            // condition allowing 0 or 1 takes slot 0; a second allowing only 1 then fails on slot
            // 1, so the first moves to slot 1 and the second gets slot 0.
            usado[s] = false;
        }
        return false;
    }

    int32_t ParesImpares() {
        // With nothing to check the table is not walked at all.
        if (!Activo(c_.ParesActivos)) return 0;
        return Recorrer([&](int32_t b) {
            int e = 0;
            for (int j = 1; j <= 5; ++j)
                if (X(b, j) % 2 == 0) e = e + 1;
            return c_.ParesActivos.v[e] == 0;
        });
    }

    int32_t Seguidos() {
        const bool seguidos = Activo(c_.NumerosSeguidos);
        const bool figuras = Activo(c_.FigurasSeguidos);
        if (!seguidos && !figuras) return 0;
        return Recorrer([&](int32_t b) {
            // Run lengths, with r the index of the current run. Relies on ascending rows: 4, 5, 6,
            // 20, 21 gives runs 3 and 2, so the longest is 3 and the figure is 3. A bet with no
            // neighbours has a longest run of 1, never 0.
            int runs[5] = {1, 0, 0, 0, 0};
            int r = 0;
            for (int j = 2; j <= 5; ++j) {
                if (X(b, j) == X(b, j - 1) + 1)
                    runs[r] = runs[r] + 1;
                else {
                    r = r + 1;
                    runs[r] = 1;
                }
            }
            int m = 0;
            for (int k = 0; k <= r; ++k)
                if (runs[k] > m) m = runs[k];
            if (figuras && c_.FigurasSeguidos.v[Figura(runs, r + 1) - 1] == 0) return true;
            if (seguidos && c_.NumerosSeguidos.v[m] == 0) return true;
            return false;
        });
    }

    int32_t Sumas() {
        bool alguno = false;
        for (const Intervalo& iv : c_.Intervalos)
            if (iv.SumaMinima != 0 || iv.SumaMaxima != 0) alguno = true;
        // Needed because the walk rejects any sum that no active interval accepts; without this
        // exit, having no intervals would reject every bet.
        if (!alguno) return 0;
        return Recorrer([&](int32_t b) {
            int s = 0;
            for (int j = 1; j <= 5; ++j) s = s + X(b, j);
            // One matching interval is enough. With 60..200 and 30..45 active, a sum of 40 passes
            // and 50 is rejected.
            for (const Intervalo& iv : c_.Intervalos) {
                if (iv.SumaMinima == 0 && iv.SumaMaxima == 0) continue;
                if (iv.SumaMinima <= s && s <= iv.SumaMaxima) return false;
            }
            return true;
        });
    }

    int32_t Terminaciones() {
        bool digito[10];
        for (int d = 0; d < 10; ++d) digito[d] = Activo(c_.TerminadosEn[d]);
        const bool figuras = Activo(c_.FigurasTerminaciones);
        return Recorrer([&](int32_t b) {
            // For 10, 20, 25, 31, 49 the last digits are 0, 0, 5, 1, 9: digit 0 counts twice, the
            // figure is 6 and the digit sum is 15.
            int r[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            int s = 0;
            for (int j = 1; j <= 5; ++j) {
                r[X(b, j) % 10]++;
                s = s + X(b, j) % 10;
            }
            if (figuras && c_.FigurasTerminaciones.v[Figura(r, 10) - 1] == 0) return true;
            // These limits have no off state, unlike the sets around them. Five digits add up to
            // at most 45, so 0..45 lets every bet through.
            if (s < c_.SumaTerminacionesMinimo || s > c_.SumaTerminacionesMaximo) return true;
            for (int d = 0; d <= 9; ++d)
                if (digito[d] && c_.TerminadosEn[d].v[r[d]] == 0) return true;
            return false;
        });
    }

    int32_t Posiciones() {
        bool activa[5];
        // A position with an empty set accepts any number; otherwise the number in that column
        // must belong to the set.
        for (int p = 0; p < 5; ++p) activa[p] = TieneNumeros(c_.Bola[p]);
        return Recorrer([&](int32_t b) {
            for (int p = 1; p <= 5; ++p)
                if (activa[p - 1] && c_.Bola[p - 1].v[X(b, p) - 1] == 0) return true;
            return false;
        });
    }

    const TablaApuestas& tabla_;
    const std::vector<uint8_t>& base_;
    MarcasEliminacion& marcas_;
    const ConfigFiltros& c_;
};

}  // namespace orbimalla::referencia
