#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

// A table model over rows that live elsewhere, sortable on any column: it holds only the view
// order (one integer per row), so that millions of rows cost one index each. A model says what
// its rows are through Valor(); sorting by a column reorders the index, ties keeping the rows'
// own order.
class ModeloOrdenado : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override;

  protected:
    // The value that column `columna` sorts by for source row i (0-based).
    virtual int Valor(int32_t i, int columna) const = 0;
    // `filas` source rows in their own order; call between beginResetModel and endResetModel.
    void Reiniciar(std::size_t filas);
    // The source row (0-based) shown at a view row.
    int32_t Origen(int fila) const { return orden_[static_cast<std::size_t>(fila)]; }

  private:
    std::vector<int32_t> orden_;  // view row -> source row
};
