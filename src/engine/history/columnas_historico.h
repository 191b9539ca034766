#pragma once
// Which columns of a CSV hold the date, the five numbers and the two stars, from the names of its
// header or picked by hand.
#include <array>
#include <string>
#include <vector>

namespace orbimalla {

// Columns counted from 0; -1 when absent.
struct ColumnasHistorico {
    char separador = ';';
    int fecha = -1;
    // A date spread over three columns (day, month, year) when there is no date column.
    int dia = -1, mes = -1, anio = -1;
    std::array<int, 5> numeros{-1, -1, -1, -1, -1};
    std::array<int, 2> estrellas{-1, -1};
    // One column holding all five numbers ("3-17-22-41-48") or both stars: then only numeros[0]
    // or estrellas[0] is set.
    bool numerosEnUnaColumna = false;
    bool estrellasEnUnaColumna = false;
    int numeroSorteo = -1;  // a draw number, to order an undated file

    bool Completas() const;
    bool operator==(const ColumnasHistorico&) const = default;
};

// The columns a header names, in the five languages; Completas() false when numbers or stars
// could not all be found.
ColumnasHistorico ColumnasPorNombre(const std::vector<std::string>& cabecera, char separador);

}  // namespace orbimalla
