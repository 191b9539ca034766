#include "bets/salida_apuestas_qt.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include "bets/impresion_apuestas.h"
#include "comun/texto_idioma.h"
#include "files/base_xml.h"
#include "files/escritura_segura.h"
#include "files/fichero_apuestas.h"
#include "messages/catalogo_mensajes.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_impresion.h"
#include "platform/rutas_qt.h"

SalidaApuestas::SalidaApuestas(QWidget* padre, const orbimalla::TablaApuestas& apuestas,
                               orbimalla::DatosImpresion datos, int16_t idioma, Ajustes* ajustes)
    : padre_(padre), apuestas_(apuestas), datos_(std::move(datos)), idioma_(idioma), ajustes_(ajustes) {}

QString SalidaApuestas::T(const char* espanol, const char* ingles) const {
    return ::Texto(idioma_, espanol, ingles);
}

// Named after the base, so that the bets of several bases can sit in one folder.
QString SalidaApuestas::NombrePropuesto(const char* extension) const {
    QString base = QFileInfo(QString::fromStdString(datos_.nombre_base)).completeBaseName();
    if (base.isEmpty() || QString::fromStdString(datos_.nombre_base) == orbimalla::kNombreBaseSinGuardar)
        base = T("apuestas", "bets");
    return base + "." + extension;
}

void SalidaApuestas::Fallo(const QString& razon) {
    CuadroMensaje::Mostrar(padre_,
                           QString::fromStdString(orbimalla::TextoMensaje(7, idioma_)) + " (" + razon + ")",
                           orbimalla::EstiloMensaje::Error);
}

bool SalidaApuestas::Escribir(const QString& ruta, const std::string& bytes) {
    const orbimalla::ResultadoEscritura r =
        orbimalla::EscribirFicheroSeguro(RutaDesdeQString(ruta), bytes, idioma_);
    if (!r.ok)
        Fallo(QString::fromStdString(r.descripcion));
    else
        ConfirmarGuardado(padre_, ruta, idioma_);
    return r.ok;
}

bool SalidaApuestas::Guardar() {
    DialogoFichero d;
    d.titulo = T("Guardar apuestas", "Save bets");
    d.clase = ClaseFichero::Apuestas;
    d.filtro =
        T("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros CSV (*.CSV)|*.CSV|Todos los archivos (*.*)|*.*|",
          "Files (*.TXT)|*.TXT|CSV Files (*.CSV)|*.CSV|All Files (*.*)|*.*|");
    d.nombre = NombrePropuesto("txt");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(padre_, d, ajustes_);
    if (ruta.isEmpty()) return false;
    // The name decides the layout, as on the command line; a name without extension follows the
    // filter the player chose.
    const QString extension = QFileInfo(ruta).suffix().toLower();
    const bool csv = extension == "csv" || (extension.isEmpty() && d.indiceFiltro == 2);
    if (csv) return Escribir(ruta, orbimalla::ApuestasComoCSV(apuestas_, idioma_));
    const orbimalla::TextoExportado t =
        orbimalla::ApuestasComoASCII(apuestas_, apuestas_.Filas(), {1, 2}, idioma_);
    if (!t.ok) {
        Fallo(QString::fromStdString(t.texto));
        return false;
    }
    return Escribir(ruta, t.texto);
}

ContenidoImpresion SalidaApuestas::Contenido() const {
    ContenidoImpresion c;
    for (const std::string& l : orbimalla::CabeceraImpresion(datos_, idioma_))
        c.cabecera << QString::fromStdString(l);
    c.apuestas = &apuestas_;
    c.boleto = T("Boleto %1", "Ticket %1");
    c.pagina = T("Página %1 de %2", "Page %1 of %2");
    return c;
}

bool SalidaApuestas::GuardarPdf() {
    DialogoFichero d;
    d.titulo = T("Guardar apuestas en PDF", "Save bets as PDF");
    d.clase = ClaseFichero::Informes;
    d.filtro = T("Documentos PDF (*.PDF)|*.PDF|Todos los archivos (*.*)|*.*|",
                 "PDF Files (*.PDF)|*.PDF|All Files (*.*)|*.*|");
    d.nombre = NombrePropuesto("pdf");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(padre_, d, ajustes_);
    if (ruta.isEmpty()) return false;
    // Drawn in memory first, then written like every other file: a failure leaves no half PDF.
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(T("Apuestas del sistema", "Bets of the system"));
        pdf.setCreator(QStringLiteral("ORBIMALLA"));
        QString error;
        if (!ImprimirEn(pdf, Contenido(), &error)) {
            Fallo(error);
            return false;
        }
    }
    return Escribir(ruta, memoria.data().toStdString());
}

bool SalidaApuestas::Imprimir() {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(T("Apuestas del sistema", "Bets of the system"));
    if (!ServicioImpresion::ElegirImpresora(padre_, impresora, T("Imprimir apuestas", "Print bets")))
        return false;
    QString error;
    if (!ImprimirEn(impresora, Contenido(), &error)) {
        CuadroMensaje::Mostrar(padre_, T("No se ha podido imprimir (", "Could not print (") + error + ")",
                               orbimalla::EstiloMensaje::Error);
        return false;
    }
    return true;
}
