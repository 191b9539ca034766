#pragma once
#include "filters/controles_filtro.h"

// Filter 5: allowed lengths of the longest run of consecutive numbers, and the allowed figures
// over the runs.
class frmFiltroSEGUIDOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroSEGUIDOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                      const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;
    bool LeerControles(orbimalla::ConfigFiltros& c) const override;
};
