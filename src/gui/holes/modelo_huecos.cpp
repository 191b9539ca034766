#include "holes/modelo_huecos.h"

#include "core/constantes.h"

void ModeloHuecos::Poner(const orbimalla::TablaApuestas* escenarios, orbimalla::ListaHuecos huecos,
                         int16_t idioma) {
    beginResetModel();
    escenarios_ = escenarios;
    huecos_ = std::move(huecos);
    idioma_ = idioma;
    Reiniciar(escenarios_ ? huecos_.filas.size() : 0);
    endResetModel();
}

int ModeloHuecos::columnCount(const QModelIndex& padre) const {
    return padre.isValid() || !escenarios_ ? 0 : huecos_.nivel + 1;
}

// Column c < k: the scenario's number c + 1; column k: its best match.
int ModeloHuecos::Valor(int32_t i, int columna) const {
    const auto u = static_cast<std::size_t>(i);
    if (columna >= huecos_.nivel) return huecos_.mejor[u];
    return (*escenarios_)(huecos_.filas[u], columna + 1);
}

QVariant ModeloHuecos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rol != Qt::DisplayRole) return {};
    const int v = Valor(Origen(indice.row()), indice.column());
    // A place of a conditioned row beyond the current base holds no number.
    if (indice.column() < huecos_.nivel && (v < 1 || v > orbimalla::kNumeros)) return QStringLiteral("-");
    return v;
}

QVariant ModeloHuecos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, orientacion, rol);
    if (orientacion == Qt::Vertical) return seccion + 1;
    if (seccion < huecos_.nivel) return QStringLiteral("N%1").arg(seccion + 1);
    return orbimalla::EsEspanol(idioma_) ? QStringLiteral("Aciertos") : QStringLiteral("Hits");
}
