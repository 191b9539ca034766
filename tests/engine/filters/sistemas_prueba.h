#pragma once
// Initial systems and filter settings shared by the filter tests and the filter benchmark.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/combinatoria.h"
#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "filters/filtrar_apuestas.h"
#include "referencia_filtros.h"

namespace orbimalla::prueba {

using Apuesta5 = std::array<int, 5>;

// The full system of the given base numbers (ascending), marks created.
inline EstadoPrograma SistemaCompleto(const std::vector<int>& numeros) {
    EstadoPrograma e;
    for (int x : numeros) e.numerosBaseDatos.push_back(static_cast<uint8_t>(x));
    e.NumNumerosBase = static_cast<int16_t>(numeros.size());
    e.NumApuestasIniciales = GenerarCombinaciones(e.NumNumerosBase, 5, 5, e.TablaIniciales);
    e.marcas.Crear(e.NumApuestasIniciales);
    return e;
}

inline std::vector<int> Del1Al(int n) {
    std::vector<int> v;
    for (int x = 1; x <= n; ++x) v.push_back(x);
    return v;
}

// The given bets over the base 1..50, so that positions are numbers.
inline EstadoPrograma SistemaConApuestas(const std::vector<Apuesta5>& apuestas) {
    EstadoPrograma e;
    for (int x : Del1Al(50)) e.numerosBaseDatos.push_back(static_cast<uint8_t>(x));
    e.NumNumerosBase = 50;
    e.NumApuestasIniciales = static_cast<int32_t>(apuestas.size());
    e.TablaIniciales.Redimensionar(e.NumApuestasIniciales, 5);
    for (std::size_t b = 0; b < apuestas.size(); ++b)
        for (int j = 0; j < 5; ++j)
            e.TablaIniciales(static_cast<int32_t>(b + 1), j + 1) = static_cast<uint8_t>(apuestas[b][j]);
    e.marcas.Crear(e.NumApuestasIniciales);
    return e;
}

inline FiltrosActivados Solo(std::initializer_list<int> filtros) {
    FiltrosActivados a{};
    for (int f : filtros) a[static_cast<std::size_t>(f)] = true;
    return a;
}

inline FiltrosActivados Todos() {
    FiltrosActivados a;
    a.fill(true);
    return a;
}

inline std::vector<uint8_t> Marcas(const EstadoPrograma& e) {
    return {e.marcas.Filas(), e.marcas.Filas() + e.marcas.N()};
}

// The literal passes over the same state, in the given order; returns the ten counts.
inline std::array<int32_t, kNumFiltros> FiltrarReferencia(
    EstadoPrograma& e, const ConfigFiltros& c, const FiltrosActivados& activados,
    const std::array<int, kNumFiltros>& orden = kOrdenFiltros) {
    referencia::Filtros f(e.TablaIniciales, e.numerosBaseDatos, e.marcas, c);
    return f.Ejecutar(activados, orden);
}

inline ConjuntoAciertos Aciertos(std::initializer_list<int> cuentas) {
    ConjuntoAciertos a;
    for (int k : cuentas) a.Poner(k, true);
    return a;
}

inline ConjuntoFiguras Figuras(std::initializer_list<int> figuras) {
    ConjuntoFiguras f;
    for (int k : figuras) f.Poner(k, true);
    return f;
}

inline ConjuntoNumeros Numeros(int desde, int hasta) {
    ConjuntoNumeros s;
    for (int x = desde; x <= hasta; ++x) s.Poner(x, true);
    return s;
}

inline ConjuntoNumeros Numeros(std::initializer_list<int> numeros) {
    ConjuntoNumeros s;
    for (int x : numeros) s.Poner(x, true);
    return s;
}

// What a careful player might set: every filter trims the system a little, 120 groups and 40
// related groups hold numbers.
inline ConfigFiltros ConfigRealista() {
    ConfigFiltros c;
    c.Bajos = Aciertos({1, 2, 3, 4});
    c.Altos = Aciertos({1, 2, 3, 4});
    c.Decena0109 = c.Decena1019 = c.Decena2029 = c.Decena3039 = c.Decena4050 = Aciertos({0, 1, 2, 3});
    c.FigurasDecenas = Figuras({3, 4, 5, 6, 7});
    c.Distancia12Minima = 1, c.Distancia12Maxima = 20;
    c.Distancia45Minima = 1, c.Distancia45Maxima = 20;
    c.Distancia15Minima = 12, c.Distancia15Maxima = 49;
    c.DistanciasOrdenadas = 1;
    // Groups: windows of ten numbers that may hold at most three of a bet's numbers, and pairs of
    // scattered numbers that may not both be in a bet.
    for (int g = 0; g < kNumGrupos; ++g) {
        Grupo& grupo = c.Grupos[g];
        if (g < 41) {
            grupo.Numeros = Numeros(g + 1, g + 10);
            grupo.Aciertos = Aciertos({0, 1, 2, 3});
        } else {
            const int a = 1 + (g * 7) % 50;
            const int b = 1 + (g * 13 + 5) % 50;
            grupo.Numeros = Numeros({a, b});
            grupo.Aciertos = Aciertos({0, 1});
        }
    }
    c.ParesActivos = Aciertos({1, 2, 3, 4});
    c.NumerosSeguidos = Aciertos({1, 2, 3});
    c.FigurasSeguidos = Figuras({4, 5, 6, 7});
    c.Intervalos[0] = {60, 200};
    c.Intervalos[2] = {30, 45};
    c.TerminadosEn[0] = Aciertos({0, 1, 2});
    c.TerminadosEn[5] = Aciertos({0, 1, 2});
    c.SumaTerminacionesMinimo = 8;
    c.SumaTerminacionesMaximo = 40;
    c.FigurasTerminaciones = Figuras({4, 5, 6, 7});
    // Related groups: three or four slices of the numbers; one or two conditions to be met by
    // distinct slices.
    for (int g = 0; g < kNumGruposRelacionados; ++g) {
        GrupoRelacionado& gr = c.GruposRelacionados[g];
        const int slots = 3 + g % 2;
        for (int s = 0; s < slots; ++s) {
            ConjuntoNumeros sub;
            for (int k = 0; k < 8; ++k) sub.Poner(1 + (g * 3 + s * 11 + k * 5) % 50, true);
            gr.Subgrupos[s] = sub;
        }
        if (g % 8 == 0) {
            gr.Condiciones[0] = Aciertos({1, 2, 3});  // some slice holds one to three numbers
        } else {
            gr.Condiciones[0] = Aciertos({0, 1, 2});
            if (g % 3 != 0) gr.Condiciones[1] = Aciertos({0, 1});
        }
    }
    c.Bola[0] = Numeros(1, 22);
    c.Bola[4] = Numeros(28, 50);
    return c;
}

// Random settings that reach every branch of the passes: empty and partial sets, figures, ranges
// with a bound at 0, groups at random places, related groups with gaps, without conditions, with
// more conditions than subgroups or with their subgroups out of the lowest slots.
class GeneradorConfig {
  public:
    explicit GeneradorConfig(uint64_t semilla) : r_(semilla) {}

