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
    NumerosBaseDatos.clear();
    for (int k = 1; k <= kNumeros; ++k)
        if (Base.Numero(k)) NumerosBaseDatos.push_back(static_cast<uint8_t>(k));
    NumNumerosBase = static_cast<int16_t>(NumerosBaseDatos.size());
}

void EstadoPrograma::PosicionesANumeros(const uint8_t* posiciones, uint8_t* numeros, int cuantas) const {
    for (int c = 0; c < cuantas; ++c) numeros[c] = NumeroBase(posiciones[c]);
}

}  // namespace orbimalla
