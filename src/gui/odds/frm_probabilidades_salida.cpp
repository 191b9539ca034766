// frmProbabilidades: the bar chart, the text report and the PDF.
#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "charts/grafico_barras.h"
#include "files/escritura_segura.h"
#include "odds/frm_probabilidades.h"
#include "odds/informe_probabilidades.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/dialogo_fichero.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

namespace {
constexpr const char* kNombreInforme = "ORBIMA_PROBABILIDADES.txt";
}

// The draws of the tiers run from a handful to millions: only a logarithmic axis shows them all.
void frmProbabilidades::ActualizarGrafico() {
    QStringList categorias;
    QList<double> valores;
    for (int i = 0; i < orbimalla::kCategoriasRendimiento; ++i) {
        categorias << QString::fromLatin1(
            orbimalla::kCategoriasRendimientoTabla[static_cast<std::size_t>(i)].texto);
        valores << static_cast<double>(resultado_.mejores[static_cast<std::size_t>(i)]);
    }
    // The axis starts below one draw, so that a single draw still shows a bar; a tier no draw
    // reaches gets none.
    graficoCategorias->FijarEscala(GraficoBarras::Escala::Logaritmica, 0.5);
    graficoCategorias->FijarAnchoBarras(0.7);
    graficoCategorias->FijarLetras(graficoCategorias->font().pointSizeF(), 8);
    graficoCategorias->FijarDatos(categorias, {{QString(), QColor(0x2f, 0x7f, 0xd0), valores}});
}

void frmProbabilidades::VerInforme() {
    if (!hecho_) return;
    QDir().mkpath(carpeta_informes_);  // the reports folder is made on first use
    const std::filesystem::path ruta = RutaDesdeQString(QDir(carpeta_informes_).filePath(kNombreInforme));
    const std::string texto =
        orbimalla::TextoInformeProbabilidades(resultado_, rendimiento_, idioma_, SeparadoresSistema());
    const orbimalla::ResultadoEscritura escrito = orbimalla::EscribirFicheroSeguro(ruta, texto, idioma_);
    if (!escrito.ok) {
        CuadroMensaje::Mostrar(this,
                               T("No se ha podido escribir el informe (", "Could not write the report (") +
                                   QString::fromStdString(escrito.descripcion) + ")",
                               orbimalla::EstiloMensaje::Error);
        return;
    }
    AbrirDocumento::AbrirOIndicar(this, QStringDesdeRuta(ruta), idioma_);
}

void frmProbabilidades::GuardarPdf() {
    if (!hecho_) return;
    DialogoFichero d;
    d.titulo = T("Guardar probabilidades en PDF", "Save odds as PDF");
    d.filtro = T("Documentos PDF (*.PDF)|*.PDF|Todos los archivos (*.*)|*.*|",
                 "PDF Files (*.PDF)|*.PDF|All Files (*.*)|*.*|");
    d.nombre = T("probabilidades.pdf", "odds.pdf");
    const QString ruta = ServicioDialogos::MostrarDialogoGuardar(this, d, ajustes_);
    if (ruta.isEmpty()) return;
    // Drawn in memory first, then written whole: a failure leaves no half PDF.
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(T("Probabilidades y rendimiento", "Odds and return"));
        pdf.setCreator(QStringLiteral("ORBIMALLA"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        QTextDocument documento;
        QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fija.setPointSizeF(8.5);
        documento.setDefaultFont(fija);
        QString texto = QString::fromStdString(
            orbimalla::TextoInformeProbabilidades(resultado_, rendimiento_, idioma_, SeparadoresSistema()));
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        documento.setPlainText(texto);
        documento.print(&pdf);
    }
    const orbimalla::ResultadoEscritura escrito =
        orbimalla::EscribirFicheroSeguro(RutaDesdeQString(ruta), memoria.data().toStdString(), idioma_);
    if (!escrito.ok)
        CuadroMensaje::Mostrar(this,
                               T("No se ha podido guardar el PDF (", "Could not save the PDF (") +
                                   QString::fromStdString(escrito.descripcion) + ")",
                               orbimalla::EstiloMensaje::Error);
}
