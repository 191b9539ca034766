#include "platform/ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/constantes.h"

namespace {

// The registry's documented default. It names no real host: each installation sets the address
// its maker publishes (see README).
constexpr const char* kRegistroPorDefecto = "https://orbimalla.example/zolbek/registroszolbek.xml";
constexpr int kTiempoEsperaPorDefectoMs = Ajustes::kTiempoEsperaPorDefectoMs;

QString CarpetaDocumentos() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QDir::homePath() : documentos;
}

QString CarpetaInformesPorDefecto() {
    return QDir(CarpetaDocumentos()).filePath("ORBIMALLA");
}

const std::array<Ajustes::Definicion, 13> kDefiniciones{{
    {clave_ajuste::kNumeroReceptor, "Receptor number of the player's lottery agency",
     [] { return QVariant(QString()); }},
    {clave_ajuste::kDireccionRegistro, "Web address of the agency registry file registroszolbek.xml",
     [] { return QVariant(QString(kRegistroPorDefecto)); }},
    {clave_ajuste::kTiempoEsperaHttpMs, "Longest wait for one HTTP transfer of the portal exchange, in ms",
     [] { return QVariant(kTiempoEsperaPorDefectoMs); }},
    {clave_ajuste::kCarpetaInformes, "Folder where the text reports are written",
     [] { return QVariant(CarpetaInformesPorDefecto()); }},
    {clave_ajuste::kUltimaCarpeta, "Folder of the file last chosen in a file dialog (kept by the program)",
     [] { return QVariant(CarpetaDocumentos()); }},
    {clave_ajuste::kCarpetaBases, "Folder of the base file last chosen (kept by the program)",
     [] { return QVariant(QString()); }},
    {clave_ajuste::kCarpetaApuestas, "Folder of the bet file last chosen (kept by the program)",
     [] { return QVariant(QString()); }},
    {clave_ajuste::kCarpetaSorteos, "Folder of the draw file last chosen (kept by the program)",
     [] { return QVariant(QString()); }},
    {clave_ajuste::kCarpetaDocumentos, "Folder of the report or PDF last saved (kept by the program)",
     [] { return QVariant(QString()); }},
    {clave_ajuste::kIdioma, "Language of the program at the last switch: 1 Spanish, 2 English",
     [] { return QVariant(int{orbimalla::kEspanol}); }},
    {clave_ajuste::kEstrellasJuego, "Star pool of the game: 11 or 12",
     [] { return QVariant(orbimalla::kEstrellas); }},
    {clave_ajuste::kPrecioApuesta, "Price of one bet (a decimal amount)",
     [] { return QVariant(QString("2.00")); }},
    {clave_ajuste::kPremios, "Prize of each tier for the expected return: \"5+2 17000000.00\" entries",
     [] {
         return QVariant(QString::fromStdString(orbimalla::TextoTablaPremios(orbimalla::PremiosPorDefecto()))
                             .trimmed()
                             .split('\n'));
     }},
}};

const Ajustes::Definicion& Buscar(const char* clave) {
    for (const auto& d : kDefiniciones)
        if (std::strcmp(d.clave, clave) == 0) return d;
    // Every caller passes one of the constants above; reaching this is a programming error.
    std::abort();
}

}  // namespace

Ajustes::Ajustes() : Ajustes(RutaPorDefecto()) {}

Ajustes::Ajustes(const QString& rutaFichero)
    : s_(std::make_unique<QSettings>(rutaFichero, QSettings::IniFormat)) {}

Ajustes::~Ajustes() = default;

std::span<const Ajustes::Definicion> Ajustes::Definiciones() {
    return kDefiniciones;
}

QString Ajustes::RutaPorDefecto() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath("ORBIMALLA/orbimalla.ini");
}

QString Ajustes::RutaFichero() const {
    return s_->fileName();
}

QVariant Ajustes::Valor(const char* clave) const {
    const QVariant v = s_->value(clave);
    return v.isValid() ? v : Buscar(clave).porDefecto();
}

