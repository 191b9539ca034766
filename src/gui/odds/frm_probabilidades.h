#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/reglas_juego.h"
#include "core/tabla_apuestas.h"
#include "odds/probabilidades.h"
#include "odds/rendimiento.h"
#include "platform/trabajo.h"

class Ajustes;
class GraficoBarras;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Probabilidades y rendimiento": the exact odds of every prize tier for a set of bets over every
// draw of the game, the chance of any prize, and what the bets give back on average against their
// cost. The count runs off the window's thread as soon as the window shows, with its progress and
// a stop button; the report and PDF buttons wait for it.
class frmProbabilidades : public QDialog {
    Q_OBJECT
  public:
    // `apuestas` (the first `filas` rows, 7 columns) is read in place while the window is open.
    frmProbabilidades(const orbimalla::TablaApuestas& apuestas, int32_t filas,
                      const orbimalla::ReglasJuego& reglas, const orbimalla::TablaPremios& premios,
                      int16_t idioma, QWidget* padre = nullptr);
    ~frmProbabilidades() override;

    void FijarCarpetaInformes(const QString& carpeta) { carpeta_informes_ = carpeta; }
    // Settings the PDF's save dialog remembers its folder in; the installation's when not given.
    void FijarAjustes(Ajustes* ajustes) { ajustes_ = ajustes; }

    bool Calculando() const { return trabajo_->EnCurso(); }
    const orbimalla::ResultadoProbabilidades& Resultado() const { return resultado_; }

    QTableWidget* tblCategorias;
    QLabel* lblCabecera;
    QLabel* lblCualquierPremio;
    QLabel* lblRendimiento;
    QLabel* lblEstado;
    QProgressBar* prgCalculo;
    QPushButton* cmdDetener;
    QPushButton* cmdInforme;
    QPushButton* cmdPdf;
    QPushButton* cmdCerrar;
    GraficoBarras* graficoCategorias;

  signals:
    // The count ended: shown, stopped or failed (tests wait on it).
    void calculoTerminado();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ConstruirVentana();
    void AplicarIdioma();
    void Calcular();
    void Calculado(orbimalla::ResultadoProbabilidades&& r);
    void Mostrar();
    void ActualizarGrafico();
    void VerInforme();
    void GuardarPdf();
    QString T(const char* espanol, const char* ingles) const;

    const orbimalla::TablaApuestas& apuestas_;
    int32_t filas_;
    orbimalla::ReglasJuego reglas_;
    orbimalla::TablaPremios premios_;
    int16_t idioma_;
    QString carpeta_informes_;
    Ajustes* ajustes_ = nullptr;
    bool iniciado_ = false;
    bool hecho_ = false;
    orbimalla::ResultadoProbabilidades resultado_;
    orbimalla::Rendimiento rendimiento_;

    // Declared last: destroying it stops and joins a count still running before the data above goes.
    std::unique_ptr<Trabajo> trabajo_;
};
