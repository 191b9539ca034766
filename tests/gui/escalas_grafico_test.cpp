// The arithmetic of the bar charts: the value axis' ticks and the room of the category labels.
#include <QtTest>
#include <set>

#include "charts/escalas_grafico.h"

// QTest hands the cells of a data table over by metatype, so the tick list and the label layout
// are declared here before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Disposicion)

class EscalasGraficoTest : public QObject {
    Q_OBJECT
  private slots:
    // Steps of 1, 2 or 5 times a power of ten, at most five of them up to the largest count (a
    // largest count of 17 once gave the ticks 0, 4, 8, 12, 17).
    void pasoEntero_data() {
        // QTest calls the _data function first and then the test of the same name once per row, so
        // the column names and types here have to match the QFETCH lines there.
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("paso");
        // The rows sit around the changes of step: 25 is still five steps of 5, while 26 would
        // need six and moves on to 10; 1001 just passes 5 x 200 and gets 500. A largest count of 0
        // still yields 1, so the step is not zero. The first element spells out std::pair so that
        // the type of the list can be deduced for the bare braces after it.
        for (auto [m, p] : {std::pair{0, 1},
                            {3, 1},
                            {5, 1},
                            {6, 2},
                            {17, 5},
                            {25, 5},
                            {26, 10},
                            {1001, 500},
                            {2000000000, 500000000}})
            QTest::newRow(qPrintable(QString::number(m))) << m << p;
    }
    void pasoEntero() {
        QFETCH(int, maximo);
        QFETCH(int, paso);
        QCOMPARE(PasoEntero(maximo), paso);
    }

