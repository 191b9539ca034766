#include <QApplication>

#include "main_window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ORBIMALLA");
    QApplication::setOrganizationName("ORBIMALLA");
    Form1 ventana;
    ventana.show();
    return QApplication::exec();
}
