#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// Opens a local document (a report, the manual) in the desktop's default application for its type.
class AbrirDocumento {
  public:
    // False when the desktop could not open it.
    static bool Abrir(const QString& ruta);
    // Opens it, and when the desktop cannot (no viewer for the type), tells the user in a warning
    // box that the file is there, with its full path, so it can be opened by hand. `escrito` says
    // whether the program has just written it (a report) or it was already there (the manual).
    static bool AbrirOIndicar(QWidget* padre, const QString& ruta, int16_t idioma, bool escrito = true);
    // The text of that box.
    static QString TextoNoAbierto(const QString& ruta, int16_t idioma, bool escrito);

    // --- Test hooks ---------------------------------------------------------------------------
    // While recording, nothing is opened: the paths are kept and Abrir answers `resultado`.
    static void Registrar(bool resultado = true);
    static void Restablecer();
    static const QStringList& Abiertos();
};
