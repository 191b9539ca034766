/*
 * Shows the groups of numbers three to a page and edits them in place. The grids and hit boxes
 * belong to the page, not to a group: GrupoDeRejilla finds the group behind position k from
 * config_.PaginaGrupos, and MostrarPagina refills the controls when the page changes. AlCerrar
 * therefore checks config_ directly, without reading the controls.
 */
#include "filters/frm_filtro_grupos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/comprobaciones_filtros.h"
#include "filters/frm_aciertos.h"

namespace {
// Must divide by the same 3 as kPorPagina. With 120 groups this gives 40 pages; a remainder would
// leave the last groups without a page.
constexpr int kPaginas = orbimalla::kNumGrupos / 3;
}

frmFiltroGRUPOS::frmFiltroGRUPOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                                 const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre)
    : DialogoFiltro(orbimalla::kGrupos, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroGRUPOS");
    setWindowTitle(T("GRUPOS DE NUMEROS", "GROUPS OF NUMBERS") + " (Max. " +
                   QString::number(orbimalla::kNumGrupos) + ")");
    // Has to come before GrupoDeRejilla is used, since the page sets the offset: page 0 would give
    // -3.
    if (config_.PaginaGrupos < 1 || config_.PaginaGrupos > kPaginas) config_.PaginaGrupos = 1;

    auto* principal = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(18);
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The lambda looks the group up at each call, so the same grid follows the current page. A
        // reference taken here would stay on the first page shown.
        const BloqueGrupo b = CrearBloqueGrupo(
            k, [this, k]() -> orbimalla::ConjuntoNumeros& { return GrupoDeRejilla(k).Numeros; });
        auto* bloque = b.disposicion;
        titulos_[i] = b.titulo;
        rejillas_[i] = b.rejilla;

        auto* pie = new QHBoxLayout;
        auto* modificar = CrearAciertosGrupo(
            k, 90, aciertos_[i],
            [this, k]() -> orbimalla::ConjuntoAciertos& { return GrupoDeRejilla(k).Aciertos; });
        pie->addWidget(aciertos_[i]);
        pie->addWidget(modificar);
        pie->addStretch(1);
        bloque->addLayout(pie);
        fila->addLayout(bloque);
    }
    principal->addLayout(fila);

    auto* botones = new QHBoxLayout;
    CrearPaginacion(
        botones, config_.PaginaGrupos, kPaginas, [this] { MostrarPagina(); },
        [this] { return CrearBotonVolver(); });
    principal->addLayout(botones);

    MostrarPagina();
    FijarTamano();
}

// Titles count through all pages: on page 2 the offset is 3, so k = 0 shows "GROUP 4".
void frmFiltroGRUPOS::MostrarPagina() {
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto& grupo = GrupoDeRejilla(k);
        rejillas_[i]->Mostrar(grupo.Numeros);
        aciertos_[i]->setText(TextoAciertos(grupo.Aciertos));
        titulos_[i]->setText(T("GRUPO ", "GROUP ") + QString::number(Desplazamiento() + k + 1));
    }
    ActualizarPaginacion();
}

bool frmFiltroGRUPOS::AlCerrar() {
    const auto error = orbimalla::ComprobarGrupos(config_);
    if (!error) return true;
    MostrarErrorTexto(Mensaje(24) + QString::number(error.indice) + Mensaje(error.mensaje));
    return false;
}
