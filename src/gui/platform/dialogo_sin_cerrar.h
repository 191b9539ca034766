#pragma once
#include <QDialog>

// A modal window that the user leaves only through its own button: the frame offers no close
// button, and a close asked for by the window system (title bar, Alt+F4) or the Escape key is
// refused. The program itself still closes it with Cerrar() or close(), for instance when the
// whole program ends.
class DialogoSinCerrar : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoSinCerrar(QWidget* padre = nullptr);

    // Closes the window as its own way-out button does.
    void Cerrar();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    bool cerrando_ = false;
};
