#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "analysis/analisis.h"
#include "analysis/frm_analisis.h"
#include "charts/grafico_barras.h"
#include "history/prueba_filtros.h"
#include "messages/catalogo_mensajes.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

namespace {

const char* kFondoAmarillo = "background: #ffffc0;";
const char* kFondoBlanco = "background: white;";

// Bars of one frequency table, labelled 1..n: the counts, or their percentages of the bets.
void Barras(GraficoBarras* grafico, const int32_t* cuentas, int n, int32_t apuestas, bool porcentajes,
            const QColor& color) {
    QStringList categorias;
    QList<double> valores;
    for (int i = 0; i < n; ++i) {
        categorias << QString::number(i + 1);
        valores << (porcentajes ? orbimalla::Porcentaje(cuentas[i], apuestas) : cuentas[i]);
    }
    // Counts are whole numbers: ticks every 1, 2 or 5 times a power of ten, from 0 to the first
    // tick at or above the largest bar.
    grafico->FijarEscala(porcentajes ? GraficoBarras::Escala::Lineal : GraficoBarras::Escala::Enteros);
    grafico->FijarSufijo(porcentajes ? QStringLiteral(" %") : QString());
    grafico->FijarDatos(categorias, {{QString(), color, valores}});
}

}  // namespace

void frmAnalisis::ConectarAnalisis() {
    connect(cmdSwitch_, &QPushButton::clicked, this, &frmAnalisis::Cambiar);
    connect(cmdVerParejas_, &QPushButton::clicked, this, &frmAnalisis::VerParejas);
    connect(cmdVerAnalisis_, &QToolButton::clicked, this, &frmAnalisis::VerAnalisis);
}

// Every opening recounts and starts on counts. The bets are read in place: the window is modal, so
// nothing changes them until it closes, and closing it joins the count.
void frmAnalisis::Activar() {
    AplicarIdioma();
    trabajo_->DetenerYEsperar();  // a count of an earlier opening, never shown now
    porcentajes_ = false;
    cmdSwitch_->setText(QStringLiteral("%"));
    frecuencias_ = {};
    frecuencias_.poolEstrellas = estado_.reglas.Estrellas;  // the star cells are cleared too
    parejas_ = {};
    MostrarValores();
    picParejasEstrellas_->hide();
    HabilitarBotones(false);
    const orbimalla::TablaApuestas* tabla = &estado_.TablaReducidas;
    const int32_t n = std::clamp(publicApuestasAnalizar, 0, tabla->Filas());
    trabajo_->Iniciar<Recuento>(
        [tabla, n, pool = estado_.reglas.Estrellas](Trabajo&) {
            Recuento r;
            r.frecuencias = orbimalla::ContarFrecuencias(*tabla, n, pool);
            r.parejas = orbimalla::ContarParejas(*tabla, r.frecuencias.apuestas, pool);
            return r;
        },
        [this](Recuento&& r) { Contado(std::move(r)); }, [this](const FalloTrabajo& f) { FalloRecuento(f); });
}

void frmAnalisis::Contado(Recuento&& r) {
    frecuencias_ = r.frecuencias;
    parejas_ = r.parejas;
    MostrarValores();
    ActualizarGrafico();
    HabilitarBotones(true);
    emit recuentoTerminado();
}

// Without counts there is nothing to show or report: the buttons that need them stay disabled.
void frmAnalisis::FalloRecuento(const FalloTrabajo& f) {
    CuadroMensaje::Mostrar(this, f.Texto(estado_.Idioma), orbimalla::EstiloMensaje::Error);
    emit recuentoTerminado();
}

void frmAnalisis::HabilitarBotones(bool si) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSwitch_, cmdVerParejas_, cmdVerAnalisis_})
        w->setEnabled(si);
}

void frmAnalisis::MostrarValores() {
    const auto seps = SeparadoresSistema();
    auto mostrar = [&](QLabel* etiqueta, int32_t cuenta) {
        etiqueta->setText(QString::fromStdString(
            orbimalla::TextoFrecuencia(cuenta, frecuencias_.apuestas, porcentajes_, seps)));
        etiqueta->setStyleSheet(QString::fromLatin1(cuenta > 0 ? kFondoAmarillo : kFondoBlanco));
    };
    for (int i = 0; i < 50; ++i) mostrar(lblN_[i], frecuencias_.Numeros[static_cast<std::size_t>(i)]);
    for (int i = 0; i < frecuencias_.poolEstrellas; ++i)
        if (lblE_[i]) mostrar(lblE_[i], frecuencias_.Estrellas[static_cast<std::size_t>(i)]);
}

void frmAnalisis::Cambiar() {
    porcentajes_ = cmdSwitch_->text() == QStringLiteral("%");
    cmdSwitch_->setText(porcentajes_ ? QStringLiteral("Nº") : QStringLiteral("%"));
    MostrarValores();
    ActualizarGrafico();
}

void frmAnalisis::VerParejas() {
    txtParejas_->clear();
    picParejasEstrellas_->show();
    picParejasEstrellas_->raise();
    QString texto = QString::fromStdString(orbimalla::TextoParejas(parejas_, frecuencias_.poolEstrellas));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texto.endsWith('\n')) texto.chop(1);
    txtParejas_->setPlainText(texto);
}

void frmAnalisis::VerAnalisis() {
    QDir().mkpath(carpeta_informes_);  // the reports folder is made on first use
    const auto escrito =
        orbimalla::EscribirInformeAnalisis(frecuencias_, porcentajes_, estado_.Idioma, SeparadoresSistema(),
                                           RutaDesdeQString(carpeta_informes_));
    if (!escrito.ok) {
        CuadroMensaje::Mostrar(this, QString::fromStdString(escrito.TextoError(estado_.Idioma)),
                               orbimalla::EstiloMensaje::Error);
        return;
    }
    const QString ruta = QStringDesdeRuta(escrito.ruta);
    AbrirDocumento::AbrirOIndicar(this, ruta, estado_.Idioma);
}

void frmAnalisis::ActualizarGrafico() {
    Barras(graficoNumeros_, frecuencias_.Numeros.data(), 50, frecuencias_.apuestas, porcentajes_,
           QColor(0x2f, 0x7f, 0xd0));
    Barras(graficoEstrellas_, frecuencias_.Estrellas.data(), frecuencias_.poolEstrellas,
           frecuencias_.apuestas, porcentajes_, QColor(0xe0, 0x9a, 0x10));
}
