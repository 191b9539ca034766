#include "help/recursos.h"

#include <QImage>
#include <QtGlobal>

void IniciarRecursosResultados() {
    static const bool hecho = [] {
        Q_INIT_RESOURCE(resultados);
        return true;
    }();
    (void)hecho;
}

QPixmap ImagenRecurso(const QString& recurso, QSize tamano, qreal escala) {
    const QSize pixeles = (QSizeF(tamano) * escala).toSize();
    QImage imagen(recurso);
    if (imagen.isNull()) {
        imagen = QImage(pixeles, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
    }
    QPixmap pm = QPixmap::fromImage(imagen.scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(escala);
    return pm;
}
