#include "checker/frm_escrutar.h"

// The check and the import are wired to the checker engine as soon as it is part of the build.
void frmEscrutar::ConectarEscrutinio() {}
void frmEscrutar::Activar() {}
void frmEscrutar::CambiarModo(int) {}
