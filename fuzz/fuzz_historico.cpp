// Any bytes as a file of past draws: the reader must never crash; every draw it accepts must be a
// valid one, every other line must be reported once, in order; and the store's text of what was
// read must read back to the same draws.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "history/almacen_historico.h"
#include "history/lectura_historico.h"
#include "history/textos_historico.h"

using namespace orbimalla;

static void Comprobar(bool condicion) {
    if (!condicion) std::abort();
}

static void Valido(const Sorteo& s) {
    for (std::size_t j = 0; j < s.Numeros.size(); ++j)
        Comprobar(s.Numeros[j] >= 1 && s.Numeros[j] <= kNumeros &&
                  (j == 0 || s.Numeros[j] > s.Numeros[j - 1]));
    Comprobar(s.Estrellas[0] >= 1 && s.Estrellas[0] < s.Estrellas[1] && s.Estrellas[1] <= kEstrellas);
    if (s.fecha != 0) Comprobar(FechaValida(s.fecha % 100, s.fecha / 100 % 100, s.fecha / 10000));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t bytes) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), bytes);
    const LecturaHistorico l = LeerHistoricoTexto(texto);
    Comprobar(l.ok);
    for (const Sorteo& s : l.sorteos) Valido(s);
    int64_t anterior = 0;
    for (const LineaErronea& e : l.erroneas) {
        Comprobar(e.linea > anterior && e.linea <= l.lineas && e.linea != l.lineaCabecera);
        anterior = e.linea;
        Comprobar(!TextoLineaErronea(e, kEspanol).empty() && !TextoLineaErronea(e, kIngles).empty());
    }
    Comprobar(static_cast<int64_t>(l.sorteos.size() + l.erroneas.size()) + (l.lineaCabecera > 0) <= l.lineas);

    std::vector<Sorteo> h;
    const ResultadoFusion f = FusionarSorteos(h, l.sorteos);
    Comprobar(f.anadidos + f.yaPresentes == static_cast<int32_t>(l.sorteos.size()));
    std::vector<Sorteo> copia = h;
    Comprobar(FusionarSorteos(copia, l.sorteos).anadidos == 0);
    const LecturaHistorico vuelta = LeerHistoricoTexto(TextoAlmacen(h));
    Comprobar(vuelta.erroneas.empty() && vuelta.sorteos == h);
    return 0;
}
