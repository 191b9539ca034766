#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "comun/texto_idioma.h"
#include "core/estado_programa.h"
#include "filters/config_filtros.h"
#include "messages/catalogo_mensajes.h"

class QCheckBox;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTimer;
class Trabajo;

// Building blocks shared by the filter dialogs: clickable labels and images, the digits-only
// boxes, the 50-number grids and the dialog frame itself.

// "0,2,5": the allowed counts in ascending order, empty when none is allowed.
QString TextoAciertos(const orbimalla::ConjuntoAciertos& conjunto);

// The value of a numeric box: nothing when it is blank after trimming, or when it holds anything
// but digits (pasted text), so that the checks refuse it like a blank value.
std::optional<int> ValorCaja(const QString& texto);

// A label that reports a left click, like the clickable captions and images of the dialogs.
class EtiquetaClic : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaClic(QWidget* padre = nullptr);
  signals:
    void clic();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool pulsada_ = false;
};

// A clickable image, one of the program's icons, with its tooltip.
class ImagenBoton : public EtiquetaClic {
    Q_OBJECT
  public:
    ImagenBoton(const QString& recurso, int lado, QWidget* padre = nullptr);
};

// A text box that takes digits only. Every character key typed in it, accepted or refused, is
// reported (it switches the filter on); refused keys beep.
class CajaNumerica : public QLineEdit {
    Q_OBJECT
  public:
    CajaNumerica(int max_caracteres, QWidget* padre = nullptr);

    // Digits, Backspace (8) and Escape (27) pass; any other character is cancelled (set to 0)
    // and beeps. Returns whether it passed.
    static bool FiltrarTecla(QChar& tecla);

    std::optional<int> Valor() const { return ValorCaja(text()); }

  signals:
    void teclaPulsada();
    void focoPerdido();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Puts a dialog in the middle of the window that opened it.
void CentrarSobrePadre(QWidget* ventana);

// Looks of a number of the grids: selected (light yellow background) or plain (transparent,
// dark blue text). The grids remember the state in the label itself.
void PonerAspectoNumero(QLabel* etiqueta, bool seleccionado);
bool NumeroSeleccionado(const QLabel* etiqueta);

// Fifty number labels "1".."50" in five rows of ten, named <nombre>_0 .. <nombre>_49. Only the
// numbers of the base selection are enabled. A click on an enabled number toggles its look and
// reports the number.
class RejillaNumeros : public QWidget {
    Q_OBJECT
  public:
    RejillaNumeros(const QString& nombre, QWidget* padre = nullptr);

    // Disables every label, then enables the numbers marked in the base.
    void Habilitar(const orbimalla::CombinacionBase& base);
    // Shows a set: members whose label is enabled get the selected look; every other number is
    // removed from the set and gets the plain look.
    void Mostrar(orbimalla::ConjuntoNumeros& conjunto);
    // The set the labels show (selected look = member).
    orbimalla::ConjuntoNumeros Leer() const;
    void Limpiar();

    EtiquetaClic* Etiqueta(int numero) const { return etiquetas_[static_cast<std::size_t>(numero - 1)]; }

  signals:
    void numeroPulsado(int numero);

  private:
    std::array<EtiquetaClic*, orbimalla::kNumeros> etiquetas_{};
};

// One block of the group dialogs: a bold title and a clearing image above a number grid. Block k
// is named lblTitGrupo_k and imgININumeros_k; its grid lblNumero (k = 0) or lblNumero_G<k+1>.
struct BloqueGrupo {
    QVBoxLayout* disposicion;
    QLabel* titulo;
    ImagenBoton* limpiar;
    RejillaNumeros* rejilla;
};

// The frame of every filter dialog: fixed size, no maximise button, modal, centred on the
// window that opened it, texts chosen from the language when it loads. A close, by the button
// or the window's close box, first asks AlCerrar(); a dialog that refuses stays open.
class DialogoFiltro : public QDialog {
    Q_OBJECT
  public:
    DialogoFiltro(int filtro, orbimalla::ConfigFiltros& config, orbimalla::FiltrosActivados& activados,
                  const orbimalla::CombinacionBase& base, int16_t idioma, QWidget* padre);
    ~DialogoFiltro() override;

    void done(int resultado) override;

  protected:
    QString T(const char* espanol, const char* ingles) const { return Texto(idioma_, espanol, ingles); }
    // A catalogue message in the dialog's language.
    QString Mensaje(int numero) const {
        return QString::fromStdString(orbimalla::TextoMensaje(numero, idioma_));
    }
    // Ticks this filter's box on the main window.
    void ActivarFiltro() { activados_[static_cast<std::size_t>(filtro_)] = true; }
    // The close check and whatever is stored at the close; false keeps the dialog open.
    virtual bool AlCerrar() { return true; }
    // Writes into `c` what the controls hold and is only stored at the close (boxes, figures),
    // silently; false while a value would be refused at the close.
    virtual bool LeerControles(orbimalla::ConfigFiltros& /*c*/) const { return true; }
    // Shows a catalogue message (or a composed text) as an error box titled "ORBIMA".
    void MostrarError(int mensaje, const QString& detalle = QString()) const;
    void MostrarErrorTexto(const QString& texto) const;

