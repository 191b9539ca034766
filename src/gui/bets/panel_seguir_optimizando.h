#pragma once
#include <QWidget>
#include <functional>

#include "calculation/seguir_optimizando.h"
#include "core/formato.h"
#include "platform/trabajo.h"

class QLabel;
class QPushButton;

// "Seguir optimizando" in the bets window: shrinks the current system further, under the same
// guarantee, for as long as the player wants. The button starts the search on the one job helper
// and then stops it; the label follows the search and ends with what came of it. The main window
// gives the two halves: the search (run on the worker thread; the current bets stay untouched
// meanwhile) and the step that makes an improved, checked result the current bets.
class PanelSeguirOptimizando : public QWidget {
    Q_OBJECT
  public:
    using Busqueda = std::function<orbimalla::ResultadoSeguirOptimizando(orbimalla::ObservadorOptimizacion&)>;
    using Aplicar = std::function<void(const orbimalla::ResultadoOptimizacion&)>;

    PanelSeguirOptimizando(Busqueda busqueda, Aplicar aplicar, orbimalla::Separadores separadores,
                           int16_t idioma, QWidget* padre = nullptr);

    void AplicarIdioma(int16_t idioma);
    bool EnCurso() const { return trabajo_.EnCurso(); }
    void Detener() { trabajo_.Detener(); }

  signals:
    void enCurso(bool activo);
    // The current bets were replaced by a smaller system.
    void sistemaCambiado();

  private:
    void Pulsado();
    void Acabado(orbimalla::ResultadoSeguirOptimizando&& r);
    void Fallado(const QString& texto);
    QString Combinaciones(int32_t n) const;

    Busqueda busqueda_;
    Aplicar aplicar_;
    orbimalla::Separadores separadores_;
    int16_t idioma_;
    QPushButton* cmdSeguir_;
    QLabel* lblOptimizacion_;
    std::function<QString()> texto_;  // the label's last report, rebuilt on a language change
    Trabajo trabajo_;                 // last member: stopped and joined before the rest goes
};
