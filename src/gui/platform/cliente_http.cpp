#include "platform/cliente_http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

QString Segundos(int ms) {
    return ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
}

// Restarts the wait whenever the reply reports progress. The reply's signals are connected by name,
// to a slot of an object rather than to a lambda or a member pointer: the network's own thread may
// drop the last reference to such a connection, and a lambda's or member pointer's slot object would
// then be freed in this program's code on that thread, after being run on this one, with only Qt's
// uninstrumented counters between the two (ThreadSanitizer flagged it now and then). A connection by
// name keeps all of that inside Qt.
class Reanudar : public QObject {
    Q_OBJECT
  public:
    Reanudar(QTimer& espera, int ms) : espera_(espera), ms_(ms) {}
  public slots:
    void Mover() { espera_.start(ms_); }

  private:
    QTimer& espera_;
    int ms_;
};

}  // namespace

ClienteHttpQt::ClienteHttpQt(int tiempoEsperaMs, const std::atomic<bool>* detener, int16_t idioma)
    : tiempoEsperaMs_(tiempoEsperaMs > 0 ? tiempoEsperaMs : 30000),
      detener_(detener),
      espanol_(orbimalla::EsEspanol(idioma)) {}

orbimalla::ResultadoHttp ClienteHttpQt::Get(const std::string& url) {
    return Transferir(url, nullptr, nullptr);
}

orbimalla::ResultadoHttp ClienteHttpQt::Post(const std::string& url, const Cabeceras& cabeceras,
                                             const std::string& cuerpo) {
    return Transferir(url, &cabeceras, &cuerpo);
}

orbimalla::ResultadoHttp ClienteHttpQt::Transferir(const std::string& url, const Cabeceras* cabeceras,
                                                   const std::string* cuerpo) {
    orbimalla::ResultadoHttp r;
    const QUrl direccion(QString::fromStdString(url));
    const QString esquema = direccion.scheme().toLower();
    if (esquema != "http" && esquema != "https") {
        r.error = {QNetworkReply::ProtocolUnknownError,
                   (espanol_ ? "solo se admiten direcciones http y https: "
                             : "only http and https addresses are accepted: ") +
                       url};
        return r;
    }
    if (!direccion.isValid() || direccion.host().isEmpty()) {
        r.error = {QNetworkReply::ProtocolUnknownError,
                   (espanol_ ? "dirección no válida: " : "invalid address: ") + url};
        return r;
    }

    QNetworkRequest peticion(direccion);
    if (cabeceras)
        for (const auto& [nombre, valor] : *cabeceras)
            peticion.setRawHeader(QByteArray::fromStdString(nombre), QByteArray::fromStdString(valor));

    QNetworkAccessManager red;
    QEventLoop bucle;
    QNetworkReply* respuesta =
        cuerpo ? red.post(peticion, QByteArray::fromStdString(*cuerpo)) : red.get(peticion);

    // The wait restarts whenever data moves, so a slow but live transfer is not cut.
    QTimer espera;
    espera.setSingleShot(true);
    bool agotado = false;
    QObject::connect(&espera, &QTimer::timeout, &bucle, [&] {
        agotado = true;
        respuesta->abort();
    });
    Reanudar reanudar(espera, tiempoEsperaMs_);
    QObject::connect(respuesta, SIGNAL(uploadProgress(qint64, qint64)), &reanudar, SLOT(Mover()));
    QObject::connect(respuesta, SIGNAL(downloadProgress(qint64, qint64)), &reanudar, SLOT(Mover()));
    QObject::connect(respuesta, SIGNAL(finished()), &bucle, SLOT(quit()));
    QTimer vigia;
    if (detener_) {
        QObject::connect(&vigia, &QTimer::timeout, &bucle, [&] {
            if (detener_->load()) respuesta->abort();
        });
        vigia.start(50);
    }
    espera.start(tiempoEsperaMs_);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    espera.stop();
    vigia.stop();

    const QVariant estadoHttp = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (agotado) {
        const QString texto = espanol_ ? QStringLiteral("tiempo de espera agotado: %1 no respondió en %2 s")
                                       : QStringLiteral("timed out: %1 did not answer in %2 s");
        r.error = {QNetworkReply::TimeoutError,
                   texto.arg(direccion.host(), Segundos(tiempoEsperaMs_)).toStdString()};
    } else if (respuesta->error() == QNetworkReply::NoError || estadoHttp.isValid()) {
        r.ok = true;
        r.cuerpo = respuesta->readAll().toStdString();
    } else {
        r.error = {static_cast<int>(respuesta->error()), respuesta->errorString().toStdString()};
    }
    delete respuesta;
    return r;
}

#include "cliente_http.moc"
