#include "optimization/cubierta_fija.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <memory>
#include <mutex>

#include "core/aleatorio.h"
#include "optimization/buscador.h"
#include "optimization/submascaras.h"

namespace orbimalla {

namespace {

using optimizacion::Buscador;
using optimizacion::ParaSubmascaras;
using Reloj = std::chrono::steady_clock;

// Colex rank of a set of at most five numbers among the sets of its size.
class Rangos {
  public:
    Rangos() {
        for (int p = 0; p <= 64; ++p) {
            c_[static_cast<std::size_t>(p)][0] = 1;
            for (int i = 1; i <= 5; ++i)
                c_[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] =
                    p == 0 ? 0 : c_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(i - 1)] +
                                     c_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(i)];
        }
    }
    uint64_t Rango(uint64_t mascara) const {
        uint64_t r = 0;
        for (int i = 1; mascara != 0; ++i, mascara &= mascara - 1)
            r += c_[static_cast<std::size_t>(std::countr_zero(mascara))][static_cast<std::size_t>(i)];
        return r;
    }
    uint64_t Cuantos(int n, int k) const { return c_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]; }

  private:
    std::array<std::array<uint64_t, 6>, 65> c_{};
};

// Numbers 0..n-1 cover every mask of the request.
int Anchura(const PeticionCubiertaFija& p) {
    uint64_t todas = 0;
    for (uint64_t m : p.objetivos) todas |= m;
    for (uint64_t m : p.candidatos) todas |= m;
    for (uint64_t m : p.fijas) todas |= m;
    return todas == 0 ? 0 : 64 - std::countl_zero(todas);
}

// The instance the searches share: candidates that cover some open target (compact ids), the
// open targets (those no fixed bet covers), and who covers whom in both directions.
struct Instancia {
    std::vector<int32_t> original;  // compact candidate -> index in candidatos
    std::vector<int32_t> inicioC, listaC;  // candidate -> targets
    std::vector<int32_t> inicioT, listaT;  // target -> candidates
    int32_t K() const { return static_cast<int32_t>(original.size()); }
    int32_t H() const { return static_cast<int32_t>(inicioT.size()) - 1; }
};

// One weighted local search. A target's weight grows by one for every step it stays uncovered;
// the score of a picked bet is minus the weight it alone covers, that of any other candidate the
// weight of the uncovered targets it covers.
class BusquedaFija : public Buscador {
  public:
    BusquedaFija(const Instancia& x, uint64_t semilla, int64_t sinMejora) : x_(x), sinMejora_(sinMejora) {
        gen_.Sembrar(static_cast<int64_t>(semilla));
    }

    void Iniciar(const std::vector<int32_t>& inicio) override {
        const auto K = static_cast<std::size_t>(x_.K()), H = static_cast<std::size_t>(x_.H());
        elegido_.assign(K, 0);
        posElegido_.assign(K, -1);
        edad_.assign(K, 0);
        puntos_.assign(K, 0);
        cuenta_.assign(H, 0);
        suma_.assign(H, 0);
        peso_.assign(H, 1);
        descubiertos_.resize(H);
        posDescubierto_.resize(H);
        for (std::size_t h = 0; h < H; ++h) {
            descubiertos_[h] = static_cast<int32_t>(h);
            posDescubierto_[h] = static_cast<int32_t>(h);
        }
        for (std::size_t c = 0; c < K; ++c)
            puntos_[c] = x_.inicioC[c + 1] - x_.inicioC[c];
        elegidos_.clear();
        for (int32_t c : inicio)
            if (!elegido_[static_cast<std::size_t>(c)]) Anadir(c);
        Registrar();
        tamanoActual_.store(static_cast<int32_t>(elegidos_.size()), std::memory_order_relaxed);
    }

