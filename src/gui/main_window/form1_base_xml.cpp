// Form1: the XML base file (new, open, save).
#include <QLineEdit>

#include "main_window/form1.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_seleccion.h"
#include "platform/cuadro_mensaje.h"

namespace {
constexpr const char* kSinGuardar = "Sin guardar.xml";
}

void Form1::NuevaBaseXML() {
    if (!estado_.BaseGuardada &&
        CuadroMensaje::Catalogo(this, 58, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si)
        return;
    estado_.Base.LimpiarNumeros();
    estado_.Base.LimpiarEstrellas();
    seleccion_->Refrescar();
    ActualizarContadores();
    orbimalla::InicializarFiltros(config_filtros_);
    ficheros_->txtFicheroBASE->setText(kSinGuardar);
    ficheros_->txtFicheroBASE->setToolTip(QString());
    ficheros_->txtFicheroASCII->clear();
    ficheros_->txtFicheroASCII->setToolTip(QString());
    filtros_->PonerActivados(orbimalla::FiltrosActivados{});
    EliminadasACero();
    estado_.BaseGuardada = true;
}

void Form1::AbrirBaseXML() {}

void Form1::GuardarBaseXML() {}
