// File names that a code page cannot hold: every place that opens or writes a file takes them
// through std::filesystem::path, on POSIX and on Windows alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/estado_programa.h"
#include "core/rutas.h"
#include "files/base_xml.h"
#include "files/escritura_segura.h"
#include "files/importacion_ascii.h"
#include "files/informes.h"
#include "filters/config_filtros.h"
#include "messages/catalogo_mensajes.h"
#include "reduction/config_reduccion.h"

namespace orbimalla {
namespace {

namespace fs = std::filesystem;

struct Nombre {
    const char* carpeta;  // UTF-8
    const char* fichero;  // UTF-8, without extension
};

// Spanish with the euro sign, Polish, Greek, and plain spaces.
const Nombre kNombres[] = {
    {"A\xC3\xB1o",
     "\xC3\xB1"
     "and\xC3\xBA \xE2\x82\xAC"},  // Año / ñandú €
    {"\xC5\x81ukasz",
     "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84"},  // Łukasz / Zażółć
                                                                                           // gęślą jaźń
    {"\xCE\x9A\xCE\xBB\xCE\xAE\xCF\x81\xCE\xBF\xCF\x82",
     "\xCF\x83\xCF\x8D\xCF\x83\xCF\x84\xCE\xB7\xCE\xBC\xCE\xB1"},  // Κλήρος / σύστημα
    {"mis apuestas", "base de enero"},
};

TEST(NombresFichero, RutaYTextoUtf8VanYVuelven) {
    for (const Nombre& n : kNombres) {
        const std::string texto = std::string(n.carpeta) + "/" + n.fichero + ".xml";
        const fs::path ruta = RutaDesdeUtf8(texto);
        EXPECT_EQ(Utf8DesdeRuta(ruta), texto);
        EXPECT_EQ(Utf8DesdeRuta(ruta.filename()), std::string(n.fichero) + ".xml");
        EXPECT_EQ(Utf8DesdeRuta(ruta.parent_path()), n.carpeta);
    }
}

// Save a base, open it again, import a bet file and write a report, all under each name.
TEST(NombresFichero, GuardarAbrirImportarEInformes) {
    const fs::path raiz = fs::temp_directory_path() / "orbimalla_nombres";
    fs::remove_all(raiz);
    for (const Nombre& n : kNombres) {
        SCOPED_TRACE(std::string(n.carpeta) + "/" + n.fichero);
        const fs::path carpeta = raiz / RutaDesdeUtf8(n.carpeta);
        fs::create_directories(carpeta);
        ASSERT_TRUE(fs::is_directory(carpeta));

        EstadoPrograma estado;
        for (int x : {3, 17, 22, 41, 48}) estado.base.MarcarNumero(x, true);
        estado.base.MarcarEstrella(2, true);
        estado.base.MarcarEstrella(9, true);
        ConfigFiltros filtros;
        FiltrosActivados activados{};
        ConfigReduccion reduccion;
        const fs::path ascii = carpeta / RutaDesdeUtf8(std::string(n.fichero) + ".txt");
        const std::string texto =
            GenerarXMLBase(estado, filtros, activados, reduccion, FechaHoraActuales(Utf8DesdeRuta(ascii)));

        const fs::path base = carpeta / RutaDesdeUtf8(std::string(n.fichero) + ".xml");
        const ResultadoGuardarXML g = GuardarBaseXML(base, texto, kEspanol);
        ASSERT_TRUE(g.ok) << g.mensaje;
        ASSERT_TRUE(fs::is_regular_file(base));
        SituacionApertura antes;
        const ResultadoAperturaXML r = AbrirBaseXML(base, antes, kEspanol);
        EXPECT_FALSE(r.ficheroIlegible);
        EXPECT_EQ(r.base.numeros, estado.base.numeros);
        // The imported file's path comes back as the same text, for message 59 and the tooltip.
        EXPECT_EQ(r.BaseASCII, Utf8DesdeRuta(ascii));

        ASSERT_TRUE(
            EscribirFicheroSeguro(ascii, "03 17 22 41 48 02 09\r\n01 02 03 04 05 01 11\r\n", kEspanol).ok);
        const ImportacionASCII im = ImportarFicheroASCII(ascii, kEspanol);
        ASSERT_EQ(im.estado, ImportacionASCII::Estado::Importada) << im.mensajeError;
        EXPECT_EQ(im.distintas, 2);

        const ResultadoInforme inf = EscribirInforme(carpeta, kFicheroInformeResumen, "informe", kEspanol);
        ASSERT_TRUE(inf.ok) << inf.mensaje;
        EXPECT_EQ(inf.ruta, carpeta / kFicheroInformeResumen);
        EXPECT_TRUE(fs::is_regular_file(inf.ruta));
        // Exactly the three files, under their own names: nothing was written elsewhere.
        EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 3);
    }
    fs::remove_all(raiz);
}

}  // namespace
}  // namespace orbimalla
