// The main window's file flows: XML base save/new/open through the dialogs, the ASCII import and
// the two text reports.
#include <QtTest>
#include <QtWidgets>

#include "main_window/form1.h"
#include "platform/abrir_documento.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "servicios_prueba.h"

namespace {

// Tries a QLabel first and then a QLineEdit, so the tests read both kinds of control by object
// name alone. An unknown name ends the run through qFatal, which does not come back, hence no
// return after it.
QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

// A failed QVERIFY2 leaves just this helper: the failure is recorded, but the calling test goes on
// with its next line. The click lands on the centre of the control, the default point of
// QTest::mouseClick.
void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

// Writes the bytes without text mode, so the CR LF pairs in the samples stay as given. The QFile
// closes when the function ends, before the caller can use the returned path.
QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& contenido) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
}

// Imports through the "Ascii" button and waits for the window to be usable again.
bool Importar(Form1& f, const QString& ruta) {
    // The path waits in the queue before the click, because the dialog asks for it during the
    // click. The spy is also made first: the import may finish inside the click, and fin.wait()
    // sees only signals that come later, so the count is tested before waiting. False means 10
    // seconds went by without an end.
    ServicioDialogos::EncolarRuta(ruta);
    QSignalSpy fin(&f, &Form1::trabajoTerminado);
    QTest::mouseClick(f.findChild<QWidget*>("cmdDesdeFichero"), Qt::LeftButton);
    return fin.count() > 0 || fin.wait(10000);
}

QStringList Textos() {
    QStringList r;
    for (const auto& m : CuadroMensaje::Mostrados()) r << m.texto;
    return r;
}

}  // namespace

class FicherosTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test, so each one starts from restored services. "No" is the
    // standing answer; an answer queued with EncolarRespuesta goes first, as the Yes in
    // guardarNuevoYReabrir shows.
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    void guardarNuevoYReabrir() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        // Control names count from 0 and the base from 1: lblNumero_2, _16 and _41 mark 3, 17 and
        // 42, and lblEstrella_0 and _10 mark stars 1 and 11. The values read back after reopening
        // follow this.
        for (int k : {2, 16, 41}) Pulsar(f, QString("lblNumero_%1").arg(k));
        for (int k : {0, 10}) Pulsar(f, QString("lblEstrella_%1").arg(k));
        f.findChild<QCheckBox*>("chkFiltros_6")->setChecked(true);
        // Written straight into the window's data, without the filter's dialog. Saving and
        // reopening must carry it as well as what the controls show; the 120 comes back as
        // SumaMaxima below.
        f.Filtros().Intervalos[0] = {20, 120};
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(2);
        Pulsar(f, "optTipo_0");
        f.findChild<QLineEdit*>("txtNColumnas")->setText("35");
        f.findChild<QCheckBox*>("chkAleatorio")->setChecked(true);
        f.Estado().CombinacionGanadora = {4, 9, 13, 20, 33, 2, 7};
        QVERIFY(!f.Estado().BaseGuardada);

        // Save: proposed name, title, then the file name in the box. A folder and a name outside
        // ASCII, as players have them (and Windows' narrow code page would lose).
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Año")));
        const QString ruta = dir.filePath(QStringLiteral("Año/ñandú €.xml"));
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdGuardarBASE");
        QCOMPARE(ServicioDialogos::Mostrados().size(), 1);
        QCOMPARE(ServicioDialogos::Mostrados()[0].nombre, QString("Sin guardar.xml"));
        QCOMPARE(ServicioDialogos::Mostrados()[0].titulo, QString("Guardar una BASE de ORBIMALLA en XML"));
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(Texto(f, "txtFicheroBASE"), QStringLiteral("ñandú €.xml"));
        QVERIFY(f.Estado().BaseGuardada);

        // New: no question on a saved base; everything cleared.
        Pulsar(f, "imgINICombinacion");
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        QCOMPARE(f.Estado().base.ContarNumeros(), int16_t{0});
        QVERIFY(!f.findChild<QCheckBox*>("chkFiltros_6")->isChecked());
        QCOMPARE(f.Filtros().Intervalos[0].SumaMinima, int16_t{0});
        QCOMPARE(Texto(f, "txtFicheroBASE"), QString("Sin guardar.xml"));

        // With unsaved changes, Open asks message 10 first and "No" shows no dialog.
        Pulsar(f, "lblNumero_0");
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        f.findChild<QAction*>("menuAbrirBaseXML")->trigger();
        QCOMPARE(
            Textos(),
            QStringList{"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"});
        // Still the one dialog from the save, so the refused question stopped the open before it
        // reached the file dialog.
        QCOMPARE(ServicioDialogos::Mostrados().size(), 1);

        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        ServicioDialogos::EncolarRuta(ruta);
        Pulsar(f, "cmdAbrirBASE");
        QCOMPARE(ServicioDialogos::Mostrados().last().titulo, QString("Abrir una BASE de ORBIMALLA en XML"));
        QCOMPARE(Texto(f, "txtFicheroBASE"), QStringLiteral("ñandú €.xml"));
        QCOMPARE(f.findChild<QLineEdit*>("txtFicheroBASE")->toolTip(), ruta);
        QList<int> numeros;
        for (int n = 1; n <= 50; ++n)
            if (f.Estado().base.Numero(n)) numeros << n;
        // Number 1, marked just before opening, must be absent: loading replaces the marks and
        // does not add to them.
        QCOMPARE(numeros, (QList<int>{3, 17, 42}));
        QVERIFY(f.Estado().base.Estrella(1) && f.Estado().base.Estrella(11));
        QVERIFY(f.findChild<QCheckBox*>("chkFiltros_6")->isChecked());
        QCOMPARE(f.Filtros().Intervalos[0].SumaMaxima, int16_t{120});
        QCOMPARE(f.findChild<QComboBox*>("cboTipoReduccion")->currentIndex(), 2);
        QCOMPARE(Texto(f, "txtNColumnas"), QString("35"));
        QVERIFY(f.findChild<QCheckBox*>("chkAleatorio")->isChecked());
        QCOMPARE(int(f.Estado().CombinacionGanadora[5]), 2);
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("3 Números y 2 Estrellas"));
        // Filling the controls from the file also changes them, yet the base must end as saved, or
        // the next open would ask about changes nobody made.
        QVERIFY(f.Estado().BaseGuardada);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 2);  // message 10 twice, no error
    }

    void abrirFicheroIlegible() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        // The two tags are left open, so the XML cannot be parsed. A fresh window counts as saved,
        // so no question comes first and the single box is the error.
        ServicioDialogos::EncolarRuta(Escribir(dir, "roto.xml", "<XML><BASE>"));
        Pulsar(f, "cmdAbrirBASE");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith(
            "ERRORES detectados al abrir la BASE:\r\n\r\nFICHERO : "));
        QVERIFY(f.Estado().BaseGuardada);
    }

    void guardarEnCarpetaInexistente() {
        Form1 f;
        f.show();
        Pulsar(f, "lblNumero_0");
        // A failed write must leave the state as it was: still unsaved, and with the old name in
        // the box, so the user is asked again before losing the marks.
        ServicioDialogos::EncolarRuta("/no/existe/base.xml");
        Pulsar(f, "cmdGuardarBASE");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith("ERROR AL GUARDAR EL FICHERO"));
        QVERIFY(!f.Estado().BaseGuardada);
        QCOMPARE(Texto(f, "txtFicheroBASE"), QString("Sin guardar.xml"));
    }

    // Repeats and four different stars: the star question, answered Yes and then No.
    void importacionConRepetidasYEstrellas() {
        QTemporaryDir dir;
        // The second and third lines hold the same numbers 1 to 5 with different stars and count
        // as one repeat, so three bets become two. The numbers are 1 to 5 and 10 to 50 in tens,
        // ten in total; the stars are 1, 2, 6, 7, 8 and 11, six in total. The * before the stars
        // is accepted, and the line with text after its 12 is passed over without an error.
        const QString ruta = Escribir(
            dir, "apuestas.txt", "10203040500102\r\n01020304050607\r\n0102030405*0811\r\n12 cabecera\r\n");
        Form1 f;
        f.show();
        Pulsar(f, "optBase_1");
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        QVERIFY(Importar(f, ruta));
        QCOMPARE(ServicioDialogos::Mostrados()[0].titulo, QString("Abrir Fichero"));
        const QStringList t = Textos();
        QCOMPARE(t.size(), 2);
        QVERIFY(t[0].contains("(La combinación importada tiene 6 estrellas diferentes)"));
        QCOMPARE(
            t[1],
            QString("AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
                    "TOTAL apuestas repetidas: 1"));
        QCOMPARE(Texto(f, "txtFicheroASCII"), QString("apuestas.txt"));
        QCOMPARE(f.findChild<QLineEdit*>("txtFicheroASCII")->toolTip(), ruta);
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("2"));
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), QString("2"));
        QCOMPARE(Texto(f, "lblEstrellasInicialesAUX"), QString("1"));
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("10 Números y 6 Estrellas"));
        QCOMPARE(f.findChild<QComboBox*>("cboTipoReduccionEstrellas")->currentIndex(), 3);
        QCOMPARE(f.Estado().NumApuestasImportadas, 2);
        // The file begins with the bet from 10 to 50, so a 1 in this place shows that the imported
        // bets were sorted.
        QCOMPARE(int(f.Estado().TablaImportadas(1, 1)), 1);  // lexicographic order
        QVERIFY(!f.Estado().Calculando);
        QVERIFY(!f.findChild<QWidget*>("lblNumero_0")->isEnabled());  // from-file mode keeps the grid off
        QVERIFY(f.findChild<QWidget*>("cmdDesdeFichero")->isEnabled());

        // The imported system goes through "Calcular" as it is.
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
        QVERIFY(fin.wait(10000));
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("2"));

        CuadroMensaje::LimpiarMostrados();
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        QVERIFY(Importar(f, ruta));
        QCOMPARE(Textos().size(), 1);  // the question only
        // Refusing the stars drops the import entirely: no marks, no bets, counter at 0. The file
        // name stays in the box, and the notice about repeats does not appear.
        QCOMPARE(f.Estado().base.ContarNumeros(), int16_t{0});
        QCOMPARE(f.Estado().NumApuestasImportadas, 0);
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("0"));
        QCOMPARE(Texto(f, "txtFicheroASCII"), QString("apuestas.txt"));
        QVERIFY(!f.Estado().Calculando);
    }

    void importacionErroneaOVacia() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        Pulsar(f, "optBase_1");
        // The first bet is valid and the second has 02 before 01. One bad bet rejects the file as
        // a unit, so not even the first is kept; the message counts bets from 1.
        QVERIFY(Importar(f, Escribir(dir, "malo.txt", "01020304050607\r\n02010304050607\r\n")));
        QCOMPARE(Textos(),
                 QStringList{"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números no "
                             "en orden ascendente (Apuesta 2))"});
        QCOMPARE(f.Estado().base.ContarNumeros(), int16_t{0});
        QCOMPARE(f.Estado().NumApuestasImportadas, 0);

        CuadroMensaje::LimpiarMostrados();
        QVERIFY(Importar(f, Escribir(dir, "vacio.txt", "hola\r\n")));
        QCOMPARE(Textos().size(), 1);
        QVERIFY(Textos()[0].startsWith("AVISO: Se han importado 0 apuestas."));
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("0"));
    }

    // The two reports are written into the settings' folder and handed to the text viewer.
    void informes() {
        QTemporaryDir dir;
        // Test and window share the settings object, so the change of folder near the end reaches
        // the open window without another UsarAjustes.
        auto ajustes = std::make_shared<Ajustes>(dir.filePath("orbimalla.ini"));
        ajustes->FijarCarpetaInformes(dir.filePath("informes"));
        AbrirDocumento::Registrar();
        Form1 f;
        f.UsarAjustes(ajustes);
        f.show();
        Pulsar(f, "lblNumero_0");
        Pulsar(f, "cmdVerResumenFiltros");
        // Switched to English between the reports, which is why the second file begins with "TOTAL
        // Tickets: " and the later boxes are in English.
        Pulsar(f, "imgInglaterra");
        Pulsar(f, "cmdVerInformeEliminadas");
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        // The file names run across the button names: cmdVerResumenFiltros writes
        // ORBIMA_INFORME.txt and cmdVerInformeEliminadas writes ORBIMA_RESUMEN.txt.
        const QString resumen = dir.filePath("informes/ORBIMA_INFORME.txt");
        const QString eliminadas = dir.filePath("informes/ORBIMA_RESUMEN.txt");
        QCOMPARE(AbrirDocumento::Abiertos(), (QStringList{resumen, eliminadas}));
        QFile r(resumen);
        QVERIFY(r.open(QIODevice::ReadOnly));
        const QByteArray texto = r.readAll();
        QVERIFY(texto.startsWith("RESUMEN\r\n"));
        QVERIFY(texto.contains(" 1  -- "));
        QFile e(eliminadas);
        QVERIFY(e.open(QIODevice::ReadOnly));
        QVERIFY(e.readAll().startsWith("TOTAL Tickets: "));
        // Windows cannot replace a file that is still open: the reports are written again below.
        r.close();
        e.close();

        // Written, but no viewer on the desktop: the box gives the file's path and no error.
        AbrirDocumento::Registrar(false);
        Pulsar(f, "cmdVerResumenFiltros");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].estilo, orbimalla::EstiloMensaje::Aviso);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith("WARNING: The file was written to:\r\n" +
                                                               QDir::toNativeSeparators(resumen) + "\r\n"));
        QVERIFY(QFile::exists(resumen));
        CuadroMensaje::LimpiarMostrados();

        // A folder that cannot be made: message 8 with the reason.
        ajustes->FijarCarpetaInformes(resumen + "/dentro");
        // The summary is an existing file, so no folder can be made under it, whatever the user's
        // rights.
        Pulsar(f, "cmdVerResumenFiltros");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(
            CuadroMensaje::Mostrados()[0].texto.startsWith("ERROR WHEN GENERATING THE FILE ON NOTEPAD ("));
        AbrirDocumento::Restablecer();
    }
};

QTEST_MAIN(FicherosTest)
#include "ficheros_test.moc"
