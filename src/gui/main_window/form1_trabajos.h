#pragma once
// The work the main window runs on worker threads: a calculation and an ASCII import.
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>

#include "files/importacion_ascii.h"
#include "main_window/form1.h"
#include "main_window/panel_contadores.h"
#include "main_window/puente_calculo.h"
#include "reduction/frm_ventana_proceso.h"

// Forwards the count of bets read to the window, at most one update waiting at a time.
class ProgresoVentana : public orbimalla::ProgresoImportacion {
  public:
    ProgresoVentana(QObject* contexto, PanelContadores* contadores)
        : contexto_(contexto), contadores_(contadores) {}
    void ApuestasLeidas(int32_t cuantas) override {
        leidas_.store(cuantas);
        if (pendiente_.exchange(true)) return;
        QMetaObject::invokeMethod(
            contexto_,
            [this] {
                pendiente_.store(false);
                contadores_->MostrarLeidas(leidas_.load());
            },
            Qt::QueuedConnection);
    }

  private:
    QObject* contexto_;
    PanelContadores* contadores_;
    std::atomic<int32_t> leidas_{0};
    std::atomic<bool> pendiente_{false};
};

struct Form1::Calculo {
    explicit Calculo(QObject* contexto) : puente(contexto) {}
    PuenteCalculo puente;
    orbimalla::FiltrosActivados activados{};
    orbimalla::ConfigReduccion reduccion;
    orbimalla::ResultadoCalculo resultado;
    QThread* hilo = nullptr;
    QPointer<frmVentanaProceso> ventana;
};

struct Form1::Importacion {
    std::unique_ptr<ProgresoVentana> progreso;
    orbimalla::ImportacionASCII resultado;
    QThread* hilo = nullptr;
};
