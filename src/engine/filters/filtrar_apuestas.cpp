#include "filters/filtrar_apuestas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orbimalla {

std::string TextoPasoFiltro(int filtro, int16_t idioma) {
    const std::string paso = std::to_string(filtro + 1);
    if (EsEspanol(idioma)) return "Filtrando ... Paso " + paso;
    if (filtro == 0) return "Filtering .. S1";
    return "Filtering ... Step " + paso;
}

namespace {

int Figura(const int* tamanos, int clases) {
    std::string texto;
    for (int i = 0; i < clases; ++i)
        if (tamanos[i] > 0) texto += static_cast<char>('0' + tamanos[i]);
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

class Pasada {
  public:
    Pasada(EstadoPrograma& e, const ConfigFiltros& c, Progreso& p) : e_(e), c_(c), p_(p) {}
    bool detenido = false;

    template <class Falla>
    int32_t Recorrer(Falla falla) {
        int32_t cuenta = 0;
        const int32_t n = e_.TablaIniciales.Filas();
        for (int32_t b = 1; b <= n && !detenido; ++b) {
            if (b % kApuestasPorServicio == 0) {
                p_.Avance(static_cast<int>(int64_t{b} * 100 / n));
                if (p_.Detener()) {
                    detenido = true;
                    break;
                }
            }
            if (e_.Marcas[b] != 0) continue;
            int x[5];
            for (int j = 0; j < 5; ++j) x[j] = e_.NumeroBase(e_.TablaIniciales(b, j + 1));
            if (falla(x)) {
                e_.Marcas[b] = 1;
                ++cuenta;
            }
        }
        return cuenta;
    }

    int32_t Filtro(int i);

  private:
    EstadoPrograma& e_;
    const ConfigFiltros& c_;
    Progreso& p_;
};

int32_t Pasada::Filtro(int i) {
    const ConfigFiltros& c = c_;
    switch (i) {
        case kAltosBajos:
            return Recorrer([&](const int* x) {
                int h = 0;
                for (int j = 0; j < 5; ++j) h += x[j] >= 25;
                return (!c.Altos.Vacio() && !c.Altos.Permite(h)) ||
                       (!c.Bajos.Vacio() && !c.Bajos.Permite(5 - h));
            });
        case kDecenas:
            return Recorrer([&](const int* x) {
                int t[5] = {};
                for (int j = 0; j < 5; ++j) ++t[std::min(x[j] / 10, 4)];
                if (!c.FigurasDecenas.Vacio() && !c.FigurasDecenas.Permite(Figura(t, 5))) return true;
                const ConjuntoAciertos* d[5] = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039,
                                                &c.Decena4050};
                for (int k = 0; k < 5; ++k)
                    if (!d[k]->Vacio() && !d[k]->Permite(t[k])) return true;
                return false;
            });
        case kDistancias:
            return Recorrer([&](const int* x) {
                int g[4] = {x[1] - x[0], x[2] - x[1], x[3] - x[2], x[4] - x[3]};
                if (c.DistanciasOrdenadas == 1) std::sort(g, g + 4);
                const int16_t r[5][2] = {{c.Distancia12Minima, c.Distancia12Maxima},
                                         {c.Distancia23Minima, c.Distancia23Maxima},
                                         {c.Distancia34Minima, c.Distancia34Maxima},
                                         {c.Distancia45Minima, c.Distancia45Maxima},
                                         {c.Distancia15Minima, c.Distancia15Maxima}};
                for (int k = 0; k < 5; ++k) {
                    const int v = k < 4 ? g[k] : x[4] - x[0];
                    if ((r[k][0] != 0 || r[k][1] != 0) && (v < r[k][0] || v > r[k][1])) return true;
                }
                return false;
            });
        case kGrupos: {
            int32_t total = 0;
            for (const Grupo& grupo : c.Grupos) {
                if (grupo.Numeros.Vacio()) continue;
                total += Recorrer([&](const int* x) {
                    int h = 0;
                    for (int j = 0; j < 5; ++j) h += grupo.Numeros.Contiene(x[j]);
                    return !grupo.Aciertos.Permite(h);
                });
            }
            return total;
        }
        case kGruposRelacionados: {
            int32_t total = 0;
            for (const GrupoRelacionado& gr : c.GruposRelacionados) {
                const ConjuntoNumeros* sub[4];
                int nsub = 0;
                for (const auto& s : gr.Subgrupos)
                    if (!s.Vacio()) sub[nsub++] = &s;
                if (nsub == 0) break;
                const ConjuntoAciertos* cond[4];
                int m = 0;
                for (const auto& k : gr.Condiciones)
                    if (!k.Vacio()) cond[m++] = &k;
                total += Recorrer([&](const int* x) {
                    int h[4];
                    for (int s = 0; s < nsub; ++s) {
                        h[s] = 0;
                        for (int j = 0; j < 5; ++j) h[s] += sub[s]->Contiene(x[j]);
                    }
                    if (m == 0 || m > nsub) return true;
                    bool usado[4] = {};
                    auto buscar = [&](auto& self, int j) -> bool {
                        if (j >= m) return true;
                        for (int s = 0; s < nsub; ++s) {
                            if (usado[s] || !cond[j]->Permite(h[s])) continue;
                            usado[s] = true;
                            if (self(self, j + 1)) return true;
                            usado[s] = false;
                        }
                        return false;
                    };
                    return !buscar(buscar, 0);
                });
            }
            return total;
        }
        case kParesImpares:
            if (c.ParesActivos.Vacio()) return 0;
            return Recorrer([&](const int* x) {
                int e = 0;
                for (int j = 0; j < 5; ++j) e += x[j] % 2 == 0;
                return !c.ParesActivos.Permite(e);
            });
        case kSeguidos:
            if (c.NumerosSeguidos.Vacio() && c.FigurasSeguidos.Vacio()) return 0;
            return Recorrer([&](const int* x) {
                int runs[5] = {1};
                int r = 0;
                for (int j = 1; j < 5; ++j) {
                    if (x[j] == x[j - 1] + 1)
                        ++runs[r];
                    else
                        runs[++r] = 1;
                }
                const int m = *std::max_element(runs, runs + r + 1);
                if (!c.FigurasSeguidos.Vacio() && !c.FigurasSeguidos.Permite(Figura(runs, r + 1)))
                    return true;
                return !c.NumerosSeguidos.Vacio() && !c.NumerosSeguidos.Permite(m);
            });
        case kSumas: {
            bool alguno = false;
            for (const auto& iv : c.Intervalos) alguno = alguno || iv.SumaMinima != 0 || iv.SumaMaxima != 0;
            if (!alguno) return 0;
            return Recorrer([&](const int* x) {
                const int s = x[0] + x[1] + x[2] + x[3] + x[4];
                for (const auto& iv : c.Intervalos)
                    if ((iv.SumaMinima != 0 || iv.SumaMaxima != 0) && iv.SumaMinima <= s &&
                        s <= iv.SumaMaxima)
                        return false;
                return true;
            });
        }
        case kTerminaciones:
            return Recorrer([&](const int* x) {
                int r[10] = {};
                int s = 0;
                for (int j = 0; j < 5; ++j) {
                    ++r[x[j] % 10];
                    s += x[j] % 10;
                }
                if (!c.FigurasTerminaciones.Vacio() && !c.FigurasTerminaciones.Permite(Figura(r, 10)))
                    return true;
                if (s < c.SumaTerminacionesMinimo || s > c.SumaTerminacionesMaximo) return true;
                for (int d = 0; d < 10; ++d)
                    if (!c.TerminadosEn[d].Vacio() && !c.TerminadosEn[d].Permite(r[d])) return true;
                return false;
            });
        case kPosiciones:
            return Recorrer([&](const int* x) {
                for (int p = 0; p < 5; ++p)
                    if (!c.Bola[p].Vacio() && !c.Bola[p].Contiene(x[p])) return true;
                return false;
            });
    }
    return 0;
}

}  // namespace

int32_t FiltrarApuestas(EstadoPrograma& estado, const ConfigFiltros& config,
                        const FiltrosActivados& activados, Progreso& progreso) {
    estado.EliminadasPorFiltro.fill(0);
    Pasada pasada(estado, config, progreso);
    int32_t total = 0;
    for (int i : kOrdenFiltros) {
        if (!activados[static_cast<std::size_t>(i)]) continue;
        progreso.Fase(TextoPasoFiltro(i, estado.Idioma));
        const int32_t cuenta = pasada.Filtro(i);
        estado.EliminadasPorFiltro[static_cast<std::size_t>(i)] = cuenta;
        total += cuenta;
        if (pasada.detenido) break;
    }
    return total;
}

}  // namespace orbimalla
