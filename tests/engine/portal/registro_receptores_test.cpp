/*
 * Feeds literal texts to three parsing functions and compares what comes back: BuscarReceptor
 * looks up a receiver in the registry, JuegoActivado tests the game list found there, and
 * LeerRespuestaPortal reads the portal's answer. The tests are tables of cases that share nothing
 * but one constant registry. Both XML readers follow the same depth rule: elements count when they
 * are grandchildren of the root, and their names match in either letter case.
 */
#include "portal/registro_receptores.h"

#include <gtest/gtest.h>

namespace orbimalla {
namespace {

using R = ConsultaRegistro::Resultado;

// The elements marked no.cuenta must be ignored because of their depth or their name. They carry
// numbers that the tests look up, so a wrong match shows as a wrong url or result. The second 0042
// inside zona checks that the first match wins, and zona2 that the walk goes on past the first
// group.
constexpr const char* kRegistro = R"(<?xml version="1.0" encoding="UTF-8"?>
<registro>
  <RECEPTOR numero="0042" url="http://no.cuenta/hijo" juegosactivados="euromillones" fecha="x"/>
  <zona>
    <receptor numero="42" url="http://a/42" juegosactivados="primitiva" fecha="2024-01-01"/>
    <otro numero="0042" url="http://no.cuenta/otro" juegosactivados="euromillones" fecha="x"/>
    <ReCePtOr numero="0042" url="http://a/0042" juegosactivados="EuroMillones,primitiva" fecha="2024-01-02"/>
    <RECEPTOR numero="0042" url="http://a/segundo" juegosactivados="euromillones" fecha="2024-01-03"/>
    <grupo><RECEPTOR numero="7" url="http://no.cuenta/bisnieto" juegosactivados="euromillones" fecha="x"/></grupo>
  </zona>
  <zona2><RECEPTOR numero="0043" url="http://a/0043" juegosactivados="" fecha=""/></zona2>
</registro>)";

// Numbers are compared as text, not as values: "42" and "0042" are two different receivers, and
// "043" does not find "0043".
TEST(BuscarReceptor, SoloNietosDeLaRaizYNumeroExacto) {
    struct Caso {
        const char* numero;
        R resultado;
        const char* url;
    };
    const Caso casos[] = {
        {"0042", R::Encontrado, "http://a/0042"},  // the first match, whatever the letter case of the name
        {"42", R::Encontrado, "http://a/42"},
        {"0043", R::Encontrado, "http://a/0043"},  // empty attributes are present attributes
        {"043", R::NoEncontrado, ""},
        {"7", R::NoEncontrado, ""},  // great-grandchildren are not looked at
        {"", R::NoEncontrado, ""},
    };
    for (const Caso& c : casos) {
        const ConsultaRegistro r = BuscarReceptor(kRegistro, c.numero);
        EXPECT_EQ(r.resultado, c.resultado) << c.numero;
        EXPECT_EQ(r.receptor.url, c.url) << c.numero;
    }
    const ConsultaRegistro r = BuscarReceptor(kRegistro, "0042");
    EXPECT_EQ(r.receptor.juegosactivados, "EuroMillones,primitiva");
    EXPECT_EQ(r.receptor.fecha, "2024-01-02");
}

// An element must have all four attributes before its number is compared: numero 2 without
// juegosactivados ends the search for 1 with AtributoAusente instead of being skipped. That
// element lacks fecha too, yet juegosactivados is the one reported.
TEST(BuscarReceptor, CadaAtributoEsObligatorioHastaEncontrarlo) {
    struct Caso {
        const char* xml;
        R resultado;
        const char* falta;
    };
    const Caso casos[] = {
        {R"(<r><g><RECEPTOR numero="1" url="http://a" fecha=""/></g></r>)", R::AtributoAusente,
         "juegosactivados"},
        {R"(<r><g><RECEPTOR url="http://a" juegosactivados="" fecha=""/></g></r>)", R::AtributoAusente,
         "numero"},
        {R"(<r><g><RECEPTOR numero="1" juegosactivados="" fecha=""/></g></r>)", R::AtributoAusente, "url"},
        {R"(<r><g><RECEPTOR numero="1" url="" juegosactivados=""/></g></r>)", R::AtributoAusente, "fecha"},
        // an incomplete element before the match stops the walk...
        {R"(<r><g><RECEPTOR numero="2" url=""/><RECEPTOR numero="1" url="u" juegosactivados="" fecha=""/></g></r>)",
         R::AtributoAusente, "juegosactivados"},
        // ...one after it is never read
        {R"(<r><g><RECEPTOR numero="1" url="u" juegosactivados="" fecha=""/><RECEPTOR numero="2"/></g></r>)",
         R::Encontrado, nullptr},
    };
    for (const Caso& c : casos) {
        const ConsultaRegistro r = BuscarReceptor(c.xml, "1");
        EXPECT_EQ(r.resultado, c.resultado) << c.xml;
        // A null falta marks the case that succeeds, where detalle has no attribute to name.
        if (c.falta) {
            EXPECT_NE(r.detalle.find(c.falta), std::string::npos) << r.detalle;
        }
    }
}

TEST(BuscarReceptor, TextoQueNoEsXml) {
    for (const char* texto : {"", "<html><body>404</body>", "Not Found", "<r><g></r>"})
        EXPECT_EQ(BuscarReceptor(texto, "1").resultado, R::NoAnaliza) << texto;
}

// The list is cut at commas and nothing is trimmed: "primitiva, euromillones" yields "
// euromillones" with a leading space, which does not match. A trailing comma does no harm.
TEST(JuegoActivado, ElementosDeLaListaSinDistinguirMayusculas) {
    struct Caso {
        const char* lista;
        bool activado;
    };
    const Caso casos[] = {
        {"euromillones", true},
        {"EUROMILLONES", true},
        {"primitiva,EuroMillones", true},
        {"euromillones,", true},
        {"primitiva, euromillones", false},  // items are compared as they stand
        {"euromillonesX", false},
        {"euro,millones", false},
        {"", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(JuegoActivado(c.lista, "euromillones"), c.activado) << c.lista;
}

// ESTADO and FICHERO may sit under different children of the root. Without an ESTADO at the right
// depth the code reads "KO", so a well-formed answer that says nothing counts as a refusal. The
// code keeps its own letter case: "ok" stays "ok".
TEST(LeerRespuestaPortal, EstadoYFicheroEntreLosNietos) {
    struct Caso {
        const char* xml;
        const char* codigo;
        const char* descripcion;
        const char* nombre;
    };
    const Caso casos[] = {
        {R"(<r><a><ESTADO codigo="OK" descripcion="bien"/><FICHERO nombre="f1"/></a></r>)", "OK", "bien",
         "f1"},
        {R"(<r><a><estado codigo="ok"/></a><b><fichero nombre="f2"/></b></r>)", "ok", "", "f2"},
        {R"(<r><a><FICHERO nombre="f3"/></a></r>)", "KO", "", "f3"},  // no ESTADO
        {R"(<r><ESTADO codigo="OK"/></r>)", "KO", "", ""},            // a child, not a grandchild
        {R"(<r><a><b><ESTADO codigo="OK"/></b></a></r>)", "KO", "", ""},
    };
    for (const Caso& c : casos) {
        const RespuestaPortal r = LeerRespuestaPortal(c.xml);
        EXPECT_EQ(r.errorAnalisis, 0) << c.xml;
        EXPECT_EQ(r.codigo, c.codigo) << c.xml;
        EXPECT_EQ(r.descripcion, c.descripcion) << c.xml;
        EXPECT_EQ(r.nombreFichero, c.nombre) << c.xml;
    }
    // Text that does not parse is told apart from a "KO" answer by a non-zero errorAnalisis.
    EXPECT_NE(LeerRespuestaPortal("<r><a>").errorAnalisis, 0);
    EXPECT_NE(LeerRespuestaPortal("").errorAnalisis, 0);
}

}  // namespace
}  // namespace orbimalla
