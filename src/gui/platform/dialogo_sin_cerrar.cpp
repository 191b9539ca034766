#include "platform/dialogo_sin_cerrar.h"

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
    if (cerrando_) QDialog::reject();
}
