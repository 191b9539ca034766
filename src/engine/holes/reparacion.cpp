#include "holes/reparacion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <vector>

#include "core/constantes.h"
#include "core/rango_colex.h"
#include "holes/huecos.h"
#include "optimization/cubierta_fija.h"

// How many open holes a candidate B would close is counted without looking at the holes one by
// one. Let s_t be the sum, over the t-subsets A of B, of the open holes that contain A. A hole
// sharing m numbers with B adds C(m, t) to s_t, and sum_{t >= J} (-1)^(t-J) C(t-1, J-1) C(m, t) is 1
// for m >= J and 0 below, so the count is sum_{t >= J} (-1)^(t-J) C(t-1, J-1) s_t: at most 31
// look-ups in tables of open holes per subset, kept up to date as holes close. Counts only fall as
// holes close, so the greedy keeps stale counts and recounts the best one before taking it.
// The holes a chosen bet closes are found through lists of the holes per J-subset.

namespace orbimalla {

namespace {

// The distinct numbers 1..50 among the first `columnas` cells, as ascending keys 0..49.
int Claves(const uint8_t* fila, int columnas, uint8_t* v) {
    int m = 0;
    for (int c = 0; c < columnas; ++c) {
        const int x = fila[c];
        if (x < 1 || x > kNumeros) continue;
        const auto clave = static_cast<uint8_t>(x - 1);
        int p = m;
        while (p > 0 && v[p - 1] > clave) --p;
        if (p > 0 && v[p - 1] == clave) continue;
        for (int q = m; q > p; --q) v[q] = v[q - 1];
        v[p] = clave;
        ++m;
    }
    return m;
}

class Plazo : public Progreso {
  public:
    Plazo(Progreso& base, double segundos)
        : base_(base),
          limitado_(segundos > 0),
          fin_(std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(limitado_ ? segundos : 0.0))) {}
    void Fase(const std::string& t) override { base_.Fase(t); }
    void Avance(int p) override { base_.Avance(p); }
    bool Detener() override {
        if (base_.Detener())
            detenido_ = true;
        else if (limitado_ && std::chrono::steady_clock::now() >= fin_)
            agotado_ = true;
        return detenido_ || agotado_;
    }
    bool Detenido() const { return detenido_; }
    // Seconds left of the budget (0 when there is none).
    double Restante() const {
        if (!limitado_) return 0;
        return std::max(0.0, std::chrono::duration<double>(fin_ - std::chrono::steady_clock::now()).count());
    }

  private:
    Progreso& base_;
    bool limitado_;
    std::chrono::steady_clock::time_point fin_;
    bool detenido_ = false;
    bool agotado_ = false;
};

// The caller's reports, without its stop: for the check that must finish once it has started.
class SinParada : public Progreso {
  public:
    explicit SinParada(Progreso& base) : base_(base) {}
    void Fase(const std::string& t) override { base_.Fase(t); }
    void Avance(int p) override { base_.Avance(p); }

  private:
    Progreso& base_;
};

// The open holes and what each candidate would close.
class CubiertaHuecos {
  public:
    CubiertaHuecos(int J, int k) : J_(J), k_(k) {
        for (unsigned m = 1; m < 32; ++m) {
            const int t = std::popcount(m);
            if (t >= J_ && t <= k_) mascaras_[static_cast<std::size_t>(t)].push_back(m);
        }
        for (int t = J_; t <= k_; ++t)
            abiertos_[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(kBinomial.c[t][kNumeros]),
                                                          0);
    }

    void AnadirHueco(const uint8_t* claves, int m) {
        std::array<uint8_t, 5> h{};
        std::copy(claves, claves + m, h.begin());
        huecos_.push_back(h);
        tam_.push_back(static_cast<uint8_t>(m));
    }

