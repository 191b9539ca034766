#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/constantes.h"
#include "core/reglas_juego.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// The numbers and stars marked on the main window's grid.
struct CombinacionBase {
    std::array<bool, kNumeros> numeros{};            // index 0 is number 1
    std::array<bool, kEstrellasMaximo> estrellas{};  // index 0 is star 1; 12 only under the 12 rule

    int16_t ContarNumeros() const;
    int16_t ContarEstrellas() const;
    bool Numero(int numero) const { return numeros[static_cast<std::size_t>(numero - 1)]; }
    bool Estrella(int estrella) const { return estrellas[static_cast<std::size_t>(estrella - 1)]; }
    void MarcarNumero(int numero, bool marcado) { numeros[static_cast<std::size_t>(numero - 1)] = marcado; }
    void MarcarEstrella(int estrella, bool marcada) {
        estrellas[static_cast<std::size_t>(estrella - 1)] = marcada;
    }
    void LimpiarNumeros() { numeros.fill(false); }
    void LimpiarEstrellas() { estrellas.fill(false); }
};

// Where the initial system of a calculation comes from (`optBase`).
enum class ModoBase { DesdeCero = 0, DesdeFichero = 1 };

// The player's whole system: the base selection, every table of bets, the counters and the flags.
// The main window owns one for the whole run and passes it to the engine calls; nothing here is
// global, so tests can hold several.
struct EstadoPrograma {
    int16_t Idioma = kEspanol;
    ReglasJuego reglas;  // the star pool and the price; changed only while nothing runs

    CombinacionBase base;
    ModoBase modo = ModoBase::DesdeCero;

    // The marked numbers in ascending order; NumerosBase()[p] for a base position p = 1..n.
    std::vector<uint8_t> numerosBaseDatos;
    int16_t NumNumerosBase = 0;
    uint8_t NumeroBase(int posicion) const {
        return numerosBaseDatos[static_cast<std::size_t>(posicion - 1)];
    }

    TablaApuestas TablaIniciales;      // positions, 5 columns
    MarcasEliminacion marcas;          // `MarcasEliminacion`, indexes -1..N
    TablaApuestas TablaCondicionadas;  // positions, 5 columns
    TablaApuestas TablaReducidas;      // numbers and stars, 7 columns
    TablaApuestas TablaImportadas;     // numbers, 5 columns

    int32_t NumApuestasIniciales = 0;
    int32_t NumApuestasCondicionadas = 0;
    int32_t numApuestasReducidas = 0;  // R: reduced combinations before the stars
    int32_t NumApuestasImportadas = 0;
    // The size the reduction gave when the optimiser then shrank it to NumApuestasReducidas; 0 when
    // the current reduced system was not shrunk by the optimiser.
    int32_t optimizadaDesde = 0;
    // The target of the reduction behind the current reduced system, so that the optimiser can go
    // on shrinking it later under the same guarantee: type 1..3 ("4 (n-1)" .. "2 (n-3)"), 0 when
    // the current bets are no such system (no reduction ran, or a repair changed them).
    struct ObjetivoReduccion {
        int16_t tipo = 0;
        bool numApuestas = false;  // exactly `valor` bets; otherwise `valor` % of the conditioned bets
        int32_t valor = 100;
    } ObjetivoReducidas;

    bool BaseGuardada = true;
    bool SistemaCompleto = false;
    bool Calculando = false;

    std::array<int32_t, 10> EliminadasPorFiltro{};
    std::array<uint8_t, 7> CombinacionGanadora{1, 2, 3, 4, 5, 6, 7};

    std::vector<std::array<uint8_t, 2>> ParesEstrellas;
    int16_t NumParesEstrellas = 0;

    // n = ContarNumeros() and NumerosBase filled from the grid.
    void CargarNumerosBase();
    // Converts a row of positions into numbers through NumerosBase.
    void PosicionesANumeros(const uint8_t* posiciones, uint8_t* numeros, int cuantas = 5) const;
};

// Puts new rules in force. Refused (false, nothing changed) while a calculation runs or for rules
// outside what the program plays; stars above the new pool are unmarked from the base.
bool CambiarReglas(EstadoPrograma& estado, const ReglasJuego& reglas);

}  // namespace orbimalla
