#pragma once
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ControlClic;

// Where the base comes from: the two base mode options, the XML base box with its open, save and
// new images, and the ASCII file box with its import button (shown in from-file mode only).
class PanelFicheros : public QFrame {
    Q_OBJECT
  public:
    explicit PanelFicheros(QWidget* padre = nullptr);

    int ModoBase() const;
    // Selects an option without announcing it (used when a switch is reverted).
    void PonerModoSinAviso(int i);
    // Shows the controls of from-zero (0) or from-file (1) mode.
    void MostrarModo(int i);

    void AplicarIdioma(int16_t idioma);

    std::array<QRadioButton*, 2> optBase{};
    QLabel* lblTitDesdeCero;
    QLabel* lblTitDesdeFichero;
    QLineEdit* txtFicheroBASE;
    ControlClic* cmdAbrirBASE;
    ControlClic* cmdGuardarBASE;
    ControlClic* imgINICombinacion;
    QLabel* lblTitFichero;
    QLineEdit* txtFicheroASCII;
    QPushButton* cmdDesdeFichero;

  signals:
    void modoElegido(int i);
};
