// frmGarantiasTOTAL: the holes of the last evaluation, and the repaired system the user accepts.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "guarantees/frm_garantias_total.h"
#include "holes/frm_huecos.h"

using orbimalla::EsEspanol;

void frmGarantiasTOTAL::ConstruirHuecos(QHBoxLayout* fila) {
    cmdHuecos_ = new QPushButton(this);
    cmdHuecos_->setObjectName("cmdHuecos");
    cboAciertosHuecos_ = new QComboBox(this);
    cboAciertosHuecos_->setObjectName("cboAciertosHuecos");
    cboAciertosHuecos_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fila->addWidget(cmdHuecos_);
    fila->addWidget(cboAciertosHuecos_);
    connect(cmdHuecos_, &QPushButton::clicked, this, &frmGarantiasTOTAL::AbrirHuecos);
}

// The level box offers J = 1..k of the evaluation on screen; both stay disabled without one.
void frmGarantiasTOTAL::ActualizarHuecos() {
    const bool es = EsEspanol(estado_.Idioma);
    cmdHuecos_->setText(es ? QStringLiteral("&Huecos") : QStringLiteral("&Holes"));
    cmdHuecos_->setToolTip(
        es ? QStringLiteral("Escenarios en los que ninguna apuesta actual llega a J aciertos")
           : QStringLiteral("Scenarios in which no current ticket reaches J hits"));
    const bool hay = !calculando_ && resultado_->completo && mejores_ &&
                     static_cast<int64_t>(mejores_->size()) == resultado_->escenarios;
    const int k = hay ? resultado_->nivel : 5;
    int elegido = cboAciertosHuecos_->count() == k ? cboAciertosHuecos_->currentIndex() : k - 1;
    // A new evaluation starts at the level the bets are meant to reach: the reduction's target
    // when they are one, else the first level some scenario misses. "Fewer than 5" would list
    // nearly every draw of an ordinary system.
    if (hay && huecosDe_ != mejores_.get()) {
        huecosDe_ = mejores_.get();
        const int tipo = estado_.ObjetivoReducidas.tipo;
        if (tipo > 0) {
            elegido = k - tipo - 1;
        } else if (!mejores_->empty()) {
            const uint8_t garantizado = *std::min_element(mejores_->begin(), mejores_->end());
            elegido = garantizado;  // index of "fewer than garantizado + 1"
        }
    }
    cboAciertosHuecos_->clear();
    for (int J = 1; J <= k; ++J)
        cboAciertosHuecos_->addItem(es ? QStringLiteral("menos de %1 aciertos").arg(J)
                                       : QStringLiteral("fewer than %1 hits").arg(J));
    cboAciertosHuecos_->setCurrentIndex(std::clamp(elegido, 0, k - 1));
    cmdHuecos_->setEnabled(hay);
    cboAciertosHuecos_->setEnabled(hay);
}

void frmGarantiasTOTAL::AbrirHuecos() {
    if (!cmdHuecos_->isEnabled()) return;
    frmHuecos::Entrada entrada;
    entrada.escenarios = &escenarios_;
    entrada.mejores = mejores_;
    entrada.nivel = resultado_->nivel;
    entrada.sistema = SistemaElegido();
    entrada.minAciertos = cboAciertosHuecos_->currentIndex() + 1;
    entrada.apuestas = std::min(estado_.numApuestasReducidas, estado_.TablaReducidas.Filas());
    entrada.multiplicador = multiplicador_;
    frmHuecos ventana(estado_, std::move(entrada), this);
    ventana.exec();
    if (ventana.SistemaAceptado().Vacia() || !AlAceptarReparacion) return;
    AlAceptarReparacion(orbimalla::TablaApuestas(ventana.SistemaAceptado()));
    // The table on screen belonged to the old system: the counts are shown again and the user
    // evaluates the new one.
    AplicarIdioma();
    resultado_->Reiniciar(resultado_->nivel);
    mejores_.reset();
    LimpiarTabla();
    ActualizarHuecos();
}
