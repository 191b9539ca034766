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

// Where everything goes: the heading of the first page (its lines wrapped to the width), the
// grid of tickets and how many fit on the first page and on the others.
struct Disposicion {
    Disposicion(QPainter& p, const QSizeF& area, double dpi, const ContenidoImpresion& c)
        : total(c.apuestas ? c.apuestas->Filas() : 0),
          digitos(std::max(2, static_cast<int>(QString::number(total).size()))),
          m(Medir(p, dpi, digitos)),
          hueco(kHuecoMm * m.mm),
          ancho(area.width()),
          alto(area.height()) {
        altoCabecera = m.altoTitulo;
        for (qsizetype i = 1; i < c.cabecera.size(); ++i) {
            const QRectF r = QFontMetricsF(m.texto, p.device())
                                 .boundingRect(QRectF(0, 0, ancho, 1e6), Qt::TextWordWrap, c.cabecera[i]);
            lineas << QRectF(0, altoCabecera, ancho, r.height());
            altoCabecera += r.height();
        }
        altoCabecera += hueco;
        altoResto = m.altoTexto + hueco;  // later pages: the title in small type
        columnas = std::max(1, static_cast<int>((ancho + hueco) / (m.anchoBoleto + hueco)));
        anchoCaja = (ancho - (columnas - 1) * hueco) / columnas;
        const double pie = kPieMm * m.mm;
        auto filasEn = [&](double cabecera) {
            return std::max(1, static_cast<int>((alto - cabecera - pie + hueco) / (m.altoCaja + hueco)));
        };
        porPrimera = columnas * filasEn(altoCabecera);
        porPagina = columnas * filasEn(altoResto);
        boletos = (total + orbimalla::kApuestasPorBoleto - 1) / orbimalla::kApuestasPorBoleto;
        paginas = boletos <= porPrimera ? 1 : 1 + (boletos - porPrimera + porPagina - 1) / porPagina;
    }

    int32_t total;
    int digitos;
    Medidas m;
    double hueco, ancho, alto;
    double altoCabecera, altoResto;
    QList<QRectF> lineas;  // the heading's lines after the title, on the first page
    int columnas;
    double anchoCaja;
    int porPrimera, porPagina, boletos, paginas;
};

// The heading of page `pag` and the rule under it; returns where the tickets start.
double PintarCabecera(QPainter& p, const Disposicion& d, const ContenidoImpresion& c, int pag) {
    const Medidas& m = d.m;
    double y;
    if (pag == 1) {
        p.setFont(m.titulo);
        p.drawText(QRectF(0, 0, d.ancho, m.altoTitulo), Qt::AlignLeft | Qt::AlignVCenter,
                   c.cabecera.value(0));
        p.setFont(m.texto);
        for (qsizetype i = 0; i < d.lineas.size(); ++i)
            p.drawText(d.lineas[i], Qt::TextWordWrap, c.cabecera[i + 1]);
        y = d.altoCabecera;
    } else {
        p.setFont(m.texto);
        p.drawText(QRectF(0, 0, d.ancho, m.altoTexto), Qt::AlignLeft | Qt::AlignVCenter, c.cabecera.value(0));
        y = d.altoResto;
    }
    p.setPen(QPen(Qt::gray, std::max(1.0, 0.2 * m.mm)));
    p.drawLine(QPointF(0, y - d.hueco / 2), QPointF(d.ancho, y - d.hueco / 2));
    return y;
}

// Ticket `boleto` (from 0) framed in `caja`: its caption and its five bets, numbered.
void PintarBoleto(QPainter& p, const Disposicion& d, const ContenidoImpresion& c, int boleto,
                  const QRectF& caja) {
    const Medidas& m = d.m;
    p.setPen(QPen(Qt::black, std::max(1.0, 0.25 * m.mm)));
    p.drawRect(caja);
    const QRectF dentro = caja.adjusted(kRellenoMm * m.mm, kRellenoMm * m.mm, -kRellenoMm * m.mm, 0);
    p.setFont(m.boleto);
    p.drawText(QRectF(dentro.topLeft(), QSizeF(dentro.width(), m.altoBoleto)),
               Qt::AlignLeft | Qt::AlignVCenter, c.boleto.arg(boleto + 1));
    p.setFont(m.apuesta);
    for (int a = 0; a < orbimalla::kApuestasPorBoleto; ++a) {
        const int32_t fila = boleto * orbimalla::kApuestasPorBoleto + a + 1;
        if (fila > d.total) break;
        const QString linea = QString::number(fila).rightJustified(d.digitos) + "  " +
                              QString::fromStdString(orbimalla::TextoApuesta(c.apuestas->Fila(fila)));
        p.drawText(QRectF(dentro.left(), dentro.top() + m.altoBoleto + a * m.altoApuesta, dentro.width(),
                          m.altoApuesta),
                   Qt::AlignLeft | Qt::AlignVCenter, linea);
    }
}

}  // namespace

int PintarImpresion(QPainter& p, const QSizeF& area, double dpi, const ContenidoImpresion& c,
                    const std::function<void()>& nuevaPagina, orbimalla::Progreso* progreso) {
    const Disposicion d(p, area, dpi, c);
    int boleto = 0;
    for (int pag = 1; pag <= d.paginas; ++pag) {
        if (progreso) {
            if (progreso->Detener()) return pag - 1;
            progreso->Avance(static_cast<int>(100LL * (pag - 1) / d.paginas));
        }
        if (pag > 1) nuevaPagina();
        const double y = PintarCabecera(p, d, c, pag);
        const int cabe = pag == 1 ? d.porPrimera : d.porPagina;
        for (int k = 0; k < cabe && boleto < d.boletos; ++k, ++boleto) {
            const QRectF caja((k % d.columnas) * (d.anchoCaja + d.hueco),
                              y + (k / d.columnas) * (d.m.altoCaja + d.hueco), d.anchoCaja, d.m.altoCaja);
            PintarBoleto(p, d, c, boleto, caja);
        }
        p.setFont(d.m.texto);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, d.alto - d.m.altoTexto, d.ancho, d.m.altoTexto),
                   Qt::AlignRight | Qt::AlignVCenter, c.pagina.arg(pag).arg(d.paginas));
    }
    return d.paginas;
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
