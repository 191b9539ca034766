// The game rules in the windows: the settings file, the rules dialog, the twelfth star cell of
// the main window and of the checker, the multipliers and prices, and the refusal while work runs.
#include <QtTest>
#include <QtWidgets>

#include "checker/frm_escrutar.h"
#include "history/frm_importar_sorteos.h"
#include "main_window/form1.h"
#include "main_window/panel_seleccion.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/separadores_sistema.h"
#include "rules/frm_reglas_juego.h"
#include "rules/panel_reglas_juego.h"
#include "servicios_prueba.h"

namespace {

// Looks a control up by object name and C++ type among all the descendants of w. A missing name or
// a wrong type ends the whole test program through qFatal, so callers can dereference the result
// without a check.
template <typename T>
T* Hijo(QWidget& w, const QString& nombre) {
    auto* h = w.findChild<T*>(nombre);
    if (!h) qFatal("no control %s", qPrintable(nombre));
    return h;
}

// The lookup is by QWidget, so labels, images and buttons can all be clicked this way. The click
// travels as real mouse events instead of a direct call to a slot.
void Pulsar(QWidget& w, const QString& nombre) {
    QTest::mouseClick(Hijo<QWidget>(w, nombre), Qt::LeftButton);
}

// Builds the expected text of an amount with the decimal separator of the running system, so the
// comparisons hold on any locale: "165" and "00" give "165,00 Euros" where the separator is a
// comma.
QString Importe(const char* entero, const char* decimales) {
    return QString::fromLatin1(entero) + QString::fromStdString(SeparadoresSistema().decimal) + decimales +
           " Euros";
}

// A settings file holding the 12-star rule and a price of 2.50.
std::shared_ptr<Ajustes> AjustesDoce(QTemporaryDir& dir) {
    {
        // The inner block matters: QSettings writes its changes out when destroyed, so the file is
        // complete before Ajustes opens it.
        QSettings s(dir.filePath("orbimalla.ini"), QSettings::IniFormat);
        s.setValue("Juego/Estrellas", 12);
        // Stored as text with a decimal comma. The rules carry the price in hundredths, so this
        // has to come back as 250.
        s.setValue("Juego/PrecioApuesta", "2,50");
    }
    // The file lives in the caller's temporary directory, so that directory must outlive the
    // settings object returned here.
    return std::make_shared<Ajustes>(dir.filePath("orbimalla.ini"));
}

}  // namespace

