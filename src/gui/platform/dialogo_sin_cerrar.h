#pragma once
#include <QDialog>

// A modal window that the user leaves only through its own button: the frame offers no close
// button, and a close asked for through the frame (title bar, Alt+F4, the window manager) or the
// Escape key goes no further than the window's way-out button (see PulsarBotonSalida). The
// program closes it with Cerrar(), which the way-out button calls.
class DialogoSinCerrar : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoSinCerrar(QWidget* padre = nullptr);

    // Closes the window: its way-out button, or the program itself.
    void Cerrar();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    bool cerrando_ = false;
};

// Escape in a window that is left only through its own button: clicks that button ("cmdVolver",
// "cmdSalir") when it can be used now, so every check it makes still runs. False when there is
// none to click.
bool PulsarBotonSalida(QWidget* ventana);
