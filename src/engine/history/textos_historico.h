#pragma once
// The texts of the history in both languages: why a line is not a draw, the reading summary.
#include <cstdint>
#include <string>

#include "core/constantes.h"
#include "history/lectura_historico.h"

namespace orbimalla {

// "número fuera del intervalo 1-50" / "number outside 1-50".
std::string TextoMotivo(MotivoLinea motivo, int16_t idioma, int estrellas = kEstrellas);
// "Línea 7: número fuera del intervalo 1-50 (51)" / "Line 7: number outside 1-50 (51)".
std::string TextoLineaErronea(const LineaErronea& e, int16_t idioma, int estrellas = kEstrellas);
// Why a whole file could not be read, in the user's language.
std::string TextoErrorLectura(const LecturaHistorico& l, int16_t idioma);
// The report of a reading: how many draws were read, the header line, and one line per bad line
// (at most `maximo` of them, then how many more). Lines end with "\n".
std::string TextoInformeLectura(const LecturaHistorico& l, int16_t idioma, std::size_t maximo = 200);

}  // namespace orbimalla
