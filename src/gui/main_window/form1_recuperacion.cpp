// Form1: the player's work written to a recovery folder when the program has to end unexpectedly.
#include <QDir>
#include <QLineEdit>

#include "files/base_xml.h"
#include "files/escritura_segura.h"
#include "files/fichero_apuestas.h"
#include "main_window/form1.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "platform/rutas_qt.h"

QStringList Form1::GuardarRecuperacion(const QString& carpeta) {
    QStringList escritos;
    if (!QDir().mkpath(carpeta)) return escritos;
    const QDir dir(carpeta);
    // The base as a base file: the selection, the filters and the reduction, to open again.
    const QString base = dir.filePath(QStringLiteral("base.xml"));
    orbimalla::DatosXMLBase datos =
        orbimalla::FechaHoraActuales(ficheros_->txtFicheroASCII->toolTip().toStdString());
    const std::string texto = orbimalla::GenerarXMLBase(estado_, config_filtros_, filtros_->Activados(),
                                                        reduccion_->Config(), datos);
    if (orbimalla::GuardarBaseXML(RutaDesdeQString(base), texto, estado_.Idioma).ok) escritos << base;
    // The calculated bets as a bet file, when there are any.
    if (estado_.TablaReducidas.Filas() > 0) {
        const orbimalla::TextoExportado t = orbimalla::ApuestasComoASCII(
            estado_.TablaReducidas, estado_.TablaReducidas.Filas(), {1, 2}, estado_.Idioma);
        const QString apuestas = dir.filePath(QStringLiteral("apuestas.txt"));
        if (t.ok && orbimalla::EscribirFicheroSeguro(RutaDesdeQString(apuestas), t.texto, estado_.Idioma).ok)
            escritos << apuestas;
    }
    return escritos;
}
