#pragma once
// The words of draw files: column names, month names and weekdays in Spanish, English, French,
// Portuguese and German, compared without case or accents.
#include <string>
#include <string_view>

namespace orbimalla {

// Lower-case ASCII letters and digits only: accents folded ("Étoile 1" -> "etoile1", "N.º" -> "no").
std::string NormalizarNombre(std::string_view utf8);

// 1..12 for a month name or its abbreviation ("sep", "Sept.", "septiembre", "févr", "März"), else 0.
int MesPorNombre(std::string_view palabra);

// A weekday or its abbreviation ("VENDREDI", "Fri", "VE", "Terça-feira", "Mi").
bool EsDiaSemana(std::string_view palabra);

}  // namespace orbimalla
