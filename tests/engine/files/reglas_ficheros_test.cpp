// Bet files and base files under both star pools: a star 12 is refused under 11 stars and taken
// under 12; files written under 11 stars read the same under both.
#include <gtest/gtest.h>

#include <string>

#include "files/base_xml.h"
#include "files/importacion_ascii.h"
#include "files/informes.h"

namespace orbimalla {
namespace {

TEST(ImportacionASCIIReglas, EstrellaDoceRechazadaConOnceYAceptadaConDoce) {
    // Both layouts, the star 12 in the third bet.
    for (const char* texto : {"01020304050102\r\n06071011120311\r\n07081920211204\r\n",
                              "01 02 03 04 05 01 02\n06 07 10 11 12 03 11\n07 08 19 20 21 12 04\n"}) {
        const ImportacionASCII once = ImportarTextoASCII(texto, kEspanol);
        ASSERT_EQ(once.estado, ImportacionASCII::Estado::Error) << texto;
        EXPECT_NE(once.mensajeError.find("Apuestas con estrellas fuera del intervalo 1-11 (Apuesta 3)"),
                  std::string::npos)
            << once.mensajeError;
        const LecturaASCII ingles = LeerApuestasASCIITexto(texto, kIngles, SinProgreso(), kEstrellas);
        EXPECT_EQ(ingles.error.detalle, "Tickets with stars not in 1-11 (Ticket 3)");

        const ImportacionASCII doce = ImportarTextoASCII(texto, kEspanol, SinProgreso(), 12);
        ASSERT_EQ(doce.estado, ImportacionASCII::Estado::Importada) << doce.mensajeError;
        EXPECT_EQ(doce.leidas, 3);
        EXPECT_EQ(doce.VecesEstrella[11], 1);
        EXPECT_TRUE(doce.marcadas.Estrella(12));
        EXPECT_EQ(doce.estrellasDistintas, 6);  // 1, 2, 3, 4, 11, 12
    }
    // A star 13 stays out under 12 stars, and its message names the pool in force.
    const LecturaASCII trece = LeerApuestasASCIITexto("01020304051213\n", kEspanol, SinProgreso(), 12);
    EXPECT_EQ(trece.error.detalle, "Apuestas con estrellas fuera del intervalo 1-12 (Apuesta 1)");
}

struct Base {
    EstadoPrograma estado;
    ConfigFiltros filtros;
    FiltrosActivados activados{};
    ConfigReduccion reduccion;
};

ResultadoAperturaXML Abrir(const std::string& texto, int estrellas) {
    SituacionApertura actual;
    actual.Estrellas = estrellas;
    return AbrirBaseXMLTexto(texto, actual, kEspanol);
}

TEST(BaseXMLReglas, IdaYVueltaConLaEstrellaDoce) {
    Base b;
    ASSERT_TRUE(CambiarReglas(b.estado, {12, 250}));
    for (int n : {4, 9, 33, 41, 50}) b.estado.base.MarcarNumero(n, true);
    for (int e : {2, 11, 12}) b.estado.base.MarcarEstrella(e, true);
    b.estado.CombinacionGanadora = {4, 9, 33, 41, 50, 3, 12};
    const std::string texto =
        GenerarXMLBase(b.estado, b.filtros, b.activados, b.reduccion, FechaHoraActuales());
    EXPECT_NE(texto.find("<Base_Estrellas estrellas='2,11,12'/>"), std::string::npos);

    const ResultadoAperturaXML doce = Abrir(texto, 12);
    EXPECT_EQ(doce.ErroresApertura, "");
    EXPECT_EQ(doce.base.estrellas, b.estado.base.estrellas);
    EXPECT_EQ(doce.base.numeros, b.estado.base.numeros);
    EXPECT_EQ(doce.CombinacionGanadora, b.estado.CombinacionGanadora);

    // Under 11 stars the twelfth is outside the grid: passed over in the base, an error in the
    // winning combination, as any star above the pool always was.
    const ResultadoAperturaXML once = Abrir(texto, 11);
    EXPECT_FALSE(once.base.Estrella(12));
    EXPECT_TRUE(once.base.Estrella(2) && once.base.Estrella(11));
    EXPECT_EQ(once.CombinacionGanadora[6], 0);
    EXPECT_EQ(once.ErroresApertura, "COMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\n");
    EXPECT_EQ(Abrir(texto, 12).ErroresApertura, "");
}

TEST(BaseXMLReglas, UnaBaseDeOnceEstrellasSeLeeIgualConDoce) {
    Base b;
    for (int n : {1, 2, 3, 4, 5, 6}) b.estado.base.MarcarNumero(n, true);
    for (int e = 1; e <= 11; ++e) b.estado.base.MarcarEstrella(e, true);
    b.estado.CombinacionGanadora = {1, 2, 3, 4, 5, 10, 11};
    const std::string texto =
        GenerarXMLBase(b.estado, b.filtros, b.activados, b.reduccion, FechaHoraActuales());
    for (int estrellas : {11, 12}) {
        const ResultadoAperturaXML r = Abrir(texto, estrellas);
        EXPECT_EQ(r.ErroresApertura, "") << estrellas;
        EXPECT_EQ(r.base.estrellas, b.estado.base.estrellas) << estrellas;
        EXPECT_EQ(r.CombinacionGanadora, b.estado.CombinacionGanadora) << estrellas;
    }
    // A winning star 13 is refused under 12 stars, saying so.
    std::string trece = texto;
    trece.replace(trece.rfind("10,11"), 5, "10,13");  // the winning combination, last in the file
    EXPECT_EQ(Abrir(trece, 12).ErroresApertura, "COMBINACION GANADORA : ESTRELLAS MAYORES DE 12\r\n");
}

TEST(InformeResumenReglas, PrecioYRejillaDeEstrellasSegunLasReglas) {
    Base b;
    for (int e : {1, 12}) b.estado.base.MarcarEstrella(e, true);
    DatosInforme d;
    d.separadores = SeparadoresEspana();
    d.apuestasCondicionadas = 7;
    d.multiplicador = 1;
    const std::string once = InformeResumen(b.estado, b.filtros, b.activados, d);
    EXPECT_NE(once.find("Importe            : 14,00 Euros\r\n"), std::string::npos);
    EXPECT_EQ(once.find("Reglas"), std::string::npos);
    EXPECT_NE(once.find("\r\n -- --\r\n"), std::string::npos) << once;  // the grid stops at 11

    ASSERT_TRUE(CambiarReglas(b.estado, {12, 250}));
    b.estado.base.MarcarEstrella(12, true);
    const std::string doce = InformeResumen(b.estado, b.filtros, b.activados, d);
    EXPECT_NE(doce.find("Importe            : 17,50 Euros\r\n"), std::string::npos) << doce;
    EXPECT_NE(doce.find("Reglas del juego   : Estrellas 1-12, 2,50 por apuesta\r\n"), std::string::npos);
    // The twelfth star closes the fourth row, after 4 and 8.
    EXPECT_NE(doce.find("\r\n -- -- 12\r\n"), std::string::npos) << doce;
}

}  // namespace
}  // namespace orbimalla
