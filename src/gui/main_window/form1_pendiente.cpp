#include "main_window/form1.h"

void Form1::CalcularCombinacion() {}
void Form1::ImportarASCII() {}
void Form1::VerResumenFiltros() {}
void Form1::VerInformeEliminadas() {}
