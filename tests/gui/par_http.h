#pragma once
// A small HTTP peer for the tests that talk to the registry and the receptor: it serves the paths it
// is given, answers 404 to the others, and keeps every request it read.
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

struct Peticion {
    QByteArray metodo, ruta, cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;  // as sent

    QList<QByteArray> Cabecera(const QByteArray& nombre) const {
        QList<QByteArray> r;
        for (const auto& [n, v] : cabeceras)
            if (n.compare(nombre, Qt::CaseInsensitive) == 0) r.append(v);
        return r;
    }
};

// What the peer does for one path.
struct Ruta {
    bool responder = true;  // false: read the request and never answer
    QByteArray cuerpo;
    QByteArray tipo = "text/xml; charset=utf-8";
};

// A one-request-per-connection HTTP/1.1 peer on 127.0.0.1 that answers on the thread it lives on.
class Par : public QObject {
  public:
    QMap<QByteArray, Ruta> rutas;
    QList<Peticion> recibidas;  // every request read whole, in order

    bool Escuchar() {
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Leer(s); });
            }
        });
        return servidor_.listen(QHostAddress::LocalHost);
    }
    QString Base() const { return QString("http://127.0.0.1:%1").arg(servidor_.serverPort()); }

  private:
    void Leer(QTcpSocket* s) {
        QByteArray& b = buffers_[s];
        b += s->readAll();
        const qsizetype finCabeceras = b.indexOf("\r\n\r\n");
        if (finCabeceras < 0) return;
        Peticion p;
        const QList<QByteArray> lineas = b.left(finCabeceras).split('\n');
        const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
        p.metodo = primera.value(0);
        p.ruta = primera.value(1);
        qsizetype largo = 0;
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            const qsizetype dos = lineas[i].indexOf(':');
            if (dos < 0) continue;
            p.cabeceras.append({lineas[i].left(dos), lineas[i].mid(dos + 1).trimmed()});
            if (p.cabeceras.back().first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                largo = p.cabeceras.back().second.toLongLong();
        }
        if (b.size() < finCabeceras + 4 + largo) return;  // body still on its way
        p.cuerpo = b.mid(finCabeceras + 4, largo);
        buffers_.remove(s);
        recibidas.append(p);
        const Ruta ruta = rutas.value(p.ruta, Ruta{true, "no existe", "text/plain"});
        if (!ruta.responder) return;
        const bool existe = rutas.contains(p.ruta);
        s->write((existe ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                 QByteArray("Content-Type: ") + ruta.tipo + "\r\nContent-Length: " +
                 QByteArray::number(ruta.cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + ruta.cuerpo);
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};
