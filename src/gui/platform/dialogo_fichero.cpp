#include "platform/dialogo_fichero.h"

#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>

namespace {

struct EstadoPruebas {
    QQueue<QString> rutas;
    QList<ServicioDialogos::Registro> mostrados;
};

EstadoPruebas& Pruebas() {
    static EstadoPruebas e;
    return e;
}

QString Mostrar(QWidget* padre, DialogoFichero& d, bool guardar) {
    auto& p = Pruebas();
    p.mostrados.append({guardar, d.titulo, d.filtro, d.nombre});
    if (!p.rutas.isEmpty()) return p.rutas.dequeue().trimmed();

    const QStringList filtros = FiltrosDialogo(d.filtro);
    QFileDialog dialogo(padre, d.titulo);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setNameFilters(filtros);
    if (d.indiceFiltro >= 1 && d.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros[d.indiceFiltro - 1]);
    if (!d.nombre.isEmpty()) dialogo.selectFile(d.nombre);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    const int elegido = filtros.indexOf(dialogo.selectedNameFilter());
    if (elegido >= 0) d.indiceFiltro = elegido + 1;
    return dialogo.selectedFiles().first().trimmed();
}

}  // namespace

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

QString ServicioDialogos::MostrarDialogoAbrir(QWidget* padre, DialogoFichero& d) {
    return Mostrar(padre, d, false);
}

QString ServicioDialogos::MostrarDialogoGuardar(QWidget* padre, DialogoFichero& d) {
    return Mostrar(padre, d, true);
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
