// The holes of the guarantees window and their repair, through the real controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/combinatoria.h"
#include "core/formato.h"
#include "files/importacion_ascii.h"
#include "guarantees/frm_garantias_total.h"
#include "holes/frm_huecos.h"
#include "holes/huecos.h"
#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "main_window/panel_seleccion.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/separadores_sistema.h"
#include "servicios_prueba.h"

namespace {

// A base of `n` numbers (2, 4, ..., 2n; 1..50 for more than 25) with stars 3 and 9, and the
// given bets as current bets.
orbimalla::EstadoPrograma Estado(int n, const std::vector<std::array<uint8_t, 5>>& apuestas,
                                 int16_t idioma = 1) {
    orbimalla::EstadoPrograma e;
    e.Idioma = idioma;
    for (int i = 1; i <= n; ++i) e.base.MarcarNumero(n > 25 ? i : 2 * i, true);
    e.base.MarcarEstrella(3, true);
    e.base.MarcarEstrella(9, true);
    e.CargarNumerosBase();
    GenerarCombinaciones(n, 5, 5, e.TablaCondicionadas);
    e.NumApuestasCondicionadas = e.TablaCondicionadas.Filas();
    e.TablaReducidas.Redimensionar(static_cast<int32_t>(apuestas.size()), 7);
    for (std::size_t i = 0; i < apuestas.size(); ++i) {
        std::copy(apuestas[i].begin(), apuestas[i].end(), e.TablaReducidas.Fila(static_cast<int32_t>(i + 1)));
        e.TablaReducidas(static_cast<int32_t>(i + 1), 6) = 3;
        e.TablaReducidas(static_cast<int32_t>(i + 1), 7) = 9;
    }
    e.numApuestasReducidas = static_cast<int32_t>(apuestas.size());
    return e;
}

template <typename T>
T* Hijo(QWidget& w, const char* nombre) {
    auto* h = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!h) qFatal("no control %s", nombre);
    return h;
}

// Evaluates level 5 of the total system through the window's own button.
bool Evaluar(frmGarantiasTOTAL& f) {
    QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
    QTest::mouseClick(Hijo<QPushButton>(f, "cmdCalcularGarantias"), Qt::LeftButton);
    return fin.wait(20000);
}

// Opens the holes window at level J and runs `dentro` on it while it is open (it must close it).
void AbrirHuecos(frmGarantiasTOTAL& f, int J, const std::function<void(frmHuecos&)>& dentro) {
    Hijo<QComboBox>(f, "cboAciertosHuecos")->setCurrentIndex(J - 1);
    bool visto = false;
    QTimer::singleShot(0, &f, [&] {
        auto* h = f.findChild<frmHuecos*>();
        QVERIFY(h);
        visto = true;
        dentro(*h);
        if (h->isVisible()) h->Cerrar();
    });
    QTest::mouseClick(Hijo<QPushButton>(f, "cmdHuecos"), Qt::LeftButton);
    QVERIFY(visto);
}

int Cuenta(frmGarantiasTOTAL& f, int nivel) {
    return Hijo<QLabel>(
               f, nivel == 0 ? "lblApu0" : QStringLiteral("lblApu%1").arg(nivel + 1).toLatin1().constData())
        ->text()
        .toInt();
}

}  // namespace

class HuecosTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }
    void cleanup() { RestablecerServicios(); }

    // Before an evaluation there is nothing to list; after it, each level's holes are the
    // scenarios the table counts below it.
    void cuentaIgualALaTablaParaCadaNivel() {
        auto e = Estado(9, {{2, 4, 6, 8, 10}, {2, 4, 12, 14, 16}, {6, 8, 12, 16, 18}});
        frmGarantiasTOTAL f(e);
        f.show();
        QVERIFY(!Hijo<QPushButton>(f, "cmdHuecos")->isEnabled());
        QVERIFY(Evaluar(f));
        QVERIFY(Hijo<QPushButton>(f, "cmdHuecos")->isEnabled());
        auto* niveles = Hijo<QComboBox>(f, "cboAciertosHuecos");
        QCOMPARE(niveles->count(), 5);
        QCOMPARE(niveles->itemText(2), QString("menos de 3 aciertos"));
        for (int J = 1; J <= 5; ++J) {
            int esperados = 0;
            for (int nivel = 0; nivel < J; ++nivel) esperados += Cuenta(f, nivel);
            AbrirHuecos(f, J, [&](frmHuecos& h) {
                QCOMPARE(Hijo<QTableView>(h, "tblHuecos")->model()->rowCount(), esperados);
                QVERIFY(Hijo<QLabel>(h, "lblCuentaHuecos")
                            ->text()
                            .contains(QString("menos de %1 aciertos").arg(J)));
            });
        }
        f.Cerrar();
    }

    // The level offered first: the first one some scenario misses (the table's lowest row with
    // scenarios), or the target of the reduction behind the bets ("4 (n-1)": fewer than 4).
    void nivelPorDefecto() {
        for (int16_t tipo : {0, 1, 2}) {
            auto e = Estado(9, {{2, 4, 6, 8, 10}, {2, 4, 12, 14, 16}, {6, 8, 12, 16, 18}});
            e.ObjetivoReducidas.tipo = tipo;
            frmGarantiasTOTAL f(e);
            f.show();
            QVERIFY(Evaluar(f));
            int garantizado = 0;
            while (Cuenta(f, garantizado) == 0) ++garantizado;
            QVERIFY(garantizado < 5);
            const int esperado = tipo > 0 ? 5 - tipo - 1 : garantizado;
            QCOMPARE(Hijo<QComboBox>(f, "cboAciertosHuecos")->currentIndex(), esperado);
            f.Cerrar();
        }
    }

    // Sorting, both exports, a repair accepted: the window hands the new system to its owner.
    void exportarRepararYAceptar() {
        QTemporaryDir dir;
        auto e = Estado(8, {{2, 4, 6, 8, 10}, {6, 8, 10, 12, 14}});
        frmGarantiasTOTAL f(e);
        orbimalla::TablaApuestas recibido;
        f.AlAceptarReparacion = [&](orbimalla::TablaApuestas&& t) {
            e.TablaReducidas = std::move(t);
            e.numApuestasReducidas = e.TablaReducidas.Filas();
            recibido = e.TablaReducidas;
        };
        f.show();
        QVERIFY(Evaluar(f));
        const QString txt = dir.filePath("huecos.txt"), csv = dir.filePath("huecos.csv");
        AbrirHuecos(f, 4, [&](frmHuecos& h) {
            auto* tabla = Hijo<QTableView>(h, "tblHuecos");
            auto* m = tabla->model();
            const int filas = m->rowCount();
            QVERIFY(filas > 2);
            QCOMPARE(m->columnCount(), 6);
            QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QString("Aciertos"));

            ServicioDialogos::EncolarRuta(txt);
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdExportarASCII"), Qt::LeftButton);
            QFile f1(txt);
            QVERIFY(f1.open(QIODevice::ReadOnly));
            const auto leida = orbimalla::LeerApuestasASCIITexto(f1.readAll().toStdString(), 1);
            QCOMPARE(leida.leidas, filas);
            for (int r = 0; r < filas; ++r) {
                for (int c = 0; c < 5; ++c)
                    QCOMPARE(int(leida.apuestas(r + 1, c + 1)), m->index(r, c).data().toInt());
                QCOMPARE(int(leida.apuestas(r + 1, 6)), 3);  // the base's stars
                QCOMPARE(int(leida.apuestas(r + 1, 7)), 9);
            }
            ServicioDialogos::EncolarRuta(csv);
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdExportarCSV"), Qt::LeftButton);
            QFile f2(csv);
            QVERIFY(f2.open(QIODevice::ReadOnly));
            QCOMPARE(f2.readAll().count('\n'), filas + 1);

            // A click on a heading sorts by that column, the best match here.
            tabla->horizontalHeader()->setSortIndicator(5, Qt::DescendingOrder);
            for (int r = 1; r < filas; ++r)
                QVERIFY(m->index(r - 1, 5).data().toInt() >= m->index(r, 5).data().toInt());

            QVERIFY(!Hijo<QPushButton>(h, "cmdAceptar")->isEnabled());
            QSignalSpy fin(&h, &frmHuecos::ReparacionTerminada);
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdReparar"), Qt::LeftButton);
            QVERIFY(fin.wait(20000));
            QVERIFY2(Hijo<QLabel>(h, "lblDespues")->text().contains(", 0 huecos"),
                     qPrintable(Hijo<QLabel>(h, "lblDespues")->text()));
            QVERIFY(Hijo<QLabel>(h, "lblAntes")
                        ->text()
                        .startsWith("Antes: 2 apuestas, " + QString::number(filas)));
            QVERIFY(Hijo<QPushButton>(h, "cmdAceptar")->isEnabled());
            QVERIFY(!Hijo<QPushButton>(h, "cmdReparar")->isEnabled());
            QCOMPARE(Hijo<QProgressBar>(h, "barReparacion")->value(), 100);
            // Discarded, the offer is gone and a new repair can run; the second one is accepted.
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdDescartar"), Qt::LeftButton);
            QVERIFY(!Hijo<QPushButton>(h, "cmdAceptar")->isEnabled());
            QVERIFY(Hijo<QLabel>(h, "lblDespues")->text().isEmpty());
            QVERIFY(h.isVisible());
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdReparar"), Qt::LeftButton);
            QVERIFY(fin.wait(20000));
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdAceptar"), Qt::LeftButton);
            QVERIFY(!h.isVisible());
        });
        // The owner got the current bets followed by the added ones, stars left to it.
        QVERIFY(recibido.Filas() > 2);
        QCOMPARE(int(recibido(1, 1)), 2);
        QCOMPARE(int(recibido(2, 5)), 14);
        QCOMPARE(int(recibido(3, 6)), 0);
        QCOMPARE(Hijo<QLabel>(f, "lblTituloApuestas")->text(),
                 QString("Apuestas actuales : %1").arg(recibido.Filas()));
        // The old table is gone with the old system; the new one has no hole at 4.
        QVERIFY(!Hijo<QPushButton>(f, "cmdHuecos")->isEnabled());
        QVERIFY(Evaluar(f));
        QCOMPARE(Cuenta(f, 0) + Cuenta(f, 1) + Cuenta(f, 2) + Cuenta(f, 3), 0);
        f.Cerrar();
    }

    // A repair stopped by the button, or out of time, offers nothing. One bet against every draw
    // of 50 numbers leaves some two million holes at 3 hits: far more than a second's work.
    void pararYPlazo() {
        auto e = Estado(50, {{2, 4, 6, 8, 10}}, 2);
        frmGarantiasTOTAL f(e);
        f.show();
        QVERIFY(Evaluar(f));
        AbrirHuecos(f, 3, [&](frmHuecos& h) {
            QSignalSpy fin(&h, &frmHuecos::ReparacionTerminada);
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdReparar"), Qt::LeftButton);
            QVERIFY(!Hijo<QPushButton>(h, "cmdVolver")->isEnabled());
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdDetenerReparacion"), Qt::LeftButton);
            QVERIFY(fin.wait(20000));
            QCOMPARE(Hijo<QLabel>(h, "lblDespues")->text(),
                     QString("Repair stopped: no ticket has been added"));
            QVERIFY(!Hijo<QPushButton>(h, "cmdAceptar")->isEnabled());

            Hijo<QSpinBox>(h, "txtTiempo")->setValue(1);
            QTest::mouseClick(Hijo<QPushButton>(h, "cmdReparar"), Qt::LeftButton);
            QVERIFY(fin.wait(20000));
            QVERIFY(Hijo<QLabel>(h, "lblDespues")->text().startsWith("Time ran out"));
            QVERIFY(Hijo<QPushButton>(h, "cmdVolver")->isEnabled());
        });
        f.Cerrar();
    }

    // From the main window: a "4 (n-1)" reduction of 8 numbers with three stars ("2 (n)": three
    // pairs), its holes at 5 hits repaired and accepted. The repaired combinations become the
    // current bets with the star pairs attached, and the counters follow.
    void aceptadaEnLaVentanaPrincipal() {
        Form1 f;
        f.show();
        for (int k : {1, 4, 8, 15, 22, 30, 37, 45}) emit f.Seleccion()->lblNumero[k]->clic();
        for (int k : {0, 1, 2}) emit f.Seleccion()->lblEstrella[k]->clic();
        f.findChild<QComboBox*>("cboTipoReduccion")->setCurrentIndex(1);
        f.findChild<QCheckBox*>("chkActivarCiclos")->setChecked(false);
        QSignalSpy calculado(&f, &Form1::trabajoTerminado);
        f.CalcularCombinacion();
        QVERIFY(calculado.wait(20000));
        const int32_t antes = f.Estado().numApuestasReducidas;
        QVERIFY(antes > 0 && antes < 56);

        bool aceptado = false;
        QString antes_texto, titulo;
        QTimer::singleShot(0, &f, [&] {
            auto* g = qobject_cast<frmGarantiasTOTAL*>(QApplication::activeModalWidget());
            QVERIFY(g);
            QVERIFY(Evaluar(*g));
            AbrirHuecos(*g, 5, [&](frmHuecos& h) {
                QCOMPARE(Hijo<QTableView>(h, "tblHuecos")->model()->rowCount(), 56 - antes);
                QSignalSpy fin(&h, &frmHuecos::ReparacionTerminada);
                QTest::mouseClick(Hijo<QPushButton>(h, "cmdReparar"), Qt::LeftButton);
                QVERIFY(fin.wait(20000));
                antes_texto = Hijo<QLabel>(h, "lblAntes")->text();
                QTest::mouseClick(Hijo<QPushButton>(h, "cmdAceptar"), Qt::LeftButton);
                aceptado = true;
            });
            titulo = Hijo<QLabel>(*g, "lblTituloApuestas")->text();
            g->Cerrar();
        });
        f.findChild<QAction*>("menuGarantiasYPremios")->trigger();
        QVERIFY(aceptado);
        // Three star pairs: each combination is three bets of 2 euros.
        QCOMPARE(antes_texto,
                 QString("Antes: %1 apuestas, %2 huecos, coste ").arg(3 * antes).arg(56 - antes) +
                     QString::fromStdString(orbimalla::FormatoPrecio(3 * antes, SeparadoresSistema())));
        QCOMPARE(titulo, QString("Apuestas actuales : 56"));
        const auto& e = f.Estado();
        QCOMPARE(e.numApuestasReducidas, 56);
        QCOMPARE(e.NumParesEstrellas, 3);
        QCOMPARE(e.TablaReducidas.Filas(), 56 * 3);
        // All rows with pair 1 first, then pair 2, then pair 3, as after a calculation.
        QCOMPARE(int(e.TablaReducidas(1, 6)), 1);
        QCOMPARE(int(e.TablaReducidas(1, 7)), 2);
        QCOMPARE(int(e.TablaReducidas(57, 7)), 3);
        QCOMPARE(int(e.TablaReducidas(113, 6)), 2);
        QCOMPARE(Hijo<QLabel>(f, "lblApuestasReducidas")->text(), QString("56"));
        QCOMPARE(Hijo<QLineEdit>(f, "txtTOTALReducidasAUX")->text(), QString("168"));
    }
};

QTEST_MAIN(HuecosTest)
#include "huecos_test.moc"
