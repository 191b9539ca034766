#pragma once
#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include "charts/escalas_grafico.h"

// A bar chart as the result windows show them: a title, the categories along the bottom, one or
// more sets of bars with their colours (and a legend when they are named and asked for), and a
// value axis that is linear with round ticks (whole ones for counts) or logarithmic. A bar tells
// its value in a tooltip. What it shows can be read back, for the tests.
class GraficoBarras : public QWidget {
    Q_OBJECT
  public:
    struct Serie {
        QString nombre;
        QColor color;
        QList<double> valores;  // one per category
    };
    enum class Escala { Lineal, Enteros, Logaritmica };

    GraficoBarras(const QString& nombre, QWidget* padre = nullptr);

    void FijarTitulo(const QString& titulo);
    // Categories and bars at once, so that they never disagree.
    void FijarDatos(const QStringList& categorias, const QList<Serie>& series);
    // The value axis: linear (counts take `Enteros`) or logarithmic from `minimoLogaritmico`.
    void FijarEscala(Escala escala, double minimoLogaritmico = 1);
    // Text after every value of the axis and of the tooltips (" %").
    void FijarSufijo(const QString& sufijo);
    void FijarAnchoBarras(double fraccion);  // of a category's width, for all the sets together
    void FijarLetras(double puntosCategorias, double puntosValores);
    void MostrarLeyenda(bool si);
    // The chart never gets narrower than what every category label needs on its side.
    void ExigirTodasLasEtiquetas(bool si);

    QString Titulo() const { return titulo_; }
    double PuntosCategorias() const { return puntosCategorias_; }
    const QStringList& Categorias() const { return categorias_; }
    const QList<Serie>& Series() const { return series_; }
    EscalaValores EscalaY() const;
    QStringList TextosEscala() const;  // the axis' tick labels, from the bottom up
    // The category labels drawn at the chart's present size, and how they stand.
    QStringList EtiquetasVisibles() const;
    ReparticionEtiquetas Reparticion() const { return Maquetar().reparticion; }
    // A bar's rectangle, in the chart's coordinates (empty when it has no height).
    QRectF RectanguloBarra(int serie, int categoria) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

  private:
    struct Maqueta {
        QRectF fondo, titulo, grafico, etiquetas, leyenda;
        EscalaValores escala;
        QStringList textosEscala;
        ReparticionEtiquetas reparticion;
        double anchoCategoria = 0;
    };
    Maqueta Maquetar() const;
    QRectF Barra(const Maqueta& m, int serie, int categoria) const;
    double AnchoEjeValores(const QStringList& textos) const;
    QString TextoValor(double v, int decimales) const;
    double AltoEtiquetaTumbada() const;
    void Cambiado();

    QString titulo_;
    QStringList categorias_;
    QList<Serie> series_;
    Escala escala_ = Escala::Enteros;
    double minimoLog_ = 1;
    QString sufijo_;
    double anchoBarras_ = 0.8;
    double puntosCategorias_ = 7;
    double puntosValores_ = 8;
    bool leyenda_ = false;
    bool todas_ = false;
};
