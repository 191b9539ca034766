/*
 * Edits the intervals in which the sum of a bet may fall, each with a minimum and a maximum. The
 * boxes are filled once from config_ and are read back by Leer, which checks all of them before it
 * stores any. AlCerrar and LeerControles both rest on Leer: the first shows the message of an
 * error, the second only says whether the reading succeeded.
 */
#include "filters/frm_filtro_sumas.h"

#include <QGridLayout>
#include <QPushButton>

#include "filters/comprobaciones_filtros.h"

frmFiltroSUMAS::frmFiltroSUMAS(orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                               const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre)
    : DialogoFiltro(orbimalla::kSumas, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroSUMAS");
    setWindowTitle(T("SUMAS", "SUMS"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setHorizontalSpacing(6);
    auto* tit_minima = new QLabel(T("Suma Mínima :", "Minimum Sum :"), this);
    tit_minima->setObjectName("lblSumaMinima");
    auto* tit_maxima = new QLabel(T("Suma Máxima :", "Maximum Sum :"), this);
    tit_maxima->setObjectName("lblSumaMaxima");
    rejilla->addWidget(tit_minima, 1, 0);
    rejilla->addWidget(tit_maxima, 2, 0);
    // Interval i sits in column 1 + 2i; the "OR" between two intervals in the column between.
    for (int i = 0; i < orbimalla::kNumIntervalos; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int columna = 1 + 2 * i;
        auto* titulo = new QLabel(QString("Int.%1").arg(i + 1), this);
        titulo->setObjectName(QString("lblTitIntervalo_%1").arg(i));
        titulo->setToolTip(T("Intervalo %1: la suma de los cinco números entre la mínima y la máxima "
                             "(0 y 0: sin usar)",
                             "Interval %1: the sum of the five numbers from the minimum to the maximum "
                             "(0 and 0: not used)")
                               .arg(i + 1));
        rejilla->addWidget(titulo, 0, columna, Qt::AlignCenter);
        minimos_[n] = CrearCaja(QString("txtSumaMinima_%1").arg(i), 3, 40);
        maximos_[n] = CrearCaja(QString("txtSumaMaxima_%1").arg(i), 3, 40);
        // An unused interval is shown as 0 and 0, not as blank boxes, in line with the tooltip
        // above.
        minimos_[n]->setText(QString::number(config_.Intervalos[n].SumaMinima));
        maximos_[n]->setText(QString::number(config_.Intervalos[n].SumaMaxima));
        rejilla->addWidget(minimos_[n], 1, columna);
        rejilla->addWidget(maximos_[n], 2, columna);
        // The last interval has no neighbour to its right, so no "OR" follows it. The label spans
        // the rows of the minimum and the maximum to sit midway between them.
        if (i + 1 < orbimalla::kNumIntervalos) {
            auto* o = new QLabel("OR", this);
            o->setObjectName(QString("lblOR_%1").arg(i));
            o->setToolTip(T("O: se conserva la combinación cuya suma cae en cualquiera de los intervalos",
                            "Or: a combination is kept when its sum falls in any of the intervals"));
            rejilla->addWidget(o, 1, columna + 1, 2, 1, Qt::AlignCenter);
        }
    }
    // With n intervals the last one stands in column 2n - 1, so a span of 2n columns from column 0
    // covers the full width and puts the button at the right edge.
    rejilla->addWidget(CrearBotonVolver(), 3, 0, 1, 2 * orbimalla::kNumIntervalos, Qt::AlignRight);
    FijarTamano();
}

// Returns the error found, or an empty one on success. As the check comes before the first
// assignment, a refused reading leaves c unchanged instead of storing some intervals and not
// others.
orbimalla::ErrorCierre frmFiltroSUMAS::Leer(orbimalla::ConfigFiltros& c) const {
    std::array<orbimalla::ValorCajaTexto, orbimalla::kNumIntervalos> minimos, maximos;
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        minimos[i] = minimos_[i]->Valor();
        maximos[i] = maximos_[i]->Valor();
    }
    if (const auto error = orbimalla::ComprobarSumas(minimos, maximos)) return error;
    // The dereferences need a value in each box, so this loop must stay behind the check.
    for (std::size_t i = 0; i < minimos.size(); ++i) {
        c.Intervalos[i].SumaMinima = static_cast<int16_t>(*minimos[i]);
        c.Intervalos[i].SumaMaxima = static_cast<int16_t>(*maximos[i]);
    }
    return {};
}

// Hands config_ itself to Leer, so a successful check has already stored the sums by the time this
// returns true.
bool frmFiltroSUMAS::AlCerrar() {
    if (const auto error = Leer(config_)) {
        MostrarError(error.mensaje);
        return false;
    }
    return true;
}

// The negation is needed because an error tests as true: an empty one, meaning the sums were
// stored in c, becomes true here.
bool frmFiltroSUMAS::LeerControles(orbimalla::ConfigFiltros& c) const {
    return !Leer(c);
}
