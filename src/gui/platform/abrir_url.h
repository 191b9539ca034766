#pragma once
#include <QList>
#include <QUrl>

// Opens a web address in the user's default browser. Only http and https addresses are opened:
// addresses reach here from the network, and any other scheme could start a program or open a
// local file. Tests switch on recording, so that nothing is opened and the addresses can be read.
class AbrirUrl {
  public:
    // True when the address was handed to the browser (or recorded). Thread-safe.
    static bool Abrir(const QUrl& url);
    static bool EsWeb(const QUrl& url);

    // --- Test hooks ---------------------------------------------------------------------------
    static void Grabar(bool grabar);  // record instead of opening
    static QList<QUrl> Grabadas();    // web addresses that would have been opened, in order
    static void Restablecer();        // stop recording and forget
};
