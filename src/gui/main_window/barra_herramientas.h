#pragma once
#include <QFrame>
#include <array>

class EtiquetaClic;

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

    EtiquetaClic* imgCalcular;
    EtiquetaClic* imgGarantias;
    EtiquetaClic* imgEscrutador;
    EtiquetaClic* imgAnalisis;
    EtiquetaClic* imgSellado;
    EtiquetaClic* imgEspana;
    EtiquetaClic* imgInglaterra;
    EtiquetaClic* imgAyuda;
    std::array<QFrame*, 9> ShapeBorde{};

private:
    EtiquetaClic* Boton(int borde, const char* nombre, const char* recurso, QSize tamano);
};
