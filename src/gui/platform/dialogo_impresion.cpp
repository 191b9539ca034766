#include "platform/dialogo_impresion.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

namespace {

struct Respuesta {
    QString fichero;
    QString impresora;
};

struct EstadoPruebas {
    QQueue<Respuesta> respuestas;
    QList<QString> titulos;
};

EstadoPruebas& Pruebas() {
    static EstadoPruebas e;
    return e;
}

}  // namespace

bool ServicioImpresion::ElegirImpresora(QWidget* padre, QPrinter& impresora, const QString& titulo) {
    auto& p = Pruebas();
    p.titulos.append(titulo);
    if (!p.respuestas.isEmpty()) {
        const Respuesta r = p.respuestas.dequeue();
        if (!r.impresora.isEmpty()) {
            // What the dialog leaves when the player picks that printer: the system's own job.
            impresora.setOutputFormat(QPrinter::NativeFormat);
            impresora.setPrinterName(r.impresora);
            return true;
        }
        if (r.fichero.isEmpty()) return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(r.fichero);
        return true;
    }
    QPrintDialog dialogo(&impresora, padre);
    dialogo.setWindowTitle(titulo);
    return dialogo.exec() == QDialog::Accepted;
}

void ServicioImpresion::EncolarRespuesta(const QString& ficheroPdf) {
    Pruebas().respuestas.enqueue({ficheroPdf, QString()});
}

void ServicioImpresion::EncolarImpresora(const QString& nombre) {
    Pruebas().respuestas.enqueue({QString(), nombre});
}

void ServicioImpresion::Restablecer() {
    Pruebas().respuestas.clear();
    Pruebas().titulos.clear();
}

const QList<QString>& ServicioImpresion::Titulos() {
    return Pruebas().titulos;
}
