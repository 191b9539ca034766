/*
 * Edits one related group at a time, with its four subgroups of numbers and four hit conditions.
 * The controls reach their data through Actual(), which follows config_.GrupoRelacionadoActual,
 * and MostrarPagina refills them when that number changes. The way out runs from the button to
 * Volver, which checks all the groups, compacts them and calls CerrarDesdePrograma. That call sets
 * the flag without which closeEvent refuses to close.
 */
#include "filters/frm_filtro_grurelacionados.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/comprobaciones_filtros.h"
#include "filters/frm_aciertos.h"

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(orbimalla::ConfigFiltros& config,
                                                   orbimalla::FiltrosActivados& activados,
                                                   const orbimalla::CombinacionBase& base, int16_t idioma,
                                                   QWidget* padre)
    : DialogoFiltro(orbimalla::kGruposRelacionados, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroGRURELACIONADOS");
    // No close command on the frame: the button checks the groups before the dialog goes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(T("GRUPOS RELACIONADOS", "RELATED GROUPS") + " (Max. " +
                   QString::number(orbimalla::kNumGruposRelacionados) + ")");
    // Actual() subtracts 1 and casts to an unsigned index, so a stored 0 would turn into a huge
    // one. The number must be put in range before the controls below are filled.
    if (config_.GrupoRelacionadoActual < 1 ||
        config_.GrupoRelacionadoActual > orbimalla::kNumGruposRelacionados)
        config_.GrupoRelacionadoActual = 1;

    auto* principal = new QVBoxLayout(this);
    numero_grupo_ = new QLabel(this);
    numero_grupo_->setObjectName("lblNumeroGrupo");
    QFont grande = numero_grupo_->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    numero_grupo_->setFont(grande);
    principal->addWidget(numero_grupo_, 0, Qt::AlignHCenter);

    auto* subgrupos = new QGridLayout;
    subgrupos->setHorizontalSpacing(18);
    subgrupos->setVerticalSpacing(8);
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Captures the subgroup index but asks for Actual() at each call, so the grid keeps up
        // with the group on show.
        const BloqueGrupo b =
            CrearBloqueGrupo(k, [this, i]() -> orbimalla::ConjuntoNumeros& { return Actual().Subgrupos[i]; });
        auto* bloque = b.disposicion;
        titulos_[i] = b.titulo;
        rejillas_[i] = b.rejilla;
        // Lays the four subgroups out two by two: k = 3 goes to row 1, column 1.
        subgrupos->addLayout(bloque, k / 2, k % 2);
    }
    principal->addLayout(subgrupos);

    auto* tit_aciertos = new QLabel(
        T("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS", "SUCCESSES IN ANYONE OF THE SUBGROUPS"), this);
    tit_aciertos->setObjectName("lblTitAciertos");
    QFont negrita = tit_aciertos->font();
    negrita.setBold(true);
    tit_aciertos->setFont(negrita);
    principal->addSpacing(6);
    principal->addWidget(tit_aciertos, 0, Qt::AlignHCenter);
    auto* condiciones = new QHBoxLayout;
    for (int k = 0; k < kPorPagina; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Condition i belongs to the related group as a whole. It shares its index with subgroup i
        // only because there are four of each.
        auto* modificar = CrearAciertosGrupo(
            k, 80, condiciones_[i],
            [this, i]() -> orbimalla::ConjuntoAciertos& { return Actual().Condiciones[i]; });
        condiciones->addWidget(condiciones_[i]);
        condiciones->addWidget(modificar);
        if (k + 1 < kPorPagina) condiciones->addSpacing(12);
    }
    principal->addLayout(condiciones);

    auto* botones = new QHBoxLayout;
    CrearPaginacion(
        botones, config_.GrupoRelacionadoActual, orbimalla::kNumGruposRelacionados,
        [this] { MostrarPagina(); },
        [this] {
            // Made here because its click must go to Volver, where the groups are checked. With
            // autoDefault off, pressing Enter elsewhere in the dialog does not pick this button
            // and try to close.
            auto* volver = new QPushButton(T("&Volver", "&Back"), this);
            volver->setObjectName("cmdVolver");
            volver->setAutoDefault(false);
            connect(volver, &QPushButton::clicked, this, &frmFiltroGRURELACIONADOS::Volver);
            return volver;
        });
    principal->addLayout(botones);

    MostrarPagina();
    FijarTamano();
}

// Subgroup titles count on across the groups: for group 2 the offset is 4, so its subgroups are
// titled 5 to 8.
void frmFiltroGRURELACIONADOS::MostrarPagina() {
    const int grupo = config_.GrupoRelacionadoActual;
    const int desplazamiento = kPorPagina * (grupo - 1);
    numero_grupo_->setText(T("GRUPO ", "GROUP ") + QString::number(grupo));
    auto& actual = Actual();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPorPagina); ++i) {
        rejillas_[i]->Mostrar(actual.Subgrupos[i]);
        condiciones_[i]->setText(TextoAciertos(actual.Condiciones[i]));
        titulos_[i]->setText(T("SUBGRUPO ", "SUBGROUP ") +
                             QString::number(desplazamiento + static_cast<int>(i) + 1));
    }
    ActualizarPaginacion();
}

// Checks every related group, not just the one on show, so the message gives the number from the
// error. On a refusal the dialog stays open and no group is compacted.
void frmFiltroGRURELACIONADOS::Volver() {
    if (const auto error = orbimalla::ComprobarGruposRelacionados(config_)) {
        MostrarErrorTexto(Mensaje(24) + QString::number(error.indice) + " : " + Mensaje(error.mensaje));
        return;
    }
    // Runs only once the check has passed, and by reference, so the groups change inside config_
    // itself.
    for (auto& grupo : config_.GruposRelacionados) orbimalla::CompactarSubgrupos(grupo);
    CerrarDesdePrograma();
}

// The flag is set before accept() so that a close event arriving from then on is let through.
void frmFiltroGRURELACIONADOS::CerrarDesdePrograma() {
    cierre_permitido_ = true;
    accept();
}

// Ignores a close request, such as one from the window manager, until CerrarDesdePrograma has
// raised the flag. After that the base class handles the event as usual.
void frmFiltroGRURELACIONADOS::closeEvent(QCloseEvent* e) {
    if (!cierre_permitido_) {
        e->ignore();
        return;
    }
    DialogoFiltro::closeEvent(e);
}