    // The subset counts and the lists of holes per J-subset.
    void Preparar() {
        const auto H = static_cast<int32_t>(huecos_.size());
        cerrado_.assign(static_cast<std::size_t>(H), 0);
        abiertos_total_ = H;
        const auto listas = static_cast<std::size_t>(kBinomial.c[J_][kNumeros]);
        inicio_.assign(listas + 1, 0);
        for (int32_t h = 0; h < H; ++h) {
            Recorrer(h, J_, [&](int t, int32_t r) {
                if (t == J_) ++inicio_[static_cast<std::size_t>(r) + 1];
            });
            Recorrer(h, k_, [&](int t, int32_t r) {
                ++abiertos_[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)];
            });
        }
        for (std::size_t i = 0; i < listas; ++i) inicio_[i + 1] += inicio_[i];
        vivos_.resize(listas);
        for (std::size_t i = 0; i < listas; ++i) vivos_[i] = inicio_[i + 1] - inicio_[i];
        lista_.resize(static_cast<std::size_t>(inicio_[listas]));
        std::vector<int32_t> lleno(listas, 0);
        for (int32_t h = 0; h < H; ++h)
            Recorrer(h, J_, [&](int t, int32_t r) {
                if (t != J_) return;
                const auto i = static_cast<std::size_t>(r);
                lista_[static_cast<std::size_t>(inicio_[i] + lleno[i]++)] = h;
            });
    }

    int32_t Abiertos() const { return abiertos_total_; }
    int32_t Huecos() const { return static_cast<int32_t>(huecos_.size()); }

    // Open holes that the bet with these five keys would close.
    int64_t Ganancia(const uint8_t* v) const {
        int64_t g = 0;
        for (int t = J_; t <= k_; ++t) {
            const int32_t* a = abiertos_[static_cast<std::size_t>(t)].data();
            int64_t s = 0;
            for (const unsigned m : mascaras_[static_cast<std::size_t>(t)]) s += a[RangoColex(v, m)];
            const int64_t peso = kBinomial.c[J_ - 1][t - 1];
            g += (t - J_) % 2 == 0 ? peso * s : -peso * s;
        }
        return g;
    }

    // Closes every open hole the bet shares at least J numbers with; returns how many. Those are
    // the holes of the lists of its J-subsets: each of those lists is left with no live entry.
    int32_t Cerrar(const uint8_t* v) {
        int32_t cerrados = 0;
        for (const unsigned m : mascaras_[static_cast<std::size_t>(J_)]) {
            const auto r = static_cast<std::size_t>(RangoColex(v, m));
            const int32_t* l = lista_.data() + inicio_[r];
            for (int32_t i = 0; i < vivos_[r]; ++i) {
                const int32_t h = l[i];
                if (cerrado_[static_cast<std::size_t>(h)]) continue;
                cerrado_[static_cast<std::size_t>(h)] = 1;
                --abiertos_total_;
                ++cerrados;
                Recorrer(h, k_, [&](int t, int32_t rr) {
                    --abiertos_[static_cast<std::size_t>(t)][static_cast<std::size_t>(rr)];
                });
            }
            vivos_[r] = 0;
        }
        return cerrados;
    }

    // Calls f(h) once for every hole (open or not) the bet shares at least J numbers with.
    template <class F>
    void HuecosDe(const uint8_t* v, int32_t sello, std::vector<int32_t>& sellos, F&& f) const {
        for (const unsigned m : mascaras_[static_cast<std::size_t>(J_)]) {
            const auto r = static_cast<std::size_t>(RangoColex(v, m));
            for (int32_t i = inicio_[r]; i < inicio_[r + 1]; ++i) {
                const int32_t h = lista_[static_cast<std::size_t>(i)];
                if (sellos[static_cast<std::size_t>(h)] == sello) continue;
                sellos[static_cast<std::size_t>(h)] = sello;
                f(h);
            }
        }
    }

  private:
    // f(t, rank) for every subset of hole h of size J..hasta.
    template <class F>
    void Recorrer(int32_t h, int hasta, F&& f) const {
        const uint8_t* v = huecos_[static_cast<std::size_t>(h)].data();
        const int m = tam_[static_cast<std::size_t>(h)];
        const unsigned todos = (1u << m) - 1;
        for (unsigned mascara = 1; mascara <= todos; ++mascara) {
            const int t = std::popcount(mascara);
            if (t >= J_ && t <= hasta) f(t, RangoColex(v, mascara));
        }
    }

