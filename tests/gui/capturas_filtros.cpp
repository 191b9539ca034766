// Not a test: writes screenshots of every filter dialog and the hit picker, in both languages,
// into the folder given as the first argument, for a person to look at (run it under Xvfb).
// Each dialog is shown over the main window so that its centring can be seen.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "filters/frm_aciertos.h"
#include "filters/frm_filtro_altosbajos.h"
#include "filters/frm_filtro_decenas.h"
#include "filters/frm_filtro_distancias.h"
#include "filters/frm_filtro_grupos.h"
#include "filters/frm_filtro_grurelacionados.h"
#include "filters/frm_filtro_paresimpares.h"
#include "filters/frm_filtro_posiciones.h"
#include "filters/frm_filtro_seguidos.h"
#include "filters/frm_filtro_sumas.h"
#include "filters/frm_filtro_terminaciones.h"
#include "main_window/form1.h"

using namespace orbimalla;

// Works through one shared set-up: the main window, the marked numbers and the filter settings are
// built once, then a table of factories builds each dialog anew for each language. The exit code
// is 1 if the main window is not exposed; a dialog that is not exposed only gets a printed line
// and the run goes on.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Without an argument the pictures go to "screenshots" under the working directory.
    const QString carpeta = argc > 1 ? argv[1] : "screenshots";
    QDir().mkpath(carpeta);

    // The real main window, so that its style sheet reaches the dialogs as it does in the program.
    Form1 principal;
    principal.move(140, 100);
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal)) return 1;

    // Seventeen marked numbers and a few settings, so that the dialogs have something to show. The
    // numbers used in the groups below (2 and 21, then 5) are among the marked ones.
    CombinacionBase base;
    for (int x : {1, 2, 3, 5, 8, 13, 17, 21, 24, 25, 30, 34, 38, 42, 45, 49, 50}) base.MarcarNumero(x, true);
    ConfigFiltros config;
    config.Bajos.Poner(2, true);
    config.Bajos.Poner(3, true);
    config.Decena0109.Poner(1, true);
    config.FigurasDecenas.Poner(3, true);
    config.Distancia12Minima = 1;
    config.Distancia12Maxima = 3;
    config.Intervalos[0] = {60, 180};
    config.TerminadosEn[3].Poner(1, true);
    config.Grupos[0].Numeros.Poner(2, true);
    config.Grupos[0].Numeros.Poner(21, true);
    config.Grupos[0].Aciertos.Poner(1, true);
    config.GruposRelacionados[0].Subgrupos[0].Poner(5, true);
    config.GruposRelacionados[0].Condiciones[0].Poner(1, true);
    config.Bola[0].Poner(1, true);
    config.Bola[0].Poner(3, true);
    config.ParesActivos.Poner(2, true);
    FiltrosActivados activados{};

    using Fabrica = std::function<std::unique_ptr<QDialog>(int16_t)>;
    // Each entry pairs the stem of the picture's name with a factory, because a dialog takes its
    // language when it is built. The lambdas capture by reference, so config, activados, base and
    // principal have to outlive the loops below.
    const std::vector<std::pair<QString, Fabrica>> dialogos{
        {"0_altosbajos",
         [&](int16_t i) {
             return std::make_unique<frmFiltroALTOSBAJOS>(config, activados, base, i, &principal);
         }},
        {"1_decenas",
         [&](int16_t i) {
             return std::make_unique<frmFiltroDECENAS>(config, activados, base, i, &principal);
         }},
        {"2_distancias",
         [&](int16_t i) {
             return std::make_unique<frmFiltroDISTANCIAS>(config, activados, base, i, &principal);
         }},
        {"3_grupos",
         [&](int16_t i) {
             return std::make_unique<frmFiltroGRUPOS>(config, activados, base, i, &principal);
         }},
        {"4_paresimpares",
         [&](int16_t i) {
             return std::make_unique<frmFiltroPARESIMPARES>(config, activados, base, i, &principal);
         }},
        {"5_seguidos",
         [&](int16_t i) {
             return std::make_unique<frmFiltroSEGUIDOS>(config, activados, base, i, &principal);
         }},
        {"6_sumas",
         [&](int16_t i) { return std::make_unique<frmFiltroSUMAS>(config, activados, base, i, &principal); }},
        {"7_terminaciones",
         [&](int16_t i) {
             return std::make_unique<frmFiltroTERMINACIONES>(config, activados, base, i, &principal);
         }},
        {"8_grurelacionados",
         [&](int16_t i) {
             return std::make_unique<frmFiltroGRURELACIONADOS>(config, activados, base, i, &principal);
         }},
        {"9_posiciones",
         [&](int16_t i) {
             return std::make_unique<frmFiltroPOSICIONES>(config, activados, base, i, &principal);
         }},
        {"aciertos",
         [&](int16_t i) {
             // The hit picker takes neither settings nor base: its starting selection goes into
             // its public members, here before it is shown.
             auto p = std::make_unique<frmAciertos>(i, &principal);
             p->SeleccionAciertos.Poner(2, true);
             p->MinimoAcierto = 1;
             return p;
         }},
    };
    for (int16_t idioma : {kEspanol, kIngles}) {
        // The suffix ends the stem, as in "0_altosbajos_es.png" for the dialog alone and
        // "0_altosbajos_es_pantalla.png" for the whole screen.
        const QString sufijo = idioma == kEspanol ? "es" : "en";
        for (const auto& [nombre, crear] : dialogos) {
            auto d = crear(idioma);
            d->show();
            if (!QTest::qWaitForWindowExposed(d.get())) std::printf("%s not exposed\n", qPrintable(nombre));
            // The filter dialogs count what they keep on a worker: the picture shows the count.
            if (auto* cuenta = d->findChild<QLabel*>("lblConserva"))
                QTest::qWaitFor([cuenta] { return !cuenta->text().endsWith("..."); }, 5000);
            QTest::qWait(50);
            // grab() draws the dialog without its window frame, so the position over the main
            // window can only be seen in the screen picture taken next.
            d->grab().save(QString("%1/%2_%3.png").arg(carpeta, nombre, sufijo));
            QApplication::primaryScreen()->grabWindow(0).save(
                QString("%1/%2_%3_pantalla.png").arg(carpeta, nombre, sufijo));
            // Both are top-level windows, so the two centres are in screen coordinates and (0,0)
            // means centred. QRect::center() works in whole pixels: at x = 440 a width of 400
            // gives 639 and a width of 401 gives 640, so an offset of one pixel can be mere
            // rounding.
            const QPoint desvio = d->geometry().center() - principal.geometry().center();
            std::printf("%-20s %s  %4dx%-4d title \"%s\"  centre offset (%d,%d)\n", qPrintable(nombre),
                        qPrintable(sufijo), d->width(), d->height(), qPrintable(d->windowTitle()), desvio.x(),
                        desvio.y());
            // Hidden, and then destroyed at the end of the pass, so that the next screen picture
            // shows one dialog only.
            d->hide();
        }
    }
    return 0;
}