    // The "&Volver" / "&Back" button that closes the dialog.
    QPushButton* CrearBotonVolver();
    // A digits-only box of this dialog: typing in it ticks the filter.
    CajaNumerica* CrearCaja(const QString& nombre, int max_caracteres, int ancho = 34);
    // A read-only allowed-counts box with its picker button; the button runs the edit pattern on
    // `conjunto` (counts from `minimo` to 5) and ticks the filter.
    QLineEdit* CrearListaAciertos(const QString& nombre_caja, orbimalla::ConjuntoAciertos& conjunto);
    QPushButton* CrearBotonModificar(const QString& nombre, const QString& texto, QLineEdit* caja,
                                     orbimalla::ConjuntoAciertos& conjunto, int16_t minimo = 0);
    // Block k of the group dialogs, editing the set `conjunto()` returns (the current page's): a
    // click on a number stores the grid and ticks the filter; the clearing image empties both.
    BloqueGrupo CrearBloqueGrupo(int k, std::function<orbimalla::ConjuntoNumeros&()> conjunto);
    // The allowed counts of block k of the group dialogs: the read-only box txtAciertos_k, `ancho`
    // wide, and its "Modificar" button cmdModificar_k, which edits `conjunto()` and ticks the filter.
    QPushButton* CrearAciertosGrupo(int k, int ancho, QLineEdit*& caja,
                                    std::function<orbimalla::ConjuntoAciertos&()> conjunto);
    // A row of a list of allowed counts, named by its suffix, with its caption in both languages.
    struct FilaAciertos {
        const char* sufijo;
        const char* espanol;
        const char* ingles;
        orbimalla::ConjuntoAciertos& conjunto;
    };
    // The rows in `rejilla` from row 0 on, each named "lbl<sufijo>" and AnadirFilaAciertos' names;
    // returns the row after the last.
    int AnadirFilasAciertos(QGridLayout* rejilla, std::initializer_list<FilaAciertos> filas);
    // One row of a list of allowed counts, at row `fila` of `rejilla`: its caption `texto` (named
    // `etiqueta`), the read-only box "txtAciertos<sufijo>" and its "M" picker "cmdModificar<sufijo>".
    void AnadirFilaAciertos(QGridLayout* rejilla, int fila, const QString& texto, const QString& etiqueta,
                            const QString& sufijo, orbimalla::ConjuntoAciertos& conjunto);
    // The dialogs that are a list of counts beside the figures: their bold title first, then (once
    // the rows are in `rejilla`) the rows on the left and the figure boxes on the right.
    void AnadirTitulo(QBoxLayout* principal, const QString& texto, const char* nombre);
    void AnadirConFiguras(QBoxLayout* principal, QGridLayout* rejilla,
                          const orbimalla::ConjuntoFiguras& figuras);
    // The "-" and "+" buttons of the group dialogs (cmdMENOSBloque, cmdMASBloque), a stretch and
    // the button `volver` makes, in `fila` and in that tab order: they step `pagina` (a field of the
    // settings) through 1..paginas and run `mostrar` after each step, which calls
    // ActualizarPaginacion().
    void CrearPaginacion(QHBoxLayout* fila, int16_t& pagina, int paginas, std::function<void()> mostrar,
                         const std::function<QPushButton*()>& volver);
    // Greys out "-" on the first page and "+" on the last.
    void ActualizarPaginacion();
    // The seven figure check boxes with their title, read from `figuras`; a click ticks the filter.
    QWidget* CrearFiguras(const orbimalla::ConjuntoFiguras& figuras);
    orbimalla::ConjuntoFiguras LeerFiguras() const;

    // Adds the lines that say what the filter keeps, with the live count of what it alone keeps
    // of the base's combinations, and fixes the size to what the layout and the caption need,
    // once every control is in place.
    void FijarTamano();

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    int filtro_;
    orbimalla::ConfigFiltros& config_;
    orbimalla::FiltrosActivados& activados_;
    const orbimalla::CombinacionBase& base_;
    int16_t idioma_;

  private:
    void AnadirCuenta();
    QString TextoCuenta(int64_t conservadas, int64_t total) const;
    // Counts again when what the controls say differs from what was counted last (polled, so
    // that every kind of edit is seen); a count running for older values is told to stop.
    void Vigilar();

    std::array<QCheckBox*, 7> figuras_{};
    QPushButton* menosPagina_ = nullptr;
    QPushButton* masPagina_ = nullptr;
    int16_t* pagina_ = nullptr;
    int paginas_ = 1;
    bool centrado_ = false;
    QLabel* lblConserva_ = nullptr;
    QTimer* vigia_ = nullptr;
    std::unique_ptr<orbimalla::ConfigFiltros> contada_;  // the values of the count on show
    std::unique_ptr<orbimalla::ConfigFiltros> enCurso_;  // the values the running count reads
    std::unique_ptr<Trabajo> trabajo_;
};
