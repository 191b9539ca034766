#include "help/recursos.h"

#include <QtGlobal>

void IniciarRecursosResultados() {
    static const bool hecho = [] {
        Q_INIT_RESOURCE(resultados);
        return true;
    }();
    (void)hecho;
}
