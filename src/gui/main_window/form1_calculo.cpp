// Form1: "Calcular". The engine's CalcularCombinacion runs on the window's Trabajo; its reports
// come back through PuenteCalculo as queued calls, so the window repaints and Timer1 keeps ticking
// however long the filters or the reduction take.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "main_window/form1.h"
#include "main_window/form1_trabajos.h"
#include "main_window/panel_contadores.h"
#include "main_window/panel_espera.h"
#include "main_window/panel_filtros.h"
#include "main_window/panel_reduccion.h"
#include "main_window/puente_calculo.h"
#include "platform/cuadro_mensaje.h"
#include "reduction/frm_ventana_proceso.h"

bool Form1::Trabajando() const {
    return trabajo_->EnCurso();
}

void Form1::CalcularCombinacion() {
    if (Trabajando()) return;
    calculo_ = std::make_unique<Calculo>(*trabajo_);
    Calculo& c = *calculo_;
    c.activados = filtros_->Activados();
    c.reduccion = reduccion_->Config();
    c.multiplicador = MultiplicadorEstrellas();

    // The engine works on the system moved out of the window (tables included) and on copies of
    // the settings; the window keeps its flags and the selection it shows, and its controls stay
    // disabled for the whole calculation (the reduction window is modal over it in any case).
    c.estado = std::move(estado_);
    estado_.Calculando = true;
    DeshabilitarControles();

    PuenteCalculo& p = c.puente;
    p.alEspera = [this](bool visible) {
        if (visible) {
            // What the run will replace is not shown as if it were its result.
            contadores_->MarcarPendiente(PanelContadores::kCondicionadas);
            contadores_->MarcarPendiente(PanelContadores::kReducidas);
            filtros_->Guiones();
            espera_->Mostrar(Texto("Analizando ...", "Generating ..."), QColor(0, 0, 128));
        } else {
            espera_->Ocultar();
        }
    };
    p.alFase = [this](const QString& texto) { espera_->PonerTitulo(texto); };
    p.alCondicionadas = [this](int32_t condicionadas, std::array<int32_t, orbimalla::kNumFiltros> eliminadas,
                               orbimalla::FiltrosActivados activados) {
        contadores_->PonerCuenta(PanelContadores::kCondicionadas, condicionadas);
        filtros_->Guiones();
        for (int i = 0; i < orbimalla::kNumFiltros; ++i)
            if (!activados[i]) eliminadas[i] = 0;
        filtros_->MostrarEliminadas(eliminadas);
    };
    p.alAbrirVentana = [this] {
        auto* v = new frmVentanaProceso(trabajo_->Bandera(), estado_.Idioma, sep_, this);
        v->PrecioCentimos = estado_.reglas.precioCentimos;
        v->Multiplicador = calculo_->multiplicador;
        v->setAttribute(Qt::WA_DeleteOnClose);
        calculo_->ventana = v;
        v->AvisarSinFin(!calculo_->reduccion.ModoNuApuestas && calculo_->reduccion.ActivarCiclos);
        connect(v, &frmVentanaProceso::detenerPulsado, this, [this] {
            if (calculo_) calculo_->puente.BotonDetener();
        });
        v->open();
    };
    p.alCerrarVentana = [this] {
        if (calculo_->ventana) calculo_->ventana->Terminar();
    };
    p.alInicio = [this](const QString& tipo, int32_t apuestas) {
        if (calculo_->ventana) calculo_->ventana->MostrarInicio(tipo, apuestas);
    };
    p.alAvance = [this](int porcentaje) {
        if (calculo_->ventana) calculo_->ventana->Avance(porcentaje);
    };
    p.alRecuento = [this](bool activo) {
        if (calculo_->ventana) calculo_->ventana->MostrarRecuento(activo);
    };
    p.alCiclo = [this](int64_t ciclo) {
        if (calculo_->ventana) calculo_->ventana->MostrarCiclo(ciclo);
    };
    p.alResultado = [this](int32_t apuestas, int64_t ciclo) {
        if (calculo_->ventana) calculo_->ventana->PublicarResultado(apuestas, ciclo);
        contadores_->PonerCuenta(PanelContadores::kReducidas, apuestas);
    };
    p.alIniciarOptimizacion = [this](int32_t voraz, double segundos) {
        if (calculo_->ventana)
            calculo_->ventana->IniciarOptimizacion(voraz, segundos);
        else
            trabajo_->Detener();  // closed after its stop: nothing left to stop it with
    };
    p.alOptimizacion = [this](const orbimalla::AvanceOptimizacion& a) {
        if (calculo_->ventana) calculo_->ventana->MostrarOptimizacion(a.segundos, a.limite, a.actual);
    };
    p.alOptimizado = [this](int32_t apuestas) {
        if (calculo_->ventana) calculo_->ventana->PublicarOptimizacion(apuestas);
        contadores_->PonerCuenta(PanelContadores::kReducidas, apuestas);
    };

    // The filter settings are only read, and nothing changes them while the controls are disabled.
    const orbimalla::ConfigFiltros* filtros = &config_filtros_;
    trabajo_->Iniciar<orbimalla::ResultadoCalculo>(
        [&c, filtros](Trabajo&) {
            return orbimalla::CalcularCombinacion(c.estado, *filtros, c.activados, c.reduccion, c.puente);
        },
        [this](orbimalla::ResultadoCalculo&& r) { CalculoTerminado(std::move(r)); },
        [this](const FalloTrabajo& f) {
            // Whatever escaped the engine ends the calculation the way its own failures do.
            orbimalla::DescartarCalculoFallido(calculo_->estado);
            orbimalla::ResultadoCalculo r;
            r.fin = orbimalla::FinCalculo::Error;
            r.texto = f.Texto(estado_.Idioma).toStdString();
            CalculoTerminado(std::move(r));
        });
}

