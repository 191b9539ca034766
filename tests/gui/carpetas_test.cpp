// Where the file dialogs open: a base is saved back where it was read from, and every other
// dialog starts in the folder of the last file of its kind (bases, bet files, draw files,
// reports and PDF), also in the next run of the program. What a save writes: a name typed
// without extension gets the one of the chosen type, and the status bar says where it went.
#include <QtTest>
#include <QtWidgets>

#include "checker/frm_escrutar.h"
#include "history/frm_historico.h"
#include "main_window/form1.h"
#include "platform/ajustes.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "servicios_prueba.h"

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

// Six numbers and two stars, "Calcular" (5 (n) at 100 %): six bets, no reduction window.
bool SeisApuestas(Form1& f) {
    for (int n : {3, 8, 15, 22, 41, 44}) Pulsar(f, QString("lblNumero_%1").arg(n - 1));
    for (int e : {2, 9}) Pulsar(f, QString("lblEstrella_%1").arg(e - 1));
    QSignalSpy fin(&f, &Form1::trabajoTerminado);
    Pulsar(f, "lblCalcular");
    return (fin.count() > 0 || fin.wait(20000)) && f.Estado().TablaReducidas.Filas() == 6;
}

// Answers the next real save dialog: picks the type `tipo` (0-based) when given, types `nombre`
// and presses Enter, as a player does.
void EnElDialogoGuardar(const QString& nombre, int tipo = -1) {
    QTimer::singleShot(0, [nombre, tipo] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) qFatal("no file dialog open");
        if (tipo >= 0) {
            auto* tipos = dialogo->findChild<QComboBox*>("fileTypeCombo");
            if (!tipos) qFatal("no file type list");
            tipos->setCurrentIndex(tipo);
            // What a choice in the list announces.
            emit tipos->activated(tipo);
            emit tipos->textActivated(tipos->itemText(tipo));
        }
        auto* caja = dialogo->findChild<QLineEdit*>("fileNameEdit");
        if (!caja) qFatal("no file name box");
        caja->setText(nombre);
        QTest::keyClick(caja, Qt::Key_Return);
    });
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
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Si);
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

    void guardadosLlevanLaExtensionDeSuTipo();
    void cadaClaseDeFicheroRecuerdaSuCarpeta();
};

// The reported trap: "mibase" saved as a base, then the open dialog (*.xml) showed nothing. Every
// save gets the extension of the chosen type when the name has none, in the real dialog (where
// the type list can change it) and whatever else answers it; a name with an extension keeps it.
void CarpetasTest::guardadosLlevanLaExtensionDeSuTipo() {
    QTemporaryDir dir;
    Form1 f;
    f.show();
    QVERIFY(SeisApuestas(f));

    struct Caso {
        const char* control;
        const char* tecleado;
        int tipo;  // -1: the type the dialog proposes
        const char* escrito;
    };
    const Caso reales[] = {
        {"cmdGuardarBASE", "mibase", -1, "mibase.xml"},
        {"imgGuardarApuestas", "boleto", -1, "boleto.txt"},
        {"imgGuardarApuestas", "mis_apuestas", 1, "mis_apuestas.csv"},
        {"imgGuardarApuestas", "todas", 2, "todas"},  // "All files": as typed
    };
    for (const Caso& c : reales) {
        EnElDialogoGuardar(QDir(dir.path()).filePath(c.tecleado), c.tipo);
        Pulsar(f, c.control);
        QVERIFY2(QFile::exists(dir.filePath(c.escrito)), c.escrito);
    }
    QVERIFY(!QFile::exists(dir.filePath("mibase")) && !QFile::exists(dir.filePath("boleto")));
    QCOMPARE(f.findChild<QLineEdit*>("txtFicheroBASE")->text(), QString("mibase.xml"));
    QVERIFY(Leer(dir.filePath("mis_apuestas.csv")).startsWith("N1,N2,N3,N4,N5,E1,E2"));

    // Queued answers (what tests and other front ends give) get the same rule.
    const Caso encolados[] = {
        {"menuGuardarApuestasPdf", "informe", -1, "informe.pdf"},
        {"menuGuardarBaseXML", "otra.base", -1, "otra.base"},
    };
    for (const Caso& c : encolados) {
        ServicioDialogos::EncolarRuta(dir.filePath(c.tecleado));
        f.findChild<QAction*>(c.control)->trigger();
        QVERIFY2(QFile::exists(dir.filePath(c.escrito)), c.escrito);
    }
    QVERIFY(Leer(dir.filePath("informe.pdf")).startsWith("%PDF"));
}