void Ajustes::Fijar(const char* clave, const QVariant& valor) {
    s_->setValue(clave, valor);
}

QString Ajustes::NumeroReceptor() const {
    return Valor(clave_ajuste::kNumeroReceptor).toString();
}
void Ajustes::FijarNumeroReceptor(const QString& numero) {
    Fijar(clave_ajuste::kNumeroReceptor, numero);
}

QString Ajustes::DireccionRegistro() const {
    const QString d = Valor(clave_ajuste::kDireccionRegistro).toString().trimmed();
    return d.isEmpty() ? QString(kRegistroPorDefecto) : d;
}
void Ajustes::FijarDireccionRegistro(const QString& direccion) {
    Fijar(clave_ajuste::kDireccionRegistro, direccion);
}

namespace {

// Zero or a negative value would mean "wait forever": the exchange must never hang.
std::optional<int> LeerTiempoEspera(const QVariant& v) {
    bool ok = false;
    const int ms = v.toInt(&ok);
    return ok && ms > 0 ? std::optional<int>(ms) : std::nullopt;
}

QString T(int16_t idioma, const char* espanol, const char* ingles) {
    return QString::fromUtf8(orbimalla::EsEspanol(idioma) ? espanol : ingles);
}

}  // namespace

int Ajustes::TiempoEsperaHttpMs() const {
    return LeerTiempoEspera(Valor(clave_ajuste::kTiempoEsperaHttpMs)).value_or(kTiempoEsperaPorDefectoMs);
}
void Ajustes::FijarTiempoEsperaHttpMs(int ms) {
    Fijar(clave_ajuste::kTiempoEsperaHttpMs, ms);
}

QString Ajustes::CarpetaInformes() const {
    const QString c = Valor(clave_ajuste::kCarpetaInformes).toString().trimmed();
    return c.isEmpty() ? CarpetaInformesPorDefecto() : QDir::cleanPath(c);
}
void Ajustes::FijarCarpetaInformes(const QString& carpeta) {
    Fijar(clave_ajuste::kCarpetaInformes, carpeta);
}

bool Ajustes::PrepararCarpetaInformes(QString* error) const {
    const QString carpeta = CarpetaInformes();
    if (QDir(carpeta).exists() || QDir().mkpath(carpeta)) return true;
    if (error) *error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(carpeta));
    return false;
}

QString Ajustes::UltimaCarpeta() const {
    const QString c = Valor(clave_ajuste::kUltimaCarpeta).toString().trimmed();
    return c.isEmpty() ? CarpetaDocumentos() : QDir::cleanPath(c);
}
void Ajustes::FijarUltimaCarpeta(const QString& carpeta) {
    Fijar(clave_ajuste::kUltimaCarpeta, carpeta);
}

namespace {

const char* ClaveCarpeta(ClaseFichero clase) {
    switch (clase) {
        case ClaseFichero::Bases:
            return clave_ajuste::kCarpetaBases;
        case ClaseFichero::Apuestas:
            return clave_ajuste::kCarpetaApuestas;
        case ClaseFichero::Sorteos:
            return clave_ajuste::kCarpetaSorteos;
        case ClaseFichero::Informes:
            return clave_ajuste::kCarpetaDocumentos;
        case ClaseFichero::General:
            break;
    }
    return clave_ajuste::kUltimaCarpeta;
}

}  // namespace

QString Ajustes::UltimaCarpeta(ClaseFichero clase) const {
    const QString c = Valor(ClaveCarpeta(clase)).toString().trimmed();
    if (!c.isEmpty()) return QDir::cleanPath(c);
    if (clase == ClaseFichero::Informes && QFileInfo(CarpetaInformes()).isDir()) return CarpetaInformes();
    return UltimaCarpeta();
}
void Ajustes::FijarUltimaCarpeta(const QString& carpeta, ClaseFichero clase) {
    Fijar(ClaveCarpeta(clase), carpeta);
    if (clase != ClaseFichero::General) FijarUltimaCarpeta(carpeta);
}

