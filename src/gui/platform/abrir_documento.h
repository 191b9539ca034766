#pragma once
#include <QString>
#include <QStringList>

// Opens a local document (a report, the manual) in the desktop's default application for its type.
class AbrirDocumento {
  public:
    // False when the desktop could not open it.
    static bool Abrir(const QString& ruta);

    // --- Test hooks ---------------------------------------------------------------------------
    // While recording, nothing is opened: the paths are kept and Abrir answers `resultado`.
    static void Registrar(bool resultado = true);
    static void Restablecer();
    static const QStringList& Abiertos();
};
