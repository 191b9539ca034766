#include "platform/traducciones_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/constantes.h"

TraduccionesQt::TraduccionesQt() : traductor_(std::make_unique<QTranslator>()) {}

TraduccionesQt::~TraduccionesQt() {
    if (instalado_) QCoreApplication::removeTranslator(traductor_.get());
}

QStringList TraduccionesQt::Carpetas() {
    const QDir programa(QCoreApplication::applicationDirPath());
    QStringList r{QLibraryInfo::path(QLibraryInfo::TranslationsPath), programa.filePath("translations"),
                  programa.absolutePath()};
    r.removeDuplicates();
    return r;
}

bool TraduccionesQt::Aplicar(int16_t idioma) {
    if (instalado_) {
        QCoreApplication::removeTranslator(traductor_.get());
        instalado_ = false;
    }
    if (!orbimalla::EsEspanol(idioma)) return true;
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
