/*
 * Builds the dialog that belongs to a filter number and runs it modally, returning when the user
 * leaves it. The dialogs share the base DialogoFiltro and work on the caller's config and
 * activados, so there is no result to pass back.
 */
#include "filters/abrir_dialogo_filtro.h"

#include <memory>

#include "filters/frm_filtro_altosbajos.h"
#include "filters/frm_filtro_decenas.h"
#include "filters/frm_filtro_distancias.h"
#include "filters/frm_filtro_grupos.h"
#include "filters/frm_filtro_grurelacionados.h"
#include "filters/frm_filtro_paresimpares.h"
#include "filters/frm_filtro_posiciones.h"
#include "filters/frm_filtro_seguidos.h"
#include "filters/frm_filtro_sumas.h"
#include "filters/frm_filtro_terminaciones.h"

void AbrirDialogoFiltro(int filtro, orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre) {
    using namespace orbimalla;
    // Held by the base type, so one exec() serves every case and the dialog is destroyed on
    // return.
    std::unique_ptr<DialogoFiltro> dialogo;
    switch (filtro) {
        case kAltosBajos:
            dialogo = std::make_unique<frmFiltroALTOSBAJOS>(config, activados, base, idioma, padre);
            break;
        case kDecenas:
            dialogo = std::make_unique<frmFiltroDECENAS>(config, activados, base, idioma, padre);
            break;
        case kDistancias:
            dialogo = std::make_unique<frmFiltroDISTANCIAS>(config, activados, base, idioma, padre);
            break;
        case kGrupos:
            // Set before the dialog is built, which would otherwise be created with the page left
            // by the previous opening.
            config.PaginaGrupos = 1;
            dialogo = std::make_unique<frmFiltroGRUPOS>(config, activados, base, idioma, padre);
            break;
        case kParesImpares:
            dialogo = std::make_unique<frmFiltroPARESIMPARES>(config, activados, base, idioma, padre);
            break;
        case kSeguidos:
            dialogo = std::make_unique<frmFiltroSEGUIDOS>(config, activados, base, idioma, padre);
            break;
        case kSumas:
            dialogo = std::make_unique<frmFiltroSUMAS>(config, activados, base, idioma, padre);
            break;
        case kTerminaciones:
            dialogo = std::make_unique<frmFiltroTERMINACIONES>(config, activados, base, idioma, padre);
            break;
        case kGruposRelacionados:
            // Same order as for the groups page: the value has to be in config before the
            // constructor runs.
            config.GrupoRelacionadoActual = 1;
            dialogo = std::make_unique<frmFiltroGRURELACIONADOS>(config, activados, base, idioma, padre);
            break;
        case kPosiciones:
            dialogo = std::make_unique<frmFiltroPOSICIONES>(config, activados, base, idioma, padre);
            break;
        default:
            // An unknown filter number opens nothing and leaves config as it was; it also keeps
            // exec() below from being called on a null pointer.
            return;
    }
    dialogo->exec();
}
