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
        x.inicioS.push_back(static_cast<int32_t>(x.salida.size()));
    }
    x.Transponer(K);
    return true;
}

BusquedaPesos::BusquedaPesos(const Instancia& x, uint64_t semilla, int64_t sinMejora, bool conInicio)
    : x_(x), sinMejora_(sinMejora), conInicio_(conInicio) {
    gen_.Sembrar(static_cast<int64_t>(semilla));
}

void BusquedaPesos::Iniciar(const std::vector<int32_t>& inicio) {
    const auto K = Z(x_.K()), H = Z(x_.H());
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
    for (std::size_t c = 0; c < K; ++c) puntos_[c] = x_.inicioC[c + 1] - x_.inicioC[c];
    elegidos_.clear();
    tamano_ = 0;
    if (conInicio_)
        for (int32_t c : inicio)
            if (!elegido_[Z(c)]) Anadir(c);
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
            if (elegidos_.empty()) break;
            Quitar(MejorElegido(-1));
            tamanoActual_.store(tamano_, std::memory_order_relaxed);
            continue;
        }
        // Gives up after sinMejora steps without a smaller cover, or as many as it took to find
        // the last one when that was longer: a search that keeps improving keeps going.
        if (sinMejora_ > 0 && pasos_ - pasoMejor_ >= std::max(sinMejora_, pasoMejor_)) break;
        Paso();
        ++pasos_;
        ++hechos;
        if ((hechos & 255) == 0) movimientos_.store(pasos_, std::memory_order_relaxed);
    }
    if (descubiertos_.empty()) Registrar();
    movimientos_.store(pasos_, std::memory_order_relaxed);
}

void BusquedaPesos::Anadir(int32_t c) {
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
    tamano_ += Tamano(c);
    edad_[Z(c)] = pasos_;
}

void BusquedaPesos::Quitar(int32_t c) {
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
    tamano_ -= Tamano(c);
    edad_[Z(c)] = pasos_;
}

// Higher score first, then the one unchanged longest.
bool BusquedaPesos::Preferible(int32_t c, int32_t actual) const {
    if (actual < 0) return true;
    if (puntos_[Z(c)] != puntos_[Z(actual)]) return puntos_[Z(c)] > puntos_[Z(actual)];
    return edad_[Z(c)] < edad_[Z(actual)];
}

// The picked candidate whose loss costs least, other than `excepto` when there is another.
int32_t BusquedaPesos::MejorElegido(int32_t excepto) const {
    int32_t mejor = -1;
    for (int32_t c : elegidos_)
        if (c != excepto && Preferible(c, mejor)) mejor = c;
    return mejor >= 0 ? mejor : elegidos_.front();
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
    if (!elegidos_.empty()) {
        quitado = MejorElegido(ultimoAnadido_);
        Quitar(quitado);
    }
    const int32_t h = descubiertos_[Z(static_cast<int32_t>(gen_.SiguienteBits() % descubiertos_.size()))];
    int32_t entra = MejorPara(h, quitado);
    if (entra < 0) entra = quitado;  // the only candidate that covers h
    if (entra < 0) return;
    Anadir(entra);
    ultimoAnadido_ = entra;
    for (int32_t u : descubiertos_) {
        ++peso_[Z(u)];
        for (int32_t k = x_.inicioT[Z(u)]; k < x_.inicioT[Z(u) + 1]; ++k) ++puntos_[Z(x_.listaT[Z(k)])];
    }
}

void BusquedaPesos::Registrar() {
    if (!descubiertos_.empty() || tamano_ >= mejorTamano_) return;
    mejorTamano_ = tamano_;
    pasoMejor_ = pasos_;
    salida_.clear();
    for (int32_t c : elegidos_)
        salida_.insert(salida_.end(), x_.salida.begin() + x_.inicioS[Z(c)],
                       x_.salida.begin() + x_.inicioS[Z(c) + 1]);
    Guardar(salida_, 0);
}

}  // namespace orbimalla::optimizacion
