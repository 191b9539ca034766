#include "main_window/control_clic.h"

#include <QMouseEvent>

#include "help/recursos.h"

ControlClic::ControlClic(const QString& nombre, QWidget* padre) : QLabel(padre) {
    setObjectName(nombre);
    setMouseTracking(true);
}

void ControlClic::PonerImagen(const QString& recurso, QSize tamano) {
    setPixmap(ImagenRecurso(recurso, tamano, devicePixelRatioF()));
    setFixedSize(tamano);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void ControlClic::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pulsado_ = true;
    QLabel::mousePressEvent(e);
}

void ControlClic::mouseReleaseEvent(QMouseEvent* e) {
    const bool era = pulsado_;
    pulsado_ = false;
    if (era && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clic();
    QLabel::mouseReleaseEvent(e);
}

void ControlClic::mouseMoveEvent(QMouseEvent* e) {
    emit raton();
    // Handled here: the panel behind must not see it, or it would undo the highlight.
    e->accept();
}

void ControlClic::enterEvent(QEnterEvent* e) {
    emit raton();
    QLabel::enterEvent(e);
}
