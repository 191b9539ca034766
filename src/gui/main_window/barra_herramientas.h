#pragma once
#include <QFrame>
#include <array>

class ControlClic;

// The toolbar images, each over a hidden rounded frame `ShapeBorde` that shows while the pointer
// is over it.
class BarraHerramientas : public QFrame {
    Q_OBJECT
  public:
    explicit BarraHerramientas(QWidget* padre = nullptr);

    void OcultarBordes();
    void MostrarBorde(int k);
    void Habilitar(bool si);
    void AplicarIdioma(int16_t idioma);

    ControlClic* imgCalcular;
    ControlClic* imgGarantias;
    ControlClic* imgEscrutador;
    ControlClic* imgAnalisis;
    ControlClic* imgSellado;
    ControlClic* imgHistorico;
    ControlClic* imgApuestas;
    ControlClic* imgGuardarApuestas;
    ControlClic* imgImprimirApuestas;
    ControlClic* imgEspana;
    ControlClic* imgInglaterra;
    ControlClic* imgAyuda;
    std::array<QFrame*, 13> ShapeBorde{};

  private:
    ControlClic* Boton(int borde, const char* nombre, const char* recurso, QSize tamano);
};