    ConfigFiltros Siguiente() {
        ConfigFiltros c;
        c.Bajos = Conjunto(0.5);
        c.Altos = Conjunto(0.5);
        c.Decena0109 = Conjunto(0.4);
        c.Decena1019 = Conjunto(0.4);
        c.Decena2029 = Conjunto(0.4);
        c.Decena3039 = Conjunto(0.4);
        c.Decena4050 = Conjunto(0.4);
        c.FigurasDecenas = Figuras(0.4);
        Rango(c.Distancia12Minima, c.Distancia12Maxima, 12);
        Rango(c.Distancia23Minima, c.Distancia23Maxima, 12);
        Rango(c.Distancia34Minima, c.Distancia34Maxima, 12);
        Rango(c.Distancia45Minima, c.Distancia45Maxima, 12);
        Rango(c.Distancia15Minima, c.Distancia15Maxima, 35);
        c.DistanciasOrdenadas = Si(0.5) ? 1 : 0;
        if (Si(0.2)) {
            // Every group holds numbers and each rejects few bets, so that all of them count.
            for (Grupo& g : c.Grupos) {
                g.Numeros = NumerosAlAzar(Entre(2, 8));
                g.Aciertos = Aciertos({0, 1, 2, 3, 4, 5});
                g.Aciertos.Poner(Entre(2, 3), false);
            }
        } else {
            const int grupos = Entre(0, 3) == 0 ? 0 : Entre(1, 12);
            for (int k = 0; k < grupos; ++k) {
                Grupo& g = c.Grupos[static_cast<std::size_t>(Entre(0, kNumGrupos - 1))];
                g.Numeros = NumerosAlAzar(Entre(1, 20));
                g.Aciertos = Si(0.03) ? ConjuntoAciertos{} : Conjunto(1.0, 0.7);
            }
        }
        c.ParesActivos = Conjunto(0.4);
        c.NumerosSeguidos = Conjunto(0.4);
        c.FigurasSeguidos = Figuras(0.4);
        if (Si(0.6))
            for (int k = Entre(1, 3); k > 0; --k) {
                Intervalo& iv = c.Intervalos[static_cast<std::size_t>(Entre(0, kNumIntervalos - 1))];
                iv.SumaMinima = static_cast<int16_t>(Si(0.1) ? 0 : Entre(15, 160));
                iv.SumaMaxima = static_cast<int16_t>(Entre(std::max<int>(iv.SumaMinima, 1), 240));
            }
        for (auto& t : c.TerminadosEn) t = Conjunto(0.15);
        if (Si(0.5)) {
            c.SumaTerminacionesMinimo = static_cast<uint8_t>(Entre(0, 20));
            c.SumaTerminacionesMaximo = static_cast<uint8_t>(Entre(c.SumaTerminacionesMinimo, 45));
        }
        c.FigurasTerminaciones = Figuras(0.4);
        if (Si(0.15)) {
            // All forty related groups applied, each rejecting few bets.
            for (GrupoRelacionado& gr : c.GruposRelacionados) {
                const int slots = Entre(2, 4);
                for (int k = 0; k < slots; ++k)
                    gr.Subgrupos[static_cast<std::size_t>(k)] = NumerosAlAzar(Entre(3, 8));
                gr.Condiciones[0] = Aciertos({0, 1, 2});
                if (Si(0.5)) gr.Condiciones[1] = Aciertos({0, 1});
            }
        } else if (Si(0.6)) {
            const int grupos_r = Entre(1, 5);
            for (int g = 0; g < grupos_r; ++g)
                RelacionadoAlAzar(c.GruposRelacionados[static_cast<std::size_t>(g)]);
            if (Si(0.3))  // a group after a gap: never applied
                RelacionadoAlAzar(c.GruposRelacionados[static_cast<std::size_t>(grupos_r + 1)]);
        }
        for (auto& bola : c.Bola)
            if (Si(0.2)) bola = NumerosAlAzar(Entre(10, 40));
        return c;
    }

