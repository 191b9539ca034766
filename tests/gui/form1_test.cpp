#include <QtTest>

#include "main_window/form1.h"

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void abreConTituloYTamanoFijo() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QString("ORBIMALLA 3.7Z"));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.Estado().Idioma, int16_t{1});
        QVERIFY(f.close());
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