    void escalaLineal_data() {
        QTest::addColumn<double>("maximo");
        QTest::addColumn<bool>("enteros");
        QTest::addColumn<std::vector<double>>("marcas");
        QTest::addColumn<int>("decimales");
        // An axis with nothing to show still runs from 0 to 1, so that it has a length to divide
        // by.
        QTest::newRow("vacia, cuentas") << 0.0 << true << std::vector<double>{0, 1} << 0;
        QTest::newRow("una cuenta") << 1.0 << true << std::vector<double>{0, 1} << 0;
        QTest::newRow("3 cuentas") << 3.0 << true << std::vector<double>{0, 1, 2, 3} << 0;
        QTest::newRow("17 cuentas") << 17.0 << true << std::vector<double>{0, 5, 10, 15, 20} << 0;
        QTest::newRow("100 %") << 100.0 << false << std::vector<double>{0, 20, 40, 60, 80, 100} << 0;
        // 66.67 / 5 is 13.3, the next step of the 1-2-5 series is 20, and the axis ends at 80, the
        // first multiple above the value.
        QTest::newRow("66,67 %") << 66.67 << false << std::vector<double>{0, 20, 40, 60, 80} << 0;
        QTest::newRow("7,5") << 7.5 << false << std::vector<double>{0, 2, 4, 6, 8} << 0;
        // The decimals follow the step, not the value: steps of 0.2 need one and steps of 0.01
        // need two.
        QTest::newRow("0,6") << 0.6 << false << std::vector<double>{0, 0.2, 0.4, 0.6} << 1;
        QTest::newRow("0,03") << 0.03 << false << std::vector<double>{0, 0.01, 0.02, 0.03} << 2;
        // Without the whole-number rule the empty axis is divided into fifths, where the empty
        // count axis has just 0 and 1.
        QTest::newRow("vacia, porcentajes")
            << 0.0 << false << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1} << 1;
    }
    void escalaLineal() {
        QFETCH(double, maximo);
        QFETCH(bool, enteros);
        QFETCH(std::vector<double>, marcas);
        QFETCH(int, decimales);
        const EscalaValores e = EscalaLineal(maximo, enteros);
        // A failed QCOMPARE leaves the function, so the loop below can't index past the end of
        // e.marcas.
        QCOMPARE(e.marcas.size(), marcas.size());
        // The margin is absolute because the first tick is 0, where a relative comparison allows
        // no difference at all; 3 x 0.2, for one, is not exactly 0.6 in binary.
        for (std::size_t i = 0; i < marcas.size(); ++i) QVERIFY(std::abs(e.marcas[i] - marcas[i]) < 1e-9);
        QCOMPARE(e.decimales, decimales);
        QCOMPARE(e.minimo, 0.0);
        QCOMPARE(e.maximo, e.marcas.back());
        QVERIFY(e.maximo >= maximo);
        QVERIFY(!e.logaritmica);
    }

    // Whatever the largest count, the ticks of a count axis are whole, distinct, at most six, and
    // the top one is the first at or above the largest bar.
    void cuentasSinMarcasRepetidas() {
        std::vector<double> maximos;
        // Each count up to 3000 is tried, then a few large ones; 2e9 still fits a 32-bit int.
        for (int m = 0; m <= 3000; ++m) maximos.push_back(m);
        for (double m : {99999.0, 1e6 + 1, 123456789.0, 2e9}) maximos.push_back(m);
        for (double m : maximos) {
            const EscalaValores e = EscalaLineal(m, true);
            // The labels are compared as printed text, since two different ticks rounded to the
            // same decimals would look repeated on the axis. The set drops duplicates, so equal
            // sizes mean distinct labels.
            std::set<QString> textos;
            for (double v : e.marcas) {
                QCOMPARE(v, std::floor(v));
                textos.insert(QString::number(v, 'f', e.decimales));
            }
            QCOMPARE(textos.size(), e.marcas.size());
            // Six is the zero plus five steps. The lower bound also keeps the index size() - 2
            // below from wrapping around.
            QVERIFY(e.marcas.size() >= 2 && e.marcas.size() <= 6);
            QVERIFY(e.maximo >= m);
            // The last tick but one has to lie below the largest bar, or the axis would be a step
            // too long: 17 gives 15 < 17 under a top of 20. For m = 0 the ticks are 0 and 1, and
            // max() turns the check into 0 < 1.
            QVERIFY(e.marcas[e.marcas.size() - 2] < std::max(m, 1.0));
        }
    }

    void escalaLogaritmica_data() {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<std::vector<double>>("marcas");
        QTest::addColumn<double>("tope");
        QTest::addColumn<int>("decimales");
        // The axis starts at 0.5 but its first tick is 1, the first power of ten at or above the
        // minimum; the top is the power that covers 84.
        QTest::newRow("84") << 0.5 << 84.0 << std::vector<double>{1, 10, 100} << 100.0 << 0;
        QTest::newRow("16 millones") << 0.5 << 16005600.0
                                     << std::vector<double>{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8} << 1e8
                                     << 0;
        // A maximum that is itself a power of ten is the top; rounding in the logarithm must not
        // push it on to 10000.
        QTest::newRow("potencia exacta")
            << 1.0 << 1000.0 << std::vector<double>{1, 10, 100, 1000} << 1000.0 << 0;
        // A maximum of 0 has no logarithm, so the axis falls back to one decade, 1 to 10.
        QTest::newRow("vacia") << 0.5 << 0.0 << std::vector<double>{1, 10} << 10.0 << 0;
        QTest::newRow("fracciones") << 0.01 << 5.0 << std::vector<double>{0.01, 0.1, 1, 10} << 10.0 << 2;
    }
    void escalaLogaritmica() {
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(std::vector<double>, marcas);
        QFETCH(double, tope);
        QFETCH(int, decimales);
        const EscalaValores e = EscalaLogaritmica(minimo, maximo);
        QVERIFY(e.logaritmica);
        QCOMPARE(e.minimo, minimo);
        // The margins here are relative, as the values go from 0.01 to 1e8 and a logarithmic axis
        // has no tick at 0.
        QVERIFY(std::abs(e.maximo - tope) < tope * 1e-12);
        QCOMPARE(e.marcas.size(), marcas.size());
        for (std::size_t i = 0; i < marcas.size(); ++i)
            QVERIFY(std::abs(e.marcas[i] - marcas[i]) < marcas[i] * 1e-12);
        QCOMPARE(e.decimales, decimales);
    }

    void posicionEnEscala() {
        // Steps of 2 make 10 the exact top of this axis, so 5 falls at one half.
        const EscalaValores lineal = EscalaLineal(10, true);
        QCOMPARE(PosicionEnEscala(lineal, 0), 0.0);
        QCOMPARE(PosicionEnEscala(lineal, 5), 0.5);
        QCOMPARE(PosicionEnEscala(lineal, 10), 1.0);
        const EscalaValores log = EscalaLogaritmica(1, 100);
        QCOMPARE(PosicionEnEscala(log, 1), 0.0);
        QVERIFY(std::abs(PosicionEnEscala(log, 10) - 0.5) < 1e-12);
        QCOMPARE(PosicionEnEscala(log, 100), 1.0);
        QCOMPARE(PosicionEnEscala(log, 0), 0.0);                        // no bar, not minus infinity
        // The position is log(1 / 0.5) / log(100 / 0.5), about 0.13; on an axis starting at 1 the
        // same bar would have no height.
        QVERIFY(PosicionEnEscala(EscalaLogaritmica(0.5, 100), 1) > 0);  // one draw still shows
    }

    // Upright when the label fits its category, broken at its spaces when its words do, on its side
    // when its height does, and only then one label in k.
    void repartirEtiquetas_data() {
        QTest::addColumn<double>("anchoCategoria");
        QTest::addColumn<double>("anchoEtiqueta");
        QTest::addColumn<double>("anchoPalabra");
        QTest::addColumn<double>("altoEtiqueta");
        QTest::addColumn<Disposicion>("disposicion");
        QTest::addColumn<int>("cadaCuantas");
        QTest::newRow("50 numeros anchos") << 16.0 << 12.0 << 12.0 << 7.0 << Disposicion::Horizontal << 1;
        // These rows agree with a gap of 2 beside the label: 12 + 2 fits a category of 14 upright,
        // and further down 7 + 2 fits one of 9 on its side.
        QTest::newRow("justo") << 14.0 << 12.0 << 12.0 << 7.0 << Disposicion::Horizontal << 1;
        QTest::newRow("estrellas estrechas") << 11.0 << 12.0 << 12.0 << 7.0 << Disposicion::Vertical << 1;
        QTest::newRow("de lado justo") << 9.0 << 12.0 << 12.0 << 7.0 << Disposicion::Vertical << 1;
        // On its side a label takes 7 + 2 = 9; 9 / 5 rounds up to one label in 2, and 9 / 3 is
        // exactly one in 3.
        QTest::newRow("una de cada dos") << 5.0 << 12.0 << 12.0 << 7.0 << Disposicion::Vertical << 2;
        QTest::newRow("una de cada tres") << 3.0 << 12.0 << 12.0 << 7.0 << Disposicion::Vertical << 3;
        // The whole label, 90, does not fit in 60 but its longest word, 50, does; at 40 the word
        // no longer fits and the label is turned.
        QTest::newRow("nombres partidos") << 60.0 << 90.0 << 50.0 << 9.0 << Disposicion::Partida << 1;
        QTest::newRow("palabra larga") << 40.0 << 90.0 << 50.0 << 9.0 << Disposicion::Vertical << 1;
        QTest::newRow("una palabra") << 40.0 << 50.0 << 50.0 << 9.0 << Disposicion::Vertical << 1;
        // A category width of 0 must not end up as a divisor; it gives the plain layout with every
        // label.
        QTest::newRow("sin medir") << 0.0 << 12.0 << 12.0 << 7.0 << Disposicion::Horizontal << 1;
    }
    void repartirEtiquetas() {
        QFETCH(double, anchoCategoria);
        QFETCH(double, anchoEtiqueta);
        QFETCH(double, anchoPalabra);
        QFETCH(double, altoEtiqueta);
        QFETCH(Disposicion, disposicion);
        QFETCH(int, cadaCuantas);
        const ReparticionEtiquetas r =
            RepartirEtiquetas(anchoCategoria, anchoEtiqueta, anchoPalabra, altoEtiqueta);
        QCOMPARE(r.disposicion, disposicion);
        QCOMPARE(r.cadaCuantas, cadaCuantas);
    }
};

// Only arithmetic is tested, so a core application without a display is enough. The .moc is
// included below because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(EscalasGraficoTest)
#include "escalas_grafico_test.moc"
