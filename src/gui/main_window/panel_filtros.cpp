#include "main_window/panel_filtros.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/constantes.h"
#include "main_window/control_clic.h"

namespace {
constexpr const char* kCaptionNormal = "color:#000080; text-decoration:none;";
constexpr const char* kCaptionResaltado = "color:#0000c0; text-decoration:underline;";
}  // namespace

PanelFiltros::PanelFiltros(const orbimalla::Separadores& separadores, QWidget* padre)
    : QFrame(padre), sep_(separadores) {
    setObjectName("picFiltros");
    setMouseTracking(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->setSpacing(6);
    lblTitFiltros = new QLabel(this);
    lblTitFiltros->setObjectName("lblTitFiltros");
    lblTitFiltros->setProperty("titulo", true);
    raiz->addWidget(lblTitFiltros);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(7);
    raiz->addLayout(g);
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) {
        chkFiltros[i] = new QCheckBox(this);
        chkFiltros[i]->setObjectName(QString("chkFiltros_%1").arg(i));
        lblFiltro[i] = new ControlClic(QString("lblFiltro_%1").arg(i), this);
        lblFiltro[i]->setCursor(Qt::PointingHandCursor);
        lblFiltro[i]->setMinimumWidth(150);
        lblNumeroELiminadas[i] = new QLabel("-", this);
        lblNumeroELiminadas[i]->setObjectName(QString("lblNumeroELiminadas_%1").arg(i));
        lblNumeroELiminadas[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNumeroELiminadas[i]->setMinimumWidth(78);
        lblNumeroELiminadas[i]->setProperty("cuentaFiltro", true);
        g->addWidget(chkFiltros[i], i, 0);
        g->addWidget(lblFiltro[i], i, 1);
        g->addWidget(lblNumeroELiminadas[i], i, 2);
        connect(lblFiltro[i], &ControlClic::clic, this, [this, i] { emit abrirFiltro(i); });
        connect(lblFiltro[i], &ControlClic::raton, this, [this, i] { ResaltarCaption(i); });
    }
    g->setColumnStretch(1, 1);

    auto hacerImagen = [this](const char* nombre, const char* recurso) {
        auto* img = new ControlClic(nombre, this);
        img->PonerImagen(recurso, QSize(24, 24));
        return img;
    };
    imgDesactivarFiltros = hacerImagen("imgDesactivarFiltros", ":/iconos/filtros_off.png");
    cmdVerResumenFiltros = hacerImagen("cmdVerResumenFiltros", ":/iconos/informe.png");
    cmdVerInformeEliminadas = hacerImagen("cmdVerInformeEliminadas", ":/iconos/eliminadas.png");
    auto* pie = new QHBoxLayout;
    pie->setSpacing(10);
    pie->addWidget(imgDesactivarFiltros);
    pie->addStretch(1);
    pie->addWidget(cmdVerResumenFiltros);
    pie->addWidget(cmdVerInformeEliminadas);
    raiz->addStretch(1);
    raiz->addLayout(pie);
    connect(imgDesactivarFiltros, &ControlClic::clic, this, [this] {
        for (auto* c : chkFiltros) c->setChecked(false);
    });
    connect(cmdVerResumenFiltros, &ControlClic::clic, this, &PanelFiltros::verResumen);
    connect(cmdVerInformeEliminadas, &ControlClic::clic, this, &PanelFiltros::verEliminadas);
    CaptionsNormales();
}

orbimalla::FiltrosActivados PanelFiltros::Activados() const {
    orbimalla::FiltrosActivados a{};
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) a[i] = chkFiltros[i]->isChecked();
    return a;
}

void PanelFiltros::PonerActivados(const orbimalla::FiltrosActivados& a) {
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) chkFiltros[i]->setChecked(a[i]);
}

void PanelFiltros::Guiones() {
    for (auto* l : lblNumeroELiminadas) l->setText("-");
    mostradas_.fill(false);
}

void PanelFiltros::MostrarEliminadas(const std::array<int32_t, 10>& eliminadas) {
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) {
        if (!chkFiltros[i]->isChecked()) continue;
        eliminadas_[i] = eliminadas[i];
        mostradas_[i] = true;
        MostrarEliminada(i);
    }
}

void PanelFiltros::MostrarEliminada(int i) {
    lblNumeroELiminadas[i]->setText(QString::fromStdString(orbimalla::FormatoMiles(eliminadas_[i], sep_)));
}

void PanelFiltros::CaptionsNormales() {
    for (auto* l : lblFiltro) l->setStyleSheet(kCaptionNormal);
}

void PanelFiltros::ResaltarCaption(int i) {
    CaptionsNormales();
    lblFiltro[i]->setStyleSheet(kCaptionResaltado);
}

void PanelFiltros::HabilitarTodo(bool si) {
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) {
        chkFiltros[i]->setEnabled(si);
        lblFiltro[i]->setEnabled(si);
    }
    for (auto* img : {imgDesactivarFiltros, cmdVerResumenFiltros, cmdVerInformeEliminadas})
        img->setEnabled(si);
}

void PanelFiltros::AplicarIdioma(int16_t idioma) {
    const bool es = orbimalla::EsEspanol(idioma);
    lblTitFiltros->setText(es ? "Filtros" : "Filters");
    for (int i = 0; i < orbimalla::kNumFiltros; ++i) {
        lblFiltro[i]->setText(
            QString::fromUtf8(es ? orbimalla::kFiltros[i].espanol : orbimalla::kFiltros[i].ingles));
        lblNumeroELiminadas[i]->setToolTip(es ? "Número de apuestas eliminadas por el filtro"
                                              : "Filter tickets");
        if (mostradas_[i]) MostrarEliminada(i);
    }
    imgDesactivarFiltros->setToolTip(es ? "Desactiva todos los filtros sin borrarlos" : "Off all filters");
    cmdVerResumenFiltros->setToolTip(
        es ? "Muestra en el Bloc de Notas un resumen de la combinación BASE y sus "
             "filtros activos"
           : "View summary of numbers, stars and filters on notepad");
    cmdVerInformeEliminadas->setToolTip(es ? "Ver informe de apuestas eliminadas en el Bloc de Notas"
                                           : "View summary of eliminated tickets on notepad");
}
