#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/estado_programa.h"
#include "core/tabla_apuestas.h"
#include "filters/config_filtros.h"
#include "history/frecuencias_historico.h"
#include "history/lectura_historico.h"
#include "history/prueba_apuestas.h"
#include "history/prueba_filtros.h"
#include "history/sorteo.h"
#include "platform/dialogo_sin_cerrar.h"
#include "platform/trabajo.h"

class GraficoBarras;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// The history of past draws: importing files of draws into the player's store, and three views
// of it: the main window's filters and base against every draw, the current bets (or a bet file)
// against every draw, and the frequencies of numbers and stars over the last draws. The work runs
// off the window's thread with a progress bar and a stop button. Left only through "Volver".
class frmHistorico : public DialogoSinCerrar {
    Q_OBJECT
  public:
    frmHistorico(orbimalla::EstadoPrograma& estado, const orbimalla::ConfigFiltros& filtros,
                 const orbimalla::FiltrosActivados& activados, QWidget* padre = nullptr);
    ~frmHistorico() override;

    // Bets of the current system (the first rows of TablaReducidas); set before exec().
    int32_t ApuestasActuales = 0;
    // The store file; by default "historico.csv" in the user's application data folder.
    void FijarAlmacen(const QString& ruta) { almacen_ = ruta; }
    static QString AlmacenPorDefecto();

  signals:
    // Emitted when a piece of work ends, whatever its outcome (tests wait on it).
    void trabajoTerminado();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Resultados {
        std::optional<orbimalla::LecturaHistorico> almacen;  // when the job read the store first
        bool evaluado = false;
        orbimalla::PruebaFiltros filtros;
        orbimalla::PruebaApuestas apuestas;
        bool conApuestas = false;
        orbimalla::FrecuenciasHistorico frecuencias;
        bool detenido = false;
    };

    void ConstruirVentana();
    QWidget* ConstruirPestanaFiltros();
    QWidget* ConstruirPestanaApuestas();
    QWidget* ConstruirPestanaFrecuencias();
    void AplicarIdioma();
    void Activar();
    void AlmacenLeido(orbimalla::LecturaHistorico& l);
    void MostrarResumen();

    void Importar();
    void ImportacionLeida(orbimalla::LecturaHistorico&& lectura, const QString& ruta);
    void ElegirFicheroApuestas();
    // Runs the back-tests; at the window's opening the same job reads the store first.
    void Evaluar(bool leer_almacen = false);
    void MostrarResultados(Resultados&& r);
    void MostrarFiltros();
    void MostrarApuestas();
    void MostrarFrecuencias();
    void ExportarInforme();
    void EmpezarTrabajo();
    void AcabarTrabajo();
    void Fallo(const FalloTrabajo& f);

    QString T(const char* es, const char* en) const;

    orbimalla::EstadoPrograma& estado_;
    const orbimalla::ConfigFiltros& filtros_;
    const orbimalla::FiltrosActivados activados_;
    QString almacen_;
    std::vector<orbimalla::Sorteo> sorteos_;
    orbimalla::TablaApuestas apuestas_fichero_;  // a bet file chosen in the window
    int32_t leidas_fichero_ = 0;
    Resultados resultados_;
    bool hay_resultados_ = false;
    bool abierta_ = false;   // shown once: the activation ran
    bool activada_ = false;  // controls' changes re-run the back-tests

    QLabel* lblResumen_ = nullptr;
    QPushButton* cmdImportar_ = nullptr;
    QProgressBar* barProgreso_ = nullptr;
    QPushButton* cmdDetener_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QTabWidget* tabVistas_ = nullptr;

    QLabel* lblFiltrosTitulo_ = nullptr;
    QTableWidget* tblFiltros_ = nullptr;
    GraficoBarras* graficoFiltros_ = nullptr;
    QLabel* lblEliminados_ = nullptr;
    QTableWidget* tblEliminados_ = nullptr;

    QRadioButton* optActuales_ = nullptr;
    QRadioButton* optFichero_ = nullptr;
    QPushButton* cmdFicheroApuestas_ = nullptr;
    QLineEdit* txtFicheroApuestas_ = nullptr;
    QLabel* lblMejor_ = nullptr;
    QTableWidget* tblCategorias_ = nullptr;
    QTableWidget* tblPorSorteo_ = nullptr;
    QPushButton* cmdExportar_ = nullptr;

    QLabel* lblUltimos_ = nullptr;
    QSpinBox* spnUltimos_ = nullptr;
    QTableWidget* tblNumeros_ = nullptr;
    QTableWidget* tblEstrellas_ = nullptr;
    GraficoBarras* graficoFrecuencias_ = nullptr;
    GraficoBarras* graficoEstrellas_ = nullptr;

    // Declared last: destroying it stops and joins a running job before the data above goes.
    std::unique_ptr<Trabajo> trabajo_;
};
