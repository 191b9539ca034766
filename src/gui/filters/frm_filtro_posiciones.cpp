/*
 * Shows one grid of numbers for each ball position and keeps config_.Bola in step with it. A press
 * on a number stores the whole grid again and activates the filter, while the clear button empties
 * the grid and the stored set together. Everything is wired in the constructor, and later clicks
 * find their grid through rejillas_.
 */
#include "filters/frm_filtro_posiciones.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroPOSICIONES::frmFiltroPOSICIONES(orbimalla::ConfigFiltros& config,
                                         orbimalla::FiltrosActivados& activados,
                                         const orbimalla::CombinacionBase& base, int16_t idioma,
                                         QWidget* padre)
    : DialogoFiltro(orbimalla::kPosiciones, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroPOSICIONES");
    setWindowTitle(T("POSICIONES", "POSITIONS"));
    auto* principal = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(18);
    rejilla->setVerticalSpacing(10);
    for (int p = 0; p < orbimalla::kNumBolas; ++p) {
        const auto i = static_cast<std::size_t>(p);
        auto* bloque = new QVBoxLayout;
        auto* cabecera = new QHBoxLayout;
        auto* titulo = new QLabel(T("BOLA ", "BALL ") + QString::number(p + 1), this);
        titulo->setObjectName(QString("lblTitBola_%1").arg(p));
        QFont negrita = titulo->font();
        negrita.setBold(true);
        titulo->setFont(negrita);
        auto* limpiar = new ImagenBoton(":/filtros/borrar.png", 20, this);
        limpiar->setObjectName(QString("imgININumeros_%1").arg(p));
        cabecera->addWidget(titulo);
        cabecera->addStretch(1);
        cabecera->addWidget(limpiar);
        bloque->addLayout(cabecera);

        // The first grid uses the plain prefix lblNumero and the others add their ball number,
        // from lblNumero_G2 on, which keeps the names of the grids apart.
        auto* numeros =
            new RejillaNumeros(p == 0 ? QString("lblNumero") : QString("lblNumero_G%1").arg(p + 1), this);
        numeros->Habilitar(base_);
        numeros->Mostrar(config_.Bola[i]);
        rejillas_[i] = numeros;
        bloque->addWidget(numeros);
        // Reads the full grid instead of working out which number changed, so the stored set
        // matches what is shown. The index is captured by value, as the loop variable is gone by
        // the time of the click.
        connect(numeros, &RejillaNumeros::numeroPulsado, this, [this, i] {
            config_.Bola[i] = rejillas_[i]->Leer();
            ActivarFiltro();
        });
        // Clearing a grid leaves the filter's box as it is.
        connect(limpiar, &EtiquetaClic::clic, this, [this, i] {
            rejillas_[i]->Limpiar();
            config_.Bola[i] = {};
        });
        // Three blocks to a row: ball 5 has p = 4 and lands in row 1, column 1.
        rejilla->addLayout(bloque, p / 3, p % 3);
    }
    principal->addLayout(rejilla);
    principal->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    FijarTamano();
}
