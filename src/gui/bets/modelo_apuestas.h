#pragma once
#include <cstdint>

#include "comun/modelo_ordenado.h"
#include "core/tabla_apuestas.h"

// The final system as a table view's model: column 0 the bet's number in the system, then the
// five numbers and the two stars, read from the table on demand.
class ModeloApuestas : public ModeloOrdenado {
    Q_OBJECT
  public:
    explicit ModeloApuestas(QObject* padre = nullptr) : ModeloOrdenado(padre) {}

    // `apuestas` (7 columns) must outlive the model's use of it.
    void Poner(const orbimalla::TablaApuestas* apuestas, int16_t idioma);
    void PonerIdioma(int16_t idioma);
    // The system row (1-based) shown at a view row.
    int32_t FilaSistema(int fila) const { return Origen(fila) + 1; }

    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

  protected:
    int Valor(int32_t i, int columna) const override;

  private:
    const orbimalla::TablaApuestas* apuestas_ = nullptr;
    int16_t idioma_ = 1;
};
