// Form1: opening the filter dialogs, the result windows and the help.
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "analysis/frm_analisis.h"
#include "calculation/seguir_optimizando.h"
#include "checker/frm_escrutar.h"
#include "filters/abrir_dialogo_filtro.h"
#include "guarantees/frm_garantias_total.h"
#include "help/ayuda.h"
#include "help/frm_acerca_de.h"
#include "history/frm_historico.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "odds/frm_probabilidades.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "portal/codificacion.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "reduction/estrellas.h"
#include "rules/panel_reglas_juego.h"
#include "settings/frm_preferencias.h"

// A filter caption: the setup counts as changed, and the group dialogs open on their first page.
void Form1::AbrirFiltro(int i) {
    estado_.BaseGuardada = false;
    if (i == orbimalla::kGrupos) config_filtros_.PaginaGrupos = 1;
    if (i == orbimalla::kGruposRelacionados) config_filtros_.GrupoRelacionadoActual = 1;
    orbimalla::FiltrosActivados activados = filtros_->Activados();
    AbrirDialogoFiltro(i, config_filtros_, activados, estado_.base, estado_.Idioma, this);
    filtros_->PonerActivados(activados);
}

// The current reports folder, the one the main window's own reports use.
QString Form1::CarpetaInformesActual() {
    return Configuracion().CarpetaInformes();
}

// The installation's settings unless a test gave the window its own.
Ajustes& Form1::Configuracion() {
    if (!ajustes_) ajustes_ = std::make_shared<Ajustes>();
    return *ajustes_;
}

// The result windows read R (reduced combinations) and T (the reduced total box).
void Form1::AbrirGarantias() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    frmGarantiasTOTAL ventana(estado_, this);
    ventana.FijarCarpetaInformes(CarpetaInformesActual());
    ventana.FijarMultiplicadorEstrellas(MultiplicadorEstrellas());
    ventana.AlAceptarReparacion = [this](orbimalla::TablaApuestas&& t) {
        AplicarSistemaReparado(std::move(t));
    };
    ventana.exec();
}

// A repaired system accepted in the holes window becomes the current bets: the star pairs are
// attached to its combinations as after a calculation, and the counters follow.
void Form1::AplicarSistemaReparado(orbimalla::TablaApuestas&& combinaciones) {
    estado_.numApuestasReducidas = combinaciones.Filas();
    // No longer the optimiser's result: the summary must not say it was.
    estado_.optimizadaDesde = 0;
    estado_.TablaReducidas = std::move(combinaciones);
    // The repaired system answers to the guarantee it was repaired for, no longer to the
    // reduction's target: going on optimising it would undo the repair.
    estado_.ObjetivoReducidas = {};
    AdjuntarEstrellas();
}

void Form1::AplicarSistemaOptimizado(const orbimalla::ResultadoOptimizacion& resultado) {
    orbimalla::AplicarOptimizacion(estado_, resultado);
    AdjuntarEstrellas();
}

// The star pairs attached to the current combinations as after a calculation; the counters follow.
void Form1::AdjuntarEstrellas() {
    const auto tipo = estado_.modo == orbimalla::ModoBase::DesdeFichero
                          ? orbimalla::kEstrellasSecuential
                          : static_cast<int16_t>(reduccion_->cboTipoReduccionEstrellas->currentIndex());
    orbimalla::AplicarEstrellas(estado_, tipo);
    contadores_->PonerCuenta(PanelContadores::kReducidas, estado_.numApuestasReducidas);
    ActualizarTotales();
    if (HayApuestasCalculadas()) RecordarSistemaCalculado();
}

// The checker opens even without bets: it then starts in its new-combination mode.
void Form1::AbrirEscrutador() {
    const int64_t apuestas = contadores_->Cuenta(PanelContadores::kReducidas) != 0
                                 ? contadores_->Total(PanelContadores::kReducidas)
                                 : 0;
    frmEscrutar ventana(estado_, this);
    ventana.ApuestasATRATAR = static_cast<int32_t>(apuestas);
    ventana.exec();
}

// The history opens with or without current bets; the filters and base are the main window's.
void Form1::AbrirHistorico() {
    const int64_t apuestas = contadores_->Cuenta(PanelContadores::kReducidas) != 0
                                 ? contadores_->Total(PanelContadores::kReducidas)
                                 : 0;
    frmHistorico ventana(estado_, config_filtros_, filtros_->Activados(), this);
    ventana.ApuestasActuales =
        static_cast<int32_t>(std::min<int64_t>(apuestas, estado_.TablaReducidas.Filas()));
    ventana.exec();
}

void Form1::AbrirAnalisis() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    frmAnalisis ventana(estado_, this);
    ventana.publicApuestasAnalizar = static_cast<int32_t>(contadores_->Total(PanelContadores::kReducidas));
    ventana.FijarCarpetaInformes(CarpetaInformesActual());
    ventana.exec();
}

// The odds of the current bets: those of a calculation, of an import or of an accepted repair.
void Form1::AbrirProbabilidades() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    const auto apuestas = static_cast<int32_t>(
        std::min<int64_t>(contadores_->Total(PanelContadores::kReducidas), estado_.TablaReducidas.Filas()));
    frmProbabilidades ventana(estado_.TablaReducidas, apuestas, estado_.reglas, Configuracion().Premios(),
                              estado_.Idioma, this);
    ventana.FijarCarpetaInformes(CarpetaInformesActual());
    ventana.FijarAjustes(&Configuracion());
    ventana.exec();
}

void Form1::AbrirSellado() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    const int64_t apuestas = contadores_->Total(PanelContadores::kReducidas);
    frmZOLBEKConexionSellado ventana(estado_, this);
    ventana.apuestas_ZOLBEK = static_cast<int32_t>(apuestas);
    ventana.importe_ZOLBEK = estado_.reglas.Coste(apuestas);
    ventana.tipojuego_ZOLBEK = QString::fromLatin1(orbimalla::kJuegoEuromillones.data(),
                                                   static_cast<int>(orbimalla::kJuegoEuromillones.size()));
    if (ajustes_) ventana.FijarRutaAjustes(ajustes_->RutaFichero());
    ventana.AbrirPreferencias = [this, &ventana](const char* clave) { AbrirPreferencias(clave, &ventana); };
    ventana.exec();
}

void Form1::AbrirPreferencias(const char* clave, QWidget* padre) {
    frmPreferencias dialogo(Configuracion(), estado_.Idioma, padre ? padre : this);
    // The game rules are put in force by this window (it refuses them while work runs), so they
    // join the dialog as a section and are applied once it is accepted.
    auto* reglas = new PanelReglasJuego(&dialogo);
    reglas->setObjectName("panelReglasJuego");
    reglas->PonerReglas(estado_.reglas);
    reglas->AplicarIdioma(estado_.Idioma);
    connect(reglas, &PanelReglasJuego::cambiada, dialogo.cmdAceptar, &QWidget::setEnabled);
    dialogo.AnadirSeccion(reglas, Texto("Reglas del juego", "Game rules"));
    dialogo.Enfocar(clave);
    if (dialogo.exec() != QDialog::Accepted) return;
    if (const auto nuevas = reglas->Reglas(); nuevas && *nuevas != estado_.reglas)
        CambiarReglasJuego(*nuevas);
}

void Form1::AbrirAyuda() {
    AbrirManual(this, estado_.Idioma);
}

void Form1::AbrirWeb() {
    ::AbrirWeb();
}

void Form1::AbrirAcercaDe() {
    frmAcercaDe ventana(estado_.Idioma, this);
    ventana.exec();
}
