#pragma once
#include <cstdint>
#include <vector>

// The arithmetic of the bar charts, apart from any window so that it can be checked on its own:
// where the ticks of the value axis go and how the category labels share the width.

// A value axis: its range, its ticks from the bottom up and the decimals their labels need.
struct EscalaValores {
    double minimo = 0;
    double maximo = 1;
    std::vector<double> marcas;
    int decimales = 0;
    bool logaritmica = false;
};

// The step between the ticks of an axis of counts from 0 to `maximo`: 1, 2 or 5 times a power of
// ten, the smallest that needs at most `marcas` steps, so every tick is a whole number.
int PasoEntero(int32_t maximo, int marcas = 5);

// A linear axis from 0 to the first tick at or above `maximo` (at least one step, so an empty chart
// still has a scale), the step 1, 2 or 5 times a power of ten with at most `marcas` steps. With
// `enteros` (counts) the step is a whole number, so no two ticks read the same.
EscalaValores EscalaLineal(double maximo, bool enteros, int marcas = 5);

// A logarithmic axis from `minimo` (above 0) to the power of ten at or above `maximo` (at least
// ten), with a tick at every power of ten inside.
EscalaValores EscalaLogaritmica(double minimo, double maximo);

// Where a value stands on the axis, from 0 at its bottom to 1 at its top (outside for values out
// of range; a logarithmic axis puts values at or below 0 at its bottom).
double PosicionEnEscala(const EscalaValores& e, double valor);

// How the category labels stand under their bars.
enum class Disposicion { Horizontal, Partida, Vertical };
struct ReparticionEtiquetas {
    Disposicion disposicion = Disposicion::Horizontal;
    int cadaCuantas = 1;  // 1: every label; k: the first and every k-th after it
};

// Every label is shown whenever it can be: upright on one line when the widest fits in a
// category's width, upright broken at its spaces when the longest word does, on its side when the
// text's height does, and only then on its side for one category in `cadaCuantas`. Widths in
// pixels; `hueco` is the room kept between neighbours.
ReparticionEtiquetas RepartirEtiquetas(double anchoCategoria, double anchoEtiqueta, double anchoPalabra,
                                       double altoEtiqueta, double hueco = 2);
