// The final system's outlets from the main window: the bets window (sorting, copying), the bet
// file the import reads back, CSV, the PDF and the printer, in tickets of five.
#include <QtTest>
#include <QtWidgets>

#include "bets/frm_apuestas.h"
#include "bets/impresion_apuestas.h"
#include "bets/salida_apuestas_qt.h"
#include "files/importacion_ascii.h"
#include "main_window/form1.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_impresion.h"
#include "platform/rutas_qt.h"
#include "servicios_prueba.h"

namespace {

void Marcar(Form1& f, std::initializer_list<int> numeros, std::initializer_list<int> estrellas) {
    for (int n : numeros)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(n - 1)), Qt::LeftButton);
    for (int e : estrellas)
        QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(e - 1)), Qt::LeftButton);
}

// "Calcular" with the default options (no reduction): every combination gets every star pair.
bool Calcular(Form1& f) {
    QSignalSpy fin(&f, &Form1::trabajoTerminado);
    QTest::mouseClick(f.findChild<QWidget*>("lblCalcular"), Qt::LeftButton);
    return fin.count() > 0 || fin.wait(20000);
}

QStringList Lineas(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

int PaginasPdf(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF-")) return -1;
    // Page objects ("/Type /Page"), not the page tree ("/Type /Pages").
    int n = 0;
    auto it = QRegularExpression("/Type\\s*/Page(?![a-zA-Z])").globalMatch(QString::fromLatin1(pdf));
    for (; it.hasNext(); it.next()) ++n;
    return n;
}

// A paint device that keeps every text drawn on it, page by page: what the printed copy says.
class Grabadora : public QPaintEngine {
  public:
    QList<QStringList> paginas{{}};
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& t) override { paginas.last() << t.text(); }
    Type type() const override { return User; }
};

// The page of the PDF writer, with the same layout, recording instead of drawing.
class HojaA4 : public QPaintDevice {
  public:
    Grabadora motor;
    int ancho, alto, dpi;
    HojaA4() {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&b);
        PrepararPagina(pdf);
        ancho = pdf.width();
        alto = pdf.height();
        dpi = pdf.logicalDpiY();
    }
    QPaintEngine* paintEngine() const override { return const_cast<Grabadora*>(&motor); }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return ancho;
            case PdmHeight:
                return alto;
            case PdmWidthMM:
                return int(ancho * 25.4 / dpi);
            case PdmHeightMM:
                return int(alto * 25.4 / dpi);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }
};

QString Apuesta(const orbimalla::TablaApuestas& t, int f) {
    const uint8_t* a = t.Fila(f);
    return QString::asprintf("%02d %02d %02d %02d %02d  %02d %02d", a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
}

}  // namespace

class ApuestasTest : public QObject {
    Q_OBJECT
    // The settings file in a folder of this run's own: other test programs may run at the same time.
    QTemporaryDir configuracion_;

