// The bar chart widget on its own: several sets of bars, the labels as the width shrinks, the
// logarithmic axis.
#include <QtTest>

#include "charts/grafico_barras.h"

class GraficoBarrasTest : public QObject {
    Q_OBJECT
  private slots:
    // Two sets share each category side by side, as tall as their values; a zero has no bar.
    void dosSeriesLadoALado() {
        GraficoBarras g(QStringLiteral("grafico"));
        g.resize(400, 300);
        g.MostrarLeyenda(true);
        g.FijarDatos({"A", "B", "C"}, {{"uno", Qt::red, {4, 2, 0}}, {"dos", Qt::blue, {1, 4, 3}}});
        QCOMPARE(g.TextosEscala(), QStringList({"0", "1", "2", "3", "4"}));
        for (int c = 0; c < 2; ++c) {
            const QRectF a = g.RectanguloBarra(0, c), b = g.RectanguloBarra(1, c);
            QVERIFY(!a.isNull() && !b.isNull());
            QVERIFY(std::abs(a.right() - b.left()) < 1e-6);
            QVERIFY(std::abs(a.width() - b.width()) < 1e-6);
            QVERIFY(std::abs(a.bottom() - b.bottom()) < 1e-6);
        }
        QVERIFY(std::abs(g.RectanguloBarra(0, 0).height() - 4 * g.RectanguloBarra(1, 0).height()) < 1e-6);
        QVERIFY(g.RectanguloBarra(0, 2).isNull());
        QVERIFY(g.RectanguloBarra(1, 0).right() <= g.RectanguloBarra(0, 1).left());
    }

    // Long names stand upright while they fit, break at their spaces when their words fit, lie on
    // their side when even a word does not, and only at last are some left out.
    void etiquetasSegunElAncho() {
        GraficoBarras g(QStringLiteral("grafico"));
        const QStringList nombres = {"Pares e Impares", "Grupos Relacionados", "Sumas", "Posiciones"};
        g.FijarDatos(nombres, {{QString(), Qt::blue, {10, 20, 30, 40}}});
        g.resize(900, 300);
        QCOMPARE(g.Reparticion().disposicion, Disposicion::Horizontal);
        QCOMPARE(g.EtiquetasVisibles(), nombres);
        g.resize(320, 300);
        QCOMPARE(g.Reparticion().disposicion, Disposicion::Partida);
        QCOMPARE(g.EtiquetasVisibles(), nombres);
        g.resize(160, 300);
        QCOMPARE(g.Reparticion().disposicion, Disposicion::Vertical);
        QCOMPARE(g.EtiquetasVisibles(), nombres);

        QStringList muchas;
        for (int k = 1; k <= 50; ++k) muchas << QString::number(k);
        g.FijarDatos(muchas, {{QString(), Qt::blue, QList<double>(50, 1.0)}});
        g.resize(200, 300);
        const int k = g.Reparticion().cadaCuantas;
        QVERIFY(k > 1);
        QCOMPARE(g.EtiquetasVisibles().size(), (50 + k - 1) / k);
        QCOMPARE(g.EtiquetasVisibles().first(), QString("1"));
        // Asked to keep them all, the chart asks the layout for the room.
        g.ExigirTodasLasEtiquetas(true);
        g.resize(g.minimumSizeHint().width(), 300);
        QCOMPARE(g.EtiquetasVisibles(), muchas);
    }

    // From half a draw up: one draw still has a bar, none has none.
    void escalaLogaritmica() {
        GraficoBarras g(QStringLiteral("grafico"));
        g.resize(400, 300);
        g.FijarEscala(GraficoBarras::Escala::Logaritmica, 0.5);
        g.FijarDatos({"5+2", "5+1", "5+0"}, {{QString(), Qt::blue, {1, 0, 1500}}});
        QCOMPARE(g.TextosEscala().first(), QLocale().toString(1.0, 'f', 0));
        QCOMPARE(g.TextosEscala().last(), QLocale().toString(10000.0, 'f', 0));
        QVERIFY(!g.RectanguloBarra(0, 0).isNull());
        QVERIFY(g.RectanguloBarra(0, 1).isNull());
        QVERIFY(g.RectanguloBarra(0, 2).height() > 3 * g.RectanguloBarra(0, 0).height());
    }
};

QTEST_MAIN(GraficoBarrasTest)
#include "grafico_barras_test.moc"
