#pragma once
#include <cstdint>

#include "comun/modelo_ordenado.h"
#include "core/tabla_apuestas.h"
#include "holes/huecos.h"

// The holes as a table view's model: one row per hole, the scenario's k numbers and its best
// match. Nothing is copied per row: cells are read from the scenario table on demand.
class ModeloHuecos : public ModeloOrdenado {
    Q_OBJECT
  public:
    explicit ModeloHuecos(QObject* padre = nullptr) : ModeloOrdenado(padre) {}

    // `escenarios` must outlive the model's use of it (the guarantees window owns it).
    void Poner(const orbimalla::TablaApuestas* escenarios, orbimalla::ListaHuecos huecos, int16_t idioma);
    const orbimalla::ListaHuecos& Huecos() const { return huecos_; }
    // The scenario row (1-based) shown at a view row.
    int32_t FilaEscenario(int fila) const { return huecos_.filas[static_cast<std::size_t>(Origen(fila))]; }

    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

  protected:
    int Valor(int32_t i, int columna) const override;

  private:
    const orbimalla::TablaApuestas* escenarios_ = nullptr;
    orbimalla::ListaHuecos huecos_;
    int16_t idioma_ = 1;
};
