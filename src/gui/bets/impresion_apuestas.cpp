#include "bets/impresion_apuestas.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "files/salida_apuestas.h"

namespace {

constexpr double kMargenMm = 12;
constexpr double kHuecoMm = 3;      // between tickets
constexpr double kRellenoMm = 1.5;  // inside a ticket's frame
constexpr double kPieMm = 8;        // footer band

QFont Fuente(double puntos, bool negrita, bool fija, double dpi) {
    QFont f = fija ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    if (fija) f.setStyleHint(QFont::Monospace);
    // Pixel size from the device's resolution: the same physical size on paper and on screen.
    f.setPixelSize(std::max(1, static_cast<int>(puntos * dpi / 72.0 + 0.5)));
    f.setBold(negrita);
    return f;
}

struct Medidas {
    double mm;  // device units per millimetre
    QFont titulo, texto, boleto, apuesta;
    double altoTitulo, altoTexto, altoBoleto, altoApuesta;
    double anchoBoleto, altoCaja;
};

Medidas Medir(QPainter& p, double dpi, int digitos) {
    Medidas m;
    m.mm = dpi / 25.4;
    m.titulo = Fuente(14, true, false, dpi);
    m.texto = Fuente(10, false, false, dpi);
    m.boleto = Fuente(9, true, false, dpi);
    m.apuesta = Fuente(10, false, true, dpi);
    auto alto = [&](const QFont& f) { return QFontMetricsF(f, p.device()).lineSpacing(); };
    m.altoTitulo = alto(m.titulo);
    m.altoTexto = alto(m.texto);
    m.altoBoleto = alto(m.boleto);
    m.altoApuesta = alto(m.apuesta);
    const QString muestra = QString(digitos, '0') + "  " + QString::fromStdString(std::string(21, '0'));
    m.anchoBoleto = QFontMetricsF(m.apuesta, p.device()).horizontalAdvance(muestra) + 2 * kRellenoMm * m.mm;
    m.altoCaja = m.altoBoleto + orbimalla::kApuestasPorBoleto * m.altoApuesta + 2 * kRellenoMm * m.mm;
    return m;
}

}  // namespace

