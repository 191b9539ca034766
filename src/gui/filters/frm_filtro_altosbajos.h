#pragma once
#include "filters/controles_filtro.h"

// Filter 0: allowed counts of low (1 to 24) and high (25 to 50) numbers.
class frmFiltroALTOSBAJOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroALTOSBAJOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);
};
