#pragma once
#include <array>

#include "filters/controles_filtro.h"

// Filter 6: up to six intervals of the sum of the five numbers, combined with OR.
class frmFiltroSUMAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSUMAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                   const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;

  private:
    std::array<CajaNumerica*, orbimalla::kNumIntervalos> minimos_{};
    std::array<CajaNumerica*, orbimalla::kNumIntervalos> maximos_{};
};
