// Form1: "Deshacer" brings back the last calculated bets, with the selection and settings that
// made them, after a change (one more number, a new base, a failed calculation) cleared them; and
// bets never saved, exported or printed are not thrown away on leaving without a question.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "main_window/form1.h"
#include "main_window/form1_deshacer.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "platform/cuadro_mensaje.h"
#include "platform/trabajo.h"

void Form1::RecordarSistemaCalculado() {
    auto s = std::make_unique<SistemaCalculado>();
    s->estado = estado_;
    s->filtros = config_filtros_;
    s->activados = filtros_->Activados();
    s->reduccion = reduccion_->Config();
    s->tipoEstrellas = reduccion_->cboTipoReduccionEstrellas->currentIndex();
    for (int f = 0; f < 3; ++f) s->cuentas[f] = contadores_->Cuenta(static_cast<PanelContadores::Fila>(f));
    s->ficheroBase = ficheros_->txtFicheroBASE->text();
    s->rutaFicheroBase = ficheros_->txtFicheroBASE->toolTip();
    s->ficheroASCII = ficheros_->txtFicheroASCII->text();
    s->rutaFicheroASCII = ficheros_->txtFicheroASCII->toolTip();
    s->rutaBase = rutaBase_;
    deshacer_ = std::move(s);
    apuestasSinSalida_ = true;
    ActualizarDeshacer();
}

bool Form1::HayApuestasCalculadas() const {
    return contadores_->Cuenta(PanelContadores::kReducidas) > 0 && estado_.TablaReducidas.Filas() > 0 &&
           estado_.TablaReducidas.Columnas() >= 7;
}

bool Form1::PuedeDeshacer() const {
    // A system made under the other star pool no longer fits the rules in force.
    return deshacer_ && !Trabajando() && !HayApuestasCalculadas() &&
           deshacer_->estado.reglas.Estrellas == estado_.reglas.Estrellas;
}

void Form1::ActualizarDeshacer() {
    if (menuDeshacer) menuDeshacer->setEnabled(PuedeDeshacer());
}

void Form1::Deshacer() {
    if (!PuedeDeshacer()) return;
    const SistemaCalculado& s = *deshacer_;
    const int16_t idioma = estado_.Idioma;
    const orbimalla::ReglasJuego reglas = estado_.reglas;
    const bool sinSalida = apuestasSinSalida_;
    // Setting the panels' lists announces them as the player's choices; the counters those
    // announcements would reset are put back last.
    restaurando_ = true;
    estado_ = s.estado;
    estado_.Idioma = idioma;
    estado_.reglas.precioCentimos = reglas.precioCentimos;
    estado_.Calculando = false;
    // What was saved last is not known to be this selection.
    estado_.BaseGuardada = false;
    config_filtros_ = s.filtros;
    const int modo = estado_.modo == orbimalla::ModoBase::DesdeFichero ? 1 : 0;
    ficheros_->PonerModoSinAviso(modo);
    ficheros_->MostrarModo(modo);
    seleccion_->HabilitarRejilla(modo == 0);
    seleccion_->MostrarRapidas(modo == 0);
    reduccion_->cboTipoReduccionEstrellas->setEnabled(modo == 0);
    reduccion_->PonerConfig(s.reduccion);
    reduccion_->cboTipoReduccionEstrellas->setCurrentIndex(s.tipoEstrellas);
    ficheros_->txtFicheroBASE->setText(s.ficheroBase);
    ficheros_->txtFicheroBASE->setToolTip(s.rutaFicheroBase);
    ficheros_->txtFicheroASCII->setText(s.ficheroASCII);
    ficheros_->txtFicheroASCII->setToolTip(s.rutaFicheroASCII);
    rutaBase_ = s.rutaBase;
    filtros_->PonerActivados(s.activados);
    std::array<int32_t, orbimalla::kNumFiltros> eliminadas = estado_.EliminadasPorFiltro;
    for (int i = 0; i < orbimalla::kNumFiltros; ++i)
        if (!s.activados[i]) eliminadas[i] = 0;
    filtros_->MostrarEliminadas(eliminadas);
    seleccion_->Refrescar();
    restaurando_ = false;
    ActualizarContadores();
    for (int f = 0; f < 3; ++f) contadores_->PonerCuenta(static_cast<PanelContadores::Fila>(f), s.cuentas[f]);
    ActualizarTotales();
    apuestasSinSalida_ = sinSalida;
    ActualizarDeshacer();
}

bool Form1::ConfirmarApuestasSinSalida() {
    if (!apuestasSinSalida_ || !HayApuestasCalculadas() || Trabajando()) return true;
    switch (CuadroMensaje::PreguntarGuardar(
        this,
        Texto(
            "Las apuestas calculadas no se han guardado, exportado ni impreso.\n¿Guardarlas antes de seguir?",
            "The calculated bets have not been saved, exported or printed.\nSave them before going on?"),
        estado_.Idioma)) {
        case CuadroMensaje::Respuesta::Si:
            return GuardarApuestas();
        case CuadroMensaje::Respuesta::No:
            return true;
        default:
            return false;
    }
}
