#include "platform/pitido.h"

#include <QApplication>

namespace {
int contador = 0;
}

void Pitido() {
    ++contador;
    QApplication::beep();
}

int PitidosEmitidos() {
    return contador;
}
