// Every number and star of the two grids reads at a contrast of at least 3:1 against what is
// drawn under it, measured on the rendered windows: a cell is grabbed with and without its text,
// the pixels that change are the glyphs, and each is compared (WCAG contrast ratio) with the
// background under it.
#include <QtTest>
#include <QtWidgets>
#include <cmath>

#include "checker/frm_escrutar.h"
#include "main_window/form1.h"
#include "platform/cuadro_mensaje.h"
#include "servicios_prueba.h"

namespace {

double Canal(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& c) {
    return 0.2126 * Canal(c.redF()) + 0.7152 * Canal(c.greenF()) + 0.0722 * Canal(c.blueF());
}

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Medida {
    double peor = 1e9;
    QColor texto;
    int pixeles = 0;
};

// The colour a cell paints its text with, and the worst contrast of that colour with the
// background under its glyphs.
Medida MedirCelda(QWidget& ventana, QLabel* celda) {
    const QRect zona(celda->mapTo(&ventana, QPoint(0, 0)), celda->size());
    const QImage con = ventana.grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
    const QString texto = celda->text();
    celda->setText(QString());
    const QImage sin = ventana.grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
    celda->setText(texto);

    Medida m;
    m.texto = celda->palette().color(celda->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     celda->foregroundRole());
    // The glyph's core carries the text colour itself: a cell whose palette says otherwise would
    // measure a colour it does not paint.
    bool colorPintado = false;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            const QColor a = con.pixelColor(x, y), b = sin.pixelColor(x, y);
            if (a == b) continue;
            ++m.pixeles;
            m.peor = std::min(m.peor, Contraste(m.texto, b));
            if (std::abs(a.red() - m.texto.red()) + std::abs(a.green() - m.texto.green()) +
                    std::abs(a.blue() - m.texto.blue()) <=
                24)
                colorPintado = true;
        }
    if (!colorPintado) m.pixeles = -1;
    return m;
}

// Checks every cell whose name matches; returns the text colour of each cell and adds a line to
// `fallos` for each cell that does not read.
QMap<QString, QColor> ComprobarCeldas(QWidget& ventana, const QString& patron, QStringList& fallos) {
    QMap<QString, QColor> colores;
    const auto celdas = ventana.findChildren<QLabel*>(QRegularExpression(patron));
    if (celdas.isEmpty()) fallos << "no cells match " + patron;
    for (QLabel* c : celdas) {
        const Medida m = MedirCelda(ventana, c);
        const QString quien = c->objectName() + " \"" + c->text() + "\"";
        if (m.pixeles == 0) fallos << quien + ": no text drawn";
        if (m.pixeles < 0) fallos << quien + ": text colour " + m.texto.name() + " not painted";
        if (m.peor < 3.0)
            fallos << QString("%1: %2 reads at %3:1").arg(quien, m.texto.name()).arg(m.peor, 0, 'f', 2);
        colores[c->objectName()] = m.texto;
    }
    return colores;
}

}  // namespace

class ContrasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Si);
    }

    void contrasteCalculado_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("negro sobre blanco") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("gris 767676") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("igual") << QColor("#ff8080") << QColor("#ff8080") << 1.0;
    }
    void contrasteCalculado() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(std::abs(Contraste(a, b) - ratio) < 0.01);
    }

    // Marked and unmarked numbers and stars, from zero; then the grid disabled by the from-file
    // mode, which must look different and still read.
    void ventanaPrincipal() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int k : {0, 10, 49})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblNumero_%1").arg(k)), Qt::LeftButton);
        for (int k : {1, 10})
            QTest::mouseClick(f.findChild<QWidget*>(QString("lblEstrella_%1").arg(k)), Qt::LeftButton);
        QStringList fallos;
        const auto activos = ComprobarCeldas(f, "^lblNumero_\\d+$", fallos);
        const auto estrellas = ComprobarCeldas(f, "^lblEstrella_\\d+$", fallos);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join('\n')));
        QCOMPARE(estrellas.size(), f.findChildren<QLabel*>(QRegularExpression("^imgEstrella_\\d+$")).size());

        QTest::mouseClick(f.findChild<QRadioButton*>("optBase_1"), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(!f.findChild<QWidget*>("lblNumero_0")->isEnabled());
        QVERIFY(!f.findChild<QWidget*>("lblEstrella_0")->isEnabled());
        const auto inactivos = ComprobarCeldas(f, "^lblNumero_\\d+$", fallos);
        ComprobarCeldas(f, "^lblEstrella_\\d+$", fallos);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join('\n')));
        // A disabled number no longer wears the enabled blue.
        QVERIFY(inactivos["lblNumero_5"] != activos["lblNumero_5"]);
    }

    // A marked star: its cell stands out from the yellow of the star image around it (its number
    // against the cell is measured above).
    void estrellaMarcadaSeDistingue() {
        Form1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* celda = f.findChild<QLabel*>("lblEstrella_0");
        auto* imagen = f.findChild<QLabel*>("imgEstrella_0");
        QVERIFY(celda && imagen);
        QTest::mouseClick(celda, Qt::LeftButton);
        QVERIFY(f.Estado().base.Estrella(1));
        const QImage estrella = imagen->pixmap().toImage();
        const QColor amarillo = estrella.pixelColor(estrella.width() / 2, estrella.height() / 2);
        QVERIFY2(amarillo.alpha() == 255 && amarillo.red() > 200 && amarillo.green() > 150 &&
                     amarillo.blue() < 120,
                 qPrintable(amarillo.name()));
        const QImage dibujada = celda->grab().toImage();
        const QColor fondo = dibujada.pixelColor(3, dibujada.height() / 2);
        QVERIFY2(Contraste(fondo, amarillo) >= 3.0, qPrintable(fondo.name() + " on " + amarillo.name()));
        f.Estado().BaseGuardada = true;
    }

    // The checker's cells: picked numbers and stars of the base (green) and outside it (pink), and
    // the ones not picked.

    void escrutador() {
        orbimalla::EstadoPrograma e;
        for (int i = 1; i <= 11; ++i) e.base.MarcarNumero(i, true);
        for (int s = 1; s <= 3; ++s) e.base.MarcarEstrella(s, true);
        e.NumNumerosBase = 11;
        e.CargarNumerosBase();
        e.TablaReducidas.Redimensionar(1, 7);
        const uint8_t fila[7] = {1, 2, 3, 4, 5, 6, 7};
        for (int c = 0; c < 7; ++c) e.TablaReducidas(1, c + 1) = fila[c];
        e.numApuestasReducidas = 1;
        frmEscrutar f(e);
        f.ApuestasATRATAR = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Number 1 out, 21 in (pink); star 6 out, star 1 in (green).
        for (const char* c : {"lblNumero_0", "lblNumero_20", "lblEstrella_5", "lblEstrella_0"})
            QTest::mouseClick(f.findChild<QWidget*>(c), Qt::LeftButton);
        QStringList fallos;
        ComprobarCeldas(f, "^lblNumero_\\d+$", fallos);
        ComprobarCeldas(f, "^lblEstrella_\\d+$", fallos);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join('\n')));
        f.Cerrar();
    }
};

QTEST_MAIN(ContrasteTest)
#include "contraste_test.moc"
