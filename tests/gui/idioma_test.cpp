// The language of the program reaches the toolkit's own texts (standard buttons, file dialogs,
// network errors) and every number, amount and date the program writes, and the language chosen
// comes back at the next start.
#include <QFileSystemModel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>
#include <functional>

#include "main_window/form1.h"
#include "platform/ajustes.h"
#include "platform/cliente_http.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "servicios_prueba.h"

namespace {

void Pulsar(QWidget& w, const QString& nombre) {
    QWidget* c = w.findChild<QWidget*>(nombre);
    QVERIFY2(c, qPrintable(nombre));
    QTest::mouseClick(c, Qt::LeftButton);
}

// The button texts (without their shortcut marks) of the modal dialog that `abrir` shows; the
// dialog is then dismissed as with Escape.
QStringList Botones(const std::function<void()>& abrir) {
    QStringList textos;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        vigia.stop();
        for (const auto* b : d->findChildren<QPushButton*>())
            if (b->isVisible()) textos << b->text().remove('&');
        d->reject();
    });
    vigia.start();
    abrir();
    return textos;
}

}  // namespace

class IdiomaTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        CuadroMensaje::Restablecer();  // real message boxes: their buttons are under test
        RestablecerServicios();
    }

    // The question on leaving with an unsaved base and the open dialog, after switching to English
    // and back to Spanish, and then to English again.
    void botonesDelToolkitEnElIdiomaDelPrograma() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Pulsar(f, "lblNumero_0");  // an unsaved change: leaving asks first
        auto* salir = f.findChild<QAction*>("menuSalir");
        auto* abrir = f.findChild<QAction*>("menuAbrirBaseXML");
        Pulsar(f, "imgInglaterra");
        Pulsar(f, "imgEspana");

        QStringList pregunta = Botones([&] { salir->trigger(); });
        QVERIFY2(pregunta.contains("Sí") && pregunta.contains("No"), qPrintable(pregunta.join('|')));
        QVERIFY(f.isVisible());  // dismissed: "No"
        // The unsaved base is confirmed first (answered here); then the real dialog opens.
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        QStringList dialogo = Botones([&] { abrir->trigger(); });
        QVERIFY2(dialogo.contains("Cancelar"), qPrintable(dialogo.join('|')));

        Pulsar(f, "imgInglaterra");
        pregunta = Botones([&] { salir->trigger(); });
        QVERIFY2(pregunta.contains("Yes") && pregunta.contains("No"), qPrintable(pregunta.join('|')));
        CuadroMensaje::EncolarRespuesta(CuadroMensaje::Respuesta::Si);
        dialogo = Botones([&] { abrir->trigger(); });
        QVERIFY2(dialogo.contains("Cancel") && !dialogo.contains("Cancelar"), qPrintable(dialogo.join('|')));
        QVERIFY(f.isVisible());
    }

    // The counters, their prices, the rules in the title and the date of the printed bets, with
    // the separators and date order of the language on show, back and forth; the kind of entry
    // the file dialogs list beside a folder too.
    void numerosImportesYFechasEnElIdiomaDelPrograma() {
        if (QLocale::system().language() == QLocale::Spanish ||
            QLocale::system().language() == QLocale::English)
            QSKIP("the system's own country decides the formats of its language");
        QTemporaryDir dir;
        {
            QSettings s(dir.filePath("orbimalla.ini"), QSettings::IniFormat);
            s.setValue("Juego/PrecioApuesta", "2.50");
        }
        Form1 f;
        f.UsarAjustes(std::make_shared<Ajustes>(dir.filePath("orbimalla.ini")));
        f.show();
        for (int n = 0; n < 19; ++n) Pulsar(f, QString("lblNumero_%1").arg(n));
        for (int e : {0, 1}) Pulsar(f, QString("lblEstrella_%1").arg(e));
        auto* cuenta = f.findChild<QLabel*>("lblApuestasIniciales");
        auto* total = f.findChild<QLineEdit*>("txtTOTALInicialesAUX");
        QDir(dir.path()).mkdir("carpeta");
        const QDate hoy = QDate::currentDate();
        struct Caso {
            const char* bandera;
            QString cuenta, precio, reglas, fecha, tipoCarpeta;
        };
        const QLocale es(QLocale::Spanish, QLocale::Spain), en(QLocale::English, QLocale::UnitedKingdom);
        const Caso casos[] = {
            {"imgEspana", "11.628", "29070,00 Euros", "2,50 por apuesta",
             es.toString(hoy, QLocale::ShortFormat), "Carpeta"},
            {"imgInglaterra", "11,628", "29070.00 Euros", "2.50 per bet",
             en.toString(hoy, QLocale::ShortFormat), "Folder"},
            {"imgEspana", "11.628", "29070,00 Euros", "2,50 por apuesta",
             es.toString(hoy, QLocale::ShortFormat), "Carpeta"},
        };
        for (const Caso& c : casos) {
            Pulsar(f, c.bandera);
            QCOMPARE(cuenta->text(), c.cuenta);
            QCOMPARE(cuenta->toolTip(), c.precio);
            QCOMPARE(total->text(), c.cuenta);
            QCOMPARE(total->toolTip(), c.precio);
            QVERIFY2(f.windowTitle().endsWith(c.reglas), qPrintable(f.windowTitle()));
            QCOMPARE(QString::fromStdString(f.DatosImpresionActuales().fecha), c.fecha);
            QFileSystemModel modelo;  // as a new file dialog lists the folder
            modelo.setRootPath(dir.path());
            const QModelIndex carpeta = modelo.index(dir.filePath("carpeta"));
            QTRY_COMPARE(modelo.type(carpeta), c.tipoCarpeta);
        }
        QVERIFY(!es.toString(hoy, QLocale::ShortFormat).contains(QRegularExpression("[A-Za-z]")));
        f.Estado().BaseGuardada = true;
    }

    // A refused connection reads in the player's language.
    void erroresDeRedEnElIdiomaDelPrograma() {
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost));
        const std::string url = QString("http://127.0.0.1:%1/r.xml").arg(libre.serverPort()).toStdString();
        libre.close();

        Form1 f;
        QCOMPARE(QString::fromStdString(ClienteHttpQt(2000, nullptr, 1).Get(url).error.descripcion),
                 QString("Conexión rechazada"));
        Pulsar(f, "imgInglaterra");
        QCOMPARE(QString::fromStdString(ClienteHttpQt(2000, nullptr, 2).Get(url).error.descripcion),
                 QString("Connection refused"));
        QCOMPARE(QString::fromStdString(
                     ClienteHttpQt(2000, nullptr, 2).Get("ftp://127.0.0.1/x").error.descripcion),
                 QString("only http and https addresses are accepted: ftp://127.0.0.1/x"));
    }

    // The flag chosen last is the language of the next start; without a choice it is Spanish.
    void elIdiomaElegidoSeRecuerda() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("orbimalla.ini");
        {
            Form1 f;
            f.UsarAjustes(std::make_shared<Ajustes>(ini));
            QCOMPARE(f.Estado().Idioma, int16_t{1});
            QCOMPARE(f.findChild<QLabel*>("lblTitApuestasCondicionadas")->text(),
                     QString("Apu. Condicionadas :"));
            Pulsar(f, "imgInglaterra");
        }
        {
            Form1 f;
            f.UsarAjustes(std::make_shared<Ajustes>(ini));
            QCOMPARE(f.Estado().Idioma, int16_t{2});
            QCOMPARE(f.findChild<QLabel*>("lblTitNumeros")->text(), QString("Numbers"));
            QCOMPARE(f.findChild<QMenu*>("menuArchivo")->title(), QString("&File"));
            Pulsar(f, "imgEspana");
        }
        Form1 f;
        f.UsarAjustes(std::make_shared<Ajustes>(ini));
        QCOMPARE(f.Estado().Idioma, int16_t{1});
        QCOMPARE(f.findChild<QLabel*>("lblTitNumeros")->text(), QString("Números"));
    }
};

QTEST_MAIN(IdiomaTest)
#include "idioma_test.moc"