    void Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) override {
        int64_t hechos = 0;
        while (!parar.load(std::memory_order_relaxed) && (presupuesto <= 0 || hechos < presupuesto)) {
            if (descubiertos_.empty()) {
                Registrar();
                if (elegidos_.empty()) break;
                Quitar(MejorElegido(-1));
                tamanoActual_.store(static_cast<int32_t>(elegidos_.size()), std::memory_order_relaxed);
                continue;
            }
            // Gives up after sinMejora moves without a smaller cover, or as many as it took to
            // find the last one when that was longer: a search that keeps improving keeps going.
            if (sinMejora_ > 0 && pasos_ - pasoMejor_ >= std::max(sinMejora_, pasoMejor_)) break;
            Paso();
            ++pasos_;
            ++hechos;
            if ((hechos & 255) == 0) movimientos_.store(pasos_, std::memory_order_relaxed);
        }
        if (descubiertos_.empty()) Registrar();
        movimientos_.store(pasos_, std::memory_order_relaxed);
    }

  private:
    std::size_t Z(int32_t i) const { return static_cast<std::size_t>(i); }

    void Anadir(int32_t c) {
        puntos_[Z(c)] = -puntos_[Z(c)];
        for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
            const int32_t h = x_.listaC[Z(i)];
            const int32_t antes = cuenta_[Z(h)]++;
            if (antes == 0) {
                for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k)
                    if (x_.listaT[Z(k)] != c) puntos_[Z(x_.listaT[Z(k)])] -= peso_[Z(h)];
                const int32_t p = posDescubierto_[Z(h)], ultimo = descubiertos_.back();
                descubiertos_[Z(p)] = ultimo;
                posDescubierto_[Z(ultimo)] = p;
                descubiertos_.pop_back();
                posDescubierto_[Z(h)] = -1;
            } else if (antes == 1) {
                puntos_[Z(static_cast<int32_t>(suma_[Z(h)]))] += peso_[Z(h)];  // no longer alone
            }
            suma_[Z(h)] += c;
        }
        elegido_[Z(c)] = 1;
        posElegido_[Z(c)] = static_cast<int32_t>(elegidos_.size());
        elegidos_.push_back(c);
        edad_[Z(c)] = pasos_;
    }

    void Quitar(int32_t c) {
        puntos_[Z(c)] = -puntos_[Z(c)];
        for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
            const int32_t h = x_.listaC[Z(i)];
            suma_[Z(h)] -= c;
            const int32_t despues = --cuenta_[Z(h)];
            if (despues == 0) {
                for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k)
                    if (x_.listaT[Z(k)] != c) puntos_[Z(x_.listaT[Z(k)])] += peso_[Z(h)];
                posDescubierto_[Z(h)] = static_cast<int32_t>(descubiertos_.size());
                descubiertos_.push_back(h);
            } else if (despues == 1) {
                puntos_[Z(static_cast<int32_t>(suma_[Z(h)]))] -= peso_[Z(h)];  // alone now
            }
        }
        elegido_[Z(c)] = 0;
        const int32_t p = posElegido_[Z(c)], ultimo = elegidos_.back();
        elegidos_[Z(p)] = ultimo;
        posElegido_[Z(ultimo)] = p;
        elegidos_.pop_back();
        posElegido_[Z(c)] = -1;
        edad_[Z(c)] = pasos_;
    }

    // The best of `c` against the best so far: higher score, then the one unchanged longest.
    bool Preferible(int32_t c, int32_t actual) const {
        if (actual < 0) return true;
        if (puntos_[Z(c)] != puntos_[Z(actual)]) return puntos_[Z(c)] > puntos_[Z(actual)];
        return edad_[Z(c)] < edad_[Z(actual)];
    }

    // The picked bet whose loss costs least, other than `excepto` when there is another.
    int32_t MejorElegido(int32_t excepto) const {
        int32_t mejor = -1;
        for (int32_t c : elegidos_)
            if (c != excepto && Preferible(c, mejor)) mejor = c;
        return mejor >= 0 ? mejor : elegidos_.front();
    }

    void Paso() {
        int32_t quitado = -1;
        if (!elegidos_.empty()) {
            quitado = MejorElegido(ultimoAnadido_);
            Quitar(quitado);
        }
        const int32_t h = descubiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % descubiertos_.size()))];
        int32_t entra = -1;
        for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k) {
            const int32_t c = x_.listaT[Z(k)];
            if (c != quitado && Preferible(c, entra)) entra = c;
        }
        if (entra < 0) entra = quitado;  // the only candidate that covers h
        Anadir(entra);
        ultimoAnadido_ = entra;
        for (int32_t u : descubiertos_) {
            ++peso_[Z(u)];
            for (int32_t k = x_.inicioT[Z(u)]; k < x_.inicioT[Z(u) + 1]; ++k) ++puntos_[Z(x_.listaT[Z(k)])];
        }
    }

    void Registrar() {
        if (!descubiertos_.empty()) return;
        const auto tamano = static_cast<int32_t>(elegidos_.size());
        if (tamano >= mejorTamano_) return;
        mejorTamano_ = tamano;
        pasoMejor_ = pasos_;
        Guardar(elegidos_, 0);
    }

    const Instancia& x_;
    Aleatorio gen_;
    std::vector<uint8_t> elegido_;
    std::vector<int32_t> posElegido_, elegidos_;
    std::vector<int64_t> edad_, puntos_;
    std::vector<int32_t> cuenta_;
    std::vector<int64_t> suma_;  // per target: sum of the picked bets covering it (the one, when alone)
    std::vector<int64_t> peso_;
    std::vector<int32_t> descubiertos_, posDescubierto_;
    int32_t ultimoAnadido_ = -1;
    int32_t mejorTamano_ = INT32_MAX;
    int64_t pasos_ = 0, pasoMejor_ = 0;
    int64_t sinMejora_;
};

