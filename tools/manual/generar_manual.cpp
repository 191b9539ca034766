// Build-time tool: renders the HTML sources of the user manual into one PDF, each source starting
// on a new page.   generar_manual <salida.pdf> <fuente.html>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

#include "orbimalla/version.h"

int main(int argc, char* argv[]) {
    // No display is needed at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: generar_manual <salida.pdf> <fuente.html>...\n");
        return 2;
    }
    // One document: the body of every source, each after a page break.
    const QRegularExpression cuerpo(
        QStringLiteral("<body[^>]*>(.*)</body>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    for (int i = 2; i < args.size(); ++i) {
        QFile fuente(args[i]);
        if (!fuente.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no se puede leer %s\n", qPrintable(args[i]));
            return 1;
        }
        const QString texto = QString::fromUtf8(fuente.readAll());
        const auto m = cuerpo.match(texto);
        if (i > 2) html += QStringLiteral("<div style=\"page-break-before: always\"></div>");
        html += m.hasMatch() ? m.captured(1) : texto;
    }
    html += QStringLiteral("</body></html>");
    html.replace(QStringLiteral("@VERSION@"), QString::fromLatin1(orbimalla::kVersionPrograma));

    QTextDocument doc;
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(10.5);
    doc.setDefaultFont(letra);
    doc.setHtml(html);
    // The pictures are named relative to the sources' folder (docs/manual), not to where the build
    // runs; they are loaded here, since printing lays out a copy of the document. A missing picture
    // is an error: the manual would show an empty frame in its place.
    const QDir carpeta = QFileInfo(args[2]).absoluteDir();
    const QRegularExpression imagen(QStringLiteral("<img[^>]*src=\"([^\"]+)\""),
                                    QRegularExpression::CaseInsensitiveOption);
    for (auto it = imagen.globalMatch(html); it.hasNext();) {
        const QString nombre = it.next().captured(1);
        const QImage dibujo(carpeta.filePath(nombre));
        if (dibujo.isNull()) {
            std::fprintf(stderr, "no se puede leer la imagen %s\n", qPrintable(carpeta.filePath(nombre)));
            return 1;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(nombre), dibujo);
    }

    QPdfWriter pdf(args[1]);
    pdf.setTitle(QStringLiteral("ORBIMALLA"));
    pdf.setCreator(QStringLiteral("ORBIMALLA"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    doc.print(&pdf);
    QFile hecho(args[1]);
    if (!hecho.exists() || hecho.size() == 0) {
        std::fprintf(stderr, "no se ha escrito %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
