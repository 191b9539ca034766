// The dialogs with numeric boxes (sums, distances, final digits): the digits-only key filter and
// the checks that run when they close, through the real boxes and buttons.
#include <QCheckBox>

#include "ayuda_dialogos.h"
#include "filters/frm_filtro_distancias.h"
#include "filters/frm_filtro_sumas.h"
#include "filters/frm_filtro_terminaciones.h"
#include "messages/catalogo_mensajes.h"
#include "platform/pitido.h"
#include "servicios_prueba.h"

using namespace orbimalla;

namespace {
// Expected texts come from the catalogue by message number and language, so the tests pin which
// message appears and not its wording.
QString Msg(int n, int16_t idioma = kEspanol) {
    return QString::fromStdString(TextoMensaje(n, idioma));
}
}  // namespace

// One object runs every slot and every data row, so these members outlive a single test. Each
// dialog is built on config and activados, and the tests read both afterwards to see what the
// dialog stored or ticked.
class DialogosNumericosTest : public QObject {
    Q_OBJECT
    ConfigFiltros config;
    FiltrosActivados activados{};
    CombinacionBase base;

    // Clicks "&Volver"; returns the text of the error box, or an empty string when it closed.
    template <class D>
    QString Volver(D& d) {
        // Emptying the record first means that whatever is found below was raised by this click.
        // Odd outcomes come back as text too, so a caller comparing the result with the expected
        // message, or with an empty string, fails with the reason in its output.
        CuadroMensaje::LimpiarMostrados();
        Clic(Control<QPushButton>(&d, "cmdVolver"));
        const auto& m = CuadroMensaje::Mostrados();
        if (m.isEmpty()) {
            if (d.isVisible()) return "still open without a message";
            return {};
        }
        // A refusal must be exactly one error box with this title; a second box or another style
        // counts as a failure even if the text is right.
        if (m.size() != 1 || m[0].estilo != EstiloMensaje::Error || m[0].titulo != "ORBIMA")
            return "unexpected box";
        if (!d.isVisible()) return "closed despite " + m[0].texto;
        return m[0].texto;
    }

