#pragma once
// How often each number, star and pair of stars occurs in the current bets.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/constantes.h"
#include "core/formato.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

struct FrecuenciasAnalisis {
    std::array<int32_t, 50> Numeros{};                  // `FrecuenciaNumeros`: index 0 is number 1
    std::array<int32_t, kEstrellasMaximo> Estrellas{};  // `FrecuenciaEstrellas`: index 0 is star 1
    int32_t apuestas = 0;                               // N, `publicApuestasAnalizar`
    int poolEstrellas = kEstrellas;                     // the stars counted: Estrellas[0..Pool-1]
};

// Counts the first `apuestas` rows of `tabla` (columns 1..5 numbers, 6..7 stars). Cells outside
// 1..50 / 1..estrellas (for instance the star columns an ASCII import leaves at 0) count nowhere.
FrecuenciasAnalisis ContarFrecuencias(const TablaApuestas& tabla, int32_t apuestas,
                                      int estrellas = kEstrellas);

// A value label: empty for 0; the count as a plain integer, or in percentage mode the count x 100
// / N rounded to two decimals (halves to even), without trailing zeros, and " %" (33.33 %).
std::string TextoFrecuencia(int32_t cuenta, int32_t apuestas, bool porcentaje, const Separadores& s);

// `ParejasEstrellas`: [first star][second star], 1..estrellas, as the bets store them.
using ParejasEstrellasT = std::array<std::array<int32_t, kEstrellasMaximo + 1>, kEstrellasMaximo + 1>;
ParejasEstrellasT ContarParejas(const TablaApuestas& tabla, int32_t apuestas, int estrellas = kEstrellas);

// `txtParejas`: one line per pair that occurs, "01. 01 - 02: 37", each ended by CR LF.
std::string TextoParejas(const ParejasEstrellasT& parejas, int estrellas = kEstrellas);

// The report text: title, the nine number lines and the four star lines (f.poolEstrellas), each line ended by
// CR LF, with the labels as shown (counts, or percentages when `porcentaje`).
std::string TextoInformeAnalisis(const FrecuenciasAnalisis& f, bool porcentaje, int16_t idioma,
                                 const Separadores& s);

inline constexpr const char* kNombreInformeAnalisis = "ORBIMA_ANALISIS.txt";

struct InformeAnalisis {
    std::filesystem::path ruta;
    bool ok = false;
    std::string descripcion;  // the system's description of the failure
    // Message 8, " (", the description and ")".
    std::string TextoError(int16_t idioma) const;
};

// Writes (replacing) ORBIMA_ANALISIS.txt into `carpeta`: the report text and one more CR LF.
InformeAnalisis EscribirInformeAnalisis(const FrecuenciasAnalisis& f, bool porcentaje, int16_t idioma,
                                        const Separadores& s, const std::filesystem::path& carpeta);

}  // namespace orbimalla
