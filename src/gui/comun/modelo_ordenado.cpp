/*
 * Keeps orden_, the map from view row to source row: Reiniciar fills it in source order and sort
 * rearranges it by Valor(), without moving the rows themselves.
 */
#include "comun/modelo_ordenado.h"

#include <numeric>

#include "comun/orden_filas.h"

int ModeloOrdenado::rowCount(const QModelIndex& padre) const {
    // A valid parent is a cell, and cells of a table have no children.
    return padre.isValid() ? 0 : static_cast<int>(orden_.size());
}

void ModeloOrdenado::sort(int columna, Qt::SortOrder orden) {
    if (orden_.empty() || columna < 0 || columna >= columnCount()) return;
    emit layoutAboutToBeChanged();
    OrdenarFilas(orden_, orden == Qt::AscendingOrder, [&](int32_t i) { return Valor(i, columna); });
    emit layoutChanged();
}

void ModeloOrdenado::Reiniciar(std::size_t filas) {
    orden_.resize(filas);
    std::iota(orden_.begin(), orden_.end(), 0);
}
