/*
 * Lets the user choose which lengths the longest run of consecutive numbers may have, and which
 * figures over the runs are accepted. The lengths are edited through the list and its button,
 * which are both given config_.NumerosSeguidos. The figures wait in their controls until AlCerrar
 * has LeerControles copy them.
 */
#include "filters/frm_filtro_seguidos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                                     const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre)
    : DialogoFiltro(orbimalla::kSeguidos, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroSEGUIDOS");
    setWindowTitle(T("SEGUIDOS", "FOLLOWED NUMBERS"));
    auto* principal = new QVBoxLayout(this);
    auto* titulo = new QLabel(T("SEGUIDOS", "FOLLOWED NUMBERS"), this);
    titulo->setObjectName("lblSeguidos");
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    principal->addWidget(titulo, 0, Qt::AlignHCenter);

    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(QString::fromUtf8("Nº :"), this);
    etiqueta->setObjectName("lblNumeroSeguidos");
    // A run is at least one number long: count 0 cannot be chosen.
    auto* caja = CrearListaAciertos("txtNumero", config_.NumerosSeguidos);
    fila->addWidget(etiqueta);
    fila->addWidget(caja);
    fila->addWidget(CrearBotonModificar("cmdModificar", "M", caja, config_.NumerosSeguidos, 1));
    fila->addStretch(1);
    izquierda->addLayout(fila);
    izquierda->addSpacing(8);
    // Each sample pairs a bet with the length of its longest run. In "01 02 05 07 09" only 01 and
    // 02 are neighbours, hence 2; with no neighbours at all, as in the first sample, the length is
    // 1.
    const char* ejemplos[] = {"01 03 05 07 09->1", "01 02 05 07 09->2", "01 02 03 07 09->3",
                              "01 02 03 04 09->4", "01 02 03 04 05->5"};
    QFont fija("Monospace");
    // If the system has no family called Monospace, the hint asks for a typewriter face instead,
    // so the samples still line up.
    fija.setStyleHint(QFont::TypeWriter);
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLabel(ejemplos[i], this);
        e->setObjectName(QString("lblEjemplos_%1").arg(i));
        e->setFont(fija);
        izquierda->addWidget(e);
    }
    izquierda->addStretch(1);
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(CrearFiguras(config_.FigurasSeguidos), 0, Qt::AlignTop);
    principal->addLayout(cuerpo);
    principal->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    FijarTamano();
}

bool frmFiltroSEGUIDOS::AlCerrar() {
    return LeerControles(config_);
}

// Copies the figures alone, because the lengths do not pass through here. It refuses nothing and
// returns true.
bool frmFiltroSEGUIDOS::LeerControles(orbimalla::ConfigFiltros& c) const {
    c.FigurasSeguidos = LeerFiguras();
    return true;
}
