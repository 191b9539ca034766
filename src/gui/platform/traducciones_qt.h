#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QTranslator;

// The toolkit's own texts (the Yes/No/OK/Cancel buttons, the file dialogs, the network errors)
// and the number and date formats (QLocale's default, which every format of the program reads)
// in the program's language. English is the toolkit's own language; Spanish comes from the
// catalogue that Qt ships ("qtbase_es.qm"), found where the system keeps Qt's translations or,
// in a copy deployed with the program, in its "translations" folder or next to it.
//
// The owner (the main window) calls Aplicar on every language switch; the catalogue is
// installed on the application while this object lives, and every open window retranslates the
// toolkit's texts it shows.
class TraduccionesQt {
  public:
    TraduccionesQt();
    ~TraduccionesQt();
    TraduccionesQt(const TraduccionesQt&) = delete;
    TraduccionesQt& operator=(const TraduccionesQt&) = delete;

    // Installs the catalogue of `idioma` (removes any for English) and makes its locale the
    // default one. False when a Spanish catalogue was asked for and none was found: the toolkit's
    // texts then stay English.
    bool Aplicar(int16_t idioma);

    // The locale of `idioma`: the system's when it speaks that language, else Spain's or the
    // United Kingdom's.
    static QLocale Local(int16_t idioma);

    // The file the Spanish catalogue was loaded from, empty while none is installed.
    QString Fichero() const;

    // The folders searched, in order.
    static QStringList Carpetas();

  private:
    void Quitar();

    std::unique_ptr<QTranslator> traductor_;
    std::unique_ptr<QTranslator> complemento_;
    bool instalado_ = false;
    bool complementoInstalado_ = false;
};
