#include "main_window/panel_reduccion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/constantes.h"
#include "main_window/filtrar_tecla.h"
#include "reduction/reducir.h"

PanelReduccion::PanelReduccion(QWidget* padre) : QFrame(padre) {
    setObjectName("picOpcionesReduccion");
    setMouseTracking(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(6);
    lblTitOpcionesReduccion = new QLabel(this);
    lblTitOpcionesReduccion->setObjectName("lblTitOpcionesReduccion");
    lblTitOpcionesReduccion->setProperty("titulo", true);
    raiz->addWidget(lblTitOpcionesReduccion);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    raiz->addLayout(g);

    lblTitTipo = new QLabel(this);
    lblTitTipo->setObjectName("lblTitTipo");
    cboTipoReduccion = new QComboBox(this);
    cboTipoReduccion->setObjectName("cboTipoReduccion");
    for (const char* t : orbimalla::kTiposReduccion) cboTipoReduccion->addItem(t);
    lblTitEstrellasReduccion = new QLabel(this);
    lblTitEstrellasReduccion->setObjectName("lblTitEstrellasReduccion");
    cboTipoReduccionEstrellas = new QComboBox(this);
    cboTipoReduccionEstrellas->setObjectName("cboTipoReduccionEstrellas");
    for (const char* t : orbimalla::kTiposEstrellas) cboTipoReduccionEstrellas->addItem(t);
    g->addWidget(lblTitTipo, 0, 0);
    g->addWidget(cboTipoReduccion, 0, 1, 1, 2);
    g->addWidget(lblTitEstrellasReduccion, 1, 0);
    g->addWidget(cboTipoReduccionEstrellas, 1, 1, 1, 2);

    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optTipo[i] = new QRadioButton(this);
        optTipo[i]->setObjectName(QString("optTipo_%1").arg(i));
        grupo->addButton(optTipo[i], i);
        connect(optTipo[i], &QRadioButton::clicked, this, [this, i] { ElegirOpcion(i); });
    }
    lblTitNApuestas = new QLabel(this);
    lblTitNApuestas->setObjectName("lblTitNApuestas");
    txtNColumnas = new QLineEdit("1", this);
    txtNColumnas->setObjectName("txtNColumnas");
    txtNColumnas->setMaxLength(6);
    txtNColumnas->setFixedWidth(64);
    txtNColumnas->setAlignment(Qt::AlignRight);
    txtPorcentaje = new QLineEdit("100", this);
    txtPorcentaje->setObjectName("txtPorcentaje");
    txtPorcentaje->setMaxLength(3);
    txtPorcentaje->setFixedWidth(64);
    txtPorcentaje->setAlignment(Qt::AlignRight);
    cmdPorcentaje = new QPushButton("%", this);
    cmdPorcentaje->setObjectName("cmdPorcentaje");
    cmdPorcentaje->setFixedWidth(30);
    FiltrarTecla(txtNColumnas);
    FiltrarTecla(txtPorcentaje);
    auto* opcion0 = new QHBoxLayout;
    opcion0->setSpacing(2);
    opcion0->addWidget(optTipo[0]);
    opcion0->addWidget(lblTitNApuestas);
    opcion0->addStretch(1);
    g->addLayout(opcion0, 2, 0);
    g->addWidget(txtNColumnas, 2, 1);
    g->addWidget(optTipo[1], 3, 0);
    g->addWidget(txtPorcentaje, 3, 1);
    g->addWidget(cmdPorcentaje, 3, 2, Qt::AlignLeft);
    connect(cmdPorcentaje, &QPushButton::clicked, this, [this] { txtPorcentaje->setText("100"); });

    chkActivarCiclos = new QCheckBox(this);
    chkActivarCiclos->setObjectName("chkActivarCiclos");
    chkActivarCiclos->setChecked(true);
    lblTitActivarCiclos = new QLabel(this);
    lblTitActivarCiclos->setObjectName("lblTitActivarCiclos");
    chkAleatorio = new QCheckBox(this);
    chkAleatorio->setObjectName("chkAleatorio");
    lblTitAleatorio = new QLabel(this);
    lblTitAleatorio->setObjectName("lblTitAleatorio");
    auto* casillas = new QHBoxLayout;
    casillas->setSpacing(2);
    casillas->addWidget(chkActivarCiclos);
    casillas->addWidget(lblTitActivarCiclos);
    casillas->addSpacing(14);
    casillas->addWidget(chkAleatorio);
    casillas->addWidget(lblTitAleatorio);
    casillas->addStretch(1);
    g->addLayout(casillas, 4, 0, 1, 3);

    chkOptimizar = new QCheckBox(this);
    chkOptimizar->setObjectName("chkOptimizar");
    lblTitOptimizar = new QLabel(this);
    lblTitOptimizar->setObjectName("lblTitOptimizar");
    txtSegundosOptimizacion =
        new QLineEdit(QString::number(orbimalla::ConfigReduccion{}.segundosOptimizacion), this);
    txtSegundosOptimizacion->setObjectName("txtSegundosOptimizacion");
    txtSegundosOptimizacion->setMaxLength(5);
    txtSegundosOptimizacion->setFixedWidth(52);
    txtSegundosOptimizacion->setAlignment(Qt::AlignRight);
    txtSegundosOptimizacion->setEnabled(false);
    FiltrarTecla(txtSegundosOptimizacion);
    lblTitSegundosOptimizacion = new QLabel(this);
    lblTitSegundosOptimizacion->setObjectName("lblTitSegundosOptimizacion");
    auto* optimizar = new QHBoxLayout;
    optimizar->setSpacing(2);
    optimizar->addWidget(chkOptimizar);
    optimizar->addWidget(lblTitOptimizar);
    optimizar->addSpacing(8);
    optimizar->addWidget(txtSegundosOptimizacion);
    optimizar->addWidget(lblTitSegundosOptimizacion);
    optimizar->addStretch(1);
    g->addLayout(optimizar, 5, 0, 1, 3);
    connect(chkOptimizar, &QCheckBox::toggled, txtSegundosOptimizacion, &QLineEdit::setEnabled);
    g->setColumnStretch(2, 1);
    raiz->addStretch(1);

    optTipo[1]->setChecked(true);
    ElegirOpcion(1);
    connect(cboTipoReduccion, &QComboBox::currentIndexChanged, this, &PanelReduccion::tipoCambiado);
    connect(cboTipoReduccionEstrellas, &QComboBox::currentIndexChanged, this, &PanelReduccion::tipoCambiado);
}

