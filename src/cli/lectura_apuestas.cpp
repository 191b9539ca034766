#include "lectura_apuestas.h"

#include <iostream>

#include "messages/catalogo_mensajes.h"

namespace orbimalla::cli {

std::optional<std::string> LeerApuestasCli(const std::string& ruta, int16_t idioma, LecturaASCII& lectura) {
    BarraProgreso barra;
    lectura = ImportarApuestasEscrutinio(ruta, idioma, barra);
    barra.Terminar();
    if (lectura.estado == LecturaASCII::Estado::Detenida)
        return std::string(EsEspanol(idioma) ? "Detenido" : "Stopped");
    if (lectura.estado == LecturaASCII::Estado::Error) return MensajeErrorImportacion(lectura.error, idioma);
    if (lectura.LimiteAlcanzado) std::cerr << MensajeLimiteImportacion(idioma) << "\n";
    if (lectura.Leidas == 0) return TextoMensaje(6, idioma);
    return std::nullopt;
}

}  // namespace orbimalla::cli
