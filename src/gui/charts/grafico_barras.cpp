#include "charts/grafico_barras.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kRelleno = 6;  // inside the white card
constexpr double kMarca = 4;    // length of a tick
constexpr double kHueco = 3;    // between a label and what it names
constexpr int kAltoMinimo = 210;
const QColor kTexto(0x40, 0x40, 0x40);
const QColor kRejilla(0xe6, 0xe6, 0xe6);
const QColor kEje(0xb4, 0xb4, 0xb4);

QFont Letra(const QFont& base, double puntos) {
    QFont f = base;
    f.setPointSizeF(puntos);
    return f;
}

// The longest word of a label (its width when it cannot be broken).
double AnchoPalabraMasLarga(const QFontMetricsF& fm, const QString& texto) {
    double ancho = 0;
    for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(palabra));
    return ancho;
}

}  // namespace

GraficoBarras::GraficoBarras(const QString& nombre, QWidget* padre) : QWidget(padre) {
    setObjectName(nombre);
    setMinimumHeight(kAltoMinimo);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraficoBarras::Cambiado() {
    updateGeometry();
    update();
}

void GraficoBarras::FijarTitulo(const QString& titulo) {
    titulo_ = titulo;
    Cambiado();
}

void GraficoBarras::FijarDatos(const QStringList& categorias, const QList<Serie>& series) {
    categorias_ = categorias;
    series_ = series;
    for (Serie& s : series_) s.valores.resize(categorias_.size());
    Cambiado();
}

void GraficoBarras::FijarEscala(Escala escala, double minimoLogaritmico) {
    escala_ = escala;
    minimoLog_ = minimoLogaritmico;
    Cambiado();
}

void GraficoBarras::FijarSufijo(const QString& sufijo) {
    sufijo_ = sufijo;
    Cambiado();
}

void GraficoBarras::FijarAnchoBarras(double fraccion) {
    anchoBarras_ = std::clamp(fraccion, 0.05, 1.0);
    update();
}

void GraficoBarras::FijarLetras(double puntosCategorias, double puntosValores) {
    puntosCategorias_ = puntosCategorias;
    puntosValores_ = puntosValores;
    Cambiado();
}

void GraficoBarras::MostrarLeyenda(bool si) {
    leyenda_ = si;
    Cambiado();
}

void GraficoBarras::ExigirTodasLasEtiquetas(bool si) {
    todas_ = si;
    Cambiado();
}

EscalaValores GraficoBarras::EscalaY() const {
    double maximo = 0;
    for (const Serie& s : series_)
        for (double v : s.valores) maximo = std::max(maximo, v);
    switch (escala_) {
        case Escala::Logaritmica:
            return EscalaLogaritmica(minimoLog_, maximo);
        case Escala::Enteros:
            return EscalaLineal(maximo, true);
        case Escala::Lineal:
            break;
    }
    return EscalaLineal(maximo, false);
}

QString GraficoBarras::TextoValor(double v, int decimales) const {
    return QLocale().toString(v, 'f', decimales) + sufijo_;
}

QStringList GraficoBarras::TextosEscala() const {
    const EscalaValores e = EscalaY();
    QStringList textos;
    for (double m : e.marcas) textos << TextoValor(m, e.decimales);
    return textos;
}

double GraficoBarras::AnchoEjeValores(const QStringList& textos) const {
    const QFontMetricsF fm(Letra(font(), puntosValores_));
    double ancho = 0;
    for (const QString& t : textos) ancho = std::max(ancho, fm.horizontalAdvance(t));
    return ancho + kHueco + kMarca;
}

// Across its bar, a label on its side needs the height of its ink, not of the whole line.
double GraficoBarras::AltoEtiquetaTumbada() const {
    const QFontMetricsF fm(Letra(font(), puntosCategorias_));
    double alto = 0;
    for (const QString& c : categorias_) alto = std::max(alto, fm.tightBoundingRect(c).height());
    return alto;
}

GraficoBarras::Maqueta GraficoBarras::Maquetar() const {
    Maqueta m;
    m.fondo = QRectF(rect()).adjusted(1, 1, -1, -1);
    QRectF zona = m.fondo.adjusted(kRelleno, kRelleno / 2, -kRelleno, -kRelleno);
    if (!titulo_.isEmpty()) {
        m.titulo = QRectF(zona.left(), zona.top(), zona.width(), QFontMetricsF(font()).height() + 4);
        zona.setTop(m.titulo.bottom());
    }
    const QFontMetricsF valores(Letra(font(), puntosValores_));
    const QFontMetricsF categorias(Letra(font(), puntosCategorias_));
    if (leyenda_ && !series_.isEmpty()) {
        m.leyenda = QRectF(zona.left(), zona.bottom() - valores.height(), zona.width(), valores.height());
        zona.setBottom(m.leyenda.top() - kHueco);
    }
    m.escala = EscalaY();
    for (double v : m.escala.marcas) m.textosEscala << TextoValor(v, m.escala.decimales);
    // Half a tick label of room above the top tick, the axis' labels on the left.
    zona.setTop(zona.top() + valores.height() / 2);
    zona.setLeft(zona.left() + AnchoEjeValores(m.textosEscala));
    const int n = static_cast<int>(categorias_.size());
    m.anchoCategoria = n > 0 ? zona.width() / n : 0;
    double ancho = 0, palabra = 0;
    for (const QString& c : categorias_) {
        ancho = std::max(ancho, categorias.horizontalAdvance(c));
        palabra = std::max(palabra, AnchoPalabraMasLarga(categorias, c));
    }
    m.reparticion = RepartirEtiquetas(m.anchoCategoria, ancho, palabra, AltoEtiquetaTumbada());
    double altoEtiquetas = categorias.height();
    if (m.reparticion.disposicion == Disposicion::Vertical) {
        altoEtiquetas = ancho;
    } else if (m.reparticion.disposicion == Disposicion::Partida) {
        for (const QString& c : categorias_)
            altoEtiquetas = std::max(
                altoEtiquetas,
                categorias.boundingRect(QRectF(0, 0, m.anchoCategoria, 1000), Qt::TextWordWrap, c).height());
    }
    m.etiquetas = QRectF(zona.left(), zona.bottom() - altoEtiquetas, zona.width(), altoEtiquetas);
    zona.setBottom(m.etiquetas.top() - kMarca - kHueco / 2);
    m.grafico = zona;
    return m;
}

QStringList GraficoBarras::EtiquetasVisibles() const {
    const Maqueta m = Maquetar();
    QStringList visibles;
    for (int i = 0; i < categorias_.size(); i += m.reparticion.cadaCuantas) visibles << categorias_[i];
    return visibles;
}

QRectF GraficoBarras::Barra(const Maqueta& m, int serie, int categoria) const {
    if (serie < 0 || serie >= series_.size() || categoria < 0 || categoria >= categorias_.size()) return {};
    const double grupo = m.anchoCategoria * anchoBarras_;
    const double ancho = grupo / static_cast<double>(series_.size());
    const double x =
        m.grafico.left() + categoria * m.anchoCategoria + (m.anchoCategoria - grupo) / 2 + serie * ancho;
    const double alto = std::clamp(PosicionEnEscala(m.escala, series_[serie].valores[categoria]), 0.0, 1.0) *
                        m.grafico.height();
    if (alto <= 0) return {};
    return {x, m.grafico.bottom() - alto, ancho, alto};
}

QRectF GraficoBarras::RectanguloBarra(int serie, int categoria) const {
    return Barra(Maquetar(), serie, categoria);
}

void GraficoBarras::paintEvent(QPaintEvent*) {
    const Maqueta m = Maquetar();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tarjeta;
    tarjeta.addRoundedRect(m.fondo, 5, 5);
    p.fillPath(tarjeta, Qt::white);
    p.setPen(kTexto);
    if (!m.titulo.isNull()) p.drawText(m.titulo, Qt::AlignCenter, titulo_);

    // The grid: a line at every tick and between the categories.
    const QRectF& g = m.grafico;
    const int n = static_cast<int>(categorias_.size());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kRejilla);
    std::vector<double> alturas;
    for (double v : m.escala.marcas)
        alturas.push_back(g.bottom() - PosicionEnEscala(m.escala, v) * g.height());
    for (double y : alturas) p.drawLine(QPointF(g.left(), y), QPointF(g.right(), y));
    for (int i = 1; i <= n; ++i) {
        const double x = g.left() + i * m.anchoCategoria;
        p.drawLine(QPointF(x, g.top()), QPointF(x, g.bottom()));
    }
    p.setPen(kEje);
    p.drawLine(g.bottomLeft(), g.topLeft());
    p.drawLine(g.bottomLeft(), g.bottomRight());
    for (double y : alturas) p.drawLine(QPointF(g.left() - kMarca, y), QPointF(g.left(), y));
    for (int i = 0; i <= n; ++i) {
        const double x = g.left() + i * m.anchoCategoria;
        p.drawLine(QPointF(x, g.bottom()), QPointF(x, g.bottom() + kMarca));
    }

    // The bars.
    for (int s = 0; s < series_.size(); ++s)
        for (int i = 0; i < n; ++i) {
            const QRectF barra = Barra(m, s, i);
            if (!barra.isNull()) p.fillRect(barra, series_[s].color);
        }

    // The values of the axis, beside their ticks.
    p.setPen(kTexto);
    p.setFont(Letra(font(), puntosValores_));
    const double alto = QFontMetricsF(p.font()).height();
    for (std::size_t k = 0; k < alturas.size(); ++k)
        p.drawText(QRectF(m.fondo.left(), alturas[k] - alto / 2,
                          g.left() - kMarca - kHueco / 2 - m.fondo.left(), alto),
                   Qt::AlignRight | Qt::AlignVCenter, m.textosEscala[static_cast<int>(k)]);

    // The categories under their bars.
    p.setFont(Letra(font(), puntosCategorias_));
    const QRectF& e = m.etiquetas;
    for (int i = 0; i < n; i += m.reparticion.cadaCuantas) {
        const double izquierda = g.left() + i * m.anchoCategoria;
        switch (m.reparticion.disposicion) {
            case Disposicion::Horizontal:
                p.drawText(QRectF(izquierda, e.top(), m.anchoCategoria, e.height()),
                           Qt::AlignHCenter | Qt::AlignTop, categorias_[i]);
                break;
            case Disposicion::Partida:
                p.drawText(QRectF(izquierda, e.top(), m.anchoCategoria, e.height()),
                           Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, categorias_[i]);
                break;
            case Disposicion::Vertical: {
                // Read from the bottom up, ending at the axis.
                p.save();
                p.translate(izquierda + m.anchoCategoria / 2, e.top());
                p.rotate(-90);
                const double linea = QFontMetricsF(p.font()).height();
                p.drawText(QRectF(-e.height(), -linea / 2, e.height(), linea),
                           Qt::AlignRight | Qt::AlignVCenter, categorias_[i]);
                p.restore();
                break;
            }
        }
    }

    // The legend: a square of each set's colour and its name, in a centred row.
    if (!m.leyenda.isNull()) {
        p.setFont(Letra(font(), puntosValores_));
        const QFontMetricsF fm(p.font());
        const double lado = fm.height() * 0.7;
        double total = 0;
        for (const Serie& s : series_) total += lado + kHueco + fm.horizontalAdvance(s.nombre) + 3 * kHueco;
        double x = m.leyenda.center().x() - total / 2;
        for (const Serie& s : series_) {
            p.fillRect(QRectF(x, m.leyenda.center().y() - lado / 2, lado, lado), s.color);
            x += lado + kHueco;
            const double ancho = fm.horizontalAdvance(s.nombre);
            p.drawText(QRectF(x, m.leyenda.top(), ancho + 1, m.leyenda.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, s.nombre);
            x += ancho + 3 * kHueco;
        }
    }
}

// The bar under the pointer tells its category and value (and its set, when there are several).
bool GraficoBarras::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* ayuda = static_cast<QHelpEvent*>(e);
    const Maqueta m = Maquetar();
    const QPointF punto = ayuda->pos();
    for (int s = 0; s < series_.size(); ++s)
        for (int i = 0; i < categorias_.size(); ++i) {
            QRectF zona = Barra(m, s, i);
            if (zona.isNull()) continue;
            zona.setTop(std::min(zona.top(), zona.bottom() - 4));  // a low bar is still easy to point at
            if (!zona.contains(punto)) continue;
            const double v = series_[s].valores[i];
            QString texto = categorias_[i] + QStringLiteral(": ") + TextoValor(v, v == std::floor(v) ? 0 : 2);
            if (series_.size() > 1 && !series_[s].nombre.isEmpty())
                texto = series_[s].nombre + QStringLiteral(", ") + texto;
            QToolTip::showText(ayuda->globalPos(), texto, this);
            return true;
        }
    QToolTip::hideText();
    e->ignore();
    return true;
}

QSize GraficoBarras::minimumSizeHint() const {
    int ancho = 120;
    if (todas_ && !categorias_.isEmpty()) {
        ancho = static_cast<int>(std::ceil(2 + 2 * kRelleno + AnchoEjeValores(TextosEscala()) +
                                           categorias_.size() * (AltoEtiquetaTumbada() + 2)));
    }
    return {ancho, kAltoMinimo};
}

QSize GraficoBarras::sizeHint() const {
    return minimumSizeHint().expandedTo(QSize(300, kAltoMinimo));
}
