#include "reduction/estrellas.h"

#include <cstring>

#include "core/combinatoria.h"

namespace orbimalla {

std::vector<ParEstrellas> GenerarParesEstrellas(const CombinacionBase& base, int16_t tipo, int pool) {
    std::vector<uint8_t> s;
    for (int e = 1; e <= pool && e <= kEstrellasMaximo; ++e)
        if (base.Estrella(e)) s.push_back(static_cast<uint8_t>(e));
    const auto S = static_cast<int>(s.size());
    std::vector<ParEstrellas> pares;
    if (tipo == kEstrellas1n1) {
        // Pairs that together hold every selected star. With an odd pool marked whole (all eleven)
        // the last one is left out: any two winning stars include at least one of the others.
        // A whole even pool pairs off exactly, so nothing is saved by leaving one out.
        const bool sobraUltima = S == pool && S % 2 == 1;
        const int completos = sobraUltima ? S - 1 : S - S % 2;
        for (int i = 0; i + 1 < completos; i += 2) pares.push_back({s[i], s[i + 1]});
        if (S % 2 == 1 && !sobraUltima) pares.push_back({s[S - 1], s[0]});
    } else if (tipo == kEstrellas2n || tipo == kEstrellasRandom || tipo == kEstrellasSecuential) {
        for (int i = 0; i < S; ++i)
            for (int j = i + 1; j < S; ++j) pares.push_back({s[i], s[j]});
    }
    return pares;
}

void AplicarEstrellas(EstadoPrograma& estado, int16_t tipo) {
    Aleatorio generador;
    generador.SembrarReloj();
    AplicarEstrellas(estado, tipo, generador);
}

void AplicarEstrellas(EstadoPrograma& estado, int16_t tipo, Aleatorio& generador) {
    std::vector<ParEstrellas> pares = GenerarParesEstrellas(estado.base, tipo, estado.reglas.Estrellas);
    const auto P = static_cast<int32_t>(pares.size());
    const int32_t R = estado.numApuestasReducidas;
    if (R <= 0 || estado.TablaReducidas.Filas() < R) {
        estado.ParesEstrellas = std::move(pares);
        estado.NumParesEstrellas = static_cast<int16_t>(P);
        return;
    }
    const bool porPares = tipo == kEstrellas2n || tipo == kEstrellas1n1;
    const bool unoPorFila = tipo == kEstrellasRandom || tipo == kEstrellasSecuential;
    if (!porPares && !unoPorFila) {
        estado.ParesEstrellas = std::move(pares);
        estado.NumParesEstrellas = static_cast<int16_t>(P);
        return;
    }
    // Built aside and swapped in, so a failed allocation leaves the numbers as they were.
    const int32_t filas = porPares ? R * P : R;
    TablaApuestas nueva(filas, 7);
    const TablaApuestas& numeros = estado.TablaReducidas;
    if (porPares) {
        int32_t destino = 1;
        for (int32_t p = 0; p < P; ++p)
            for (int32_t r = 1; r <= R; ++r, ++destino) {
                std::memcpy(nueva.Fila(destino), numeros.Fila(r), 5);
                nueva(destino, 6) = pares[static_cast<std::size_t>(p)][0];
                nueva(destino, 7) = pares[static_cast<std::size_t>(p)][1];
            }
    } else if (P > 0) {
        for (int32_t r = 1; r <= R; ++r) {
            int32_t p;
            if (tipo == kEstrellasRandom) {
                p = static_cast<int32_t>(generador.Siguiente() * P);
                if (p >= P) p = P - 1;
            } else {
                p = (r - 1) % P;
            }
            std::memcpy(nueva.Fila(r), numeros.Fila(r), 5);
            nueva(r, 6) = pares[static_cast<std::size_t>(p)][0];
            nueva(r, 7) = pares[static_cast<std::size_t>(p)][1];
        }
    } else {
        for (int32_t r = 1; r <= R; ++r) std::memcpy(nueva.Fila(r), numeros.Fila(r), 5);
    }
    estado.TablaReducidas = std::move(nueva);
    estado.ParesEstrellas = std::move(pares);
    estado.NumParesEstrellas = static_cast<int16_t>(P);
}

int32_t MultiplicadorEstrellas(ModoBase modo, int numEstrellas, int16_t tipo, int pool) {
    if (modo == ModoBase::DesdeFichero) return 1;
    const int S = numEstrellas;
    if (S <= 1) return 0;
    switch (tipo) {
        case kEstrellas2n:
            return COMBINAT(S, 2);
        case kEstrellas1n1:
            if (S % 2 == 0) return S / 2;
            return S < pool ? (S + 1) / 2 : (S - 1) / 2;
        case kEstrellasRandom:
        case kEstrellasSecuential:
            return 1;
        default:
            return 0;
    }
}

TotalesApuestas ActualizarTotales(ModoBase modo, int numEstrellas, int16_t tipo,
                                  int64_t combinacionesIniciales, int64_t combinacionesCondicionadas,
                                  int64_t combinacionesReducidas, int pool) {
    TotalesApuestas t;
    t.multiplicador = MultiplicadorEstrellas(modo, numEstrellas, tipo, pool);
    t.iniciales = t.multiplicador * combinacionesIniciales;
    t.condicionadas = t.multiplicador * combinacionesCondicionadas;
    t.reducidas = t.multiplicador * combinacionesReducidas;
    return t;
}

}  // namespace orbimalla
