#include "bets/salida_apuestas_qt.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "bets/impresion_apuestas.h"
#include "comun/texto_idioma.h"
#include "files/base_xml.h"
#include "files/escritura_segura.h"
#include "files/fichero_apuestas.h"
#include "messages/catalogo_mensajes.h"
#include "platform/confirmacion_guardado.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_impresion.h"
#include "platform/rutas_qt.h"
#include "platform/trabajo.h"

SalidaApuestas::SalidaApuestas(QWidget* padre, const orbimalla::TablaApuestas& apuestas,
                               orbimalla::DatosImpresion datos, int16_t idioma, Ajustes* ajustes)
    : padre_(padre), apuestas_(apuestas), datos_(std::move(datos)), idioma_(idioma), ajustes_(ajustes) {}

QString SalidaApuestas::T(const char* espanol, const char* ingles) const {
    return ::Texto(idioma_, espanol, ingles);
}

// Named after the base, so that the bets of several bases can sit in one folder.
QString SalidaApuestas::NombrePropuesto(const char* extension) const {
    QString base = QFileInfo(QString::fromStdString(datos_.nombreBase)).completeBaseName();
    if (base.isEmpty() || QString::fromStdString(datos_.nombreBase) == orbimalla::kNombreBaseSinGuardar)
        base = T("apuestas", "bets");
    return base + "." + extension;
}

void SalidaApuestas::Fallo(const QString& razon) {
    CuadroMensaje::Mostrar(padre_,
                           QString::fromStdString(orbimalla::TextoMensaje(7, idioma_)) + " (" + razon + ")",
                           orbimalla::EstiloMensaje::Error);
}

bool SalidaApuestas::Escribir(const QString& ruta, const std::string& bytes) {
    const orbimalla::ResultadoEscritura r =
        orbimalla::EscribirFicheroSeguro(RutaDesdeQString(ruta), bytes, idioma_);
    if (!r.ok)
        Fallo(QString::fromStdString(r.descripcion));
    else
        ConfirmarGuardado(padre_, ruta, idioma_);
    return r.ok;
}

bool SalidaApuestas::Guardar() {
    DialogoFichero d;
    d.titulo = T("Guardar apuestas", "Save bets");
    d.clase = ClaseFichero::Apuestas;
    d.filtro =
        T("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros CSV (*.CSV)|*.CSV|Todos los archivos (*.*)|*.*|",
          "Files (*.TXT)|*.TXT|CSV Files (*.CSV)|*.CSV|All Files (*.*)|*.*|");
    d.nombre = NombrePropuesto("txt");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(padre_, d, ajustes_);
    if (ruta.isEmpty()) return false;
    // The name decides the layout, as on the command line; a name without extension follows the
    // filter the player chose.
    const QString extension = QFileInfo(ruta).suffix().toLower();
    const bool csv = extension == "csv" || (extension.isEmpty() && d.indiceFiltro == 2);
    if (csv) return Escribir(ruta, orbimalla::ApuestasComoCSV(apuestas_, idioma_));
    const orbimalla::TextoExportado t =
        orbimalla::ApuestasComoASCII(apuestas_, apuestas_.Filas(), {1, 2}, idioma_);
    if (!t.ok) {
        Fallo(QString::fromStdString(t.texto));
        return false;
    }
    return Escribir(ruta, t.texto);
}

ContenidoImpresion SalidaApuestas::Contenido() const {
    ContenidoImpresion c;
    for (const std::string& l : orbimalla::CabeceraImpresion(datos_, idioma_))
        c.cabecera << QString::fromStdString(l);
    c.apuestas = &apuestas_;
    c.boleto = T("Boleto %1", "Ticket %1");
    c.pagina = T("Página %1 de %2", "Page %1 of %2");
    return c;
}

namespace {

// How a PDF job ended: stopped, written, or failed with its reason.
struct PdfHecho {
    bool detenido = false;
    orbimalla::ResultadoEscritura escritura;
};

// The small modal window in front of a PDF job: its progress and a stop button. Escape or the
// window's close button stop the job too; the window closes when the job has ended.
class VentanaProgresoPdf : public QDialog {
  public:
    VentanaProgresoPdf(QWidget* padre, int16_t idioma) : QDialog(padre) {
        setObjectName("frmProgresoPdf");
        setWindowTitle(::Texto(idioma, "Guardando en PDF", "Saving as PDF"));
        setModal(true);
        auto* raiz = new QVBoxLayout(this);
        auto* rotulo =
            new QLabel(::Texto(idioma, "Preparando las páginas ...", "Laying out the pages ..."), this);
        rotulo->setObjectName("lblProgresoPdf");
        raiz->addWidget(rotulo);
        barra = new QProgressBar(this);
        barra->setObjectName("barProgresoPdf");
        barra->setRange(0, 100);
        barra->setMinimumWidth(320);
        raiz->addWidget(barra);
        detener = new QPushButton(::Texto(idioma, "&Detener", "&Stop"), this);
        detener->setObjectName("cmdDetenerPdf");
        detener->setAutoDefault(false);
        raiz->addWidget(detener, 0, Qt::AlignRight);
        connect(detener, &QPushButton::clicked, this, [this] {
            detener->setEnabled(false);
            trabajo.Detener();
        });
        trabajo.alAvance = [this](int v) { barra->setValue(v); };
    }
    void reject() override {
        if (trabajo.EnCurso())
            detener->click();
        else
            QDialog::reject();
    }

