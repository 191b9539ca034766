#include "portal/sellado.h"

#include <cctype>

#include "portal/registro_receptores.h"

namespace orbimalla {

namespace {

constexpr std::string_view kFinLinea = "\r\n";

// `txtEstado`, with every change passed to the window.
class Registro {
  public:
    explicit Registro(VentanaSellado& v) : ventana_(v) {}
    void Iniciar(std::string_view linea) {
        texto_.assign(linea).append(kFinLinea);
        ventana_.Estado(texto_);
    }
    void Linea(std::string_view linea) { Anadir(linea, true); }
    void Anadir(std::string_view texto, bool finLinea = false) {
        texto_.append(texto);
        if (finLinea) texto_.append(kFinLinea);
        ventana_.Estado(texto_);
    }
    const std::string& Texto() const { return texto_; }

  private:
    VentanaSellado& ventana_;
    std::string texto_;
};

std::string TextoError(const ErrorSistema& e) {
    return "ERROR " + std::to_string(e.numero) + ": " + e.descripcion;
}

bool EnBlanco(std::string_view s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

ResultadoSellado Fallo(const Registro& registro, std::optional<CuadroSellado> cuadro = std::nullopt) {
    ResultadoSellado r;
    r.fin = ResultadoSellado::Fin::Fallido;
    r.estado = registro.Texto();
    r.cuadro = std::move(cuadro);
    return r;
}

CuadroSellado CuadroError(std::string texto) {
    return {CuadroSellado::Tipo::Error, std::move(texto)};
}

// Steps that fail outside the named cases before the POST: the system's description in the log.
ResultadoSellado FalloConexion(Registro& registro, const ErrorSistema& e) {
    registro.Anadir("Fin conexión ... " + e.descripcion);
    return Fallo(registro, CuadroError(TextoError(e)));
}

// After the lookup: the portal's description once read, else "URL desconocida".
ResultadoSellado FalloEnvio(Registro& registro, const ErrorSistema& e, const std::string& descripcion) {
    registro.Anadir("ERROR: " + (descripcion.empty() ? std::string("URL desconocida") : descripcion));
    return Fallo(registro, CuadroError(TextoError(e)));
}

// Percent-encodes a query value: the file name comes from the network and must not be able to add
// or change parameters of the page address.
std::string CodificarConsulta(std::string_view valor) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : valor) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            r.push_back(static_cast<char>(c));
        } else {
            r.push_back('%');
            r.push_back(kHex[c >> 4]);
            r.push_back(kHex[c & 15]);
        }
    }
    return r;
}

}  // namespace

bool EsUrlWeb(std::string_view url) {
    auto empieza = [&](std::string_view prefijo) {
        if (url.size() <= prefijo.size()) return false;
        for (std::size_t i = 0; i < prefijo.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefijo[i]) return false;
        return true;
    };
    return empieza("http://") || empieza("https://");
}

std::string UrlPortal(std::string_view urlReceptor, std::string_view juego, std::string_view nombreFichero) {
    std::string r(urlReceptor);
    r.append("?juego=").append(juego);
    r.append("&origen=").append(kOrigenSellado);
    r.append("&nombre=").append(CodificarConsulta(nombreFichero));
    return r;
}

