// The hit picker and the edit pattern of allowed-count sets, driven through the low/high and
// even/odd dialogs.
#include <QCheckBox>

#include "ayuda_dialogos.h"
#include "filters/frm_filtro_altosbajos.h"
#include "filters/frm_filtro_decenas.h"
#include "filters/frm_filtro_paresimpares.h"
#include "filters/frm_filtro_seguidos.h"
#include "servicios_prueba.h"

using namespace orbimalla;

class AciertosTest : public QObject {
    Q_OBJECT
    ConfigFiltros config;
    FiltrosActivados activados{};
    CombinacionBase base;

  private slots:
    void init() {
        InicializarFiltros(config);
        activados = {};
        RestablecerServicios();
    }

    void eligeCuentasYReescribeLaLista() {
        config.Bajos.Poner(1, true);
        frmFiltroALTOSBAJOS d(config, activados, base, kEspanol, nullptr);
        d.show();
        auto* caja = Control<QLineEdit>(&d, "txtAciertos0124");
        QCOMPARE(caja->text(), QString("1"));
        QVERIFY(caja->isReadOnly());
        bool visto = false;
        EnElPicker(
            [](frmAciertos* p) {
                QCOMPARE(p->windowTitle(), QString("ACIERTOS"));
                // 1 comes in selected: clicking it drops it.
                ElegirAciertos(p, {5, 0, 1, 2});
            },
            &visto);
        Clic(Control<QPushButton>(&d, "cmdModificar0124"));
        QVERIFY(visto);
        QCOMPARE(caja->text(), QString("0,2,5"));
        ConjuntoAciertos esperado;
        for (int k : {0, 2, 5}) esperado.Poner(k, true);
        QCOMPARE(config.Bajos, esperado);
        QVERIFY(config.Altos.Vacio());
        QVERIFY(activados[kAltosBajos]);
        QVERIFY(!activados[kParesImpares]);
    }

    void elegirNadaVaciaElConjuntoYActivaElFiltro() {
        config.Altos.Poner(3, true);
        config.Altos.Poner(4, true);
        frmFiltroALTOSBAJOS d(config, activados, base, kIngles, nullptr);
        d.show();
        QCOMPARE(Control<QLabel>(&d, "lbl2550")->text(), QString("25 to 50 : "));
        EnElPicker([](frmAciertos* p) {
            QCOMPARE(p->windowTitle(), QString("SUCCESSES"));
            Clic(Control<QLabel>(p, "imgNinguno"));
        });
        Clic(Control<QPushButton>(&d, "cmdModificar2550"));
        QVERIFY(config.Altos.Vacio());
        QCOMPARE(Control<QLineEdit>(&d, "txtAciertos2550")->text(), QString());
        QVERIFY(activados[kAltosBajos]);
    }

    void elPickerSoloSeCierraConSuBoton() {
        frmAciertos p(kEspanol, nullptr);
        p.SeleccionAciertos.Poner(2, true);
        p.show();
        QVERIFY(!p.close());
        QVERIFY(p.isVisible());
        QCOMPARE(Control<QLabel>(&p, "lblAciertos_2")->property("seleccionado").toBool(), true);
        QCOMPARE(Control<QLabel>(&p, "lblAciertos_2")->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(Control<QLabel>(&p, "lblAciertos_3")->palette().color(QPalette::Window),
                 QColor(255, 255, 255));
        Clic(Control<QPushButton>(&p, "cmdVolver"));
        QVERIFY(!p.isVisible());
        // Escape is that button, and keeps the choice as it does.
        p.show();
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(!p.isVisible());
        QVERIFY(p.SeleccionAciertos.Permite(2));
    }

    void seguidosLimitanElPickerDe1a5() {
        frmFiltroSEGUIDOS d(config, activados, base, kIngles, nullptr);
        d.show();
        QCOMPARE(Control<QLabel>(&d, "lblSeguidos")->text(), QString("FOLLOWED NUMBERS"));
        QCOMPARE(Control<QLabel>(&d, "lblEjemplos_3")->text(), QString("01 02 03 04 09->4"));
        EnElPicker([](frmAciertos* p) {
            QCOMPARE(p->MinimoAcierto, int16_t(1));
            auto* cero = Control<QLabel>(p, "lblAciertos_0");
            QVERIFY(!cero->isEnabled());
            Clic(Control<QLabel>(p, "imgTodos"));
            Clic(cero);
            QVERIFY(!p->SeleccionAciertos.Permite(0));  // the disabled label did not toggle
            QCOMPARE(Control<QLabel>(p, "imgTodos")->toolTip(), QString("Select all"));
            QCOMPARE(Control<QPushButton>(p, "cmdVolver")->text(), QString("&Back"));
        });
        Clic(Control<QPushButton>(&d, "cmdModificar"));
        QCOMPARE(Control<QLineEdit>(&d, "txtNumero")->text(), QString("1,2,3,4,5"));
        config.NumerosSeguidos.Poner(0, true);  // e.g. read from a file; out of the picker's reach
        EnElPicker([](frmAciertos* p) { Clic(Control<QLabel>(p, "imgNinguno")); });
        Clic(Control<QPushButton>(&d, "cmdModificar"));
        // Clearing works on 1..5 only: count 0 stays as it came in.
        QCOMPARE(Control<QLineEdit>(&d, "txtNumero")->text(), QString("0"));
        QVERIFY(activados[kSeguidos]);
    }

    void figurasSeGuardanAlCerrar() {
        config.FigurasDecenas.Poner(2, true);
        frmFiltroDECENAS d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(d.windowTitle(), QString("DECENAS"));
        QCOMPARE(Control<QLabel>(&d, "lbl4050")->text(), QString("del 40 al 50 : "));
        auto* f2 = Control<QCheckBox>(&d, "chkFigura_1");
        QVERIFY(f2->isChecked());
        QCOMPARE(f2->text(), QString("2."));
        Clic(f2);
        Clic(Control<QCheckBox>(&d, "chkFigura_6"));
        QVERIFY(activados[kDecenas]);
        QVERIFY(config.FigurasDecenas.Permite(2));  // not yet
        QVERIFY(d.close());                         // the window's close box stores them too
        ConjuntoFiguras esperado;
        esperado.Poner(7, true);
        QCOMPARE(config.FigurasDecenas, esperado);
    }

    void paresEImparesGuardaAlMomento() {
        config.ParesActivos.Poner(2, true);
        frmFiltroPARESIMPARES d(config, activados, base, kEspanol, nullptr);
        d.show();
        QVERIFY(Control<QCheckBox>(&d, "chkParesImpares_2")->isChecked());
        QVERIFY(!Control<QCheckBox>(&d, "chkParesImpares_3")->isChecked());
        Clic(Control<QCheckBox>(&d, "chkParesImpares_3"));
        Clic(Control<QCheckBox>(&d, "chkParesImpares_2"));
        QVERIFY(config.ParesActivos.Permite(3));
        QVERIFY(!config.ParesActivos.Permite(2));
        QVERIFY(activados[kParesImpares]);
        QCOMPARE(Control<QLabel>(&d, "lblImpares")->text(), QString("Impares"));
    }
};

QTEST_MAIN(AciertosTest)
#include "aciertos_test.moc"
