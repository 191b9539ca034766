#include "platform/ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/constantes.h"

namespace {

// The registry's documented default. It names no real host: each installation sets the address
// its maker publishes (see README).
constexpr const char* kRegistroPorDefecto = "https://orbimalla.example/zolbek/registroszolbek.xml";
constexpr int kTiempoEsperaPorDefectoMs = 30000;

QString CarpetaDocumentos() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QDir::homePath() : documentos;
}

QString CarpetaInformesPorDefecto() {
    return QDir(CarpetaDocumentos()).filePath("ORBIMALLA");
}

const std::array<Ajustes::Definicion, 6> kDefiniciones{{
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
    {clave_ajuste::kIdioma, "Language of the program at the last switch: 1 Spanish, 2 English",
     [] { return QVariant(int{orbimalla::kEspanol}); }},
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

int Ajustes::TiempoEsperaHttpMs() const {
    bool ok = false;
    const int ms = Valor(clave_ajuste::kTiempoEsperaHttpMs).toInt(&ok);
    // Zero or a negative value would mean "wait forever": the exchange must never hang.
    return ok && ms > 0 ? ms : kTiempoEsperaPorDefectoMs;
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

int16_t Ajustes::Idioma() const {
    bool ok = false;
    const int idioma = Valor(clave_ajuste::kIdioma).toInt(&ok);
    return ok && idioma == orbimalla::kIngles ? orbimalla::kIngles : orbimalla::kEspanol;
}
void Ajustes::FijarIdioma(int16_t idioma) {
    Fijar(clave_ajuste::kIdioma, int{idioma});
}

void Ajustes::Sincronizar() {
    s_->sync();
}
