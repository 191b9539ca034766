// Opens the main window and the windows it opens, in both languages and in their main states, and
// checks that no caption is cut off in any of them. Screenshots of each are written too when
// ORBIMALLA_CAPTURAS names a folder (run under a real X server so that fonts and styles are the
// desktop's).
#include <QtTest>
#include <QtWidgets>

#include "bets/frm_apuestas.h"
#include "bets/impresion_apuestas.h"
#include "bets/salida_apuestas_qt.h"
#include "main_window/barra_herramientas.h"
#include "main_window/panel_espera.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_impresion.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "rotulos_recortados.h"
#include "settings/frm_preferencias.h"

#include "analysis/frm_analisis.h"
#include "checker/frm_escrutar.h"
#include "guarantees/frm_garantias_total.h"
#include "help/frm_acerca_de.h"
#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "main_window/panel_seleccion.h"
#include "platform/ajustes.h"
#include "reduction/frm_ventana_proceso.h"
#include "rules/frm_reglas_juego.h"
#include "rules/panel_reglas_juego.h"
#include "sistema_completo.h"

namespace {

// The first `cuantas` bets of the whole system of 1..n, with varied star pairs so that the
// analysis has several to show.
orbimalla::EstadoPrograma SistemaRecortado(int n, int16_t idioma, int32_t cuantas) {
    // Precondition: the whole system must have at least `cuantas` rows, since they are copied
    // without a check. Nine numbers taken five at a time give 126, enough for the 40 asked for
    // below.
    auto e = EstadoSistemaCompleto(n, idioma);
    orbimalla::TablaApuestas t;
    t.Redimensionar(cuantas, 7);
    for (int32_t r = 1; r <= cuantas; ++r) {
        for (int c = 1; c <= 5; ++c) t(r, c) = e.TablaReducidas(r, c);
        // The second star runs three places ahead of the first, modulo 11, so the two never
        // coincide. Row 1 gives 2 and 5; row 8 gives 9 and 1, stored as 1 and 9. The eleven
        // different pairs repeat every eleven rows.
        const int a = 1 + r % 11, b = 1 + (r + 3) % 11;
        t(r, 6) = static_cast<uint8_t>(std::min(a, b));
        t(r, 7) = static_cast<uint8_t>(std::max(a, b));
    }
    // The short table replaces the full one only after the loop, which still reads from it; the
    // count on the next line has to agree with its rows.
    e.TablaReducidas = std::move(t);
    e.numApuestasReducidas = cuantas;
    return e;
}

}  // namespace

// Each slot brings a window into a state and hands it to Guardar, which collects the cut captions
// instead of failing at once. Qt Test runs cleanup() after every test function and every data row,
// and there the collected list decides the result, so one run names all the faults of that test
// together.
class CapturasTest : public QObject {
    Q_OBJECT
    QString carpeta_;
    // Captions found cut off since the last cleanup().
    QStringList recortados_;

    bool Capturando() const { return !carpeta_.isEmpty(); }

    // Checks the captions of the window as it stands and, when asked for, saves its picture.
    void Guardar(QWidget* w, const QString& nombre) {
        // The caption check runs whether or not pictures are wanted. A QVERIFY that fails here
        // marks the test as failed but returns from Guardar only, so the caller goes on.
        recortados_ << rotulos::Recortados(w, nombre);
        if (Capturando()) QVERIFY(w->grab().save(QDir(carpeta_).filePath(nombre + ".png")));
    }