void PanelReduccion::ElegirOpcion(int i) {
    txtNColumnas->setEnabled(i == 0);
    txtPorcentaje->setEnabled(i == 1);
}

orbimalla::ConfigReduccion PanelReduccion::Config() const {
    orbimalla::ConfigReduccion c;
    c.Tipo = static_cast<int16_t>(cboTipoReduccion->currentIndex());
    c.Porcentaje = txtPorcentaje->text().toStdString();
    c.NuApuestas = txtNColumnas->text().toStdString();
    c.ModoNuApuestas = optTipo[0]->isChecked();
    c.ActivarCiclos = chkActivarCiclos->isChecked();
    c.Aleatorio = chkAleatorio->isChecked();
    c.Estrellas = static_cast<int16_t>(cboTipoReduccionEstrellas->currentIndex());
    c.optimizar = chkOptimizar->isChecked();
    // An empty box or 0 keeps the default; the box takes at most five digits.
    const int64_t segundos = orbimalla::ValorTexto(txtSegundosOptimizacion->text().toStdString());
    c.segundosOptimizacion =
        segundos > 0 ? static_cast<int32_t>(std::min<int64_t>(segundos, orbimalla::kMaxSegundosOptimizacion))
                     : orbimalla::ConfigReduccion{}.segundosOptimizacion;
    return c;
}

void PanelReduccion::PonerConfig(const orbimalla::ConfigReduccion& c) {
    cboTipoReduccion->setCurrentIndex(c.Tipo);
    txtPorcentaje->setText(QString::fromStdString(c.Porcentaje));
    txtNColumnas->setText(QString::fromStdString(c.NuApuestas));
    optTipo[c.ModoNuApuestas ? 0 : 1]->setChecked(true);
    ElegirOpcion(c.ModoNuApuestas ? 0 : 1);
    chkActivarCiclos->setChecked(c.ActivarCiclos);
    chkAleatorio->setChecked(c.Aleatorio);
    cboTipoReduccionEstrellas->setCurrentIndex(c.Estrellas);
    chkOptimizar->setChecked(c.optimizar);
    txtSegundosOptimizacion->setText(QString::number(c.segundosOptimizacion));
    txtSegundosOptimizacion->setEnabled(c.optimizar);
}

void PanelReduccion::mouseMoveEvent(QMouseEvent* e) {
    emit raton();
    QFrame::mouseMoveEvent(e);
}

void PanelReduccion::AplicarIdioma(int16_t idioma) {
    const bool es = orbimalla::EsEspanol(idioma);
    lblTitOpcionesReduccion->setText(es ? "Opciones de reducción" : "Covering options");
    lblTitTipo->setText(es ? "Tipo :" : "Type :");
    lblTitNApuestas->setText(es ? "NºApues." : "Tickets ...");
    optTipo[1]->setText(es ? "Porcentaje" : "Percentage");
    lblTitEstrellasReduccion->setText(es ? "Estrellas :" : "Stars :");
    lblTitActivarCiclos->setText(es ? "Ciclos" : "Cycles");
    chkActivarCiclos->setToolTip(es ? "Activa y desactiva los ciclos en la reducción" : "Cycles on/off");
    lblTitAleatorio->setText(es ? "Aleatorio" : "Random");
    chkAleatorio->setToolTip(es ? "Activa y desactiva el modo Aleatorio" : "Random on/off");
    cmdPorcentaje->setToolTip(es ? "Inicializa a 100 el %" : "Ini to 100");
    lblTitOptimizar->setText(es ? "Optimizar" : "Optimise");
    chkOptimizar->setToolTip(
        es ? "Tras la reducción, buscar un sistema con menos apuestas y la misma garantía"
           : "After covering, look for a system with fewer tickets and the same guarantee");
    lblTitSegundosOptimizacion->setText(es ? "segundos" : "seconds");
    txtSegundosOptimizacion->setToolTip(es ? "Tiempo máximo de la optimización"
                                           : "Longest optimisation time");
}
