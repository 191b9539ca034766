// The bets printed through the system's print path to a real print queue that writes PDF files:
// what comes out of the queue holds every bet, in order, on the pages the program lays out.
// It needs a print server with such a queue (scripts/cups-prueba.sh starts a private one):
// ORBIMALLA_COLA_CUPS names the queue, ORBIMALLA_SALIDA_CUPS the folder its PDF files land in.
#include <QPrinterInfo>
#include <QtTest>
#include <QtWidgets>

#include "bets/impresion_apuestas.h"
#include "bets/salida_apuestas_qt.h"
#include "files/salida_apuestas.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_impresion.h"

namespace {

// The text of a PDF, one entry a page, in the order it was drawn.
QStringList TextoPdf(const QString& ruta) {
    QProcess p;
    p.start("pdftotext", {"-raw", "-enc", "UTF-8", ruta, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// The first PDF in `carpeta` that reads whole (the queue writes it while the job runs).
QString EsperarPdf(const QString& carpeta, int segundos) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < segundos * 1000) {
        QDirIterator it(carpeta, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext()) {
            const QString pdf = it.next();
            QProcess info;
            info.start("pdfinfo", {pdf});
            if (info.waitForFinished(30000) && info.exitCode() == 0) return pdf;
        }
        QTest::qWait(250);
    }
    return {};
}

QString Simplificado(QString s) {
    return " " + s.simplified() + " ";
}

}  // namespace

class ImpresoraTest : public QObject {
    Q_OBJECT
    QTemporaryDir configuracion_;

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion_.path()));
        if (qEnvironmentVariableIsEmpty("ORBIMALLA_COLA_CUPS") ||
            qEnvironmentVariableIsEmpty("ORBIMALLA_SALIDA_CUPS"))
            QSKIP(
                "No print queue given (ORBIMALLA_COLA_CUPS, ORBIMALLA_SALIDA_CUPS): scripts/cups-prueba.sh "
                "runs "
                "this test against a private print server");
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // 10 numbers, 2 stars: 252 bets in 51 tickets, sent to the queue as the player would.
    void apuestasImpresas() {
        const QString cola = qEnvironmentVariable("ORBIMALLA_COLA_CUPS");
        const QString salida = qEnvironmentVariable("ORBIMALLA_SALIDA_CUPS");
        QVERIFY2(!QPrinterInfo::printerInfo(cola).isNull(),
                 qPrintable("The print system does not offer " + cola));
        QVERIFY2(EsperarPdf(salida, 0).isEmpty(), "The output folder already holds a PDF");

        Form1 f;
        f.show();
        for (int n : {3, 7, 11, 16, 22, 29, 33, 40, 46, 49})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n - 1)), Qt::LeftButton);
        for (int e : {2, 11})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e - 1)), Qt::LeftButton);
        QSignalSpy fin(&f, &Form1::trabajoTerminado);
        QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
        QVERIFY(fin.count() > 0 || fin.wait(20000));
        const orbimalla::TablaApuestas& t = f.Estado().TablaReducidas;
        QCOMPARE(t.Filas(), 252);

        // The pages the program lays the copy out on (A4, as the saved PDF).
        SalidaApuestas s(&f, t, f.DatosImpresionActuales(), orbimalla::kEspanol, nullptr);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QPdfWriter hoja(&b);
        PrepararPagina(hoja);
        int paginas = 0;
        {
            QPainter p(&hoja);
            paginas = PintarImpresion(p, QSizeF(hoja.width(), hoja.height()), hoja.logicalDpiY(),
                                      s.Contenido(), [&] { hoja.newPage(); });
        }
        QCOMPARE(paginas, 3);

        ServicioImpresion::EncolarImpresora(cola);
        QTest::mouseClick(f.findChild<QWidget*>("imgImprimirApuestas"), Qt::LeftButton);
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());

        const QString pdf = EsperarPdf(salida, 120);
        QVERIFY2(!pdf.isEmpty(), "The queue wrote no PDF within two minutes");
        const QStringList texto = TextoPdf(pdf);
        QCOMPARE(texto.size(), paginas);
        QVERIFY(texto[0].contains("ORBIMALLA - Apuestas del sistema"));

        // Every bet, numbered, on the page the program put it on and after the one before it.
        const int digitos = QString::number(t.Filas()).size();
        int pagina = 0;
        qsizetype desde = 0;
        QString actual = Simplificado(texto[0]);
        for (int32_t fila = 1; fila <= t.Filas(); ++fila) {
            const QString linea = Simplificado(QString::number(fila).rightJustified(digitos) + "  " +
                                               QString::fromStdString(orbimalla::TextoApuesta(t.Fila(fila))));
            qsizetype en = actual.indexOf(linea, desde);
            while (en < 0 && pagina + 1 < texto.size()) {
                actual = Simplificado(texto[++pagina]);
                desde = 0;
                en = actual.indexOf(linea, desde);
            }
            QVERIFY2(en >= 0, qPrintable(QString("Bet %1 missing or out of order: %2").arg(fila).arg(linea)));
            desde = en + linea.size() - 1;
        }
        // The last bet on the last page, and each page's footer.
        QCOMPARE(pagina, paginas - 1);
        for (int k = 0; k < paginas; ++k)
            QVERIFY2(texto[k].contains(QString("%1 de %2").arg(k + 1).arg(paginas)), qPrintable(texto[k]));
    }
};

QTEST_MAIN(ImpresoraTest)
#include "impresora_test.moc"
