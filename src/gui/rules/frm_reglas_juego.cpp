#include "rules/frm_reglas_juego.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/panel_reglas_juego.h"

frmReglasJuego::frmReglasJuego(const orbimalla::ReglasJuego& actuales, int16_t idioma, QWidget* padre)
    : QDialog(padre), actuales_(actuales) {
    setObjectName("frmReglasJuego");
    const bool es = orbimalla::EsEspanol(idioma);
    setWindowTitle(es ? "Reglas del juego" : "Game rules");
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(14, 12, 14, 12);
    panel_ = new PanelReglasJuego(this);
    panel_->AplicarIdioma(idioma);
    panel_->PonerReglas(actuales);
    capa->addWidget(panel_);
    capa->addSpacing(8);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdAceptar_ = new QPushButton(es ? "Aceptar" : "OK", this);
    cmdAceptar_->setObjectName("cmdAceptar");
    cmdAceptar_->setDefault(true);
    cmdCancelar_ = new QPushButton(es ? "Cancelar" : "Cancel", this);
    cmdCancelar_->setObjectName("cmdCancelar");
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    capa->addLayout(botones);

    connect(panel_, &PanelReglasJuego::cambiada, cmdAceptar_, &QPushButton::setEnabled);
    connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    // The note below wraps within 420 px; a face wider than the one the dialog was drawn with
    // widens it until the captions and the price box fit.
    setFixedWidth(std::max(420, capa->minimumSize().width()));
}

orbimalla::ReglasJuego frmReglasJuego::Reglas() const {
    return panel_->Reglas().value_or(actuales_);
}