// Marks the J-subsets of the given bets in a table indexed by rank.
std::vector<uint8_t> Marcar(const std::vector<uint64_t>& apuestas, int n, int J, const Rangos& r) {
    std::vector<uint8_t> marca(static_cast<std::size_t>(r.Cuantos(n, J)), 0);
    for (uint64_t b : apuestas) ParaSubmascaras(b, J, [&](uint64_t s) { marca[r.Rango(s)] = 1; });
    return marca;
}

bool Cubierto(uint64_t objetivo, int J, const std::vector<uint8_t>& marca, const Rangos& r) {
    bool si = false;
    ParaSubmascaras(objetivo, J, [&](uint64_t s) { si = si || marca[r.Rango(s)] != 0; });
    return si;
}

std::string Validar(const PeticionCubiertaFija& p) {
    if (p.J < 1 || p.J > 5) return "J out of 1..5";
    for (uint64_t m : p.candidatos)
        if (std::popcount(m) != 5) return "a candidate is not five numbers";
    for (uint64_t m : p.fijas)
        if (std::popcount(m) != 5) return "a fixed bet is not five numbers";
    for (uint64_t m : p.objetivos)
        if (std::popcount(m) < 1 || std::popcount(m) > 5) return "a target is not one to five numbers";
    for (int32_t i : p.inicio)
        if (i < 0 || i >= static_cast<int32_t>(p.candidatos.size())) return "a start bet is not a candidate";
    return {};
}

}  // namespace

bool CubreObjetivos(const PeticionCubiertaFija& p, const std::vector<int32_t>& elegidos) {
    if (!Validar(p).empty()) return false;
    const Rangos r;
    const int n = std::max(Anchura(p), 5);
    std::vector<uint64_t> todas = p.fijas;
    for (int32_t i : elegidos) {
        if (i < 0 || i >= static_cast<int32_t>(p.candidatos.size())) return false;
        todas.push_back(p.candidatos[static_cast<std::size_t>(i)]);
    }
    const std::vector<uint8_t> marca = Marcar(todas, n, p.J, r);
    return std::all_of(p.objetivos.begin(), p.objetivos.end(),
                       [&](uint64_t o) { return Cubierto(o, p.J, marca, r); });
}

