#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>

class Ajustes;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class PanelPremios;

// "Preferencias": every setting of the installation that the player may change, checked by the
// same rules the program reads them with. OK writes them to the settings file and closes; a value
// that would not be usable keeps the dialog open, says why, and moves the cursor to it.
class frmPreferencias : public QDialog {
    Q_OBJECT
  public:
    frmPreferencias(Ajustes& ajustes, int16_t idioma, QWidget* padre = nullptr);

    void AplicarIdioma(int16_t idioma);
    // Puts the cursor in the control of a settings key (clave_ajuste::...).
    void Enfocar(const char* clave);

    // Further sections (such as the game rules, which the main window puts in force) go below the
    // installation's settings, under `titulo` when it is not empty; their owner reads them once
    // exec() returns Accepted.
    void AnadirSeccion(QWidget* seccion, const QString& titulo = {});

    QLineEdit* txtNumeroReceptor;
    QLineEdit* txtDireccionRegistro;
    QLineEdit* txtTiempoEsperaHttp;
    QLineEdit* txtCarpetaInformes;
    QPushButton* cmdElegirCarpeta;
    QLabel* lblError;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    PanelPremios* panelPremios;  // the prize of each tier, for the expected return

  private:
    void ElegirCarpeta();
    void Aceptar();

    Ajustes& ajustes_;
    int16_t idioma_;
    QGridLayout* rejilla_;
    QVBoxLayout* secciones_;
    QLabel* lblReceptor_;
    QLabel* lblRegistro_;
    QLabel* lblTiempo_;
    QLabel* lblCarpeta_;
    QLabel* lblTitPortal_;
    QLabel* lblTitInformes_;
    QLabel* lblTitPremios_;
};
