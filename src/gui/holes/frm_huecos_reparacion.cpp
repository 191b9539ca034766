// frmHuecos: the repair, run on a worker thread, and the user's decision on its result.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "core/formato.h"
#include "holes/frm_huecos.h"
#include "holes/modelo_huecos.h"
#include "platform/separadores_sistema.h"

using orbimalla::EsEspanol;

QString frmHuecos::TextoSistema(bool antes, int32_t combinaciones, int32_t huecos) const {
    const bool es = EsEspanol(estado_.Idioma);
    const auto seps = SeparadoresSistema();
    const int64_t apuestas = static_cast<int64_t>(combinaciones) * std::max(entrada_.multiplicador, 1);
    const QString cabeza = antes ? (es ? QStringLiteral("Antes: ") : QStringLiteral("Before: "))
                                 : (es ? QStringLiteral("Después: ") : QStringLiteral("After: "));
    return cabeza + QString::fromStdString(orbimalla::FormatoMiles(apuestas, seps)) +
           (es ? QStringLiteral(" apuestas, ") : QStringLiteral(" tickets, ")) +
           QString::fromStdString(orbimalla::FormatoMiles(huecos, seps)) +
           (es ? QStringLiteral(" huecos, coste ") : QStringLiteral(" holes, cost ")) +
           QString::fromStdString(orbimalla::FormatoPrecio(apuestas, seps, estado_.reglas.precioCentimos));
}

void frmHuecos::Reparar() {
    if (trabajo_->EnCurso()) return;
    reparacion_.reset();
    lblAntes_->clear();
    lblDespues_->clear();
    barReparacion_->setValue(0);
    HabilitarControles(false);

    // The worker reads the scenarios (the guarantees window's, untouched while this window is
    // open) and the main window's current bets, which cannot change behind these modal windows.
    const orbimalla::TablaApuestas* escenarios = entrada_.escenarios;
    const orbimalla::EstadoPrograma& estado = estado_;
    const auto sistema = entrada_.sistema;
    const int k = entrada_.nivel;
    const int J = entrada_.minAciertos;
    const int32_t R = entrada_.apuestas;
    const double segundos = txtTiempo_->value();
    const int16_t idioma = estado_.Idioma;
    trabajo_->Iniciar<orbimalla::ResultadoReparacion>(
        [escenarios, &estado, sistema, k, J, R, segundos, idioma](Trabajo& t) {
            // The bets that may be added: every draw of the base numbers for the total system,
            // the scenario set itself otherwise (the imported bets, the conditioned system).
            orbimalla::TablaApuestas propios;
            const orbimalla::TablaApuestas* candidatos = escenarios;
            if (sistema == orbimalla::SistemaGarantias::Total && k != orbimalla::kNumerosPorApuesta) {
                orbimalla::GenerarEscenarios(estado, sistema, orbimalla::kNumerosPorApuesta, propios);
                candidatos = &propios;
            }
            orbimalla::PeticionReparacion p;
            p.escenarios = escenarios;
            p.numEscenarios = escenarios->Filas();
            p.nivel = k;
            p.apuestas = &estado.TablaReducidas;
            p.numApuestas = std::min(R, estado.TablaReducidas.Filas());
            p.candidatos = candidatos;
            p.numCandidatos = candidatos->Filas();
            p.minAciertos = J;
            p.segundos = segundos;
            p.Idioma = idioma;
            return orbimalla::RepararSistema(p, t.Progreso());
        },
        [this](orbimalla::ResultadoReparacion&& r) { ReparacionAcabada(std::move(r)); },
        [this](const FalloTrabajo& f) {
            lblDespues_->setText(f.Texto(estado_.Idioma));
            HabilitarControles(true);
            emit ReparacionTerminada();
        });
}

void frmHuecos::ReparacionAcabada(orbimalla::ResultadoReparacion&& r) {
    reparacion_ = std::make_unique<orbimalla::ResultadoReparacion>(std::move(r));
    const auto& x = *reparacion_;
    lblAntes_->setText(TextoSistema(true, x.apuestasAntes, x.huecosAntes));
    if (x.fin == orbimalla::FinReparacion::Reparada) {
        // The last progress report may come before the last step: a finished repair reads 100 %.
        barReparacion_->setValue(barReparacion_->maximum());
        const bool es = EsEspanol(estado_.Idioma);
        const auto seps = SeparadoresSistema();
        auto cuenta = [&seps](int64_t n) { return QString::fromStdString(orbimalla::FormatoMiles(n, seps)); };
        QString anadidas =
            (es ? QStringLiteral(" (%1 combinaciones añadidas") : QStringLiteral(" (%1 combinations added"))
                .arg(cuenta(x.anadidas.Filas()));
        if (x.optimizada)
            anadidas +=
                (es ? QStringLiteral(", optimizadas desde %1") : QStringLiteral(", optimised from %1"))
                    .arg(cuenta(x.anadidasSinOptimizar));
        anadidas += QStringLiteral(")");
        // Stopped while optimising: the checked cover is offered, and the label says so.
        if (x.detenidaAlOptimizar)
            anadidas += QStringLiteral(". ") +
                        QString::fromStdString(orbimalla::TextoFinReparacion(x, estado_.Idioma));
        lblDespues_->setText(TextoSistema(false, x.apuestasDespues, x.huecosDespues) + anadidas);
    } else {
        lblDespues_->setText(QString::fromStdString(orbimalla::TextoFinReparacion(x, estado_.Idioma)));
        reparacion_.reset();
    }
    HabilitarControles(true);
    emit ReparacionTerminada();
}

void frmHuecos::Aceptar() {
    if (!reparacion_) return;
    // The main window attaches the star pairs to the combinations, as after a calculation.
    const orbimalla::TablaApuestas& s = reparacion_->sistema;
    aceptado_.Redimensionar(s.Filas(), 7);
    for (int32_t f = 1; f <= s.Filas(); ++f)
        std::copy(s.Fila(f), s.Fila(f) + orbimalla::kNumerosPorApuesta, aceptado_.Fila(f));
    Cerrar();
}

void frmHuecos::Descartar() {
    reparacion_.reset();
    lblDespues_->clear();
    lblAntes_->clear();
    barReparacion_->setValue(0);
    HabilitarControles(true);
}
