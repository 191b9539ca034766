#pragma once
#include <QDialog>
#include <atomic>
#include <cstdint>

#include "core/formato.h"

class QLabel;
class QFrame;
class ControlClic;

// The reduction progress window: start values, the bar, the counting phase, the cycle counter,
// the best result published so far with its price, and the stop button. The reduction itself
// runs on a worker thread; the window only shows what it reports and raises the stop flag,
// which the engine reads at its next service point. A close from the frame is refused while the
// flag is clear; the program closes the window when the engine returns.
class frmVentanaProceso : public QDialog {
    Q_OBJECT
  public:
    frmVentanaProceso(std::atomic<bool>& detener, int16_t idioma, const orbimalla::Separadores& separadores,
                      QWidget* padre = nullptr);

    void MostrarInicio(const QString& tipo, int32_t apuestas);
    void Avance(int porcentaje);
    void MostrarRecuento(bool activo);
    void MostrarCiclo(int64_t ciclo);
    void PublicarResultado(int32_t apuestas, int64_t ciclo);
    // The engine has returned: the window closes itself.
    void Terminar();

    int AnchoBarra() const;

    QLabel* lblTitTipo;
    QLabel* lblTipo;
    QLabel* lblTitApuestas;
    QLabel* lblApuestasVP;
    QLabel* lblTitPrecio;
    QLabel* lblPrecioVP;
    QLabel* lblTitCicloActual;
    QLabel* lblCiclos;
    QFrame* picFondoProgressBar;
    QLabel* lblProgressBar;
    ControlClic* cmdDETENER;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void AplicarIdioma();
    QString Precio(int64_t apuestas) const;

    std::atomic<bool>& detener_;
    int16_t idioma_;
    const orbimalla::Separadores& sep_;
    bool terminado_ = false;
};
