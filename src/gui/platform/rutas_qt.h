#pragma once
// File names between Qt and the engine. QString holds UTF-16; the engine takes
// std::filesystem::path, which is UTF-16 on Windows and the system's bytes on POSIX. Going through
// a UTF-8 std::string would read the bytes in the ANSI code page on Windows.
#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>

inline std::filesystem::path RutaDesdeQString(const QString& ruta) {
#ifdef _WIN32
    return std::filesystem::path(ruta.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(ruta).toStdString());
#endif
}

// With Qt's own separator, "/": a path the engine joined on Windows has "\" where it joined.
inline QString QStringDesdeRuta(const std::filesystem::path& ruta) {
#ifdef _WIN32
    return QDir::fromNativeSeparators(QString::fromStdWString(ruta.native()));
#else
    return QFile::decodeName(QByteArray::fromStdString(ruta.native()));
#endif
}
