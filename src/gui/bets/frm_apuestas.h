#pragma once
#include <QDialog>
#include <functional>

#include "bets/panel_seguir_optimizando.h"
#include "core/tabla_apuestas.h"
#include "files/salida_apuestas.h"

class Ajustes;
class ModeloApuestas;
class QLabel;
class QPushButton;
class QTableView;

// The final system on screen: every bet numbered, sortable by any column, with the counts and
// the cost; copied to the clipboard, saved to a file, saved as PDF or printed from here.
class frmApuestas : public QDialog {
    Q_OBJECT
  public:
    // `apuestas` (7 columns) must outlive the window.
    frmApuestas(const orbimalla::TablaApuestas& apuestas, orbimalla::DatosImpresion datos, int16_t idioma,
                Ajustes* ajustes, QWidget* padre = nullptr);

    void AplicarIdioma(int16_t idioma);
    // The selected bets in view order (every bet when none is selected), in the program's bet
    // layout, one a line.
    QString TextoSeleccion() const;

    // Offers "Seguir optimizando": `busqueda` runs on a worker thread; `aplicar` makes an improved
    // result the current bets (the table this window shows) and returns their figures.
    void PermitirSeguirOptimizando(
        PanelSeguirOptimizando::Busqueda busqueda,
        std::function<orbimalla::DatosImpresion(const orbimalla::ResultadoOptimizacion&)> aplicar);

  signals:
    // The bets were saved, exported as PDF or printed from this window.
    void salidaHecha();

  protected:
    // While the search runs, closing stops it first: the window closes once its result is in.
    void reject() override;

  private:
    void Copiar();

    const orbimalla::TablaApuestas& apuestas_;
    orbimalla::DatosImpresion datos_;
    int16_t idioma_;
    Ajustes* ajustes_;
    ModeloApuestas* modelo_;
    QLabel* lblTotales_;
    QTableView* tblApuestas_;
    QPushButton* cmdCopiar_;
    QPushButton* cmdGuardar_;
    QPushButton* cmdPdf_;
    QPushButton* cmdImprimir_;
    QPushButton* cmdVolver_;
    PanelSeguirOptimizando* seguir_ = nullptr;
    bool cerrarAlAcabar_ = false;
};
