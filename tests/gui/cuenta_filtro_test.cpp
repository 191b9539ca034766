// A filter dialog says that what is ticked is kept, and counts while it is open what that filter
// alone keeps of the base's combinations: the same count "Calcular" leaves with that filter as
// the only one on, and the same as a plain count over the combinations.
#include <QtTest>
#include <QtWidgets>
#include <functional>

#include "filters/controles_filtro.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "servicios_prueba.h"

namespace {

constexpr int kNumerosBase = 20;  // 1..20: C(20, 5) = 15,504 combinations

QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

// The combinations of 1..20 that satisfy `cumple`, counted one by one.
int ContarAMano(const std::function<bool(const std::array<int, 5>&)>& cumple) {
    int r = 0;
    std::array<int, 5> c{};
    for (c[0] = 1; c[0] <= kNumerosBase; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= kNumerosBase; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= kNumerosBase; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= kNumerosBase; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= kNumerosBase; ++c[4]) r += cumple(c);
    return r;
}

void Escribir(QWidget& d, const QString& caja, const QString& valor) {
    auto* e = d.findChild<QLineEdit*>(caja);
    QVERIFY2(e, qPrintable(caja));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, valor);
}

}  // namespace

class CuentaFiltroTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // Pares e Impares (a box edits the filter at once) and Sumas (the boxes are stored when the
    // dialog closes): the count follows what the dialog shows before it is closed.
    void cuentaEnVivoIgualQueCalcular_data() {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("esperadas");
        QTest::addColumn<int>("idioma");
        const int pares = ContarAMano([](const std::array<int, 5>& c) {
            int n = 0;
            for (int x : c) n += x % 2 == 0;
            return n == 2 || n == 3;
        });
        const int sumas = ContarAMano([](const std::array<int, 5>& c) {
            const int s = c[0] + c[1] + c[2] + c[3] + c[4];
            return s >= 40 && s <= 55;
        });
        QTest::newRow("pares e impares") << 4 << pares << 1;
        QTest::newRow("sums") << 6 << sumas << 2;
    }
    void cuentaEnVivoIgualQueCalcular() {
        QFETCH(int, filtro);
        QFETCH(int, esperadas);
        QFETCH(int, idioma);
        const bool es = idioma == 1;
        Form1 f;
        f.show();
        if (!es) QTest::mouseClick(f.findChild<QWidget*>("imgInglaterra"), Qt::LeftButton);
        for (int n = 0; n < kNumerosBase; ++n)
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n)), Qt::LeftButton);
        for (int e : {0, 1})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e)), Qt::LeftButton);
        const QLocale local = es ? QLocale(QLocale::Spanish, QLocale::Spain)
                                 : QLocale(QLocale::English, QLocale::UnitedKingdom);
        const QString todas = local.toString(15504);
        const QString esperado =
            (es ? QString("Con solo este filtro se conservan\n%1 de %2 combinaciones de la base")
                : QString("This filter alone keeps\n%1 of the %2 combinations of the base"))
                .arg(local.toString(esperadas), todas);

        QString explicacion, inicial, vista;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DialogoFiltro*>(QApplication::activeModalWidget());
            if (!d) return;
            auto* conserva = d->findChild<QLabel*>("lblConserva");
            explicacion = d->findChild<QLabel*>("lblQueConserva")->text();
            // Nothing asked yet: every combination stays.
            QTest::qWaitFor([&] { return conserva->text().contains(todas + (es ? " de" : " of")); }, 10000);
            inicial = conserva->text();
            if (filtro == 4) {
                for (int k : {2, 3})
                    QTest::mouseClick(d->findChild<QCheckBox*>(QString("chkParesImpares_%1").arg(k)),
                                      Qt::LeftButton);
            } else {
                Escribir(*d, "txtSumaMinima_0", "40");
                Escribir(*d, "txtSumaMaxima_0", "55");
            }
            QTest::qWaitFor([&] { return conserva->text() == esperado; }, 10000);
            vista = conserva->text();
            QTest::mouseClick(d->findChild<QPushButton*>("cmdVolver"), Qt::LeftButton);
        });
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblFiltro_%1").arg(filtro)), Qt::LeftButton);
        QVERIFY(explicacion.contains(es ? "se CONSERVA" : "what is KEPT"));
        QVERIFY2(inicial.contains(QString("%1 %2 %3").arg(todas, es ? "de" : "of the", todas)),
                 qPrintable(inicial));
        QCOMPARE(vista, esperado);

        // The filter alone, then "Calcular" (type "5 (n)" at 100 %: no reduction).
        for (int i = 0; i < 10; ++i)
            f.findChild<QCheckBox*>(QString("chkFiltros_%1").arg(i))->setChecked(i == filtro);
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
        QVERIFY(fin.count() > 0 || fin.wait(30000));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), local.toString(esperadas));
        f.Estado().BaseGuardada = true;
    }
};

QTEST_MAIN(CuentaFiltroTest)
#include "cuenta_filtro_test.moc"
