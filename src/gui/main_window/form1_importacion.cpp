// Form1: importing an ASCII bet file as the base of the system. The file is read and its repeats
// removed on the window's Trabajo; the count read so far shows in the initial-bets counter. The
// worker touches only the file and the result it returns: the window applies that result.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "files/importacion_ascii.h"
#include "main_window/form1.h"
#include "main_window/form1_trabajos.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_espera.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/panel_seleccion.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"

void Form1::ImportarASCII() {
    if (Trabajando()) return;
    DialogoFichero d;
    d.filtro = Texto(
        "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos "
        "(*.*)|*.*|",
        "Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|");
    d.indiceFiltro = 1;
    d.titulo = Texto("Abrir Fichero", "Open File");
    d.clase = ClaseFichero::Apuestas;
    const QString ruta = ServicioDialogos::MostrarDialogoAbrir(this, d, &Configuracion());
    if (ruta.isEmpty()) return;
    LeerFicheroASCII(ruta);
}

void Form1::LeerFicheroASCII(const QString& ruta) {
    estado_.Calculando = true;
    DeshabilitarControles();
    EliminadasACero();
    estado_.base.LimpiarNumeros();
    estado_.base.LimpiarEstrellas();
    seleccion_->Refrescar();
    ActualizarContadores();
    ficheros_->txtFicheroASCII->setText(QFileInfo(ruta).fileName());
    ficheros_->txtFicheroASCII->setToolTip(ruta);
    espera_->Mostrar(Texto("Analizando ...", "Generating ..."), QColor(0, 0, 128));

    const int16_t idioma = estado_.Idioma;
    trabajo_->alCuenta = [this](int32_t leidas) { contadores_->MostrarLeidas(leidas); };
    trabajo_->Iniciar<orbimalla::ImportacionASCII>(
        // The path crosses as a plain path: nothing implicitly shared with the window's widgets.
        [fichero = RutaDesdeQString(ruta), idioma, pool = estado_.reglas.Estrellas](Trabajo& t) {
            return orbimalla::ImportarFicheroASCII(fichero, idioma, t.Progreso(), pool);
        },
        [this](orbimalla::ImportacionASCII&& r) { ImportacionTerminada(std::move(r)); },
        [this](const FalloTrabajo& f) {
            orbimalla::ImportacionASCII r;
            r.estado = orbimalla::ImportacionASCII::Estado::Error;
            orbimalla::ErrorImportacion e;
            e.descripcion = f.Descripcion(estado_.Idioma);
            r.mensajeError = orbimalla::MensajeErrorImportacion(e, estado_.Idioma);
            ImportacionTerminada(std::move(r));
        });
}

void Form1::ImportacionTerminada(orbimalla::ImportacionASCII&& r) {
    trabajo_->alCuenta = nullptr;
    espera_->Ocultar();
    using Estado = orbimalla::ImportacionASCII::Estado;

    auto terminar = [this] {
        ActualizarTotales();
        HabilitarControles();
        estado_.Calculando = false;
        emit trabajoTerminado();
    };
    auto descartar = [this] {
        orbimalla::DescartarImportacionASCII(estado_);
        seleccion_->Refrescar();
        ActualizarContadores();
    };

    if (r.limiteAlcanzado)
        CuadroMensaje::Mostrar(this, QString::fromStdString(r.avisoLimite), orbimalla::EstiloMensaje::Aviso);
    if (r.estado == Estado::Error || r.estado == Estado::Detenida) {
        const QString ruta = ficheros_->txtFicheroASCII->toolTip();
        if (r.estado == Estado::Error)
            CuadroMensaje::Mostrar(this, QString::fromStdString(r.mensajeError),
                                   orbimalla::EstiloMensaje::Error);
        descartar();
        terminar();
        if (r.estado == Estado::Error) OfrecerDoceEstrellas(r.error, ruta);
        return;
    }
    contadores_->PonerCuenta(PanelContadores::kIniciales, r.leidas);
    if (r.estado == Estado::SinApuestas) {
        estado_.NumApuestasImportadas = 0;
        CuadroMensaje::Catalogo(this, 6, estado_.Idioma, orbimalla::EstiloMensaje::Aviso);
        contadores_->PonerCuenta(PanelContadores::kCondicionadas, 0);
        terminar();
        return;
    }

    // The numbers and stars of the file are marked as a click would mark them.
    estado_.base = r.marcadas;
    seleccion_->Refrescar();
    estado_.BaseGuardada = false;
    ActualizarContadores();
    if (r.preguntarEstrellas) {
        reduccion_->cboTipoReduccionEstrellas->setCurrentIndex(3);
        if (CuadroMensaje::Mostrar(this, QString::fromStdString(r.preguntaEstrellas),
                                   orbimalla::EstiloMensaje::Pregunta) != CuadroMensaje::Respuesta::Si) {
            descartar();
            terminar();
            return;
        }
    }
    const int32_t distintas = r.distintas;
    const QString aviso = QString::fromStdString(r.avisoRepetidas);
    orbimalla::AplicarImportacionASCII(estado_, std::move(r));
    contadores_->PonerCuenta(PanelContadores::kIniciales, distintas);
    if (!aviso.isEmpty()) CuadroMensaje::Mostrar(this, aviso, orbimalla::EstiloMensaje::Aviso);
    seleccion_->lblTipoCombinacion->setText(
        QString::number(estado_.base.ContarNumeros()) + Texto(" Números y ", " Numbers and ") +
        QString::number(estado_.base.ContarEstrellas()) + Texto(" Estrellas", " Stars"));
    contadores_->PonerCuenta(PanelContadores::kCondicionadas, distintas);
    terminar();
}

void Form1::OfrecerDoceEstrellas(const orbimalla::ErrorImportacion& error, const QString& ruta) {
    if (ruta.isEmpty() || !orbimalla::PideDoceEstrellas(error, estado_.reglas.Estrellas)) return;
    const QString apuesta = QString::number(error.apuesta);
    const QString pregunta =
        Texto(
            "El fichero tiene la estrella 12 (la primera vez en la apuesta %1) y las reglas del juego en "
            "vigor solo admiten las estrellas 1-11.\n\n¿Cambiar las reglas del juego a 12 estrellas y "
            "leer el fichero de nuevo? Se pueden volver a cambiar en Utilidades > Reglas del juego.",
            "The file has star 12 (first in bet %1) and the game rules in force only take stars "
            "1-11.\n\nSwitch the game rules to 12 stars and read the file again? They can be changed "
            "back in Utilities > Game rules.")
            .arg(apuesta);
    if (CuadroMensaje::Mostrar(this, pregunta, orbimalla::EstiloMensaje::Pregunta) !=
        CuadroMensaje::Respuesta::Si)
        return;
    if (!CambiarReglasJuego({orbimalla::kEstrellasMaximo, estado_.reglas.precioCentimos})) return;
    LeerFicheroASCII(ruta);
}
