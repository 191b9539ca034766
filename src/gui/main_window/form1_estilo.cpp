// Form1: the look of the main window.
#include "main_window/form1.h"

void Form1::AplicarEstilo() {
    setStyleSheet(R"(
QWidget#picFondo { background: #e9eef4; }
QFrame#picSeleccion, QFrame#picFicheros, QFrame#picOpcionesReduccion, QFrame#picFiltros, QFrame#picApuestas {
    background: #ffffff; border: 1px solid #c3cfdc; border-radius: 8px; }
QFrame#picBarra { background: #f7f9fc; border: 1px solid #c3cfdc; border-radius: 8px; }
QFrame#picVentanaEspera { background: #fffdf2; border: 2px solid #4a86c5; border-radius: 10px; }
QLabel[titulo="true"] { color: #1f3f66; font-weight: bold; font-size: 14px; }
QLabel[cuenta="true"] { color: #0b3a75; font-weight: bold; font-size: 14px; }
QLabel[cuentaFiltro="true"] { color: #5a2a00; }
QLineEdit[readOnly="true"] { background: #f4f6f9; }
QLabel#lblTipoCombinacion { color: #505a66; }
QComboBox { combobox-popup: 0; }
)");
}
