#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "guarantees/frm_garantias_total.h"
#include "guarantees/garantias.h"
#include "guarantees/textos_garantias.h"
#include "platform/abrir_documento.h"
#include "platform/cuadro_mensaje.h"
#include "platform/rutas_qt.h"
#include "platform/separadores_sistema.h"

void frmGarantiasTOTAL::ConectarCalculo() {
    trabajo_->setObjectName("trabajoGarantias");
    trabajo_->alAvance = [this](int porcentaje) { lblProgressBar_->setValue(porcentaje); };
    connect(cmdCalcularGarantias_, &QPushButton::clicked, this, &frmGarantiasTOTAL::CalcularGarantias);
    connect(cmdStop_, &QToolButton::clicked, this, &frmGarantiasTOTAL::DetenerCalculo);
    connect(cmdVerInformeTabulado_, &QToolButton::clicked, this, &frmGarantiasTOTAL::VerInformeTabulado);
}

orbimalla::SistemaGarantias frmGarantiasTOTAL::SistemaElegido() const {
    if (optTipoGarantias_[1]->isChecked()) return orbimalla::SistemaGarantias::Importado;
    if (optTipoGarantias_[2]->isChecked()) return orbimalla::SistemaGarantias::Condicionado;
    return orbimalla::SistemaGarantias::Total;
}

void frmGarantiasTOTAL::CalcularGarantias() {
    if (calculando_) return;
    calculando_ = true;
    lbltituloProgress_->setText(orbimalla::EsEspanol(estado_.Idioma)
                                    ? QStringLiteral("Calculando garantías y porcentajes ...")
                                    : QStringLiteral("Generating guarantees and percentages ..."));
    picVentanaGarantias_->show();
    picVentanaGarantias_->raise();
    HabilitarControles(false);
    lblProgressBar_->setValue(0);
    todas_ = SistemaElegido() == orbimalla::SistemaGarantias::Total && cboTipoGarantias_->currentIndex() == 0;
    if (todas_) {
        llenando_lista_ = true;
        nivel_en_curso_ = 1;
    } else {
        nivel_en_curso_ = SistemaElegido() == orbimalla::SistemaGarantias::Total ? NivelSeleccionado() : 5;
    }
    EvaluarSiguiente();
}

// One evaluation on the worker thread: the scenarios of the chosen set and level against the
// current bets. The window shows nothing until it ends. The worker alone touches the scratch table
// and the result meanwhile; it reads the main window's system, which cannot change while this
// modal window is open.
void frmGarantiasTOTAL::EvaluarSiguiente() {
    if (todas_) cboTipoGarantias_->setCurrentIndex(nivel_en_curso_);  // rows follow the level
    resultado_->Reiniciar(nivel_en_curso_);
    LimpiarTabla();
    lblProgressBar_->setValue(0);

    const auto sistema = SistemaElegido();
    const int k = nivel_en_curso_;
    // The current bets are the R reduced combinations: with every star pair attached the table
    // repeats them pair by pair, and stars play no part here, so only the first R rows count.
    const int32_t apuestas = std::min(estado_.numApuestasReducidas, estado_.TablaReducidas.Filas());
    const orbimalla::EstadoPrograma& estado = estado_;
    orbimalla::TablaApuestas& escenarios = escenarios_;
    auto resultado = resultado_;
    auto mejores = std::make_shared<std::vector<uint8_t>>();
    mejores_ = mejores;
    trabajo_->Iniciar<bool>(
        [&estado, &escenarios, sistema, k, apuestas, resultado, mejores](Trabajo& t) {
            orbimalla::GenerarEscenarios(estado, sistema, k, escenarios);
            return orbimalla::EvaluarGarantias(escenarios, escenarios.Filas(), k, estado.TablaReducidas,
                                               apuestas, t.Progreso(), *resultado, mejores.get());
        },
        [this](bool&& completo) { EvaluacionAcabada(!completo); },
        [this](const FalloTrabajo& f) {
            // Out of memory for the scenarios, say: the table stays empty and the error is shown.
            escenarios_.Liberar();
            resultado_->Reiniciar(nivel_en_curso_);
            LimpiarTabla();
            txtResumen_->clear();
            FinDelCalculo();
            CuadroMensaje::Mostrar(this, f.Texto(estado_.Idioma), orbimalla::EstiloMensaje::Error);
        });
}

