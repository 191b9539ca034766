#pragma once
// The player's history of draws kept in a file of its own, and the merging of later imports.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/escritura_segura.h"
#include "history/lectura_historico.h"
#include "history/sorteo.h"

namespace orbimalla {

// The order of a history: dated draws by date (oldest first), then the undated ones in the order
// they came, since a file without dates can only be taken as listed oldest first.
void OrdenarHistorico(std::vector<Sorteo>& sorteos);

struct ResultadoFusion {
    int32_t anadidos = 0;
    int32_t yaPresentes = 0;  // same date and combination already kept (or twice in the import)
    // Added draws whose date the history already held with another combination: both are kept,
    // but the player is told, since a game has one draw a day.
    int32_t fechasEnConflicto = 0;
};

// Adds to `historico` (kept in its order) the draws of `nuevos` it does not hold yet.
ResultadoFusion FusionarSorteos(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos);

struct ResumenHistorico {
    int32_t sorteos = 0;
    int32_t sinFecha = 0;
    FechaSorteo primera = 0;  // 0 when no draw has a date
    FechaSorteo ultima = 0;
};
ResumenHistorico Resumir(const std::vector<Sorteo>& sorteos);
// "1.234 sorteos, del 03/01/2020 al 29/12/2023" and the like.
std::string TextoResumen(const ResumenHistorico& r, int16_t idioma);

// The store's text: a header line, then "yyyy-mm-dd;n1;n2;n3;n4;n5;e1;e2" per draw (the date
// empty when there is none). The reader of draw files reads it back.
std::string TextoAlmacen(const std::vector<Sorteo>& sorteos);

// Reads the store. A missing store is an empty history; any other failure, or lines the reader
// refuses, come back in the reading for the caller to show.
LecturaHistorico CargarAlmacen(const std::filesystem::path& almacen);

// Merges `nuevos` into `historico` and writes the store safely (creating its folder). When the
// writing fails, `historico` is left as it was.
struct ResultadoGuardado {
    ResultadoFusion fusion;
    ResultadoEscritura escritura;
};
ResultadoGuardado FusionarYGuardar(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos,
                                   const std::filesystem::path& almacen, int16_t idioma);

}  // namespace orbimalla