    int J_, k_;
    std::array<std::vector<unsigned>, 6> mascaras_;  // 5-bit masks by size
    std::vector<std::array<uint8_t, 5>> huecos_;
    std::vector<uint8_t> tam_;
    std::vector<uint8_t> cerrado_;
    int32_t abiertos_total_ = 0;
    std::array<std::vector<int32_t>, 6> abiertos_;  // open holes per subset, by size and rank
    std::vector<int32_t> inicio_;                   // the list of each J-subset in lista_
    std::vector<int32_t> vivos_;                    // its length, 0 once a chosen bet emptied it
    std::vector<int32_t> lista_;
};

// The greedy cover; Cortado when stopped or out of time (then `elegidos` is incomplete).
// Candidates wait in buckets by a gain that is never below their true one (gains only fall), in
// intrusive lists: the top bucket's head is recounted, taken when its gain still matches the
// bucket (nothing can beat it), or moved down to the bucket of its new gain at O(1).
enum class Voraz { Completo, Imposible, Cortado };
Voraz CubrirHuecos(CubiertaHuecos& cubierta, const std::vector<std::array<uint8_t, 5>>& candidatos,
                   Plazo& plazo, std::vector<int32_t>& elegidos) {
    const auto C = static_cast<int32_t>(candidatos.size());
    std::vector<int32_t> ganancia(static_cast<std::size_t>(C), 0);
    int32_t maxima = 0;
    for (int32_t c = 0; c < C; ++c) {
        if (c % 65536 == 65535 && plazo.Detener()) return Voraz::Cortado;
        // A gain never exceeds the holes, so it fits in 32 bits.
        const auto g =
            static_cast<int32_t>(cubierta.Ganancia(candidatos[static_cast<std::size_t>(c)].data()));
        ganancia[static_cast<std::size_t>(c)] = g;
        maxima = std::max(maxima, g);
    }
    std::vector<int32_t> cabeza(static_cast<std::size_t>(maxima) + 1, -1);
    std::vector<int32_t>& siguiente = ganancia;  // reused: the gain is known from the bucket
    for (int32_t c = C; c-- > 0;) {
        const int32_t g = ganancia[static_cast<std::size_t>(c)];
        if (g <= 0) continue;
        siguiente[static_cast<std::size_t>(c)] = cabeza[static_cast<std::size_t>(g)];
        cabeza[static_cast<std::size_t>(g)] = c;  // lower candidates first within a bucket
    }
    const int32_t total = cubierta.Huecos();
    int ultimo = -1;
    int64_t vueltas = 0;
    int32_t cima = maxima;
    while (cubierta.Abiertos() > 0) {
        while (cima > 0 && cabeza[static_cast<std::size_t>(cima)] < 0) --cima;
        if (cima == 0) return Voraz::Imposible;
        if (++vueltas % 1024 == 0 && plazo.Detener()) return Voraz::Cortado;
        const int32_t c = cabeza[static_cast<std::size_t>(cima)];
        cabeza[static_cast<std::size_t>(cima)] = siguiente[static_cast<std::size_t>(c)];
        const auto g =
            static_cast<int32_t>(cubierta.Ganancia(candidatos[static_cast<std::size_t>(c)].data()));
        if (g <= 0) continue;
        if (g < cima) {
            siguiente[static_cast<std::size_t>(c)] = cabeza[static_cast<std::size_t>(g)];
            cabeza[static_cast<std::size_t>(g)] = c;
            continue;
        }
        cubierta.Cerrar(candidatos[static_cast<std::size_t>(c)].data());
        elegidos.push_back(c);
        const int pct = static_cast<int>(static_cast<int64_t>(total - cubierta.Abiertos()) * 100 / total);
        if (pct != ultimo) plazo.Avance(ultimo = pct);
        if (plazo.Detener()) return cubierta.Abiertos() == 0 ? Voraz::Completo : Voraz::Cortado;
    }
    return Voraz::Completo;
}

// The optimiser's questions go to the repair's deadline and stop; its time shows on the bar.
class ObservadorPlazo : public ObservadorOptimizacion {
  public:
    explicit ObservadorPlazo(Plazo& plazo) : plazo_(plazo), restante_(plazo.Restante()) {}
    bool Detener() override { return plazo_.Detener(); }
    void MostrarOptimizacion(const AvanceOptimizacion& a) override {
        if (restante_ > 0) plazo_.Avance(static_cast<int>(std::min(100.0, 100.0 * a.segundos / restante_)));
    }

