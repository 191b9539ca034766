#pragma once
// The final system as the player takes it away: a CSV file and the texts of a printed copy. The
// program's own ASCII bet file is written by files/fichero_apuestas.h.
#include <cstdint>
#include <string>
#include <vector>

#include "core/estado_programa.h"
#include "core/formato.h"
#include "core/tabla_apuestas.h"
#include "filters/config_filtros.h"

namespace orbimalla {

// Heading N1..N5,E1,E2 (S1,S2 in English), then one bet a line: the five numbers and the two
// stars of every row, CR LF.
std::string ApuestasComoCSV(const TablaApuestas& apuestas, int16_t idioma);

// One bet as the printed copy and the clipboard show it: "03 17 22 41 48  02 09".
std::string TextoApuesta(const uint8_t* fila);

// Bets per ticket of the printed copy.
inline constexpr int kApuestasPorBoleto = 5;

// What a printed system says besides its bets.
struct DatosImpresion {
    std::string fecha;       // today, as the system writes dates
    std::string nombreBase;  // the base file's name, or the imported bet file's
    CombinacionBase base;
    bool desdeFichero = false;
    FiltrosActivados activados{};
    int64_t combinaciones = 0;                        // reduced combinations before the stars
    int64_t apuestas = 0;                             // final bets (rows of the system)
    int64_t precioCentimos = kPrecioApuestaCentimos;  // price of one bet under the rules in force
    Separadores separadores;
};

// The heading lines of the printed copy, in the user's language: title, date, base (name,
// numbers and stars), filters used, totals and cost.
std::vector<std::string> CabeceraImpresion(const DatosImpresion& d, int16_t idioma);

// The counts and the cost of a system in one line, as the bets window shows them.
std::string TotalesSistema(int64_t combinaciones, int64_t apuestas, const Separadores& s, int16_t idioma,
                           int64_t precioCentimos = kPrecioApuestaCentimos);

// How a calculation ended, in one line: when the optimiser shrank the reduction (`reduccion` > 0
// combinations before it), "Reducción: 27 → optimizada: 24" first; then the system's totals.
std::string ResumenCalculo(int64_t reduccion, int64_t combinaciones, int64_t apuestas, const Separadores& s,
                           int16_t idioma, int64_t precioCentimos);

}  // namespace orbimalla