    FiltrosActivados Activados(double p) {
        FiltrosActivados a;
        for (auto& x : a) x = Si(p);
        return a;
    }

    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r_); }
    bool Si(double p) { return std::bernoulli_distribution(p)(r_); }
    std::mt19937_64& Motor() { return r_; }

    ConjuntoNumeros NumerosAlAzar(int cuantos) {
        std::vector<int> v = Del1Al(50);
        std::shuffle(v.begin(), v.end(), r_);
        ConjuntoNumeros s;
        for (int k = 0; k < cuantos; ++k) s.Poner(v[static_cast<std::size_t>(k)], true);
        return s;
    }

  private:
    ConjuntoAciertos Conjunto(double activo, double flag = 0.6) {
        ConjuntoAciertos a;
        if (Si(activo))
            for (int k = 0; k <= 5; ++k) a.Poner(k, Si(flag));
        return a;
    }
    ConjuntoFiguras Figuras(double activo) {
        ConjuntoFiguras f;
        if (Si(activo))
            for (int k = 1; k <= 7; ++k) f.Poner(k, Si(0.6));
        return f;
    }
    void Rango(int16_t& minimo, int16_t& maximo, int tope) {
        if (!Si(0.35)) return;
        minimo = static_cast<int16_t>(Si(0.2) ? 0 : Entre(1, tope));
        maximo = static_cast<int16_t>(Entre(std::max<int>(minimo, 1), minimo + tope));
    }
    void RelacionadoAlAzar(GrupoRelacionado& gr) {
        const int c = Entre(1, 4);
        for (int s = 0; s < c; ++s) gr.Subgrupos[static_cast<std::size_t>(s)] = NumerosAlAzar(Entre(2, 15));
        if (Si(0.1)) std::shuffle(gr.Subgrupos.begin(), gr.Subgrupos.end(), r_);
        const int m = Si(0.1) ? Entre(0, 4) : Entre(1, c);
        for (int k = 0; k < m; ++k) gr.Condiciones[static_cast<std::size_t>(k)] = Conjunto(1.0, 0.5);
        if (Si(0.2)) std::shuffle(gr.Condiciones.begin(), gr.Condiciones.end(), r_);
    }

    std::mt19937_64 r_;
};

}  // namespace orbimalla::prueba
