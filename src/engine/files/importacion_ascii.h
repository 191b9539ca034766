#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/constantes.h"
#include "core/estado_programa.h"
#include "core/progreso.h"
#include "core/tabla_apuestas.h"

namespace orbimalla {

// ASCII bet files: one bet per line, five numbers 1..50 in ascending order and two stars of the
// pool in force (1..11 by default, 1..12 under the 12 rule; the `estrellas` argument below),
// either as fourteen digits (separators "*", "-", ",", "+" and blanks are dropped) or as
// blank-separated items. The first line decides the layout for the whole file.

// At most this many bets are read from one file (every five-number combination of 50).
inline constexpr int32_t kLimiteImportacion = kMaximoCombinaciones;
// The caller is told the count read so far every this many bets.
inline constexpr int32_t kServicioImportacion = 8000;

// The line without "*", "-", ",", "+" and blanks.
std::string QuitarSeparadores(std::string_view linea);
// The line with "*", "+" and "-" turned into blanks (commas stay).
std::string SepararPorBlancos(std::string_view linea);
// True when the line holds no blank.
bool LineaSinBlancos(std::string_view linea);

enum class FormatoASCII { Catorce, Separado };

// The checks a bet line must pass, in the order they are made.
enum class FalloValidacion {
    Ninguno,
    MenosDe5,                // separated layout: fewer than five items
    NumeroFueraIntervalo,    // a number outside 1..50
    NumerosNoAscendentes,    // a number not above the one before it
    MenosDe7,                // separated layout: fewer than seven items
    EstrellaFueraIntervalo,  // a star outside the pool
};

// "Apuestas con números no en orden ascendente (Apuesta 17)" and the like.
std::string DetalleValidacion(FalloValidacion fallo, int32_t apuesta, int16_t idioma,
                              int estrellas = kEstrellas);

// Why an import stopped. A failed check has an empty `descripcion` and a `detalle`; any other
// failure (a field that is not a number, an unreadable file, no memory) has the system's
// description and an empty `detalle`.
struct ErrorImportacion {
    FalloValidacion fallo = FalloValidacion::Ninguno;
    int32_t apuesta = 0;  // the bet being read when it failed (0 when no bet was involved)
    int estrella = 0;     // the star refused by EstrellaFueraIntervalo
    std::string descripcion;
    std::string detalle;
};

// Message 1, " (", the description, " ", the detail, ")".
std::string MensajeErrorImportacion(const ErrorImportacion& error, int16_t idioma);
// True when the reading stopped at a star 12 while the pool in force has 11 stars: the file is
// one of the 12-star game, which the rules can be switched to before reading it again.
bool PideDoceEstrellas(const ErrorImportacion& error, int estrellas);

// Message 3, 2118760, message 4: shown once the limit has been read.
std::string MensajeLimiteImportacion(int16_t idioma);

// The bets of one file in file order, repeats kept. Both imports start from this.
struct LecturaASCII {
    enum class Estado { Completa, Error, Detenida };
    Estado estado = Estado::Completa;
    FormatoASCII formato = FormatoASCII::Catorce;
    TablaApuestas apuestas;                       // Leidas rows x 7 columns: numbers 1..5, stars 6..7
    int32_t leidas = 0;                           // bets accepted
    bool limiteAlcanzado = false;                 // reading stopped at kLimiteImportacion bets
    std::array<int32_t, kNumeros> VecesNumero{};  // [0] is number 1
    std::array<int32_t, kEstrellasMaximo> VecesEstrella{};  // [0] is star 1
    ErrorImportacion error;  // when estado is Error; nothing read is usable then
};

// Reads and checks every bet of the file. Line ends are CR LF, a lone CR or a lone LF. Lines
// shorter than 14 characters once normalised are skipped; the first bad bet ends the reading.
// Calls the progress every kServicioImportacion bets; Detener() there abandons the reading.
LecturaASCII LeerApuestasASCII(const std::filesystem::path& fichero, int16_t idioma,
                               Progreso& progreso = SinProgreso(), int estrellas = kEstrellas);
// The same over text already in memory.
LecturaASCII LeerApuestasASCIITexto(std::string_view contenido, int16_t idioma,
                                    Progreso& progreso = SinProgreso(), int estrellas = kEstrellas);

// The checker's import: every bet with its stars, repeats kept, in file order; the grid and the
// program's tables are not touched. Show MensajeLimiteImportacion when LimiteAlcanzado, message 6
// when nothing was read, MensajeErrorImportacion on Error.
inline LecturaASCII ImportarApuestasEscrutinio(const std::filesystem::path& fichero, int16_t idioma,
                                               Progreso& progreso = SinProgreso(),
                                               int estrellas = kEstrellas) {
    return LeerApuestasASCII(fichero, idioma, progreso, estrellas);
}

// The distinct five-number combinations of `apuestas` (rows 1..filas, numbers in columns 1..5),
// in lexicographic order, found through a flag per combination rank. Returns false when stopped.
struct SinRepetidas {
    TablaApuestas distintas;  // 5 columns
    int32_t repetidas = 0;
};
bool EliminarRepetidas(const TablaApuestas& apuestas, int32_t filas, SinRepetidas& salida,
                       Progreso& progreso = SinProgreso());

// The main window's import of a bet file as the base of the system.
struct ImportacionASCII {
    enum class Estado {
        Importada,    // bets read; apply them (after the star question, if any)
        SinApuestas,  // nothing read: message 6; the grid stays empty
        Error,        // MensajeError as an error box; nothing of the file stays
        Detenida,     // stopped by the caller; nothing of the file stays
    };
    Estado estado = Estado::SinApuestas;
    std::string mensajeError;
    ErrorImportacion error;  // why, when estado is Error

    // Shown as a warning when the limit was read (the import goes on with those bets).
    bool limiteAlcanzado = false;
    std::string avisoLimite;

    int32_t leidas = 0;  // m, every bet read, repeats included
    std::array<int32_t, kNumeros> VecesNumero{};
    std::array<int32_t, kEstrellasMaximo> VecesEstrella{};
    CombinacionBase marcadas;  // the numbers and stars that occur in the file

    // More than two different stars: the star type goes to "Secuential" and the user is asked.
    int16_t estrellasDistintas = 0;
    bool preguntarEstrellas = false;
    std::string preguntaEstrellas;

    int32_t distintas = 0;
    int32_t repetidas = 0;
    std::string avisoRepetidas;  // empty when there were no repeats

    TablaApuestas TablaImportadas;  // Distintas rows x 5, lexicographic order
};

ImportacionASCII ImportarFicheroASCII(const std::filesystem::path& fichero, int16_t idioma,
                                      Progreso& progreso = SinProgreso(), int estrellas = kEstrellas);
ImportacionASCII ImportarTextoASCII(std::string_view contenido, int16_t idioma,
                                    Progreso& progreso = SinProgreso(), int estrellas = kEstrellas);

// The question asked when the file uses more than two different stars.
std::string PreguntaEstrellasImportacion(int16_t estrellas, int16_t idioma);
// The warning after repeats were dropped.
std::string AvisoRepetidasImportacion(int32_t repetidas, int16_t idioma);

// Puts an accepted import into the program's state: the grid marks, n and NumerosBase,
// TablaImportadas, TablaReducidas (the combinations with stars 0), the counters of imported and
// reduced bets, the eliminated counts zeroed and the base marked as changed.
void AplicarImportacionASCII(EstadoPrograma& estado, ImportacionASCII&& importacion);
// What a failed, stopped or refused import leaves: grid cleared, no imported bets.
void DescartarImportacionASCII(EstadoPrograma& estado);

}  // namespace orbimalla
