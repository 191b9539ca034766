#include "guarantees/textos_garantias.h"

#include <algorithm>

#include "core/constantes.h"
#include "files/escritura_segura.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {

namespace {

constexpr const char* kFinLinea = "\r\n";
constexpr int kAnchoColumna = 13;

const FilaGarantia& Fila(const ResultadoGarantias& r, int nivel) {
    return r.filas[static_cast<std::size_t>(std::clamp(nivel, 0, 5))];
}

}  // namespace

std::string TextoCuentaGarantia(const ResultadoGarantias& r, int nivel) {
    return std::to_string(Fila(r, nivel).escenarios);
}

std::string TextoPorcentajeGarantia(const ResultadoGarantias& r, int nivel, int16_t idioma,
                                    const Separadores& s) {
    nivel = std::clamp(nivel, 0, 5);
    return FormatoPorcentajeGarantia(r.porcentajes[static_cast<std::size_t>(nivel)], s) + "% " +
           std::to_string(nivel) + (EsEspanol(idioma) ? " si " : " if ") + std::to_string(r.nivel);
}

std::string TextoCeldaGarantia(const ResultadoGarantias& r, int nivel, int j) {
    const FilaGarantia& f = Fila(r, nivel);
    if (f.escenarios <= 0 || j < 0 || j > nivel) return "";
    return std::to_string(f.minimo[static_cast<std::size_t>(j)]) + "-" +
           std::to_string(f.maximo[static_cast<std::size_t>(j)]);
}

std::string TextoResumenGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s) {
    const std::string de = EsEspanol(idioma) ? " de " : " of ";
    std::string texto;
    for (int nivel = std::clamp(r.nivel, 0, 5); nivel >= 0; --nivel) {
        texto += TextoPorcentajeGarantia(r, nivel, idioma, s);
        if (Fila(r, nivel).escenarios > 0) {
            texto += "  ";
            for (int j = nivel; j >= 0; --j) {
                texto += TextoCeldaGarantia(r, nivel, j) + de + std::to_string(j);
                if (j > 0) texto += ", ";
            }
        }
        if (nivel > 0) texto += kFinLinea;
    }
    return texto;
}

std::string TextoGarantiasDetenidas(int16_t idioma) {
    return EsEspanol(idioma) ? "Proceso de cálculo de porcentajes/garantías detenido"
                             : "Process of calculation of guarantees and percentages stopped";
}

std::string RellenarCampo(const std::string& texto, int ancho, char lado) {
    const auto a = static_cast<std::size_t>(std::max(ancho, 0));
    if (texto.empty() || texto.size() > a) return std::string(a, ' ');
    const std::string relleno(a - texto.size(), ' ');
    return lado == 'D' ? relleno + texto : texto + relleno;
}

std::string TextoInformeGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s) {
    std::string texto;
    for (int nivel = std::clamp(r.nivel, 0, 5); nivel >= 0; --nivel) {
        const FilaGarantia& f = Fila(r, nivel);
        texto += RellenarCampo(TextoCuentaGarantia(r, nivel), 10, 'D');
        texto += RellenarCampo(TextoPorcentajeGarantia(r, nivel, idioma, s), 16, 'D');
        texto += std::string(static_cast<std::size_t>(kAnchoColumna * (5 - nivel)), ' ');
        if (f.escenarios > 0) {
            for (int j = nivel; j >= 0; --j) {
                texto += RellenarCampo(std::to_string(f.minimo[static_cast<std::size_t>(j)]), 6, 'I');
                texto += "-";
                texto += RellenarCampo(std::to_string(f.maximo[static_cast<std::size_t>(j)]), 6, 'D');
            }
        }
        texto += kFinLinea;
    }
    return texto + kFinLinea;
}

std::string NombreInformeGarantias(int nivel) {
    return "ORBIMA_GARANTIAS_si" + std::to_string(std::clamp(nivel, 0, 5)) + ".txt";
}

std::string InformeEscrito::TextoError(int16_t idioma) const {
    return TextoMensaje(8, idioma) + " (" + descripcion + ")";
}

InformeEscrito EscribirInformeGarantias(const ResultadoGarantias& r, int16_t idioma, const Separadores& s,
                                        const std::filesystem::path& carpeta) {
    InformeEscrito informe;
    informe.ruta = carpeta / NombreInformeGarantias(r.nivel);
    const ResultadoEscritura escrito =
        EscribirFicheroSeguro(informe.ruta, TextoInformeGarantias(r, idioma, s), idioma);
    informe.ok = escrito.ok;
    informe.descripcion = escrito.descripcion;
    return informe;
}

TodosLosNiveles CalcularTodosLosNiveles(
    const EstadoPrograma& estado, int16_t idioma, const Separadores& s, const std::filesystem::path& carpeta,
    Progreso& progreso, TablaApuestas& escenarios,
    const std::function<void(const ResultadoGarantias&)>& al_terminar_nivel) {
    TodosLosNiveles todos;
    for (int k = 1; k <= 5; ++k) {
        ResultadoGarantias r;
        if (!CalcularGarantias(estado, SistemaGarantias::Total, k, progreso, r, escenarios)) return todos;
        if (al_terminar_nivel) al_terminar_nivel(r);
        todos.informes.push_back(EscribirInformeGarantias(r, idioma, s, carpeta));
        todos.resultado = r;
    }
    todos.completo = true;
    return todos;
}

}  // namespace orbimalla
