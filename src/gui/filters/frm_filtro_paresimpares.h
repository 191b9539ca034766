#pragma once
#include "filters/controles_filtro.h"

// Filter 4: allowed counts of even numbers, one check box per split (k even, 5 - k odd).
class frmFiltroPARESIMPARES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroPARESIMPARES(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                          const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);
};
