#pragma once
#include "filters/controles_filtro.h"

// Filter 7: allowed counts per final digit, the range of the sum of the final digits and the
// allowed figures over the final digits.
class frmFiltroTERMINACIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroTERMINACIONES(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                           const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;
    bool LeerControles(orbimalla::ConfigFiltros& c) const override;

  private:
    CajaNumerica* minimo_ = nullptr;
    CajaNumerica* maximo_ = nullptr;
};
