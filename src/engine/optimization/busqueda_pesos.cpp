#include "optimization/busqueda_pesos.h"

#include <algorithm>

namespace orbimalla::optimizacion {

void Instancia::Transponer(int32_t H) {
    inicioT.assign(static_cast<std::size_t>(H) + 1, 0);
    for (int32_t h : listaC) ++inicioT[static_cast<std::size_t>(h) + 1];
    for (std::size_t h = 0; h < static_cast<std::size_t>(H); ++h) inicioT[h + 1] += inicioT[h];
    listaT.resize(listaC.size());
    std::vector<int32_t> lleno(inicioT.begin(), inicioT.end() - 1);
    for (int32_t c = 0; c < K(); ++c)
        for (int32_t i = inicioC[static_cast<std::size_t>(c)]; i < inicioC[static_cast<std::size_t>(c) + 1];
             ++i)
            listaT[static_cast<std::size_t>(
                lleno[static_cast<std::size_t>(listaC[static_cast<std::size_t>(i)])]++)] = c;
}

bool InstanciaPlana(const Universo& u, int64_t maximo, Instancia& x, const std::function<bool()>& seguir) {
    // A filtered S keeps only part of every neighbourhood: the pairs are counted first, so that a
    // large filtered system still gets its lists when they fit, in one allocation.
    constexpr int32_t kTramo = 4096;  // bets between two calls of `seguir`
    int64_t pares = 0;
    for (int32_t i = 0; i < u.C() && pares <= maximo; ++i) {
        if (i % kTramo == 0 && seguir && !seguir()) return false;
        u.ParaVecinas(u.Mascara(i), [&](int32_t) { ++pares; });
    }
    if (pares > maximo) return false;
    x = Instancia{};
    x.listaC.reserve(static_cast<std::size_t>(pares));
    x.inicioC.reserve(static_cast<std::size_t>(u.C()) + 1);
    x.inicioC.push_back(0);
    x.inicioS.push_back(0);
    for (int32_t i = 0; i < u.C(); ++i) {
        if (i % kTramo == 0 && seguir && !seguir()) return false;
        u.ParaVecinas(u.Mascara(i), [&](int32_t t) { x.listaC.push_back(t); });
        x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        x.salida.push_back(i);
        x.inicioS.push_back(i + 1);
    }
    x.Transponer(u.C());
    return true;
}

bool InstanciaOrbital(const Universo& u, const Orbitas& o, int64_t maximo, Instancia& x) {
    const int32_t K = o.Cuantas();
    if (static_cast<int64_t>(K) * u.TamanoVecindario() > maximo) return false;
    x = Instancia{};
    x.inicioC.push_back(0);
    x.inicioS.push_back(0);
    x.candidatoDe.assign(static_cast<std::size_t>(u.C()), -1);
    std::vector<int32_t> sello(static_cast<std::size_t>(K), -1);
    for (int32_t c = 0; c < K; ++c) {
        u.ParaVecinas(o.Representante(c), [&](int32_t t) {
            const int32_t b = o.De(t);
            if (sello[static_cast<std::size_t>(b)] == c) return;
            sello[static_cast<std::size_t>(b)] = c;
            x.listaC.push_back(b);
        });
        x.inicioC.push_back(static_cast<int32_t>(x.listaC.size()));
        x.salida.insert(x.salida.end(), o.Elementos(c), o.Elementos(c) + o.Tamano(c));
        for (int32_t k = 0; k < o.Tamano(c); ++k)
            x.candidatoDe[static_cast<std::size_t>(o.Elementos(c)[k])] = c;
        x.inicioS.push_back(static_cast<int32_t>(x.salida.size()));
    }
    x.Transponer(K);
    return true;
}

BusquedaPesos::BusquedaPesos(const Instancia& x, uint64_t semilla, int64_t sinMejora, bool conInicio,
                             int64_t reinicio)
    : x_(x), sinMejora_(sinMejora), conInicio_(conInicio), reinicio_(conInicio ? 0 : reinicio) {
    gen_.Sembrar(static_cast<int64_t>(semilla));
}

void BusquedaPesos::Vaciar() {
    const auto K = Z(x_.K()), H = Z(x_.H());
    cand_.assign(K, Candidato{});
    obj_.assign(H, Objetivo{});
    reloj_ = 0;
    descubiertos_.resize(H);
    for (std::size_t h = 0; h < H; ++h) {
        descubiertos_[h] = static_cast<int32_t>(h);
        obj_[h].pos = static_cast<int32_t>(h);
    }
    for (std::size_t c = 0; c < K; ++c) cand_[c].a = cand_[c].u = x_.inicioC[c + 1] - x_.inicioC[c];
    elegidos_.Reiniciar(x_.K());
    tamano_ = 0;
    ultimoAnadido_ = -1;
    tamanoRonda_ = INT32_MAX;
    pasoRonda_ = inicioRonda_ = pasos_;
}

void BusquedaPesos::Iniciar(const std::vector<int32_t>& inicio) {
    Vaciar();
    if (conInicio_)
        for (int32_t i : inicio) {
            const int32_t c = x_.candidatoDe.empty() ? i : x_.candidatoDe[Z(i)];
            if (!cand_[Z(c)].elegido) Anadir(c);
        }
    while (!descubiertos_.empty()) {
        const int32_t h = descubiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % descubiertos_.size()))];
        const int32_t c = MejorPara(h, -1);
        if (c < 0) break;  // a target nothing covers
        Anadir(c);
    }
    Registrar();
    tamanoActual_.store(tamano_, std::memory_order_relaxed);
}