int16_t Ajustes::Idioma() const {
    bool ok = false;
    const int idioma = Valor(clave_ajuste::kIdioma).toInt(&ok);
    return ok && idioma == orbimalla::kIngles ? orbimalla::kIngles : orbimalla::kEspanol;
}
void Ajustes::FijarIdioma(int16_t idioma) {
    Fijar(clave_ajuste::kIdioma, int{idioma});
}

QString Ajustes::ErrorDireccionRegistro(const QString& texto, int16_t idioma) {
    const QString d = texto.trimmed();
    if (d.isEmpty()) return {};
    const QUrl url(d, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        return T(idioma, "La dirección del registro ha de ser una dirección web http:// o https://",
                 "The registry address must be an http:// or https:// web address");
    return {};
}

QString Ajustes::ErrorTiempoEsperaHttpMs(const QString& texto, int16_t idioma) {
    if (texto.trimmed().isEmpty()) return {};
    if (!LeerTiempoEspera(QVariant(texto.trimmed())))
        return T(idioma, "El tiempo de espera ha de ser un número entero de milisegundos mayor que 0",
                 "The time-out must be a whole number of milliseconds above 0");
    return {};
}

QString Ajustes::ErrorCarpetaInformes(const QString& texto, int16_t idioma) {
    const QString c = texto.trimmed();
    if (c.isEmpty()) return {};
    if (QFileInfo::exists(c) && !QFileInfo(c).isDir())
        return T(idioma, "La ruta de los informes no es una carpeta", "The reports path is not a folder");
    if (QDir::isRelativePath(c))
        return T(idioma, "La carpeta de los informes ha de ser una ruta completa",
                 "The reports folder must be a full path");
    return {};
}

const char* Ajustes::FaltaParaPortal() const {
    if (NumeroReceptor().trimmed().isEmpty()) return clave_ajuste::kNumeroReceptor;
    if (DireccionRegistro() == kRegistroPorDefecto) return clave_ajuste::kDireccionRegistro;
    return nullptr;
}

orbimalla::ReglasJuego Ajustes::Reglas() const {
    orbimalla::ReglasJuego r;
    bool ok = false;
    const int estrellas = Valor(clave_ajuste::kEstrellasJuego).toInt(&ok);
    if (ok && orbimalla::PoolEstrellasValido(estrellas)) r.Estrellas = estrellas;
    const QString precio = Valor(clave_ajuste::kPrecioApuesta).toString();
    if (const auto centimos = orbimalla::LeerPrecioApuesta(precio.toStdString()))
        r.precioCentimos = *centimos;
    return r;
}
void Ajustes::FijarReglas(const orbimalla::ReglasJuego& reglas) {
    Fijar(clave_ajuste::kEstrellasJuego, reglas.Estrellas);
    // Written with a point whatever the locale, so the file reads the same everywhere.
    Fijar(clave_ajuste::kPrecioApuesta, QString::fromStdString(orbimalla::FormatoPrecioApuesta(
                                            reglas.precioCentimos, orbimalla::SeparadoresC())));
}

orbimalla::TablaPremios Ajustes::Premios() const {
    const orbimalla::TablaPremios porDefecto = orbimalla::PremiosPorDefecto();
    const QString texto = Valor(clave_ajuste::kPremios).toStringList().join('\n');
    const auto l = orbimalla::LeerTablaPremios(texto.toStdString(), porDefecto, orbimalla::kIngles);
    return l.ok ? l.premios : porDefecto;
}

void Ajustes::FijarPremios(const orbimalla::TablaPremios& premios) {
    Fijar(clave_ajuste::kPremios,
          QString::fromStdString(orbimalla::TextoTablaPremios(premios)).trimmed().split('\n'));
}

void Ajustes::Sincronizar() {
    s_->sync();
}
