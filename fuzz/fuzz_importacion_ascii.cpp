// Any bytes as an ASCII bet file: the reader must never crash, and whatever it accepts must be a
// valid bet; the removal of repeats must agree with the bets read.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "files/importacion_ascii.h"

using namespace orbimalla;

static void Comprobar(bool condicion) {
    if (!condicion) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t bytes) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), bytes);
    const int16_t idioma = bytes % 2 ? kEspanol : kIngles;
    const LecturaASCII r = LeerApuestasASCIITexto(texto, idioma);
    if (r.estado != LecturaASCII::Estado::Completa) {
        Comprobar(r.leidas == 0 && r.apuestas.Vacia());
        Comprobar(!MensajeErrorImportacion(r.error, idioma).empty());
        return 0;
    }
    Comprobar(r.apuestas.Filas() == r.leidas);
    int64_t numeros = 0, estrellas = 0;
    for (int32_t v : r.VecesNumero) numeros += v;
    for (int32_t v : r.VecesEstrella) estrellas += v;
    Comprobar(numeros == 5LL * r.leidas && estrellas == 2LL * r.leidas);
    std::set<std::vector<uint8_t>> distintas;
    for (int32_t i = 1; i <= r.leidas; ++i) {
        const uint8_t* f = r.apuestas.Fila(i);
        for (int j = 0; j < 5; ++j) Comprobar(f[j] >= 1 && f[j] <= 50 && (j == 0 || f[j] > f[j - 1]));
        for (int j = 5; j < 7; ++j) Comprobar(f[j] >= 1 && f[j] <= 11);
        distintas.insert(std::vector<uint8_t>(f, f + 5));
    }
    // The repeats step walks every rank: only worth it on a share of the inputs.
    if (r.leidas > 0 && bytes % 8 == 0) {
        SinRepetidas sin;
        Comprobar(EliminarRepetidas(r.apuestas, r.leidas, sin));
        Comprobar(sin.distintas.Filas() == static_cast<int32_t>(distintas.size()));
        Comprobar(sin.repetidas == r.leidas - sin.distintas.Filas());
        int32_t i = 0;
        for (const auto& d : distintas) {
            ++i;
            for (int j = 0; j < 5; ++j) Comprobar(sin.distintas(i, j + 1) == d[static_cast<std::size_t>(j)]);
        }
    }
    return 0;
}
