#pragma once
// Random small systems, and a stop after a given number of questions, for the tests of the
// guarantees and of the holes.
#include <algorithm>
#include <random>
#include <vector>

#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "core/progreso.h"

namespace orbimalla::prueba {

// Marks `numeros` on the grid and loads NumerosBase.
inline void Base(EstadoPrograma& e, const std::vector<int>& numeros) {
    e.base.LimpiarNumeros();
    for (int n : numeros) e.base.MarcarNumero(n, true);
    e.CargarNumerosBase();
}

inline std::vector<uint8_t> Ordenados(std::mt19937& g, const std::vector<uint8_t>& de, int cuantos) {
    std::vector<uint8_t> v = de;
    std::shuffle(v.begin(), v.end(), g);
    v.resize(static_cast<std::size_t>(cuantos));
    std::sort(v.begin(), v.end());
    return v;
}

// A random system: base of 5..14 numbers; current bets mostly from the base, some with numbers
// from outside it, repeated rows, and a few malformed rows (zeros, a repeated number); imported
// bets over 1..50; conditioned rows drawn from the full system of the base.
inline EstadoPrograma SistemaAlAzar(std::mt19937& g) {
    EstadoPrograma e;
    std::vector<uint8_t> todos(50);
    for (int i = 0; i < 50; ++i) todos[i] = static_cast<uint8_t>(i + 1);
    const int n = std::uniform_int_distribution<int>(5, 14)(g);
    std::vector<int> base;
    for (uint8_t x : Ordenados(g, todos, n)) base.push_back(x);
    Base(e, base);

    const int r = std::uniform_int_distribution<int>(1, 70)(g);
    e.TablaReducidas.Redimensionar(r, 7);
    for (int f = 1; f <= r; ++f) {
        const int tipo = std::uniform_int_distribution<int>(0, 19)(g);
        std::vector<uint8_t> v;
        if (tipo == 0 && f > 1) {
            v.assign(e.TablaReducidas.Fila(f - 1), e.TablaReducidas.Fila(f - 1) + 5);
        } else if (tipo == 1) {
            v = {0, 0, 0, 0, 0};
        } else if (tipo == 2) {
            v = Ordenados(g, e.numerosBaseDatos, 4);
            v.push_back(v[0]);
        } else if (tipo < 6) {
            v = Ordenados(g, todos, 5);
        } else {
            v = Ordenados(g, e.numerosBaseDatos, 5);
        }
        for (int c = 0; c < 5; ++c) e.TablaReducidas(f, c + 1) = v[c];
        e.TablaReducidas(f, 6) = 1;
        e.TablaReducidas(f, 7) = 2;
    }

    const int im = std::uniform_int_distribution<int>(0, 40)(g);
    e.TablaImportadas.Redimensionar(im, 5);
    for (int f = 1; f <= im; ++f) {
        auto v = Ordenados(g, todos, 5);
        for (int c = 0; c < 5; ++c) e.TablaImportadas(f, c + 1) = v[c];
    }
    e.NumApuestasImportadas = im;

    TablaApuestas total;
    GenerarCombinaciones(n, 5, 5, total);
    std::vector<int> filas;
    for (int f = 1; f <= total.Filas(); ++f)
        if (std::uniform_int_distribution<int>(0, 2)(g) == 0) filas.push_back(f);
    e.TablaCondicionadas.Redimensionar(static_cast<int32_t>(filas.size()), 5);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 1; c <= 5; ++c)
            e.TablaCondicionadas(static_cast<int32_t>(i + 1), c) = total(filas[i], c);
    e.NumApuestasCondicionadas = static_cast<int32_t>(filas.size());
    return e;
}

// Answers "stop" from its (tras + 1)-th question on, and counts the questions.
class Parada : public Progreso {
  public:
    explicit Parada(int tras) : tras_(tras) {}
    bool Detener() override { return ++preguntas > tras_; }
    int preguntas = 0;

  private:
    int tras_;
};

}  // namespace orbimalla::prueba
