#include "platform/abrir_url.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

namespace {

struct Grabacion {
    QMutex cerrojo;
    bool activa = false;
    QList<QUrl> urls;
};

Grabacion& Estado() {
    static Grabacion g;
    return g;
}

}  // namespace

bool AbrirUrl::EsWeb(const QUrl& url) {
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == "http" || esquema == "https") && !url.host().isEmpty();
}

bool AbrirUrl::Abrir(const QUrl& url) {
    if (!EsWeb(url)) return false;
    {
        auto& g = Estado();
        QMutexLocker bloqueo(&g.cerrojo);
        if (g.activa) {
            g.urls.append(url);
            return true;
        }
    }
    // The desktop services belong to the GUI thread.
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return QDesktopServices::openUrl(url);
    bool abierta = false;
    QMetaObject::invokeMethod(
        app, [&] { abierta = QDesktopServices::openUrl(url); }, Qt::BlockingQueuedConnection);
    return abierta;
}

void AbrirUrl::Grabar(bool grabar) {
    auto& g = Estado();
    QMutexLocker bloqueo(&g.cerrojo);
    g.activa = grabar;
}

QList<QUrl> AbrirUrl::Grabadas() {
    auto& g = Estado();
    QMutexLocker bloqueo(&g.cerrojo);
    return g.urls;
}

void AbrirUrl::Restablecer() {
    auto& g = Estado();
    QMutexLocker bloqueo(&g.cerrojo);
    g.activa = false;
    g.urls.clear();
}
