#pragma once
#include <QFrame>
#include <array>

#include "core/aleatorio.h"
#include "core/estado_programa.h"

class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class ControlClic;

// The base selection: the 50-number grid with its row and column images, the star grid, the
// select-all / clear images and the random pickers. The grid shows CombinacionBase, which this
// panel changes on the user's clicks; every change is announced with `cambiada` so that the
// window can mark the base as unsaved and refresh the counters.
class PanelSeleccion : public QFrame {
    Q_OBJECT
  public:
    PanelSeleccion(orbimalla::CombinacionBase& base, QWidget* padre = nullptr);

    // Redraws every cell from the selection.
    void Refrescar();

    // Operations of the grid (each ends by announcing the change).
    void AlternarNumero(int k);
    void AlternarEstrella(int k);
    void AlternarFila(int r);
    void AlternarColumna(int c);
    void InicializarNumeros();
    void SeleccionarNumeros();
    void InicializarEstrellas();
    void SeleccionarEstrellas();
    void AlazarNumeros();
    void AlazarEstrellas();

    // Numbers, stars, row and column images and the random pickers.
    void HabilitarRejilla(bool si);
    // The quick selection images (all / none of numbers and stars).
    void MostrarRapidas(bool si);
    void HabilitarRapidas(bool si);

    void AplicarIdioma(int16_t idioma);

    // The star pool of the rules in force: the twelfth cell shows only under 12 stars, and the
    // random picker and "select all" stay within the pool.
    void PonerPoolEstrellas(int pool);
    int PoolEstrellas() const { return pool_; }

    QLabel* lblTitNumeros;
    QLabel* lblTipoCombinacion;
    std::array<ControlClic*, 50> lblNumero{};
    // The cells of the stars of the pool; the twelfth is null until the 12 rule is first used.
    std::array<ControlClic*, orbimalla::kEstrellasMaximo> lblEstrella{};
    std::array<QLabel*, orbimalla::kEstrellasMaximo> imgEstrella{};
    std::array<ControlClic*, 9> imgINIFila{};
    std::array<ControlClic*, 6> imgINIColumna{};
    ControlClic* imgININumeros;
    ControlClic* imgALLNumeros;
    ControlClic* imgINIEstrellas;
    ControlClic* imgALLEstrellas;
    QComboBox* cboNumeros;
    QComboBox* cboEstrellas;
    QPushButton* cmdAlazar;
    QPushButton* cmdAlazarEstrellas;

  signals:
    void cambiada();

  private:
    void PintarNumero(int k);
    void PintarEstrella(int k);
    void ElegirAlAzar(int total, int cuantos, bool numeros);
    void CrearEstrella(int k);
    void ConstruirHerramientas(QVBoxLayout* raiz);

    orbimalla::CombinacionBase& base_;
    orbimalla::Aleatorio azar_;
    int pool_ = orbimalla::kEstrellas;
    QGridLayout* rejillaEstrellas_ = nullptr;
};
