#include "bets/panel_seguir_optimizando.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "comun/texto_idioma.h"

namespace {

// The search's reports, from the worker thread to the panel's label; the stop button's flag is
// the job's.
class AvancePanel : public orbimalla::ObservadorOptimizacion {
  public:
    AvancePanel(Trabajo& t, std::function<void(const orbimalla::AvanceOptimizacion&)> mostrar)
        : t_(t), mostrar_(std::move(mostrar)) {}
    bool Detener() override { return t_.Detenido(); }
    void MostrarOptimizacion(const orbimalla::AvanceOptimizacion& a) override {
        t_.Enviar([m = mostrar_, a] { m(a); });
    }

  private:
    Trabajo& t_;
    std::function<void(const orbimalla::AvanceOptimizacion&)> mostrar_;
};

}  // namespace

PanelSeguirOptimizando::PanelSeguirOptimizando(Busqueda busqueda, Aplicar aplicar,
                                               orbimalla::Separadores separadores, int16_t idioma,
                                               QWidget* padre)
    : QWidget(padre),
      busqueda_(std::move(busqueda)),
      aplicar_(std::move(aplicar)),
      separadores_(separadores),
      idioma_(idioma) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    cmdSeguir_ = new QPushButton(this);
    cmdSeguir_->setObjectName("cmdSeguirOptimizando");
    cmdSeguir_->setAutoDefault(false);
    lblOptimizacion_ = new QLabel(this);
    lblOptimizacion_->setObjectName("lblSeguirOptimizando");
    fila->addWidget(cmdSeguir_);
    fila->addWidget(lblOptimizacion_, 1);
    connect(cmdSeguir_, &QPushButton::clicked, this, &PanelSeguirOptimizando::Pulsado);
    AplicarIdioma(idioma);
}

QString PanelSeguirOptimizando::Combinaciones(int32_t n) const {
    return QString::fromStdString(orbimalla::FormatoMiles(n, separadores_));
}

void PanelSeguirOptimizando::AplicarIdioma(int16_t idioma) {
    idioma_ = idioma;
    cmdSeguir_->setText(EnCurso() ? Texto(idioma, "Detener", "Stop")
                                  : Texto(idioma, "Seguir optimizando", "Keep optimising"));
    cmdSeguir_->setToolTip(Texto(idioma,
                                 "Busca un sistema con menos combinaciones y la misma garantía hasta que "
                                 "lo detengas; las apuestas solo cambian por uno menor y comprobado",
                                 "Searches for a system of fewer combinations with the same guarantee until "
                                 "you stop it; the bets only change for a smaller, checked one"));
    lblOptimizacion_->setText(texto_ ? texto_() : QString());
}

void PanelSeguirOptimizando::Pulsado() {
    if (EnCurso()) {
        trabajo_.Detener();
        cmdSeguir_->setEnabled(false);  // until the search has handed in what it has
        return;
    }
    auto mostrar = [this](const orbimalla::AvanceOptimizacion& a) {
        texto_ = [this, a] {
            return Texto(idioma_, "Optimizando: %1 → %2 combinaciones (%3 s)",
                         "Optimising: %1 → %2 combinations (%3 s)")
                .arg(Combinaciones(a.inicial), Combinaciones(a.mejor))
                .arg(static_cast<qint64>(a.segundos));
        };
        lblOptimizacion_->setText(texto_());
    };
    auto avance = std::make_shared<AvancePanel>(trabajo_, mostrar);
    const bool iniciado = trabajo_.Iniciar<orbimalla::ResultadoSeguirOptimizando>(
        [busqueda = busqueda_, avance](Trabajo&) { return busqueda(*avance); },
        [this](orbimalla::ResultadoSeguirOptimizando&& r) { Acabado(std::move(r)); },
        [this](const FalloTrabajo& f) { Fallado(f.Texto(idioma_)); });
    if (!iniciado) return;
    texto_ = [this] { return Texto(idioma_, "Optimizando...", "Optimising..."); };
    AplicarIdioma(idioma_);
    emit enCurso(true);
}

void PanelSeguirOptimizando::Acabado(orbimalla::ResultadoSeguirOptimizando&& r) {
    if (!r.error.empty()) {
        Fallado(QStringLiteral("ERROR: ") + QString::fromStdString(r.error));
        return;
    }
    const orbimalla::ResultadoOptimizacion& o = r.optimizacion;
    const int32_t inicial = o.inicial, final = o.apuestas.Filas();
    if (o.mejorado) {
        aplicar_(o);
        texto_ = [this, inicial, final] {
            return Texto(idioma_, "Optimizado: de %1 a %2 combinaciones, comprobado",
                         "Optimised: from %1 to %2 combinations, checked")
                .arg(Combinaciones(inicial), Combinaciones(final));
        };
    } else {
        texto_ = [this, inicial] {
            return Texto(idioma_, "No se encontró un sistema menor: siguen %1 combinaciones",
                         "No smaller system found: still %1 combinations")
                .arg(Combinaciones(inicial));
        };
    }
    cmdSeguir_->setEnabled(true);
    AplicarIdioma(idioma_);
    if (o.mejorado) emit sistemaCambiado();
    emit enCurso(false);
}

void PanelSeguirOptimizando::Fallado(const QString& texto) {
    texto_ = [texto] { return texto; };
    cmdSeguir_->setEnabled(true);
    AplicarIdioma(idioma_);
    emit enCurso(false);
}
