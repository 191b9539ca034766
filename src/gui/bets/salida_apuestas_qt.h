#pragma once
#include <QString>

#include "bets/impresion_apuestas.h"
#include "core/tabla_apuestas.h"
#include "files/salida_apuestas.h"
#include "platform/dialogo_fichero.h"

class Ajustes;
class QWidget;

// The ways out of the program for the final system, shared by the main window's menu and toolbar
// and by the bets window: a bet file (the program's ASCII layout, or CSV), a PDF and the printer.
// Every file is written whole or not at all; a failure is reported with message 7 and the reason.
class SalidaApuestas {
  public:
    // `apuestas` (7 columns) must outlive the object; `ajustes` may be null (the installation's).
    SalidaApuestas(QWidget* padre, const orbimalla::TablaApuestas& apuestas, orbimalla::DatosImpresion datos,
                   int16_t idioma, Ajustes* ajustes);

    // Each returns true when something was written or printed; false when cancelled or failed.
    bool Guardar();
    bool GuardarPdf();
    bool Imprimir();

    // The printed copy's contents in the current language.
    ContenidoImpresion Contenido() const;

  private:
    QString T(const char* espanol, const char* ingles) const;
    QString NombrePropuesto(const char* extension) const;
    bool Escribir(const QString& ruta, const std::string& bytes);
    void Fallo(const QString& razon);

    QWidget* padre_;
    const orbimalla::TablaApuestas& apuestas_;
    orbimalla::DatosImpresion datos_;
    int16_t idioma_;
    Ajustes* ajustes_;
};
