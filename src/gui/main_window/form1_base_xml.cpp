// Form1: the XML base file (new, open, save).
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "files/base_xml.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"

namespace {

// The part of the path after its last folder separator.
QString NombreFichero(const QString& ruta) {
    return QFileInfo(ruta).fileName();
}

}  // namespace

void Form1::PrepararDialogoBase(const char* tituloEs, const char* tituloEn) {
    dialogo_.filtro = Texto("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|",
                            "Base File (*.XML)|*.XML|All Files (*.*)|*.*|");
    dialogo_.titulo = Texto(tituloEs, tituloEn);
    dialogo_.clase = ClaseFichero::Bases;
}

void Form1::NuevaBaseXML() {
    if (Trabajando() || !ConfirmarApuestasSinSalida()) return;
    if (!estado_.BaseGuardada &&
        CuadroMensaje::Catalogo(this, 58, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si)
        return;
    estado_.base.LimpiarNumeros();
    estado_.base.LimpiarEstrellas();
    seleccion_->Refrescar();
    ActualizarContadores();
    orbimalla::InicializarFiltros(config_filtros_);
    ficheros_->txtFicheroBASE->setText(orbimalla::kNombreBaseSinGuardar);
    ficheros_->txtFicheroBASE->setToolTip(QString());
    ficheros_->txtFicheroASCII->clear();
    ficheros_->txtFicheroASCII->setToolTip(QString());
    rutaBase_.clear();
    filtros_->PonerActivados(orbimalla::FiltrosActivados{});
    EliminadasACero();
    estado_.BaseGuardada = true;
}

void Form1::GuardarBaseXML() {
    PrepararDialogoBase("Guardar una BASE de ORBIMALLA en XML", "Save XML file");
    dialogo_.nombre = ficheros_->txtFicheroBASE->text().isEmpty() ? QString(orbimalla::kNombreBaseSinGuardar)
                                                                  : ficheros_->txtFicheroBASE->text();
    // A base read from or saved to a file is saved where it lives: the dialog opens in its folder
    // with its name, so accepting the proposal replaces that file and nothing else.
    dialogo_.carpeta = rutaBase_.isEmpty() ? QString() : QFileInfo(rutaBase_).absolutePath();
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(this, dialogo_, &Configuracion());
    if (ruta.isEmpty()) return;
    orbimalla::DatosXMLBase datos =
        orbimalla::FechaHoraActuales(ficheros_->txtFicheroASCII->toolTip().toStdString());
    const std::string texto = orbimalla::GenerarXMLBase(estado_, config_filtros_, filtros_->Activados(),
                                                        reduccion_->Config(), datos);
    const orbimalla::ResultadoGuardarXML r =
        orbimalla::GuardarBaseXML(RutaDesdeQString(ruta), texto, estado_.Idioma);
    if (!r.ok) {
        CuadroMensaje::Mostrar(this, QString::fromStdString(r.mensaje), orbimalla::EstiloMensaje::Error);
        return;
    }
    ficheros_->txtFicheroBASE->setText(NombreFichero(ruta));
    rutaBase_ = ruta;
    estado_.BaseGuardada = true;
    ConfirmarGuardado(this, ruta, estado_.Idioma);
}

void Form1::AbrirBaseXML() {
    if (!estado_.BaseGuardada &&
        CuadroMensaje::Catalogo(this, 10, estado_.Idioma, orbimalla::EstiloMensaje::Pregunta) !=
            CuadroMensaje::Respuesta::Si)
        return;
    PrepararDialogoBase("Abrir una BASE de ORBIMALLA en XML", "Open XML file");
    dialogo_.nombre.clear();
    dialogo_.carpeta = rutaBase_.isEmpty() ? QString() : QFileInfo(rutaBase_).absolutePath();
    const QString ruta = ServicioDialogos::MostrarDialogoAbrir(this, dialogo_, &Configuracion());
    if (ruta.isEmpty()) return;
    ficheros_->txtFicheroBASE->setText(NombreFichero(ruta));
    ficheros_->txtFicheroBASE->setToolTip(ruta);
    rutaBase_ = ruta;

    orbimalla::SituacionApertura actual;
    actual.base = estado_.base;
    actual.CombinacionGanadora = estado_.CombinacionGanadora;
    actual.activados = filtros_->Activados();
    actual.Reduccion = reduccion_->Config();
    actual.modo = estado_.modo;
    actual.Estrellas = estado_.reglas.Estrellas;
    const orbimalla::ResultadoAperturaXML r =
        orbimalla::AbrirBaseXML(RutaDesdeQString(ruta), actual, estado_.Idioma);

    orbimalla::FiltrosActivados activados = actual.activados;
    orbimalla::ConfigReduccion reduccion = actual.Reduccion;
    orbimalla::AplicarAperturaXML(r, estado_, config_filtros_, activados, reduccion);
    filtros_->PonerActivados(activados);
    filtros_->Guiones();
    seleccion_->Refrescar();
    // Setting the lists acts as the user's choice (the counters follow in from-zero mode).
    reduccion_->PonerConfig(reduccion);
    if (r.combinacionLeida || r.reduccionLeida) ActualizarContadores();

    if (!r.mensajeErrores.empty())
        CuadroMensaje::Mostrar(this, QString::fromStdString(r.mensajeErrores),
                               orbimalla::EstiloMensaje::Error);
    if (r.BaseDesdeASCII)
        CuadroMensaje::Mostrar(this, QString::fromStdString(r.mensajeBaseASCII),
                               orbimalla::EstiloMensaje::Aviso);
    estado_.BaseGuardada = true;
}
