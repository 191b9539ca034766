// Where the file dialogs open: a base is saved back where it was read from, and every other
// dialog starts in the folder of the last file chosen, also in the next run of the program.
#include <QtTest>
#include <QtWidgets>

#include "checker/frm_escrutar.h"
#include "main_window/form1.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"

namespace {

void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class CarpetasTest : public QObject {
    Q_OBJECT
    QTemporaryDir trabajo_;
    QTemporaryDir configuracion_;

  private slots:
    void initTestCase() {
        // The installation's settings file, in a folder of this run's own: other test programs
        // may run at the same time.
        QVERIFY(trabajo_.isValid() && configuracion_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion_.path()));
        QDir::setCurrent(trabajo_.path());
    }

    void init() {
        QFile::remove(Ajustes::RutaPorDefecto());
        CuadroMensaje::Restablecer();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Si);
        ServicioDialogos::Restablecer();
    }

    // The reported fault: open a base from another folder, change it, "Guardar Base", Enter. The
    // real dialog must open in the base's folder with its name, so Enter replaces that base and
    // writes nothing into the working folder.
    void guardarBaseVuelveASuCarpeta() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("bases");
        const QString carpeta = QDir(dir.filePath("bases")).absolutePath();
        const QString ruta = QDir(carpeta).filePath("mia.xml");
        {
            Form1 primera;
            primera.show();
            Pulsar(primera, "lblNumero_4");
            ServicioDialogos::EncolarRuta(ruta);
            Pulsar(primera, "cmdGuardarBASE");
            QVERIFY(QFile::exists(ruta));
        }

        // A new window, as in the next run: the open dialog starts where the last file was chosen.
        Form1 f;
        f.show();
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdAbrirBASE");
        QCOMPARE(ServicioDialogos::Mostrados().last().carpeta, carpeta);
        Pulsar(f, "lblNumero_30");  // now 5 and 31
        QVERIFY(!f.Estado().BaseGuardada);

        // Another folder chosen in between must not move where the base is saved.
        QDir(dir.path()).mkdir("otra");
        DialogoFichero d;
        ServicioDialogos::EncolarRuta(dir.filePath("otra/x.txt"));
        ServicioDialogos::MostrarDialogoAbrir(nullptr, d);

        QString abiertaEn;
        QString propuesto;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            abiertaEn = dialogo->directory().absolutePath();
            const QStringList elegidos = dialogo->selectedFiles();
            propuesto = elegidos.isEmpty() ? QString() : elegidos.first();
            // The overwrite question comes next, from inside the dialog's own accept.
            QTimer::singleShot(0, [] {
                if (auto* pregunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    pregunta->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(dialogo->focusWidget() ? dialogo->focusWidget() : dialogo, Qt::Key_Return);
        });
        Pulsar(f, "cmdGuardarBASE");
        QCOMPARE(abiertaEn, carpeta);
        QCOMPARE(propuesto, ruta);
        QVERIFY(f.Estado().BaseGuardada);
        QVERIFY(Leer(ruta).contains("5,31"));
        QVERIFY(!QFile::exists(QDir(trabajo_.path()).filePath("mia.xml")));
        QCOMPARE(QDir(trabajo_.path()).entryList(QDir::Files), QStringList());

        // A new base has no folder of its own: the last folder used again.
        Pulsar(f, "imgINICombinacion");
        ServicioDialogos::EncolarRuta(QString());
        Pulsar(f, "cmdGuardarBASE");
        QCOMPARE(ServicioDialogos::Mostrados().last().carpeta, carpeta);
        QCOMPARE(ServicioDialogos::Mostrados().last().nombre, QString("Sin guardar.xml"));
    }

    // Import and checker start in the folder of the last file chosen, whichever window chose it;
    // a remembered folder that has gone is not offered.
    void importacionYEscrutadorSiguenLaUltimaCarpeta() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("apuestas");
        const QString carpeta = QDir(dir.filePath("apuestas")).absolutePath();
        const QString fichero = QDir(carpeta).filePath("a.txt");
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02 03 04 05 01 02\r\n");
        f.close();

        Form1 ventana;
        ventana.show();
        ServicioDialogos::EncolarRuta(fichero);
        QSignalSpy fin(&ventana, &Form1::trabajoTerminado);
        Pulsar(ventana, "cmdDesdeFichero");
        QVERIFY(fin.count() > 0 || fin.wait(10000));

        frmEscrutar escrutador(ventana.Estado());
        escrutador.show();
        ServicioDialogos::EncolarRuta(QString());
        Pulsar(escrutador, "cmdDesdeFichero");
        QCOMPARE(ServicioDialogos::Mostrados().last().carpeta, carpeta);
        QCOMPARE(Ajustes().UltimaCarpeta(), carpeta);

        QVERIFY(QDir(carpeta).removeRecursively());
        ServicioDialogos::EncolarRuta(QString());
        Pulsar(ventana, "cmdDesdeFichero");
        QVERIFY(ServicioDialogos::Mostrados().last().carpeta != carpeta);
    }
};

QTEST_MAIN(CarpetasTest)
#include "carpetas_test.moc"
