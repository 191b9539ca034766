// Screenshots of the main window and the progress window, written only when ORBIMALLA_CAPTURAS
// names a folder (run under a real X server so that fonts and styles are the desktop's).
#include <QtTest>
#include <QtWidgets>

#include "main_window/barra_herramientas.h"
#include "main_window/panel_espera.h"
#include "platform/cuadro_mensaje.h"

#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "main_window/panel_seleccion.h"
#include "reduction/frm_ventana_proceso.h"

class CapturasTest : public QObject {
    Q_OBJECT
    QString carpeta_;

    void Guardar(QWidget* w, const QString& nombre) {
        QVERIFY(w->grab().save(QDir(carpeta_).filePath(nombre + ".png")));
    }

  private slots:
    void initTestCase() {
        carpeta_ = qEnvironmentVariable("ORBIMALLA_CAPTURAS");
        if (carpeta_.isEmpty()) QSKIP("ORBIMALLA_CAPTURAS not set");
        QDir().mkpath(carpeta_);
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    void ventanaPrincipal() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int k : {2, 6, 9, 14, 17, 22, 25, 30, 33, 41, 44, 48}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {1, 8}) emit f.Seleccion()->lblEstrella[k]->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_es_antes");
        emit f.Barra()->imgInglaterra->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_en_antes");

        // After a calculation with two filters on and a reduction stopped by the user.
        f.findChild<QCheckBox*>("chkFiltros_4")->setChecked(true);
        f.Filtros().ParesActivos.Poner(2, true);
        f.Filtros().ParesActivos.Poner(3, true);
        f.findChild<QCheckBox*>("chkFiltros_6")->setChecked(true);
        f.Filtros().Intervalos[0] = {60, 170};
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(2);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("90");
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        f.CalcularCombinacion();
        if (!CuadroMensaje::Mostrados().isEmpty()) qInfo() << CuadroMensaje::Mostrados()[0].texto;
        frmVentanaProceso* v = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((v = f.findChild<frmVentanaProceso*>()) != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(v->lblCiclos->text().toLongLong() >= 2, 20000);
        Guardar(v, "proceso_en");
        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.wait(20000));
        QTest::qWait(50);
        Guardar(&f, "form1_en_despues");
        emit f.Barra()->imgEspana->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_es_despues");

        // The progress window in Spanish, and the waiting panel over the main window.
        std::atomic<bool> detener{false};
        const orbimalla::Separadores sep = orbimalla::SeparadoresEspana();
        frmVentanaProceso es(detener, 1, sep, &f);
        es.show();
        es.MostrarInicio("3 (n-2)", 12345);
        es.Avance(40);
        es.MostrarCiclo(3);
        es.PublicarResultado(321, 2);
        QTest::qWait(50);
        Guardar(&es, "proceso_es");
        detener = true;
        es.close();
        f.Espera()->Mostrar("Filtrando ... Paso 5", QColor(0, 0, 128));
        QTest::qWait(30);
        Guardar(&f, "form1_espera");
        f.Espera()->Ocultar();
    }
};

QTEST_MAIN(CapturasTest)
#include "capturas_test.moc"
