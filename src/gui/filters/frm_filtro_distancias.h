#pragma once
#include <array>

#include "filters/controles_filtro.h"

class QCheckBox;

// Filter 2: ranges of the four gaps between consecutive numbers and of the spread, optionally
// with the gaps sorted before they are compared.
class frmFiltroDISTANCIAS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroDISTANCIAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;
    bool LeerControles(orbimalla::ConfigFiltros& c) const override;

  private:
    // Rewrites the width label of gap range r (0..3) unless one of its boxes is blank.
    void ActualizarDiferencia(int r);

    // Ranges in the order 1-2, 2-3, 3-4, 4-5, 1-5.
    std::array<CajaNumerica*, 5> minimos_{};
    std::array<CajaNumerica*, 5> maximos_{};
    std::array<QLabel*, 4> diferencias_{};
    QCheckBox* ordenadas_ = nullptr;
};
