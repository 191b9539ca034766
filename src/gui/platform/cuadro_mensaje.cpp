#include "platform/cuadro_mensaje.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

#include "comun/texto_idioma.h"

namespace {

struct EstadoPruebas {
    QQueue<CuadroMensaje::Respuesta> cola;
    bool siempre = false;
    CuadroMensaje::Respuesta respuesta_siempre = CuadroMensaje::Respuesta::No;
    QList<CuadroMensaje::Registro> mostrados;
};

EstadoPruebas& Pruebas() {
    static EstadoPruebas e;
    return e;
}

}  // namespace

CuadroMensaje::Respuesta CuadroMensaje::Mostrar(QWidget* padre, const QString& texto,
                                                orbimalla::EstiloMensaje estilo, const QString& titulo) {
    using orbimalla::EstiloMensaje;
    auto& p = Pruebas();
    if (!p.cola.isEmpty() || p.siempre) {
        p.mostrados.append({titulo, texto, estilo});
        Respuesta r = p.cola.isEmpty() ? p.respuesta_siempre : p.cola.dequeue();
        if (estilo != EstiloMensaje::Pregunta) return Respuesta::Aceptar;
        return r == Respuesta::Si ? Respuesta::Si : Respuesta::No;
    }
    p.mostrados.append({titulo, texto, estilo});
    switch (estilo) {
        case EstiloMensaje::Error:
            QMessageBox::critical(padre, titulo, texto);
            return Respuesta::Aceptar;
        case EstiloMensaje::Aviso:
            QMessageBox::warning(padre, titulo, texto);
            return Respuesta::Aceptar;
        case EstiloMensaje::Informacion:
            QMessageBox::information(padre, titulo, texto);
            return Respuesta::Aceptar;
        case EstiloMensaje::Pregunta:
            return QMessageBox::question(padre, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) == QMessageBox::Yes
                       ? Respuesta::Si
                       : Respuesta::No;
    }
    return Respuesta::Aceptar;
}

CuadroMensaje::Respuesta CuadroMensaje::PreguntarGuardar(QWidget* padre, const QString& texto,
                                                         int16_t idioma) {
    const QString titulo = QString::fromLatin1(orbimalla::kTituloMensajes);
    auto& p = Pruebas();
    p.mostrados.append({titulo, texto, orbimalla::EstiloMensaje::Pregunta});
    if (!p.cola.isEmpty()) return p.cola.dequeue();
    // The blanket answer of a test is for yes/no questions; this one then discards, so that no
    // save dialog opens that nobody will answer. Tests of this box queue their answers.
    if (p.siempre) return Respuesta::No;
    QMessageBox caja(QMessageBox::Question, titulo, texto,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, padre);
    caja.setDefaultButton(QMessageBox::Save);
    caja.setEscapeButton(QMessageBox::Cancel);
    caja.button(QMessageBox::Save)->setText(Texto(idioma, "Guardar", "Save"));
    caja.button(QMessageBox::Discard)->setText(Texto(idioma, "Descartar", "Discard"));
    caja.button(QMessageBox::Cancel)->setText(Texto(idioma, "Cancelar", "Cancel"));
    switch (caja.exec()) {
        case QMessageBox::Save:
            return Respuesta::Si;
        case QMessageBox::Discard:
            return Respuesta::No;
        default:
            return Respuesta::Cancelar;
    }
}

CuadroMensaje::Respuesta CuadroMensaje::Catalogo(QWidget* padre, int numero, int16_t idioma,
                                                 orbimalla::EstiloMensaje estilo) {
    return Mostrar(padre, QString::fromStdString(orbimalla::TextoMensaje(numero, idioma)), estilo);
}

void CuadroMensaje::EncolarRespuesta(Respuesta r) {
    Pruebas().cola.enqueue(r);
}

void CuadroMensaje::ResponderSiempre(Respuesta pregunta) {
    Pruebas().siempre = true;
    Pruebas().respuesta_siempre = pregunta;
}

void CuadroMensaje::Restablecer() {
    auto& p = Pruebas();
    p.cola.clear();
    p.siempre = false;
    p.mostrados.clear();
}

const QList<CuadroMensaje::Registro>& CuadroMensaje::Mostrados() {
    return Pruebas().mostrados;
}

void CuadroMensaje::LimpiarMostrados() {
    Pruebas().mostrados.clear();
}
