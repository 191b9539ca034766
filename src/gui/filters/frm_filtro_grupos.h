/*
 * Declares the dialog that shows a page of three groups at a time. The page number lives in
 * config_, and both the offset and the group behind a grid are derived from it.
 */
#pragma once
#include <array>

#include "filters/controles_filtro.h"

class QPushButton;

// Filter 3: 120 groups of numbers with their allowed hit counts, three groups a page.
class frmFiltroGRUPOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroGRUPOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                    const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

  protected:
    bool AlCerrar() override;

  private:
    static constexpr int kPorPagina = 3;
    int Desplazamiento() const { return kPorPagina * (config_.PaginaGrupos - 1); }
    // k runs from 0 to 2. Page 40 has offset 117, so k = 2 reaches index 119, the last of 120.
    orbimalla::Grupo& GrupoDeRejilla(int k) {
        return config_.Grupos[static_cast<std::size_t>(Desplazamiento() + k)];
    }
    void MostrarPagina();

    std::array<QLabel*, kPorPagina> titulos_{};
    std::array<RejillaNumeros*, kPorPagina> rejillas_{};
    std::array<QLineEdit*, kPorPagina> aciertos_{};
};
