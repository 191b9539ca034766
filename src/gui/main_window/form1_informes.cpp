// Form1: the two text reports, written into the reports folder and shown in the desktop's text
// viewer.
#include <QLineEdit>

#include "files/informes.h"
#include "help/ayuda.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "platform/abrir_documento.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"

orbimalla::DatosInforme Form1::DatosParaInforme() const {
    orbimalla::DatosInforme d;
    d.separadores = sep_;
    d.web = kDireccionWebVisible;
    d.nombreBase = ficheros_->txtFicheroBASE->text().toStdString();
    d.baseAscii = ficheros_->txtFicheroASCII->toolTip().toStdString();
    d.apuestasCondicionadas = contadores_->Cuenta(PanelContadores::kCondicionadas);
    d.apuestasReducidas = contadores_->Cuenta(PanelContadores::kReducidas);
    d.multiplicador = contadores_->Multiplicador();
    return d;
}

void Form1::MostrarInforme(const char* nombre, const std::string& texto) {
    QString error;
    if (!Configuracion().PrepararCarpetaInformes(&error)) {
        CuadroMensaje::Mostrar(
            this, QString::fromStdString(orbimalla::TextoMensaje(8, estado_.Idioma)) + " (" + error + ")",
            orbimalla::EstiloMensaje::Error);
        return;
    }
    const orbimalla::ResultadoInforme r = orbimalla::EscribirInforme(
        RutaDesdeQString(ajustes_->CarpetaInformes()), nombre, texto, estado_.Idioma);
    if (!r.ok) {
        CuadroMensaje::Mostrar(this, QString::fromStdString(r.mensaje), orbimalla::EstiloMensaje::Error);
        return;
    }
    const QString ruta = QStringDesdeRuta(r.ruta);
    AbrirDocumento::AbrirOIndicar(this, ruta, estado_.Idioma);
}

void Form1::VerResumenFiltros() {
    MostrarInforme(
        orbimalla::kFicheroInformeResumen,
        orbimalla::InformeResumen(estado_, config_filtros_, filtros_->Activados(), DatosParaInforme()));
}

void Form1::VerInformeEliminadas() {
    MostrarInforme(orbimalla::kFicheroInformeEliminadas,
                   orbimalla::InformeEliminadas(estado_, filtros_->Activados(), DatosParaInforme()));
}
