#pragma once
#include <QFrame>

#include "core/aleatorio.h"

class QLabel;
class QProgressBar;
class QTimer;

// The waiting panel `picVentanaEspera` shown over the window while a calculation or an import
// works: its title `lbltituloProgress` takes a random colour at every tick of `Timer1`.
class PanelEspera : public QFrame {
    Q_OBJECT
  public:
    explicit PanelEspera(QWidget* padre = nullptr);

    // Shows the panel with a title and starts the timer (5 ms).
    void Mostrar(const QString& titulo, const QColor& color = QColor());
    void Ocultar();
    void PonerTitulo(const QString& titulo);

    QLabel* lbltituloProgress;
    QProgressBar* barra;
    QTimer* Timer1;
    int Ticks() const { return ticks_; }

  private:
    void Colorear();
    void PonerColor(const QColor& color);
    orbimalla::Aleatorio azar_;
    int ticks_ = 0;
};
