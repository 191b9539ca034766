#pragma once
#include <QList>
#include <QString>

#include "platform/ajustes.h"

class QWidget;

// Settings of one file dialog, kept by the caller between calls. The filter text is a series of
// description and pattern pairs, each item followed by "|" ("Fichero BASE (*.XML)|*.XML|...").
struct DialogoFichero {
    QString filtro;
    int indiceFiltro = 1;  // 1-based; the dialog writes back the one the user last chose
    QString nombre;        // proposed name (in)
    QString titulo;
    // Folder the dialog opens in (in). Empty, or a folder that no longer exists: the last folder
    // the player chose a file in, kept in the settings across runs.
    QString carpeta;
    // Which folder the dialog remembers: each kind of file keeps its own.
    ClaseFichero clase = ClaseFichero::General;
};

// The system's open and save dialogs. Both return the chosen full path, trimmed, or empty text
// when the user cancels. The open dialog only accepts an existing file; the save dialog asks
// before it overwrites one, and a name typed without extension gets the one of the chosen type
// ("mibase" saved as a base is "mibase.xml"), so the open dialog's filter finds it again. The
// folder of every chosen file is remembered in `ajustes` (the installation's settings file when
// null), per kind of file, as the place the next dialog of that kind opens in. Tests queue the
// paths the dialogs will "choose".
class ServicioDialogos {
  public:
    static QString MostrarDialogoAbrir(QWidget* padre, DialogoFichero& d, Ajustes* ajustes = nullptr);
    static QString MostrarDialogoGuardar(QWidget* padre, DialogoFichero& d, Ajustes* ajustes = nullptr);
    // A folder; starts in `inicial` when it exists. Queued paths answer it too.
    static QString MostrarDialogoCarpeta(QWidget* padre, const QString& titulo, const QString& inicial);

    // --- Test hooks ---------------------------------------------------------------------------
    // While paths are queued no dialog is shown: each call takes the next one (empty = cancel).
    static void EncolarRuta(const QString& ruta);
    static void Restablecer();
    struct Registro {
        bool guardar;
        QString titulo;
        QString filtro;
        QString nombre;
        QString carpeta;  // where the dialog would have opened
    };
    static const QList<Registro>& Mostrados();
};

// The extension a save adds to a name without one: that of the chosen type's first pattern, in
// lower case ("xml" for "*.XML"); none for "*.*".
QString SufijoPorDefecto(const QString& filtro, int indiceFiltro);

// Turns "desc|pat|desc|pat|" into the toolkit's filter list; the patterns also match their
// lower- and upper-case forms, since the files' names on disk may use either.
QStringList FiltrosDialogo(const QString& filtro);
