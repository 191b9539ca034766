#include "platform/separadores_sistema.h"

#include <QLocale>

orbimalla::Separadores SeparadoresSistema() {
    const QLocale local;
    orbimalla::Separadores s;
    s.miles = local.groupSeparator().toStdString();
    s.decimal = local.decimalPoint().toStdString();
    return s;
}
