#include "platform/abrir_documento.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "core/constantes.h"
#include "platform/cuadro_mensaje.h"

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

QString AbrirDocumento::TextoNoAbierto(const QString& ruta, int16_t idioma, bool escrito) {
    const bool es = orbimalla::EsEspanol(idioma);
    QString t;
    if (escrito)
        t = es ? QStringLiteral("AVISO: El fichero se ha generado en:")
               : QStringLiteral("WARNING: The file was written to:");
    else
        t = es ? QStringLiteral("AVISO: El fichero está en:") : QStringLiteral("WARNING: The file is in:");
    t += QStringLiteral("\r\n") + QDir::toNativeSeparators(ruta) + QStringLiteral("\r\n");
    t += es ? QStringLiteral(
                  "pero no se ha podido abrir: no hay ningún programa para verlo. Ábralo desde esa carpeta.")
            : QStringLiteral(
                  "but it could not be opened: no program is set up to view it. Open it from that folder.");
    return t;
}

bool AbrirDocumento::AbrirOIndicar(QWidget* padre, const QString& ruta, int16_t idioma, bool escrito) {
    if (Abrir(ruta)) return true;
    CuadroMensaje::Mostrar(padre, TextoNoAbierto(ruta, idioma, escrito), orbimalla::EstiloMensaje::Aviso);
    return false;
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
