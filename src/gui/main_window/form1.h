#pragma once
#include <QMainWindow>

#include "core/estado_programa.h"

// The main window: owns the player's system for the whole run.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    orbimalla::EstadoPrograma& Estado() { return estado_; }

private:
    void CentrarEnPantalla();

    orbimalla::EstadoPrograma estado_;
};
