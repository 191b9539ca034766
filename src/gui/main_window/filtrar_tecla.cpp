#include "main_window/filtrar_tecla.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/pitido.h"

bool FiltroTeclaDigitos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Moving on is not typing: Tab and Shift+Tab must leave the box, not beep in it and keep
        // the focus there.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) return false;
        const QString texto = tecla->text();
        if (!texto.isEmpty() && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const char16_t c = texto.at(0).unicode();
            if (c == 8 || c == 27) return false;
            if (c < u'0' || c > u'9') {
                Pitido();
                return true;
            }
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void FiltrarTecla(QLineEdit* caja) {
    caja->installEventFilter(new FiltroTeclaDigitos(caja));
}
