/*
 * Edits a minimum and a maximum for each of the four gaps and for the spread, plus the flag for
 * ordered distances. The constructor copies the stored values into the boxes, and from then on the
 * boxes hold the working state. On closing, AlCerrar checks that state, shows a message if it is
 * refused, and passes on to LeerControles, which checks again and writes the values. Row index i
 * means the same range in kRangos, minimos_, maximos_ and the local arrays, so their orders must
 * change together.
 */
#include "filters/frm_filtro_distancias.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/comprobaciones_filtros.h"

namespace {
// Texts of one row: sufijo becomes part of the object names of its controls, and the other two are
// its caption in each language.
struct Rango {
    const char* sufijo;
    const char* espanol;
    const char* ingles;
};
// Row order is that of minimos_ and maximos_, with the spread last because it has no width label.
// Each caption needs its closing dash: the constructor cuts the text at the last one it finds.
constexpr Rango kRangos[] = {
    {"12", "Números 1 y 2 :         -", "Numbers 1 and 2 :         - "},
    {"23", "Números 2 y 3 :         -", "Numbers 2 and 3 :         - "},
    {"34", "Números 3 y 4 :         -", "Numbers 3 and 4 :         - "},
    {"45", "Números 4 y 5 :         -", "Numbers 4 and 5 :         - "},
    {"15", "General (números del 1 al 5) :         -", "General(numbers from 1 to 5) :       - "},
};
}  // namespace

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(orbimalla::ConfigFiltros& config,
                                         orbimalla::FiltrosActivados& activados,
                                         const orbimalla::CombinacionBase& base, int16_t idioma,
                                         QWidget* padre)
    : DialogoFiltro(orbimalla::kDistancias, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroDISTANCIAS");
    setWindowTitle(T("DISTANCIAS", "DISTANCES"));
    auto* principal = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    auto* tit_min = new QLabel("Min.", this);
    tit_min->setObjectName("lblTitMinimo");
    auto* tit_max = new QLabel("Max.", this);
    tit_max->setObjectName("lblTitMaximo");
    rejilla->addWidget(tit_min, 0, 1, Qt::AlignCenter);
    rejilla->addWidget(tit_max, 0, 3, Qt::AlignCenter);

    // Same order as kRangos, so that index i picks the caption and the values of one range; index
    // 4 is the spread.
    const std::array<int16_t, 5> minimos{config_.Distancia12Minima, config_.Distancia23Minima,
                                         config_.Distancia34Minima, config_.Distancia45Minima,
                                         config_.Distancia15Minima};
    const std::array<int16_t, 5> maximos{config_.Distancia12Maxima, config_.Distancia23Maxima,
                                         config_.Distancia34Maxima, config_.Distancia45Maxima,
                                         config_.Distancia15Maxima};
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The caption's dash joins the two boxes of the range ("3 - 12"): in front of the first box
        // it would read as a minus sign.
        const QString texto = T(kRangos[r].espanol, kRangos[r].ingles);
        // Keeps what stands before the last dash and trims the padding: "Numbers 1 and 2 :
        // - " becomes "Numbers 1 and 2 :". The dash itself returns as a separate label between the
        // boxes.
        auto* etiqueta = new QLabel(texto.left(texto.lastIndexOf('-')).trimmed(), this);
        etiqueta->setObjectName(QString("lbl") + kRangos[r].sufijo);
        auto* guion = new QLabel(QStringLiteral("-"), this);
        guion->setObjectName(QString("lblGuion") + kRangos[r].sufijo);
        minimos_[i] = CrearCaja(QString("txtDistancia%1Min").arg(kRangos[r].sufijo), 2);
        maximos_[i] = CrearCaja(QString("txtDistancia%1Max").arg(kRangos[r].sufijo), 2);
        minimos_[i]->setText(QString::number(minimos[i]));
        maximos_[i]->setText(QString::number(maximos[i]));
        // Only rows 0 to 3 have a width label. Connecting row 4 as well would make
        // ActualizarDiferencia index past the end of diferencias_. The lambdas capture r by value
        // because it changes with each turn of the loop.
        if (r < 4) {
            connect(minimos_[i], &CajaNumerica::focoPerdido, this, [this, r] { ActualizarDiferencia(r); });
            connect(maximos_[i], &CajaNumerica::focoPerdido, this, [this, r] { ActualizarDiferencia(r); });
        }
        rejilla->addWidget(etiqueta, r + 1, 0, Qt::AlignRight);
        rejilla->addWidget(minimos_[i], r + 1, 1);
        rejilla->addWidget(guion, r + 1, 2, Qt::AlignCenter);
        rejilla->addWidget(maximos_[i], r + 1, 3);
    }
    principal->addLayout(rejilla);

    auto* fila_ordenadas = new QHBoxLayout;
    auto* tit_ordenadas = new QLabel(T("Distancias Ordenadas :", "Ordered Distances :"), this);
    tit_ordenadas->setObjectName("lblDistanciasOrdenadas");
    ordenadas_ = new QCheckBox(this);
    ordenadas_->setObjectName("chkOrdenadas");
    ordenadas_->setChecked(config_.DistanciasOrdenadas != 0);
    fila_ordenadas->addStretch(1);
    fila_ordenadas->addWidget(tit_ordenadas);
    fila_ordenadas->addWidget(ordenadas_);
    principal->addLayout(fila_ordenadas);

    // The widths of the four gap ranges, under their numbers.
    auto* anchos = new QGridLayout;
    anchos->setHorizontalSpacing(4);
    for (int r = 0; r < 4; ++r) {
        auto* numero = new QLabel(QString::number(r + 1), this);
        numero->setObjectName(QString("lblTitDiferencia_%1").arg(r));
        auto* d = new QLabel(this);
        d->setObjectName(QString("lblDiferencia_%1").arg(r));
        d->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        d->setAlignment(Qt::AlignCenter);
        d->setFixedSize(34, 22);
        // The label must be stored before ActualizarDiferencia(r) below, which writes through
        // diferencias_. The boxes it reads were filled in the first loop, so this loop has to stay
        // after that one.
        diferencias_[static_cast<std::size_t>(r)] = d;
        anchos->addWidget(numero, 0, r + 1, Qt::AlignCenter);
        anchos->addWidget(d, 1, r + 1, Qt::AlignCenter);
        ActualizarDiferencia(r);
    }
    anchos->setColumnStretch(0, 1);
    principal->addLayout(anchos);
    principal->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    FijarTamano();
}

