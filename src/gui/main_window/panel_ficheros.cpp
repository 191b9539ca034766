#include "main_window/panel_ficheros.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/constantes.h"
#include "main_window/control_clic.h"

PanelFicheros::PanelFicheros(QWidget* padre) : QFrame(padre) {
    setObjectName("picFicheros");
    setMouseTracking(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(6);

    auto* grupo = new QButtonGroup(this);
    auto* modos = new QGridLayout;
    modos->setHorizontalSpacing(4);
    modos->setVerticalSpacing(4);
    lblTitDesdeCero = new QLabel(this);
    lblTitDesdeCero->setObjectName("lblTitDesdeCero");
    lblTitDesdeFichero = new QLabel(this);
    lblTitDesdeFichero->setObjectName("lblTitDesdeFichero");
    for (int i = 0; i < 2; ++i) {
        optBase[i] = new QRadioButton(this);
        optBase[i]->setObjectName(QString("optBase_%1").arg(i));
        grupo->addButton(optBase[i], i);
        connect(optBase[i], &QRadioButton::clicked, this, [this, i] { emit modoElegido(i); });
    }
    optBase[0]->setChecked(true);
    modos->addWidget(optBase[0], 0, 0);
    modos->addWidget(lblTitDesdeCero, 0, 1);
    modos->addWidget(optBase[1], 1, 0);
    modos->addWidget(lblTitDesdeFichero, 1, 1);
    modos->setColumnStretch(1, 1);
    raiz->addLayout(modos);

    auto hacerImagen = [this](const char* nombre, const char* recurso) {
        auto* img = new ControlClic(nombre, this);
        img->PonerImagen(recurso, QSize(24, 24));
        return img;
    };
    txtFicheroBASE = new QLineEdit("Sin guardar.xml", this);
    txtFicheroBASE->setObjectName("txtFicheroBASE");
    txtFicheroBASE->setReadOnly(true);
    imgINICombinacion = hacerImagen("imgINICombinacion", ":/iconos/nueva.png");
    cmdAbrirBASE = hacerImagen("cmdAbrirBASE", ":/iconos/abrir.png");
    cmdGuardarBASE = hacerImagen("cmdGuardarBASE", ":/iconos/guardar.png");
    auto* xml = new QHBoxLayout;
    xml->setSpacing(6);
    auto* etiquetaXml = new QLabel("XML :", this);
    etiquetaXml->setObjectName("lblTitBase");
    xml->addWidget(etiquetaXml);
    xml->addWidget(txtFicheroBASE, 1);
    xml->addWidget(imgINICombinacion);
    xml->addWidget(cmdAbrirBASE);
    xml->addWidget(cmdGuardarBASE);
    raiz->addLayout(xml);

    lblTitFichero = new QLabel(this);
    lblTitFichero->setObjectName("lblTitFichero");
    txtFicheroASCII = new QLineEdit(this);
    txtFicheroASCII->setObjectName("txtFicheroASCII");
    txtFicheroASCII->setReadOnly(true);
    cmdDesdeFichero = new QPushButton("Ascii", this);
    cmdDesdeFichero->setObjectName("cmdDesdeFichero");
    cmdDesdeFichero->setFixedWidth(64);
    auto* ascii = new QHBoxLayout;
    ascii->setSpacing(6);
    ascii->addWidget(lblTitFichero);
    ascii->addWidget(txtFicheroASCII, 1);
    ascii->addWidget(cmdDesdeFichero);
    raiz->addLayout(ascii);
    MostrarModo(0);
}

int PanelFicheros::ModoBase() const {
    return optBase[1]->isChecked() ? 1 : 0;
}

void PanelFicheros::PonerModoSinAviso(int i) {
    const QSignalBlocker b0(optBase[0]), b1(optBase[1]);
    optBase[i]->setChecked(true);
}

void PanelFicheros::MostrarModo(int i) {
    const bool fichero = i == 1;
    // The boxes keep their room when hidden, so the panel does not jump when the mode changes.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitFichero, txtFicheroASCII, cmdDesdeFichero}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->setVisible(fichero);
    }
    QSizePolicy p = imgINICombinacion->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    imgINICombinacion->setSizePolicy(p);
    imgINICombinacion->setVisible(!fichero);
    lblTitDesdeCero->setEnabled(!fichero);
    lblTitDesdeFichero->setEnabled(fichero);
}

void PanelFicheros::AplicarIdioma(int16_t idioma) {
    const bool es = orbimalla::EsEspanol(idioma);
    lblTitDesdeCero->setText(es ? "Desde cero ..." : "From zero .....");
    lblTitDesdeFichero->setText(es ? "Desde fichero" : "From file .......");
    lblTitFichero->setText(es ? "Fichero :" : "File :");
    imgINICombinacion->setToolTip(es ? "Inicializa toda la combinación (filtros, números y estrellas)"
                                     : "Ini all (filters, numbers and stars)");
    cmdDesdeFichero->setToolTip(es ? "Abrir una combinación en ASCII" : "Open ASCII file");
    cmdAbrirBASE->setToolTip(es ? "Abrir una BASE y filtros en XML" : "Open XML file and filters");
    cmdGuardarBASE->setToolTip(es ? "Guardar una BASE y filtros en XML" : "Save XML file and filters");
}
