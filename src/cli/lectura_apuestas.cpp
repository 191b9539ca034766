#include "lectura_apuestas.h"

#include <iostream>

namespace orbimalla::cli {

std::optional<std::string> LeerApuestasCli(const std::string& ruta, const Comunes& c,
                                           CombinacionNueva& lectura) {
    const int16_t idioma = c.Idioma();
    BarraProgreso barra;
    barra.Fase(ruta);
    lectura = ImportarCombinacionNueva(RutaDesdeUtf8(ruta), idioma, barra, c.Estrellas());
    barra.Terminar();
    switch (lectura.estado) {
        case CombinacionNueva::Estado::Importada:
            break;
        case CombinacionNueva::Estado::Detenida:
            return std::string(EsEspanol(idioma) ? "Detenido" : "Stopped");
        case CombinacionNueva::Estado::SinApuestas:
        case CombinacionNueva::Estado::Error:
            return lectura.mensaje;
    }
    if (lectura.limiteAlcanzado) std::cerr << lectura.avisoLimite << "\n";
    return std::nullopt;
}

}  // namespace orbimalla::cli
