#pragma once
#include <QList>
#include <QString>

class QPrinter;
class QWidget;

// The system's print dialog: the player picks a printer (or printing to a file) and its
// settings on `impresora`. False when the dialog is cancelled. Tests queue the answers: a path
// prints into that PDF file, a printer's name sends the job to that system printer, an empty
// answer cancels.
class ServicioImpresion {
  public:
    static bool ElegirImpresora(QWidget* padre, QPrinter& impresora, const QString& titulo);

    // --- Test hooks ---------------------------------------------------------------------------
    static void EncolarRespuesta(const QString& ficheroPdf);
    static void EncolarImpresora(const QString& nombre);
    static void Restablecer();
    static const QList<QString>& Titulos();
};
