#include "core/estado_programa.h"

namespace orbimalla {

int16_t CombinacionBase::ContarNumeros() const {
    int16_t n = 0;
    for (bool b : numeros) n += b;
    return n;
}

int16_t CombinacionBase::ContarEstrellas() const {
    int16_t n = 0;
    for (bool b : estrellas) n += b;
    return n;
}

void EstadoPrograma::CargarNumerosBase() {
    numerosBaseDatos.clear();
    for (int k = 1; k <= kNumeros; ++k)
        if (base.Numero(k)) numerosBaseDatos.push_back(static_cast<uint8_t>(k));
    NumNumerosBase = static_cast<int16_t>(numerosBaseDatos.size());
}

void EstadoPrograma::PosicionesANumeros(const uint8_t* posiciones, uint8_t* numeros, int cuantas) const {
    for (int c = 0; c < cuantas; ++c) numeros[c] = NumeroBase(posiciones[c]);
}

}  // namespace orbimalla

namespace orbimalla {

bool CambiarReglas(EstadoPrograma& estado, const ReglasJuego& reglas) {
    if (estado.Calculando || !PoolEstrellasValido(reglas.Estrellas) || reglas.precioCentimos <= 0 ||
        reglas.precioCentimos > kPrecioMaximoCentimos)
        return false;
    // A star the new pool lacks cannot stay marked: it would count in every total and be written
    // into bets the game no longer takes.
    for (int e = reglas.Estrellas + 1; e <= kEstrellasMaximo; ++e)
        if (estado.base.Estrella(e)) {
            estado.base.MarcarEstrella(e, false);
            estado.BaseGuardada = false;
        }
    // The winning combination too: a saved base would otherwise carry a star its pool refuses.
    for (std::size_t p = 5; p < 7; ++p)
        if (estado.CombinacionGanadora[p] > reglas.Estrellas) estado.CombinacionGanadora[p] = 0;
    estado.reglas = reglas;
    return true;
}

}  // namespace orbimalla
