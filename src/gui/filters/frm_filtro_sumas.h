#pragma once
#include <array>

#include "filters/comprobaciones_filtros.h"
#include "filters/controles_filtro.h"

// Filter 6: up to six intervals of the sum of the five numbers, combined with OR.
class frmFiltroSUMAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSUMAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                   const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;
    bool LeerControles(orbimalla::ConfigFiltros& c) const override;

  private:
    // The six intervals into `c`, or the first value the close refuses (nothing written).
    orbimalla::ErrorCierre Leer(orbimalla::ConfigFiltros& c) const;

  private:
    std::array<CajaNumerica*, orbimalla::kNumIntervalos> minimos_{};
    std::array<CajaNumerica*, orbimalla::kNumIntervalos> maximos_{};
};