  private slots:
    // Runs before each test and each data row. Without the reset, an interval stored by one row
    // would be loaded into the boxes of the next.
    void init() {
        InicializarFiltros(config);
        activados = {};
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Aceptar);
    }

    void cajasSoloAdmitenDigitosYActivanElFiltro() {
        frmFiltroSUMAS d(config, activados, base, kEspanol, nullptr);
        d.show();
        auto* caja = Control<QLineEdit>(&d, "txtSumaMinima_0");
        caja->setFocus();
        caja->setText("");
        // The beep count is cumulative, so the checks below are relative to this value. The
        // refused "a" makes it +1; in "1-7." the dash and the dot are refused, giving +3 and
        // leaving "17".
        const int pitidos = PitidosEmitidos();
        QTest::keyClicks(caja, "a");
        QCOMPARE(caja->text(), QString());
        QCOMPARE(PitidosEmitidos(), pitidos + 1);
        QVERIFY(activados[kSumas]);  // a refused key ticks the filter too
        QTest::keyClicks(caja, "1-7.");
        QCOMPARE(caja->text(), QString("17"));
        QCOMPARE(PitidosEmitidos(), pitidos + 3);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QCOMPARE(caja->text(), QString("1"));
        // The box holds "1", so "2" and "3" fit and "4" and "5" are dropped by the length limit.
        // That is not a refusal by the key filter: the beep count is still +3 further down.
        QTest::keyClicks(caja, "2345");
        QCOMPARE(caja->text(), QString("123"));  // three characters for the sums
        CuadroMensaje::LimpiarMostrados();
        QTest::keyClick(caja, Qt::Key_Escape);
        QCOMPARE(caja->text(), QString("123"));  // Escape changes nothing in the box, no beep
        QCOMPARE(PitidosEmitidos(), pitidos + 3);
        // It goes on to the dialog as "Volver", whose check refuses this half-typed interval.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(d.isVisible());

        // The same key filter with a shorter limit: a distance box takes two characters, so "456"
        // stops at "45".
        frmFiltroDISTANCIAS dist(config, activados, base, kEspanol, nullptr);
        dist.show();
        auto* c2 = Control<QLineEdit>(&dist, "txtDistancia23Max");
        Escribir(c2, "456");
        QCOMPARE(c2->text(), QString("45"));
        QVERIFY(activados[kDistancias]);
    }

    // Here mensaje is the catalogue number of the expected error, and 0 means that the dialog
    // accepts the values and closes.
    void sumas_data() {
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<int>("mensaje");
        // 0-0 marks an interval as not in use and passes, although a minimum of 0 with a real
        // maximum is refused in the next row.
        QTest::newRow("0-0 unused") << 1 << "0"
                                    << "0" << 0;
        QTest::newRow("0-100") << 1 << "0"
                               << "100" << 20;
        QTest::newRow("15-241") << 1 << "15"
                                << "241" << 21;
        QTest::newRow("200-100") << 1 << "200"
                                 << "100" << 22;
        // 999 is above the limit of 240, yet the blank box is what gets reported: both boxes must
        // hold a number before any range is looked at.
        QTest::newRow("blank before ranges") << 1 << ""
                                             << "999" << 23;
        QTest::newRow("spaces only") << 2 << "  "
                                     << "30" << 23;
        // Text that merely starts with a digit is refused with the same message as a blank; it is
        // not read as 2.
        QTest::newRow("pasted text") << 3 << "2x"
                                     << "30" << 23;
        // Both limits are inclusive, and the sixth interval is checked and stored like the first.
        QTest::newRow("15-240 last") << 6 << "15"
                                     << "240" << 0;
    }
    void sumas() {
        QFETCH(int, intervalo);
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, mensaje);
        // Interval 5 is filled in beforehand and no row edits it. It shows that stored values
        // reach the boxes and that closing leaves the other intervals as they were.
        config.Intervalos[4] = {50, 60};
        frmFiltroSUMAS d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(Control<QLineEdit>(&d, "txtSumaMinima_4")->text(), QString("50"));
        // Pasted text bypasses the key filter: set the boxes directly.
        Control<QLineEdit>(&d, QString("txtSumaMinima_%1").arg(intervalo - 1))->setText(minimo);
        Control<QLineEdit>(&d, QString("txtSumaMaxima_%1").arg(intervalo - 1))->setText(maximo);
        // A copy taken after the boxes are edited and before the click, so a refused close can be
        // compared with it whole.
        const auto antes = config.Intervalos;
        const QString texto = Volver(d);
        if (mensaje == 0) {
            QCOMPARE(texto, QString());
            // The rows count intervals from 1, while the array and the box names count from 0.
            const auto i = static_cast<std::size_t>(intervalo - 1);
            QCOMPARE(config.Intervalos[i].SumaMinima, static_cast<int16_t>(minimo.toInt()));
            QCOMPARE(config.Intervalos[i].SumaMaxima, static_cast<int16_t>(maximo.toInt()));
            QCOMPARE(config.Intervalos[4], (Intervalo{50, 60}));
        } else {
            QCOMPARE(texto, Msg(mensaje));
            QCOMPARE(config.Intervalos, antes);  // nothing stored
        }
    }

    // Two intervals are wrong at once, and correcting the first one reported must bring up the
    // other.
    void sumasRevisanLosIntervalosEnOrdenYAlCerrarElMarco() {
        frmFiltroSUMAS d(config, activados, base, kIngles, nullptr);
        d.show();
        Control<QLineEdit>(&d, "txtSumaMaxima_3")->setText("300");  // interval 4: 0-300
        Control<QLineEdit>(&d, "txtSumaMinima_1")->setText("100");  // interval 2: 100-0
        QCOMPARE(Volver(d), Msg(22, kIngles));                      // interval 2 is reported first
        Control<QLineEdit>(&d, "txtSumaMaxima_1")->setText("120");
        // 0-300 breaks both limits; the minimum is reported (20) and not the maximum (21).
        QCOMPARE(Volver(d), Msg(20, kIngles));
        // The window's close box runs the same check.
        QVERIFY(!d.close());
        // One box is left from the last "Volver", which cleared the record before its click, and
        // close() adds the second.
        QCOMPARE(CuadroMensaje::Mostrados().size(), 2);
        QCOMPARE(CuadroMensaje::Mostrados().last().texto, Msg(20, kIngles));
        // Back to 0-0, interval 4 is unused again, so nothing stops the close and interval 2 is
        // stored.
        Control<QLineEdit>(&d, "txtSumaMaxima_3")->setText("0");
        QVERIFY(d.close());
        QCOMPARE(config.Intervalos[1], (Intervalo{100, 120}));
    }

    // An empty error means that the values are accepted. A width is maximum minus minimum, and the
    // widths matter only when the distances are marked as ordered.
    void distancias_data() {
        QTest::addColumn<QStringList>("valores");  // min,max for 1-2, 2-3, 3-4, 4-5, 1-5
        QTest::addColumn<bool>("ordenadas");
        QTest::addColumn<QString>("error");
        const QString m52 = Msg(52);
        QTest::newRow("all zero ordered")
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << true << QString();
        // The pair 3-4 also lacks its maximum, but only the blank minimum of 2-3 is reported.
        QTest::newRow("blank minimum")
            << QStringList{"1", "2", "", "3", "1", "", "0", "0", "0", "0"} << false << Msg(50);
        QTest::newRow("blank maximum")
            << QStringList{"1", "2", "3", "", "1", "2", "0", "0", "0", "0"} << false << Msg(51);
        // 4-5 is reversed as well (1-0); the message names just the first faulty pair.
        QTest::newRow("3-4 reversed") << QStringList{"1", "2", "1", "9", "5", "3", "1", "0", "0", "0"}
                                      << false << m52 + QString::fromUtf8("(números 3 y 4)");
        QTest::newRow("1-5 reversed") << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "9", "8"}
                                      << false << m52 + QString::fromUtf8("(números del 1 al 5)");
        // The widths are 2, 0, 0, 0. Ordered distances may all be zero, as in the first row, but
        // not only partly filled in.
        QTest::newRow("ordered, only 1-2")
            << QStringList{"1", "3", "0", "0", "0", "0", "0", "0", "0", "0"} << true << Msg(56);
        // The fall from 5 to 4 is what is refused. Equal neighbours such as 2, 2 are fine, as the
        // next row shows.
        QTest::newRow("widths 2,2,5,4")
            << QStringList{"1", "3", "2", "4", "1", "6", "3", "7", "4", "40"} << true << Msg(57);
        QTest::newRow("widths 2,2,5,5")
            << QStringList{"1", "3", "2", "4", "1", "6", "3", "8", "4", "40"} << true << QString();
        // The same values as the row refused with 57, accepted because the ordered box is not
        // ticked.
        QTest::newRow("2,2,5,4 unordered")
            << QStringList{"1", "3", "2", "4", "1", "6", "3", "7", "4", "40"} << false << QString();
    }
    void distancias() {
        QFETCH(QStringList, valores);
        QFETCH(bool, ordenadas);
        QFETCH(QString, error);
        frmFiltroDISTANCIAS d(config, activados, base, kEspanol, nullptr);
        d.show();
        // Same order as the pairs in valores: range r takes entries 2r and 2r + 1, so "45" (r = 3)
        // takes entries 6 and 7.
        const char* rangos[] = {"12", "23", "34", "45", "15"};
        for (int r = 0; r < 5; ++r) {
            Control<QLineEdit>(&d, QString("txtDistancia%1Min").arg(rangos[r]))->setText(valores[2 * r]);
            Control<QLineEdit>(&d, QString("txtDistancia%1Max").arg(rangos[r]))->setText(valores[2 * r + 1]);
        }
        if (ordenadas) Clic(Control<QCheckBox>(&d, "chkOrdenadas"));
        QCOMPARE(Volver(d), error);
        if (error.isEmpty()) {
            QCOMPARE(config.Distancia12Minima, int16_t(valores[0].toInt()));
            QCOMPARE(config.Distancia45Maxima, int16_t(valores[7].toInt()));
            QCOMPARE(config.Distancia15Maxima, int16_t(valores[9].toInt()));
            QCOMPARE(config.DistanciasOrdenadas, int16_t(ordenadas ? 1 : 0));
        } else {
            // Several refused rows have a valid 1-2 pair, for example 1-2 in "3-4 reversed". It
            // must stay at 0 all the same, since nothing is stored until every check has passed.
            QCOMPARE(config.Distancia12Minima, int16_t(0));
            QCOMPARE(config.Distancia15Maxima, int16_t(0));
        }
    }

    void distanciasEnInglesYAnchos() {
        config.Distancia23Minima = 2;
        config.Distancia23Maxima = 7;
        frmFiltroDISTANCIAS d(config, activados, base, kIngles, nullptr);
        d.show();
        // The widths are recalculated when a box loses the focus, and focus changes are delivered
        // only in an active window.
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.windowTitle(), QString("DISTANCES"));
        // The dash of the caption stands between the two boxes ("2 - 7"), not before the first one,
        // where it would read as a minus sign.
        QCOMPARE(Control<QLabel>(&d, "lbl15")->text(), QString("General(numbers from 1 to 5) :"));
        for (const char* r : {"12", "23", "34", "45", "15"}) {
            // geometry() is relative to the parent widget, so these comparisons hold only while
            // the dash and its two boxes share one parent.
            const QRect guion = Control<QLabel>(&d, QString("lblGuion") + r)->geometry();
            QCOMPARE(Control<QLabel>(&d, QString("lblGuion") + r)->text(), QString("-"));
            QVERIFY(guion.left() >
                    Control<QLineEdit>(&d, QString("txtDistancia%1Min").arg(r))->geometry().right());
            QVERIFY(guion.right() <
                    Control<QLineEdit>(&d, QString("txtDistancia%1Max").arg(r))->geometry().left());
        }
        // Label 1 belongs to the pair 2-3, loaded as 2 and 7, hence 5. The pair 1-2 was left at
        // zero.
        QCOMPARE(Control<QLabel>(&d, "lblDiferencia_1")->text(), QString("5"));
        QCOMPARE(Control<QLabel>(&d, "lblDiferencia_0")->text(), QString("0"));
        // A width follows its boxes when one of them loses the focus, unless one is blank.
        auto* maximo = Control<QLineEdit>(&d, "txtDistancia23Max");
        // The minimum is still 2, so the width becomes 9 - 2 = 7 once the focus moves on. Blanking
        // the maximum afterwards leaves that 7 in place.
        Escribir(maximo, "9");
        Control<QLineEdit>(&d, "txtDistancia34Min")->setFocus();
        QCOMPARE(Control<QLabel>(&d, "lblDiferencia_1")->text(), QString("7"));
        Escribir(maximo, "");
        Control<QLineEdit>(&d, "txtDistancia34Min")->setFocus();
        QCOMPARE(Control<QLabel>(&d, "lblDiferencia_1")->text(), QString("7"));
        // 2-1 is reversed. The error is the catalogue text followed by the name of the pair, both
        // in the dialog's language.
        maximo->setText("1");
        QCOMPARE(Volver(d), Msg(52, kIngles) + "(numbers 2 and 3)");
    }

    // As in the sums, 0 stands for accepted values.
    void terminaciones_data() {
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<int>("mensaje");
        QTest::newRow("30-20") << "30"
                               << "20" << 55;
        // 45 is only the value the box starts with, not an upper limit.
        QTest::newRow("0-60 above 45 accepted") << "0"
                                                << "60" << 0;
        // With both boxes blank, the minimum is the one reported.
        QTest::newRow("blank minimum") << ""
                                       << "" << 53;
        QTest::newRow("blank maximum") << "5"
                                       << " " << 54;
        // The second character is the letter O, not a zero, so the maximum is not a number and
        // counts as missing.
        QTest::newRow("pasted text") << "1"
                                     << "4O" << 54;
    }
    void terminaciones() {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, mensaje);
        frmFiltroTERMINACIONES d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(Control<QLineEdit>(&d, "txtSumaTerminacionesMaximo")->text(), QString("45"));
        // Box names count from 0 and figures from 1, so chkFigura_6 is the figure 7 checked below.
        // The click ticks the filter at once, while the figure itself reaches config only on
        // closing.
        Clic(Control<QCheckBox>(&d, "chkFigura_6"));
        QVERIFY(activados[kTerminaciones]);
        Control<QLineEdit>(&d, "txtSumaTerminacionesMinimo")->setText(minimo);
        Control<QLineEdit>(&d, "txtSumaTerminacionesMaximo")->setText(maximo);
        const QString texto = Volver(d);
        if (mensaje == 0) {
            QCOMPARE(texto, QString());
            QCOMPARE(config.SumaTerminacionesMinimo, uint8_t(minimo.toInt()));
            QCOMPARE(config.SumaTerminacionesMaximo, uint8_t(maximo.toInt()));
            QVERIFY(config.FigurasTerminaciones.Permite(7));
        } else {
            QCOMPARE(texto, Msg(mensaje));
            // Figures are kept back until the check passes.
            QVERIFY(config.FigurasTerminaciones.Vacio());
            QCOMPARE(config.SumaTerminacionesMaximo, uint8_t(45));
        }
    }

    // The dialogs are never shown here: captions and tooltips must already be in the chosen
    // language when the constructor returns.
    void terminacionesTextosEnAmbosIdiomas() {
        for (int16_t idioma : {kEspanol, kIngles}) {
            frmFiltroTERMINACIONES d(config, activados, base, idioma, nullptr);
            const bool es = idioma == kEspanol;
            QCOMPARE(Control<QLabel>(&d, "lblTitTerminados_7")->text(),
                     es ? QString("Terminados en 7 :") : QString("Completions to 7 :"));
            QCOMPARE(Control<QLineEdit>(&d, "txtSumaTerminacionesMinimo")->toolTip(),
                     es ? QString::fromUtf8("Mínimo valor permitido 0(10,20,30,40,50)")
                        : QString("Minimum value 0(10,20,30,40,50)"));
            QCOMPARE(Control<QLabel>(&d, "lblTipoFigura_3")->text(), QString("3-2"));
            QCOMPARE(Control<QLabel>(&d, "lblTitFiguras")->text(),
                     es ? QString("FIGURAS") : QString("FIGURES"));
        }
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DialogosNumericosTest)
#include "dialogos_numericos_test.moc"
