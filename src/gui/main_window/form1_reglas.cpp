// Form1: the game rules (star pool and price of a bet) and where the window shows them.
#include <QAction>

#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_seleccion.h"
#include "orbimalla/version.h"
#include "platform/ajustes.h"
#include "platform/cuadro_mensaje.h"
#include "rules/frm_reglas_juego.h"

bool Form1::CambiarReglasJuego(const orbimalla::ReglasJuego& reglas) {
    if (Trabajando() || estado_.Calculando) {
        CuadroMensaje::Mostrar(
            this,
            Texto("No se pueden cambiar las reglas del juego mientras se calcula o se importa "
                  "una combinación. Espere a que termine y vuelva a intentarlo.",
                  "The game rules cannot be changed while a combination is being calculated "
                  "or imported. Wait until it ends and try again."),
            orbimalla::EstiloMensaje::Aviso);
        return false;
    }
    const orbimalla::ReglasJuego antes = estado_.reglas;
    if (!orbimalla::CambiarReglas(estado_, reglas)) return false;
    if (!ajustes_) ajustes_ = std::make_shared<Ajustes>();
    ajustes_->FijarReglas(reglas);
    ajustes_->Sincronizar();
    MostrarReglasEnVentana(estado_.Idioma);
    // Only a star the new pool lacks changes the base (CambiarReglas marks it unsaved then).
    if (reglas.Estrellas != antes.Estrellas)
        ActualizarContadores();
    else
        ActualizarTotales();
    return true;
}

void Form1::AbrirReglasJuego() {
    frmReglasJuego dialogo(estado_.reglas, estado_.Idioma, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    CambiarReglasJuego(dialogo.Reglas());
}

// The grid and the prices follow the rules; the title names them while they are not the usual
// ones, so nobody works under the wrong game without seeing it.
void Form1::MostrarReglasEnVentana(int16_t idioma) {
    seleccion_->PonerPoolEstrellas(estado_.reglas.Estrellas);
    contadores_->PonerPrecio(estado_.reglas.precioCentimos);
    QString titulo = QString("ORBIMALLA ") + orbimalla::kVersionPrograma;
    if (!estado_.reglas.PorDefecto())
        titulo += QStringLiteral(" - ") +
                  QString::fromStdString(orbimalla::TextoReglas(estado_.reglas, idioma, sep_));
    setWindowTitle(titulo);
}