// Most cases build a real window over a settings file in their own temporary directory, act on it
// by clicks or public calls, and then compare three places that must agree: the program state, the
// controls on screen and the rules read back from the file. Star cells are numbered from 0, so a
// control ending in _11 belongs to star 12.
class ReglasTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each case. The standing answer is set after the reset so that the reset cannot
    // undo it; with it, a message box that a case did not foresee is answered No instead of
    // waiting for a user.
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // Takes the settings through four states: no file, valid values, unusable values, and values
    // written by Ajustes itself.
    void ajustesDeLasReglas() {
        QTemporaryDir dir;
        // The file does not exist, so the default rules apply: 11 stars and a price of 200
        // hundredths, as the {11, 200} case further down confirms.
        QCOMPARE(Ajustes(dir.filePath("nuevo.ini")).Reglas(), orbimalla::ReglasJuego{});
        QCOMPARE(AjustesDoce(dir)->Reglas(), (orbimalla::ReglasJuego{12, 250}));
        {
            QSettings s(dir.filePath("malo.ini"), QSettings::IniFormat);
            // Both values are unusable, a star count of 13 and a price that is no number. The
            // reading is expected to fall back to the defaults instead of failing.
            s.setValue("Juego/Estrellas", 13);
            s.setValue("Juego/PrecioApuesta", "dos euros");
        }
        QCOMPARE(Ajustes(dir.filePath("malo.ini")).Reglas(), orbimalla::ReglasJuego{});
        {
            // The block ends the life of the settings object before the file is read again through
            // a separate QSettings.
            Ajustes a(dir.filePath("escrito.ini"));
            a.FijarReglas({12, 325});
        }
        QSettings s(dir.filePath("escrito.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("Juego/Estrellas").toInt(), 12);
        // The price is written with a point whatever the system's separator is, although a comma
        // is accepted on reading: 325 hundredths become "3.25".
        QCOMPARE(s.value("Juego/PrecioApuesta").toString(), QString("3.25"));
    }

    // A bet file with star 12 under the 11-star rules: refused as before, then the offer of the
    // 12-star rules. Declined, nothing changes; accepted, the rules switch (and are remembered)
    // and the file is read whole.
    void ficheroConEstrella12OfreceLasReglasDoce_data() {
        QTest::addColumn<bool>("aceptar");
        // Language 1 is Spanish and 2 is English, so the two rows also cover the messages in both
        // languages.
        QTest::addColumn<int>("idioma");
        QTest::newRow("no") << false << 1;
        QTest::newRow("yes") << true << 2;
    }
    void ficheroConEstrella12OfreceLasReglasDoce() {
        QFETCH(bool, aceptar);
        QFETCH(int, idioma);
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        const QString ruta = dir.filePath("doce.txt");
        {
            QFile fichero(ruta);
            QVERIFY(fichero.open(QIODevice::WriteOnly));
            // Five numbers and two stars on each line. Every line holds star 12, so none of them
            // could be taken under the 11-star rules.
            fichero.write("01 02 03 04 05 11 12\r\n01 02 03 04 06 11 12\r\n01 02 03 04 07 11 12\r\n");
        }
        Form1 f;
        // The settings file does not exist yet, so the window starts with the default 11 stars.
        f.UsarAjustes(std::make_shared<Ajustes>(ini));
        f.show();
        if (idioma == 2) Pulsar(f, "imgInglaterra");
        CuadroMensaje::Restablecer();
        // Answers are queued in the order the boxes appear: first the error is acknowledged, then
        // the question about the rules is answered.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Aceptar);  // the refusal
        CuadroMensaje::EncolarRespuesta(aceptar ? CuadroMensaje::Respuesta::Si
                                                : CuadroMensaje::Respuesta::No);
        // The path is queued before the click, which would otherwise need a user in the file
        // dialog.
        ServicioDialogos::EncolarRuta(ruta);
        // The spy has to exist before the click, or an early signal would be lost.
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        Pulsar(f, "cmdDesdeFichero");
        // Accepting gives two finished jobs, the refused reading and the second one under the new
        // rules; declining gives just the first.
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), aceptar ? 2 : 1, 10000);
        const auto& vistos = CuadroMensaje::Mostrados();
        QVERIFY(vistos.size() >= 2);
        QCOMPARE(vistos[0].estilo, orbimalla::EstiloMensaje::Error);
        QVERIFY2(vistos[0].texto.contains(idioma == 1 ? "1-11 (Apuesta 1)" : "1-11 (Ticket 1)"),
                 qPrintable(vistos[0].texto));
        QCOMPARE(vistos[1].estilo, orbimalla::EstiloMensaje::Pregunta);
        QVERIFY2(vistos[1].texto.contains(idioma == 1 ? "Reglas del juego" : "Game rules"),
                 qPrintable(vistos[1].texto));
        QVERIFY(vistos[1].texto.contains(idioma == 1 ? "apuesta 1" : "bet 1"));
        if (!aceptar) {
            QCOMPARE(vistos.size(), 2);
            QCOMPARE(f.Estado().reglas.Estrellas, 11);
            QCOMPARE(f.Estado().NumApuestasImportadas, 0);
            // A new Ajustes reads the file again, so this checks what was stored and not what the
            // window holds in memory.
            QCOMPARE(Ajustes(ini).Reglas().Estrellas, 11);
        } else {
            QCOMPARE(f.Estado().reglas.Estrellas, 12);
            QCOMPARE(Ajustes(ini).Reglas().Estrellas, 12);
            QCOMPARE(f.Estado().NumApuestasImportadas, 3);
            QVERIFY(f.Estado().base.Estrella(12));
            QCOMPARE(Hijo<QLabel>(f, "lblApuestasIniciales")->text(), QString("3"));
        }
        f.Estado().BaseGuardada = true;
    }

    // An undated draw file of the 12-star game under the 11-star rules: the preview says how many
    // lines only those rules take, and reads them with them.
    void sorteosSinFechaConEstrella12() {
        // The first and third lines hold star 12 and the second does not. Under 11 stars that
        // makes one readable draw and two for the label to count; under 12 stars all three are
        // read.
        const std::string texto = "01 02 03 04 05 11 12\n06 07 08 09 10 01 02\n11 12 13 14 15 03 12\n";
        orbimalla::OpcionesLectura opciones;
        opciones.estrellas = 11;
        // The dialog gets the first reading and also a function that reads the same text with
        // other options, which lets it repeat the reading on request. The lambda captures the text
        // by copy and so does not depend on the local variable.
        frmImportarSorteos d(
            orbimalla::LeerHistoricoTexto(texto, opciones), opciones,
            [texto](const orbimalla::OpcionesLectura& o) { return orbimalla::LeerHistoricoTexto(texto, o); },
            orbimalla::kEspanol);
        d.show();
        QCOMPARE(d.Lectura().sorteos.size(), std::size_t{1});
        QVERIFY(Hijo<QLabel>(d, "lblDoce")->isVisible());
        QVERIFY2(Hijo<QLabel>(d, "lblDoce")->text().startsWith("2 ") &&
                     Hijo<QLabel>(d, "lblDoce")->text().contains("Reglas del juego"),
                 qPrintable(Hijo<QLabel>(d, "lblDoce")->text()));
        Pulsar(d, "cmdDoce");
        QCOMPARE(d.Lectura().sorteos.size(), std::size_t{3});
        QVERIFY(d.Lectura().erroneas.empty());
        // With the 12-star rules in force there is nothing left to offer, so both the label and
        // its button go.
        QVERIFY(!Hijo<QLabel>(d, "lblDoce")->isVisible());
        QVERIFY(!Hijo<QPushButton>(d, "cmdDoce")->isVisible());
    }

    // Under 12 stars: the twelfth cell, "select all" marking twelve, 66 pairs for "2 (n)", the
    // price in the tooltips and the rule in the title; back to 11 the cell and star 12 go.
    void ventanaPrincipalConDoceEstrellas() {
        QTemporaryDir dir;
        Form1 f;
        f.UsarAjustes(AjustesDoce(dir));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(Hijo<QWidget>(f, "imgEstrella_11")->isVisible());
        QCOMPARE(Hijo<QComboBox>(f, "cboEstrellas")->count(), 12);
        QVERIFY(f.windowTitle().endsWith(
            "Estrellas 1-12, 2" + QString::fromStdString(SeparadoresSistema().decimal) + "50 por apuesta"));
        f.CambiarIdioma(orbimalla::kIngles);
        QVERIFY(f.windowTitle().contains("Stars 1-12"));
        f.CambiarIdioma(orbimalla::kEspanol);

        // Exactly five numbers make a single combination of numbers, so the total of bets equals
        // the number of star pairs.
        for (int n = 0; n < 5; ++n) Pulsar(f, QString("lblNumero_%1").arg(n));
        Pulsar(f, "imgALLEstrellas");
        QCOMPARE(f.Estado().base.ContarEstrellas(), 12);
        // Twelve stars give 12 * 11 / 2 = 66 pairs, and 66 bets at 2.50 cost the 165.00 expected
        // in the tooltip.
        QCOMPARE(Hijo<QLabel>(f, "lblEstrellasInicialesAUX")->text(), QString("66"));
        QCOMPARE(Hijo<QLineEdit>(f, "txtTOTALInicialesAUX")->toolTip(), Importe("165", "00"));
        // With eleven stars left marked the pairs fall to 11 * 10 / 2 = 55; the second click
        // brings star 12 back for the change of rules below.
        Pulsar(f, "lblEstrella_11");  // click star 12 off and on
        QCOMPARE(Hijo<QLabel>(f, "lblEstrellasInicialesAUX")->text(), QString("55"));
        Pulsar(f, "lblEstrella_11");
        QVERIFY(f.Estado().base.Estrella(12));

        // Set by hand so that the check below can see the change of rules clear it: losing star 12
        // alters the selection, which then counts as unsaved.
        f.Estado().BaseGuardada = true;
        QVERIFY(f.CambiarReglasJuego({11, 200}));
        QVERIFY(!f.Estado().base.Estrella(12));
        QVERIFY(!f.Estado().BaseGuardada);
        QVERIFY(!Hijo<QWidget>(f, "imgEstrella_11")->isVisible());
        QCOMPARE(Hijo<QComboBox>(f, "cboEstrellas")->count(), 11);
        QCOMPARE(Hijo<QLabel>(f, "lblEstrellasInicialesAUX")->text(), QString("55"));
        // Stars 1 to 11 stay marked, so 55 pairs remain, now at 2.00 each: 110.00.
        QCOMPARE(Hijo<QLineEdit>(f, "txtTOTALInicialesAUX")->toolTip(), Importe("110", "00"));
        // Under the default rules the title carries no suffix about stars or price.
        QCOMPARE(f.windowTitle(), QString("ORBIMALLA 3.7Z"));
        // The eleven stars are already marked at this point. The click must leave them marked, so
        // "select all" is not a toggle.
        Pulsar(f, "imgALLEstrellas");
        QCOMPARE(f.Estado().base.ContarEstrellas(), 11);
        // The change is kept in the settings file.
        QCOMPARE(Ajustes(dir.filePath("orbimalla.ini")).Reglas(), orbimalla::ReglasJuego{});
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        f.Estado().BaseGuardada = true;
    }

    // The busy flag is set by hand, so no calculation has to run. The change must return false,
    // leave the rules alone and show one message.
    void cambioRechazadoMientrasSeCalcula() {
        QTemporaryDir dir;
        Form1 f;
        f.UsarAjustes(std::make_shared<Ajustes>(dir.filePath("orbimalla.ini")));
        f.Estado().Calculando = true;
        QVERIFY(!f.CambiarReglasJuego({12, 250}));
        // Cleared before the checks, so that a failing check, which returns at once, does not
        // leave the window marked as busy.
        f.Estado().Calculando = false;
        QCOMPARE(f.Estado().reglas, orbimalla::ReglasJuego{});
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.contains("No se pueden cambiar las reglas del juego"));
        // Either outcome is accepted: the file was never created, or it exists and still holds the
        // default rules.
        QVERIFY(!QFile::exists(dir.filePath("orbimalla.ini")) ||
                Ajustes(dir.filePath("orbimalla.ini")).Reglas() == orbimalla::ReglasJuego{});
    }

    // The dialog through the menu: a bad price disables OK; Cancel changes nothing; OK applies.
    void dialogoDesdeElMenu() {
        QTemporaryDir dir;
        Form1 f;
        f.UsarAjustes(std::make_shared<Ajustes>(dir.filePath("orbimalla.ini")));
        f.show();
        QVERIFY(!f.findChild<QWidget*>("imgEstrella_11"));  // no twelfth cell under 11 stars
        // Has to be called before the menu action is triggered. The dialog is modal and holds up
        // the caller, so the zero-delay timer is what runs this code, from inside the dialog's own
        // event loop, once the dialog is the active modal widget.
        auto responder = [](bool aceptar, const QString& precio) {
            QTimer::singleShot(0, [aceptar, precio] {
                auto* d = qobject_cast<frmReglasJuego*>(QApplication::activeModalWidget());
                QVERIFY(d);
                QCOMPARE(d->windowTitle(), QString("Reglas del juego"));
                QVERIFY(Hijo<QLabel>(*d, "lblNotaReglas")->text().contains("1 y 12"));
                Hijo<QRadioButton>(*d, "optEstrellas12")->setChecked(true);
                auto* txt = Hijo<QLineEdit>(*d, "txtPrecioApuesta");
                // Three decimals are more than a price in hundredths can hold, so OK is disabled;
                // the valid price set next must enable it again.
                txt->setText("2,505");
                QVERIFY(!Hijo<QPushButton>(*d, "cmdAceptar")->isEnabled());
                txt->setText(precio);
                QVERIFY(Hijo<QPushButton>(*d, "cmdAceptar")->isEnabled());
                Pulsar(*d, aceptar ? "cmdAceptar" : "cmdCancelar");
            });
        };
        // The 12-star option and a valid price are both set in the dialog before Cancel is
        // pressed, so the rules staying at their defaults shows that nothing is applied early.
        responder(false, "3");
        Hijo<QAction>(f, "menuReglasJuego")->trigger();
        QCOMPARE(f.Estado().reglas, orbimalla::ReglasJuego{});
        // A point and a single decimal are accepted too: "2.5" becomes 250 hundredths.
        responder(true, "2.5");
        Hijo<QAction>(f, "menuReglasJuego")->trigger();
        QCOMPARE(f.Estado().reglas, (orbimalla::ReglasJuego{12, 250}));
        QVERIFY(Hijo<QWidget>(f, "imgEstrella_11")->isVisible());
        QCOMPARE(Hijo<QAction>(f, "menuReglasJuego")->text(), QString("Reglas del juego"));
        f.CambiarIdioma(orbimalla::kIngles);
        QCOMPARE(Hijo<QAction>(f, "menuReglasJuego")->text(), QString("Game rules"));
    }

    // The panel alone, as a settings dialog would hold it.
    void panelReutilizable() {
        PanelReglasJuego p;
        p.PonerReglas({12, 325});
        QVERIFY(p.optEstrellas12->isChecked());
        QCOMPARE(p.Reglas(), std::optional<orbimalla::ReglasJuego>(orbimalla::ReglasJuego{12, 325}));
        QSignalSpy cambios(&p, &PanelReglasJuego::cambiada);
        // A price of zero is not valid: Reglas() then returns an empty optional, and the last
        // cambiada signal carries false so that the owner can disable its OK button.
        p.txtPrecioApuesta->setText("0");
        QVERIFY(!p.Reglas().has_value());
        QCOMPARE(cambios.last().at(0).toBool(), false);
        p.optEstrellas11->setChecked(true);
        p.txtPrecioApuesta->setText("1,75");
        QCOMPARE(p.Reglas(), std::optional<orbimalla::ReglasJuego>(orbimalla::ReglasJuego{11, 175}));
    }

    // The checker under 12 stars: the twelfth cell, a winning star 12 counted, the cost at 2.50.
    void escrutadorConEstrellaDoce() {
        orbimalla::EstadoPrograma e;
        // The state takes the rules before it is filled and before the window is built, since the
        // window lays out its star cells from them.
        QVERIFY(orbimalla::CambiarReglas(e, {12, 250}));
        e.TablaReducidas.Redimensionar(2, 7);
        const uint8_t filas[2][7] = {{1, 2, 3, 4, 5, 11, 12}, {6, 7, 8, 9, 10, 1, 2}};
        // The table is indexed from 1 and the array from 0, hence the + 1 on both indices. Columns
        // 1 to 5 are numbers, 6 and 7 stars.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 7; ++c) e.TablaReducidas(r + 1, c + 1) = filas[r][c];
        e.numApuestasReducidas = 2;
        // Equal to the first row, which therefore scores 5 + 2; the second row shares no number
        // and no star with it.
        e.CombinacionGanadora = {1, 2, 3, 4, 5, 11, 12};
        frmEscrutar f(e);
        f.ApuestasATRATAR = 2;
        f.show();
        QVERIFY(Hijo<QLabel>(f, "lblEstrella_11")->isVisible());
        // A background that is not transparent is how the cell shows its star as selected.
        QVERIFY(!Hijo<QLabel>(f, "lblEstrella_11")->styleSheet().contains("transparent"));
        const QStringList l = Hijo<QPlainTextEdit>(f, "txtPremios")->toPlainText().split('\n');
        // Two bets at 2.50 cost 5.00.
        QCOMPARE(l[2], "Importe : 5" + QString::fromStdString(SeparadoresSistema().decimal) + "00");
        QCOMPARE(l[3], QString("De 5 + 2 :  1"));
        f.Cerrar();

        // The same combination under 11 stars: no twelfth cell, star 12 not selected.
        orbimalla::EstadoPrograma once;
        once.CombinacionGanadora = {1, 2, 3, 4, 5, 11, 12};
        frmEscrutar g(once);
        g.show();
        // The cell is not created at all, as opposed to hidden; the last one is _10, for star 11.
        QVERIFY(!g.findChild<QLabel*>("lblEstrella_11"));
        QVERIFY(Hijo<QLabel>(g, "lblEstrella_10")->isVisible());
        g.Cerrar();
    }
};

QTEST_MAIN(ReglasTest)
#include "reglas_test.moc"
