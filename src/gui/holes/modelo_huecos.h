#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"
#include "holes/huecos.h"

// The holes as a table view's model: one row per hole, the scenario's k numbers and its best
// match. Nothing is copied per row: cells are read from the scenario table on demand, so millions
// of rows cost one index each. Sorting reorders that index only.
class ModeloHuecos : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModeloHuecos(QObject* padre = nullptr) : QAbstractTableModel(padre) {}

    // `escenarios` must outlive the model's use of it (the guarantees window owns it).
    void Poner(const orbimalla::TablaApuestas* escenarios, orbimalla::ListaHuecos huecos, int16_t idioma);
    const orbimalla::ListaHuecos& Huecos() const { return huecos_; }
    // The scenario row (1-based) shown at a view row.
    int32_t FilaEscenario(int fila) const { return huecos_.Filas[Indice(fila)]; }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override;

  private:
    std::size_t Indice(int fila) const {
        return static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)]);
    }
    int Valor(int32_t i, int columna) const;

    const orbimalla::TablaApuestas* escenarios_ = nullptr;
    orbimalla::ListaHuecos huecos_;
    std::vector<int32_t> orden_;  // view row -> index into huecos_
    int16_t idioma_ = 1;
};
