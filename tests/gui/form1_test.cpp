/*
 * Drives the main window as a user would, through its named controls, and checks the result in the
 * state object and in the visible texts. Before a test, init() restores the test services and
 * makes "No" the standing answer, so a question that a test did not foresee cannot hold it up.
 * Counters, captions and enabled controls are read right after the click, since the window updates
 * them within it. Dialogs that run modally are closed by a timer set before the click that opens
 * them, because that click does not return while the dialog is open.
 */
#include <QRadioButton>
#include <QtTest>
#include <QtWidgets>

#include "checker/frm_escrutar.h"
#include "history/frm_historico.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/pitido.h"
#include "servicios_prueba.h"

namespace {

// qFatal ends the whole run on a name that is neither a label nor an edit box, so a renamed
// control cannot pass as an empty text.
QString Texto(QWidget& w, const char* nombre) {
    if (auto* l = w.findChild<QLabel*>(nombre)) return l->text();
    if (auto* e = w.findChild<QLineEdit*>(nombre)) return e->text();
    qFatal("no control %s", nombre);
}

void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

// The pointer moving over a control.
void Mover(QWidget* w) {
    QVERIFY(w);
    // The event is built by hand and sent straight to the control, so the real pointer stays where
    // it is. sendEvent() returns after the handlers have run, and a highlight can be checked at
    // once.
    const QPointF centro = QPointF(w->rect().center());
    QMouseEvent ev(QEvent::MouseMove, centro, w->mapToGlobal(centro), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Reads the marks from the base, not from the cells, in ascending order, so a test can compare
// them with a plain list.
QList<int> Marcados(Form1& f) {
    QList<int> r;
    for (int n = 1; n <= 50; ++n)
        if (f.Estado().base.Numero(n)) r << n;
    return r;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    void abreConTituloYTamanoFijo() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QString("ORBIMALLA 3.7Z"));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.Estado().Idioma, int16_t{1});
        QVERIFY(f.Estado().BaseGuardada);
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("0 Números y 0 Estrellas"));
        QCOMPARE(f.findChild<QComboBox*>("cboNumeros")->currentText(), QString("5"));
        QCOMPARE(f.findChild<QComboBox*>("cboEstrellas")->currentText(), QString("2"));
        // Start-up wording. After a change of language and back the same label reads
        // "Apu.condicionadas :", as cambioDeIdiomaYVuelta expects, so the two tests look for
        // different texts.
        QCOMPARE(Texto(f, "lblTitApuestasCondicionadas"), QString("Apu. Condicionadas :"));
        QVERIFY(f.close());
    }

    // Cells, rows and columns, and the counters that follow them.
    void marcadoPorCeldasFilasYColumnas() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The grid runs down in columns of nine: column c, row r, both from 0, hold number 9c + r
        // + 1. Row 0 gives 1, 10, 19, 28, 37 and 46; row 5 stops at 42, since the next would be
        // 51. The last column has the five numbers from 46 to 50.
        Pulsar(f, "imgINIFila_0");
        QCOMPARE(Marcados(f), (QList<int>{1, 10, 19, 28, 37, 46}));
        QVERIFY(!f.Estado().BaseGuardada);
        Pulsar(f, "imgINIFila_0");
        QVERIFY(Marcados(f).isEmpty());
        Pulsar(f, "imgINIFila_5");
        QCOMPARE(Marcados(f), (QList<int>{6, 15, 24, 33, 42}));
        Pulsar(f, "imgINIFila_5");
        Pulsar(f, "imgINIColumna_5");
        QCOMPARE(Marcados(f), (QList<int>{46, 47, 48, 49, 50}));
        // A column decides by its first number: 46 marked clears the column.
        Pulsar(f, "lblNumero_47");
        // lblNumero_47 has just unmarked 48, so the column is partly marked here and its first
        // number has to settle it.
        Pulsar(f, "imgINIColumna_5");
        QVERIFY(Marcados(f).isEmpty());

        // Six numbers make C(6,5) = 6 bets, but a bet needs two stars: with one star the counters
        // stay at 0, and the second star brings them to 6 x 1 pair = 6.
        for (int k = 0; k < 6; ++k) Pulsar(f, QString("lblNumero_%1").arg(k));
        Pulsar(f, "lblEstrella_3");
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("0"));
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("6 Números y 1 Estrellas"));
        QCOMPARE(Texto(f, "txtTOTALInicialesAUX"), QString("0"));
        Pulsar(f, "lblEstrella_7");
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("6"));
        QCOMPARE(Texto(f, "lblApuestasCondicionadas"), QString("6"));
        QCOMPARE(Texto(f, "lblApuestasReducidas"), QString("0"));
        QCOMPARE(Texto(f, "lblEstrellasInicialesAUX"), QString("1"));
        QCOMPARE(Texto(f, "txtTOTALInicialesAUX"), QString("6"));
        QCOMPARE(f.findChild<QLabel*>("lblApuestasIniciales")->toolTip().endsWith(" Euros"), true);
        // Three stars with "2 (n)": three pairs.
        Pulsar(f, "lblEstrella_10");
        QCOMPARE(Texto(f, "lblEstrellasCondicionadasAUX"), QString("3"));
        // 6 bets x 3 pairs = 18; under "1 (n-1)" it becomes 6 x 2 = 12.
        QCOMPARE(Texto(f, "txtTOTALCondicionadasAUX"), QString("18"));
        // "1 (n-1)" with three stars: two pairs.
        f.findChild<QComboBox*>("cboTipoReduccionEstrellas")->setCurrentIndex(1);
        QCOMPARE(Texto(f, "lblEstrellasReducidasAUX"), QString("2"));
        QCOMPARE(Texto(f, "txtTOTALInicialesAUX"), QString("12"));

        // Numbers 1 to 6 are still marked, so a result of 50 shows that the button marks rather
        // than toggles. The same holds for the stars, of which three are marked.
        Pulsar(f, "imgALLNumeros");
        QCOMPARE(Marcados(f).size(), 50);
        Pulsar(f, "imgININumeros");
        QCOMPARE(Marcados(f).size(), 0);
        Pulsar(f, "imgALLEstrellas");
        QCOMPARE(f.Estado().base.ContarEstrellas(), int16_t{11});
        Pulsar(f, "imgINIEstrellas");
        QCOMPARE(f.Estado().base.ContarEstrellas(), int16_t{0});
    }

    void elegirAlAzar() {
        Form1 f;
        f.show();
        auto* cbo = f.findChild<QComboBox*>("cboNumeros");
        // The lists start at 1, so index 49 asks for 50 numbers and index 6 for 7. Fifty out of
        // fifty leaves one possible result, which a draw with repeated numbers would miss.
        cbo->setCurrentIndex(49);
        Pulsar(f, "cmdAlazar");
        QCOMPARE(Marcados(f).size(), 50);
        cbo->setCurrentIndex(6);
        // A repeated number in a draw would show up just now and then, hence twenty rounds. The
        // exact 7 also shows that the previous pick is cleared.
        for (int vez = 0; vez < 20; ++vez) {
            Pulsar(f, "cmdAlazar");
            QCOMPARE(Marcados(f).size(), 7);
        }
        f.findChild<QComboBox*>("cboEstrellas")->setCurrentIndex(2);
        Pulsar(f, "cmdAlazarEstrellas");
        QCOMPARE(f.Estado().base.ContarEstrellas(), int16_t{3});
        // C(7,5) = 21. The three stars make three pairs, but this counter holds the number bets
        // alone; with the pairs it would be 63.
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("21"));
    }

    void teclasSoloDigitos() {
        Form1 f;
        f.show();
        auto* caja = f.findChild<QLineEdit*>("txtPorcentaje");
        caja->setFocus();
        caja->setText("10");
        const int antes = PitidosEmitidos();
        QTest::keyClick(caja, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(caja->text(), QString("10"));
        QCOMPARE(PitidosEmitidos(), antes + 1);
        // setText() leaves the cursor at the end, so Backspace turns "10" into "1" and the 7 then
        // makes "17". Backspace is not a digit and must still pass, without a beep.
        QTest::keyClick(caja, Qt::Key_Backspace);
        QCOMPARE(caja->text(), QString("1"));
        QTest::keyClick(caja, Qt::Key_7);
        QCOMPARE(caja->text(), QString("17"));
        QCOMPARE(PitidosEmitidos(), antes + 1);
        Pulsar(f, "cmdPorcentaje");
        QCOMPARE(caja->text(), QString("100"));
        // The two target boxes follow the option.
        Pulsar(f, "optTipo_0");
        QVERIFY(f.findChild<QLineEdit*>("txtNColumnas")->isEnabled());
        QVERIFY(!caja->isEnabled());
    }

    // The frame's close: refused while calculating, asks with unsaved changes.
    void reglasDeCierre() {
        Form1 f;
        f.show();
        Pulsar(f, "lblNumero_0");
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        QVERIFY(!f.close());
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto,
                 QString("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?"));
        QVERIFY(f.isVisible());

        // Set by hand, with no calculation running. The close is refused without a question, so
        // the box count stays at 1; the flag has to go back before the last close or that would be
        // refused too.
        f.Estado().Calculando = true;
        QVERIFY(!f.close());
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        f.Estado().Calculando = false;

        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
    }

    void menuSalirPreguntaUnaVez() {
        Form1 f;
        f.show();
        Pulsar(f, "lblNumero_0");
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        f.findChild<QAction*>("menuSalir")->trigger();
        QVERIFY(f.isVisible());
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        f.findChild<QAction*>("menuSalir")->trigger();
        QVERIFY(!f.isVisible());
        // Two uses of the menu, two questions: leaving through the menu must not ask once for
        // itself and again for the window's close.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 2);
    }

    void cambioDeModoBase() {
        Form1 f;
        f.show();
        Pulsar(f, "lblNumero_3");
        Pulsar(f, "optBase_1");
        // Changing the mode drops the mark on 4 without asking, though it was not saved. The
        // question is kept for an imported file.
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        QCOMPARE(f.findChild<QComboBox*>("cboTipoReduccionEstrellas")->currentText(), QString("Secuential"));
        QVERIFY(!f.findChild<QComboBox*>("cboTipoReduccionEstrellas")->isEnabled());
        QVERIFY(Marcados(f).isEmpty());
        QVERIFY(!f.findChild<QWidget*>("lblNumero_3")->isEnabled());
        QVERIFY(f.findChild<QWidget*>("cmdDesdeFichero")->isVisible());
        QVERIFY(!f.findChild<QWidget*>("imgINICombinacion")->isVisible());

        // With a file imported the switch asks first; "No" keeps the mode.
        f.findChild<QLineEdit*>("txtFicheroASCII")->setText("apuestas.txt");
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        Pulsar(f, "optBase_0");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        // A click by itself would check optBase_0, so "No" holds only if optBase_1 is the one
        // checked afterwards.
        QVERIFY(f.findChild<QRadioButton*>("optBase_1")->isChecked());
        QCOMPARE(Texto(f, "txtFicheroASCII"), QString("apuestas.txt"));
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        Pulsar(f, "optBase_0");
        QVERIFY(f.findChild<QRadioButton*>("optBase_0")->isChecked());
        QCOMPARE(Texto(f, "txtFicheroASCII"), QString());
        QCOMPARE(f.findChild<QComboBox*>("cboTipoReduccionEstrellas")->currentText(), QString("2 (n)"));
        QVERIFY(f.findChild<QWidget*>("lblNumero_3")->isEnabled());
    }

    void cambioDeIdiomaYVuelta() {
        Form1 f;
        f.show();
        for (int k = 0; k < 7; ++k) Pulsar(f, QString("lblNumero_%1").arg(k));
        Pulsar(f, "lblEstrella_0");
        Pulsar(f, "lblEstrella_1");
        Pulsar(f, "imgInglaterra");
        QCOMPARE(f.Estado().Idioma, int16_t{2});
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("7 Numbers and 2 Stars"));
        QCOMPARE(Texto(f, "lblApuestasIniciales"), QString("21"));
        QCOMPARE(Texto(f, "lblTitApuestasCondicionadas"), QString("Filter tickets .........:"));
        QCOMPARE(Texto(f, "lblTitApuestasReducidas"), QString("Covered tickets ...:"));
        QCOMPARE(Texto(f, "lblFiltro_4"), QString("Odd and Even numbers"));
        QCOMPARE(f.findChild<QMenu*>("menuArchivo")->title(), QString("&File"));
        QCOMPARE(f.findChild<QWidget*>("imgSellado")->toolTip(), QString("Validate"));
        QCOMPARE(f.findChild<QRadioButton*>("optTipo_1")->text(), QString("Percentage"));
        QCOMPARE(f.windowTitle(), QString("ORBIMALLA 3.7Z"));
        Pulsar(f, "imgEspana");
        QCOMPARE(f.findChild<QRadioButton*>("optTipo_1")->text(), QString("Porcentaje"));
        QCOMPARE(f.Estado().Idioma, int16_t{1});
        QCOMPARE(Texto(f, "lblTitApuestasCondicionadas"), QString("Apu.condicionadas :"));
        QCOMPARE(Texto(f, "lblTitApuestasReducidas"), QString("Apu. reducidas :"));
        QCOMPARE(Texto(f, "lblTipoCombinacion"), QString("7 Números y 2 Estrellas"));
        QCOMPARE(Texto(f, "lbltituloProgress"), QString("Guardando por favor espere ..."));
        QVERIFY(!f.Estado().BaseGuardada);  // from the clicks, not from the switch
    }

    // Neither a language switch nor the base mode moves or resizes a panel, and the list of fifty
    // for the random pick opens as a short scrolling list.
    void panelesQuietos() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Pending layout events are run first; without that the rectangles could be those from
        // before the switch and the comparison would prove nothing.
        auto geometrias = [&f] {
            QCoreApplication::processEvents();
            QList<QRect> g;
            for (const char* n :
                 {"picSeleccion", "picFicheros", "picOpcionesReduccion", "picFiltros", "picApuestas",
                  "lblNumero_0", "lblEstrella_0", "cboNumeros", "txtPorcentaje", "txtFicheroBASE",
                  "lblApuestasIniciales", "lblNumeroELiminadas_9"})
                g << f.findChild<QWidget*>(n)->geometry();
            return g;
        };
        const QList<QRect> antes = geometrias();
        Pulsar(f, "imgInglaterra");
        QCOMPARE(geometrias(), antes);
        Pulsar(f, "optBase_1");
        QCOMPARE(geometrias(), antes);
        Pulsar(f, "imgEspana");
        QCOMPARE(geometrias(), antes);
        Pulsar(f, "optBase_0");
        QCOMPARE(geometrias(), antes);

        auto* lista = f.findChild<QComboBox*>("cboNumeros");
        lista->showPopup();
        // The list may take a moment to appear, so the check is repeated until it holds or times
        // out. A limit of 20 row heights against 50 entries proves that it scrolls.
        QTRY_VERIFY(lista->view()->isVisible());
        QVERIFY2(lista->view()->window()->height() < 20 * lista->view()->sizeHintForRow(0),
                 qPrintable(QString::number(lista->view()->window()->height())));
        lista->hidePopup();
    }

    void ventanasConCeroReducidas() {
        Form1 f;
        f.show();
        Pulsar(f, "imgGarantias");
        Pulsar(f, "imgAnalisis");
        Pulsar(f, "imgSellado");
        QCOMPARE(CuadroMensaje::Mostrados().size(), 3);
        for (const auto& m : CuadroMensaje::Mostrados()) {
            QCOMPARE(m.texto, QString("ERROR: No hay apuestas generadas"));
            QCOMPARE(m.estilo, orbimalla::EstiloMensaje::Error);
        }
    }

    // With no reduced bets the checker still opens, in its new-combination mode with 0 bets.
    void escrutadorAbreSinApuestas() {
        Form1 f;
        f.show();
        bool abierto = false, modoActualDesactivado = false;
        int32_t apuestas = -1;
        // Queued before the click because the click does not return while the checker is open: the
        // timer fires inside the checker's own event loop, reads it and closes it. If no such
        // window is active it just returns, and the check of abierto fails.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmEscrutar*>(QApplication::activeModalWidget());
            if (!v) return;
            abierto = true;
            apuestas = v->ApuestasATRATAR;
            auto* opt = v->findChild<QRadioButton*>("optModo_0");
            modoActualDesactivado = opt && !opt->isEnabled();
            v->Cerrar();
        });
        Pulsar(f, "imgEscrutador");
        QVERIFY(abierto);
        QCOMPARE(apuestas, 0);
        QVERIFY(modoActualDesactivado);
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
    }

    // The history opens from the toolbar and from the Utilities menu, even without bets, with the
    // store in the (test) application data folder.
    void historicoAbreDesdeBarraYMenu() {
        // Sends the standard folders to Qt's test location, so opening the history does not touch
        // the user's own store.
        QStandardPaths::setTestModeEnabled(true);
        Form1 f;
        f.show();
        int abiertas = 0;
        int32_t apuestas = -1;
        // singleShot fires once, so this has to be queued anew before the second opening.
        auto cerrar = [&] {
            auto* v = qobject_cast<frmHistorico*>(QApplication::activeModalWidget());
            if (!v) return;
            ++abiertas;
            apuestas = v->ApuestasActuales;
            v->Cerrar();
        };
        QTimer::singleShot(0, cerrar);
        Pulsar(f, "imgHistorico");
        QTimer::singleShot(0, cerrar);
        f.findChild<QAction*>("menuHistorico")->trigger();
        QCOMPARE(abiertas, 2);
        QCOMPARE(apuestas, 0);
        QVERIFY(frmHistorico::AlmacenPorDefecto().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    }

    // A caption opens its filter's dialog modally; the base counts as changed.
    void captionAbreElDialogo() {
        Form1 f;
        f.show();
        QVERIFY(f.Estado().BaseGuardada);
        // 7 differs from the 1 expected at the end, which shows that opening the dialog sets the
        // page back.
        f.Filtros().PaginaGrupos = 7;
        QString titulo;
        // The click on lblFiltro_3 blocks until the dialog closes, so the timer is what ends it.
        // It closes without changing a value, and the base still counts as changed.
        QTimer::singleShot(100, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                titulo = d->objectName();
                d->close();
            }
        });
        Pulsar(f, "lblFiltro_3");
        QVERIFY(!titulo.isEmpty());
        QVERIFY(!f.Estado().BaseGuardada);
        QCOMPARE(f.Filtros().PaginaGrupos, int16_t{1});
    }

    void filtrosDesactivarYHover() {
        Form1 f;
        f.show();
        for (int i : {1, 4, 9}) f.findChild<QCheckBox*>(QString("chkFiltros_%1").arg(i))->setChecked(true);
        Pulsar(f, "imgDesactivarFiltros");
        for (int i = 0; i < 10; ++i)
            QVERIFY(!f.findChild<QCheckBox*>(QString("chkFiltros_%1").arg(i))->isChecked());
        Mover(f.findChild<QWidget*>("lblFiltro_2"));
        QVERIFY(f.findChild<QLabel*>("lblFiltro_2")->styleSheet().contains("underline"));
        QVERIFY(!f.findChild<QLabel*>("lblFiltro_1")->styleSheet().contains("text-decoration:underline"));
        Mover(f.findChild<QWidget*>("imgGarantias"));
        QVERIFY(f.findChild<QWidget*>("ShapeBorde_1")->isVisible());
        QVERIFY(!f.findChild<QWidget*>("ShapeBorde_0")->isVisible());
        // Over the background every highlight goes away.
        Mover(f.centralWidget());
        QVERIFY(!f.findChild<QWidget*>("ShapeBorde_1")->isVisible());
        QVERIFY(!f.findChild<QLabel*>("lblFiltro_2")->styleSheet().contains("text-decoration:underline"));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
