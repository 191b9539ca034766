#pragma once
// Small conditioned systems and an observer that records what the reduction publishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/aleatorio.h"
#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "reduction/observador_reduccion.h"

namespace orbimalla::prueba {

// A state whose base holds `numeros` (ascending) and whose conditioned system is the full
// system of those numbers, or the rows kept by `quedarse` (in order, like a filter pass).
template <class Quedarse>
EstadoPrograma Sistema(const std::vector<uint8_t>& numeros, Quedarse&& quedarse, bool completo) {
    EstadoPrograma e;
    for (uint8_t x : numeros) e.base.MarcarNumero(x, true);
    e.base.MarcarEstrella(1, true);
    e.base.MarcarEstrella(2, true);
    e.CargarNumerosBase();
    TablaApuestas todas;
    const int32_t N = GenerarCombinaciones(e.NumNumerosBase, 5, 5, todas);
    std::vector<int32_t> filas;
    for (int32_t r = 1; r <= N; ++r)
        if (completo || quedarse(r)) filas.push_back(r);
    e.TablaCondicionadas.Redimensionar(static_cast<int32_t>(filas.size()), 5);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 1; c <= 5; ++c)
            e.TablaCondicionadas(static_cast<int32_t>(i) + 1, c) = todas(filas[i], c);
    e.NumApuestasIniciales = N;
    e.NumApuestasCondicionadas = static_cast<int32_t>(filas.size());
    e.SistemaCompleto = completo;
    return e;
}

inline EstadoPrograma SistemaCompleto(int n) {
    std::vector<uint8_t> numeros;
    for (int i = 1; i <= n; ++i) numeros.push_back(static_cast<uint8_t>(i));
    return Sistema(
        numeros, [](int32_t) { return true; }, true);
}

// n random base numbers of 1..50; every row kept with probability `quedan` (at least one row).
inline EstadoPrograma SistemaAleatorio(int n, double quedan, bool completo, uint64_t semilla) {
    Aleatorio g;
    g.Sembrar(static_cast<int64_t>(semilla));
    std::vector<uint8_t> todos;
    for (int i = 1; i <= 50; ++i) todos.push_back(static_cast<uint8_t>(i));
    for (int i = 49; i > 0; --i)
        std::swap(todos[static_cast<std::size_t>(i)], todos[g.SiguienteBits() % (i + 1)]);
    std::vector<uint8_t> numeros(todos.begin(), todos.begin() + n);
    std::sort(numeros.begin(), numeros.end());
    const auto N = static_cast<int32_t>(Combinaciones(n, 5));
    std::vector<uint8_t> quedar(static_cast<std::size_t>(N) + 1);
    bool alguna = false;
    for (int32_t r = 1; r <= N; ++r) alguna |= (quedar[static_cast<std::size_t>(r)] = g.Siguiente() < quedan);
    if (!alguna) quedar[1] = 1;
    return Sistema(
        numeros, [&](int32_t r) { return quedar[static_cast<std::size_t>(r)] != 0; }, completo);
}

struct Publicacion {
    int32_t apuestas;
    int64_t ciclo;
    TablaApuestas tabla;
    bool operator==(const Publicacion& o) const {
        return apuestas == o.apuestas && ciclo == o.ciclo && tabla == o.tabla;
    }
};

// Records the results and cycles; asks to stop once `maxCiclos` cycles have ended (or after
// `maxDetener` questions, when set), so that endless modes end in tests.
class Registro : public ObservadorReduccion {
  public:
    Registro(const EstadoPrograma& e, int64_t maxCiclos) : e_(e), maxCiclos_(maxCiclos) {}
    void MostrarInicio(const std::string& tipo, int32_t apuestas) override {
        tipo_ = tipo;
        inicio_ = apuestas;
    }
    void MostrarRecuento(bool activo) override { recuento.push_back(activo); }
    void MostrarCiclo(int64_t ciclo) override {
        ciclos.push_back(ciclo);
        ultimoCiclo_ = ciclo;
    }
    void PublicarResultado(int32_t apuestas, int64_t ciclo) override {
        ASSERT_EQ(e_.numApuestasReducidas, apuestas);
        publicados.push_back({apuestas, ciclo, e_.TablaReducidas});
    }
    bool Detener() override {
        ++preguntas;
        if (maxDetener > 0 && preguntas >= maxDetener) return true;
        return ultimoCiclo_ >= maxCiclos_;
    }

    std::vector<Publicacion> publicados;
    std::vector<int64_t> ciclos;
    std::vector<bool> recuento;
    int64_t preguntas = 0;
    int64_t maxDetener = 0;
    std::string tipo_;
    int32_t inicio_ = -1;

  private:
    const EstadoPrograma& e_;
    int64_t maxCiclos_;
    int64_t ultimoCiclo_ = 0;
};

}  // namespace orbimalla::prueba
