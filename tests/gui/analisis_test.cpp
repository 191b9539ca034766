#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "analysis/frm_analisis.h"
#include "charts/grafico_barras.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"
#include "servicios_prueba.h"

namespace {

// Three bets, all with the stars 1 and 2: number 1 in every bet, 2 in one, 50 in none.
orbimalla::EstadoPrograma EstadoTresApuestas(int16_t idioma = 1) {
    orbimalla::EstadoPrograma e;
    e.Idioma = idioma;
    const uint8_t filas[3][7] = {{1, 2, 3, 4, 5, 1, 2}, {1, 6, 7, 8, 9, 1, 2}, {1, 10, 11, 12, 13, 1, 2}};
    e.TablaReducidas.Redimensionar(3, 7);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) e.TablaReducidas(r + 1, c + 1) = filas[r][c];
    e.numApuestasReducidas = 3;
    return e;
}

template <typename T>
T* Hijo(QWidget& w, const QString& nombre) {
    auto* h = w.findChild<T*>(nombre);
    if (!h) qFatal("no control %s", qPrintable(nombre));
    return h;
}

QString Valor(frmAnalisis& f, const QString& nombre) {
    return Hijo<QLabel>(f, nombre)->text();
}

// Opens the window and waits for its counts, made off the window's thread.
bool Abrir(frmAnalisis& f) {
    QSignalSpy contado(&f, &frmAnalisis::recuentoTerminado);
    f.show();
    return contado.count() == 1 || contado.wait(10000);
}

QString Decimal() {
    return QString::fromStdString(SeparadoresSistema().decimal);
}

}  // namespace

class AnalisisTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        AbrirDocumento::Registrar(true);
    }
    void cleanup() { RestablecerServicios(); }

    void cuentasYPorcentajes() {
        auto e = EstadoTresApuestas();
        frmAnalisis f(e);
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        QCOMPARE(f.windowTitle(), QString("ANALISIS"));
        auto* cambio = Hijo<QPushButton>(f, "cmdSwitch");
        QCOMPARE(cambio->text(), QString("%"));
        QCOMPARE(Valor(f, "lblN_0"), QString("3"));
        QCOMPARE(Valor(f, "lblN_1"), QString("1"));
        QCOMPARE(Valor(f, "lblE_0"), QString("3"));
        QVERIFY(Valor(f, "lblN_49").isEmpty());
        QVERIFY(Hijo<QLabel>(f, "lblN_49")->styleSheet().contains("white"));
        QVERIFY(Hijo<QLabel>(f, "lblN_0")->styleSheet().contains("#ffffc0"));

        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(cambio->text(), QString("Nº"));
        QCOMPARE(Valor(f, "lblN_0"), QString("100 %"));
        QCOMPARE(Valor(f, "lblN_1"), QString("33") + Decimal() + "33 %");
        QCOMPARE(Valor(f, "lblE_1"), QString("100 %"));
        QVERIFY(Valor(f, "lblN_49").isEmpty());
        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(Valor(f, "lblN_1"), QString("1"));

        // The bar charts show the same counts.
        auto* numeros = Hijo<GraficoBarras>(f, "graficoNumeros");
        auto* estrellas = Hijo<GraficoBarras>(f, "graficoEstrellas");
        QCOMPARE(numeros->Series().size(), 1);
        QCOMPARE(numeros->Series()[0].valores.size(), 50);
        QCOMPARE(numeros->Series()[0].valores[0], 3.0);
        QCOMPARE(numeros->Series()[0].valores[1], 1.0);
        QCOMPARE(numeros->Series()[0].valores[49], 0.0);
        QCOMPARE(estrellas->Series()[0].valores.size(), 11);
        QCOMPARE(estrellas->Series()[0].valores[1], 3.0);
        // Counts of 3 at most: the axis ticks 0, 1, 2, 3, never a fraction; the labels are
        // readable (7 points or more, not about 7 pixels).
        QCOMPARE(numeros->TextosEscala(), QStringList({"0", "1", "2", "3"}));
        QVERIFY(numeros->PuntosCategorias() >= 7);

        // "%" turns the charts to percentages of the bets as well, and "Nº" back to counts.
        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(numeros->Series()[0].valores[0], 100.0);
        QVERIFY(std::abs(numeros->Series()[0].valores[1] - 100.0 / 3) < 1e-9);
        QCOMPARE(estrellas->Series()[0].valores[0], 100.0);
        QCOMPARE(numeros->TextosEscala().last(), QString("100 %"));
        QCOMPARE(numeros->TextosEscala().first(), QString("0 %"));
        // A bar tells its number and value under the pointer.
        auto consejo = [&](int categoria) {
            const QPoint centro = numeros->RectanguloBarra(0, categoria).center().toPoint();
            QHelpEvent ayuda(QEvent::ToolTip, centro, numeros->mapToGlobal(centro));
            QApplication::sendEvent(numeros, &ayuda);
            return QToolTip::text();
        };
        QTRY_COMPARE(consejo(1), QString("2: 33") + Decimal() + "33 %");
        QTest::mouseClick(cambio, Qt::LeftButton);
        QCOMPARE(numeros->Series()[0].valores[1], 1.0);
        QCOMPARE(numeros->TextosEscala().last(), QString("3"));
        QTRY_COMPARE(consejo(0), QString("1: 3"));
        QVERIFY(numeros->RectanguloBarra(0, 49).isNull());  // no bet has 50: no bar
        f.Cerrar();

        // Every opening counts the bets again, off the window's thread, and starts on counts; the
        // buttons that need the counts wait for them.
        e.TablaReducidas(1, 2) = 50;
        QSignalSpy contado(&f, &frmAnalisis::recuentoTerminado);
        f.show();
        QVERIFY(f.Contando());
        QVERIFY(!cambio->isEnabled());
        QVERIFY(!Hijo<QPushButton>(f, "cmdVerParejas")->isEnabled());
        QVERIFY(!Hijo<QToolButton>(f, "cmdVerAnalisis")->isEnabled());
        QVERIFY(contado.wait(10000));
        QVERIFY(cambio->isEnabled());
        QCOMPARE(cambio->text(), QString("%"));
        QCOMPARE(Valor(f, "lblN_49"), QString("1"));
        QVERIFY(Valor(f, "lblN_1").isEmpty());
        f.Cerrar();
    }

    // The headings of the pairs list start where its columns start.
    void cabecerasSobreLasColumnasDeParejas() {
        auto e = EstadoTresApuestas();
        frmAnalisis f(e);
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdVerParejas"), Qt::LeftButton);
        auto* lista = Hijo<QPlainTextEdit>(f, "txtParejas");
        const QFontMetrics fm(lista->font());
        // Where a character of the first line starts, in the panel's coordinates.
        auto columna = [&](int caracter) {
            QTextCursor c(lista->document());
            c.setPosition(caracter);
            return lista->viewport()
                ->mapTo(Hijo<QFrame>(f, "picParejasEstrellas"), lista->cursorRect(c).topLeft())
                .x();
        };
        auto inicio = [&](const char* cabecera) { return Hijo<QLabel>(f, cabecera)->geometry().left(); };
        // "01. 01 - 02: 3": number at 0, pair at 4, times at 13.
        QVERIFY(std::abs(inicio("lblParNumero") - columna(0)) <= 2);
        QVERIFY2(std::abs(inicio("lblParPareja") - columna(4)) <= 2,
                 qPrintable(QString("%1 %2").arg(inicio("lblParPareja")).arg(columna(4))));
        QVERIFY(std::abs(inicio("lblParVeces") - columna(13)) <= 2);
        f.Cerrar();
    }

    void parejasDeEstrellas() {
        auto e = EstadoTresApuestas(2);
        frmAnalisis f(e);
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        auto* panel = Hijo<QFrame>(f, "picParejasEstrellas");
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdVerParejas"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(Hijo<QPlainTextEdit>(f, "txtParejas")->toPlainText(), QString("01. 01 - 02: 3"));
        QCOMPARE(Hijo<QPushButton>(f, "cmdCerrar")->text(), QString("&Close"));
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdCerrar"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        f.Cerrar();
    }

    // Every star and every number keeps its label under its bar, with the pairs panel open or not,
    // and the panel takes a place of its own beside the charts instead of covering them.
    void etiquetasYParejasSinTaparLosGraficos_data() {
        QTest::addColumn<int>("pool");
        QTest::newRow("11 estrellas") << 11;
        QTest::newRow("12 estrellas") << 12;
    }
    void etiquetasYParejasSinTaparLosGraficos() {
        QFETCH(int, pool);
        auto e = EstadoTresApuestas();
        e.reglas.Estrellas = pool;
        frmAnalisis f(e);
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        auto* numeros = Hijo<GraficoBarras>(f, "graficoNumeros");
        auto* estrellas = Hijo<GraficoBarras>(f, "graficoEstrellas");
        auto* panel = Hijo<QFrame>(f, "picParejasEstrellas");
        QStringList todas, cincuenta;
        for (int k = 1; k <= pool; ++k) todas << QString::number(k);
        for (int k = 1; k <= 50; ++k) cincuenta << QString::number(k);
        auto enVentana = [&](QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
        for (bool abierto : {false, true}) {
            if (abierto) QTest::mouseClick(Hijo<QPushButton>(f, "cmdVerParejas"), Qt::LeftButton);
            QTRY_COMPARE(panel->isVisible(), abierto);
            QTest::qWait(20);  // the layout places the panel
            QCOMPARE(estrellas->EtiquetasVisibles(), todas);
            QCOMPARE(numeros->EtiquetasVisibles(), cincuenta);
            if (abierto) {
                QVERIFY(!enVentana(panel).intersects(enVentana(numeros)));
                QVERIFY(!enVentana(panel).intersects(enVentana(estrellas)));
                QVERIFY(f.rect().contains(enVentana(panel)));
            }
        }
        f.Cerrar();
    }

    // The report carries what the labels show: counts, or percentages after the switch.
    void informeSegunModo() {
        QTemporaryDir dir;
        auto e = EstadoTresApuestas();
        frmAnalisis f(e);
        f.FijarCarpetaInformes(dir.path());
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        auto leer = [&] {
            QFile informe(QDir(dir.path()).filePath("ORBIMA_ANALISIS.txt"));
            if (!informe.open(QIODevice::ReadOnly)) return QString();
            return QString::fromUtf8(informe.readAll());
        };
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerAnalisis"), Qt::LeftButton);
        QString texto = leer();
        QVERIFY(texto.startsWith("ORBIMA ANALISIS:\r\n"));
        QVERIFY(texto.contains("\r\n1 3         "));
        QVERIFY(texto.contains(" 50 --        "));
        QCOMPARE(AbrirDocumento::Abiertos().size(), 1);
        QVERIFY(AbrirDocumento::Abiertos()[0].endsWith("ORBIMA_ANALISIS.txt"));

        QTest::mouseClick(Hijo<QPushButton>(f, "cmdSwitch"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerAnalisis"), Qt::LeftButton);
        texto = leer();
        QVERIFY(texto.contains("\r\n1 100 %     "));
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        f.Cerrar();
    }

    void informeQueNoSePuedeEscribir() {
        QTemporaryDir dir;
        QFile bloqueo(dir.filePath("fichero"));
        QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        bloqueo.close();
        auto e = EstadoTresApuestas();
        frmAnalisis f(e);
        f.FijarCarpetaInformes(bloqueo.fileName());  // a file where the folder should be
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        QTest::mouseClick(Hijo<QToolButton>(f, "cmdVerAnalisis"), Qt::LeftButton);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith(
            "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("));
        QVERIFY(AbrirDocumento::Abiertos().isEmpty());
        f.Cerrar();
    }

    void soloSeCierraConVolver() {
        auto e = EstadoTresApuestas();
        frmAnalisis f(e);
        f.publicApuestasAnalizar = 3;
        QVERIFY(Abrir(f));
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QTest::mouseClick(Hijo<QPushButton>(f, "cmdVolver"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        // Escape is "Volver".
        QVERIFY(Abrir(f));
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(AnalisisTest)
#include "analisis_test.moc"
