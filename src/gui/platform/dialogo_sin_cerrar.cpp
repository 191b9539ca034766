#include "platform/dialogo_sin_cerrar.h"

#include <QAbstractButton>
#include <QCloseEvent>

DialogoSinCerrar::DialogoSinCerrar(QWidget* padre) : QDialog(padre) {
    // Title and nothing else: no close, minimise or maximise button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
}

void DialogoSinCerrar::Cerrar() {
    cerrando_ = true;
    done(QDialog::Accepted);
    cerrando_ = false;
}

void DialogoSinCerrar::closeEvent(QCloseEvent* e) {
    // The title bar, Alt+F4 and the window manager all arrive here; only Cerrar() gets through.
    if (!cerrando_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void DialogoSinCerrar::reject() {
    // Escape ends up here; only the program may close the window this way.
    if (cerrando_)
        QDialog::reject();
    else
        PulsarBotonSalida(this);
}

bool PulsarBotonSalida(QWidget* ventana) {
    for (const char* nombre : {"cmdVolver", "cmdSalir"}) {
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>(nombre)) {
            // A button of a window opened from this one is not this window's way out.
            if (b->window() != ventana || !b->isVisible()) continue;
            if (!b->isEnabled()) return false;
            b->click();
            return true;
        }
    }
    return false;
}
