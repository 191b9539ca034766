#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "analysis/analisis.h"
#include "core/estado_programa.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class GraficoBarras;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Frequencies of every number, star and star pair in the current bets, as counts or as
// percentages, with bar charts of the same and a text report. Left only through "Volver". The counts
// are made off the window's thread at every opening (the bets may be millions); the buttons that
// need them wait for them.
class frmAnalisis : public DialogoSinCerrar {
    Q_OBJECT
  public:
    frmAnalisis(orbimalla::EstadoPrograma& estado, QWidget* padre = nullptr);
    ~frmAnalisis() override;

    // Bets analysed (the first rows of TablaReducidas); the main window sets it before exec().
    int32_t publicApuestasAnalizar = 0;

    // Folder of the report: the installation's reports folder unless told otherwise.
    void FijarCarpetaInformes(const QString& carpeta) { carpeta_informes_ = carpeta; }

    bool Contando() const { return trabajo_->EnCurso(); }

  signals:
    // The counts of an opening are shown, or their failure was reported (tests wait on it).
    void recuentoTerminado();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Recuento {
        orbimalla::FrecuenciasAnalisis frecuencias;
        orbimalla::ParejasEstrellasT parejas{};
    };

    void ConstruirVentana();
    void ConectarAnalisis();
    void AplicarIdioma();
    void Activar();
    void Contado(Recuento&& r);
    void FalloRecuento(const FalloTrabajo& f);
    void HabilitarBotones(bool si);
    void MostrarValores();
    void Cambiar();
    void VerParejas();
    void VerAnalisis();
    void ActualizarGrafico();

    orbimalla::EstadoPrograma& estado_;
    QString carpeta_informes_;
    bool porcentajes_ = false;
    orbimalla::FrecuenciasAnalisis frecuencias_;
    orbimalla::ParejasEstrellasT parejas_{};

    std::array<QLabel*, 50> lblN_{};
    std::array<QLabel*, orbimalla::kEstrellasMaximo> lblE_{};
    QLabel* lblNumeros_ = nullptr;
    QLabel* lblEstrellas_ = nullptr;
    QPushButton* cmdSwitch_ = nullptr;
    QFrame* picParejasEstrellas_ = nullptr;
    QLabel* lblParEstrellas_ = nullptr;
    QLabel* lblParNumero_ = nullptr;
    QLabel* lblParPareja_ = nullptr;
    QLabel* lblParVeces_ = nullptr;
    QPlainTextEdit* txtParejas_ = nullptr;
    QPushButton* cmdCerrar_ = nullptr;
    QToolButton* cmdVerAnalisis_ = nullptr;
    QPushButton* cmdVerParejas_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    GraficoBarras* graficoNumeros_ = nullptr;
    GraficoBarras* graficoEstrellas_ = nullptr;

    // Declared last: destroying it joins a count still running before the data above goes.
    std::unique_ptr<Trabajo> trabajo_;
};
