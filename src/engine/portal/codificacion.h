#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/aleatorio.h"
#include "core/constantes.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// Fixed values of the submission request.
inline constexpr std::string_view kJuegoEuromillones = "euromillones";
inline constexpr std::string_view kOrigenSellado = "softkestrova";
inline constexpr std::string_view kVersionSellado = "1.5";
// Between consecutive bets: the middle dot U+00B7, sent as UTF-8.
inline constexpr std::string_view kSeparadorApuestas = "\xC2\xB7";

inline constexpr int kNumeroAlfabetos = 10;
inline constexpr int kLetrasAlfabeto = 82;

// The ten encoding alphabets shared with the agency portal. A value v (number 1..50, star 1..12)
// is written as the v-th letter (from 1) of the alphabet chosen for the request. Each is a
// different order of the same 82 printable ASCII characters; none of them means anything in a
// form body or a URL query (no blank, & = + % # ?) nor needs quoting elsewhere (no " ' < > \ `),
// so the body stays unambiguous although its values travel without percent-encoding.
extern const std::array<std::string_view, kNumeroAlfabetos> AlfabetosCodificacion;

// The `check` field and the alphabet it announces.
struct Control {
    std::string check;  // ten digits: five 1..9, the alphabet index 0..9, four 1..9
    int indiceAlfabeto = 0;
};

// Draws the five leading digits, then the four trailing ones, then the alphabet index, from a
// generator the caller has seeded.
Control GenerarControl(Aleatorio& aleatorio);

// Called with i = 200, 400, ... and finally with the count, so a window can show its counter.
using ContadorCodificacion = std::function<void(int32_t)>;

// The `apuestas` value: the first `cuantas` rows of a 7-column table (numbers then stars), seven
// letters each, joined by the separator. Empty when a value is not a number 1..50 or a star of
// the pool 1..estrellas (nothing else can be written), or when the table is smaller than `cuantas`.
std::optional<std::string> CodificarApuestas(const TablaApuestas& apuestas, int indiceAlfabeto,
                                             int32_t cuantas, const ContadorCodificacion& contador = {},
                                             int estrellas = kEstrellas);

// The portal's reading of an `apuestas` value: seven letters per bet, separated as above, back
// into a 7-column table. Empty for a letter outside the alphabet, a value outside 1..50 or the
// pool, or a malformed separator.
std::optional<TablaApuestas> DecodificarApuestas(std::string_view codificadas, int indiceAlfabeto,
                                                 int estrellas = kEstrellas);

// The request body, fields in the order the portal reads them, values as they are.
std::string CuerpoSolicitud(std::string_view juego, const Control& control, int32_t cuantas,
                            std::string_view apuestasCodificadas);

}  // namespace orbimalla
