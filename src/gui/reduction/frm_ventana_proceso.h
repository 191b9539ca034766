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

    // The price of one bet in cents (the rules in force), for the price line.
    int64_t PrecioCentimos = orbimalla::kPrecioApuestaCentimos;
    // Star pairs played with each combination: the bets and the price shown are those of the
    // whole system (combinations x pairs), not of the combinations alone.
    int Multiplicador = 1;

    void MostrarInicio(const QString& tipo, int32_t apuestas);
    void Avance(int porcentaje);
    void MostrarRecuento(bool activo);
    void MostrarCiclo(int64_t ciclo);
    void PublicarResultado(int32_t apuestas, int64_t ciclo);
    // The optimisation phase that follows the reduction when "Optimizar" is ticked: the title,
    // the size the reduction gave, the size being searched, the elapsed time against the budget
    // (also as the bar), the best checked size with its price. The stop button ends this phase.
    void IniciarOptimizacion(int32_t voraz, double segundos);
    void MostrarOptimizacion(double segundos, double limite, int32_t actual);
    void PublicarOptimizacion(int32_t apuestas);
    // Percentage mode with cycles only ends when the user stops it (or finds a one-bet system):
    // a line under the figures says so, so that nobody waits for an end that never comes.
    void AvisarSinFin(bool avisar);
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
    QLabel* lblTitVoraz;
    QLabel* lblVoraz;
    QLabel* lblTitActual;
    QLabel* lblActual;
    QFrame* picFondoProgressBar;
    QLabel* lblProgressBar;
    QLabel* lblAvisoCiclos;
    ControlClic* cmdDETENER;

  signals:
    // The stop button was clicked; emitted just before the stop flag is raised.
    void detenerPulsado();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void Detener();
    void AplicarIdioma();
    QString Precio(int64_t combinaciones) const;
    QString Apuestas(int64_t combinaciones) const;
    void AjustarTamano();

    std::atomic<bool>& detener_;
    int16_t idioma_;
    const orbimalla::Separadores& sep_;
    bool terminado_ = false;
    bool optimizando_ = false;
};
