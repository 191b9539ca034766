#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "odds/rendimiento.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The prize of each tier, as the expected return of the odds window reads it: one box a tier, a
// button back to the published averages, and a note that real prizes are shared and vary.
class PanelPremios : public QWidget {
    Q_OBJECT
  public:
    explicit PanelPremios(QWidget* padre = nullptr);

    void PonerPremios(const orbimalla::TablaPremios& premios);
    // Empty while a box does not hold a usable amount; `mal` then names the first such box.
    std::optional<orbimalla::TablaPremios> Premios(QLineEdit** mal = nullptr) const;
    void AplicarIdioma(int16_t idioma);

    std::array<QLineEdit*, orbimalla::kCategoriasRendimiento> txtPremio{};
    QPushButton* cmdPremiosPorDefecto;

  private:
    std::array<QLabel*, orbimalla::kCategoriasRendimiento> lblPremio_{};
    QLabel* lblNota_;
};