  private:
    Plazo& plazo_;
    double restante_;
};

uint64_t Mascara(const uint8_t* claves, int m) {
    uint64_t x = 0;
    for (int i = 0; i < m; ++i) x |= uint64_t{1} << claves[i];
    return x;
}

// Drops, latest first, every chosen bet whose holes all have another chosen bet closing them.
void QuitarSobrantes(const CubiertaHuecos& cubierta, const std::vector<std::array<uint8_t, 5>>& candidatos,
                     std::vector<int32_t>& elegidos) {
    std::vector<int32_t> veces(static_cast<std::size_t>(cubierta.Huecos()), 0);
    std::vector<int32_t> sellos(static_cast<std::size_t>(cubierta.Huecos()), -1);
    int32_t sello = 0;
    for (const int32_t c : elegidos)
        cubierta.HuecosDe(candidatos[static_cast<std::size_t>(c)].data(), sello++, sellos,
                          [&](int32_t h) { ++veces[static_cast<std::size_t>(h)]; });
    std::vector<uint8_t> fuera(elegidos.size(), 0);
    for (std::size_t i = elegidos.size(); i-- > 0;) {
        const uint8_t* v = candidatos[static_cast<std::size_t>(elegidos[i])].data();
        bool sobra = true;
        cubierta.HuecosDe(v, sello++, sellos,
                          [&](int32_t h) { sobra &= veces[static_cast<std::size_t>(h)] >= 2; });
        if (!sobra) continue;
        fuera[i] = 1;
        cubierta.HuecosDe(v, sello++, sellos, [&](int32_t h) { --veces[static_cast<std::size_t>(h)]; });
    }
    std::size_t d = 0;
    for (std::size_t i = 0; i < elegidos.size(); ++i)
        if (!fuera[i]) elegidos[d++] = elegidos[i];
    elegidos.resize(d);
}

// The request's tables and sizes, clamped to what the tables hold.
struct Datos {
    explicit Datos(const PeticionReparacion& p)
        : escenarios(p.escenarios ? *p.escenarios : vacia),
          apuestas(p.apuestas ? *p.apuestas : vacia),
          candidatos(p.candidatos ? *p.candidatos : vacia),
          k(std::clamp(p.nivel, 1, kNumerosPorApuesta)),
          J(std::clamp(p.minAciertos, 1, k)),
          T(std::clamp(p.numEscenarios, 0, escenarios.Filas())),
          R(std::clamp(p.numApuestas, 0, apuestas.Filas())),
          C(std::clamp(p.numCandidatos, 0, candidatos.Filas())) {}

    const TablaApuestas vacia;
    const TablaApuestas& escenarios;
    const TablaApuestas& apuestas;
    const TablaApuestas& candidatos;
    int k, J;
    int32_t T, R, C;
};

// The holes: counted from the best matches rather than the table's rows, since with no bets at
// all the table classifies no scenario, yet every one of them is a hole.
int32_t Huecos(const std::vector<uint8_t>& mejores, int J) {
    return static_cast<int32_t>(
        std::count_if(mejores.begin(), mejores.end(), [J](uint8_t x) { return x < J; }));
}

// Puts every scenario that misses J into the cover; returns them as the optimiser's targets.
std::vector<uint64_t> AnadirHuecos(const Datos& d, const std::vector<uint8_t>& mejores,
                                   CubiertaHuecos& cubierta) {
    std::vector<uint64_t> objetivos;
    const int columnas = std::min(d.escenarios.Columnas(), d.k);
    uint8_t v[5];
    for (int32_t i = 1; i <= d.T; ++i)
        if (mejores[static_cast<std::size_t>(i - 1)] < d.J) {
            const int m = Claves(d.escenarios.Fila(i), columnas, v);
            cubierta.AnadirHueco(v, m);
            objetivos.push_back(Mascara(v, m));
        }
    cubierta.Preparar();
    return objetivos;
}

