#pragma once
// The last calculated system as the main window showed it, kept for "Deshacer".
#include <QString>
#include <array>

#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "main_window/form1.h"
#include "reduction/config_reduccion.h"

struct Form1::SistemaCalculado {
    orbimalla::EstadoPrograma estado;
    orbimalla::ConfigFiltros filtros;
    orbimalla::FiltrosActivados activados{};
    orbimalla::ConfigReduccion reduccion;
    int tipoEstrellas = 0;
    std::array<int64_t, 3> cuentas{};
    QString ficheroBase, rutaFicheroBase, ficheroASCII, rutaFicheroASCII, rutaBase;
};
