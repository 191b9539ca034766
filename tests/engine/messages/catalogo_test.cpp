#include <gtest/gtest.h>

#include "messages/catalogo_mensajes.h"

using namespace orbimalla;

TEST(Catalogo, FueraDeRangoDaError1) {
    for (int n : {0, 64, -1, 1000})
        for (int16_t idioma : {1, 2}) EXPECT_EQ(TextoMensaje(n, idioma), "ERROR 1");
}

TEST(Catalogo, IdiomaUnoEsEspanolYCualquierOtroIngles) {
    EXPECT_EQ(TextoMensaje(9, 1), "AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS");
    EXPECT_EQ(TextoMensaje(9, 2), "WARNING: MINIMUM 5 NUMBERS");
    EXPECT_EQ(TextoMensaje(9, 0), "WARNING: MINIMUM 5 NUMBERS");
    EXPECT_EQ(TextoMensaje(63, 1), "ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA");
}

TEST(Catalogo, DuplicadosInglesesConEspanolDistinto) {
    struct Par {
        int a, b;
        const char* ingles;
    };
    for (const Par p :
         {Par{1, 30, "ERROR OPENING FILE"}, Par{2, 49, "ERROR: There are no tickets"},
          Par{10, 58, "XML FILE NOT SAVED, CONTINUE ?"}, Par{11, 17, "WARNING: MINIMUM 2 STARS"}}) {
        EXPECT_EQ(TextoMensaje(p.a, 2), p.ingles);
        EXPECT_EQ(TextoMensaje(p.b, 2), p.ingles);
        EXPECT_NE(TextoMensaje(p.a, 1), TextoMensaje(p.b, 1));
    }
}

TEST(Catalogo, EntradasConSaltoDeLineaYFragmentos) {
    EXPECT_EQ(TextoMensaje(6, 1).substr(0, 37), "AVISO: Se han importado 0 apuestas.\r\n");
    EXPECT_NE(TextoMensaje(5, 2).find(", \r\nvalues are changed by 01."), std::string::npos);
    EXPECT_EQ(TextoMensaje(3, 1), "SOLO SE PUEDEN IMPORTAR ");
    EXPECT_EQ(TextoMensaje(4, 2), " TICKETS");
    EXPECT_EQ(TextoMensaje(39, 1),
              "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, \xC2\xBF DESEA SALIR DE TODAS FORMAS ?");
    int saltos = 0;
    for (int n = 1; n <= 63; ++n) {
        EXPECT_FALSE(TextoMensaje(n, 1).empty());
        EXPECT_FALSE(TextoMensaje(n, 2).empty());
        saltos += TextoMensaje(n, 1).find("\r\n") != std::string::npos;
    }
    EXPECT_EQ(saltos, 2);
}
