#include "platform/confirmacion_guardado.h"

#include <QDir>
#include <QMainWindow>
#include <QStatusBar>

#include "comun/texto_idioma.h"

namespace {

constexpr int kDuracionMs = 15000;

// The status bar of the first main window among `desde` and its owners. Only one that exists:
// creating it now would change the size of a window that is fixed.
QStatusBar* BarraEstado(QWidget* desde) {
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* principal = qobject_cast<QMainWindow*>(w))
            return principal->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

}  // namespace

void ConfirmarGuardado(QWidget* desde, const QString& ruta, int16_t idioma) {
    if (QStatusBar* barra = BarraEstado(desde))
        barra->showMessage(Texto(idioma, "Guardado en %1", "Saved to %1").arg(QDir::toNativeSeparators(ruta)),
                           kDuracionMs);
}

QString MensajeEstado(QWidget* desde) {
    const QStatusBar* barra = BarraEstado(desde);
    return barra ? barra->currentMessage() : QString();
}
