#include "history/frecuencias_historico.h"

#include <algorithm>

namespace orbimalla {

FrecuenciasHistorico ContarFrecuenciasHistorico(const std::vector<Sorteo>& sorteos, int32_t ultimos,
                                                int estrellas) {
    FrecuenciasHistorico f;
    f.poolEstrellas = std::clamp(estrellas, 1, kEstrellasMaximo);
    const auto total = static_cast<int32_t>(sorteos.size());
    f.sorteos = ultimos <= 0 || ultimos > total ? total : ultimos;
    f.ausenciaNumeros.fill(kNuncaVisto);
    f.ausenciaEstrellas.fill(kNuncaVisto);
    for (int32_t i = total - 1; i >= 0; --i) {
        const int32_t atras = total - 1 - i;  // 0 for the latest draw
        const bool en_ventana = atras < f.sorteos;
        const Sorteo& s = sorteos[static_cast<std::size_t>(i)];
        for (uint8_t n : s.Numeros) {
            if (n < 1 || n > kNumeros) continue;
            const auto k = static_cast<std::size_t>(n - 1);
            if (en_ventana) ++f.Numeros[k];
            if (f.ausenciaNumeros[k] == kNuncaVisto) f.ausenciaNumeros[k] = atras;
        }
        for (uint8_t e : s.Estrellas) {
            if (e < 1 || e > f.poolEstrellas) continue;
            const auto k = static_cast<std::size_t>(e - 1);
            if (en_ventana) ++f.Estrellas[k];
            if (f.ausenciaEstrellas[k] == kNuncaVisto) f.ausenciaEstrellas[k] = atras;
        }
    }
    return f;
}

}  // namespace orbimalla
