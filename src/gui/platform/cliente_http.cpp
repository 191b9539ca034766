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
    QObject::connect(respuesta, &QNetworkReply::uploadProgress, &espera,
                     [&] { espera.start(tiempoEsperaMs_); });
    QObject::connect(respuesta, &QNetworkReply::downloadProgress, &espera,
                     [&] { espera.start(tiempoEsperaMs_); });
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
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
