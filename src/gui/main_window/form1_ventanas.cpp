// Form1: opening the filter dialogs, the result windows and the help.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "filters/abrir_dialogo_filtro.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_filtros.h"
#include "main_window/web_fabricante.h"
#include "platform/abrir_documento.h"
#include "platform/abrir_url.h"
#include "platform/cuadro_mensaje.h"

namespace {
constexpr const char* kManual = "ayudaOrbimalla.pdf";
}

// A filter caption: the setup counts as changed, and the group dialogs open on their first page.
void Form1::AbrirFiltro(int i) {
    estado_.BaseGuardada = false;
    if (i == orbimalla::kGrupos) config_filtros_.PaginaGrupos = 1;
    if (i == orbimalla::kGruposRelacionados) config_filtros_.GrupoRelacionadoActual = 1;
    orbimalla::FiltrosActivados activados = filtros_->Activados();
    AbrirDialogoFiltro(i, config_filtros_, activados, estado_.Base, estado_.Idioma, this);
    filtros_->PonerActivados(activados);
}

// The result windows read R (reduced combinations) and T (the reduced total box).
void Form1::AbrirGarantias() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
}

void Form1::AbrirEscrutador() {
    const int64_t apuestas = contadores_->Cuenta(PanelContadores::kReducidas) != 0
                                 ? contadores_->Total(PanelContadores::kReducidas)
                                 : 0;
    (void)apuestas;
}

void Form1::AbrirAnalisis() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
}

void Form1::AbrirSellado() {
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
}

void Form1::AbrirAyuda() {
    const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(kManual);
    if (!QFileInfo::exists(ruta) || !AbrirDocumento::Abrir(ruta))
        CuadroMensaje::Catalogo(this, 40, estado_.Idioma, orbimalla::EstiloMensaje::Error);
}

// Any failure to open the web site is ignored.
void Form1::AbrirWeb() {
    AbrirUrl::Abrir(QUrl(kWebFabricante));
}

void Form1::AbrirAcercaDe() {}
