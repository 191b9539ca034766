#include "bets/modelo_apuestas.h"

#include <QColor>

#include "core/constantes.h"

void ModeloApuestas::Poner(const orbimalla::TablaApuestas* apuestas, int16_t idioma) {
    beginResetModel();
    apuestas_ = apuestas && apuestas->Columnas() >= 7 ? apuestas : nullptr;
    idioma_ = idioma;
    Reiniciar(apuestas_ ? static_cast<std::size_t>(apuestas_->Filas()) : 0);
    endResetModel();
}

void ModeloApuestas::PonerIdioma(int16_t idioma) {
    idioma_ = idioma;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ModeloApuestas::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : 8;
}

int ModeloApuestas::Valor(int32_t i, int columna) const {
    return columna == 0 ? i + 1 : apuestas_->Fila(i + 1)[columna - 1];
}

QVariant ModeloApuestas::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rol == Qt::ForegroundRole && indice.column() >= 6) return QColor(0x8a, 0x5a, 0x00);
    if (rol != Qt::DisplayRole) return {};
    const int v = Valor(Origen(indice.row()), indice.column());
    return indice.column() == 0 ? QVariant(v) : QVariant(QString::asprintf("%02d", v));
}

QVariant ModeloApuestas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole || orientacion != Qt::Horizontal)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    const bool es = orbimalla::EsEspanol(idioma_);
    if (seccion == 0) return es ? QStringLiteral("Nº") : QStringLiteral("No.");
    if (seccion <= 5) return QStringLiteral("N%1").arg(seccion);
    return (es ? QStringLiteral("E%1") : QStringLiteral("S%1")).arg(seccion - 5);
}
