#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/estado_programa.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The status window of a submission to the agency portal: shows what is sent, runs the exchange
// without freezing and logs every step. Spanish only. Left only through "Salir".
class frmZOLBEKConexionSellado : public DialogoSinCerrar {
    Q_OBJECT
  public:
    frmZOLBEKConexionSellado(orbimalla::EstadoPrograma& estado, QWidget* padre = nullptr);
    ~frmZOLBEKConexionSellado() override;

    // Set by the main window before exec(): the reduced total, its cost (2 per bet) and the game.
    int32_t apuestas_ZOLBEK = 0;
    double importe_ZOLBEK = 0.0;
    QString tipojuego_ZOLBEK = QStringLiteral("euromillones");

    // Settings file to read the receptor number and addresses from (tests); the installation's
    // own settings when empty.
    void FijarRutaAjustes(const QString& ruta) { ruta_ajustes_ = ruta; }

    bool EnCurso() const { return en_curso_; }

    // Opens the preferences at a settings key the submission lacks (set by the main window).
    std::function<void(const char* clave)> AbrirPreferencias;

  signals:
    void IntercambioTerminado();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ConstruirVentana();
    void ConectarIntercambio();
    void MostrarDatos();
    void Sellar();
    void Anotar(const QString& texto);
    bool FaltaAjuste();

    orbimalla::EstadoPrograma& estado_;
    QString ruta_ajustes_;
    bool en_curso_ = false;

    QLabel* lblCodigoRegistro_ = nullptr;
    QLabel* lblTipoJuego_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QLabel* lblImporte_ = nullptr;
    QLabel* lblEstado_ = nullptr;
    QLabel* lblContador_ = nullptr;
    QPlainTextEdit* txtEstado_ = nullptr;
    QPushButton* cmdSellar_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;

    // The exchange runs here. Declared last so that it is destroyed first: closing the window
    // stops the exchange (the transfer under way is aborted) and joins it.
    std::unique_ptr<Trabajo> trabajo_ = std::make_unique<Trabajo>(this);
};
