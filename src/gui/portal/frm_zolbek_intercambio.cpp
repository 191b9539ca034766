#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "core/aleatorio.h"
#include "core/formato.h"
#include "platform/abrir_url.h"
#include "platform/ajustes.h"
#include "platform/cliente_http.h"
#include "platform/cuadro_mensaje.h"
#include "platform/separadores_sistema.h"
#include "portal/frm_zolbek_conexion_sellado.h"

#include <cstring>
#include "portal/sellado.h"

namespace {

QString Visible(const std::string& texto) {
    QString t = QString::fromStdString(texto);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// The window's side of the exchange, called on the worker thread: every change reaches the
// controls as a queued call through the window's Trabajo, so the window keeps painting while the
// exchange waits on the network.
class VentanaSelladoQt : public orbimalla::VentanaSellado {
  public:
    VentanaSelladoQt(Trabajo& trabajo, QPlainTextEdit* estado, QLabel* contador)
        : trabajo_(trabajo), estado_(estado), contador_(contador) {}
    // Asked on the window's thread before the exchange starts.
    bool Confirmar(std::string_view) override { return true; }
    void Estado(const std::string& texto) override {
        trabajo_.Enviar([e = estado_, t = Visible(texto)] { e->setPlainText(t); });
    }
    void MostrarContador(bool visible) override {
        trabajo_.Enviar([c = contador_, visible] { c->setVisible(visible); });
    }
    void Contador(int32_t valor) override {
        trabajo_.Enviar([c = contador_, valor] { c->setText(QString::number(valor)); });
    }
    void AbrirPortal(const std::string& url) override { AbrirUrl::Abrir(QUrl(QString::fromStdString(url))); }

  private:
    Trabajo& trabajo_;
    QPlainTextEdit* estado_;
    QLabel* contador_;
};

}  // namespace

void frmZOLBEKConexionSellado::ConectarIntercambio() {
    connect(cmdSellar_, &QPushButton::clicked, this, &frmZOLBEKConexionSellado::Sellar);
}

void frmZOLBEKConexionSellado::MostrarDatos() {
    const auto seps = SeparadoresSistema();
    std::unique_ptr<Ajustes> ajustes =
        ruta_ajustes_.isEmpty() ? std::make_unique<Ajustes>() : std::make_unique<Ajustes>(ruta_ajustes_);
    const QString receptor = ajustes->NumeroReceptor();
    lblCodigoRegistro_->setText(
        QStringLiteral("Código Registro : ") +
        (receptor.trimmed().isEmpty() ? QStringLiteral("(falta en Preferencias)") : receptor));
    lblTipoJuego_->setText(QStringLiteral("Tipo de Juego ..: ") + tipojuego_ZOLBEK);
    lblApuestas_->setText(QStringLiteral("Apuestas .......: ") +
                          QString::fromStdString(orbimalla::FormatoMiles(apuestas_ZOLBEK, seps)));
    lblImporte_->setText(QStringLiteral("Importe ........: ") +
                         QString::fromStdString(orbimalla::FormatoDosDecimales(importe_ZOLBEK, seps)) +
                         QStringLiteral(" Euros"));
}

// A submission without the receptor number, or against the example registry address, can only
// fail: the window names the setting and offers the preferences instead of trying.
bool frmZOLBEKConexionSellado::FaltaAjuste() {
    std::unique_ptr<Ajustes> ajustes =
        ruta_ajustes_.isEmpty() ? std::make_unique<Ajustes>() : std::make_unique<Ajustes>(ruta_ajustes_);
    const char* falta = ajustes->FaltaParaPortal();
    if (!falta) return false;
    const bool receptor = std::strcmp(falta, clave_ajuste::kNumeroReceptor) == 0;
    const QString texto =
        receptor ? QStringLiteral(
                       "Falta el número de receptor de su administración (Preferencias > Número de "
                       "receptor). Sin él no se puede sellar.")
                 : QStringLiteral(
                       "La dirección del registro de administraciones es la de ejemplo (%1), que no "
                       "existe (Preferencias > Dirección del registro). Sin la dirección real no se "
                       "puede sellar.")
                       .arg(ajustes->DireccionRegistro());
    const QString titulo = QString::fromUtf8(orbimalla::kTituloSellado.data(),
                                             static_cast<qsizetype>(orbimalla::kTituloSellado.size()));
    Anotar(texto + QStringLiteral("\n"));
    if (CuadroMensaje::Mostrar(this, texto + QStringLiteral("\n\n¿Desea abrir las Preferencias ahora?"),
                               orbimalla::EstiloMensaje::Pregunta, titulo) == CuadroMensaje::Respuesta::Si &&
        AbrirPreferencias) {
        AbrirPreferencias(falta);
        MostrarDatos();
    }
    return true;
}

void frmZOLBEKConexionSellado::Sellar() {
    if (en_curso_) return;
    if (FaltaAjuste()) return;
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
    datos->estrellas = estado_.reglas.Estrellas;
    datos->cuantas = std::min(apuestas_ZOLBEK, estado_.TablaReducidas.Filas());
    const int espera = ajustes->TiempoEsperaHttpMs();
    const int16_t idioma = estado_.Idioma;
    auto ventana = std::make_shared<VentanaSelladoQt>(*trabajo_, txtEstado_, lblContador_);

    // The worker reads the current bets, which cannot change while this modal window is open.
    auto terminar = [this, titulo](const orbimalla::ResultadoSellado& resultado) {
        if (resultado.fin != orbimalla::ResultadoSellado::Fin::Cancelado)
            txtEstado_->setPlainText(Visible(resultado.estado));
        lblContador_->hide();
        if (resultado.cuadro) {
            const bool error = resultado.cuadro->tipo == orbimalla::CuadroSellado::Tipo::Error;
            CuadroMensaje::Mostrar(
                this, QString::fromStdString(resultado.cuadro->texto),
                error ? orbimalla::EstiloMensaje::Error : orbimalla::EstiloMensaje::Informacion, titulo);
        }
        cmdSellar_->setEnabled(true);
        cmdSalir_->setEnabled(true);
        en_curso_ = false;
        emit IntercambioTerminado();
    };
    trabajo_->Iniciar<orbimalla::ResultadoSellado>(
        [datos, espera, ventana, idioma](Trabajo& t) {
            // The network's own errors speak the player's language.
            ClienteHttpQt http(espera, &t.Bandera(), idioma);
            orbimalla::Aleatorio aleatorio;
            return orbimalla::Sellar(*datos, http, *ventana, aleatorio);
        },
        [terminar](orbimalla::ResultadoSellado&& r) { terminar(r); },
        [terminar](const FalloTrabajo& f) {
            // The log stays as the exchange left it; the failure comes in a box (this window
            // speaks Spanish only).
            orbimalla::ResultadoSellado r;
            r.fin = orbimalla::ResultadoSellado::Fin::Cancelado;
            r.cuadro = orbimalla::CuadroSellado{orbimalla::CuadroSellado::Tipo::Error,
                                                f.Texto(orbimalla::kEspanol).toStdString()};
            terminar(r);
        });
}
