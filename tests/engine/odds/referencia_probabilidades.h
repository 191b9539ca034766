#pragma once
// The literal count: every draw against every bet. Slow, plain and obviously right; the engine's
// counts must equal it.
#include <array>
#include <cstdint>

#include "core/tabla_apuestas.h"
#include "odds/probabilidades.h"

namespace orbimalla::prueba {

struct ConteoLiteral {
    int64_t total = 0;
    std::array<int64_t, kCategoriasRendimiento + 1> mejores{};  // the last: no prize
    std::array<int64_t, kCategoriasRendimiento + 1> ganadoras{};
};

inline ConteoLiteral ContarLiteral(const TablaApuestas& apuestas, int32_t filas, int estrellas,
                                   int numerosPool) {
    ConteoLiteral c;
    int d[5];
    for (d[0] = 1; d[0] <= numerosPool; ++d[0])
        for (d[1] = d[0] + 1; d[1] <= numerosPool; ++d[1])
            for (d[2] = d[1] + 1; d[2] <= numerosPool; ++d[2])
                for (d[3] = d[2] + 1; d[3] <= numerosPool; ++d[3])
                    for (d[4] = d[3] + 1; d[4] <= numerosPool; ++d[4])
                        for (int a = 1; a <= estrellas; ++a)
                            for (int b = a + 1; b <= estrellas; ++b) {
                                ++c.total;
                                int mejor = kCategoriasRendimiento;
                                for (int32_t f = 1; f <= filas; ++f) {
                                    int n = 0, s = 0;
                                    for (int i = 1; i <= 5; ++i)
                                        for (int j = 0; j < 5; ++j) n += apuestas(f, i) == d[j];
                                    for (int i = 6; i <= 7; ++i)
                                        s += apuestas(f, i) == a || apuestas(f, i) == b;
                                    const int cat = CategoriaDeAciertos(n, s);
                                    ++c.ganadoras[static_cast<std::size_t>(cat)];
                                    if (cat < mejor) mejor = cat;
                                }
                                ++c.mejores[static_cast<std::size_t>(mejor)];
                            }
    return c;
}

}  // namespace orbimalla::prueba
