// The background jobs: the Trabajo helper on its own, then every window's job run to its end and
// stopped by closing its window. Built with ThreadSanitizer this is the test that must stay clean.
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include "analysis/frm_analisis.h"
#include "checker/frm_escrutar.h"
#include "guarantees/frm_garantias_total.h"
#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "par_http.h"
#include "platform/abrir_documento.h"
#include "platform/abrir_url.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/hilos_trabajo.h"
#include "platform/trabajo.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "reduction/frm_ventana_proceso.h"
#include "servicios_prueba.h"
#include "sistema_completo.h"

namespace {

// Every five-number combination once, with stars 1 and 2: the largest file an import can hold
// without repeats (2,118,760 bets, 16 bytes a line).
QString FicheroTodasLasApuestas(const QTemporaryDir& dir) {
    const QString ruta = dir.filePath("todas.txt");
    std::FILE* f = std::fopen(QFile::encodeName(ruta).constData(), "wb");
    if (!f) qFatal("cannot write %s", qPrintable(ruta));
    char linea[64];
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        std::snprintf(linea, sizeof linea, "%02d%02d%02d%02d%02d0102\r\n", a, b, c, d, e);
                        std::fwrite(linea, 1, 16, f);
                    }
    std::fclose(f);
    return ruta;
}

QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& contenido) {
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(nombre));
    f.write(contenido);
    return f.fileName();
}

// Worker threads of the windows' jobs alive in this process. On Linux from the kernel's own list
// (each Trabajo names its thread after itself: "trabajo..."), which also sees a thread that
// outlives its join; elsewhere the job helper's own count of the threads it started and has not
// joined.
int HilosDeTrabajo() {
#ifdef Q_OS_LINUX
    int n = 0;
    for (const QString& t : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nombre("/proc/self/task/" + t + "/comm");
        if (nombre.open(QIODevice::ReadOnly) && nombre.readAll().startsWith("trabajo")) ++n;
    }
    return n;
#else
    return HilosDeTrabajoSinUnir();
#endif
}

template <typename T>
T* Hijo(QObject& w, const char* nombre) {
    auto* h = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!h) qFatal("no control %s", nombre);
    return h;
}

}  // namespace

class TrabajosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString todas_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        todas_ = FicheroTodasLasApuestas(dir_);
    }
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
        AbrirDocumento::Registrar(true);
        AbrirUrl::Grabar(true);
    }
    void cleanup() { RestablecerServicios(); }

    // The work runs on another thread; its result and its reports arrive on the window's thread.
    void resultadoEnElHiloDeLaVentana() {
        Trabajo t;
        QThread* hiloTrabajo = nullptr;
        QThread* hiloResultado = nullptr;
        QThread* hiloLeidas = nullptr;
        int resultado = 0;
        int32_t ultimaCuenta = 0;
        t.alCuenta = [&](int32_t n) {
            hiloLeidas = QThread::currentThread();
            ultimaCuenta = n;
        };
        QSignalSpy fin(&t, &Trabajo::terminado);
        QVERIFY(t.Iniciar<int>(
            [&](Trabajo& yo) {
                hiloTrabajo = QThread::currentThread();
                for (int32_t i = 1; i <= 50000; ++i) yo.Progreso().Cuenta(i);
                return 42;
            },
            [&](int&& r) {
                hiloResultado = QThread::currentThread();
                resultado = r;
            },
            [](const FalloTrabajo&) { QFAIL("no failure expected"); }));
        QVERIFY(t.EnCurso());
        // One job at a time.
        QVERIFY(!t.Iniciar<int>([](Trabajo&) { return 0; }, nullptr, nullptr));
        QVERIFY(fin.wait(10000));
        QVERIFY(!t.EnCurso());
        QCOMPARE(resultado, 42);
        QVERIFY(hiloTrabajo && hiloTrabajo != QThread::currentThread());
        QCOMPARE(hiloResultado, QThread::currentThread());
        QCOMPARE(hiloLeidas, QThread::currentThread());
        QCOMPARE(ultimaCuenta, 50000);  // coalesced, but the last count always arrives
    }

    // Whatever the work throws becomes the failure callback, never std::terminate.
    void excepcionesAlFallo_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("memoria es") << 0 << 1 << "ERROR: Memoria insuficiente";
        QTest::newRow("memoria en") << 0 << 2 << "ERROR: Out of memory";
        QTest::newRow("runtime") << 1 << 1 << "ERROR: disco roto";
        QTest::newRow("desconocida") << 2 << 2 << "ERROR: Unknown error";
    }
    void excepcionesAlFallo() {
        QFETCH(int, tipo);
        QFETCH(int, idioma);
        QFETCH(QString, texto);
        Trabajo t;
        bool terminado = false;
        QString fallo;
        QSignalSpy fin(&t, &Trabajo::terminado);
        t.Iniciar<int>(
            [tipo](Trabajo&) -> int {
                if (tipo == 0) throw std::bad_alloc();
                if (tipo == 1) throw std::runtime_error("disco roto");
                throw 7;
            },
            [&](int&&) { terminado = true; },
            [&](const FalloTrabajo& f) { fallo = f.Texto(static_cast<int16_t>(idioma)); });
        QVERIFY(fin.wait(10000));
        QVERIFY(!terminado);
        QCOMPARE(fallo, texto);
        // The Trabajo is usable again.
        int otra = 0;
        t.Iniciar<int>([](Trabajo&) { return 5; }, [&](int&& r) { otra = r; }, nullptr);
        QVERIFY(fin.wait(10000));
        QCOMPARE(otra, 5);
    }

    // Destroying the Trabajo stops the work at its next check and joins it; no callback runs.
    void destruirDetieneYEspera() {
        bool llamado = false;
        std::atomic<bool> empezado{false}, acabado{false};
        QElapsedTimer reloj;
        {
            Trabajo t;
            t.IniciarSinResultado(
                [&](Trabajo& yo) {
                    empezado = true;
                    while (!yo.Progreso().Detener()) QThread::msleep(1);
                    acabado = true;
                },
                [&] { llamado = true; }, [&](const FalloTrabajo&) { llamado = true; });
            QTRY_VERIFY(empezado.load());
            reloj.start();
        }
        // The destructor returned only once the work had ended: that is the behaviour. The time is
        // reported; the bound only catches a join that waits for something other than the stop.
        qInfo() << "work joined" << reloj.elapsed() << "ms after the destruction began";
        QVERIFY(acabado.load());
        QVERIFY(reloj.elapsed() < 10000);
        QCoreApplication::processEvents();
        QVERIFY(!llamado);
    }

    // "Calcular" with a reduction, stopped from the progress window; then a calculation that the
    // window refuses to be closed from its frame during, and that the closing of the program
    // interrupts.
    void calculoHastaElFinYAlCerrar() {
        {
            Form1 f;
            f.show();
            for (int n = 1; n <= 12; ++n) f.Estado().base.MarcarNumero(n, true);
            f.Estado().base.MarcarEstrella(4, true);
            f.Estado().base.MarcarEstrella(5, true);
            Hijo<QComboBox>(f, "cboTipoReduccion")->setCurrentIndex(1);
            Hijo<QLineEdit>(f, "txtPorcentaje")->setText("95");
            QSignalSpy fin(&f, &Form1::trabajoTerminado);
            Hijo<QAction>(f, "menuCalcularCombinacion")->trigger();
            QVERIFY(f.Estado().Calculando);
            QTRY_VERIFY_WITH_TIMEOUT(f.findChild<frmVentanaProceso*>(), 15000);
            frmVentanaProceso* v = f.findChild<frmVentanaProceso*>();
            QTRY_VERIFY_WITH_TIMEOUT(v->lblCiclos->text().toLongLong() >= 1, 30000);
            QTest::mouseClick(v->cmdDETENER, Qt::LeftButton);
            QVERIFY(fin.wait(30000));
            QVERIFY(!f.Estado().Calculando);
            QCOMPARE(f.Estado().NumApuestasCondicionadas, 792);
            const int32_t r = f.Estado().numApuestasReducidas;
            QVERIFY(r > 0 && r < 792);
            QCOMPARE(f.Estado().TablaReducidas.Filas(), r);
        }
        QElapsedTimer reloj;
        {
            Form1 f;
            f.show();
            for (int n = 1; n <= 30; ++n) f.Estado().base.MarcarNumero(n, true);
            f.Estado().base.MarcarEstrella(1, true);
            f.Estado().base.MarcarEstrella(2, true);
            Hijo<QComboBox>(f, "cboTipoReduccion")->setCurrentIndex(1);
            Hijo<QLineEdit>(f, "txtPorcentaje")->setText("99");
            Hijo<QAction>(f, "menuCalcularCombinacion")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(f.findChild<frmVentanaProceso*>(), 30000);
            // A close from the frame is refused meanwhile: the window reads its own flags while the
            // job works, which must therefore never write them.
            for (int i = 0; i < 10; ++i) {
                QVERIFY(!f.close());
                QTest::qWait(20);
            }
            QVERIFY(f.isVisible());
            QCOMPARE(HilosDeTrabajo(), 1);
            reloj.start();
        }
        // The window's destruction stopped the calculation at its next check and joined it; the
        // bound only catches a calculation that ran on to its end instead (minutes on 30 numbers).
        qInfo() << "calculation joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY(reloj.elapsed() < 15000);
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 5000);  // joined; the system thread exits right after
    }

    // The main window's import: a small file to its end, then all 2,118,760 bets stopped by the
    // closing of the program while they are read.
    void importacionHastaElFinYAlCerrar() {
        {
            Form1 f;
            f.show();
            QTest::mouseClick(Hijo<QWidget>(f, "optBase_1"), Qt::LeftButton);
            const QString ruta = Escribir(dir_, "pocas.txt", "01020304050102\r\n01020304060102\r\n");
            ServicioDialogos::EncolarRuta(ruta);
            QSignalSpy fin(&f, &Form1::trabajoTerminado);
            QTest::mouseClick(Hijo<QWidget>(f, "cmdDesdeFichero"), Qt::LeftButton);
            QVERIFY(fin.count() > 0 || fin.wait(10000));
            QCOMPARE(f.Estado().NumApuestasImportadas, 2);
            QVERIFY(!f.Estado().Calculando);
        }
        QElapsedTimer reloj;
        {
            Form1 f;
            f.show();
            QTest::mouseClick(Hijo<QWidget>(f, "optBase_1"), Qt::LeftButton);
            ServicioDialogos::EncolarRuta(todas_);
            QTest::mouseClick(Hijo<QWidget>(f, "cmdDesdeFichero"), Qt::LeftButton);
            // Some bets read, most still to come.
            QTRY_VERIFY_WITH_TIMEOUT(Hijo<QLabel>(f, "lblApuestasIniciales")->text() != "0", 30000);
            QVERIFY(f.Estado().Calculando);
            QCOMPARE(HilosDeTrabajo(), 1);
            reloj.start();
        }
        qInfo() << "import of 2,118,760 bets joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY2(reloj.elapsed() < 1000, qPrintable(QString::number(reloj.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 1000);  // joined; the system thread exits right after
    }

    // Guarantees: one level to its end, then a run stopped by closing the window.
    void garantiasHastaElFinYAlCerrar() {
        auto e = EstadoSistemaCompleto(9);
        {
            frmGarantiasTOTAL f(e);
            f.FijarCarpetaInformes(dir_.filePath("informes"));
            f.show();
            QSignalSpy fin(&f, &frmGarantiasTOTAL::CalculoTerminado);
            Hijo<QComboBox>(f, "cboTipoGarantias")->setCurrentIndex(3);
            QVERIFY(fin.wait(10000));
            QVERIFY(!f.Calculando());
            QVERIFY(!Hijo<QLabel>(f, "lblApu4")->text().isEmpty());
            f.Cerrar();
        }
        auto grande = EstadoSistemaCompleto(40);  // 658,008 bets, 91,390 draws of four
        QElapsedTimer reloj;
        {
            frmGarantiasTOTAL f(grande);
            f.FijarCarpetaInformes(dir_.filePath("informes"));
            f.show();
            Hijo<QComboBox>(f, "cboTipoGarantias")->setCurrentIndex(4);
            QVERIFY(f.Calculando());
            QTest::qWait(50);
            QCOMPARE(HilosDeTrabajo(), 1);
            reloj.start();
        }
        qInfo() << "guarantees joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY(reloj.elapsed() < 2000);
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 1000);  // joined; the system thread exits right after
    }

    // The analysis: the counts of a system to their end, then a large one left by closing the window
    // while it is counted.
    void analisisHastaElFinYAlCerrar() {
        auto e = EstadoSistemaCompleto(9);  // 126 bets: each number in 70, stars 1 and 2 in all
        {
            frmAnalisis f(e);
            f.publicApuestasAnalizar = 126;
            QSignalSpy fin(&f, &frmAnalisis::recuentoTerminado);
            f.show();
            QVERIFY(f.Contando());
            QVERIFY(fin.wait(10000));
            QCOMPARE(Hijo<QLabel>(f, "lblN_0")->text(), QString("70"));
            QCOMPARE(Hijo<QLabel>(f, "lblE_1")->text(), QString("126"));
            f.Cerrar();
        }
        auto grande = EstadoSistemaCompleto(40);
        QElapsedTimer reloj;
        {
            frmAnalisis f(grande);
            f.publicApuestasAnalizar = grande.numApuestasReducidas;
            f.show();
            QVERIFY(f.Contando());
            reloj.start();
        }
        qInfo() << "analysis joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY(reloj.elapsed() < 2000);
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 1000);  // joined; the system thread exits right after
    }

    // The checker's import: a file to its end, then the large file stopped by closing the window.
    void importacionEscrutadorHastaElFinYAlCerrar() {
        auto e = EstadoSistemaCompleto(7);
        {
            frmEscrutar f(e);
            f.show();
            QSignalSpy fin(&f, &frmEscrutar::ImportacionTerminada);
            ServicioDialogos::EncolarRuta(Escribir(dir_, "boletos.txt", "01 02 03 04 05 06 07\r\n"));
            QTest::mouseClick(Hijo<QWidget>(f, "cmdDesdeFichero"), Qt::LeftButton);
            QVERIFY(fin.count() == 1 || fin.wait(10000));
            QCOMPARE(Hijo<QLabel>(f, "lblApuCombinacionNueva")->text(), QString("1"));
            f.Cerrar();
        }
        QElapsedTimer reloj;
        {
            frmEscrutar f(e);
            f.show();
            ServicioDialogos::EncolarRuta(todas_);
            QTest::mouseClick(Hijo<QWidget>(f, "cmdDesdeFichero"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(Hijo<QLabel>(f, "lblApuCombinacionNueva")->text() != "0", 30000);
            QCOMPARE(HilosDeTrabajo(), 1);
            reloj.start();
        }
        qInfo() << "checker import joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY(reloj.elapsed() < 1000);
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 1000);  // joined; the system thread exits right after
    }

    // The portal: an exchange to its end (the registry does not list the agency), then one whose
    // peer never answers, ended by closing the window long before the transfer's time-out.
    void portalHastaElFinYAlCerrar() {
        Par par;
        QVERIFY(par.Escuchar());
        const QString ajustes = dir_.filePath("orbimalla.ini");
        {
            Ajustes a(ajustes);
            a.FijarNumeroReceptor("0042");
            a.FijarDireccionRegistro(par.Base() + "/zolbek/registroszolbek.xml");
            a.FijarTiempoEsperaHttpMs(20000);
            a.Sincronizar();
        }
        const QByteArray registro = "/zolbek/registroszolbek.xml";
        par.rutas[registro] = {true,
                               "<?xml version=\"1.0\"?><registroszolbek><receptores/></registroszolbek>"};
        auto e = EstadoSistemaCompleto(7);
        {
            frmZOLBEKConexionSellado f(e);
            f.FijarRutaAjustes(ajustes);
            f.apuestas_ZOLBEK = 21;
            f.show();
            QSignalSpy fin(&f, &frmZOLBEKConexionSellado::IntercambioTerminado);
            QTest::mouseClick(Hijo<QPushButton>(f, "cmdSellar"), Qt::LeftButton);
            QVERIFY(fin.wait(15000));
            QVERIFY(!f.EnCurso());
            QVERIFY(!Hijo<QPlainTextEdit>(f, "txtEstado")->toPlainText().isEmpty());
            f.Cerrar();
        }
        par.rutas[registro].responder = false;
        QElapsedTimer reloj;
        {
            frmZOLBEKConexionSellado f(e);
            f.FijarRutaAjustes(ajustes);
            f.apuestas_ZOLBEK = 21;
            f.show();
            QTest::mouseClick(Hijo<QPushButton>(f, "cmdSellar"), Qt::LeftButton);
            QVERIFY(f.EnCurso());
            QTest::qWait(200);
            QCOMPARE(HilosDeTrabajo(), 1);
            reloj.start();
        }
        qInfo() << "portal exchange joined" << reloj.elapsed() << "ms after the window closed";
        QVERIFY(reloj.elapsed() < 2000);
        QTRY_COMPARE_WITH_TIMEOUT(HilosDeTrabajo(), 0, 1000);  // joined; the system thread exits right after
    }
};

QTEST_MAIN(TrabajosTest)
#include "trabajos_test.moc"
