#include <gtest/gtest.h>

#include "core/combinatoria.h"
#include "filters/filtrar_apuestas.h"

using namespace orbimalla;

TEST(TextoPasoFiltro, AmbosIdiomas) {
    EXPECT_EQ(TextoPasoFiltro(0, kEspanol), "Filtrando ... Paso 1");
    EXPECT_EQ(TextoPasoFiltro(9, kEspanol), "Filtrando ... Paso 10");
    EXPECT_EQ(TextoPasoFiltro(0, kIngles), "Filtering .. S1");
    EXPECT_EQ(TextoPasoFiltro(1, kIngles), "Filtering ... Step 2");
    EXPECT_EQ(TextoPasoFiltro(9, 0), "Filtering ... Step 10");
}
