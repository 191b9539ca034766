#pragma once
#include "core/formato.h"

// The group and decimal separators of the user's locale, for the engine's number formats.
orbimalla::Separadores SeparadoresSistema();
