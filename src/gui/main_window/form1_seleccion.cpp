// Form1: the selection, the counters, the base mode and the enabling of the controls.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "core/combinatoria.h"
#include "main_window/barra_herramientas.h"
#include "main_window/control_clic.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "platform/cuadro_mensaje.h"
#include "reduction/estrellas.h"

bool Form1::DesdeFichero() const {
    return estado_.modo == orbimalla::ModoBase::DesdeFichero;
}

void Form1::SeleccionCambiada() {
    if (restaurando_) return;
    estado_.BaseGuardada = false;
    ActualizarContadores();
}

// After every change of the selection or of a type: initial = conditioned = C(n,5) (0 with fewer
// than two stars), reduced = 0, then the multipliers and totals.
void Form1::ActualizarContadores() {
    const int n = estado_.base.ContarNumeros();
    const int estrellas = estado_.base.ContarEstrellas();
    const int64_t iniciales = orbimalla::ApuestasIniciales(estado_.base);
    seleccion_->lblTipoCombinacion->setText(QString::number(n) + Texto(" Números y ", " Numbers and ") +
                                            QString::number(estrellas) + Texto(" Estrellas", " Stars"));
    contadores_->PonerCuenta(PanelContadores::kIniciales, iniciales);
    contadores_->PonerCuenta(PanelContadores::kCondicionadas, iniciales);
    contadores_->PonerCuenta(PanelContadores::kReducidas, 0);
    ActualizarTotales();
    ActualizarDeshacer();
}

int Form1::MultiplicadorEstrellas() const {
    return orbimalla::MultiplicadorEstrellas(
        DesdeFichero() ? orbimalla::ModoBase::DesdeFichero : orbimalla::ModoBase::DesdeCero,
        estado_.base.ContarEstrellas(),
        static_cast<int16_t>(reduccion_->cboTipoReduccionEstrellas->currentIndex()),
        estado_.reglas.Estrellas);
}

void Form1::ActualizarTotales() {
    contadores_->ActualizarTotales(MultiplicadorEstrellas());
    MostrarResumenCalculo();
}

void Form1::EliminadasACero() {
    estado_.EliminadasPorFiltro.fill(0);
    filtros_->Guiones();
}

// optBase(i) clicked. With an imported file the user confirms first (message 16); a "No"
// selects the other option again without running the switch.
void Form1::ElegirModoBase(int i) {
    if (!ficheros_->txtFicheroASCII->text().isEmpty() &&
        CuadroMensaje::Catalogo(this, 16, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si) {
        ficheros_->PonerModoSinAviso(1 - i);
        return;
    }
    estado_.base.LimpiarNumeros();
    estado_.base.LimpiarEstrellas();
    seleccion_->Refrescar();
    EliminadasACero();
    ficheros_->txtFicheroASCII->clear();
    ficheros_->txtFicheroASCII->setToolTip(QString());

    const bool fichero = i == 1;
    estado_.modo = fichero ? orbimalla::ModoBase::DesdeFichero : orbimalla::ModoBase::DesdeCero;
    ficheros_->MostrarModo(i);
    seleccion_->HabilitarRejilla(!fichero);
    seleccion_->MostrarRapidas(!fichero);
    reduccion_->cboTipoReduccionEstrellas->setEnabled(!fichero);
    reduccion_->cboTipoReduccionEstrellas->setCurrentIndex(fichero ? 3 : 0);
    ActualizarContadores();
}

void Form1::DeshabilitarControles() {
    for (QMenu* m : {menuArchivo, menuEdicion, menuDesarrollos, menuUtilidades, menuAyuda})
        m->setEnabled(false);
    barra_->Habilitar(false);
    seleccion_->HabilitarRejilla(false);
    seleccion_->HabilitarRapidas(false);
    filtros_->HabilitarTodo(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ficheros_->imgINICombinacion, reduccion_, contadores_, ficheros_->optBase[0],
             ficheros_->optBase[1], ficheros_->cmdAbrirBASE, ficheros_->cmdGuardarBASE,
             ficheros_->txtFicheroBASE, ficheros_->cmdDesdeFichero, ficheros_->txtFicheroASCII})
        w->setEnabled(false);
}

void Form1::HabilitarControles() {
    for (QMenu* m : {menuArchivo, menuEdicion, menuDesarrollos, menuUtilidades, menuAyuda})
        m->setEnabled(true);
    barra_->Habilitar(true);
    seleccion_->HabilitarRejilla(true);
    seleccion_->HabilitarRapidas(true);
    filtros_->HabilitarTodo(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ficheros_->imgINICombinacion, reduccion_, contadores_, ficheros_->optBase[0],
             ficheros_->optBase[1], ficheros_->cmdAbrirBASE, ficheros_->cmdGuardarBASE,
             ficheros_->txtFicheroBASE, ficheros_->cmdDesdeFichero, ficheros_->txtFicheroASCII})
        w->setEnabled(true);
    // In from-file mode the grid is filled only by the import.
    if (DesdeFichero()) seleccion_->HabilitarRejilla(false);
}
