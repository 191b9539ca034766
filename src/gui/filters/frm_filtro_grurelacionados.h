#pragma once
#include <array>

#include "filters/controles_filtro.h"

class QPushButton;

// Filter 8: 40 related groups, each with four subgroups of numbers and four hit conditions,
// one related group at a time. Only its button closes it: that is where the groups are checked
// and their subgroups compacted.
class frmFiltroGRURELACIONADOS : public DialogoFiltro {
    Q_OBJECT
  public:
    frmFiltroGRURELACIONADOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                             const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);

    // Closes the dialog without the check, as the program may need to.
    void CerrarDesdePrograma();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    static constexpr int kPorPagina = orbimalla::kSubgruposPorGrupo;
    orbimalla::GrupoRelacionado& Actual() {
        return config_.GruposRelacionados[static_cast<std::size_t>(config_.GrupoRelacionadoActual - 1)];
    }
    void MostrarPagina();
    void Volver();

    QLabel* numero_grupo_ = nullptr;
    std::array<QLabel*, kPorPagina> titulos_{};
    std::array<RejillaNumeros*, kPorPagina> rejillas_{};
    std::array<QLineEdit*, kPorPagina> condiciones_{};
    bool cierre_permitido_ = false;
};
