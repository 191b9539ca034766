#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/estado_programa.h"
#include "core/tabla_apuestas.h"
#include "files/importacion_ascii.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The checker: counts the current bets, or the bets of an ASCII file, in the eighteen prize
// categories of a winning combination picked on the grids. Left only through "Volver".
class frmEscrutar : public DialogoSinCerrar {
    Q_OBJECT
  public:
    frmEscrutar(orbimalla::EstadoPrograma& estado, QWidget* padre = nullptr);
    ~frmEscrutar() override;

    // Bets to check; the main window sets it (the reduced total, or 0) before exec().
    int32_t ApuestasATRATAR = 0;

  signals:
    // Emitted at the end of an import, successful or not (tests wait on it).
    void ImportacionTerminada();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void ConstruirVentana();
    void ConectarEscrutinio();
    void AplicarIdioma();
    void Activar();
    void PulsarNumero(int indice);
    void PulsarEstrella(int indice);
    void PintarNumero(int indice);
    void PintarEstrella(int indice);
    void LeerCombinacionGanadora();
    void ComprobarApuestas();
    void AbrirProbabilidades();
    bool CopiarApuestasATratar();
    void CambiarModo(int modo);
    void AlAzar();
    void InicializarNumeros();
    void ImportarFichero();
    void ImportacionAcabada(orbimalla::LecturaASCII&& lectura);
    void RepintarGrids();
    void AplicarModo();
    void HabilitarControles(bool si);
    bool ColorBase() const;

    orbimalla::EstadoPrograma& estado_;
    std::array<bool, 50> numero_sel_{};
    std::array<bool, orbimalla::kEstrellasMaximo> estrella_sel_{};
    orbimalla::TablaApuestas nueva_;                    // the new combination read from a file
    int32_t apuestas_actual_ = 0;                       // the current bets passed on opening
    const orbimalla::TablaApuestas* fuente_ = nullptr;  // where the bets to check are read
    int32_t ApuestasATRATAR_inicial_ = 0;               // what the main window passed: 0 keeps optModo(0) off
    bool activada_ = false;
    bool importando_ = false;

    std::array<QLabel*, 50> lblNumero_{};
    std::array<QLabel*, orbimalla::kEstrellasMaximo> lblEstrella_{};  // only the pool's cells exist
    int Pool() const { return estado_.reglas.Estrellas; }             // fixed while the window is open
    QLabel* lblNumerosGanadores_ = nullptr;
    std::array<QLabel*, 2> lblLeyenda_{};  // what green and pink mean
    QLabel* lblEstrellasGanadoras_ = nullptr;
    std::array<QRadioButton*, 2> optModo_{};
    QLabel* lblApuCombinacionActual_ = nullptr;
    QLabel* lblApuCombinacionNueva_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QLabel* lblResumenPremios_ = nullptr;
    QPlainTextEdit* txtPremios_ = nullptr;
    QPushButton* cmdEscrutar_ = nullptr;
    QPushButton* cmdProbabilidades_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QCheckBox* chkNumeros_ = nullptr;
    QCheckBox* chkEstrellas_ = nullptr;
    QToolButton* imgININumeros_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;

    // The import of a new combination runs here. Declared last so that it is destroyed first:
    // closing the window stops a running import and joins it.
    std::unique_ptr<Trabajo> trabajo_ = std::make_unique<Trabajo>(this);
};