  private slots:
    void initTestCase() {
        // Empty when the variable is not set, which is what Capturando() tests: the checks then
        // run without writing pictures.
        carpeta_ = qEnvironmentVariable("ORBIMALLA_CAPTURAS");
        if (Capturando()) QDir().mkpath(carpeta_);
        // Questions from the program are answered No without waiting for a person.
        // dialogosDelToolkit lifts this for its own run and sets it again at its end.
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    void cleanup() {
        // The list is emptied before the check, because QVERIFY2 returns on failure and the next
        // test would otherwise inherit these captions.
        const QStringList fallos = std::exchange(recortados_, {});
        QVERIFY2(fallos.isEmpty(), qPrintable("captions cut off:\n" + fallos.join('\n')));
    }

    // The check itself: a caption too wide, a wrapped one too tall, a box title and a check box
    // squeezed are named; the same controls with room are not.
    void rotulosQueNoCaben() {
        QWidget w;
        auto* etiqueta = new QLabel("Una etiqueta bastante larga", &w);
        auto* envuelta = new QLabel("Una etiqueta larga que se parte en varias lineas", &w);
        envuelta->setWordWrap(true);
        auto* boton = new QPushButton("&Calcular ahora", &w);
        auto* casilla = new QCheckBox("Optimizar el resultado", &w);
        auto* caja = new QGroupBox("Un titulo de caja largo", &w);
        auto* rica = new QLabel("<b>Negrita</b> larga de verdad", &w);
        const QList<QWidget*> todos{etiqueta, envuelta, boton, casilla, caja, rica};
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Every control gets at least its size hint and never less than 400 by 60: a hint of 180
        // by 17 becomes 400 by 60. Nothing may be reported at this size.
        for (QWidget* c : todos) c->resize(c->sizeHint().expandedTo(QSize(400, 60)));
        QCOMPARE(rotulos::Recortados(&w, "prueba"), QStringList{});
        for (QWidget* c : todos) c->resize(30, c->height());
        // The wrapped label gets a width its words can wrap in but the height of a single line, so
        // that it is the height that fails and not the width.
        envuelta->resize(120, QFontMetrics(envuelta->font()).height());
        const QStringList fallos = rotulos::Recortados(&w, "prueba");
        // Exactly one message per control: none overlooked and none named twice.
        QCOMPARE(fallos.size(), todos.size());
        // The message quotes the caption as it is seen, without the "&" that marks the shortcut
        // key.
        QVERIFY2(fallos.join('\n').contains("\"Calcular ahora\""), qPrintable(fallos.join('\n')));
        // The third argument lists object names to leave out. A name that no control bears changes
        // nothing; once all six bear the listed name, the result is empty.
        QCOMPARE(rotulos::Recortados(&w, "prueba", {"otro"}).size(), todos.size());
        for (QWidget* c : todos) c->setObjectName("recortado");
        QCOMPARE(rotulos::Recortados(&w, "prueba", {"recortado"}), QStringList{});
    }

    void ventanaPrincipal() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The indices start at 0, so 2 stands for number 3 and 48 for number 49. The labels' own
        // signal is emitted, with no mouse event involved.
        for (int k : {2, 6, 9, 14, 17, 22, 25, 30, 33, 41, 44, 48}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {1, 8}) emit f.Seleccion()->lblEstrella[k]->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_es_antes");
        emit f.Barra()->imgInglaterra->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_en_antes");

        // After a calculation with two filters on and a reduction stopped by the user.
        f.findChild<QCheckBox*>("chkFiltros_4")->setChecked(true);
        // The filter's values are written straight into the form's settings, so its dialog is not
        // needed to fill them in.
        f.Filtros().ParesActivos.Poner(2, true);
        f.Filtros().ParesActivos.Poner(3, true);
        f.findChild<QCheckBox*>("chkFiltros_6")->setChecked(true);
        f.Filtros().Intervalos[0] = {60, 170};
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(2);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("90");
        // The spy has to exist before the calculation starts, or an early end would go unrecorded.
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        f.CalcularCombinacion();
        // If the program put up a message instead of calculating, its text goes to the log and
        // explains why the wait below runs out.
        if (!CuadroMensaje::Mostrados().isEmpty()) qInfo() << CuadroMensaje::Mostrados()[0].texto;
        frmVentanaProceso* v = nullptr;
        // The progress window belongs to the calculation and may appear some time after the call,
        // so it is looked for repeatedly among the form's children.
        QTRY_VERIFY_WITH_TIMEOUT((v = f.findChild<frmVentanaProceso*>()) != nullptr, 10000);
        // Waiting for the second cycle puts real figures in the window and makes sure that the
        // stop comes in the middle of the work.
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
        // This window is driven by hand with no calculation behind it: the calls below feed it
        // fixed figures. The stop flag is declared before it and so outlives it.
        frmVentanaProceso es(detener, 1, sep, &f);
        es.show();
        es.AvisarSinFin(true);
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

    // The main window with its grid disabled by the from-file mode, in both languages.
    void ventanaPrincipalDesdeFichero() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A radio button reacts only on its indicator and text. The click goes near the left edge,
        // because the default, the centre of the widget, can fall beyond a short caption.
        QTest::mouseClick(f.findChild<QRadioButton*>("optBase_1"), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::qWait(50);
        Guardar(&f, "form1_es_fichero");
        emit f.Barra()->imgInglaterra->clic();
        QTest::qWait(50);
        Guardar(&f, "form1_en_fichero");
    }

    // The random-pick list open, with the window behind it.
    void listaAlAzarAbierta() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* lista = f.findChild<QComboBox*>("cboNumeros");
        lista->showPopup();
        QTest::qWait(200);
        // Guardar is not used here because the open list is a window of its own and would not
        // appear in a grab of the form; the picture is taken from the screen.
        recortados_ << rotulos::Recortados(&f, "form1_lista_azar");
        if (Capturando())
            QVERIFY(f.screen()->grabWindow(0).save(QDir(carpeta_).filePath("form1_lista_azar.png")));
        lista->hidePopup();
    }

