#include "portal/frm_zolbek_conexion_sellado.h"

// The exchange is wired to the portal engine as soon as it is part of the build.
void frmZOLBEKConexionSellado::ConectarIntercambio() {}
void frmZOLBEKConexionSellado::MostrarDatos() {}
