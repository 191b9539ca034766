#include "platform/dialogo_impresion.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

namespace {

struct EstadoPruebas {
    QQueue<QString> respuestas;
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
        const QString fichero = p.respuestas.dequeue();
        if (fichero.isEmpty()) return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(fichero);
        return true;
    }
    QPrintDialog dialogo(&impresora, padre);
    dialogo.setWindowTitle(titulo);
    return dialogo.exec() == QDialog::Accepted;
}

void ServicioImpresion::EncolarRespuesta(const QString& ficheroPdf) {
    Pruebas().respuestas.enqueue(ficheroPdf);
}

void ServicioImpresion::Restablecer() {
    Pruebas().respuestas.clear();
    Pruebas().titulos.clear();
}

const QList<QString>& ServicioImpresion::Titulos() {
    return Pruebas().titulos;
}