// Importing bets or draws does not move where bases open, nor a PDF where bet files go; each
// kind starts where its last file was, also after a restart. Each save says where it went.
void CarpetasTest::cadaClaseDeFicheroRecuerdaSuCarpeta() {
    QTemporaryDir dir;
    for (const char* c : {"bases", "apuestas", "sorteos", "informes"}) QVERIFY(QDir(dir.path()).mkdir(c));
    auto carpeta = [&](const char* c) { return QDir(dir.filePath(c)).absolutePath(); };
    const QString sorteos = QDir(carpeta("sorteos")).filePath("sorteos.csv");
    {
        QFile csv(sorteos);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Fecha;N1;N2;N3;N4;N5;E1;E2\n02/01/2024;1;2;3;4;5;1;2\n");
    }
    {
        Form1 f;
        f.show();
        QVERIFY(SeisApuestas(f));
        ServicioDialogos::EncolarRuta(QDir(carpeta("bases")).filePath("b.xml"));
        Pulsar(f, "cmdGuardarBASE");
        QCOMPARE(MensajeEstado(&f),
                 "Guardado en " + QDir::toNativeSeparators(QDir(carpeta("bases")).filePath("b.xml")));
        ServicioDialogos::EncolarRuta(QDir(carpeta("apuestas")).filePath("a.txt"));
        Pulsar(f, "imgGuardarApuestas");
        QCOMPARE(MensajeEstado(&f),
                 "Guardado en " + QDir::toNativeSeparators(QDir(carpeta("apuestas")).filePath("a.txt")));
        ServicioDialogos::EncolarRuta(QDir(carpeta("informes")).filePath("a.pdf"));
        f.findChild<QAction*>("menuGuardarApuestasPdf")->trigger();
        QVERIFY(MensajeEstado(&f).endsWith(
            QDir::toNativeSeparators(QDir(carpeta("informes")).filePath("a.pdf"))));
        f.Estado().BaseGuardada = true;

        // A draw file chosen, as the history window's import does.
        DialogoFichero d;
        d.clase = ClaseFichero::Sorteos;
        ServicioDialogos::EncolarRuta(sorteos);
        ServicioDialogos::MostrarDialogoAbrir(&f, d);
    }

    // The next run: every kind where it was left, whatever came after it.
    Form1 f;
    f.show();
    QVERIFY(SeisApuestas(f));
    f.Estado().BaseGuardada = true;
    struct Caso {
        std::function<void()> abrir;
        const char* clase;
    };
    const Caso casos[] = {
        {[&] { Pulsar(f, "cmdAbrirBASE"); }, "bases"},
        {[&] { Pulsar(f, "imgGuardarApuestas"); }, "apuestas"},
        {[&] { f.findChild<QAction*>("menuGuardarApuestasPdf")->trigger(); }, "informes"},
    };
    for (const Caso& c : casos) {
        ServicioDialogos::EncolarRuta(QString());
        c.abrir();
        QCOMPARE(ServicioDialogos::Mostrados().last().carpeta, carpeta(c.clase));
    }
    // Draw files open where the last one was, though bases, bets and a PDF were chosen since.
    frmHistorico historico(f.Estado(), f.Filtros(), orbimalla::FiltrosActivados{}, &f);
    historico.FijarAlmacen(dir.filePath("historico.csv"));
    historico.show();
    QTRY_VERIFY(historico.findChild<QPushButton*>("cmdImportar")->isEnabled());
    ServicioDialogos::EncolarRuta(QString());
    Pulsar(historico, "cmdImportar");
    QCOMPARE(ServicioDialogos::Mostrados().last().carpeta, carpeta("sorteos"));
    Pulsar(historico, "cmdVolver");
}

QTEST_MAIN(CarpetasTest)
#include "carpetas_test.moc"
