#include "main_window/form1.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr const char* kVersion = "3.7Z";
constexpr int kAncho = 1000;
constexpr int kAlto = 700;
}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(QString("ORBIMALLA ") + kVersion);
    setFixedSize(kAncho, kAlto);
    CentrarEnPantalla();
}

void Form1::CentrarEnPantalla() {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->availableGeometry();
        move(zona.center() - rect().center());
    }
}
