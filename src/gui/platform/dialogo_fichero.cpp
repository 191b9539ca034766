#include "platform/dialogo_fichero.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>
#include <QRegularExpression>
#include <memory>

#include "platform/ajustes.h"

namespace {

struct EstadoPruebas {
    QQueue<QString> rutas;
    QList<ServicioDialogos::Registro> mostrados;
};

EstadoPruebas& Pruebas() {
    static EstadoPruebas e;
    return e;
}

QString MostrarDialogo(QWidget* padre, DialogoFichero& d, bool guardar, const QString& carpeta) {
    const QStringList filtros = FiltrosDialogo(d.filtro);
    QFileDialog dialogo(padre, d.titulo);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setNameFilters(filtros);
    if (d.indiceFiltro >= 1 && d.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros[d.indiceFiltro - 1]);
    if (guardar) {
        // Added by the dialog itself, before it asks about overwriting, so the question is about
        // the file that will really be written.
        dialogo.setDefaultSuffix(SufijoPorDefecto(d.filtro, d.indiceFiltro));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                         [&dialogo, &d, filtros](const QString& elegido) {
                             dialogo.setDefaultSuffix(
                                 SufijoPorDefecto(d.filtro, static_cast<int>(filtros.indexOf(elegido)) + 1));
                         });
    }
    if (!carpeta.isEmpty()) dialogo.setDirectory(carpeta);
    if (!d.nombre.isEmpty())
        dialogo.selectFile(carpeta.isEmpty() ? d.nombre : QDir(carpeta).filePath(d.nombre));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    const int elegido = filtros.indexOf(dialogo.selectedNameFilter());
    if (elegido >= 0) d.indiceFiltro = elegido + 1;
    return dialogo.selectedFiles().first().trimmed();
}

// The caller's folder when it still exists, else the last one used for that kind of file, else
// the toolkit's choice.
QString CarpetaInicial(const DialogoFichero& d, const Ajustes& ajustes) {
    if (!d.carpeta.isEmpty() && QFileInfo(d.carpeta).isDir()) return QDir::cleanPath(d.carpeta);
    const QString ultima = ajustes.UltimaCarpeta(d.clase);
    return !ultima.isEmpty() && QFileInfo(ultima).isDir() ? ultima : QString();
}

QString Mostrar(QWidget* padre, DialogoFichero& d, bool guardar, Ajustes* ajustes) {
    std::unique_ptr<Ajustes> propios;
    if (!ajustes) ajustes = (propios = std::make_unique<Ajustes>()).get();
    const QString carpeta = CarpetaInicial(d, *ajustes);
    QString ruta = [&]() -> QString {
        auto& p = Pruebas();
        p.mostrados.append({guardar, d.titulo, d.filtro, d.nombre, carpeta});
        if (!p.rutas.isEmpty()) return p.rutas.dequeue().trimmed();
        return MostrarDialogo(padre, d, guardar, carpeta);
    }();
    // Whatever answered (a platform dialog may ignore the default suffix), a saved file carries
    // the extension of its type.
    if (guardar && !ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) {
        const QString sufijo = SufijoPorDefecto(d.filtro, d.indiceFiltro);
        if (!sufijo.isEmpty()) ruta += (ruta.endsWith('.') ? QString() : QStringLiteral(".")) + sufijo;
    }
    if (!ruta.isEmpty()) {
        ajustes->FijarUltimaCarpeta(QFileInfo(ruta).absolutePath(), d.clase);
        ajustes->Sincronizar();
    }
    return ruta;
}

}  // namespace

QString SufijoPorDefecto(const QString& filtro, int indiceFiltro) {
    const QStringList partes = filtro.split('|');
    const int i = 2 * (indiceFiltro - 1) + 1;
    if (indiceFiltro < 1 || i >= partes.size()) return {};
    const QString patron = partes[i].split(';', Qt::SkipEmptyParts).value(0).trimmed();
    static const QRegularExpression extension(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch m = extension.match(patron);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QStringList FiltrosDialogo(const QString& filtro) {
    QStringList partes = filtro.split('|');
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        QStringList patrones;
        for (const QString& p : partes[i + 1].split(';', Qt::SkipEmptyParts)) {
            for (const QString& v : {p.trimmed(), p.trimmed().toLower(), p.trimmed().toUpper()})
                if (!patrones.contains(v)) patrones << v;
        }
        // The description usually names its pattern in brackets already; the toolkit reads the
        // patterns from the last brackets, so they are replaced by the full list.
        descripcion.remove(QRegularExpression("\\s*\\([^()]*\\)\\s*$"));
        r << QString("%1 (%2)").arg(descripcion, patrones.join(' '));
    }
    return r;
}

QString ServicioDialogos::MostrarDialogoAbrir(QWidget* padre, DialogoFichero& d, Ajustes* ajustes) {
    return Mostrar(padre, d, false, ajustes);
}

QString ServicioDialogos::MostrarDialogoGuardar(QWidget* padre, DialogoFichero& d, Ajustes* ajustes) {
    return Mostrar(padre, d, true, ajustes);
}

QString ServicioDialogos::MostrarDialogoCarpeta(QWidget* padre, const QString& titulo,
                                                const QString& inicial) {
    auto& p = Pruebas();
    const QString carpeta = QFileInfo(inicial).isDir() ? inicial : QString();
    p.mostrados.append({false, titulo, QString(), QString(), carpeta});
    if (!p.rutas.isEmpty()) return p.rutas.dequeue().trimmed();
    return QFileDialog::getExistingDirectory(padre, titulo, carpeta).trimmed();
}

void ServicioDialogos::EncolarRuta(const QString& ruta) {
    Pruebas().rutas.enqueue(ruta);
}

void ServicioDialogos::Restablecer() {
    Pruebas().rutas.clear();
    Pruebas().mostrados.clear();
}

const QList<ServicioDialogos::Registro>& ServicioDialogos::Mostrados() {
    return Pruebas().mostrados;
}
