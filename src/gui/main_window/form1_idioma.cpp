// Form1: the run-time language switch. Every text the main window owns is set here.
#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "core/combinatoria.h"
#include "help/ayuda.h"
#include "main_window/barra_herramientas.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_espera.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "platform/separadores_sistema.h"
#include "platform/traducciones_qt.h"

// Each panel, and each caption inside it, gets the width its text needs in either language, so
// that a language switch moves nothing in the fixed-size window. Ends with the designed Spanish
// texts in place.
void Form1::FijarAnchosPaneles() {
    QList<QWidget*> medidos{seleccion_, ficheros_, reduccion_, filtros_, contadores_, barra_};
    for (QWidget* w : centralWidget()->findChildren<QWidget*>()) {
        const bool rotulo = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
        if (rotulo && w->minimumWidth() != w->maximumWidth()) medidos << w;
    }
    QHash<QWidget*, int> anchos;
    auto medir = [&] {
        for (QWidget* w : medidos) anchos[w] = std::max(anchos.value(w), w->sizeHint().width());
    };
    CambiarIdioma(orbimalla::kIngles);
    medir();
    CambiarIdioma(orbimalla::kEspanol);
    medir();
    titulosOriginales_ = true;
    contadores_->AplicarIdioma(orbimalla::kEspanol, true);
    medir();
    for (QWidget* w : medidos) w->setMinimumWidth(anchos.value(w));
}

void Form1::CambiarIdioma(int16_t idioma) {
    if (idioma != orbimalla::kEspanol && idioma != orbimalla::kIngles) return;
    const bool es = idioma == orbimalla::kEspanol;
    auto t = [es](const char* espanol, const char* ingles) {
        return QString::fromUtf8(es ? espanol : ingles);
    };

    // The toolkit's own buttons and dialogs, and every number and date, follow the program's
    // language; the panels format with `sep_`.
    traducciones_->Aplicar(idioma);
    sep_ = SeparadoresSistema();

    menuArchivo->setTitle(t("&Archivo", "&File"));
    menuNuevaBaseXML->setText(t("Nueva Base en XML", "New XML File"));
    menuAbrirBaseXML->setText(t("Abrir Base en XML", "Open XML File"));
    menuGuardarBaseXML->setText(t("Guardar Base en XML", "Save XML File"));
    menuGuardarApuestas->setText(t("Guardar apuestas", "Save bets"));
    menuGuardarApuestasPdf->setText(t("Guardar apuestas en PDF", "Save bets as PDF"));
    menuImprimirApuestas->setText(t("Imprimir apuestas", "Print bets"));
    menuSalir->setText(t("Salir", "Exit"));
    menuEdicion->setTitle(t("&Edición", "&Edit"));
    menuDeshacer->setText(t("Deshacer", "Undo"));
    menuDesarrollos->setTitle(t("&Desarrollos", "&Developments"));
    menuCalcularCombinacion->setText(t("Calcular Combinación", "Generate Combination"));
    menuVerApuestas->setText(t("Ver apuestas", "View bets"));
    menuAnalisis->setText(t("Análisis", "Analysis"));
    menuProbabilidades->setText(t("Probabilidades y rendimiento", "Odds and return"));
    menuGarantiasYPremios->setText(t("Garantías y Premios", "Guarantees and Percentages"));
    menuUtilidades->setTitle(t("&Utilidades", "&Utilities"));
    menuEscrutador->setText(t("Escrutador", "Checker"));
    menuHistorico->setText(t("Histórico de sorteos", "History of draws"));
    menuPreferencias->setText(t("Preferencias ...", "Preferences ..."));
    menuReglasJuego->setText(t("Reglas del juego", "Game rules"));
    menuAyuda->setTitle(t("A&yuda", "&Help"));
    menuManual->setText(t("Manual", "Help file"));
    menuWeb->setText(TextoMenuWeb());
    menuAcercade->setText(t("Acerca de ...", "About ..."));

    MostrarReglasEnVentana(idioma);
    seleccion_->AplicarIdioma(idioma);
    filtros_->AplicarIdioma(idioma);
    reduccion_->AplicarIdioma(idioma);
    ficheros_->AplicarIdioma(idioma);
    titulosOriginales_ = false;
    contadores_->AplicarIdioma(idioma, false);
    contadores_->Reformatear();
    barra_->AplicarIdioma(idioma);
    espera_->PonerTitulo(t("Guardando por favor espere ...", "Saving please wait ..."));

    // The three values derived from the selection, rebuilt in the new language.
    const int n = estado_.base.ContarNumeros();
    const int m = estado_.base.ContarEstrellas();
    seleccion_->lblTipoCombinacion->setText(QString::number(n) + t(" Números y ", " Numbers and ") +
                                            QString::number(m) + t(" Estrellas", " Stars"));
    int64_t iniciales = orbimalla::ApuestasIniciales(estado_.base);
    if (DesdeFichero()) iniciales = m > 1 ? contadores_->Cuenta(PanelContadores::kCondicionadas) : 0;
    contadores_->PonerCuenta(PanelContadores::kIniciales, iniciales);
    ActualizarTotales();
}
