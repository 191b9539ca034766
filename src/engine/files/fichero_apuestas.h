#pragma once
// The program's own ASCII bet file, the layout its import reads back: five numbers and two stars
// per line, two digits each, blank-separated, CR LF. Every writer of bets as text uses these.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/tabla_apuestas.h"

namespace orbimalla {

struct TextoExportado {
    bool ok = true;
    std::string texto;  // the file's contents, or the reason it cannot be written
};

// One bet as a line of the file, without the line end: "03 17 22 41 48 02 09".
std::string LineaApuesta(const uint8_t* numeros, uint8_t estrella1, uint8_t estrella2);

// `cuantas` rows of a table, `fila(i)` giving the i-th row to write (1-based; also its number in
// messages). A row that carries two valid stars (columns 6 and 7) keeps them; the others get
// `estrellas`, because a line with star 00 would be refused by every reader of the format. Rows
// whose numbers are not five ascending numbers 1..50 make it fail.
TextoExportado FilasComoASCII(const TablaApuestas& t, int32_t cuantas,
                              const std::function<int32_t(int32_t)>& fila, std::array<uint8_t, 2> estrellas,
                              int16_t idioma);

// The first `filas` rows of a table of bets.
TextoExportado ApuestasComoASCII(const TablaApuestas& apuestas, int32_t filas,
                                 std::array<uint8_t, 2> estrellas, int16_t idioma);

}  // namespace orbimalla