    QProgressBar* barra;
    QPushButton* detener;
    Trabajo trabajo;
};

}  // namespace

bool SalidaApuestas::GuardarPdf() {
    DialogoFichero d;
    d.titulo = T("Guardar apuestas en PDF", "Save bets as PDF");
    d.clase = ClaseFichero::Informes;
    d.filtro = T("Documentos PDF (*.PDF)|*.PDF|Todos los archivos (*.*)|*.*|",
                 "PDF Files (*.PDF)|*.PDF|All Files (*.*)|*.*|");
    d.nombre = NombrePropuesto("pdf");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(padre_, d, ajustes_);
    if (ruta.isEmpty()) return false;

    // A large system makes thousands of pages: they are drawn on a worker thread, from a copy of
    // the bets (the window behind may change its own while this runs), in memory first and then
    // written like every other file, so that a failure or a stop leaves no half PDF.
    auto apuestas = std::make_shared<const orbimalla::TablaApuestas>(apuestas_);
    ContenidoImpresion contenido = Contenido();
    contenido.apuestas = nullptr;
    const QString titulo = T("Apuestas del sistema", "Bets of the system");
    const auto destino = RutaDesdeQString(ruta);
    const int16_t idioma = idioma_;

    VentanaProgresoPdf ventana(padre_, idioma_);
    std::optional<PdfHecho> hecho;
    std::optional<FalloTrabajo> fallo;
    ventana.trabajo.Iniciar<PdfHecho>(
        [apuestas, contenido, titulo, destino, idioma](Trabajo& t) {
            ContenidoImpresion c = contenido;
            c.apuestas = apuestas.get();
            QBuffer memoria;
            memoria.open(QIODevice::WriteOnly);
            PdfHecho h;
            QString error;
            bool pintado;
            {
                QPdfWriter pdf(&memoria);
                pdf.setTitle(titulo);
                pdf.setCreator(QStringLiteral("ORBIMALLA"));
                pintado = ImprimirEn(pdf, c, &error, &t.Progreso());
            }
            if (t.Detenido()) {
                h.detenido = true;
            } else if (!pintado) {
                h.escritura = {false, error.toStdString()};
            } else {
                const QByteArray& bytes = memoria.data();
                h.escritura = orbimalla::EscribirFicheroSeguro(
                    destino, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    idioma);
            }
            return h;
        },
        [&](PdfHecho&& h) {
            hecho = std::move(h);
            ventana.accept();
        },
        [&](const FalloTrabajo& f) {
            fallo = f;
            ventana.accept();
        });
    ventana.exec();
    // Closed by the program while the job ran (it is quitting): stop and wait, nothing written.
    if (ventana.trabajo.EnCurso()) ventana.trabajo.DetenerYEsperar();

    if (fallo) {
        Fallo(QString::fromStdString(fallo->Descripcion(idioma_)));
        return false;
    }
    if (!hecho || hecho->detenido) {
        CuadroMensaje::Mostrar(padre_,
                               T("Detenido: no se ha guardado el PDF (", "Stopped: the PDF was not saved (") +
                                   QDir::toNativeSeparators(ruta) + ")",
                               orbimalla::EstiloMensaje::Informacion);
        return false;
    }
    if (!hecho->escritura.ok) {
        Fallo(QString::fromStdString(hecho->escritura.descripcion));
        return false;
    }
    ConfirmarGuardado(padre_, ruta, idioma_);
    return true;
}

bool SalidaApuestas::Imprimir() {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(T("Apuestas del sistema", "Bets of the system"));
    if (!ServicioImpresion::ElegirImpresora(padre_, impresora, T("Imprimir apuestas", "Print bets")))
        return false;
    QString error;
    if (!ImprimirEn(impresora, Contenido(), &error)) {
        CuadroMensaje::Mostrar(padre_, T("No se ha podido imprimir (", "Could not print (") + error + ")",
                               orbimalla::EstiloMensaje::Error);
        return false;
    }
    return true;
}
