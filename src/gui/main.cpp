#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "aplicacion/aplicacion_orbimalla.h"
#include "core/constantes.h"

#include "help/ayuda.h"
#include "main_window/form1.h"
#include "orbimalla/version.h"
#include "platform/ajustes.h"

namespace {

// --version and --help answer on the terminal without opening a window, so they work where no
// display is available (a package check, a remote shell).
int ResponderTerminal(int argc, char* argv[], bool ayuda) {
    QCoreApplication app(argc, argv);
    std::printf("ORBIMALLA %s\n", orbimalla::kVersionPrograma);
    if (ayuda) {
        std::printf(
            "Uso / Usage: orbimalla [--help | --version]\n"
            "Sin opciones abre el programa de escritorio / Without options opens the desktop "
            "program.\n"
            "Manual: %s\n",
            qUtf8Printable(RutaManual()));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) return ResponderTerminal(argc, argv, false);
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return ResponderTerminal(argc, argv, true);
    }
    AplicacionOrbimalla app(argc, argv);
    QApplication::setApplicationName("ORBIMALLA");
    QApplication::setOrganizationName("ORBIMALLA");
    QApplication::setApplicationVersion(QString::fromLatin1(orbimalla::kVersionPrograma));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.orbimalla.Orbimalla"));
    Form1 ventana;
    app.FijarRecuperacion([&](const QString& carpeta) { return ventana.GuardarRecuperacion(carpeta); },
                          [&] { return orbimalla::EsEspanol(ventana.Estado().Idioma); });
    try {
        // The installation's settings, with the language the player chose last time and the game
        // rules they hold.
        ventana.UsarAjustes(std::make_shared<Ajustes>());
        ventana.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        app.FalloInesperado(QString::fromUtf8(e.what()));
    } catch (...) {
        app.FalloInesperado(QStringLiteral("?"));
    }
    return 1;
}
