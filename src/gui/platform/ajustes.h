#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <span>

#include "core/reglas_juego.h"
#include "odds/rendimiento.h"

class QSettings;

// The kinds of file the dialogs keep a folder of their own for: importing draws must not move
// where the next base opens.
enum class ClaseFichero { General, Bases, Apuestas, Sorteos, Informes };

// The settings of this installation, kept in an INI file in the user's standard configuration
// folder ("<config>/ORBIMALLA/orbimalla.ini"). Every key and its default live in one table
// (`Definiciones`), so the README, the defaults and the readers cannot drift apart. A value that is
// missing or unusable reads as its default.
//
// Tests and tools build one on a file of their own with the constructor taking a path.
class Ajustes {
  public:
    // One row of the table of keys.
    struct Definicion {
        const char* clave;         // INI key, "Group/Name"
        const char* descripcion;   // what it is for
        QVariant (*porDefecto)();  // computed: some defaults depend on the user's folders
    };

    static constexpr int kTiempoEsperaPorDefectoMs = 30000;

    // The installation's settings file in the standard configuration location.
    Ajustes();
    // A settings file of the caller's choice (tests, portable installs).
    explicit Ajustes(const QString& rutaFichero);
    ~Ajustes();
    Ajustes(const Ajustes&) = delete;
    Ajustes& operator=(const Ajustes&) = delete;

    static std::span<const Definicion> Definiciones();
    // Where the standard settings file is.
    static QString RutaPorDefecto();

    QString RutaFichero() const;

    // The player's agency receptor number, compared exactly with the registry's `numero`.
    QString NumeroReceptor() const;
    void FijarNumeroReceptor(const QString& numero);

    // Web address of the agency registry file "registroszolbek.xml".
    QString DireccionRegistro() const;
    void FijarDireccionRegistro(const QString& direccion);

    // Longest wait, in milliseconds, for one HTTP transfer of the portal exchange.
    int TiempoEsperaHttpMs() const;
    void FijarTiempoEsperaHttpMs(int ms);

    // Folder where the text reports are written. Not created by reading it: call
    // PrepararCarpetaInformes before writing there.
    QString CarpetaInformes() const;
    void FijarCarpetaInformes(const QString& carpeta);
    // Creates the reports folder when it is missing. Returns false (and a description in
    // `error` when given) if it does not exist and cannot be created.
    bool PrepararCarpetaInformes(QString* error = nullptr) const;

    // Folder of the file last chosen in a file dialog, where the next one opens. Not a
    // preference: the dialogs keep it up to date. The documents folder until one is chosen.
    QString UltimaCarpeta() const;
    void FijarUltimaCarpeta(const QString& carpeta);
    // The same for one kind of file. A kind never chosen yet follows the last folder of any kind
    // (reports and PDF: the reports folder, when it exists). Fixing a kind's folder also makes it
    // the last folder of any kind.
    QString UltimaCarpeta(ClaseFichero clase) const;
    void FijarUltimaCarpeta(const QString& carpeta, ClaseFichero clase);

    // The language of the program's texts at the last switch (1 Spanish, 2 English); Spanish
    // when never chosen or unreadable.
    int16_t Idioma() const;
    void FijarIdioma(int16_t idioma);

    // --- Checks of typed values, the same rules the readers above apply -------------------------
    // Each answers an empty text when `texto` is usable for its key, else why not (in `idioma`).
    // An empty text is usable where the key has a default (it then reads as that default).
    static QString ErrorDireccionRegistro(const QString& texto, int16_t idioma);
    static QString ErrorTiempoEsperaHttpMs(const QString& texto, int16_t idioma);
    static QString ErrorCarpetaInformes(const QString& texto, int16_t idioma);

    // The first setting the portal submission cannot do without that is not set: the receptor
    // number, or a registry address other than the documented example. Null when none.
    const char* FaltaParaPortal() const;

    // The game rules: the star pool (Juego/Estrellas, 11 or 12) and the price of a bet
    // (Juego/PrecioApuesta, a decimal amount such as 2.50 or 2,50). Each unusable value reads as
    // its default on its own.
    orbimalla::ReglasJuego Reglas() const;
    void FijarReglas(const orbimalla::ReglasJuego& reglas);

    // The prize of each tier for the expected return (Juego/Premios: one "5+2 17000000.00" entry a
    // tier). A missing or unreadable value reads as the published averages; a tier not named keeps
    // its average.
    orbimalla::TablaPremios Premios() const;
    void FijarPremios(const orbimalla::TablaPremios& premios);

    // Writes pending changes to the file now (QSettings also does it on destruction).
    void Sincronizar();

  private:
    QVariant Valor(const char* clave) const;
    void Fijar(const char* clave, const QVariant& valor);

    std::unique_ptr<QSettings> s_;
};

// Keys of the table, for callers that list or document them.
namespace clave_ajuste {
inline constexpr const char* kNumeroReceptor = "Portal/NumeroReceptor";
inline constexpr const char* kDireccionRegistro = "Portal/DireccionRegistro";
inline constexpr const char* kTiempoEsperaHttpMs = "Portal/TiempoEsperaHttpMs";
inline constexpr const char* kCarpetaInformes = "Informes/Carpeta";
inline constexpr const char* kUltimaCarpeta = "Dialogos/UltimaCarpeta";
inline constexpr const char* kCarpetaBases = "Dialogos/CarpetaBases";
inline constexpr const char* kCarpetaApuestas = "Dialogos/CarpetaApuestas";
inline constexpr const char* kCarpetaSorteos = "Dialogos/CarpetaSorteos";
inline constexpr const char* kCarpetaDocumentos = "Dialogos/CarpetaDocumentos";
inline constexpr const char* kIdioma = "Interfaz/Idioma";
inline constexpr const char* kEstrellasJuego = "Juego/Estrellas";
inline constexpr const char* kPrecioApuesta = "Juego/PrecioApuesta";
inline constexpr const char* kPremios = "Juego/Premios";
}  // namespace clave_ajuste
