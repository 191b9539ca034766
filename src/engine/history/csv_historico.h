#pragma once
// Fields of a line of a spreadsheet's CSV: quoted fields may hold the separator and doubled quotes.
#include <string>
#include <string_view>
#include <vector>

namespace orbimalla {

// Splits `linea` at `separador` outside quotes; a quoted field loses its quotes and "" becomes ".
// Blanks around a field stay (callers trim what they read). `campos` is reused between lines.
void PartirCsv(std::string_view linea, char separador, std::vector<std::string>& campos);

// The separator a header line uses: the most frequent of ";", tab, ",", "|" outside quotes, or 0.
char SeparadorDeCabecera(std::string_view linea);

// Without the blanks around it.
std::string_view Recortar(std::string_view s);

}  // namespace orbimalla
