#include "help/ayuda.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/abrir_documento.h"
#include "platform/abrir_url.h"
#include "platform/cuadro_mensaje.h"

QString RutaManual() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kNombreManual));
}

bool AbrirManual(QWidget* padre, int16_t idioma, const QString& ruta) {
    if (AbrirDocumentoLocal(ruta)) return true;
    CuadroMensaje::Catalogo(padre, 40, idioma, orbimalla::EstiloMensaje::Error);
    return false;
}

void AbrirWeb() {
    AbrirUrl::Abrir(QUrl(QString::fromLatin1(kDireccionWeb)));
}

QString TextoMenuWeb() {
    return QStringLiteral("Web: ") + QString::fromLatin1(kDireccionWebVisible);
}
