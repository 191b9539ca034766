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

bool AbrirDocumento::AbrirDireccion(const QString& url) {
    const QUrl direccion(url);
    if (direccion.scheme() != "http" && direccion.scheme() != "https") return false;
    auto& p = Pruebas();
    if (p.registrando) {
        p.abiertos << url;
        return p.resultado;
    }
    return QDesktopServices::openUrl(direccion);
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