ResultadoSellado Sellar(const DatosSellado& datos, ClienteHttp& http, VentanaSellado& ventana,
                        Aleatorio& aleatorio) {
    // 1. Large submissions need the player's consent; No leaves the log as it was.
    if (NecesitaConfirmacion(datos.cuantas) && !ventana.Confirmar(kPreguntaSelladoGrande)) return {};

    // 2. The registry.
    Registro registro(ventana);
    registro.Iniciar("Conectando ...");
    const ResultadoHttp registroHttp = http.Get(datos.direccionRegistro);
    if (!registroHttp.ok) return FalloConexion(registro, registroHttp.error);
    const ConsultaRegistro consulta = BuscarReceptor(registroHttp.cuerpo, datos.numeroReceptor);
    if (consulta.resultado == ConsultaRegistro::Resultado::NoAnaliza) {
        registro.Anadir("Fin conexión ... error en la conexión a Internet");
        return Fallo(registro);
    }
    registro.Linea("Obteniendo datos ...");
    if (consulta.resultado == ConsultaRegistro::Resultado::AtributoAusente)
        return FalloConexion(registro, {kErrorAtributoAusente, consulta.detalle});
    if (consulta.resultado == ConsultaRegistro::Resultado::NoEncontrado) {
        registro.Anadir("Fin conexión ... Portal no activado");
        return Fallo(registro);
    }
    const Receptor& receptor = consulta.receptor;

    // 3. The game must be enabled for this agency.
    if (!JuegoActivado(receptor.juegosactivados, datos.juego)) {
        registro.Anadir("Fin conexión ... El Juego no esta activado en el portal");
        return Fallo(registro);
    }
    registro.Linea("Datos validados");

    // The receptor address comes from the network: the bets go, and the browser is sent, only to
    // a web address.
    if (!EsUrlWeb(receptor.url))
        return FalloEnvio(
            registro, {kErrorUrlNoAdmitida, "la dirección del receptor no es http ni https: " + receptor.url},
            {});

    // 4. Encoding.
    registro.Linea("Generando ...");
    aleatorio.SembrarReloj();
    const Control control = GenerarControl(aleatorio);
    ventana.MostrarContador(true);
    const std::optional<std::string> codificadas =
        datos.apuestas ? CodificarApuestas(
                             *datos.apuestas, control.indiceAlfabeto, datos.cuantas,
                             [&](int32_t i) { ventana.Contador(i); }, datos.estrellas)
                       : std::nullopt;
    ventana.MostrarContador(false);
    if (!codificadas)
        return FalloEnvio(
            registro,
            {kErrorApuestaNoValida,
             "las apuestas no se pueden codificar: valores fuera de rango o menos filas que apuestas"},
            {});
    const std::string cuerpo = CuerpoSolicitud(datos.juego, control, datos.cuantas, *codificadas);

    // 5. Posting.
    registro.Linea("Enviando Combinación ...");
    const ClienteHttp::Cabeceras cabeceras{
        {"Content-type", "application/x-www-form-urlencoded"},
        {"Content-length", std::to_string(cuerpo.size())},
        {"Connection", "close"},
    };
    const ResultadoHttp envio = http.Post(receptor.url, cabeceras, cuerpo);
    if (!envio.ok) return FalloEnvio(registro, envio.error, {});
    const RespuestaPortal respuesta = LeerRespuestaPortal(envio.cuerpo);
    if (respuesta.errorAnalisis != 0) {
        const std::string codigo = std::to_string(respuesta.errorAnalisis);
        registro.Linea("ERROR: " + codigo);
        return Fallo(registro, CuadroError("ERROR DE RESPUESTA DEL PORTAL (" + codigo + ")"));
    }
    registro.Linea("Abriendo portal ...");

    // 6. Result: only "OK", exactly, is a success.
    if (respuesta.codigo != "OK") {
        const std::string texto =
            "ERROR: " +
            (EnBlanco(respuesta.descripcion) ? std::string("URL desconocida") : respuesta.descripcion);
        registro.Anadir(texto);
        return Fallo(registro, CuadroError(texto));
    }
    ResultadoSellado r;
    r.urlPortal = UrlPortal(receptor.url, datos.juego, respuesta.nombreFichero);
    ventana.AbrirPortal(r.urlPortal);
    registro.Anadir("Envío finalizado correctamente");
    r.fin = ResultadoSellado::Fin::Correcto;
    r.estado = registro.Texto();
    r.cuadro =
        CuadroSellado{CuadroSellado::Tipo::Informacion,
                      "Envío finalizado correctamente.\nContinue el proceso de sellado en el portal de "
                      "su navegador."};
    return r;
}

}  // namespace orbimalla