// The candidates that are bets: five distinct numbers, as keys.
std::vector<std::array<uint8_t, 5>> CandidatosValidos(const Datos& d) {
    std::vector<std::array<uint8_t, 5>> validos;
    const int columnas = std::min(d.candidatos.Columnas(), kNumerosPorApuesta);
    validos.reserve(static_cast<std::size_t>(d.C));
    for (int32_t c = 1; c <= d.C; ++c) {
        std::array<uint8_t, 5> b{};
        if (Claves(d.candidatos.Fila(c), columnas, b.data()) == kNumerosPorApuesta) validos.push_back(b);
    }
    return validos;
}

// The optimiser searches the added bets only: the current ones stay as they are and count as
// cover. Running out of time or a stop ends it with its best, and the cover already found is
// kept: a stop here throws away no work that can still be checked.
void OptimizarAnadidas(const PeticionReparacion& p, const Datos& d, const CubiertaHuecos& cubierta,
                       const std::vector<std::array<uint8_t, 5>>& validos, std::vector<uint64_t> objetivos,
                       Plazo& plazo, std::vector<int32_t>& elegidos, ResultadoReparacion& r) {
    PeticionCubiertaFija optimizacion;
    optimizacion.objetivos = std::move(objetivos);
    optimizacion.candidatos.reserve(validos.size());
    for (const auto& b : validos) optimizacion.candidatos.push_back(Mascara(b.data(), kNumerosPorApuesta));
    const int columnasApuestas = std::min(d.apuestas.Columnas(), kNumerosPorApuesta);
    uint8_t v[5];
    for (int32_t f = 1; f <= d.R; ++f)
        if (Claves(d.apuestas.Fila(f), columnasApuestas, v) == kNumerosPorApuesta)
            optimizacion.fijas.push_back(Mascara(v, kNumerosPorApuesta));
    optimizacion.inicio = elegidos;
    optimizacion.J = d.J;
    optimizacion.hilos = p.hilos;
    optimizacion.semilla = p.semilla;
    optimizacion.sinMejora = p.movimientosSinMejora;
    plazo.Fase(EsEspanol(p.Idioma) ? "Optimizando las apuestas añadidas" : "Optimising the added tickets");
    ObservadorPlazo observador(plazo);
    const ResultadoCubiertaFija o = OptimizarCubiertaFija(optimizacion, observador);
    r.detenidaAlOptimizar = plazo.Detenido();
    if (o.mejorado && o.cubre) {
        elegidos = o.elegidos;
        r.optimizada = true;
        QuitarSobrantes(cubierta, validos, elegidos);  // a search stopped mid-way may hold one too many
    }
}

// The current rows followed by the added bets (stars 0); the added bets also in r.anadidas.
TablaApuestas SistemaConAnadidas(const Datos& d, const std::vector<std::array<uint8_t, 5>>& validos,
                                 const std::vector<int32_t>& elegidos, ResultadoReparacion& r) {
    const auto A = static_cast<int32_t>(elegidos.size());
    r.anadidas.Redimensionar(A, kNumerosPorApuesta);
    for (int32_t i = 0; i < A; ++i) {
        const auto& b = validos[static_cast<std::size_t>(elegidos[static_cast<std::size_t>(i)])];
        for (int c = 0; c < kNumerosPorApuesta; ++c)
            r.anadidas(i + 1, c + 1) = static_cast<uint8_t>(b[static_cast<std::size_t>(c)] + 1);
    }
    TablaApuestas sistema(d.R + A, std::max(7, d.apuestas.Columnas()));
    for (int32_t f = 1; f <= d.R; ++f)
        std::memcpy(sistema.Fila(f), d.apuestas.Fila(f), static_cast<std::size_t>(d.apuestas.Columnas()));
    for (int32_t i = 1; i <= A; ++i)
        std::memcpy(sistema.Fila(d.R + i), r.anadidas.Fila(i), kNumerosPorApuesta);
    return sistema;
}

