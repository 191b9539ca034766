#pragma once
#include <cstdint>

#include "core/estado_programa.h"
#include "filters/config_filtros.h"

class QWidget;

// Opens the dialog of filter 0..9 modally, centred on `padre`, in the language `idioma`.
// Edits are written into `config` (some at once, some when the dialog closes) and most of them
// tick `activados[filtro]`; the caller refreshes its check boxes after the call returns.
// Only the numbers marked in `base` can be chosen in the number grids.
// The groups dialog (3) always opens on its first page and the related-groups dialog (8) on
// related group 1: this call puts PaginaGrupos or GrupoRelacionadoActual back to 1 itself.
void AbrirDialogoFiltro(int filtro, orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                        const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);
