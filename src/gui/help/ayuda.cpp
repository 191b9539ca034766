#include "help/ayuda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/abrir_documento.h"
#include "platform/abrir_url.h"
#include "platform/cuadro_mensaje.h"

QStringList CarpetasDatos() {
    const QDir programa(QCoreApplication::applicationDirPath());
    return {programa.absolutePath(),
            QDir::cleanPath(programa.filePath(QStringLiteral(ORBIMALLA_CARPETA_DATOS)))};
}

QString RutaManual() {
    const QStringList carpetas = CarpetasDatos();
    for (const QString& c : carpetas) {
        const QString ruta = QDir(c).filePath(QString::fromLatin1(kNombreManual));
        if (QFileInfo(ruta).isFile()) return ruta;
    }
    return QDir(carpetas.front()).filePath(QString::fromLatin1(kNombreManual));
}

bool AbrirManual(QWidget* padre, int16_t idioma, const QString& ruta) {
    // The desktop's opener may report success for a file that is not there: look first.
    const QFileInfo manual(ruta);
    if (!manual.isFile()) {
        CuadroMensaje::Catalogo(padre, 40, idioma, orbimalla::EstiloMensaje::Error);
        return false;
    }
    // The manual is there: only the viewer is missing, so say where it is.
    return AbrirDocumento::AbrirOIndicar(padre, manual.absoluteFilePath(), idioma, false);
}

void AbrirWeb() {
    AbrirUrl::Abrir(QUrl(QString::fromLatin1(kDireccionWeb)));
}

QString TextoMenuWeb() {
    return QStringLiteral("Web: ") + QString::fromLatin1(kDireccionWebVisible);
}
