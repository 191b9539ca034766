#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ajustes.h"

class AjustesTest : public QObject {
    Q_OBJECT
  private slots:
    void sinFicheroDaLosValoresPorDefecto() {
        QTemporaryDir dir;
        Ajustes a(dir.filePath("nuevo.ini"));
        QCOMPARE(a.NumeroReceptor(), QString());
        QVERIFY(a.DireccionRegistro().endsWith("/registroszolbek.xml"));
        QVERIFY(a.DireccionRegistro().startsWith("https://"));
        QCOMPARE(a.TiempoEsperaHttpMs(), 30000);
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(a.CarpetaInformes(), QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath("ORBIMALLA"));
        // Every key of the table answers with its own default.
        QCOMPARE(Ajustes::Definiciones().size(), std::size_t{13});
        QVERIFY(a.Premios() == orbimalla::PremiosPorDefecto());
        QCOMPARE(a.UltimaCarpeta(), docs.isEmpty() ? QDir::homePath() : docs);
        QCOMPARE(a.Idioma(), int16_t{1});
    }

    void losValoresSobrevivenAlFichero() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("orbimalla.ini");
        {
            Ajustes a(ruta);
            a.FijarNumeroReceptor("004217");
            a.FijarDireccionRegistro("http://127.0.0.1:8080/r/registroszolbek.xml");
            a.FijarTiempoEsperaHttpMs(750);
            a.FijarCarpetaInformes(dir.filePath("informes"));
            a.FijarUltimaCarpeta(dir.filePath("bases"));
            a.FijarIdioma(2);
        }
        Ajustes b(ruta);
        QCOMPARE(b.NumeroReceptor(), QString("004217"));  // leading zeros kept: compared as text
        QCOMPARE(b.DireccionRegistro(), QString("http://127.0.0.1:8080/r/registroszolbek.xml"));
        QCOMPARE(b.TiempoEsperaHttpMs(), 750);
        QCOMPARE(b.CarpetaInformes(), dir.filePath("informes"));
        QCOMPARE(b.UltimaCarpeta(), dir.filePath("bases"));
        QCOMPARE(b.Idioma(), int16_t{2});
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ini = f.readAll();
        QVERIFY(ini.contains("NumeroReceptor=004217"));
        QVERIFY(ini.contains("TiempoEsperaHttpMs=750"));
    }

    // The prize table goes through the file; an unreadable one reads as the published averages.
    void premiosSobrevivenAlFichero() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("orbimalla.ini");
        orbimalla::TablaPremios p = orbimalla::PremiosPorDefecto();
        p.centimos[0] = 1700000000;
        p.centimos[12] = 390;
        Ajustes(ruta).FijarPremios(p);
        QVERIFY(Ajustes(ruta).Premios() == p);
        {
            QSettings s(ruta, QSettings::IniFormat);
            s.setValue("Juego/Premios", QStringList{"5+2 10", "9+9 3"});
        }
        QVERIFY(Ajustes(ruta).Premios() == orbimalla::PremiosPorDefecto());
    }

    void valoresInutilizablesVuelvenAlDefecto_data() {
        QTest::addColumn<QString>("tiempo");
        QTest::newRow("cero") << "0";
        QTest::newRow("negativo") << "-5";
        QTest::newRow("texto") << "mucho";
    }
    void valoresInutilizablesVuelvenAlDefecto() {
        QFETCH(QString, tiempo);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("a.ini");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QString("[Portal]\nTiempoEsperaHttpMs=%1\nDireccionRegistro=\n[Informes]\nCarpeta=\n"
                        "[Interfaz]\nIdioma=%1\n")
                    .arg(tiempo)
                    .toUtf8());
        f.close();
        Ajustes a(ruta);
        QCOMPARE(a.TiempoEsperaHttpMs(), 30000);
        QVERIFY(a.DireccionRegistro().endsWith("/registroszolbek.xml"));
        QVERIFY(a.CarpetaInformes().endsWith("ORBIMALLA"));
        QCOMPARE(a.Idioma(), int16_t{1});
    }

    void laCarpetaDeInformesSeCreaCuandoHaceFalta() {
        QTemporaryDir dir;
        Ajustes a(dir.filePath("a.ini"));
        const QString carpeta = dir.filePath("uno/dos/ORBIMALLA");
        a.FijarCarpetaInformes(carpeta);
        QVERIFY(!QDir(carpeta).exists());
        QVERIFY(a.PrepararCarpetaInformes());
        QVERIFY(QDir(carpeta).exists());
        QVERIFY(a.PrepararCarpetaInformes());  // already there: still fine

        // A plain file in the way cannot become a folder.
        QFile tapon(dir.filePath("tapon"));
        QVERIFY(tapon.open(QIODevice::WriteOnly));
        tapon.close();
        a.FijarCarpetaInformes(dir.filePath("tapon/sub"));
        QString error;
        QVERIFY(!a.PrepararCarpetaInformes(&error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(AjustesTest)
#include "ajustes_test.moc"
