#pragma once
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "core/estado_programa.h"
#include "core/formato.h"
#include "files/informes.h"
#include "files/salida_apuestas.h"
#include "filters/config_filtros.h"
#include "optimization/optimizar.h"
#include "platform/dialogo_fichero.h"

class QAction;
class QLabel;
class SalidaApuestas;
class QMenu;
class Ajustes;
class BarraHerramientas;
class PanelContadores;
class PanelEspera;
class PanelFicheros;
class PanelFiltros;
class PanelReduccion;
class PanelSeleccion;
class Trabajo;
class TraduccionesQt;
namespace orbimalla {
struct ErrorImportacion;
struct ImportacionASCII;
struct ResultadoCalculo;
}  // namespace orbimalla

// The main window: owns the player's system (EstadoPrograma) and the filter settings for the
// whole run, and turns its controls into engine calls. The controls live in panels; this class
// holds the flows that span them (calculation, files, import, reports, language, closing).
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    orbimalla::EstadoPrograma& Estado() { return estado_; }
    orbimalla::ConfigFiltros& Filtros() { return config_filtros_; }
    // The installation settings (reports folder, the language of the last run); a test may point
    // them at its own file. From then on the window starts in, and keeps, the language chosen.
    void UsarAjustes(std::shared_ptr<Ajustes> ajustes);
    // Writes the base and the calculated bets into `carpeta` (made if missing) and returns the
    // files written: the last resort when the program has to end unexpectedly.
    QStringList GuardarRecuperacion(const QString& carpeta);

    // --- Operations of the window ---------------------------------------------------------------
    void ActualizarContadores();
    void ActualizarTotales();
    void CalcularCombinacion();
    void NuevaBaseXML();
    void AbrirBaseXML();
    void GuardarBaseXML();
    void ImportarASCII();
    void VerApuestas();
    // Each true when the bets went out (not cancelled, no failure).
    bool GuardarApuestas();
    bool GuardarApuestasPdf();
    bool ImprimirApuestas();
    // "Deshacer": the last calculated bets back, with the selection, filters and options that made
    // them, after a change cleared them. Nothing while bets are shown or a job runs.
    void Deshacer();
    bool PuedeDeshacer() const;
    // "Preferencias", with the cursor at a settings key when one is given (clave_ajuste::...).
    void AbrirPreferencias(const char* clave = nullptr, QWidget* padre = nullptr);
    // What a printed copy of the current system says besides its bets (date, base, filters, totals).
    orbimalla::DatosImpresion DatosImpresionActuales() const;
    void VerResumenFiltros();
    void VerInformeEliminadas();
    void CambiarIdioma(int16_t idioma);
    void DeshabilitarControles();
    void HabilitarControles();
    void Salir();
    // Puts new game rules in force and keeps them in the settings. Refused, with a message saying
    // why, while a calculation or an import runs (returns false; nothing changes). A changed star
    // pool resets the counters as a new selection does: a system made under the other pool no
    // longer fits. Any settings dialog that edits the rules applies them through here.
    bool CambiarReglasJuego(const orbimalla::ReglasJuego& reglas);
    // "Reglas del juego": the rules dialog, applied on OK.
    void AbrirReglasJuego();

    // The panels, for the tests and the screenshots.
    PanelSeleccion* Seleccion() const { return seleccion_; }
    PanelContadores* Contadores() const { return contadores_; }
    PanelReduccion* Reduccion() const { return reduccion_; }
    PanelFiltros* PanelDeFiltros() const { return filtros_; }
    PanelFicheros* Ficheros() const { return ficheros_; }
    BarraHerramientas* Barra() const { return barra_; }
    PanelEspera* Espera() const { return espera_; }

  signals:
    // A calculation or an import has finished and the window is usable again.
    void trabajoTerminado();

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void ConstruirPaneles();
    void ConstruirMenus();
    void OrdenarTabulacion();
    void ConectarEventos();
    void CentrarEnPantalla();
    void AplicarEstilo();

    void ElegirIdioma(int16_t idioma);
    void FijarAnchosPaneles();
    void SeleccionCambiada();
    void ElegirModoBase(int i);
    bool Trabajando() const;
    void CalculoTerminado(orbimalla::ResultadoCalculo&& r);
    void LeerFicheroASCII(const QString& ruta);
    void ImportacionTerminada(orbimalla::ImportacionASCII&& r);
    // After a file refused for its star 12 under the 11-star rules: offers the 12-star rules and,
    // when accepted, reads the file again.
    void OfrecerDoceEstrellas(const orbimalla::ErrorImportacion& error, const QString& ruta);
    void PrepararDialogoBase(const char* tituloEs, const char* tituloEn);
    orbimalla::DatosInforme DatosParaInforme() const;
    void MostrarInforme(const char* nombre, const std::string& texto);
    void AbrirFiltro(int i);
    bool HayApuestas();
    void AbrirGarantias();
    void AplicarSistemaReparado(orbimalla::TablaApuestas&& combinaciones);
    // A smaller system the optimiser found later ("Seguir optimizando") becomes the current bets.
    void AplicarSistemaOptimizado(const orbimalla::ResultadoOptimizacion& resultado);
    void AdjuntarEstrellas();
    void AbrirEscrutador();
    void AbrirHistorico();
    void AbrirAnalisis();
    void AbrirProbabilidades();
    void AbrirSellado();
    void AbrirAyuda();
    void AbrirWeb();
    void AbrirAcercaDe();
    QString CarpetaInformesActual();
    Ajustes& Configuracion();
    void RatonFondo();
    int MultiplicadorEstrellas() const;
    bool DesdeFichero() const;
    QString Texto(const char* espanol, const char* ingles) const;
    void EliminadasACero();
    void MostrarReglasEnVentana(int16_t idioma);
    void RecordarSistemaCalculado();
    // The one-line summary of the bets shown (size before and after the optimiser, bets, cost).
    void MostrarResumenCalculo();
    void ActualizarDeshacer();
    bool HayApuestasCalculadas() const;
    // Asks Guardar / Descartar / Cancelar when calculated bets never went out; false to stay.
    bool ConfirmarApuestasSinSalida();
    bool SacarApuestas(bool (SalidaApuestas::*salida)());

    orbimalla::EstadoPrograma estado_;
    orbimalla::ConfigFiltros config_filtros_;
    orbimalla::Separadores sep_;
    std::shared_ptr<Ajustes> ajustes_;
    DialogoFichero dialogo_;
    // Full path of the base file last opened or saved; empty for a new base. Its folder is where
    // the base dialogs open.
    QString rutaBase_;
    std::unique_ptr<TraduccionesQt> traducciones_;
    bool titulosOriginales_ = true;
    bool recordarIdioma_ = false;
    bool cierrePrograma_ = false;
    struct Calculo;
    std::unique_ptr<Calculo> calculo_;
    struct SistemaCalculado;
    std::unique_ptr<SistemaCalculado> deshacer_;
    // The bets shown were calculated (or repaired) and not yet saved, exported or printed.
    bool apuestasSinSalida_ = false;
    bool restaurando_ = false;

    PanelSeleccion* seleccion_ = nullptr;
    PanelContadores* contadores_ = nullptr;
    PanelReduccion* reduccion_ = nullptr;
    PanelFiltros* filtros_ = nullptr;
    PanelFicheros* ficheros_ = nullptr;
    BarraHerramientas* barra_ = nullptr;
    PanelEspera* espera_ = nullptr;
    QLabel* lblResumenCalculo_ = nullptr;

    QMenu* menuArchivo = nullptr;
    QMenu* menuEdicion = nullptr;
    QAction* menuDeshacer = nullptr;
    QMenu* menuDesarrollos = nullptr;
    QMenu* menuUtilidades = nullptr;
    QMenu* menuAyuda = nullptr;
    QAction* menuNuevaBaseXML = nullptr;
    QAction* menuAbrirBaseXML = nullptr;
    QAction* menuGuardarBaseXML = nullptr;
    QAction* menuGuardarApuestas = nullptr;
    QAction* menuGuardarApuestasPdf = nullptr;
    QAction* menuImprimirApuestas = nullptr;
    QAction* menuSalir = nullptr;
    QAction* menuCalcularCombinacion = nullptr;
    QAction* menuVerApuestas = nullptr;
    QAction* menuAnalisis = nullptr;
    QAction* menuProbabilidades = nullptr;
    QAction* menuGarantiasYPremios = nullptr;
    QAction* menuEscrutador = nullptr;
    QAction* menuHistorico = nullptr;
    QAction* menuPreferencias = nullptr;
    QAction* menuReglasJuego = nullptr;
    QAction* menuManual = nullptr;
    QAction* menuWeb = nullptr;
    QAction* menuAcercade = nullptr;

    // The calculation and the import run here, one at a time. Declared last so that it is
    // destroyed first: a job still running is stopped and joined before anything it uses goes.
    std::unique_ptr<Trabajo> trabajo_;
};
