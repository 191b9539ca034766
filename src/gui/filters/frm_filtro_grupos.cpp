#include "filters/frm_filtro_grupos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/comprobaciones_filtros.h"
#include "filters/frm_aciertos.h"

namespace {
constexpr int kPaginas = orbimalla::kNumGrupos / 3;
}

frmFiltroGRUPOS::frmFiltroGRUPOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                                 const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre)
    : DialogoFiltro(orbimalla::kGrupos, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroGRUPOS");
    setWindowTitle(T("GRUPOS DE NUMEROS", "GROUPS OF NUMBERS") + " (Max. " +
                   QString::number(orbimalla::kNumGrupos) + ")");
    if (config_.PaginaGrupos < 1 || config_.PaginaGrupos > kPaginas) config_.PaginaGrupos = 1;

    auto* principal = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(18);
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const BloqueGrupo b = CrearBloqueGrupo(k, base_, this);
        auto* bloque = b.disposicion;
        auto* limpiar = b.limpiar;
        titulos_[i] = b.titulo;
        rejillas_[i] = b.rejilla;

        connect(rejillas_[i], &RejillaNumeros::numeroPulsado, this, [this, k, i] {
            GrupoDeRejilla(k).Numeros = rejillas_[i]->Leer();
            ActivarFiltro();
        });
        connect(limpiar, &EtiquetaClic::clic, this, [this, k, i] {
            rejillas_[i]->Limpiar();
            GrupoDeRejilla(k).Numeros = {};
        });

        auto* pie = new QHBoxLayout;
        aciertos_[i] = new QLineEdit(this);
        aciertos_[i]->setObjectName(QString("txtAciertos_%1").arg(k));
        aciertos_[i]->setReadOnly(true);
        aciertos_[i]->setFixedWidth(90);
        auto* modificar = new QPushButton(T("Modificar", "Modify"), this);
        modificar->setObjectName(QString("cmdModificar_%1").arg(k));
        modificar->setAutoDefault(false);
        connect(modificar, &QPushButton::clicked, this, [this, k, i] {
            EditarAciertos(this, idioma_, GrupoDeRejilla(k).Aciertos, aciertos_[i]);
            ActivarFiltro();
        });
        pie->addWidget(aciertos_[i]);
        pie->addWidget(modificar);
        pie->addStretch(1);
        bloque->addLayout(pie);
        fila->addLayout(bloque);
    }
    principal->addLayout(fila);

    auto* botones = new QHBoxLayout;
    menos_ = new QPushButton("-", this);
    menos_->setObjectName("cmdMENOSBloque");
    mas_ = new QPushButton("+", this);
    mas_->setObjectName("cmdMASBloque");
    for (auto* b : {menos_, mas_}) {
        b->setFixedWidth(36);
        b->setAutoDefault(false);
    }
    connect(menos_, &QPushButton::clicked, this, [this] { Paginar(-1); });
    connect(mas_, &QPushButton::clicked, this, [this] { Paginar(+1); });
    botones->addWidget(menos_);
    botones->addWidget(mas_);
    botones->addStretch(1);
    botones->addWidget(CrearBotonVolver());
    principal->addLayout(botones);

    MostrarPagina();
    FijarTamano();
}

void frmFiltroGRUPOS::MostrarPagina() {
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto& grupo = GrupoDeRejilla(k);
        rejillas_[i]->Mostrar(grupo.Numeros);
        aciertos_[i]->setText(TextoAciertos(grupo.Aciertos));
        titulos_[i]->setText(T("GRUPO ", "GROUP ") + QString::number(Desplazamiento() + k + 1));
    }
    menos_->setEnabled(config_.PaginaGrupos > 1);
    mas_->setEnabled(config_.PaginaGrupos < kPaginas);
}

void frmFiltroGRUPOS::Paginar(int paso) {
    const int pagina = config_.PaginaGrupos + paso;
    if (pagina < 1 || pagina > kPaginas) return;
    config_.PaginaGrupos = static_cast<int16_t>(pagina);
    MostrarPagina();
}

bool frmFiltroGRUPOS::AlCerrar() {
    const auto error = orbimalla::ComprobarGrupos(config_);
    if (!error) return true;
    MostrarErrorTexto(Mensaje(24) + QString::number(error.indice) + Mensaje(error.mensaje));
    return false;
}
