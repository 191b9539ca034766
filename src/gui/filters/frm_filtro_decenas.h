#pragma once
#include "filters/controles_filtro.h"

// Filter 1: allowed counts in each of the five tens, and the allowed figures over the tens.
class frmFiltroDECENAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroDECENAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                     const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;
    bool LeerControles(orbimalla::ConfigFiltros& c) const override;
};
