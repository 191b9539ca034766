#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

#include "filters/config_filtros.h"

class EtiquetaClic;
class QPushButton;
class QLineEdit;

// The hit picker: the user chooses which counts 0..5 are allowed, within MinimoAcierto and
// MaximoAcierto. It has no cancel: whatever is selected when it closes is the answer. Only its
// button closes it.
class frmAciertos : public QDialog {
    Q_OBJECT
  public:
    frmAciertos(int16_t idioma, QWidget* padre);

    // The set exchanged with the dialog that opened the picker; clicks write it at once.
    orbimalla::ConjuntoAciertos SeleccionAciertos;
    int16_t MinimoAcierto = 0;
    int16_t MaximoAcierto = 5;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void AplicarIdioma();
    void MostrarAciertos();
    void PonerRango(bool seleccionado);
    bool EnRango(int k) const { return k >= MinimoAcierto && k <= MaximoAcierto; }

    int16_t idioma_;
    std::array<EtiquetaClic*, 6> etiquetas_{};
    EtiquetaClic* img_todos_ = nullptr;
    EtiquetaClic* img_ninguno_ = nullptr;
    QPushButton* volver_ = nullptr;
    bool cerrar_ = false;
};

// The edit pattern of an allowed-count set: copy it into the picker, let the user choose counts
// from `minimo` to 5, copy the answer back and rewrite the read-only box ("0,2,5").
void EditarAciertos(QWidget* padre, int16_t idioma, orbimalla::ConjuntoAciertos& conjunto, QLineEdit* caja,
                    int16_t minimo = 0);
