#pragma once
// The texts of the history in both languages: why a line is not a draw, the reading summary.
#include <cstdint>
#include <string>

#include "core/constantes.h"
#include "history/lectura_historico.h"

namespace orbimalla {

// "número fuera del intervalo 1-50" / "number outside 1-50".
std::string TextoMotivo(MotivoLinea motivo, int16_t idioma, int estrellas = kEstrellas);
// "Línea 7: número fuera del intervalo 1-50 (51)" / "Line 7, column 3: ..." / "Entry 7: ..." for
// a JSON list. A star error names the pool the line was checked against.
std::string TextoLineaErronea(const LineaErronea& e, int16_t idioma, int estrellas = kEstrellas,
                              bool json = false);
// "557 líneas desde la 2, columna 2: ..." for a group; a group of one line reads as the line.
std::string TextoGrupoErroneas(const GrupoErroneas& g, int16_t idioma, int estrellas = kEstrellas,
                               bool json = false);
// Why a whole file could not be read, in the user's language.
std::string TextoErrorLectura(const LecturaHistorico& l, int16_t idioma);
// The order the draws were taken in: "por fecha", "... (supuesto: el fichero no lo dice)".
std::string TextoOrden(OrdenHistorico orden, int16_t idioma);
// "fecha: columna 3 (date_de_tirage); números: columnas 5-9; estrellas: columnas 10, 11" or
// "cada línea buscada entera".
std::string TextoColumnas(const LecturaHistorico& l, int16_t idioma);
// The report of a reading: draws read, lines refused, header, columns, order, and the refused
// lines summarised (at most `maximo` groups, then how many more). Lines end with "\n".
std::string TextoInformeLectura(const LecturaHistorico& l, int16_t idioma, std::size_t maximo = 200);

}  // namespace orbimalla
