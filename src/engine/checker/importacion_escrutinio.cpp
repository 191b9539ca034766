#include "checker/importacion_escrutinio.h"

#include <algorithm>
#include <utility>

#include "messages/catalogo_mensajes.h"

namespace orbimalla {

CombinacionNueva CombinacionNuevaDeLectura(LecturaASCII&& lectura, int16_t idioma) {
    CombinacionNueva c;
    switch (lectura.estado) {
        case LecturaASCII::Estado::Error:
            // Nothing of a file with a bad bet is kept: the check then runs on no bets.
            c.estado = CombinacionNueva::Estado::Error;
            c.Mensaje = MensajeErrorImportacion(lectura.error, idioma);
            return c;
        case LecturaASCII::Estado::Detenida:
            c.estado = CombinacionNueva::Estado::Detenida;
            return c;
        case LecturaASCII::Estado::Completa:
            break;
    }
    c.LimiteAlcanzado = lectura.LimiteAlcanzado;
    if (c.LimiteAlcanzado) c.AvisoLimite = MensajeLimiteImportacion(idioma);
    if (lectura.Leidas <= 0) {
        c.estado = CombinacionNueva::Estado::SinApuestas;
        c.Mensaje = TextoMensaje(6, idioma);
        return c;
    }
    c.estado = CombinacionNueva::Estado::Importada;
    c.Leidas = lectura.Leidas;
    if (lectura.Apuestas.Filas() == lectura.Leidas && lectura.Apuestas.Columnas() == 7) {
        c.Apuestas = std::move(lectura.Apuestas);
    } else {  // a reading table sized with room to spare: keep exactly the bets read
        c.Apuestas.Redimensionar(lectura.Leidas, 7);
        const int columnas = std::min(lectura.Apuestas.Columnas(), 7);
        const int32_t filas = std::min(lectura.Leidas, lectura.Apuestas.Filas());
        for (int32_t f = 1; f <= filas; ++f)
            std::copy(lectura.Apuestas.Fila(f), lectura.Apuestas.Fila(f) + columnas, c.Apuestas.Fila(f));
    }
    return c;
}

CombinacionNueva ImportarCombinacionNueva(const std::filesystem::path& fichero, int16_t idioma,
                                          Progreso& progreso, int estrellas) {
    return CombinacionNuevaDeLectura(ImportarApuestasEscrutinio(fichero, idioma, progreso, estrellas),
                                     idioma);
}

}  // namespace orbimalla
