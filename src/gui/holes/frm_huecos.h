#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "core/estado_programa.h"
#include "core/tabla_apuestas.h"
#include "guarantees/garantias.h"
#include "holes/reparacion.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class ModeloHuecos;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

// The holes of the last evaluation of the guarantees window at one level J: the scenarios in which
// no current bet reaches J matches, in a sortable table, exportable as a bet file or CSV; and their
// repair, which adds bets of the scenario set (or of the conditioned system) until none is left.
// A repaired system is offered with its before and after; the user accepts or discards it.
class frmHuecos : public DialogoSinCerrar {
    Q_OBJECT
  public:
    struct Entrada {
        const orbimalla::TablaApuestas* escenarios = nullptr;  // owned by the guarantees window
        std::shared_ptr<const std::vector<uint8_t>> mejores;   // best match of each scenario
        int nivel = 5;                                         // k
        orbimalla::SistemaGarantias sistema = orbimalla::SistemaGarantias::Total;
        int minAciertos = 5;        // J
        int32_t apuestas = 0;       // R: the current bets are the first R rows of TablaReducidas
        int32_t multiplicador = 1;  // bets per combination once the star pairs are attached
    };
    frmHuecos(const orbimalla::EstadoPrograma& estado, Entrada entrada, QWidget* padre = nullptr);
    ~frmHuecos() override;

    // After the window closes: the accepted system (numbers in columns 1..5, stars 0), or empty.
    const orbimalla::TablaApuestas& SistemaAceptado() const { return aceptado_; }
    bool Reparando() const { return trabajo_ && trabajo_->EnCurso(); }

  signals:
    // A repair ended, offered or not (tests wait on it).
    void ReparacionTerminada();

  private:
    void ConstruirVentana();
    void AplicarIdioma();
    void ExportarASCII();
    void ExportarCSV();
    bool Guardar(const QString& titulo, const QString& filtro, const std::string& texto);
    void Reparar();
    void ReparacionAcabada(orbimalla::ResultadoReparacion&& r);
    void Aceptar();
    void Descartar();
    void HabilitarControles(bool si);
    QString TextoSistema(bool antes, int32_t combinaciones, int32_t huecos) const;

    const orbimalla::EstadoPrograma& estado_;
    Entrada entrada_;
    DialogoFichero dialogo_;
    std::unique_ptr<orbimalla::ResultadoReparacion> reparacion_;
    orbimalla::TablaApuestas aceptado_;

    ModeloHuecos* modelo_ = nullptr;
    QLabel* lblCuentaHuecos_ = nullptr;
    QTableView* tblHuecos_ = nullptr;
    QPushButton* cmdExportarASCII_ = nullptr;
    QPushButton* cmdExportarCSV_ = nullptr;
    QLabel* lblTiempo_ = nullptr;
    QSpinBox* txtTiempo_ = nullptr;
    QPushButton* cmdReparar_ = nullptr;
    QPushButton* cmdDetenerReparacion_ = nullptr;
    QProgressBar* barReparacion_ = nullptr;
    QLabel* lblAntes_ = nullptr;
    QLabel* lblDespues_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
    QPushButton* cmdDescartar_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;

    // Declared last so that it is destroyed first: a repair still running is stopped and joined
    // before the data it reads goes away.
    std::unique_ptr<Trabajo> trabajo_;
};
