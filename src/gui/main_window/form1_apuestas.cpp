// Form1: the final system on screen, in a file, as PDF and on paper.
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>

#include "bets/frm_apuestas.h"
#include "bets/salida_apuestas_qt.h"
#include "calculation/seguir_optimizando.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_ficheros.h"
#include "main_window/panel_filtros.h"
#include "platform/cuadro_mensaje.h"

// The bets exist once a calculation (or a repair) has attached the stars; the same message as
// the other windows of results otherwise.
bool Form1::HayApuestas() {
    if (Trabajando()) return false;
    if (contadores_->Cuenta(PanelContadores::kReducidas) == 0 || estado_.TablaReducidas.Filas() == 0 ||
        estado_.TablaReducidas.Columnas() < 7) {
        CuadroMensaje::Catalogo(this, 2, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return false;
    }
    return true;
}

orbimalla::DatosImpresion Form1::DatosImpresionActuales() const {
    orbimalla::DatosImpresion d;
    d.fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    d.desdeFichero = DesdeFichero();
    d.nombreBase =
        (d.desdeFichero && !ficheros_->txtFicheroASCII->text().isEmpty() ? ficheros_->txtFicheroASCII->text()
                                                                         : ficheros_->txtFicheroBASE->text())
            .toStdString();
    d.base = estado_.base;
    d.activados = filtros_->Activados();
    d.combinaciones = contadores_->Cuenta(PanelContadores::kReducidas);
    d.apuestas = estado_.TablaReducidas.Filas();
    d.precioCentimos = estado_.reglas.precioCentimos;
    d.separadores = sep_;
    return d;
}

void Form1::VerApuestas() {
    if (!HayApuestas()) return;
    frmApuestas ventana(estado_.TablaReducidas, DatosImpresionActuales(), estado_.Idioma, &Configuracion(),
                        this);
    if (orbimalla::PuedeSeguirOptimizando(estado_)) {
        // The worker only reads the state: nothing else can change it behind this modal window.
        const orbimalla::EstadoPrograma& estado = estado_;
        ventana.PermitirSeguirOptimizando(
            [&estado](orbimalla::ObservadorOptimizacion& o) {
                orbimalla::OpcionesOptimizacion opciones;
                opciones.semilla = QRandomGenerator::global()->generate64();  // each try searches anew
                return orbimalla::SeguirOptimizando(estado, 0, opciones, o);
            },
            [this](const orbimalla::ResultadoOptimizacion& r) {
                AplicarSistemaOptimizado(r);
                return DatosImpresionActuales();
            });
    }
    connect(&ventana, &frmApuestas::salidaHecha, this, [this] { apuestasSinSalida_ = false; });
    ventana.exec();
}

// A save, export or print that went through means the bets are kept somewhere.
bool Form1::SacarApuestas(bool (SalidaApuestas::*salida)()) {
    if (!HayApuestas()) return false;
    SalidaApuestas s(this, estado_.TablaReducidas, DatosImpresionActuales(), estado_.Idioma,
                     &Configuracion());
    const bool ok = (s.*salida)();
    if (ok) apuestasSinSalida_ = false;
    return ok;
}

bool Form1::GuardarApuestas() {
    return SacarApuestas(&SalidaApuestas::Guardar);
}

bool Form1::GuardarApuestasPdf() {
    return SacarApuestas(&SalidaApuestas::GuardarPdf);
}

bool Form1::ImprimirApuestas() {
    return SacarApuestas(&SalidaApuestas::Imprimir);
}