void BusquedaPesos::Ejecutar(int64_t presupuesto, const std::atomic<bool>& parar) {
    int64_t hechos = 0;
    while (!parar.load(std::memory_order_relaxed) && (presupuesto <= 0 || hechos < presupuesto)) {
        if (descubiertos_.empty()) {
            Registrar();
            if (tamano_ < tamanoRonda_) {
                tamanoRonda_ = tamano_;
                pasoRonda_ = pasos_;
            }
            if (elegidos_.Vacio()) break;
            Quitar(MejorElegido(-1));
            tamanoActual_.store(tamano_, std::memory_order_relaxed);
            continue;
        }
        // Gives up after sinMejora steps without a smaller cover, or as many as it took to find
        // the last one when that was longer: a search that keeps improving keeps going.
        if (sinMejora_ > 0 && pasos_ - pasoMejor_ >= std::max(sinMejora_, pasoMejor_)) break;
        if (reinicio_ > 0 && pasos_ - pasoRonda_ >= std::max(reinicio_, pasoRonda_ - inicioRonda_)) {
            Iniciar({});  // shows its size itself
            continue;
        }
        Paso();
        ++pasos_;
        ++hechos;
        if ((hechos & 255) == 0) movimientos_.store(pasos_, std::memory_order_relaxed);
    }
    if (descubiertos_.empty()) Registrar();
    movimientos_.store(pasos_, std::memory_order_relaxed);
}

void BusquedaPesos::Anadir(int32_t c) {
    Candidato& nuevo = cand_[Z(c)];
    // Its score was what it would cover alone; now it is minus what it alone covers: the same targets.
    nuevo.a = -Puntos(c);
    nuevo.u = 0;
    for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
        const int32_t h = x_.listaC[Z(i)];
        Objetivo& o = obj_[Z(h)];
        const int32_t antes = o.cuenta++;
        if (antes == 0) {
            const int64_t base = o.peso;
            for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k) {
                const int32_t otro = x_.listaT[Z(k)];
                if (otro == c) continue;
                cand_[Z(otro)].a -= base;
                --cand_[Z(otro)].u;
            }
            o.peso = base + reloj_;  // its weight stops growing
            const int32_t ultimo = descubiertos_.back();
            descubiertos_[Z(o.pos)] = ultimo;
            obj_[Z(ultimo)].pos = o.pos;
            descubiertos_.pop_back();
            o.pos = -1;
        } else if (antes == 1) {
            const auto solo = static_cast<int32_t>(o.suma);
            cand_[Z(solo)].a += o.peso;  // no longer alone
            elegidos_.Recolocar(solo, antes_);
        }
        o.suma += c;
    }
    nuevo.elegido = 1;
    nuevo.edad = pasos_;
    tamano_ += Tamano(c);
    elegidos_.Insertar(c, antes_);
}

