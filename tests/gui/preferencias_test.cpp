// "Preferencias": every installation setting edited, checked as the program reads it, written
// to the settings file; the portal window sends the player there when a setting it needs is
// missing.
#include <QtTest>
#include <QtWidgets>

#include "main_window/form1.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "rules/panel_reglas_juego.h"
#include "servicios_prueba.h"
#include "settings/frm_preferencias.h"

namespace {

// Takes numbers and stars as the player reads them, from 1, while the widget names count from 0:
// number 44 is a click on lblNumero_43 and star 2 a click on lblEstrella_1.
void Marcar(Form1& f, std::initializer_list<int> numeros, std::initializer_list<int> estrellas) {
    for (int n : numeros)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n - 1)), Qt::LeftButton);
    for (int e : estrellas)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e - 1)), Qt::LeftButton);
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same; the caller that cares tests for existence first.
QByteArray Ini(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the text of a box through key events, so validators and textEdited act as they do for a
// player, which setText would bypass. The old text is selected and deleted first, or the new one
// would be inserted into it.
void Escribir(QLineEdit* e, const QString& texto) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

}  // namespace

class PreferenciasTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        // Standing answer for message boxes; a test that needs another one queues it, as
        // portalSinReceptorAbrePreferencias does with Si.
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // Wrong values keep the dialog open, say why and take the cursor there; good ones are
    // written, the receptor without blanks, the folder from the picker.
    void validaYGuarda() {
        // Declared before the settings and the form so that it is destroyed after them: the folder
        // is removed only once nothing in the test uses the file in it.
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        auto ajustes = std::make_shared<Ajustes>(ini);
        Form1 f;
        f.UsarAjustes(ajustes);
        f.show();
        const QString carpeta = QDir(dir.path()).absolutePath();
        // An ordinary file whose path is later typed as the reports folder: it exists, but it is
        // not a folder.
        QFile tapon(dir.filePath("fichero"));
        QVERIFY(tapon.open(QIODevice::WriteOnly));
        tapon.close();

        // The lambda only records what it sees and the checks follow trigger(), since a QCOMPARE
        // that fails inside the lambda leaves the lambda, not the test. abierto starts as true so
        // that a dialog that never appeared fails the test.
        QStringList errores;
        QStringList focos;
        bool abierto = true;
        // Queued before trigger(), which does not return while the modal dialog is open. The timer
        // fires inside the dialog's own event loop, where activeModalWidget() finds it, and the
        // locals captured by reference are still alive.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmPreferencias*>(QApplication::activeModalWidget());
            if (!d) return;
            // Closes the dialog on every way out of the lambda, a failed QCOMPARE included;
            // otherwise trigger() would stay blocked.
            const auto cerrar = qScopeGuard([d] { d->reject(); });
            QCOMPARE(d->windowTitle(), QString("Preferencias"));
            QCOMPARE(d->txtTiempoEsperaHttp->text(), QString("30000"));
            struct Caso {
                QLineEdit* caja;
                QString malo;
                QString bueno;
            };
            // Each case is repaired before the next, so each click on OK meets a single wrong
            // value. The timeout appears twice, once out of range and once not a number, and both
            // must give the same message. The last case has no good text because the folder picker
            // supplies it.
            const Caso casos[] = {
                {d->txtDireccionRegistro, "ftp://registro.example.org/r.xml",
                 "https://registro.example.org/r.xml"},
                {d->txtTiempoEsperaHttp, "0", "750"},
                {d->txtTiempoEsperaHttp, "mucho", "750"},
                {d->txtCarpetaInformes, dir.filePath("fichero"), ""},
            };
            for (const Caso& c : casos) {
                Escribir(c.caja, c.malo);
                QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
                errores << d->lblError->text();
                // The dialog's own focusWidget() remembers the child that last took the focus even
                // if the window is not active, so the result does not depend on the window
                // manager.
                focos << (d->focusWidget() ? d->focusWidget()->objectName() : QString());
                if (!c.bueno.isEmpty()) Escribir(c.caja, c.bueno);
            }
            // The path has to be queued before the click, because the picker is opened and
            // answered during it. It replaces the bad path the last case left in the box.
            ServicioDialogos::EncolarRuta(carpeta);
            QTest::mouseClick(d->cmdElegirCarpeta, Qt::LeftButton);
            Escribir(d->txtNumeroReceptor, " 004217 ");
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
            abierto = d->isVisible();
        });
        f.findChild<QAction*>("menuPreferencias")->trigger();
        // Stops the test here if the lambda did not get through its cases, before the lists are
        // indexed below.
        QCOMPARE(errores.size(), 4);
        QVERIFY(errores[0].contains("http://"));
        QVERIFY(errores[1].contains("mayor que 0"));
        QCOMPARE(errores[2], errores[1]);
        QVERIFY(errores[3].contains("no es una carpeta"));
        QCOMPARE(focos[0], QString("txtDireccionRegistro"));
        QCOMPARE(focos[1], QString("txtTiempoEsperaHttp"));
        QCOMPARE(focos[3], QString("txtCarpetaInformes"));
        QVERIFY(!abierto);

        // A second object on the same file, so the values compared come from the disk and not from
        // the memory of the one the form holds. The receptor is kept as text: the blanks go, the
        // leading zeros stay.
        Ajustes leidos(ini);
        QCOMPARE(leidos.NumeroReceptor(), QString("004217"));
        QCOMPARE(leidos.DireccionRegistro(), QString("https://registro.example.org/r.xml"));
        QCOMPARE(leidos.TiempoEsperaHttpMs(), 750);
        QCOMPARE(leidos.CarpetaInformes(), carpeta);
        QCOMPARE(ServicioDialogos::Mostrados().last().titulo, QString("Carpeta de los informes"));
    }

    // The game rules are a section of the dialog: a price that is not an amount keeps OK off; a
    // new pool and price are put in force in the main window and kept in the settings.
    void reglasDelJuegoEnPreferencias() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        auto ajustes = std::make_shared<Ajustes>(ini);
        Form1 f;
        f.UsarAjustes(ajustes);
        f.show();
        bool aceptarConPrecioMalo = true;
        bool doce = false;
        QString error;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmPreferencias*>(QApplication::activeModalWidget());
            if (!d) return;
            // Rejects only a dialog that is still open: after an accept, reject() would overwrite
            // the dialog's result before its modal loop returns.
            const auto cerrar = qScopeGuard([d] {
                if (d->isVisible()) d->reject();
            });
            auto* panel = d->findChild<PanelReglasJuego*>("panelReglasJuego");
            QVERIFY(panel);
            QTest::mouseClick(panel->optEstrellas12, Qt::LeftButton);
            Escribir(panel->txtPrecioApuesta, "dos");
            aceptarConPrecioMalo = d->cmdAceptar->isEnabled();
            Escribir(panel->txtPrecioApuesta, "2,50");
            // Read after the price has been typed twice, to show that neither the wrong price nor
            // the right one undoes the choice of stars.
            doce = panel->optEstrellas12->isChecked();
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
            error = d->lblError->text();
        });
        f.findChild<QAction*>("menuPreferencias")->trigger();
        QVERIFY(!aceptarConPrecioMalo);
        QVERIFY(doce);
        QCOMPARE(error, QString());
        QCOMPARE(f.Estado().reglas.Estrellas, 12);
        QCOMPARE(f.Estado().reglas.precioCentimos, int64_t{250});
        // The file is read afresh and must agree with the rules in force; 2,50 has become 250
        // cents in both.
        QCOMPARE(Ajustes(ini).Reglas(), f.Estado().reglas);
        QVERIFY(f.windowTitle().contains("1-12"));
    }

    // Cancel writes nothing, whatever was typed.
    void cancelarNoEscribe() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        Ajustes ajustes(ini);
        frmPreferencias d(ajustes, orbimalla::kIngles);
        QCOMPARE(d.windowTitle(), QString("Preferences"));
        QCOMPARE(d.cmdCancelar->text(), QString("Cancel"));
        d.show();
        Escribir(d.txtNumeroReceptor, "1234");
        QTest::mouseClick(d.cmdCancelar, Qt::LeftButton);
        // Either outcome is right: no file at all, or a file without the typed number.
        QVERIFY(!QFile::exists(ini) || !Ini(ini).contains("1234"));
        QCOMPARE(Ajustes(ini).NumeroReceptor(), QString());
    }

    // With no receptor number the portal window says so and offers the preferences at that box;
    // once set, it is shown; the example registry address is the next thing it asks for.
    void portalSinReceptorAbrePreferencias() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        auto ajustes = std::make_shared<Ajustes>(ini);
        Form1 f;
        f.UsarAjustes(ajustes);
        f.show();
        Marcar(f, {3, 8, 15, 22, 41, 44}, {2, 9});
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
        // The calculation may have ended before this line, and wait() only notices signals that
        // arrive after it is called, hence the look at the count first.
        QVERIFY(fin.count() > 0 || fin.wait(20000));

        QString antes, despues, foco, log;
        int preguntas = 0;
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmZOLBEKConexionSellado*>(QApplication::activeModalWidget());
            if (!v) return;
            const auto cerrar = qScopeGuard([v] { v->Cerrar(); });
            antes = v->findChild<QLabel*>("lblCodigoRegistro")->text();
            // Second level of the same technique: the click on cmdSellar below does not return
            // until the preferences it leads to are closed, so the code that fills them in must
            // already be queued.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<frmPreferencias*>(QApplication::activeModalWidget());
                if (!d) return;
                foco = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                Escribir(d->txtNumeroReceptor, "004217");
                QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
            });
            CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
            QTest::mouseClick(v->findChild<QPushButton*>("cmdSellar"), Qt::LeftButton);
            despues = v->findChild<QLabel*>("lblCodigoRegistro")->text();
            // Taken between the two clicks, so that the question about the receptor is counted
            // apart from the one about the address.
            preguntas = CuadroMensaje::Mostrados().size();
            // Receptor set; the registry address is still the example one.
            CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
            QTest::mouseClick(v->findChild<QPushButton*>("cmdSellar"), Qt::LeftButton);
            log = v->findChild<QPlainTextEdit*>("txtEstado")->toPlainText();
        });
        // Opens the portal window and blocks until the guard in the lambda closes it; what was
        // recorded can be checked only from here on.
        QTest::mouseClick(f.findChild<QWidget*>("imgSellado"), Qt::LeftButton);

        QCOMPARE(antes, QString("Código Registro : (falta en Preferencias)"));
        QCOMPARE(preguntas, 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith("Falta el número de receptor"));
        QCOMPARE(foco, QString("txtNumeroReceptor"));
        QCOMPARE(despues, QString("Código Registro : 004217"));
        QCOMPARE(CuadroMensaje::Mostrados().size(), 2);
        QVERIFY(CuadroMensaje::Mostrados()[1].texto.contains("dirección del registro"));
        QVERIFY(log.contains("Falta el número de receptor"));
        QCOMPARE(Ajustes(ini).NumeroReceptor(), QString("004217"));
    }
};

QTEST_MAIN(PreferenciasTest)
#include "preferencias_test.moc"
