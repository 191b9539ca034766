/*
 * Offers the six ways to split five numbers into even and odd, with a check box for each. The
 * boxes start from config_.ParesActivos, and each click writes its bit of the choice straight back
 * and calls ActivarFiltro, so this class has nothing left to read when the dialog closes.
 */
#include "filters/frm_filtro_paresimpares.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(orbimalla::ConfigFiltros& config,
                                             orbimalla::FiltrosActivados& activados,
                                             const orbimalla::CombinacionBase& base, int16_t idioma,
                                             QWidget* padre)
    : DialogoFiltro(orbimalla::kParesImpares, config, activados, base, idioma, padre) {
    setObjectName("frmFiltroPARESIMPARES");
    setWindowTitle(T("PARES E IMPARES", "ODD AND EVEN NUMBERS"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setHorizontalSpacing(18);
    auto* pares = new QLabel(T("Pares", "Even"), this);
    pares->setObjectName("lblPares");
    auto* impares = new QLabel(T("Impares", "Odd"), this);
    impares->setObjectName("lblImpares");
    QFont negrita = pares->font();
    negrita.setBold(true);
    pares->setFont(negrita);
    impares->setFont(negrita);
    rejilla->addWidget(pares, 0, 0, Qt::AlignCenter);
    rejilla->addWidget(impares, 0, 1, Qt::AlignCenter);
    // k is the count of even numbers and also the key in ParesActivos. Row k = 2 reads 2 even and
    // 3 odd, so both labels always add up to 5.
    for (int k = 0; k <= 5; ++k) {
        auto* par = new QLabel(QString::number(k), this);
        par->setObjectName(QString("lblPar_%1").arg(k));
        auto* impar = new QLabel(QString::number(5 - k), this);
        impar->setObjectName(QString("lblImpar_%1").arg(k));
        auto* caja = new QCheckBox(this);
        caja->setObjectName(QString("chkParesImpares_%1").arg(k));
        caja->setChecked(config_.ParesActivos.Permite(k));
        // Listens to clicked, which setChecked does not emit, so filling the boxes from the
        // configuration does not activate the filter; only the user's own clicks do.
        connect(caja, &QCheckBox::clicked, this, [this, caja, k] {
            config_.ParesActivos.Poner(k, caja->isChecked());
            ActivarFiltro();
        });
        rejilla->addWidget(par, k + 1, 0, Qt::AlignCenter);
        rejilla->addWidget(impar, k + 1, 1, Qt::AlignCenter);
        rejilla->addWidget(caja, k + 1, 2, Qt::AlignCenter);
    }
    // The header takes row 0 and the splits rows 1 to 6, so row 7 is the first free one.
    rejilla->addWidget(CrearBotonVolver(), 7, 0, 1, 3, Qt::AlignRight);
    FijarTamano();
}