// The width is the maximum less the minimum, so 3 and 12 give 9. When a box yields no value the
// label keeps its last width. Nothing is checked here, so a minimum above the maximum shows as a
// negative number until the checks on closing.
void frmFiltroDISTANCIAS::ActualizarDiferencia(int r) {
    const auto i = static_cast<std::size_t>(r);
    const auto minimo = minimos_[i]->Valor();
    const auto maximo = maximos_[i]->Valor();
    if (!minimo || !maximo) return;
    diferencias_[i]->setText(QString::number(*maximo - *minimo));
}

// Checks in two steps, first the five ranges, then the four gaps if they are to be ordered. Each
// refusal shows its message and returns false before the range values in config_ are touched.
bool frmFiltroDISTANCIAS::AlCerrar() {
    std::array<orbimalla::ValorCajaTexto, 5> minimos, maximos;
    for (std::size_t i = 0; i < 5; ++i) {
        minimos[i] = minimos_[i]->Valor();
        maximos[i] = maximos_[i]->Valor();
    }
    if (const auto error = orbimalla::ComprobarRangosDistancias(minimos, maximos)) {
        // Message 52 is the one that takes the name of the range at fault, looked up from the
        // index in the error and the language of the dialog; the others are shown as they are.
        if (error.mensaje == 52)
            MostrarError(52, QString::fromUtf8(orbimalla::NombreRangoDistancia(error.indice, idioma_)));
        else
            MostrarError(error.mensaje);
        return false;
    }
    config_.DistanciasOrdenadas = ordenadas_->isChecked() ? 1 : 0;
    if (ordenadas_->isChecked()) {
        // The widths are judged on the values as they stand now, even if a box has not lost the
        // focus yet (a close from the window's frame does not move it).
        std::array<int, 4> mi{}, ma{};
        // Only the four gaps go into the ordered check; the spread at index 4 takes no part. The
        // dereferences need a value in each box, so this loop must come after the range check.
        // Refreshing the widths here shows the user the same numbers that are being judged.
        for (std::size_t i = 0; i < 4; ++i) {
            mi[i] = *minimos[i];
            ma[i] = *maximos[i];
            ActualizarDiferencia(static_cast<int>(i));
        }
        if (const auto error = orbimalla::ComprobarDistanciasOrdenadas(mi, ma)) {
            MostrarError(error.mensaje);
            return false;
        }
    }
    // Reads the boxes anew and repeats both checks before storing, so the rules for what may be
    // written hold for whoever calls LeerControles.
    return LeerControles(config_);
}

// Silent counterpart of AlCerrar: it applies the same two checks but reports a refusal only by
// returning false. Nothing is written to c until both have passed, so a refused reading leaves c
// as it was.
bool frmFiltroDISTANCIAS::LeerControles(orbimalla::ConfigFiltros& c) const {
    std::array<orbimalla::ValorCajaTexto, 5> minimos, maximos;
    for (std::size_t i = 0; i < 5; ++i) {
        minimos[i] = minimos_[i]->Valor();
        maximos[i] = maximos_[i]->Valor();
    }
    if (orbimalla::ComprobarRangosDistancias(minimos, maximos)) return false;
    if (ordenadas_->isChecked()) {
        std::array<int, 4> mi{}, ma{};
        for (std::size_t i = 0; i < 4; ++i) {
            mi[i] = *minimos[i];
            ma[i] = *maximos[i];
        }
        if (orbimalla::ComprobarDistanciasOrdenadas(mi, ma)) return false;
    }
    c.DistanciasOrdenadas = ordenadas_->isChecked() ? 1 : 0;
    // Unwraps a checked value and narrows it to the 16 bits of the configuration fields. It must
    // not be called on a box without a value, which is why the assignments stand after the checks.
    auto v = [](const orbimalla::ValorCajaTexto& x) { return static_cast<int16_t>(*x); };
    c.Distancia12Minima = v(minimos[0]);
    c.Distancia12Maxima = v(maximos[0]);
    c.Distancia23Minima = v(minimos[1]);
    c.Distancia23Maxima = v(maximos[1]);
    c.Distancia34Minima = v(minimos[2]);
    c.Distancia34Maxima = v(maximos[2]);
    c.Distancia45Minima = v(minimos[3]);
    c.Distancia45Maxima = v(maximos[3]);
    c.Distancia15Minima = v(minimos[4]);
    c.Distancia15Maxima = v(maximos[4]);
    return true;
}
