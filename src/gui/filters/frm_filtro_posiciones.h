#pragma once
#include <array>

#include "filters/controles_filtro.h"

// Filter 9: the numbers allowed in each of the five positions of a bet (ascending order).
class frmFiltroPOSICIONES : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroPOSICIONES(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  private:
    std::array<RejillaNumeros*, orbimalla::kNumBolas> rejillas_{};
};
