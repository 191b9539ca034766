#pragma once
// The texts of the guarantee table (labels, cells, the copy-and-paste summary) and its tabulated
// report files. Every text follows `idioma` (1 Spanish, else English).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/formato.h"
#include "guarantees/garantias.h"

namespace orbimalla {

// `lblApu`: the row's scenario count as a plain integer.
std::string TextoCuentaGarantia(const ResultadoGarantias& r, int nivel);

// `lblPor`: the cumulative percentage as "000.000", then "% L si k" / "% L if k" (087.500% 3 si 5).
std::string TextoPorcentajeGarantia(const ResultadoGarantias& r, int nivel, int16_t idioma,
                                    const Separadores& s);

// A cell of row `nivel`, column j: "min-max" (1-1 when equal); empty for a row without scenarios
// or a column above the row's level.
std::string TextoCeldaGarantia(const ResultadoGarantias& r, int nivel, int j);

// `txtResumen`: the visible rows (levels r.nivel down to 0), CR LF between lines, none after the
// level-0 row.
std::string TextoResumenGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s);

// What `DetenerCalculo` writes into an empty summary.
std::string TextoGarantiasDetenidas(int16_t idioma);

// Report field: the text padded with blanks to `ancho`, on the left for lado 'D' (right aligned)
// and on the right for 'I'; an empty text or one longer than `ancho` gives `ancho` blanks.
std::string RellenarCampo(const std::string& texto, int ancho, char lado);

// The tabulated report of the visible rows: fixed-width fields, CR LF after every line and one
// more CR LF at the end.
std::string TextoInformeGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s);

// "ORBIMA_GARANTIAS_si<k>.txt", k the topmost visible level.
std::string NombreInformeGarantias(int nivel);

// The result of writing a report: the file's path, or the failure to show as message 8 followed
// by " (", the system's description and ")".
struct InformeEscrito {
    std::filesystem::path ruta;
    bool ok = false;
    std::string descripcion;  // the system's description of the failure

    // The message box text of a failure, in `idioma`.
    std::string TextoError(int16_t idioma) const;
};

// Writes (replacing) NombreInformeGarantias(r.nivel) into `carpeta`.
InformeEscrito EscribirInformeGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s,
                                        const std::filesystem::path& carpeta);

// The all-levels run ("Todas") of the total system: k = 1..5 in turn, each evaluated and its
// report written into `carpeta` without opening it; `al_terminar_nivel` sees every completed
// level (the window shows it). A stop ends the run there: no later level is evaluated and the
// interrupted level writes no report.
struct TodosLosNiveles {
    bool completo = false;
    ResultadoGarantias resultado;          // the last completed level: level 5 after a full run
    std::vector<InformeEscrito> informes;  // one per completed level, si1 first
};
TodosLosNiveles CalcularTodosLosNiveles(
    const EstadoPrograma& estado, int16_t idioma, const Separadores& s, const std::filesystem::path& carpeta,
    Progreso& progreso, TablaApuestas& escenarios,
    const std::function<void(const ResultadoGarantias&)>& al_terminar_nivel = {});

}  // namespace orbimalla
