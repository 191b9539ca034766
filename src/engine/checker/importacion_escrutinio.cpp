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
            c.mensaje = MensajeErrorImportacion(lectura.error, idioma);
            return c;
        case LecturaASCII::Estado::Detenida:
            c.estado = CombinacionNueva::Estado::Detenida;
            return c;
        case LecturaASCII::Estado::Completa:
            break;
    }
    c.limiteAlcanzado = lectura.limiteAlcanzado;
    if (c.limiteAlcanzado) c.avisoLimite = MensajeLimiteImportacion(idioma);
    if (lectura.leidas <= 0) {
        c.estado = CombinacionNueva::Estado::SinApuestas;
        c.mensaje = TextoMensaje(6, idioma);
        return c;
    }
    c.estado = CombinacionNueva::Estado::Importada;
    c.leidas = lectura.leidas;
    if (lectura.apuestas.Filas() == lectura.leidas && lectura.apuestas.Columnas() == 7) {
        c.apuestas = std::move(lectura.apuestas);
    } else {  // a reading table sized with room to spare: keep exactly the bets read
        c.apuestas.Redimensionar(lectura.leidas, 7);
        const int columnas = std::min(lectura.apuestas.Columnas(), 7);
        const int32_t filas = std::min(lectura.leidas, lectura.apuestas.Filas());
        for (int32_t f = 1; f <= filas; ++f)
            std::copy(lectura.apuestas.Fila(f), lectura.apuestas.Fila(f) + columnas, c.apuestas.Fila(f));
    }
    return c;
}

CombinacionNueva ImportarCombinacionNueva(const std::filesystem::path& fichero, int16_t idioma,
                                          Progreso& progreso, int estrellas) {
    return CombinacionNuevaDeLectura(ImportarApuestasEscrutinio(fichero, idioma, progreso, estrellas),
                                     idioma);
}

}  // namespace orbimalla
