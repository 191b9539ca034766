#include "main_window/barra_herramientas.h"

#include <QHBoxLayout>

#include "core/constantes.h"
#include "main_window/control_clic.h"

namespace {
constexpr int kCasilla = 50;
}

BarraHerramientas::BarraHerramientas(QWidget* padre) : QFrame(padre) {
    setObjectName("picBarra");
    setMouseTracking(true);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(8, 3, 8, 3);
    fila->setSpacing(4);
    imgCalcular = Boton(0, "imgCalcular", ":/iconos/calcular.png", QSize(38, 38));
    imgGarantias = Boton(1, "imgGarantias", ":/iconos/garantias.png", QSize(38, 38));
    imgEscrutador = Boton(2, "imgEscrutador", ":/iconos/escrutador.png", QSize(38, 38));
    imgAnalisis = Boton(3, "imgAnalisis", ":/iconos/analisis.png", QSize(38, 38));
    imgSellado = Boton(4, "imgSellado", ":/iconos/sellado.png", QSize(38, 38));
    imgHistorico = Boton(9, "imgHistorico", ":/iconos/historico.png", QSize(38, 38));
    imgApuestas = Boton(10, "imgApuestas", ":/iconos/apuestas.png", QSize(38, 38));
    imgGuardarApuestas = Boton(11, "imgGuardarApuestas", ":/iconos/guardar_apuestas.png", QSize(38, 38));
    imgImprimirApuestas = Boton(12, "imgImprimirApuestas", ":/iconos/imprimir.png", QSize(38, 38));
    // Frame 5 stands in the gap between the two groups and is never shown.
    ShapeBorde[5] = new QFrame(this);
    ShapeBorde[5]->setObjectName("ShapeBorde_5");
    ShapeBorde[5]->hide();
    imgEspana = Boton(6, "imgEspana", ":/iconos/espana.png", QSize(36, 24));
    imgInglaterra = Boton(7, "imgInglaterra", ":/iconos/inglaterra.png", QSize(36, 18));
    imgAyuda = Boton(8, "imgAyuda", ":/iconos/ayuda.png", QSize(38, 38));
    for (int k : {0, 10, 11, 12, 1, 2, 3, 9, 4}) fila->addWidget(ShapeBorde[k]->parentWidget());
    fila->addStretch(1);
    for (int k : {6, 7}) fila->addWidget(ShapeBorde[k]->parentWidget());
    fila->addSpacing(12);
    fila->addWidget(ShapeBorde[8]->parentWidget());
}

ControlClic* BarraHerramientas::Boton(int borde, const char* nombre, const char* recurso, QSize tamano) {
    auto* casilla = new QWidget(this);
    casilla->setFixedSize(kCasilla, kCasilla);
    casilla->setMouseTracking(true);
    auto* marco = new QFrame(casilla);
    marco->setObjectName(QString("ShapeBorde_%1").arg(borde));
    marco->setGeometry(1, 1, kCasilla - 2, kCasilla - 2);
    marco->setStyleSheet("QFrame{border:2px solid #4a86c5; border-radius:9px; background:#e4effa;}");
    marco->hide();
    ShapeBorde[borde] = marco;
    auto* img = new ControlClic(nombre, casilla);
    img->PonerImagen(recurso, tamano);
    img->move((kCasilla - tamano.width()) / 2, (kCasilla - tamano.height()) / 2);
    img->raise();
    connect(img, &ControlClic::raton, this, [this, borde] { MostrarBorde(borde); });
    return img;
}

void BarraHerramientas::OcultarBordes() {
    for (auto* b : ShapeBorde) b->hide();
}

void BarraHerramientas::MostrarBorde(int k) {
    for (auto* b : ShapeBorde) b->setVisible(b == ShapeBorde[k]);
}

void BarraHerramientas::Habilitar(bool si) {
    for (auto* i : {imgCalcular, imgApuestas, imgGuardarApuestas, imgImprimirApuestas, imgGarantias,
                    imgEscrutador, imgAnalisis, imgSellado, imgHistorico, imgEspana, imgInglaterra, imgAyuda})
        i->setEnabled(si);
}

void BarraHerramientas::AplicarIdioma(int16_t idioma) {
    const bool es = orbimalla::EsEspanol(idioma);
    imgCalcular->setToolTip(es ? "Calcular" : "Generate");
    imgGarantias->setToolTip(es ? "Garantías" : "Guarantees");
    imgEscrutador->setToolTip(es ? "Escrutador" : "Checker");
    imgAnalisis->setToolTip(es ? "Análisis" : "Analysis");
    imgSellado->setToolTip(es ? "Sellar" : "Validate");
    imgHistorico->setToolTip(es ? "Histórico de sorteos" : "History of draws");
    imgApuestas->setToolTip(es ? "Ver apuestas" : "View bets");
    imgGuardarApuestas->setToolTip(es ? "Guardar apuestas" : "Save bets");
    imgImprimirApuestas->setToolTip(es ? "Imprimir apuestas" : "Print bets");
    imgAyuda->setToolTip(es ? "Ayuda" : "Help");
    imgEspana->setToolTip("Español");
    imgInglaterra->setToolTip("English");
}
