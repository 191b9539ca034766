#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"

// The final system as a table view's model: column 0 the bet's number in the system, then the
// five numbers and the two stars. Cells are read from the table on demand and sorting reorders
// one index, so tens of thousands of bets cost one integer each.
class ModeloApuestas : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModeloApuestas(QObject* padre = nullptr) : QAbstractTableModel(padre) {}

    // `apuestas` (7 columns) must outlive the model's use of it.
    void Poner(const orbimalla::TablaApuestas* apuestas, int16_t idioma);
    void PonerIdioma(int16_t idioma);
    // The system row (1-based) shown at a view row.
    int32_t FilaSistema(int fila) const { return orden_[static_cast<std::size_t>(fila)] + 1; }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override;

  private:
    int Valor(int32_t i, int columna) const;

    const orbimalla::TablaApuestas* apuestas_ = nullptr;
    std::vector<int32_t> orden_;  // view row -> system row - 1
    int16_t idioma_ = 1;
};
