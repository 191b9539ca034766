#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// Registers the images of the result windows (resultados.qrc). The library is static, so its
// resources must be pulled in by a call; every window of this group calls it on construction.
void IniciarRecursosResultados();

// One of the program's pictures, `tamano` points large for a screen of `escala` device pixels per
// point. The pictures are stored larger than any use and scaled down smoothly here.
QPixmap ImagenRecurso(const QString& recurso, QSize tamano, qreal escala);
