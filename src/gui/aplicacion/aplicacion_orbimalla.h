#pragma once
#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>

// The program's application object. An exception that escapes an event handler would otherwise
// end the program on the spot and take the player's unsaved work with it: here it is caught once,
// the work is written to a recovery folder, the player is told what happened and where the work
// is, and the program ends.
class AplicacionOrbimalla : public QApplication {
  public:
    AplicacionOrbimalla(int& argc, char** argv);

    // What to do with the player's work when the program has to end: `guardar` writes it into the
    // folder it is given and returns the files written; `espanol` says the language to speak in.
    void FijarRecuperacion(std::function<QStringList(const QString& carpeta)> guardar,
                           std::function<bool()> espanol);

    bool notify(QObject* destino, QEvent* evento) override;

    // The last resort itself, also for what escapes outside the event loop (main's own catch):
    // saves, tells and asks the event loop to end with status 1. Only the first call acts.
    void FalloInesperado(const QString& detalle);
    bool HuboFallo() const { return fallo_; }

    // The folder the work goes to: a new one per failure in the user's application data.
    static QString CarpetaRecuperacion();

  private:
    std::function<QStringList(const QString&)> guardar_;
    std::function<bool()> espanol_;
    bool fallo_ = false;
};
