#pragma once
#include <QFrame>
#include <array>
#include <cstdint>

#include "core/formato.h"

class QLabel;
class QLineEdit;
class ControlClic;

// The counters panel `picApuestas`: three rows of combinations x star multiplier = bets, the
// price of each as a tooltip, and the Calcular button with its highlight border. The counts are
// kept as integers and only formatted for display.
class PanelContadores : public QFrame {
    Q_OBJECT
  public:
    enum Fila { kIniciales = 0, kCondicionadas = 1, kReducidas = 2 };

    explicit PanelContadores(const orbimalla::Separadores& separadores, QWidget* padre = nullptr);

    // Sets a row's combination count and its total at the multiplier shown; the initial row also
    // gets its price as tooltip.
    void PonerCuenta(Fila fila, int64_t cuenta);
    // A row a running calculation will replace: count and total show "..." until the next
    // PonerCuenta of that row. The count kept reads 0 meanwhile.
    void MarcarPendiente(Fila fila);
    bool Pendiente(Fila fila) const { return pendientes_[fila]; }
    int64_t Cuenta(Fila fila) const { return cuentas_[fila]; }
    // The number shown in a row's total box (combinations x multiplier).
    int64_t Total(Fila fila) const { return totales_[fila]; }
    int Multiplicador() const { return multiplicador_; }

    // Shows the multiplier in the three rows and recomputes the totals and their prices.
    void ActualizarTotales(int multiplicador);

    // Shows the counts, totals and prices again with the separators now in force.
    void Reformatear();
    // Text shown while the import reads bets, before the count is final.
    void MostrarLeidas(int64_t leidas);

    // The price of one bet in cents, for the price tooltips (set by the rules in force).
    void PonerPrecio(int64_t centimos);

    void ResaltarCalcular(bool si);
    void AplicarIdioma(int16_t idioma, bool titulosOriginales);

    std::array<QLabel*, 3> lblTit{};
    std::array<QLabel*, 3> lblApuestas{};
    std::array<QLabel*, 3> lblEstrellasAUX{};
    std::array<QLineEdit*, 3> txtTOTAL{};
    ControlClic* lblCalcular;
    QFrame* BordeCalcular;

  signals:
    void calcular();
    void ratonCalcular();

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void PonerTotal(int fila);

    const orbimalla::Separadores& sep_;
    int64_t precio_ = orbimalla::kPrecioApuestaCentimos;
    std::array<int64_t, 3> cuentas_{};
    std::array<int64_t, 3> totales_{};
    std::array<bool, 3> pendientes_{};
    int multiplicador_ = 0;
};
