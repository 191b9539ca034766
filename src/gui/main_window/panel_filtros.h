#pragma once
#include <QFrame>
#include <array>

#include "core/formato.h"
#include "filters/config_filtros.h"

class QCheckBox;
class QLabel;
class ControlClic;

// The filter panel: the ten on/off boxes (`FiltrosActivados`), the captions that open the
// dialogs, the per-filter counts of the last calculation, the switch-all-off image and the two
// report images.
class PanelFiltros : public QFrame {
    Q_OBJECT
  public:
    explicit PanelFiltros(const orbimalla::Separadores& separadores, QWidget* padre = nullptr);

    orbimalla::FiltrosActivados Activados() const;
    void PonerActivados(const orbimalla::FiltrosActivados& a);
    // "-" in every count label.
    void Guiones();
    // The counts of the ticked filters; the others keep "-".
    void MostrarEliminadas(const std::array<int32_t, 10>& eliminadas);
    // Plain look of every caption (no hover).
    void CaptionsNormales();
    void ResaltarCaption(int i);
    void HabilitarTodo(bool si);

    void AplicarIdioma(int16_t idioma);

    QLabel* lblTitFiltros;
    std::array<QCheckBox*, 10> chkFiltros{};
    std::array<ControlClic*, 10> lblFiltro{};
    std::array<QLabel*, 10> lblNumeroELiminadas{};
    ControlClic* imgDesactivarFiltros;
    ControlClic* cmdVerResumenFiltros;
    ControlClic* cmdVerInformeEliminadas;

  signals:
    void abrirFiltro(int i);
    void verResumen();
    void verEliminadas();

  private:
    void MostrarEliminada(int i);

    const orbimalla::Separadores& sep_;
    // The counts on show, kept to be formatted again when the language changes.
    std::array<int32_t, 10> eliminadas_{};
    std::array<bool, 10> mostradas_{};
};
