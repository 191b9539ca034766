#include "filters/abrir_dialogo_filtro.h"

#include <memory>

#include "filters/frm_filtro_altosbajos.h"
#include "filters/frm_filtro_paresimpares.h"

void AbrirDialogoFiltro(int filtro, orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre) {
    using namespace orbimalla;
    std::unique_ptr<DialogoFiltro> dialogo;
    switch (filtro) {
        case kAltosBajos:
            dialogo = std::make_unique<frmFiltroALTOSBAJOS>(config, activados, base, idioma, padre);
            break;
        case kParesImpares:
            dialogo = std::make_unique<frmFiltroPARESIMPARES>(config, activados, base, idioma, padre);
            break;
        default:
            return;
    }
    dialogo->exec();
}
