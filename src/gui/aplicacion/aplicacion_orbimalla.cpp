#include "aplicacion/aplicacion_orbimalla.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <exception>

#include "platform/cuadro_mensaje.h"

AplicacionOrbimalla::AplicacionOrbimalla(int& argc, char** argv) : QApplication(argc, argv) {}

void AplicacionOrbimalla::FijarRecuperacion(std::function<QStringList(const QString&)> guardar,
                                            std::function<bool()> espanol) {
    guardar_ = std::move(guardar);
    espanol_ = std::move(espanol);
}

bool AplicacionOrbimalla::notify(QObject* destino, QEvent* evento) {
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::exception& e) {
        FalloInesperado(QString::fromUtf8(e.what()));
    } catch (...) {
        FalloInesperado(QStringLiteral("?"));
    }
    return false;
}

QString AplicacionOrbimalla::CarpetaRecuperacion() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(base).filePath(QStringLiteral("recuperacion/") +
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

void AplicacionOrbimalla::FalloInesperado(const QString& detalle) {
    if (fallo_) return;  // the box below runs an event loop: a second failure must not recurse
    fallo_ = true;
    QStringList escritos;
    try {
        if (guardar_) escritos = guardar_(CarpetaRecuperacion());
    } catch (...) {
        escritos.clear();  // nothing more can be done for the work; the player is still told
    }
    const bool es = !espanol_ || espanol_();
    QString texto = es ? QStringLiteral(
                             "ORBIMALLA ha encontrado un error inesperado y debe cerrarse.\n\n"
                             "Detalle: %1\n\n")
                             .arg(detalle)
                       : QStringLiteral("ORBIMALLA met an unexpected error and must close.\n\nDetail: %1\n\n")
                             .arg(detalle);
    if (escritos.isEmpty()) {
        texto += es ? QStringLiteral("No se ha podido guardar el trabajo en curso.")
                    : QStringLiteral("The work in progress could not be saved.");
    } else {
        texto += (es ? QStringLiteral("El trabajo en curso se ha guardado en:\n")
                     : QStringLiteral("The work in progress was saved in:\n")) +
                 escritos.join(QLatin1Char('\n'));
    }
    CuadroMensaje::Mostrar(nullptr, texto, orbimalla::EstiloMensaje::Error);
    QCoreApplication::exit(1);
}