    // One row per language; the other tests with an `idioma` column call this function for their
    // data.
    void garantias_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    void garantias() {
        QFETCH(int, idioma);
        auto e = EstadoSistemaCompleto(16, static_cast<int16_t>(idioma));
        frmGarantiasTOTAL f(e);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The window is checked before any calculation too, since its captions may differ from
        // those that come with results.
        Guardar(&f, QString("garantias_%1_vacia").arg(idioma == 1 ? "es" : "en"));
        QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
        QTest::mouseClick(f.findChild<QPushButton*>("cmdCalcularGarantias"), Qt::LeftButton);
        // The signal may already have come during the click. wait() looks only for a new one, so
        // without the count it would sit out the whole minute and fail.
        QVERIFY(fin.count() == 1 || fin.wait(60000));
        QTest::qWait(50);
        Guardar(&f, QString("garantias_%1").arg(idioma == 1 ? "es" : "en"));
        QTest::mouseClick(f.findChild<QRadioButton*>("optTipoGarantias_2"), Qt::LeftButton, {}, QPoint(8, 8));
        QTest::qWait(50);
        Guardar(&f, QString("garantias_%1_condicionado").arg(idioma == 1 ? "es" : "en"));
        f.Cerrar();
    }

    // The progress window in the optimisation phase of a real calculation: twenty numbers,
    // "4 (n-1)" at 100 %, captured a few seconds into the phase, then stopped.
    void faseDeOptimizacion_data() { garantias_data(); }
    // The calculation runs in two stages: the reduction first, then the optimisation, which is
    // recognised by the new title of the progress window. Only then is the picture taken and the
    // work stopped.
    void faseDeOptimizacion() {
        QFETCH(int, idioma);
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (idioma == 2) emit f.Barra()->imgInglaterra->clic();
        // Indices 0 to 19 mark the numbers 1 to 20.
        for (int k = 0; k < 20; ++k) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {3, 4}) emit f.Seleccion()->lblEstrella[k]->clic();
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("100");
        f.findChild<QCheckBox*>("chkActivarCiclos")->setChecked(false);
        QTest::mouseClick(f.findChild<QCheckBox*>("chkOptimizar"), Qt::LeftButton);
        // The time allowed must outlast the wait before the picture, six seconds at most, so that
        // the phase is still running when it is captured and stopped.
        f.findChild<QLineEdit*>("txtSegundosOptimizacion")->setText("60");
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("imgCalcular"), Qt::LeftButton);
        frmVentanaProceso* v = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((v = f.findChild<frmVentanaProceso*>()) != nullptr, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(v->windowTitle(),
                                  idioma == 1 ? QString("Optimizando...") : QString("Optimising..."), 60000);
        QTest::qWait(Capturando() ? 6000 : 500);  // long enough for the picture to show a search under way
        Guardar(v, QString("optimizacion_%1").arg(idioma == 1 ? "es" : "en"));
        QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
        QVERIFY(fin.count() == 1 || fin.wait(30000));
    }

    // The bets window going on with the greedy system of sixteen numbers, "4 (n-1)": captured
    // while it searches and once it has handed in its result.
    void seguirOptimizando_data() { garantias_data(); }
    // The bets window is modal, so the click that opens it does not return until it closes. All
    // the work inside it is therefore done by a callback queued beforehand, which runs in the
    // window's own event loop.
    void seguirOptimizando() {
        QFETCH(int, idioma);
        Form1 f;
        f.show();
        if (idioma == 2) emit f.Barra()->imgInglaterra->clic();
        for (int k = 0; k < 16; ++k) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {3, 4}) emit f.Seleccion()->lblEstrella[k]->clic();
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("txtPorcentaje")->setText("100");
        f.findChild<QCheckBox*>("chkActivarCiclos")->setChecked(false);
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("imgCalcular"), Qt::LeftButton);
        QVERIFY(fin.count() > 0 || fin.wait(60000));
        const QString sufijo = idioma == 1 ? "es" : "en";
        // Set only at the end of the callback. A check that fails in there leaves the lambda and
        // not the test, and an early return with no modal window is silent; in both cases this
        // stays false.
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmApuestas*>(QApplication::activeModalWidget());
            if (!v) return;
            // Closes the window on every way out of the callback, a failed check included;
            // otherwise its event loop would go on and the test would hang.
            const auto cerrar = qScopeGuard([v] { v->accept(); });
            auto* boton = v->findChild<QPushButton*>("cmdSeguirOptimizando");
            QTest::mouseClick(boton, Qt::LeftButton);
            QTest::qWait(Capturando() ? 5000 : 500);
            Guardar(v, "seguir_optimizando_" + sufijo);
            // The same button stops the search. The end is recognised when both it and "cmdVolver"
            // are enabled again.
            QTest::mouseClick(boton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(
                boton->isEnabled() && v->findChild<QPushButton*>("cmdVolver")->isEnabled(), 30000);
            Guardar(v, "seguir_optimizando_fin_" + sufijo);
            visto = true;
        });
        QTest::mouseClick(f.findChild<QWidget*>("imgApuestas"), Qt::LeftButton);
        QVERIFY(visto);
    }

    void escrutadorYAnalisis_data() { garantias_data(); }
    void escrutadorYAnalisis() {
        QFETCH(int, idioma);
        const QString sufijo = idioma == 1 ? "es" : "en";
        auto e = SistemaRecortado(9, static_cast<int16_t>(idioma), 40);
        {
            // The inner block closes and destroys the checker before the analysis opens on the
            // same state.
            frmEscrutar f(e);
            f.ApuestasATRATAR = 40;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            for (const char* c : {"lblNumero_0", "lblNumero_20", "lblEstrella_0", "lblEstrella_8"})
                QTest::mouseClick(f.findChild<QWidget*>(c), Qt::LeftButton);
            QTest::qWait(50);
            Guardar(&f, "escrutador_" + sufijo);
            f.Cerrar();
        }
        frmAnalisis a(e);
        a.publicApuestasAnalizar = 40;
        // The count can finish while the window is being shown, so the spy is set up before show()
        // and its count is looked at before waiting.
        QSignalSpy contado(&a, &frmAnalisis::recuentoTerminado);
        a.show();
        QVERIFY(contado.count() == 1 || contado.wait(10000));
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTest::qWait(100);
        Guardar(&a, "analisis_" + sufijo);
        QTest::mouseClick(a.findChild<QPushButton*>("cmdVerParejas"), Qt::LeftButton);
        QTest::qWait(50);
        Guardar(&a, "analisis_parejas_" + sufijo);
        a.Cerrar();
    }

    void acercaDe() {
        frmAcercaDe f(1);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The longer wait serves the picture alone; the caption check does not need it.
        QTest::qWait(Capturando() ? 2500 : 50);  // the dots spread over the box
        Guardar(&f, "acerca_de");
        f.close();
    }

    // The toolkit's own buttons in Spanish: the question on leaving and the open dialog.
    void dialogosDelToolkit_data() { garantias_data(); }
    void dialogosDelToolkit() {
        QFETCH(int, idioma);
        const QString sufijo = idioma == 1 ? "es" : "en";
        // The standing answer is withdrawn so that the question on leaving really appears; with it
        // in force there would be no dialog to capture.
        CuadroMensaje::Restablecer();
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Both rows pass through English, so the Spanish one checks the captions after coming back
        // and not just those the window starts with.
        emit f.Barra()->imgInglaterra->clic();
        if (idioma == 1) emit f.Barra()->imgEspana->clic();
        // A marked number leaves the base unsaved, which is what the two menu entries below ask
        // about.
        emit f.Seleccion()->lblNumero[0]->clic();
        // Starts a watcher that must be running before the menu entry is triggered, since
        // trigger() is held up by the modal dialog. Every 100 ms it looks for an active modal
        // dialog, captures it and rejects it, which lets trigger() return.
        auto capturar = [this](const QString& nombre) {
            auto* vigia = new QTimer(this);
            vigia->setInterval(100);
            connect(vigia, &QTimer::timeout, this, [this, vigia, nombre] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                // Stopped before qWait, which goes on handling events: a timer still running would
                // fire again inside this same callback and capture the dialog twice.
                vigia->stop();
                vigia->deleteLater();
                QTest::qWait(200);
                // A native dialog (Windows' own file dialog) is not drawn by the widget, which
                // stays off the screen: the screen is taken instead.
                if (!d->testAttribute(Qt::WA_DontShowOnScreen))
                    Guardar(d, nombre);
                else if (Capturando())
                    QVERIFY(d->screen()->grabWindow(0).save(QDir(carpeta_).filePath(nombre + ".png")));
                d->reject();
            });
            vigia->start();
        };
        capturar("pregunta_" + sufijo);
        f.findChild<QAction*>("menuSalir")->trigger();
        capturar("dialogo_abrir_" + sufijo);
        // One queued answer disposes of the question about the unsaved base, so the first dialog
        // the watcher meets is the one for opening files.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);  // the unsaved base: go on
        f.findChild<QAction*>("menuAbrirBaseXML")->trigger();
        // Back to the standing answer, so that later tests do not stop at a question nobody
        // answers.
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // A base saved under a folder and a name outside ASCII and opened again in a new window, whose
    // bets are then printed to a PDF (kept beside the pictures when they are taken).
    void baseConNombreNoAsciiEImpresion() {
        // The first window saves and is destroyed, and a second one reads the file back, so what
        // is compared comes from the file and not from memory.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Año")));
        const QString ruta = dir.filePath(QStringLiteral("Año/ñandú €.xml"));
        {
            Form1 f;
            f.show();
            for (int k : {2, 16, 41}) emit f.Seleccion()->lblNumero[k]->clic();
            for (int k : {0, 10}) emit f.Seleccion()->lblEstrella[k]->clic();
            // The queued path answers the next file dialog, so none has to be operated.
            ServicioDialogos::EncolarRuta(ruta);
            f.findChild<QAction*>("menuGuardarBaseXML")->trigger();
            QVERIFY(QFile::exists(ruta));
        }
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        ServicioDialogos::EncolarRuta(ruta);
        f.findChild<QAction*>("menuAbrirBaseXML")->trigger();
        QCOMPARE(f.findChild<QLineEdit*>("txtFicheroBASE")->text(), QStringLiteral("ñandú €.xml"));
        QList<int> numeros;
        for (int n = 1; n <= 50; ++n)
            if (f.Estado().base.Numero(n)) numeros << n;
        // The indices 2, 16 and 41 marked above come back as the numbers 3, 17 and 42, and star
        // indices 0 and 10 as stars 1 and 11.
        QCOMPARE(numeros, (QList<int>{3, 17, 42}));
        QVERIFY(f.Estado().base.Estrella(1) && f.Estado().base.Estrella(11));
        // Five more numbers make eight with the three that were read, enough for a calculation.
        for (int k : {5, 9, 22, 30, 47}) emit f.Seleccion()->lblNumero[k]->clic();
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        f.CalcularCombinacion();
        QVERIFY(fin.count() > 0 || fin.wait(20000));
        QTest::qWait(50);
        Guardar(&f, "form1_nandu_es");

        const QString pdf = Capturando() ? QDir(carpeta_).filePath("impresion_windows_es.pdf")
                                         : dir.filePath("impresion.pdf");
        // The pictures' folder outlives the run: an old PDF left there would satisfy the header
        // check below without anything being printed.
        QFile::remove(pdf);
        ServicioImpresion::EncolarRespuesta(pdf);
        QTest::mouseClick(f.findChild<QWidget*>("imgImprimirApuestas"), Qt::LeftButton);
        QCOMPARE(ServicioImpresion::Titulos().last(), QString("Imprimir apuestas"));
        // Gives an empty array while the file cannot be opened, so the check that follows keeps
        // trying until the printing has produced it.
        const auto cabecera = [&pdf] {
            QFile impreso(pdf);
            return impreso.open(QIODevice::ReadOnly) ? impreso.read(5) : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(cabecera(), QByteArray("%PDF-"), 20000);
        f.Estado().BaseGuardada = true;
    }

    // The main window, the checker and the rules dialog under the 12-star rule, in both languages.
    void reglasDoceEstrellas() {
        QTemporaryDir dir;
        {
            // The block matters: QSettings writes its values to disk at the latest on destruction,
            // and the file has to be complete before Ajustes reads it below.
            QSettings ini(dir.filePath("orbimalla.ini"), QSettings::IniFormat);
            ini.setValue("Juego/Estrellas", 12);
            ini.setValue("Juego/PrecioApuesta", "2.50");
        }
        Form1 f;
        // The rules come before the marks, because index 11 below is star 12, which exists only
        // under the 12-star rule.
        f.UsarAjustes(std::make_shared<Ajustes>(dir.filePath("orbimalla.ini")));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int k : {2, 6, 9, 14, 17, 22, 25}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {1, 8, 11}) emit f.Seleccion()->lblEstrella[k]->clic();
        for (int16_t idioma : {orbimalla::kEspanol, orbimalla::kIngles}) {
            const QString sufijo = idioma == orbimalla::kEspanol ? "es" : "en";
            // The language is put both in the state and in the window: the checker opened below is
            // handed the state and no language of its own.
            f.Estado().Idioma = idioma;
            f.CambiarIdioma(idioma);
            QTest::qWait(50);
            Guardar(&f, "form1_doce_" + sufijo);

            // Five numbers followed by two stars; the 12 at the end is a star that needs this
            // rule.
            f.Estado().CombinacionGanadora = {3, 7, 10, 15, 18, 9, 12};
            frmEscrutar e(f.Estado(), &f);
            e.ApuestasATRATAR = 0;
            e.show();
            QTest::qWait(50);
            Guardar(&e, "escrutador_doce_" + sufijo);
            e.Cerrar();

            frmReglasJuego r(f.Estado().reglas, idioma, &f);
            r.show();
            QTest::qWait(50);
            Guardar(&r, "reglas_" + sufijo);
        }
        f.Estado().BaseGuardada = true;
    }

    // The bets window in both languages and the pages of the printed copy at their real size on a
    // 96 dpi screen (100 %).
    void apuestas() {
        Form1 f;
        f.show();
        for (int k : {1, 4, 8, 13, 19, 26, 30, 37, 43, 49}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {2, 7, 10}) emit f.Seleccion()->lblEstrella[k]->clic();
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        f.CalcularCombinacion();
        QVERIFY(fin.count() > 0 || fin.wait(20000));
        for (int16_t idioma : {orbimalla::kEspanol, orbimalla::kIngles}) {
            // Shown with show() and not run as a modal dialog, so the test goes straight on
            // without a queued callback.
            frmApuestas v(f.Estado().TablaReducidas, f.DatosImpresionActuales(), idioma, nullptr, &f);
            v.show();
            QTest::qWait(50);
            Guardar(&v, orbimalla::EsEspanol(idioma) ? "apuestas_es" : "apuestas_en");

            const SalidaApuestas salida(&f, f.Estado().TablaReducidas, f.DatosImpresionActuales(), idioma,
                                        nullptr);
            const double dpi = 96;
            // Pixels per millimetre: 96 / 25.4 is about 3.78, so the A4 sheet of 210 by 297 mm
            // becomes 793 by 1122 pixels once the fractions are dropped.
            const double mm = dpi / 25.4;
            QImage hoja(QSize(int(210 * mm), int(297 * mm)), QImage::Format_RGB32);
            hoja.fill(Qt::white);
            QList<QImage> paginas;
            QPainter p(&hoja);
            // A margin of 12 mm on each side leaves the 186 by 273 mm passed below (210 - 24 and
            // 297 - 24). The painter stays active across pages, so the shift is set once.
            p.translate(12 * mm, 12 * mm);
            // The callback runs between pages: it keeps a deep copy of the finished sheet and
            // blanks the original for the next one. The last page gets no such call and is added
            // after the painter has ended.
            PintarImpresion(p, QSizeF(186 * mm, 273 * mm), dpi, salida.Contenido(), [&] {
                paginas << hoja.copy();
                hoja.fill(Qt::white);
            });
            p.end();
            paginas << hoja;
            QVERIFY(!paginas.isEmpty());
            if (!Capturando()) continue;
            // Saves the first and the last page only. With five pages the step is 4 and k takes 0
            // and 4, files _1 and _5; with one page the step would be 0 and the loop endless,
            // hence the minimum of 1.
            for (qsizetype k = 0; k < paginas.size(); k += std::max<qsizetype>(1, paginas.size() - 1))
                QVERIFY(paginas[k].save(
                    QDir(carpeta_).filePath(QString("impresion_%1_%2.png")
                                                .arg(orbimalla::EsEspanol(idioma) ? "es" : "en")
                                                .arg(k + 1))));
        }
    }

    // The preferences in both languages (the second with a refused value), and the portal window
    // naming the missing receptor number.
    void preferencias() {
        QTemporaryDir dir;
        // Settings in a temporary folder, so that neither the preferences nor the portal window
        // touches those of the person running the tests.
        Ajustes ajustes(dir.filePath("orbimalla.ini"));
        for (int16_t idioma : {orbimalla::kEspanol, orbimalla::kIngles}) {
            frmPreferencias d(ajustes, idioma);
            // As the main window opens it: the game rules as a section below the settings.
            auto* reglas = new PanelReglasJuego(&d);
            reglas->PonerReglas(orbimalla::ReglasJuego{});
            reglas->AplicarIdioma(idioma);
            d.AnadirSeccion(reglas, orbimalla::EsEspanol(idioma) ? "Reglas del juego" : "Game rules");
            d.show();
            if (idioma == orbimalla::kIngles) {
                // Only the English pass presses the accept button with this value; the picture
                // then shows the window after the refusal.
                d.txtTiempoEsperaHttp->setText("0");
                QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
            }
            QTest::qWait(50);
            Guardar(&d, orbimalla::EsEspanol(idioma) ? "preferencias_es" : "preferencias_en");
            d.reject();
        }
        orbimalla::EstadoPrograma estado;
        frmZOLBEKConexionSellado v(estado);
        // Given before show(), so that the window works from the temporary settings, where no
        // receptor number has been entered.
        v.FijarRutaAjustes(ajustes.RutaFichero());
        v.show();
        QTest::qWait(50);
        Guardar(&v, "sellado_sin_receptor");
        v.Cerrar();
    }
};

QTEST_MAIN(CapturasTest)
#include "capturas_test.moc"
