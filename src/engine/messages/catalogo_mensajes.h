#pragma once
#include <cstdint>
#include <string>

#include "core/constantes.h"

namespace orbimalla {

inline constexpr int kNumeroMensajes = 63;

// The numbered bilingual messages shown in the program's message boxes. A number outside 1..63
// gives "ERROR 1". Texts are UTF-8; entries 5 and 6 hold a CR LF between their two sentences.
std::string TextoMensaje(int numero, int16_t idioma);

// How a message box looks: the box style belongs to the place that shows it.
enum class EstiloMensaje { Error, Aviso, Pregunta, Informacion };

// Every box carries this title, except the portal window's.
inline constexpr const char* kTituloMensajes = "ORBIMA";

}  // namespace orbimalla
