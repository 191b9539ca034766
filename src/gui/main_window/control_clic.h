#pragma once
#include <QLabel>

// A label or image that reacts like the old form controls: a click, and a notice whenever the
// pointer moves over it (hover highlighting). Disabled labels receive neither.
class ControlClic : public QLabel {
    Q_OBJECT
  public:
    explicit ControlClic(const QString& nombre, QWidget* padre = nullptr);

    // An image: one of the program's pictures at the given size.
    void PonerImagen(const QString& recurso, QSize tamano);

  signals:
    void clic();
    void raton();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

  private:
    bool pulsado_ = false;
};