  private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion_.path())); }

    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    }

    // Nothing calculated yet: message 2 from every entry, no dialog.
    void sinApuestas() {
        Form1 f;
        f.show();
        QTest::mouseClick(f.findChild<QWidget*>("imgApuestas"), Qt::LeftButton);
        f.findChild<QAction*>("menuGuardarApuestas")->trigger();
        QTest::mouseClick(f.findChild<QWidget*>("imgImprimirApuestas"), Qt::LeftButton);
        QCOMPARE(CuadroMensaje::Mostrados().size(), 3);
        for (const auto& m : CuadroMensaje::Mostrados())
            QCOMPARE(m.texto, QString("ERROR: No hay apuestas generadas"));
        QVERIFY(ServicioDialogos::Mostrados().isEmpty());
        QVERIFY(ServicioImpresion::Titulos().isEmpty());
    }

    // 6 numbers and stars 2, 5, 9 of type "2 (n)": 6 combinations x 3 pairs = 18 bets.
    void ventanaOrdenaYCopia() {
        Form1 f;
        f.show();
        Marcar(f, {3, 8, 15, 22, 41, 44}, {2, 5, 9});
        QVERIFY(Calcular(f));
        QCOMPARE(f.Estado().TablaReducidas.Filas(), 18);

        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmApuestas*>(QApplication::activeModalWidget());
            if (!v) return;
            // A failed check returns early: the window must close anyway.
            const auto cerrar = qScopeGuard([v] { v->accept(); });
            auto* tabla = v->findChild<QTableView*>("tblApuestas");
            auto* m = tabla->model();
            QCOMPARE(m->rowCount(), 18);
            QCOMPARE(v->windowTitle(), QString("Apuestas del sistema"));
            QVERIFY(v->findChild<QLabel*>("lblTotales")->text().contains("Apuestas: 18"));
            QVERIFY(v->findChild<QLabel*>("lblTotales")->text().contains("36"));
            QCOMPARE(m->headerData(6, Qt::Horizontal).toString(), QString("E1"));
            // Sorted by the second star, descending, through the header: ties keep the system's order.
            QTest::mouseClick(tabla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(tabla->columnViewportPosition(7) + 5, 5));
            if (tabla->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder)
                QTest::mouseClick(tabla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                                  QPoint(tabla->columnViewportPosition(7) + 5, 5));
            QCOMPARE(m->index(0, 7).data().toString(), QString("09"));
            QCOMPARE(m->index(17, 7).data().toString(), QString("05"));
            QCOMPARE(m->index(0, 0).data().toInt(), 7);   // pair (2,9) starts at bet 7
            QCOMPARE(m->index(6, 0).data().toInt(), 13);  // then (5,9)
            tabla->selectRow(0);
            tabla->selectionModel()->select(m->index(17, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QTest::mouseClick(v->findChild<QPushButton*>("cmdCopiar"), Qt::LeftButton);
            const auto& t = f.Estado().TablaReducidas;
            // The first and the last row as shown: bet 7, then bet 6 (the last of pair (2,5)).
            const uint8_t* a7 = t.Fila(7);
            const uint8_t* a6 = t.Fila(6);
            QCOMPARE(QApplication::clipboard()->text(),
                     QString::asprintf("%02d %02d %02d %02d %02d %02d %02d\n", a7[0], a7[1], a7[2], a7[3],
                                       a7[4], a7[5], a7[6]) +
                         QString::asprintf("%02d %02d %02d %02d %02d %02d %02d\n", a6[0], a6[1], a6[2], a6[3],
                                           a6[4], a6[5], a6[6]));
            visto = true;
        });
        QTest::mouseClick(f.findChild<QWidget*>("imgApuestas"), Qt::LeftButton);
        QVERIFY(visto);

        // In English from the menu.
        QTest::mouseClick(f.findChild<QWidget*>("imgInglaterra"), Qt::LeftButton);
        QString titulo, estrella, totales, boton;
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmApuestas*>(QApplication::activeModalWidget());
            if (!v) return;
            titulo = v->windowTitle();
            estrella = v->findChild<QTableView*>()->model()->headerData(6, Qt::Horizontal).toString();
            totales = v->findChild<QLabel*>("lblTotales")->text();
            boton = v->findChild<QPushButton*>("cmdGuardarApuestas")->text();
            v->accept();
        });
        f.findChild<QAction*>("menuVerApuestas")->trigger();
        QCOMPARE(titulo, QString("Bets of the system"));
        QCOMPARE(estrella, QString("S1"));
        QVERIFY(totales.startsWith("Combinations: 6   Bets: 18   Cost: 36"));
        QCOMPARE(boton, QString("Save bets"));
    }

    // The saved bet file is read back by the import as the very same bets; CSV by its name; a
    // failed write is message 7 with the reason and leaves no file.
    void guardarYReimportar() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        Marcar(f, {1, 7, 12, 19, 26, 33, 40}, {1, 4, 11});
        QVERIFY(Calcular(f));
        const orbimalla::TablaApuestas& t = f.Estado().TablaReducidas;
        QCOMPARE(t.Filas(), 21 * 3);

        const QString ruta = dir.filePath("sistema.txt");
        ServicioDialogos::EncolarRuta(ruta);
        f.findChild<QAction*>("menuGuardarApuestas")->trigger();
        QCOMPARE(ServicioDialogos::Mostrados().last().titulo, QString("Guardar apuestas"));
        QCOMPARE(ServicioDialogos::Mostrados().last().nombre, QString("apuestas.txt"));
        const orbimalla::LecturaASCII l =
            orbimalla::LeerApuestasASCII(RutaDesdeQString(ruta), orbimalla::kEspanol);
        QCOMPARE(int(l.estado), int(orbimalla::LecturaASCII::Estado::Completa));
        QCOMPARE(l.leidas, t.Filas());
        for (int32_t r = 1; r <= t.Filas(); ++r)
            for (int c = 1; c <= 7; ++c) QCOMPARE(int(l.apuestas(r, c)), int(t(r, c)));

        const QString csv = dir.filePath("sistema.CSV");
        ServicioDialogos::EncolarRuta(csv);
        QTest::mouseClick(f.findChild<QWidget*>("imgGuardarApuestas"), Qt::LeftButton);
        const QStringList filas = Lineas(csv);
        QCOMPARE(filas.size(), t.Filas() + 1);
        QCOMPARE(filas[0], QString("N1,N2,N3,N4,N5,E1,E2"));
        QCOMPARE(filas[1], QString("1,7,12,19,26,1,4"));

        const QString mala = dir.filePath("no/existe/sistema.txt");
        ServicioDialogos::EncolarRuta(mala);
        f.findChild<QAction*>("menuGuardarApuestas")->trigger();
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(
            CuadroMensaje::Mostrados()[0].texto.startsWith("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION ("));
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.endsWith(")"));
        QCOMPARE(CuadroMensaje::Mostrados()[0].estilo, orbimalla::EstiloMensaje::Error);
        QVERIFY(!QFile::exists(mala));
        QVERIFY(CuadroMensaje::Mostrados().size() == 1);
    }

    // A system of thousands of pages is drawn on a worker thread: the window's event loop keeps
    // running and its progress moves while the file is made, the file has every page, and a stop
    // leaves the file that was there untouched and says why nothing was saved.
    void pdfGrandeEnSegundoPlano() {
        QTemporaryDir dir;
        QWidget ventana;
        ventana.show();
        // 60000 bets: 12000 tickets of five, hundreds of pages.
        orbimalla::TablaApuestas t(60000, 7);
        for (int32_t fila = 1; fila <= t.Filas(); ++fila)
            for (int c = 1; c <= 7; ++c)
                t(fila, c) = static_cast<uint8_t>(c <= 5 ? 10 * (c - 1) + 1 + fila % 9 : c - 5);
        orbimalla::DatosImpresion datos;
        datos.nombreBase = "grande.xml";

        // Ticks of the event loop while the save runs, and the largest progress the window showed.
        int ticks = 0, mayorAvance = 0;
        bool detener = false;
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            ++ticks;
            auto* progreso = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!progreso || progreso->objectName() != "frmProgresoPdf") return;
            const int avance = progreso->findChild<QProgressBar*>("barProgresoPdf")->value();
            mayorAvance = std::max(mayorAvance, avance);
            auto* boton = progreso->findChild<QPushButton*>("cmdDetenerPdf");
            if (detener && avance > 0 && boton->isEnabled()) QTest::mouseClick(boton, Qt::LeftButton);
        });
        reloj.start(5);

        const QString pdf = dir.filePath("grande.pdf");
        ServicioDialogos::EncolarRuta(pdf);
        QElapsedTimer cronometro;
        cronometro.start();
        QVERIFY(SalidaApuestas(&ventana, t, datos, orbimalla::kEspanol, nullptr).GuardarPdf());
        qInfo("60000-bet PDF: %lld ms, %d ticks of the event loop",
              static_cast<long long>(cronometro.elapsed()), ticks);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY(mayorAvance > 0);
        // Every page of the layout, counted by painting it again on a page that only records.
        HojaA4 hoja;
        int paginas;
        {
            QPainter p(&hoja);
            const SalidaApuestas s(&ventana, t, datos, orbimalla::kEspanol, nullptr);
            paginas = PintarImpresion(p, QSizeF(hoja.width(), hoja.height()), hoja.dpi, s.Contenido(),
                                      [&] { hoja.motor.paginas.append(QStringList()); });
        }
        // Hundreds of pages whatever the face: about 500 with the Linux fonts, fewer with Tahoma.
        QVERIFY2(paginas > 200, qPrintable(QString::number(paginas)));
        QCOMPARE(PaginasPdf(pdf), paginas);
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());

        // Stopped halfway: the complete file from before stays as it was.
        QFile viejo(pdf);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        const QByteArray antes = viejo.readAll();
        viejo.close();
        detener = true;
        mayorAvance = 0;
        ServicioDialogos::EncolarRuta(pdf);
        QVERIFY(!SalidaApuestas(&ventana, t, datos, orbimalla::kEspanol, nullptr).GuardarPdf());
        QVERIFY(mayorAvance > 0 && mayorAvance < 100);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QVERIFY(viejo.readAll() == antes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"grande.pdf"});  // no temporary left
        QCOMPARE(CuadroMensaje::Mostrados().size(), 1);
        QVERIFY(CuadroMensaje::Mostrados()[0].texto.startsWith("Detenido: no se ha guardado el PDF"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // 10 numbers, 2 stars: 252 bets, 51 tickets. The PDF and the printer give the same pages;
    // what is painted on them: the heading on page 1, every bet once and in order, five a ticket.
    void pdfEImpresora() {
        QTemporaryDir dir;
        Form1 f;
        f.show();
        Marcar(f, {2, 5, 9, 14, 20, 27, 31, 38, 44, 50}, {3, 8});
        f.findChild<QCheckBox*>("chkFiltros_4")->setChecked(true);  // on, with nothing to reject
        QVERIFY(Calcular(f));
        const orbimalla::TablaApuestas& t = f.Estado().TablaReducidas;
        QCOMPARE(t.Filas(), 252);

        const QString pdf = dir.filePath("sistema.pdf");
        ServicioDialogos::EncolarRuta(pdf);
        f.findChild<QAction*>("menuGuardarApuestasPdf")->trigger();
        const int paginas = PaginasPdf(pdf);
        // How many tickets an A4 page holds follows the face's line height (three pages with the
        // Linux fonts, two with Windows' Tahoma); 51 tickets never fit on one. The same count from
        // the printer and from the pages painted below, and every bet on them, are checked next.
        QVERIFY2(paginas >= 2, qPrintable(QString::number(paginas)));

        const QString impresa = dir.filePath("impresora.pdf");
        ServicioImpresion::EncolarRespuesta(impresa);
        QTest::mouseClick(f.findChild<QWidget*>("imgImprimirApuestas"), Qt::LeftButton);
        QCOMPARE(ServicioImpresion::Titulos(), QStringList{"Imprimir apuestas"});
        QCOMPARE(PaginasPdf(impresa), paginas);
        ServicioImpresion::EncolarRespuesta(QString());  // cancelled: nothing printed
        f.findChild<QAction*>("menuImprimirApuestas")->trigger();
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());

        HojaA4 hoja;
        {
            QPainter p(&hoja);
            SalidaApuestas s(&f, t, f.DatosImpresionActuales(), orbimalla::kEspanol, nullptr);
            const int pintadas =
                PintarImpresion(p, QSizeF(hoja.width(), hoja.height()), hoja.dpi, s.Contenido(),
                                [&] { hoja.motor.paginas.append(QStringList()); });
            QCOMPARE(pintadas, paginas);
        }
        const QList<QStringList>& textos = hoja.motor.paginas;
        QCOMPARE(textos.size(), paginas);
        const QString primera = textos[0].join('\n');
        QVERIFY(primera.contains("ORBIMALLA - Apuestas del sistema"));
        QVERIFY(primera.contains("Fecha: " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        QVERIFY(primera.contains("Base: Sin guardar.xml"));
        QVERIFY(primera.contains("Números: 2 5 9 14 20 27 31 38 44 50"));
        QVERIFY(primera.contains("Filtros: Pares e Impares"));
        QVERIFY(primera.contains("Apuestas: 252"));
        QVERIFY(primera.contains("504,00 Euros"));

        int siguiente = 1;
        int boletos = 0;
        for (int k = 0; k < paginas; ++k) {
            int enBoleto = 0;
            for (const QString& s : textos[k]) {
                if (s.startsWith("Boleto ")) {
                    QCOMPARE(s, QString("Boleto %1").arg(++boletos));
                    enBoleto = 0;
                } else if (siguiente <= t.Filas() &&
                           s == QString("%1  %2").arg(siguiente, 3).arg(Apuesta(t, siguiente))) {
                    QVERIFY(++enBoleto <= 5);
                    ++siguiente;
                }
            }
            QCOMPARE(textos[k].last(), QString("Página %1 de %2").arg(k + 1).arg(paginas));
        }
        QCOMPARE(siguiente, t.Filas() + 1);
        QCOMPARE(boletos, 51);
    }
};

QTEST_MAIN(ApuestasTest)
#include "apuestas_test.moc"
