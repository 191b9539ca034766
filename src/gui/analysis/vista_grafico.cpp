#include "analysis/vista_grafico.h"

#include <QChart>
#include <QChartView>

QChartView* VistaGrafico(const QString& nombre, QWidget* padre) {
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(2, 2, 2, 2));
    auto* vista = new QChartView(grafico, padre);
    vista->setObjectName(nombre);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumHeight(210);
    return vista;
}

int PasoEntero(int32_t maximo, int marcas) {
    for (int64_t potencia = 1;; potencia *= 10)
        for (int64_t m : {1, 2, 5})
            if (m * potencia * marcas >= maximo) return static_cast<int>(m * potencia);
}
