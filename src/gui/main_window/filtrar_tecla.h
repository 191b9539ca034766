#pragma once
#include <QObject>

class QLineEdit;

// `FiltrarTecla` in digits mode: Backspace and Escape pass, any other character outside 0..9 is
// refused with a beep. Installed on a box once; keys without a character (arrows, Delete) pass.
class FiltroTeclaDigitos : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

void FiltrarTecla(QLineEdit* caja);
