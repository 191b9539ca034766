// "Calcular" looks unusable while a calculation runs: greyed, no hand cursor, no highlight.
#include <QtTest>
#include <QtWidgets>

#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"

namespace {

// How many pixels of `w` as drawn are within a small distance of `color`.
int PixelesDe(QWidget* w, QColor color) {
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
                    std::abs(p.blue() - color.blue()) <
                30)
                ++n;
        }
    return n;
}

}  // namespace

class AspectoTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // While a reduction runs "Calcular" is greyed, has no hand cursor and no highlight; it comes
    // back when the calculation ends.
    void calcularDeshabilitadoSeVeDeshabilitado() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int n = 0; n < 12; ++n)
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n)), Qt::LeftButton);
        for (int e : {3, 4})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e)), Qt::LeftButton);
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("95");  // cycles: runs until stopped
        auto* calcular = f.findChild<QWidget*>("lblCalcular");
        const QColor verde("#1f5a2a");
        QVERIFY(PixelesDe(calcular, verde) > 0);
        QCOMPARE(calcular->cursor().shape(), Qt::PointingHandCursor);

        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(calcular, Qt::LeftButton);
        frmVentanaProceso* v = nullptr;
        QTRY_VERIFY((v = f.findChild<frmVentanaProceso*>()) != nullptr);
        QTRY_VERIFY(!calcular->isEnabled());
        QCOMPARE(PixelesDe(calcular, verde), 0);
        QCOMPARE(calcular->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!f.findChild<QFrame*>("BordeCalcular")->styleSheet().contains("#e0a020"));
        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.count() > 0 || fin.wait(15000));
        QVERIFY(calcular->isEnabled());
        QVERIFY(PixelesDe(calcular, verde) > 0);
        QCOMPARE(calcular->cursor().shape(), Qt::PointingHandCursor);
        f.Estado().BaseGuardada = true;
    }
};

QTEST_MAIN(AspectoTest)
#include "aspecto_test.moc"
