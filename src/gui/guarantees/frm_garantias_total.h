#pragma once
#include <QPointer>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/estado_programa.h"
#include "core/tabla_apuestas.h"
#include "guarantees/garantias.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

// Guarantees and percentages of the current bets over the total, imported or conditioned system,
// numbers only. Opened modally by the main window when there are current bets; left only through
// "Volver". The evaluation runs on a worker thread; the stop button ends it at its next check point.
class frmGarantiasTOTAL : public DialogoSinCerrar {
    Q_OBJECT
  public:
    frmGarantiasTOTAL(orbimalla::EstadoPrograma& estado, QWidget* padre = nullptr);
    ~frmGarantiasTOTAL() override;

    // Folder of the reports: the installation's reports folder unless told otherwise.
    void FijarCarpetaInformes(const QString& carpeta) { carpeta_informes_ = carpeta; }
    QString CarpetaInformes() const { return carpeta_informes_; }

    // True while an evaluation (or the all-levels run) is going on.
    bool Calculando() const { return calculando_; }

    // Bets per combination once the main window attaches its star pairs (for the repair's cost).
    void FijarMultiplicadorEstrellas(int32_t m) { multiplicador_ = m; }
    // Receives a repaired system the user accepted in the holes window: the current combinations
    // followed by the added ones, numbers only. The owner makes it the current bets.
    std::function<void(orbimalla::TablaApuestas&&)> AlAceptarReparacion;

  signals:
    // Emitted when a run ends, stopped or not (tests wait on it).
    void CalculoTerminado();

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void ConstruirVentana();
    void ColocarCeldas();
    void ConectarCalculo();
    void AplicarIdioma();
    void LlenarListaNiveles();
    void CambiarSistema(int opcion);
    void NivelElegido(int indice);
    void AjustarFilasVisibles(int indice);
    void CalcularGarantias();
    void EvaluarSiguiente();
    void EvaluacionAcabada(bool detenida);
    void FinDelCalculo();
    void DetenerCalculo();
    void LimpiarTabla();
    void MostrarResultados();
    void VerInformeTabulado();
    bool GenerarInformeTabulado(bool abrir);
    int NivelSeleccionado() const;
    orbimalla::SistemaGarantias SistemaElegido() const;
    void HabilitarControles(bool si);
    void ConstruirHuecos(QHBoxLayout* fila);
    void ActualizarHuecos();
    void AbrirHuecos();

    orbimalla::EstadoPrograma& estado_;
    // Column widths of the table, grown to the widest text seen (ColocarCeldas).
    int anchoCuenta_ = 0;
    int anchoPorcentaje_ = 0;
    int anchoCelda_ = 0;
    QString carpeta_informes_;
    bool llenando_lista_ = false;
    bool calculando_ = false;
    bool todas_ = false;  // the all-levels run is going on
    int nivel_en_curso_ = 0;
    orbimalla::TablaApuestas escenarios_;  // scratch table of the scenarios, reused between runs
    std::shared_ptr<orbimalla::ResultadoGarantias> resultado_;
    // The best match of every scenario of the last evaluation, recorded in the same pass: the
    // holes of any level are read from it.
    std::shared_ptr<std::vector<uint8_t>> mejores_;
    int32_t multiplicador_ = 1;

    std::array<QRadioButton*, 3> optTipoGarantias_{};
    std::array<QLabel*, 3> lbltitulo_{};
    QFrame* picOptionButton_ = nullptr;
    QComboBox* cboTipoGarantias_ = nullptr;
    QLabel* lblTituloApuestas_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QLabel* lblPorcentajes_ = nullptr;
    QLabel* lblDe_ = nullptr;
    std::array<QLabel*, 6> lblApu_{};                 // indexed by level 0..5
    std::array<QLabel*, 6> lblPor_{};                 // indexed by level 0..5
    std::array<std::array<QLabel*, 6>, 6> celdas_{};  // [level][j]
    std::array<QWidget*, 6> filas_{};                 // [level]: the whole row
    QPlainTextEdit* txtResumen_ = nullptr;
    QPushButton* cmdCalcularGarantias_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QToolButton* cmdVerInformeTabulado_ = nullptr;
    QFrame* picVentanaGarantias_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QToolButton* cmdStop_ = nullptr;
    QPushButton* cmdHuecos_ = nullptr;
    QComboBox* cboAciertosHuecos_ = nullptr;
    const std::vector<uint8_t>* huecosDe_ = nullptr;  // the evaluation the level box was last set for

    // The evaluations run here. Declared last so that it is destroyed first: a run still going is
    // stopped and joined before the tables it works on go away.
    std::unique_ptr<Trabajo> trabajo_ = std::make_unique<Trabajo>(this);
};
