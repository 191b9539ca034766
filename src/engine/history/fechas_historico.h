#pragma once
// The dates of draw files, written in one field or spread over words.
#include <cstddef>
#include <string_view>
#include <vector>

#include "history/sorteo.h"

namespace orbimalla {

enum class ClaseFecha { No, Fecha, FechaMala };

// A date in one word: "dd/mm/yyyy", "d/m/yyyy", "dd/mm/yy" (20yy), "dd.mm.yyyy", "yyyy-mm-dd"
// (a time after it, "T20:45:00" or " 20:45", is left aside), "yyyymmdd" (years 1990..2099 only, so
// that amounts are not taken for dates), "dd-Mon-yyyy" ("28-Mar-2023", month names in the five
// languages). FechaMala when the shape is a date but no such day exists.
ClaseFecha FechaEnPalabra(std::string_view palabra, FechaSorteo& fecha);

// A date written over words from `i`: "05 Sep 2014", "30th December 2016", "5 de septiembre de 2014",
// "December 30 2016", "1er janvier 2020". Returns how many words it takes, 0 when none starts there.
std::size_t FechaEnPalabras(const std::vector<std::string_view>& palabras, std::size_t i, ClaseFecha& clase,
                            FechaSorteo& fecha);

// A whole field that is a date in any of the forms above, a weekday before it allowed
// ("Friday 30th December, 2016", "Fri 05 Sep 2014").
ClaseFecha FechaEnCampo(std::string_view campo, FechaSorteo& fecha);

// A day, a month (number or name) and a year (four digits, or two for 20yy) from three columns.
ClaseFecha FechaDePartes(std::string_view dia, std::string_view mes, std::string_view anio,
                         FechaSorteo& fecha);

// The words of a field or a line: blanks, ";", ",", "|", tabs and quotes separate them.
void PartirPalabras(std::string_view texto, std::vector<std::string_view>& palabras);

}  // namespace orbimalla