int PintarImpresion(QPainter& p, const QSizeF& area, double dpi, const ContenidoImpresion& c,
                    const std::function<void()>& nuevaPagina, orbimalla::Progreso* progreso) {
    const int32_t total = c.apuestas ? c.apuestas->Filas() : 0;
    const int digitos = std::max(2, static_cast<int>(QString::number(total).size()));
    const Medidas m = Medir(p, dpi, digitos);
    const double hueco = kHuecoMm * m.mm;
    const double ancho = area.width();
    const double pie = kPieMm * m.mm;

    // The heading of the first page, its lines wrapped to the width.
    double altoCabecera = m.altoTitulo;
    QList<QRectF> lineas;
    for (qsizetype i = 1; i < c.cabecera.size(); ++i) {
        const QRectF r = QFontMetricsF(m.texto, p.device())
                             .boundingRect(QRectF(0, 0, ancho, 1e6), Qt::TextWordWrap, c.cabecera[i]);
        lineas << QRectF(0, altoCabecera, ancho, r.height());
        altoCabecera += r.height();
    }
    altoCabecera += hueco;
    const double altoResto = m.altoTexto + hueco;  // later pages: the title in small type

    const int columnas = std::max(1, static_cast<int>((ancho + hueco) / (m.anchoBoleto + hueco)));
    const double anchoCaja = (ancho - (columnas - 1) * hueco) / columnas;
    auto filasEn = [&](double cabecera) {
        return std::max(1, static_cast<int>((area.height() - cabecera - pie + hueco) / (m.altoCaja + hueco)));
    };
    const int porPrimera = columnas * filasEn(altoCabecera);
    const int porPagina = columnas * filasEn(altoResto);
    const int boletos = (total + orbimalla::kApuestasPorBoleto - 1) / orbimalla::kApuestasPorBoleto;
    const int paginas = boletos <= porPrimera ? 1 : 1 + (boletos - porPrimera + porPagina - 1) / porPagina;

    int boleto = 0;
    for (int pag = 1; pag <= paginas; ++pag) {
        if (progreso) {
            if (progreso->Detener()) return pag - 1;
            progreso->Avance(static_cast<int>(100LL * (pag - 1) / paginas));
        }
        if (pag > 1) nuevaPagina();
        double y;
        if (pag == 1) {
            p.setFont(m.titulo);
            p.drawText(QRectF(0, 0, ancho, m.altoTitulo), Qt::AlignLeft | Qt::AlignVCenter,
                       c.cabecera.value(0));
            p.setFont(m.texto);
            for (qsizetype i = 0; i < lineas.size(); ++i)
                p.drawText(lineas[i], Qt::TextWordWrap, c.cabecera[i + 1]);
            y = altoCabecera;
        } else {
            p.setFont(m.texto);
            p.drawText(QRectF(0, 0, ancho, m.altoTexto), Qt::AlignLeft | Qt::AlignVCenter,
                       c.cabecera.value(0));
            y = altoResto;
        }
        p.setPen(QPen(Qt::gray, std::max(1.0, 0.2 * m.mm)));
        p.drawLine(QPointF(0, y - hueco / 2), QPointF(ancho, y - hueco / 2));

        const int cabe = pag == 1 ? porPrimera : porPagina;
        for (int k = 0; k < cabe && boleto < boletos; ++k, ++boleto) {
            const QRectF caja((k % columnas) * (anchoCaja + hueco), y + (k / columnas) * (m.altoCaja + hueco),
                              anchoCaja, m.altoCaja);
            p.setPen(QPen(Qt::black, std::max(1.0, 0.25 * m.mm)));
            p.drawRect(caja);
            const QRectF dentro = caja.adjusted(kRellenoMm * m.mm, kRellenoMm * m.mm, -kRellenoMm * m.mm, 0);
            p.setFont(m.boleto);
            p.drawText(QRectF(dentro.topLeft(), QSizeF(dentro.width(), m.altoBoleto)),
                       Qt::AlignLeft | Qt::AlignVCenter, c.boleto.arg(boleto + 1));
            p.setFont(m.apuesta);
            for (int a = 0; a < orbimalla::kApuestasPorBoleto; ++a) {
                const int32_t fila = boleto * orbimalla::kApuestasPorBoleto + a + 1;
                if (fila > total) break;
                const QString linea = QString::number(fila).rightJustified(digitos) + "  " +
                                      QString::fromStdString(orbimalla::TextoApuesta(c.apuestas->Fila(fila)));
                p.drawText(QRectF(dentro.left(), dentro.top() + m.altoBoleto + a * m.altoApuesta,
                                  dentro.width(), m.altoApuesta),
                           Qt::AlignLeft | Qt::AlignVCenter, linea);
            }
        }
        p.setFont(m.texto);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, area.height() - m.altoTexto, ancho, m.altoTexto),
                   Qt::AlignRight | Qt::AlignVCenter, c.pagina.arg(pag).arg(paginas));
    }
    return paginas;
}

void PrepararPagina(QPagedPaintDevice& dispositivo) {
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm),
                                          QPageLayout::Millimeter));
}

bool ImprimirEn(QPagedPaintDevice& dispositivo, const ContenidoImpresion& c, QString* error,
                orbimalla::Progreso* progreso) {
    PrepararPagina(dispositivo);
    QPainter p;
    if (!p.begin(&dispositivo)) {
        if (error) *error = QStringLiteral("cannot start the document");
        return false;
    }
    const QSizeF area(dispositivo.width(), dispositivo.height());
    PintarImpresion(
        p, area, dispositivo.logicalDpiY(), c, [&] { dispositivo.newPage(); }, progreso);
    // A stop asked for at any time before the end discards the document, even a finished one.
    const bool detenido = progreso && progreso->Detener();
    return p.end() && !detenido;
}
