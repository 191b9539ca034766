#pragma once
#include "core/formato.h"

// The group and decimal separators of the program's language (QLocale's default, which the main
// window sets on every language switch), for the engine's number formats.
orbimalla::Separadores SeparadoresSistema();
