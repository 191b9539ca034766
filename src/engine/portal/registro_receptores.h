#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orbimalla {

// One agency of the registry published by the maker's server.
struct Receptor {
    std::string numero;           // compared exactly with the installation's receptor number
    std::string url;              // POST target and base of the portal page
    std::string juegosactivados;  // games the agency accepts, separated by ","
    std::string fecha;            // read, not used
};

// What looking up a receptor in the registry text gave.
struct ConsultaRegistro {
    enum class Resultado {
        NoAnaliza,        // the text is not well-formed XML
        Encontrado,       // `receptor` holds the first RECEPTOR whose numero matched
        NoEncontrado,     // no RECEPTOR has that numero
        AtributoAusente,  // a RECEPTOR met on the way lacks an attribute; `detalle` says which
    };
    Resultado resultado = Resultado::NoAnaliza;
    Receptor receptor;
    std::string detalle;
};

// Walks the RECEPTOR elements (any letter case) that are grandchildren of the root, in document
// order, up to the first whose `numero` equals `numero` exactly. Each element met must carry all
// four attributes.
ConsultaRegistro BuscarReceptor(std::string_view textoXml, std::string_view numero);

// True when one item of the comma-separated list equals `juego`, letter case ignored.
bool JuegoActivado(std::string_view juegosactivados, std::string_view juego);

// The portal's answer to a submission.
struct RespuestaPortal {
    int errorAnalisis = 0;      // 0 when the text is well formed, else the parser's status code
    std::string codigo = "KO";  // ESTADO codigo; "KO" when there is no ESTADO
    std::string descripcion;    // ESTADO descripcion
    std::string nombreFichero;  // FICHERO nombre
};

// Reads ESTADO and FICHERO (any letter case) among the grandchildren of the root.
RespuestaPortal LeerRespuestaPortal(std::string_view textoXml);

}  // namespace orbimalla