ResultadoCubiertaFija OptimizarCubiertaFija(const PeticionCubiertaFija& p, ObservadorOptimizacion& obs) {
    ResultadoCubiertaFija res;
    res.elegidos = p.inicio;
    std::sort(res.elegidos.begin(), res.elegidos.end());
    res.elegidos.erase(std::unique(res.elegidos.begin(), res.elegidos.end()), res.elegidos.end());
    res.error = Validar(p);
    if (!res.error.empty()) return res;
    res.cubre = CubreObjetivos(p, res.elegidos);
    if (res.elegidos.empty()) return res;
    if (obs.Detener()) {
        res.detenido = true;
        return res;
    }

    const Rangos r;
    const int n = std::max(Anchura(p), 5);
    const int J = p.J;
    // The open targets and, per J-subset, the open targets holding it.
    const std::vector<uint8_t> marcaFijas = Marcar(p.fijas, n, J, r);
    std::vector<uint64_t> abiertos;
    for (uint64_t o : p.objetivos)
        if (std::popcount(o) >= J && !Cubierto(o, J, marcaFijas, r)) abiertos.push_back(o);
    const auto H = static_cast<int32_t>(abiertos.size());
    const std::size_t subconjuntos = r.Cuantos(n, J);
    std::vector<int32_t> inicioS(subconjuntos + 1, 0), listaS;
    for (uint64_t o : abiertos) ParaSubmascaras(o, J, [&](uint64_t s) { ++inicioS[r.Rango(s) + 1]; });
    for (std::size_t i = 0; i < subconjuntos; ++i) inicioS[i + 1] += inicioS[i];
    listaS.resize(static_cast<std::size_t>(inicioS[subconjuntos]));
    {
        std::vector<int32_t> lleno(inicioS.begin(), inicioS.end() - 1);
        for (int32_t h = 0; h < H; ++h)
            ParaSubmascaras(abiertos[static_cast<std::size_t>(h)], J,
                            [&](uint64_t s) { listaS[static_cast<std::size_t>(lleno[r.Rango(s)]++)] = h; });
    }

    // Candidates, each mask once, with the open targets they cover.
    Instancia x;
    std::vector<int32_t> compacto(p.candidatos.size(), -1);
    {
        std::vector<int32_t> orden(p.candidatos.size());
        for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int32_t>(i);
        std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
            return p.candidatos[static_cast<std::size_t>(a)] < p.candidatos[static_cast<std::size_t>(b)];
        });
        std::vector<int32_t> sello(static_cast<std::size_t>(H), -1);
        x.inicioC.push_back(0);
        for (std::size_t k = 0; k < orden.size(); ++k) {
            const int32_t i = orden[k];
            const uint64_t b = p.candidatos[static_cast<std::size_t>(i)];
            if (k > 0 && p.candidatos[static_cast<std::size_t>(orden[k - 1])] == b) {
                compacto[static_cast<std::size_t>(i)] = compacto[static_cast<std::size_t>(orden[k - 1])];
                continue;
            }
            const auto id = static_cast<int32_t>(x.original.size());
            const std::size_t antes = x.listaC.size();
            ParaSubmascaras(b, J, [&](uint64_t s) {
                const uint64_t q = r.Rango(s);
                for (int32_t j = inicioS[q]; j < inicioS[q + 1]; ++j) {
                    const int32_t h = listaS[static_cast<std::size_t>(j)];
                    if (sello[static_cast<std::size_t>(h)] == id) continue;
                    sello[static_cast<std::size_t>(h)] = id;
                    x.listaC.push_back(h);
                }
            });
            if (x.listaC.size() == antes) continue;
            if (static_cast<int64_t>(x.listaC.size()) > p.maximoIncidencias) {
                res.demasiado = true;
                return res;
            }
            compacto[static_cast<std::size_t>(i)] = id;
            x.original.push_back(i);
            x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        }
    }
    x.inicioT.assign(static_cast<std::size_t>(H) + 1, 0);
    for (int32_t h : x.listaC) ++x.inicioT[static_cast<std::size_t>(h) + 1];
    for (int32_t h = 0; h < H; ++h) x.inicioT[static_cast<std::size_t>(h) + 1] += x.inicioT[static_cast<std::size_t>(h)];
    x.listaT.resize(x.listaC.size());
    {
        std::vector<int32_t> lleno(x.inicioT.begin(), x.inicioT.end() - 1);
        for (int32_t c = 0; c < x.K(); ++c)
            for (int32_t i = x.inicioC[static_cast<std::size_t>(c)]; i < x.inicioC[static_cast<std::size_t>(c) + 1]; ++i)
                x.listaT[static_cast<std::size_t>(lleno[static_cast<std::size_t>(x.listaC[static_cast<std::size_t>(i)])]++)] = c;
    }
    std::vector<int32_t> inicio;
    for (int32_t i : res.elegidos)
        if (compacto[static_cast<std::size_t>(i)] >= 0) inicio.push_back(compacto[static_cast<std::size_t>(i)]);
    std::sort(inicio.begin(), inicio.end());
    inicio.erase(std::unique(inicio.begin(), inicio.end()), inicio.end());

    const int hilos = p.hilos > 0 ? p.hilos : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<BusquedaFija>> busquedas;
    for (int h = 0; h < hilos; ++h) busquedas.push_back(std::make_unique<BusquedaFija>(x, p.semilla + static_cast<uint64_t>(h), p.sinMejora));
    // Sizes of a search's best as the recount confirms it, in candidate indices.
    const auto inicial = static_cast<int32_t>(res.elegidos.size());
    auto traducir = [&](const std::vector<int32_t>& compactos) {
        std::vector<int32_t> v;
        for (int32_t c : compactos) v.push_back(x.original[static_cast<std::size_t>(c)]);
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto t0 = Reloj::now();
    int32_t mejorVisto = inicial;
    optimizacion::EjecutarBusquedas(busquedas, inicio, p.movimientos, [&](std::atomic<bool>& parar) {
        if (obs.Detener()) {
            res.detenido = true;
            parar = true;
        }
        const double segundos = std::chrono::duration<double>(Reloj::now() - t0).count();
        if (p.segundos > 0 && segundos >= p.segundos) parar = true;
        AvanceOptimizacion a;
        a.segundos = segundos;
        a.limite = p.segundos;
        a.inicial = inicial;
        a.actual = INT32_MAX;
        for (const auto& b : busquedas) {
            a.actual = std::min(a.actual, b->TamanoActual());
            a.movimientos += b->Movimientos();
            const Buscador::Instantanea inst = b->Mejor();
            if (inst.version > 0) mejorVisto = std::min(mejorVisto, static_cast<int32_t>(inst.apuestas.size()));
        }
        a.mejor = mejorVisto;
        obs.MostrarOptimizacion(a);
    });

    // The smallest final result the recount confirms, the first search winning ties.
    for (const auto& b : busquedas) {
        res.movimientos += b->Movimientos();
        const Buscador::Instantanea inst = b->Mejor();
        if (inst.version == 0 || inst.apuestas.size() >= res.elegidos.size()) continue;
        std::vector<int32_t> v = traducir(inst.apuestas);
        if (!CubreObjetivos(p, v)) {
            ++res.rechazados;
            continue;
        }
        res.elegidos = std::move(v);
        res.mejorado = true;
        res.cubre = true;
    }
    if (res.mejorado) obs.PublicarOptimizacion(static_cast<int32_t>(res.elegidos.size()), 0);
    return res;
}

}  // namespace orbimalla
