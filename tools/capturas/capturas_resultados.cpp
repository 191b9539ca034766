// Developer tool: opens every result window on a sample system, in Spanish and in English, and
// saves a picture of each as PNG.   capturas_resultados <carpeta>
// Run it under a display (xvfb-run) to see the windows as the desktop draws them.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include "analysis/frm_analisis.h"
#include "checker/frm_escrutar.h"
#include "core/combinatoria.h"
#include "guarantees/frm_garantias_total.h"
#include "help/frm_acerca_de.h"
#include "holes/frm_huecos.h"
#include "odds/frm_probabilidades.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/traducciones_qt.h"
#include "portal/frm_zolbek_conexion_sellado.h"

namespace {

// Ten base numbers, stars 1..3, the current bets the 252 combinations with the pairs dealt in turn.
orbimalla::EstadoPrograma Ejemplo(int16_t idioma) {
    orbimalla::EstadoPrograma e;
    e.Idioma = idioma;
    const int numeros[10] = {3, 7, 12, 18, 23, 27, 31, 38, 44, 49};
    for (int n : numeros) e.base.MarcarNumero(n, true);
    for (int s = 1; s <= 3; ++s) e.base.MarcarEstrella(s, true);
    e.NumNumerosBase = 10;
    // Called once the marks and the count are in place, and before the loop below asks NumeroBase
    // for the numbers.
    e.CargarNumerosBase();
    orbimalla::TablaApuestas pos;
    // Choosing 5 of 10 gives filas = 252. Each row of pos holds positions in the base, not the
    // numbers themselves; TablaCondicionadas keeps them in that form.
    const int32_t filas = orbimalla::GenerarCombinaciones(10, 5, 5, pos);
    e.TablaCondicionadas = pos;
    e.NumApuestasCondicionadas = filas;
    // Every third combination as the "reduced" bets.
    const int32_t r = (filas + 2) / 3;
    // With 252 rows r is (252 + 2) / 3 = 84. Each row has 7 columns, counted from 1: five numbers,
    // then two stars.
    e.TablaReducidas.Redimensionar(r, 7);
    const uint8_t pares[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (int32_t i = 1; i <= r; ++i) {
        // Bet i comes from row 3 * (i - 1) + 1, so bet 2 reads row 4 and bet 84 reads row 250,
        // still within the 252. NumeroBase turns each position into the number played.
        for (int c = 1; c <= 5; ++c) e.TablaReducidas(i, c) = e.NumeroBase(pos(3 * (i - 1) + 1, c));
        // The pairs repeat every three bets: bets 1, 2 and 3 get 1-2, 1-3 and 2-3, and bet 4 gets
        // 1-2 again.
        e.TablaReducidas(i, 6) = pares[(i - 1) % 3][0];
        e.TablaReducidas(i, 7) = pares[(i - 1) % 3][1];
    }
    e.numApuestasReducidas = r;
    return e;
}

// Waits in a local event loop instead of sleeping, so that paint events, timers and signals are
// still handled meanwhile.
void Esperar(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The 150 ms let the window lay itself out and paint after a show or a click. An existing picture
// of the same name is overwritten.
void Guardar(QWidget& w, const QString& carpeta, const QString& nombre) {
    Esperar(150);
    w.grab().save(QDir(carpeta).filePath(nombre + ".png"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
    // QPixmap::save does not create folders, so the target must exist before the first picture.
    QDir().mkpath(carpeta);
    CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::No);
    AbrirDocumento::Registrar(true);

    for (int16_t idioma : {int16_t{1}, int16_t{2}}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("_es") : QStringLiteral("_en");
        QLocale::setDefault(TraduccionesQt::Local(idioma));  // the numbers as the program writes them
        // The sample is built anew for each language, so nothing a window changes in it carries
        // over to the next pass.
        auto e = Ejemplo(idioma);
        {
            frmGarantiasTOTAL f(e);
            f.FijarCarpetaInformes(QDir::tempPath());
            f.show();
            Guardar(f, carpeta, "garantias_inicio" + sufijo);
            QEventLoop bucle;
            // Connected before the calculation can start, so its end is not missed. The same loop
            // serves both calculations below.
            QObject::connect(&f, &frmGarantiasTOTAL::CalculoTerminado, &bucle, &QEventLoop::quit);
            f.findChild<QComboBox*>("cboTipoGarantias")->setCurrentIndex(3);
            // The loop is entered only while a calculation is running: a quit that comes before
            // exec has no effect, and exec would then wait forever.
            if (f.Calculando()) bucle.exec();
            Guardar(f, carpeta, "garantias_nivel3" + sufijo);
            // The holes at 5 hits of the level-5 table (the draws that are no bet), before and after
            // a repair.
            f.findChild<QComboBox*>("cboTipoGarantias")->setCurrentIndex(5);
            if (f.Calculando()) bucle.exec();
            f.findChild<QComboBox*>("cboAciertosHuecos")->setCurrentIndex(4);
            // Queued before the click on cmdHuecos, because that click opens the holes window and
            // stays in its event loop until it closes; these steps run from inside that loop. With
            // f as context, the call is dropped if f is destroyed first.
            QTimer::singleShot(0, &f, [&] {
                auto* h = f.findChild<frmHuecos*>();
                if (!h) return;
                Guardar(*h, carpeta, "huecos" + sufijo);
                QEventLoop espera;
                QObject::connect(h, &frmHuecos::ReparacionTerminada, &espera, &QEventLoop::quit);
                h->findChild<QPushButton*>("cmdReparar")->click();
                // Same guard as with Calculando: a repair already finished would leave this loop
                // with no signal to end it.
                if (h->Reparando()) espera.exec();
                Guardar(*h, carpeta, "huecos_reparado" + sufijo);
                h->findChild<QPushButton*>("cmdDescartar")->click();
                // Closing the holes window lets the click on cmdHuecos return, and f can then be
                // closed.
                h->Cerrar();
            });
            f.findChild<QPushButton*>("cmdHuecos")->click();
            f.Cerrar();
        }
        {
            frmEscrutar f(e);
            f.ApuestasATRATAR = e.numApuestasReducidas;
            f.show();
            Guardar(f, carpeta, "escrutador" + sufijo);
            f.Cerrar();
        }
        {
            frmAnalisis f(e);
            f.publicApuestasAnalizar = e.numApuestasReducidas;
            f.show();
            Guardar(f, carpeta, "analisis" + sufijo);
            f.findChild<QPushButton*>("cmdSwitch")->click();
            f.findChild<QPushButton*>("cmdVerParejas")->click();
            Guardar(f, carpeta, "analisis_porcentajes_parejas" + sufijo);
            f.Cerrar();
        }
        {
            // The 84 bets of the sample under the 12-star rule, at 2.50 a bet.
            frmProbabilidades f(e.TablaReducidas, e.numApuestasReducidas, orbimalla::ReglasJuego{12, 250},
                                orbimalla::PremiosPorDefecto(), idioma);
            QEventLoop bucle;
            // Connected before show, since the calculation may already end during the 150 ms of
            // the first picture; the Calculando test below covers that case.
            QObject::connect(&f, &frmProbabilidades::calculoTerminado, &bucle, &QEventLoop::quit);
            f.show();
            Guardar(f, carpeta, "probabilidades_calculando" + sufijo);
            if (f.Calculando()) bucle.exec();
            Guardar(f, carpeta, "probabilidades" + sufijo);
            f.close();
        }
        {
            frmAcercaDe f(idioma);
            f.show();
            // Together with the wait in Guardar, the picture is taken about 1650 ms after the
            // window is shown.
            Esperar(1500);
            Guardar(f, carpeta, "acerca_de" + sufijo);
            f.close();
        }
    }
    {
        auto e = Ejemplo(1);
        frmZOLBEKConexionSellado f(e);
        f.apuestas_ZOLBEK = e.numApuestasReducidas;
        // At 2.0 a bet, the 84 bets come to 168.0.
        f.importe_ZOLBEK = 2.0 * e.numApuestasReducidas;
        f.show();
        Guardar(f, carpeta, "sellado");
        f.Cerrar();
    }
    return 0;
}