void BusquedaPesos::Quitar(int32_t c) {
    elegidos_.Quitar(c, antes_);
    Candidato& viejo = cand_[Z(c)];
    // Its score becomes what it alone covered, every target of which opens below (c counted there).
    viejo.a = 0;
    viejo.u = 0;
    for (int32_t i = x_.inicioC[Z(c)]; i < x_.inicioC[Z(c) + 1]; ++i) {
        const int32_t h = x_.listaC[Z(i)];
        Objetivo& o = obj_[Z(h)];
        o.suma -= c;
        const int32_t despues = --o.cuenta;
        if (despues == 0) {
            const int64_t base = o.peso - reloj_;  // its weight grows from here
            o.peso = base;
            for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k) {
                Candidato& otro = cand_[Z(x_.listaT[Z(k)])];
                otro.a += base;
                ++otro.u;
            }
            o.pos = static_cast<int32_t>(descubiertos_.size());
            descubiertos_.push_back(h);
        } else if (despues == 1) {
            const auto solo = static_cast<int32_t>(o.suma);
            cand_[Z(solo)].a -= o.peso;  // alone now
            elegidos_.Recolocar(solo, antes_);
        }
    }
    viejo.elegido = 0;
    viejo.edad = pasos_;
    tamano_ -= Tamano(c);
}

// Higher score first, then the one unchanged longest, then the lower number.
bool BusquedaPesos::Preferible(int32_t c, int32_t actual) const {
    if (actual < 0) return true;
    const int64_t pc = Puntos(c), pa = Puntos(actual);
    if (pc != pa) return pc > pa;
    const int64_t ec = cand_[Z(c)].edad, ea = cand_[Z(actual)].edad;
    if (ec != ea) return ec < ea;
    return c < actual;
}

// The picked candidate whose loss costs least, other than `excepto` when there is another.
int32_t BusquedaPesos::MejorElegido(int32_t excepto) const {
    return elegidos_.PrimeroSalvo(excepto, antes_);
}

// The candidate covering target h that gains most, other than `excepto` (-1 when none).
int32_t BusquedaPesos::MejorPara(int32_t h, int32_t excepto) const {
    int32_t mejor = -1;
    for (int32_t k = x_.inicioT[Z(h)]; k < x_.inicioT[Z(h) + 1]; ++k) {
        const int32_t c = x_.listaT[Z(k)];
        if (c != excepto && Preferible(c, mejor)) mejor = c;
    }
    return mejor;
}

void BusquedaPesos::Paso() {
    int32_t quitado = -1;
    if (!elegidos_.Vacio()) {
        quitado = MejorElegido(ultimoAnadido_);
        Quitar(quitado);
    }
    const int32_t h = descubiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % descubiertos_.size()))];
    int32_t entra = MejorPara(h, quitado);
    if (entra < 0) entra = quitado;  // the only candidate that covers h
    if (entra < 0) return;
    Anadir(entra);
    ultimoAnadido_ = entra;
    ++reloj_;  // every open target's weight grows by one
}

void BusquedaPesos::Registrar() {
    if (!descubiertos_.empty() || tamano_ >= mejorTamano_) return;
    mejorTamano_ = tamano_;
    pasoMejor_ = pasos_;
    salida_.clear();
    for (int32_t c : elegidos_.Elementos())
        salida_.insert(salida_.end(), x_.salida.begin() + x_.inicioS[Z(c)],
                       x_.salida.begin() + x_.inicioS[Z(c) + 1]);
    Guardar(salida_, 0);
}

}  // namespace orbimalla::optimizacion
