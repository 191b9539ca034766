#pragma once
// Puts every answerable platform service back as a test found it: no queued or standing answers,
// nothing recorded, documents and links opened for real. A test then asks for what it needs.
#include "platform/abrir_documento.h"
#include "platform/abrir_url.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_impresion.h"

inline void RestablecerServicios() {
    CuadroMensaje::Restablecer();
    ServicioDialogos::Restablecer();
    ServicioImpresion::Restablecer();
    AbrirDocumento::Restablecer();
    AbrirUrl::Restablecer();
}
