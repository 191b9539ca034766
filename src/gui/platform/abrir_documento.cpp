#include "platform/abrir_documento.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
struct EstadoPruebas {
    bool registrando = false;
    bool resultado = true;
    QStringList abiertos;
};
EstadoPruebas& Pruebas() {
    static EstadoPruebas e;
    return e;
}
}  // namespace

bool AbrirDocumento::Abrir(const QString& ruta) {
    auto& p = Pruebas();
    if (p.registrando) {
        p.abiertos << ruta;
        return p.resultado;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

void AbrirDocumento::Registrar(bool resultado) {
    Pruebas().registrando = true;
    Pruebas().resultado = resultado;
}

void AbrirDocumento::Restablecer() {
    Pruebas() = EstadoPruebas{};
}

const QStringList& AbrirDocumento::Abiertos() {
    return Pruebas().abiertos;
}
