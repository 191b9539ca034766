#include "platform/traducciones_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/constantes.h"

namespace {

// Texts the toolkit shows that its Spanish catalogue lacks: the kinds of entry in the file
// dialogs' list ("Folder" beside every folder).
class TraductorComplementario : public QTranslator {
  public:
    QString translate(const char* contexto, const char* texto, const char* /*desambiguacion*/,
                      int /*n*/) const override {
        static const struct {
            const char* contexto;
            const char* ingles;
            const char* espanol;
        } kTextos[] = {
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
            {"QAbstractFileIconProvider", "File Folder", "Carpeta de archivos"},
            {"QAbstractFileIconProvider", "Drive", "Unidad"},
            {"QAbstractFileIconProvider", "File", "Archivo"},
            {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
            {"QAbstractFileIconProvider", "Alias", "Alias"},
            {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
        };
        for (const auto& t : kTextos)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(texto, t.ingles) == 0)
                return QString::fromUtf8(t.espanol);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

TraduccionesQt::TraduccionesQt()
    : traductor_(std::make_unique<QTranslator>()),
      complemento_(std::make_unique<TraductorComplementario>()) {}

TraduccionesQt::~TraduccionesQt() {
    Quitar();
}

void TraduccionesQt::Quitar() {
    if (instalado_) QCoreApplication::removeTranslator(traductor_.get());
    if (complementoInstalado_) QCoreApplication::removeTranslator(complemento_.get());
    instalado_ = complementoInstalado_ = false;
}

QLocale TraduccionesQt::Local(int16_t idioma) {
    // The user's own country when the system speaks that language (its separators and date
    // order), otherwise the language's usual one.
    const QLocale sistema = QLocale::system();
    if (orbimalla::EsEspanol(idioma))
        return sistema.language() == QLocale::Spanish ? sistema : QLocale(QLocale::Spanish, QLocale::Spain);
    return sistema.language() == QLocale::English ? sistema
                                                  : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QStringList TraduccionesQt::Carpetas() {
    const QDir programa(QCoreApplication::applicationDirPath());
    QStringList r{QLibraryInfo::path(QLibraryInfo::TranslationsPath), programa.filePath("translations"),
                  programa.absolutePath()};
    r.removeDuplicates();
    return r;
}

bool TraduccionesQt::Aplicar(int16_t idioma) {
    Quitar();
    QLocale::setDefault(Local(idioma));
    if (!orbimalla::EsEspanol(idioma)) return true;
    complementoInstalado_ = QCoreApplication::installTranslator(complemento_.get());
    // "qtbase" is the catalogue of the system's Qt packages; a deployed copy merges the modules it
    // needs into one "qt" catalogue.
    for (const QString& carpeta : Carpetas()) {
        for (const char* nombre : {"qtbase_es", "qt_es"}) {
            if (traductor_->load(QString::fromLatin1(nombre), carpeta)) {
                instalado_ = QCoreApplication::installTranslator(traductor_.get());
                return instalado_;
            }
        }
    }
    return false;
}

QString TraduccionesQt::Fichero() const {
    return instalado_ ? traductor_->filePath() : QString();
}
