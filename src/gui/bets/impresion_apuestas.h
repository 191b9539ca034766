#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/progreso.h"
#include "core/tabla_apuestas.h"

class QPainter;
class QPagedPaintDevice;

// What the printed copy of a system shows: the heading lines (the first is the title) and the
// bets, laid out in numbered tickets of five.
struct ContenidoImpresion {
    QStringList cabecera;
    const orbimalla::TablaApuestas* apuestas = nullptr;
    QString boleto = "Boleto %1";        // ticket caption, %1 its number
    QString pagina = "Página %1 de %2";  // footer, %1 this page, %2 the pages
};

// Paints the copy on `p`, whose device offers `area` (device units) per page at `dpi`. The
// layout is in millimetres and points, so it reads the same at any resolution. `nuevaPagina`
// is called between two pages. `progreso`, when given, hears the share of pages painted and is
// asked before each page whether to stop. Returns the number of pages painted: all of them unless
// stopped.
int PintarImpresion(QPainter& p, const QSizeF& area, double dpi, const ContenidoImpresion& c,
                    const std::function<void()>& nuevaPagina, orbimalla::Progreso* progreso = nullptr);

// A4, portrait, 12 mm margins.
void PrepararPagina(QPagedPaintDevice& dispositivo);

// PrepararPagina, then PintarImpresion on a PDF writer or a printer. False with the
// reason in `error` when the device cannot be painted (a file that cannot be written, a printer
// that refuses), and false with no reason when `progreso` stopped it.
bool ImprimirEn(QPagedPaintDevice& dispositivo, const ContenidoImpresion& c, QString* error = nullptr,
                orbimalla::Progreso* progreso = nullptr);
