#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatorio.h"
#include "core/tabla_apuestas.h"
#include "portal/codificacion.h"

namespace orbimalla {

// Title of every box of the status window.
inline constexpr std::string_view kTituloSellado = "SELLADO";
// Above this many bets the player must confirm the submission.
inline constexpr int32_t kUmbralConfirmacionSellado = 5000;
inline constexpr std::string_view kPreguntaSelladoGrande =
    "Se van a enviar a sellar al portal más de 5.000 apuestas, ¿ desea continuar de todas formas ?";

inline bool NecesitaConfirmacion(int32_t cuantas) {
    return cuantas > kUmbralConfirmacionSellado;
}

// A failure of the system below the exchange (network, time-out, unreadable data), as a value.
struct ErrorSistema {
    int numero = 0;
    std::string descripcion;
};

// The exchange's own failures, numbered apart from the network client's.
inline constexpr int kErrorAtributoAusente = 1001;
inline constexpr int kErrorUrlNoAdmitida = 1002;
inline constexpr int kErrorApuestaNoValida = 1003;

// The body of an HTTP answer, or why there is none. An answer with an HTTP error status still
// has a body, which the exchange reads like any other.
struct ResultadoHttp {
    bool ok = false;
    std::string cuerpo;
    ErrorSistema error;  // when !ok
};

// Synchronous HTTP, provided by the platform layer (and by fakes in tests). Must never block for
// ever: a transfer that does not finish in time returns an error.
class ClienteHttp {
  public:
    using Cabeceras = std::vector<std::pair<std::string, std::string>>;
    virtual ~ClienteHttp() = default;
    virtual ResultadoHttp Get(const std::string& url) = 0;
    virtual ResultadoHttp Post(const std::string& url, const Cabeceras& cabeceras,
                               const std::string& cuerpo) = 0;
};

// What the exchange asks of the status window. Called on the thread that runs the exchange.
class VentanaSellado {
  public:
    virtual ~VentanaSellado() = default;
    // The question box for large submissions (Yes/No, No by default); true = Yes. Asked before
    // anything else, so a window that runs the exchange on a worker thread may ask it first on its
    // own thread (NecesitaConfirmacion) and answer here with the reply.
    virtual bool Confirmar(std::string_view pregunta) = 0;
    // The whole text of `txtEstado`, after each change.
    virtual void Estado(const std::string& /*texto*/) {}
    // `lblContador`: shown while the bets are encoded, with the bets done so far.
    virtual void MostrarContador(bool /*visible*/) {}
    virtual void Contador(int32_t /*valor*/) {}
    // Opens the portal page in the user's browser (always an http or https address).
    virtual void AbrirPortal(const std::string& url) = 0;
};

struct DatosSellado {
    std::string numeroReceptor;     // installation setting
    std::string direccionRegistro;  // address of registroszolbek.xml
    std::string juego{kJuegoEuromillones};
    const TablaApuestas* apuestas = nullptr;  // the current bets, 7 columns
    int32_t cuantas = 0;                      // `apuestas_ZOLBEK`
    int estrellas = kEstrellas;               // the star pool in force: higher stars are refused
};

// A box for the status window to show once the exchange has ended, titled kTituloSellado.
struct CuadroSellado {
    enum class Tipo { Error, Informacion };
    Tipo tipo = Tipo::Error;
    std::string texto;
};

struct ResultadoSellado {
    enum class Fin { Cancelado, Correcto, Fallido };
    Fin fin = Fin::Cancelado;
    std::string estado;                   // final `txtEstado` (unused when Cancelado: log untouched)
    std::optional<CuadroSellado> cuadro;  // none when cancelled or when the log says it all
    std::string urlPortal;                // the page opened, on success
};

// The whole submission: confirmation, registry lookup, game check, encoding, POST, answer and
// portal page. Seeds `aleatorio` from the clock for the request's check digits. The bets
// themselves never appear in the log or in a box.
ResultadoSellado Sellar(const DatosSellado& datos, ClienteHttp& http, VentanaSellado& ventana,
                        Aleatorio& aleatorio);

// The portal page for a submission the portal accepted.
std::string UrlPortal(std::string_view urlReceptor, std::string_view juego, std::string_view nombreFichero);

// True for an absolute http:// or https:// address (scheme letter case ignored).
bool EsUrlWeb(std::string_view url);

}  // namespace orbimalla