// The new system is judged by the guarantee engine itself, whatever the search believed. Only the
// caller's stop ends this evaluation: the time budget was for the search. After a stop in the
// search the cover is still judged, to the end: that is what the stop keeps.
void Juzgar(const Datos& d, TablaApuestas sistema, Progreso& progreso, ResultadoReparacion& r) {
    const int32_t filas = sistema.Filas();
    SinParada sinParada(progreso);
    Progreso& evaluacion = r.detenidaAlOptimizar ? static_cast<Progreso&>(sinParada) : progreso;
    std::vector<uint8_t> mejores;
    if (!EvaluarGarantias(d.escenarios, d.T, d.k, sistema, filas, evaluacion, r.despues, &mejores)) {
        r.fin = FinReparacion::Detenida;
        return;
    }
    r.huecosDespues = Huecos(mejores, d.J);
    r.apuestasDespues = filas;
    if (r.huecosDespues != 0 || ContarHuecos(r.despues, d.J) != 0) {
        r.fin = FinReparacion::Rechazada;
        return;
    }
    r.fin = filas == d.R ? FinReparacion::SinHuecos : FinReparacion::Reparada;
    r.sistema = std::move(sistema);
}

}  // namespace

ResultadoReparacion RepararSistema(const PeticionReparacion& p, Progreso& progreso) {
    ResultadoReparacion r;
    const Datos d(p);
    r.apuestasAntes = d.R;
    Plazo plazo(progreso, p.segundos);
    auto cortado = [&] {
        r.fin = plazo.Detenido() ? FinReparacion::Detenida : FinReparacion::SinTiempo;
        return r;
    };

    std::vector<uint8_t> mejores;
    if (!EvaluarGarantias(d.escenarios, d.T, d.k, d.apuestas, d.R, plazo, r.antes, &mejores))
        return cortado();
    r.huecosAntes = Huecos(mejores, d.J);

    std::vector<int32_t> elegidos;
    std::vector<std::array<uint8_t, 5>> validos;
    if (r.huecosAntes > 0) {
        CubiertaHuecos cubierta(d.J, d.k);
        std::vector<uint64_t> objetivos = AnadirHuecos(d, mejores, cubierta);
        validos = CandidatosValidos(d);
        const Voraz voraz = CubrirHuecos(cubierta, validos, plazo, elegidos);
        if (voraz == Voraz::Cortado) return cortado();
        if (voraz == Voraz::Imposible) {
            r.fin = FinReparacion::Imposible;
            r.huecosDespues = cubierta.Abiertos();
            return r;
        }
        r.anadidasVoraz = static_cast<int32_t>(elegidos.size());
        QuitarSobrantes(cubierta, validos, elegidos);
        r.anadidasSinOptimizar = static_cast<int32_t>(elegidos.size());
        if (p.optimizar && elegidos.size() > 1)
            OptimizarAnadidas(p, d, cubierta, validos, std::move(objetivos), plazo, elegidos, r);
    }
    Juzgar(d, SistemaConAnadidas(d, validos, elegidos, r), progreso, r);
    return r;
}

std::string TextoFinReparacion(const ResultadoReparacion& r, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    switch (r.fin) {
        case FinReparacion::Reparada:
            if (!r.detenidaAlOptimizar) return {};
            return es ? "Optimización detenida: se ofrece la cubierta comprobada que ya había"
                      : "Optimisation stopped: the checked cover found before it is offered";
        case FinReparacion::SinHuecos:
            return {};
        case FinReparacion::Imposible:
            return es ? "Ninguna apuesta disponible cierra " + std::to_string(r.huecosDespues) + " huecos"
                      : "No available ticket closes " + std::to_string(r.huecosDespues) + " holes";
        case FinReparacion::Detenida:
            return es ? "Reparación detenida: no se ha añadido ninguna apuesta"
                      : "Repair stopped: no ticket has been added";
        case FinReparacion::SinTiempo:
            return es ? "Se agotó el tiempo antes de cerrar todos los huecos: no se ha añadido ninguna "
                        "apuesta"
                      : "Time ran out before every hole was closed: no ticket has been added";
        case FinReparacion::Rechazada:
            return es ? "El sistema reparado aún tiene " + std::to_string(r.huecosDespues) +
                            " huecos: no se ofrece"
                      : "The repaired system still has " + std::to_string(r.huecosDespues) +
                            " holes: it is not offered";
    }
    return {};
}

}  // namespace orbimalla