void frmGarantiasTOTAL::EvaluacionAcabada(bool detenida) {
    if (detenida || trabajo_->Detenido()) {
        // A stop shows nothing: the table stays empty with the stop message in the summary.
        resultado_->Reiniciar(nivel_en_curso_);
        LimpiarTabla();
        txtResumen_->setPlainText(QString::fromStdString(orbimalla::TextoGarantiasDetenidas(estado_.Idioma)));
        FinDelCalculo();
        return;
    }
    MostrarResultados();
    if (todas_) {
        GenerarInformeTabulado(false);
        if (nivel_en_curso_ < 5) {
            ++nivel_en_curso_;
            EvaluarSiguiente();
            return;
        }
        // Back on "Todas": every row visible, level 5's table and summary on screen.
        cboTipoGarantias_->setCurrentIndex(0);
        MostrarResultados();
    }
    FinDelCalculo();
}

void frmGarantiasTOTAL::FinDelCalculo() {
    llenando_lista_ = false;
    todas_ = false;
    picVentanaGarantias_->hide();
    HabilitarControles(true);
    calculando_ = false;
    ActualizarHuecos();
    emit CalculoTerminado();
}

void frmGarantiasTOTAL::DetenerCalculo() {
    trabajo_->Detener();
    if (txtResumen_->toPlainText().isEmpty())
        txtResumen_->setPlainText(QString::fromStdString(orbimalla::TextoGarantiasDetenidas(estado_.Idioma)));
}

void frmGarantiasTOTAL::MostrarResultados() {
    const auto seps = SeparadoresSistema();
    const auto& r = *resultado_;
    const int16_t id = estado_.Idioma;
    for (int nivel = 0; nivel <= 5; ++nivel) {
        lblApu_[nivel]->setText(QString::fromStdString(orbimalla::TextoCuentaGarantia(r, nivel)));
        lblPor_[nivel]->setText(
            QString::fromStdString(orbimalla::TextoPorcentajeGarantia(r, nivel, id, seps)));
        for (int j = 0; j <= nivel; ++j) {
            const QString celda = QString::fromStdString(orbimalla::TextoCeldaGarantia(r, nivel, j));
            celdas_[nivel][j]->setText(celda);
            celdas_[nivel][j]->setToolTip(celda);
        }
    }
    // The summary shows the rows on screen: all six after "Todas", rows up to k otherwise.
    orbimalla::ResultadoGarantias visible = r;
    if (cboTipoGarantias_->currentIndex() == 0) visible.nivel = 5;
    txtResumen_->setPlainText(QString::fromStdString(orbimalla::TextoResumenGarantias(visible, id, seps)));
    ColocarCeldas();
}

void frmGarantiasTOTAL::VerInformeTabulado() {
    // Every complete evaluation fills the level-5 count, even while its row is hidden.
    if (lblApu_[5]->text().isEmpty()) {
        CuadroMensaje::Catalogo(this, 61, estado_.Idioma, orbimalla::EstiloMensaje::Error);
        return;
    }
    GenerarInformeTabulado(true);
}

bool frmGarantiasTOTAL::GenerarInformeTabulado(bool abrir) {
    orbimalla::ResultadoGarantias visible = *resultado_;
    const bool todas = cboTipoGarantias_->currentIndex() == 0;
    if (todas) visible.nivel = 5;
    QDir().mkpath(carpeta_informes_);  // the reports folder is made on first use
    const auto escrito = orbimalla::EscribirInformeGarantias(visible, estado_.Idioma, SeparadoresSistema(),
                                                             RutaDesdeQString(carpeta_informes_));
    if (!escrito.ok) {
        CuadroMensaje::Mostrar(this, QString::fromStdString(escrito.TextoError(estado_.Idioma)),
                               orbimalla::EstiloMensaje::Error);
        return false;
    }
    if (!abrir) return true;
    QStringList rutas;
    if (todas) {
        // The five files of the last all-levels run, si5 first.
        for (int k = 5; k >= 1; --k)
            rutas << QDir(carpeta_informes_)
                         .filePath(QString::fromStdString(orbimalla::NombreInformeGarantias(k)));
    } else {
        rutas << QStringDesdeRuta(escrito.ruta);
    }
    // A file of the all-levels run that is missing is the viewer's concern; the one just written
    // must open. When it cannot, the others would not either: one box says where the file is.
    if (!AbrirDocumento::AbrirOIndicar(this, rutas.front(), estado_.Idioma)) return true;
    for (qsizetype i = 1; i < rutas.size(); ++i) AbrirDocumento::Abrir(rutas[i]);
    return true;
}
