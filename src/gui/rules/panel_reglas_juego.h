#pragma once
#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/reglas_juego.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// The game rules as controls: the star pool (11 or 12), the price of one bet, and a note on what
// the real game uses now. A widget of its own so that any settings dialog can hold it: set it with
// PonerReglas, read it with Reglas (empty while the price typed is not a usable amount), and put
// the result in force through the main window, which refuses it while work runs.
class PanelReglasJuego : public QWidget {
    Q_OBJECT
  public:
    explicit PanelReglasJuego(QWidget* padre = nullptr);

    void PonerReglas(const orbimalla::ReglasJuego& reglas);
    std::optional<orbimalla::ReglasJuego> Reglas() const;
    void AplicarIdioma(int16_t idioma);

    QRadioButton* optEstrellas11;
    QRadioButton* optEstrellas12;
    QLineEdit* txtPrecioApuesta;

  signals:
    // Any control changed; `valida` says whether Reglas() has a value.
    void cambiada(bool valida);

  private:
    void Comprobar();

    QLabel* lblTitEstrellas_;
    QLabel* lblTitPrecio_;
    QLabel* lblPrecioNoValido_;
    QLabel* lblNotaReglas_;
    int16_t idioma_ = orbimalla::kEspanol;
};
