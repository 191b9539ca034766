// The program by keyboard: Tab walks the main window without getting stuck, the usual shortcuts
// are there and shown in the menus, Escape leaves the windows that have a way out (and asks to
// stop in the progress window).
#include <QtTest>
#include <QtWidgets>

#include "checker/frm_escrutar.h"
#include "filters/frm_filtro_sumas.h"
#include "guarantees/frm_garantias_total.h"
#include "main_window/form1.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_impresion.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"
#include "sistema_completo.h"

namespace {

QString Nombre(QWidget* w) {
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The widgets Tab visits from `desde`, once round: stops where it started, or after `tope`.
QStringList RecorrerTab(QWidget& ventana, QWidget* desde, int tope = 120) {
    desde->setFocus(Qt::TabFocusReason);
    QStringList vistos{Nombre(QApplication::focusWidget())};
    for (int i = 0; i < tope; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &ventana, Qt::Key_Tab);
        QWidget* ahora = QApplication::focusWidget();
        if (ahora == desde) return vistos;
        vistos << Nombre(ahora);
    }
    return vistos;
}

}  // namespace

class TecladoTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { RestablecerServicios(); }

    // The reported trap: after some Tabs the focus stayed in "Porcentaje" and the next digit
    // replaced its 100. Tab goes round the whole window and back, through every box and option of
    // the reduction panel, each stop a new control.
    void tabRecorreLaVentanaPrincipal() {
        Form1 f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.findChild<QRadioButton*>("optTipo_1")->click();  // percentage: its box takes input
        auto* porcentaje = f.findChild<QLineEdit*>("txtPorcentaje");
        QVERIFY(porcentaje->isEnabled());

        const QStringList orden = RecorrerTab(f, f.findChild<QWidget*>("cboTipoReduccion"));
        QVERIFY2(orden.size() < 120, "Tab never came back to where it started");
        QCOMPARE(QStringList(orden).removeDuplicates(), 0);
        // The panels as the eye reads them: selection, files, reduction, filters, counters.
        const char* paradas[] = {"cboNumeros",    "optBase_0",           "txtFicheroBASE", "cboTipoReduccion",
                                 "txtPorcentaje", "cmdPorcentaje",       "chkOptimizar",   "chkFiltros_0",
                                 "chkFiltros_9",  "txtTOTALReducidasAUX"};
        const QStringList vuelta =
            orden.mid(orden.indexOf("cboNumeros")) + orden.mid(0, orden.indexOf("cboNumeros"));
        int anterior = -1;
        for (const char* c : paradas) {
            QVERIFY2(vuelta.indexOf(c) > anterior, qPrintable(QString(c) + ": " + vuelta.join(' ')));
            anterior = vuelta.indexOf(c);
        }

        // Out of the box with Tab, back with Shift+Tab; a digit typed after leaving does not land there.
        porcentaje->setFocus(Qt::TabFocusReason);
        QTest::keyClick(porcentaje, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != porcentaje);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(porcentaje->text(), QString("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), porcentaje);
    }

    // Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, F1, Ctrl+Q and Ctrl+Z: each runs its menu command, and the
    // menu shows the key beside it.
    void atajosDeLosMenus() {
        Form1 f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        AbrirDocumento::Registrar(true);
        struct Caso {
            QKeySequence tecla;
            const char* accion;
        };
        const Caso casos[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_N), "menuNuevaBaseXML"},
            {QKeySequence(Qt::CTRL | Qt::Key_O), "menuAbrirBaseXML"},
            {QKeySequence(Qt::CTRL | Qt::Key_S), "menuGuardarBaseXML"},
            {QKeySequence(Qt::CTRL | Qt::Key_P), "menuImprimirApuestas"},
            {QKeySequence(Qt::Key_F1), "menuManual"},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), "menuDeshacer"},
            {QKeySequence(Qt::CTRL | Qt::Key_Q), "menuSalir"},
        };
        for (const Caso& c : casos) {
            auto* a = f.findChild<QAction*>(c.accion);
            QVERIFY2(a, c.accion);
            QCOMPARE(a->shortcut(), c.tecla);
            a->setEnabled(true);
            QSignalSpy hecho(a, &QAction::triggered);
            ServicioDialogos::EncolarRuta(QString());  // any file dialog is cancelled
            QTest::keySequence(&f, c.tecla);
            QVERIFY2(hecho.count() == 1, c.accion);
        }
        QVERIFY(!f.isVisible());  // Ctrl+Q: gone
    }

    // Escape is the way-out button of each window that has one (with that button's checks), and
    // never a way around it.
    void escapeSaleComoSuBoton() {
        auto e = EstadoSistemaCompleto(6);
        e.numApuestasReducidas = 6;
        frmEscrutar escrutador(e);
        escrutador.ApuestasATRATAR = 6;
        frmGarantiasTOTAL garantias(e);
        orbimalla::ConfigFiltros config;
        orbimalla::FiltrosActivados activados{};
        frmFiltroSUMAS sumas(config, activados, e.base, orbimalla::kEspanol, nullptr);
        for (QDialog* d : std::initializer_list<QDialog*>{&escrutador, &garantias, &sumas}) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
        }
        // From inside a numeric box too: the key reaches the dialog.
        sumas.show();
        QLineEdit* caja = sumas.findChildren<QLineEdit*>().first();
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Escape);
        QVERIFY(!sumas.isVisible());
    }

    // In the progress window Escape asks; "No" keeps the work going, "Sí" is the stop button.
    void escapeEnElProgresoPreguntaSiDetener() {
        std::atomic<bool> detener{false};
        orbimalla::Separadores sep;
        frmVentanaProceso v(detener, orbimalla::kEspanol, sep);
        QSignalSpy pulsado(&v, &frmVentanaProceso::detenerPulsado);
        v.show();
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::No);
        QTest::keyClick(&v, Qt::Key_Escape);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QCOMPARE(CuadroMensaje::Mostrados()[0].texto, QString("¿Detener el proceso?"));
        QVERIFY(!detener && pulsado.isEmpty() && v.isVisible());
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(detener);
        QCOMPARE(pulsado.count(), 1);
    }
};

QTEST_MAIN(TecladoTest)
#include "teclado_test.moc"
