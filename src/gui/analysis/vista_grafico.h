#pragma once
#include <QString>
#include <cstdint>

class QChartView;
class QWidget;

// An empty chart view as the result windows show their bar charts: no legend, thin margins,
// antialiased, at least 210 pixels high.
QChartView* VistaGrafico(const QString& nombre, QWidget* padre);

// The step between the ticks of an axis of counts from 0 to `maximo`: 1, 2 or 5 times a power of
// ten, the smallest that needs at most `marcas` steps, so every tick is a whole number.
int PasoEntero(int32_t maximo, int marcas = 5);
