#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/progreso.h"
#include "core/tabla_apuestas.h"
#include "filters/config_filtros.h"

namespace orbimalla {

// The ten filter passes over one initial table.
//
// A pass only ever looks at the rows no earlier pass rejected, so after the first walk the rows
// still kept are held as a compact list of row numbers, in table order, that each pass shrinks. A row is read
// as its five base positions, and every check is a handful of lookups in small tables indexed by position
// that the pass prepares before its walk: sums of per-position codes give the class counts, and one more
// lookup in a table of rejected counts gives the verdict. The groups (up to 120) and the related groups (up
// to 40) are all checked in the same walk, which gives the same rows and counts as one walk per group because
// a pass rejects the union of what its groups reject.
class PasadasFiltros {
  public:
    // `numeros_base` holds the number of each base position (entry 0 is position 1). Rows whose
    // mark is not 0 are left alone. A pass throws std::bad_alloc when the working list (4 bytes
    // a row) does not fit.
    PasadasFiltros(const TablaApuestas& tabla, const std::vector<uint8_t>& numeros_base,
                   MarcasEliminacion& marcas, const ConfigFiltros& config, Progreso& progreso);

    // Runs filter `filtro`'s pass (0..9): marks with 1 every kept row the filter rejects and
    // returns how many it marked. Every 2000 rows of the table it reports the progress of the
    // pass and asks progreso.Detener(); after a stop the pass returns what it marked so far and
    // Detenido() is true.
    int32_t Ejecutar(int filtro);
    bool Detenido() const { return detenido_; }

  private:
    // Position-indexed tables have 256 entries so that any cell value is a valid index.
    using PorPosicion32 = std::array<uint32_t, 256>;

    template <class Falla>
    int32_t Recorrer(Falla&& falla);
    template <bool kPrimera, class Falla>
    int32_t Recorrer(Falla& falla);
    bool Servicio(int32_t fila);
    int32_t SoloServicios();

    int32_t AltosBajos();
    int32_t Decenas();
    int32_t Distancias();
    int32_t Grupos();
    int32_t ParesImpares();
    int32_t Seguidos();
    int32_t Sumas();
    int32_t Terminaciones();
    int32_t GruposRelacionados();
    int32_t Posiciones();
    // Sum of a per-position code over the five cells, then a table of rejected sums.
    int32_t PorClave(const PorPosicion32& codigo, const std::vector<uint8_t>& rechazada);

    const TablaApuestas& tabla_;
    MarcasEliminacion& marcas_;
    const ConfigFiltros& c_;
    Progreso& progreso_;
    std::array<uint8_t, 256> numero_{};  // number of each base position, 0 outside 1..n
    uint64_t base_ = 0;                  // bit k-1 set for each base number k
    int n_base_ = 0;
    // Rows still kept, ascending; made by the first walk, which reads the marks themselves.
    std::unique_ptr<int32_t[]> vivas_;
    int32_t num_vivas_ = 0;
    bool con_lista_ = false;
    bool detenido_ = false;
    int ultimo_avance_ = -1;
};

}  // namespace orbimalla
