#pragma once
// The one caption helper of the windows: the Spanish or the English literal (both UTF-8) for the
// program's language.
#include <QString>
#include <cstdint>

#include "core/constantes.h"

inline QString Texto(int16_t idioma, const char* espanol, const char* ingles) {
    return QString::fromUtf8(orbimalla::EsEspanol(idioma) ? espanol : ingles);
}
