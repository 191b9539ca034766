// Screenshots of the main window and the progress window, written only when ORBIMALLA_CAPTURAS
// names a folder (run under a real X server so that fonts and styles are the desktop's).
#include <QtTest>
#include <QtWidgets>

#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "main_window/panel_seleccion.h"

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
    }

    void ventanaPrincipal() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int k : {2, 6, 14, 22, 30, 41, 48}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {1, 8}) emit f.Seleccion()->lblEstrella[k]->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_es_antes");
        f.CambiarIdioma(2);
        QTest::qWait(50);
        Guardar(&f, "form1_en_antes");
    }
};

QTEST_MAIN(CapturasTest)
#include "capturas_test.moc"
