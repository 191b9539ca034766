// Form1: the run-time language switch. Every text the main window owns is set here.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <array>

#include "core/combinatoria.h"
#include "main_window/barra_herramientas.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_espera.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "help/ayuda.h"
#include "platform/traducciones_qt.h"

// Each panel gets the width its texts need in either language, so that a language switch does
// not move anything in the fixed-size window. Ends with the designed Spanish texts in place.
void Form1::FijarAnchosPaneles() {
    const std::array<QWidget*, 6> paneles{seleccion_, ficheros_, reduccion_, filtros_, contadores_, barra_};
    std::array<int, 6> anchos{};
    auto medir = [&] {
        for (std::size_t i = 0; i < paneles.size(); ++i)
            anchos[i] = std::max(anchos[i], paneles[i]->sizeHint().width());
    };
    CambiarIdioma(orbimalla::kIngles);
    medir();
    CambiarIdioma(orbimalla::kEspanol);
    medir();
    titulosOriginales_ = true;
    contadores_->AplicarIdioma(orbimalla::kEspanol, true);
    medir();
    for (std::size_t i = 0; i < paneles.size(); ++i) paneles[i]->setMinimumWidth(anchos[i]);
}

void Form1::CambiarIdioma(int16_t idioma) {
    if (idioma != orbimalla::kEspanol && idioma != orbimalla::kIngles) return;
    const bool es = idioma == orbimalla::kEspanol;
    auto t = [es](const char* espanol, const char* ingles) {
        return QString::fromUtf8(es ? espanol : ingles);
    };

    // The toolkit's own buttons and dialogs follow the program's language.
    traducciones_->Aplicar(idioma);

    menuArchivo->setTitle(t("&Archivo", "&File"));
    menuNuevaBaseXML->setText(t("Nueva Base en XML", "New XML File"));
    menuAbrirBaseXML->setText(t("Abrir Base en XML", "Open XML File"));
    menuGuardarBaseXML->setText(t("Guardar Base en XML", "Save XML File"));
    menuSalir->setText(t("Salir", "Exit"));
    menuDesarrollos->setTitle(t("&Desarrollos", "&Developments"));
    menuCalcularCombinacion->setText(t("Calcular Combinación", "Generate Combination"));
    menuAnalisis->setText(t("Análisis", "Analysis"));
    menuGarantiasYPremios->setText(t("Garantías y Premios", "Guarantees and Percentages"));
    menuUtilidades->setTitle(t("&Utilidades", "&Utilities"));
    menuEscrutador->setText(t("Escrutador", "Checker"));
    menuHistorico->setText(t("Histórico de sorteos", "History of draws"));
    menuAyuda->setTitle(t("A&yuda", "&Help"));
    menuManual->setText(t("Manual", "Help file"));
    menuWeb->setText(TextoMenuWeb());
    menuAcercade->setText(t("Acerca de ...", "About ..."));

    seleccion_->AplicarIdioma(idioma);
    filtros_->AplicarIdioma(idioma);
    reduccion_->AplicarIdioma(idioma);
    ficheros_->AplicarIdioma(idioma);
    titulosOriginales_ = false;
    contadores_->AplicarIdioma(idioma, false);
    barra_->AplicarIdioma(idioma);
    espera_->PonerTitulo(t("Guardando por favor espere ...", "Saving please wait ..."));

    // The three values derived from the selection, rebuilt in the new language.
    const int n = estado_.Base.ContarNumeros();
    const int m = estado_.Base.ContarEstrellas();
    seleccion_->lblTipoCombinacion->setText(QString::number(n) + t(" Números y ", " Numbers and ") +
                                            QString::number(m) + t(" Estrellas", " Stars"));
    int64_t iniciales = 0;
    if (m > 1)
        iniciales = DesdeFichero()
                        ? contadores_->Cuenta(PanelContadores::kCondicionadas)
                        : static_cast<int64_t>(orbimalla::Combinaciones(n, orbimalla::kNumerosPorApuesta));
    contadores_->PonerCuenta(PanelContadores::kIniciales, iniciales);
    ActualizarTotales();
}
