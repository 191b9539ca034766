#pragma once
#include <atomic>
#include <cstdint>

#include "core/constantes.h"

#include "portal/sellado.h"

// Synchronous HTTP over Qt Network for the portal exchange. Each call runs its own event loop, so
// it works on the GUI thread and on a worker thread alike (the object must be used from one
// thread at a time). Only http and https addresses are fetched; TLS certificates are checked as Qt
// does by default. A transfer with no progress for the time-out ends with an error instead of
// hanging. An answer with an HTTP error status still returns its body: the caller reads it.
class ClienteHttpQt : public orbimalla::ClienteHttp {
  public:
    // Error numbers are those of QNetworkReply::NetworkError. A transfer also ends (as cancelled)
    // soon after `detener`, when given, turns true: a window that closes does not wait for the
    // network's time-out. The error texts are in `idioma`: this client's own in that language, the
    // toolkit's in the language of its installed catalogue (which follows the program's).
    explicit ClienteHttpQt(int tiempoEsperaMs, const std::atomic<bool>* detener = nullptr,
                           int16_t idioma = orbimalla::kEspanol);

    orbimalla::ResultadoHttp Get(const std::string& url) override;
    orbimalla::ResultadoHttp Post(const std::string& url, const Cabeceras& cabeceras,
                                  const std::string& cuerpo) override;

    int TiempoEsperaMs() const { return tiempoEsperaMs_; }

  private:
    orbimalla::ResultadoHttp Transferir(const std::string& url, const Cabeceras* cabeceras,
                                        const std::string* cuerpo);

    int tiempoEsperaMs_;
    const std::atomic<bool>* detener_;
    bool espanol_;
};
