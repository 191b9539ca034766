#pragma once
#include <QDialog>
#include <cstdint>

#include "core/reglas_juego.h"

class QPushButton;
class PanelReglasJuego;

// "Reglas del juego": the rules panel with OK and Cancel. OK is only enabled while the price
// typed is usable; the caller reads Reglas() after exec() returns Accepted.
class frmReglasJuego : public QDialog {
    Q_OBJECT
  public:
    frmReglasJuego(const orbimalla::ReglasJuego& actuales, int16_t idioma, QWidget* padre = nullptr);

    orbimalla::ReglasJuego Reglas() const;
    PanelReglasJuego* Panel() const { return panel_; }

  private:
    PanelReglasJuego* panel_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    orbimalla::ReglasJuego actuales_;
};