void Form1::CalculoTerminado(orbimalla::ResultadoCalculo&& r) {
    std::unique_ptr<Calculo> c = std::move(calculo_);
    // The system comes back to the window; the language is the window's own.
    const int16_t idioma = estado_.Idioma;
    estado_ = std::move(c->estado);
    estado_.Idioma = idioma;
    if (c->ventana) c->ventana->Terminar();
    espera_->Ocultar();

    // The reduction may have corrected the two target texts ("" or above 100 becomes "100").
    reduccion_->txtPorcentaje->setText(QString::fromStdString(c->reduccion.Porcentaje));
    reduccion_->txtNColumnas->setText(QString::fromStdString(c->reduccion.NuApuestas));

    HabilitarControles();
    estado_.Calculando = false;
    using orbimalla::FinCalculo;
    switch (r.fin) {
        case FinCalculo::FaltanNumeros:
        case FinCalculo::FaltanEstrellas:
            // Ended before it replaced anything it had marked: the selection's own counts again.
            if (contadores_->Pendiente(PanelContadores::kCondicionadas)) ActualizarContadores();
            CuadroMensaje::Catalogo(this, r.mensaje, estado_.Idioma, orbimalla::EstiloMensaje::Aviso);
            break;
        case FinCalculo::SinCondicionadas:
            contadores_->PonerCuenta(PanelContadores::kCondicionadas, 0);
            contadores_->PonerCuenta(PanelContadores::kReducidas, 0);
            ActualizarTotales();
            CuadroMensaje::Catalogo(this, r.mensaje, estado_.Idioma, orbimalla::EstiloMensaje::Error);
            break;
        case FinCalculo::Error:
            contadores_->PonerCuenta(PanelContadores::kCondicionadas, 0);
            contadores_->PonerCuenta(PanelContadores::kReducidas, 0);
            ActualizarTotales();
            CuadroMensaje::Mostrar(this, QString::fromStdString(r.texto), orbimalla::EstiloMensaje::Error);
            break;
        case FinCalculo::Completo:
            contadores_->PonerCuenta(PanelContadores::kCondicionadas, r.condicionadas);
            contadores_->PonerCuenta(PanelContadores::kReducidas, r.reducidas);
            ActualizarTotales();
            if (HayApuestasCalculadas()) RecordarSistemaCalculado();
            break;
    }
    ActualizarDeshacer();
    emit trabajoTerminado();
}

void Form1::MostrarResumenCalculo() {
    if (!HayApuestasCalculadas()) {
        lblResumenCalculo_->clear();
        return;
    }
    lblResumenCalculo_->setText(QString::fromStdString(orbimalla::ResumenCalculo(
        estado_.optimizadaDesde, contadores_->Cuenta(PanelContadores::kReducidas),
        estado_.TablaReducidas.Filas(), sep_, estado_.Idioma, estado_.reglas.precioCentimos)));
}
