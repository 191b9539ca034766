#pragma once
// The main window's calculation while it runs. The engine works on `estado`, the window's system
// moved out for the duration: the worker alone touches it, and the window takes it back when the
// job ends.
#include <QPointer>

#include "core/estado_programa.h"
#include "main_window/form1.h"
#include "main_window/puente_calculo.h"
#include "reduction/frm_ventana_proceso.h"

struct Form1::Calculo {
    explicit Calculo(Trabajo& trabajo) : puente(trabajo) {}
    PuenteCalculo puente;
    orbimalla::FiltrosActivados activados{};
    orbimalla::ConfigReduccion reduccion;
    int multiplicador = 1;  // star pairs per combination, fixed for the run
    orbimalla::EstadoPrograma estado;
    QPointer<frmVentanaProceso> ventana;
};
