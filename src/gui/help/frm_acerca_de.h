#pragma once
#include <QDialog>
#include <QRegion>
#include <QTimer>
#include <array>
#include <cstdint>

#include "core/aleatorio.h"

class QLabel;

// The About box: the program's name, version and date over a field of white dots drifting from
// left to right across a black window. Bigger dots move faster.
class frmAcercaDe : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kNumPuntos = 151;
    static constexpr float kDivisorVelocidad = 4.0f;

    struct Punto {
        float x = 0;
        float y = 0;
        float r = 0;  // 0 <= r < 3
    };

    frmAcercaDe(int16_t idioma, QWidget* padre = nullptr);

    const std::array<Punto, kNumPuntos>& Puntos() const { return puntos_; }
    bool Animando() const { return temporizador_.isActive(); }
    // One frame of the animation; the timer calls it, tests may call it directly.
    void AvanzarFotograma();
    // Where dots are drawn: the window less the texts.
    QRegion ZonaPuntos() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void AplicarIdioma();
    void ColocarPunto(Punto& p);

    int16_t idioma_;
    orbimalla::Aleatorio aleatorio_;
    std::array<Punto, kNumPuntos> puntos_{};
    QTimer temporizador_;
    QLabel* lblPrograma_ = nullptr;
    QLabel* lblFecha_ = nullptr;
    QLabel* lblLinkKestrova_ = nullptr;
};
