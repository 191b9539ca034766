#include "messages/catalogo_mensajes.h"

#include <array>

namespace orbimalla {

namespace {

struct Entrada {
    const char* espanol;
    const char* ingles;
};

// Entries 1..63; index 0 is unused so that an entry sits at its own number.
constexpr std::array<Entrada, 64> kCatalogo{{
    {"", ""},
    /*  1 */ {"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO", "ERROR OPENING FILE"},
    /*  2 */ {"ERROR: No hay apuestas generadas", "ERROR: There are no tickets"},
    /*  3 */ {"SOLO SE PUEDEN IMPORTAR ", "ONLY CAN BE IMPORTED "},
    /*  4 */ {" APUESTAS", " TICKETS"},
    /*  5 */
    {"AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, \r\ndichos "
     "caracteres han sido sustituidos por el 01.",
     "WARNING: There are values out of range (01,02,...,50), \r\nvalues are changed by 01."},
    /*  6 */
    {"AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 01020304050607 o "
     "0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07",
     "WARNING: 0 tickets imports.\r\nValid formats file are: 01020304050607 or 0102030405*0607 or "
     "01,02,03,04,05+06,07 or 01 02 03 04 05 06 07"},
    /*  7 */ {"ERROR AL GUARDAR EL FICHERO CON LA REDUCCION", "ERROR WHEN SAVING THE FILE"},
    /*  8 */ {"ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS", "ERROR WHEN GENERATING THE FILE ON NOTEPAD"},
    /*  9 */ {"AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS", "WARNING: MINIMUM 5 NUMBERS"},
    /* 10 */
    {"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
     "XML FILE NOT SAVED, CONTINUE ?"},
    /* 11 */ {"AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS", "WARNING: MINIMUM 2 STARS"},
    /* 12 */
    {"ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones",
     "ERROR: 0 tickets after filtering, please, change the filters"},
    /* 13 */ {"AVISO: tiene que marcar 5 números", "WARNING: mark 5 numbers"},
    /* 14 */ {"AVISO: tiene que marcar 2 estrellas", "WARNING: mark 2 stars"},
    /* 15 */
    {"ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", "ERROR: TICKETS TO GENERATE MUST BE > 0"},
    /* 16 */
    {"HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
     "THERE IS AN IMPORT FILE, DO YOU WANT TO CONTINUE ?"},
    /* 17 */ {"AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS", "WARNING: MINIMUM 2 STARS"},
    /* 18 */
    {"ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL "
     "(tiene ",
     "ERROR: TICKETS TO GENERATE MUST BE <= TICKETS TOTAL SYSTEM (has "},
    /* 19 */ {" apuestas)", " tickets)"},
    /* 20 */ {"ERROR: La suma mínima debe ser mayor que 15", "ERROR: Minimum Sum < 15"},
    /* 21 */ {"ERROR: La suma máxima debe ser menor que 240", "ERROR: Maximum Sum > 240"},
    /* 22 */
    {"ERROR: La suma mínima no puede ser mayor que la suma máxima", "ERROR: Minimum Sum > Maximum Sum"},
    /* 23 */ {"ERROR: No se permiten valores nulos", "ERROR: Invalid value"},
    /* 24 */ {"ERROR en GRUPO", "ERROR GROUP"},
    /* 25 */ {" : Debe rellenar al menos un acierto", " : Minimum one success"},
    /* 26 */ {" : No ha marcado ningún número y hay aciertos seleccionados", " : Mark some number"},
    /* 27 */ {"INTRODUZCA UN NOMBRE DE FICHERO", "PLEASE, FILE NAME"},
    /* 28 */ {"ERROR AL GUARDAR EL FICHERO", "ERROR SAVING FILE"},
    /* 29 */
    {"EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?",
     "THE FILE ALREADY EXISTS, DO YOU WISH OVERWRITE IT ?"},
    /* 30 */ {"ERROR AL ABRIR EL FICHERO", "ERROR OPENING FILE"},
    /* 31 */ {"ERRORES detectados al abrir la BASE:", "ERRORS found opening XML File:"},
    /* 32 */ {"ERROR: Hay 0 apuestas importadas", "ERROR: 0 tickets imports"},
    /* 33 */
    {"ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN",
     "ERROR: destination numbers(red) <> source numbers(yellow) "},
    /* 34 */
    {"ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN",
     "ERROR: destination stars(red) <> source stars(yellow)"},
    /* 35 */
    {"ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)",
     "ERROR: There are destination numbers(red) without target numbers (Fill cbos)"},
    /* 36 */
    {"ERROR: Ese número del sistema ORIGEN ya esta seleccionado", "ERROR: This number is already selected"},
    /* 37 */
    {"ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada", "ERROR: This star is already selected"},
    /* 38 */ {"NO EXISTE NINGUN FICHERO CON ESE NOMBRE", "NO SUCH FILE NAME"},
    /* 39 */
    {"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?",
     "XML FILE NOT SAVED, EXIT PROGRAM ?"},
    /* 40 */
    {"ERROR: FICHERO DE AYUDA(ayudaOrbimalla.pdf) NO ENCONTRADO O ERRONEO",
     "ERROR OPENING HELP FILE(ayudaOrbimalla.pdf)"},
    /* 41 */
    {"Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?",
     "There are too many tickets generated (3.000.000), do you wish to continue ?"},
    /* 42 */
    {"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y ", "ERROR: Number ticket must be between 1 and "},
    /* 43 */
    {"No puede haber más condiciones que subgrupos activados", "Condition marked > subgroups selected"},
    /* 44 */
    {"Si activa un subgrupo, debe de haber al menos una condición marcada",
     "If you select some group then you must mark some condition"},
    /* 45 */ {"ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR", "ERROR: PRINTER ERROR"},
    /* 46 */
    {"ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y ", "ERROR: ticket interval must be between 1 and "},
    /* 47 */ {"ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS", "ERROR: any field is empty"},
    /* 48 */ {"¿ IMPRIMIR TODOS LOS BOLETOS ?", "DO YOU WISH TO PRINT ALL TICKETS ?"},
    /* 49 */ {"ERROR: NO HAY SIGUIENTE BOLETO", "ERROR: There are no tickets"},
    /* 50 */
    {"ERROR: algún valor de distancia mínima esta en blanco",
     "ERROR: some field of minimum distance is empty"},
    /* 51 */
    {"ERROR: algún valor de distancia máxima esta en blanco",
     "ERROR: some field of maximum distance is empty"},
    /* 52 */
    {"ERROR: La distancia máxima debe ser mayor que la mínima", "ERROR: minimum distance > maximum distance"},
    /* 53 */
    {"ERROR: el valor de la suma de terminaciones mínima esta en blanco",
     "ERROR: minimum value of sums of completions is empty"},
    /* 54 */
    {"ERROR: el valor de la suma de terminaciones máxima esta en blanco",
     "ERROR: maximum value of sums of completions is empty"},
    /* 55 */
    {"ERROR: la suma de terminaciones máxima debe ser mayor que la mínima",
     "ERROR: minimum value of sums of completions > maximum value of sums of completions"},
    /* 56 */
    {"ERROR: Si activa un intervalo, es obligatorio poner valores > 0 en todos los demás intervalos de "
     "distancias",
     "ERROR: all values have to be > 0"},
    /* 57 */
    {"ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente",
     "ERROR: If ordered distances activated then de dif. of distances must be in ascending order"},
    /* 58 */
    {"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?",
     "XML FILE NOT SAVED, CONTINUE ?"},
    /* 59 */
    {"AVISO : La Base fue importada desde el fichero en ASCII:",
     "WARNING : Base file imported from ASCII file:"},
    /* 60 */
    {"Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho "
     "fichero.",
     "Use option 'From file' to import the ASCII file again."},
    /* 61 */ {"ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES", "ERROR: Data not available"},
    /* 62 */
    {"AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR",
     "WARNING: SELECT 5 NUMBERS AND 2 STARS TO CHECK"},
    /* 63 */ {"ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA", "ERROR: IMAGE NOT FOUND"},
}};

}  // namespace

std::string TextoMensaje(int numero, int16_t idioma) {
    if (numero < 1 || numero > kNumeroMensajes) return "ERROR 1";
    const Entrada& e = kCatalogo[static_cast<std::size_t>(numero)];
    return EsEspanol(idioma) ? e.espanol : e.ingles;
}

}  // namespace orbimalla
