#include "escenarios_cli.h"

#include <algorithm>
#include <cctype>

#include "core/estado_programa.h"
#include "files/escritura_segura.h"
#include "guarantees/garantias.h"
#include "lectura_apuestas.h"

namespace orbimalla::cli {

void AnadirOpcionesEscenarios(CLI::App& sub, OpcionesEscenarios& o, const std::string& escenarios) {
    auto* numeros =
        sub.add_option("--numbers", o.numeros, "Base numbers of the TOTAL system, e.g. 1,2,3,4,5,6,7")
            ->delimiter(',')
            ->check(CLI::Range(1, 50));
    auto* nivel = sub.add_option("--level", o.nivel, "Level K (1..5): scenarios of K numbers")
                      ->check(CLI::Range(1, 5))
                      ->needs(numeros);
    numeros->needs(nivel);
    sub.add_option("--scenarios", o.fichero, escenarios)->excludes(numeros);
}

void ComprobarOpcionesEscenarios(const OpcionesEscenarios& o) {
    if (o.numeros.empty() && o.fichero.empty())
        throw CLI::ValidationError("give --numbers with --level, or --scenarios");
}

std::optional<std::string> PrepararEscenarios(const OpcionesEscenarios& o, const Comunes& c,
                                              bool con_candidatos, EscenariosCli& e) {
    if (!o.fichero.empty()) {
        CombinacionNueva lectura;
        if (auto error = LeerApuestasCli(o.fichero, c, lectura)) return error;
        e.Escenarios = std::move(lectura.apuestas);
        e.Total = lectura.leidas;
        e.Nivel = 5;
        if (con_candidatos) e.Candidatos = e.Escenarios;
        return std::nullopt;
    }
    EstadoPrograma estado;
    for (int n : o.numeros) estado.base.MarcarNumero(n, true);
    estado.CargarNumerosBase();
    e.Nivel = o.nivel;
    GenerarEscenarios(estado, SistemaGarantias::Total, o.nivel, e.Escenarios);
    e.Total = e.Escenarios.Filas();
    if (con_candidatos) {
        if (o.nivel == 5)
            e.Candidatos = e.Escenarios;
        else
            GenerarEscenarios(estado, SistemaGarantias::Total, 5, e.Candidatos);
    }
    return std::nullopt;
}

std::optional<std::string> EscribirTexto(const std::string& ruta, const std::string& texto, int16_t idioma) {
    const ResultadoEscritura r = EscribirFicheroSeguro(RutaDesdeUtf8(ruta), texto, idioma);
    if (r.ok) return std::nullopt;
    return (EsEspanol(idioma) ? "No se puede escribir " : "Cannot write ") + ruta + " (" + r.descripcion +
           ")";
}

bool EsCSV(const std::string& ruta) {
    if (ruta.size() < 4) return false;
    std::string fin = ruta.substr(ruta.size() - 4);
    std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return std::tolower(c); });
    return fin == ".csv";
}

}  // namespace orbimalla::cli
