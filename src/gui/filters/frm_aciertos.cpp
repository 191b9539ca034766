/*
 * Lets the user choose which counts from 0 to 5 are allowed, working on a copy of the caller's
 * set. EditarAciertos fills the public fields and runs the dialog; showing it paints the labels
 * from those fields, so they must be set before exec(). A click changes the set and its label
 * together, and once the dialog ends the set is copied back to the caller.
 */
#include "filters/frm_aciertos.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/controles_filtro.h"
#include "platform/dialogo_sin_cerrar.h"

namespace {
// Colours 9 and 15 of the 16-colour palette for a chosen count; 15 and 0 for the others.
const QColor kFondoElegido(0, 0, 255);
const QColor kTextoElegido(255, 255, 255);
const QColor kFondoLibre(255, 255, 255);
const QColor kTextoLibre(0, 0, 0);

// Auto-fill has to be on, or the label would not paint its Window colour. Active and Inactive get
// the same colours, so a choice looks the same when the dialog loses focus.
void PonerAspectoAcierto(QLabel* e, bool elegido) {
    QPalette p = e->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Window, elegido ? kFondoElegido : kFondoLibre);
        p.setColor(grupo, QPalette::WindowText, elegido ? kTextoElegido : kTextoLibre);
    }
    // A disabled label gets the white background even when `elegido` is true.
    p.setColor(QPalette::Disabled, QPalette::Window, kFondoLibre);
    e->setPalette(p);
    e->setAutoFillBackground(true);
    e->setProperty("seleccionado", elegido);
}
}  // namespace

frmAciertos::frmAciertos(int16_t idioma, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), idioma_(idioma) {
    setObjectName("frmAciertos");
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    for (int k = 0; k <= 5; ++k) {
        auto* e = new EtiquetaClic(this);
        e->setObjectName(QString("lblAciertos_%1").arg(k));
        e->setText(QString::number(k));
        e->setAlignment(Qt::AlignCenter);
        e->setFrameStyle(QFrame::Box | QFrame::Plain);
        e->setFixedSize(30, 26);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        connect(e, &EtiquetaClic::clic, this, [this, e, k] {
            // The set is flipped first and the look is then read back from it, so the two agree.
            // With MinimoAcierto 1, a click on 0 changes nothing.
            if (!e->isEnabled() || !EnRango(k)) return;
            SeleccionAciertos.Poner(k, !SeleccionAciertos.Permite(k));
            PonerAspectoAcierto(e, SeleccionAciertos.Permite(k));
        });
        etiquetas_[static_cast<std::size_t>(k)] = e;
        fila->addWidget(e);
    }
    principal->addLayout(fila);

    auto* abajo = new QHBoxLayout;
    img_todos_ = new ImagenBoton(":/filtros/seleccionar_todo.png", 24, this);
    img_todos_->setObjectName("imgTodos");
    img_ninguno_ = new ImagenBoton(":/filtros/borrar.png", 24, this);
    img_ninguno_->setObjectName("imgNinguno");
    connect(img_todos_, &EtiquetaClic::clic, this, [this] { PonerRango(true); });
    connect(img_ninguno_, &EtiquetaClic::clic, this, [this] { PonerRango(false); });
    volver_ = new QPushButton(this);
    volver_->setObjectName("cmdVolver");
    connect(volver_, &QPushButton::clicked, this, [this] {
        // Set before accept(), because closeEvent ignores a close while the flag is false.
        cerrar_ = true;
        accept();
    });
    abajo->addWidget(img_todos_);
    abajo->addWidget(img_ninguno_);
    abajo->addStretch(1);
    abajo->addWidget(volver_);
    principal->addLayout(abajo);
    principal->setSizeConstraint(QLayout::SetFixedSize);
    AplicarIdioma();
}

void frmAciertos::AplicarIdioma() {
    setWindowTitle(Texto(idioma_, "ACIERTOS", "SUCCESSES"));
    img_todos_->setToolTip(Texto(idioma_, "Selecciona todos los aciertos", "Select all"));
    img_ninguno_->setToolTip(Texto(idioma_, "Inicializa todos los aciertos", "Ini all"));
    volver_->setText(Texto(idioma_, "&Volver", "&Back"));
}

// The range limits the look, not the set: with MinimoAcierto 1, a 0 already in SeleccionAciertos
// is disabled and drawn as not chosen, yet stays in the set.
void frmAciertos::MostrarAciertos() {
    for (int k = 0; k <= 5; ++k) {
        auto* e = etiquetas_[static_cast<std::size_t>(k)];
        e->setEnabled(EnRango(k));
        PonerAspectoAcierto(e, EnRango(k) && SeleccionAciertos.Permite(k));
    }
}

void frmAciertos::PonerRango(bool seleccionado) {
    for (int k = MinimoAcierto; k <= MaximoAcierto; ++k) {
        // Keeps the index inside the six labels, whatever range the public fields hold.
        if (k < 0 || k > 5) continue;
        SeleccionAciertos.Poner(k, seleccionado);
        PonerAspectoAcierto(etiquetas_[static_cast<std::size_t>(k)], seleccionado);
    }
}

void frmAciertos::showEvent(QShowEvent* e) {
    AplicarIdioma();
    MostrarAciertos();
    CentrarSobrePadre(this);
    QDialog::showEvent(e);
}

void frmAciertos::closeEvent(QCloseEvent* e) {
    // Only the button closes the picker.
    if (!cerrar_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmAciertos::keyPressEvent(QKeyEvent* e) {
    // Escape leaves as the way-out button does, with its checks; never around them.
    if (e->key() == Qt::Key_Escape) {
        // QDialog would answer Escape with reject(), which leaves cerrar_ false, so the key is not
        // passed on to it.
        e->accept();
        PulsarBotonSalida(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

// The caller's set stays unchanged while exec() runs, and its result is not looked at. From
// {0,2,5}, clicking 2 and 3 gives {0,3,5} and the text "0,3,5"; a null `caja` only skips the text.
void EditarAciertos(QWidget* padre, int16_t idioma, orbimalla::ConjuntoAciertos& conjunto, QLineEdit* caja,
                    int16_t minimo) {
    frmAciertos picker(idioma, padre);
    picker.SeleccionAciertos = conjunto;
    picker.MinimoAcierto = minimo;
    picker.MaximoAcierto = 5;
    picker.exec();
    for (int k = 0; k <= 5; ++k) conjunto.Poner(k, picker.SeleccionAciertos.Permite(k));
    if (caja) caja->setText(TextoAciertos(conjunto));
}
