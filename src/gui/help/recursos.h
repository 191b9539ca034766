#pragma once

// Registers the images of the result windows (resultados.qrc). The library is static, so its
// resources must be pulled in by a call; every window of this group calls it on construction.
void IniciarRecursosResultados();
