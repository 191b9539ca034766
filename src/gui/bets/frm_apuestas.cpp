#include "bets/frm_apuestas.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "bets/modelo_apuestas.h"
#include "bets/salida_apuestas_qt.h"
#include "core/constantes.h"
#include "files/fichero_apuestas.h"

frmApuestas::frmApuestas(const orbimalla::TablaApuestas& apuestas, orbimalla::DatosImpresion datos,
                         int16_t idioma, Ajustes* ajustes, QWidget* padre)
    : QDialog(padre), apuestas_(apuestas), datos_(std::move(datos)), idioma_(idioma), ajustes_(ajustes) {
    setObjectName("frmApuestas");
    setModal(true);
    auto* raiz = new QVBoxLayout(this);

    lblTotales_ = new QLabel(this);
    lblTotales_->setObjectName("lblTotales");
    lblTotales_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont grande = lblTotales_->font();
    grande.setBold(true);
    lblTotales_->setFont(grande);
    raiz->addWidget(lblTotales_);

    modelo_ = new ModeloApuestas(this);
    modelo_->Poner(&apuestas_, idioma_);
    tblApuestas_ = new QTableView(this);
    tblApuestas_->setObjectName("tblApuestas");
    tblApuestas_->setModel(modelo_);
    tblApuestas_->setSortingEnabled(true);
    tblApuestas_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    tblApuestas_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblApuestas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblApuestas_->verticalHeader()->hide();
    // Uniform rows keep tens of thousands of bets as quick as a few.
    tblApuestas_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblApuestas_->verticalHeader()->setDefaultSectionSize(tblApuestas_->fontMetrics().height() + 6);
    const int anchoNumero =
        tblApuestas_->fontMetrics().horizontalAdvance(QString::number(apuestas_.Filas()) + "000");
    tblApuestas_->setColumnWidth(0, std::max(56, anchoNumero));
    for (int c = 1; c < 8; ++c) tblApuestas_->setColumnWidth(c, 44);
    tblApuestas_->setMinimumSize(tblApuestas_->columnWidth(0) + 7 * 44 + 40, 420);
    raiz->addWidget(tblApuestas_, 1);

    auto* botones = new QHBoxLayout;
    auto boton = [&](const char* nombre) {
        auto* b = new QPushButton(this);
        b->setObjectName(nombre);
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    cmdCopiar_ = boton("cmdCopiar");
    cmdGuardar_ = boton("cmdGuardarApuestas");
    cmdPdf_ = boton("cmdGuardarPdf");
    cmdImprimir_ = boton("cmdImprimirApuestas");
    botones->addStretch(1);
    cmdVolver_ = boton("cmdVolver");
    raiz->addLayout(botones);

    auto salida = [this] { return SalidaApuestas(this, apuestas_, datos_, idioma_, ajustes_); };
    connect(cmdCopiar_, &QPushButton::clicked, this, &frmApuestas::Copiar);
    connect(cmdGuardar_, &QPushButton::clicked, this, [this, salida] {
        if (salida().Guardar()) emit salidaHecha();
    });
    connect(cmdPdf_, &QPushButton::clicked, this, [this, salida] {
        if (salida().GuardarPdf()) emit salidaHecha();
    });
    connect(cmdImprimir_, &QPushButton::clicked, this, [this, salida] {
        if (salida().Imprimir()) emit salidaHecha();
    });
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
    AplicarIdioma(idioma_);
}

void frmApuestas::AplicarIdioma(int16_t idioma) {
    idioma_ = idioma;
    const bool es = orbimalla::EsEspanol(idioma);
    setWindowTitle(es ? "Apuestas del sistema" : "Bets of the system");
    lblTotales_->setText(QString::fromStdString(orbimalla::TotalesSistema(
        datos_.combinaciones, datos_.apuestas, datos_.separadores, idioma, datos_.precioCentimos)));
    modelo_->PonerIdioma(idioma);
    if (seguir_) seguir_->AplicarIdioma(idioma);
    cmdCopiar_->setText(es ? "Copiar" : "Copy");
    cmdCopiar_->setToolTip(es ? "Copia las apuestas elegidas (o todas) al portapapeles"
                              : "Copies the selected bets (or all of them) to the clipboard");
    cmdGuardar_->setText(es ? "Guardar apuestas" : "Save bets");
    cmdPdf_->setText(es ? "Guardar en PDF" : "Save as PDF");
    cmdImprimir_->setText(es ? "Imprimir apuestas" : "Print bets");
    cmdVolver_->setText(es ? "Volver" : "Back");
}

QString frmApuestas::TextoSeleccion() const {
    QList<int> filas;
    for (const QModelIndex& i : tblApuestas_->selectionModel()->selectedRows()) filas << i.row();
    std::sort(filas.begin(), filas.end());
    if (filas.isEmpty())
        for (int f = 0; f < modelo_->rowCount(); ++f) filas << f;
    QString t;
    t.reserve(filas.size() * 22);
    for (int f : filas) {
        const uint8_t* a = apuestas_.Fila(modelo_->FilaSistema(f));
        t += QString::fromStdString(orbimalla::LineaApuesta(a, a[5], a[6])) + '\n';
    }
    return t;
}

void frmApuestas::PermitirSeguirOptimizando(
    PanelSeguirOptimizando::Busqueda busqueda,
    std::function<orbimalla::DatosImpresion(const orbimalla::ResultadoOptimizacion&)> aplicar) {
    if (seguir_) return;
    auto adoptar = [this, aplicar = std::move(aplicar)](const orbimalla::ResultadoOptimizacion& r) {
        // The model lets go of the rows before they change under it.
        modelo_->Poner(nullptr, idioma_);
        datos_ = aplicar(r);
        modelo_->Poner(&apuestas_, idioma_);
        const QHeaderView* h = tblApuestas_->horizontalHeader();
        tblApuestas_->sortByColumn(h->sortIndicatorSection(), h->sortIndicatorOrder());
        AplicarIdioma(idioma_);
    };
    seguir_ = new PanelSeguirOptimizando(std::move(busqueda), std::move(adoptar), datos_.separadores, idioma_,
                                         this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, seguir_);
    connect(seguir_, &PanelSeguirOptimizando::enCurso, this, [this](bool activo) {
        for (QPushButton* b : {cmdCopiar_, cmdGuardar_, cmdPdf_, cmdImprimir_, cmdVolver_})
            b->setEnabled(!activo);
        if (!activo && cerrarAlAcabar_) QDialog::reject();
    });
}

void frmApuestas::reject() {
    if (seguir_ && seguir_->EnCurso()) {
        cerrarAlAcabar_ = true;
        seguir_->Detener();
        return;
    }
    QDialog::reject();
}

void frmApuestas::Copiar() {
    QApplication::clipboard()->setText(TextoSeleccion());
}
