#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <memory>

#include "core/aleatorio.h"
#include "core/formato.h"
#include "platform/abrir_url.h"
#include "platform/ajustes.h"
#include "platform/cliente_http.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"
#include "portal/frm_zolbek_conexion_sellado.h"
#include "portal/sellado.h"

namespace {

QString Visible(const std::string& texto) {
    QString t = QString::fromStdString(texto);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// The window's side of the exchange, called on the worker thread: every change reaches the
// controls as a queued call, so the window keeps painting while the exchange waits on the network.
class VentanaSelladoQt : public orbimalla::VentanaSellado {
  public:
    VentanaSelladoQt(QPlainTextEdit* estado, QLabel* contador) : estado_(estado), contador_(contador) {}
    // Asked on the window's thread before the exchange starts.
    bool Confirmar(std::string_view) override { return true; }
    void Estado(const std::string& texto) override {
        QMetaObject::invokeMethod(estado_, "setPlainText", Qt::QueuedConnection,
                                  Q_ARG(QString, Visible(texto)));
    }
    void MostrarContador(bool visible) override {
        QMetaObject::invokeMethod(contador_, "setVisible", Qt::QueuedConnection, Q_ARG(bool, visible));
    }
    void Contador(int32_t valor) override {
        QMetaObject::invokeMethod(contador_, "setText", Qt::QueuedConnection,
                                  Q_ARG(QString, QString::number(valor)));
    }
    void AbrirPortal(const std::string& url) override { AbrirUrl::Abrir(QUrl(QString::fromStdString(url))); }

  private:
    QPointer<QPlainTextEdit> estado_;
    QPointer<QLabel> contador_;
};

}  // namespace

void frmZOLBEKConexionSellado::ConectarIntercambio() {
    connect(cmdSellar_, &QPushButton::clicked, this, &frmZOLBEKConexionSellado::Sellar);
}

void frmZOLBEKConexionSellado::MostrarDatos() {
    const auto seps = SeparadoresSistema();
    std::unique_ptr<Ajustes> ajustes =
        ruta_ajustes_.isEmpty() ? std::make_unique<Ajustes>() : std::make_unique<Ajustes>(ruta_ajustes_);
    lblCodigoRegistro_->setText(QStringLiteral("Código Registro : ") + ajustes->NumeroReceptor());
    lblTipoJuego_->setText(QStringLiteral("Tipo de Juego ..: ") + tipojuego_ZOLBEK);
    lblApuestas_->setText(QStringLiteral("Apuestas .......: ") +
                          QString::fromStdString(orbimalla::FormatoMiles(apuestas_ZOLBEK, seps)));
    lblImporte_->setText(QStringLiteral("Importe ........: ") +
                         QString::fromStdString(orbimalla::FormatoDosDecimales(importe_ZOLBEK, seps)) +
                         QStringLiteral(" Euros"));
}

void frmZOLBEKConexionSellado::Sellar() {
    if (en_curso_) return;
    const QString titulo = QString::fromUtf8(orbimalla::kTituloSellado.data(),
                                             static_cast<qsizetype>(orbimalla::kTituloSellado.size()));
    // Large submissions are confirmed first; No leaves the log as it was.
    if (orbimalla::NecesitaConfirmacion(apuestas_ZOLBEK) &&
        CuadroMensaje::Mostrar(
            this,
            QString::fromUtf8(orbimalla::kPreguntaSelladoGrande.data(),
                              static_cast<qsizetype>(orbimalla::kPreguntaSelladoGrande.size())),
            orbimalla::EstiloMensaje::Pregunta, titulo) != CuadroMensaje::Respuesta::Si)
        return;

    en_curso_ = true;
    cmdSellar_->setEnabled(false);
    cmdSalir_->setEnabled(false);

    std::unique_ptr<Ajustes> ajustes =
        ruta_ajustes_.isEmpty() ? std::make_unique<Ajustes>() : std::make_unique<Ajustes>(ruta_ajustes_);
    auto datos = std::make_shared<orbimalla::DatosSellado>();
    datos->numeroReceptor = ajustes->NumeroReceptor().toStdString();
    datos->direccionRegistro = ajustes->DireccionRegistro().toStdString();
    datos->juego = tipojuego_ZOLBEK.toStdString();
    datos->apuestas = &estado_.TablaReducidas;
    datos->cuantas = std::min(apuestas_ZOLBEK, estado_.TablaReducidas.Filas());
    const int espera = ajustes->TiempoEsperaHttpMs();
    auto ventana = std::make_shared<VentanaSelladoQt>(txtEstado_, lblContador_);
    auto resultado = std::make_shared<orbimalla::ResultadoSellado>();

    hilo_ = QThread::create([datos, espera, ventana, resultado] {
        ClienteHttpQt http(espera);
        orbimalla::Aleatorio aleatorio;
        *resultado = orbimalla::Sellar(*datos, http, *ventana, aleatorio);
    });
    connect(hilo_, &QThread::finished, this, [this, resultado, titulo] {
        hilo_->wait();
        delete hilo_;
        hilo_ = nullptr;
        if (resultado->fin != orbimalla::ResultadoSellado::Fin::Cancelado)
            txtEstado_->setPlainText(Visible(resultado->estado));
        lblContador_->hide();
        if (resultado->cuadro) {
            const bool error = resultado->cuadro->tipo == orbimalla::CuadroSellado::Tipo::Error;
            CuadroMensaje::Mostrar(
                this, QString::fromStdString(resultado->cuadro->texto),
                error ? orbimalla::EstiloMensaje::Error : orbimalla::EstiloMensaje::Informacion, titulo);
        }
        cmdSellar_->setEnabled(true);
        cmdSalir_->setEnabled(true);
        en_curso_ = false;
        emit IntercambioTerminado();
    });
    hilo_->start();
}
