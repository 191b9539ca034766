#pragma once
#include <QString>
#include <cstdint>

class QWidget;

// Says in the main window's status bar where a file was just written ("Guardado en C:\...\x.xml"),
// from whichever window saved it. Nothing happens when the window has no status bar above it.
void ConfirmarGuardado(QWidget* desde, const QString& ruta, int16_t idioma);

// What the status bar of the main window shows now (empty without one); for tests.
QString MensajeEstado(QWidget* desde);
