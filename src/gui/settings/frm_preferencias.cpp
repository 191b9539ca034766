#include "settings/frm_preferencias.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "comun/texto_idioma.h"
#include "core/constantes.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "settings/panel_premios.h"

frmPreferencias::frmPreferencias(Ajustes& ajustes, int16_t idioma, QWidget* padre)
    : QDialog(padre), ajustes_(ajustes), idioma_(idioma) {
    setObjectName("frmPreferencias");
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    rejilla_ = new QGridLayout;
    raiz->addLayout(rejilla_);

    auto titulo = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(nombre);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto etiqueta = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(nombre);
        return l;
    };
    auto caja = [this](const char* nombre, const QString& valor) {
        auto* e = new QLineEdit(valor, this);
        e->setObjectName(nombre);
        return e;
    };
    lblTitPortal_ = titulo("lblTitPortal");
    lblReceptor_ = etiqueta("lblNumeroReceptor");
    lblRegistro_ = etiqueta("lblDireccionRegistro");
    lblTiempo_ = etiqueta("lblTiempoEsperaHttp");
    lblTitInformes_ = titulo("lblTitInformes");
    lblCarpeta_ = etiqueta("lblCarpetaInformes");
    txtNumeroReceptor = caja("txtNumeroReceptor", ajustes_.NumeroReceptor());
    txtDireccionRegistro = caja("txtDireccionRegistro", ajustes_.DireccionRegistro());
    txtDireccionRegistro->setMinimumWidth(420);
    txtTiempoEsperaHttp = caja("txtTiempoEsperaHttp", QString::number(ajustes_.TiempoEsperaHttpMs()));
    txtCarpetaInformes = caja("txtCarpetaInformes", QDir::toNativeSeparators(ajustes_.CarpetaInformes()));
    cmdElegirCarpeta = new QPushButton(QStringLiteral("..."), this);
    cmdElegirCarpeta->setObjectName("cmdElegirCarpeta");
    cmdElegirCarpeta->setAutoDefault(false);

    rejilla_->addWidget(lblTitPortal_, 0, 0, 1, 3);
    rejilla_->addWidget(lblReceptor_, 1, 0);
    rejilla_->addWidget(txtNumeroReceptor, 1, 1, 1, 2);
    rejilla_->addWidget(lblRegistro_, 2, 0);
    rejilla_->addWidget(txtDireccionRegistro, 2, 1, 1, 2);
    rejilla_->addWidget(lblTiempo_, 3, 0);
    rejilla_->addWidget(txtTiempoEsperaHttp, 3, 1, 1, 2);
    rejilla_->addWidget(lblTitInformes_, 4, 0, 1, 3);
    rejilla_->addWidget(lblCarpeta_, 5, 0);
    rejilla_->addWidget(txtCarpetaInformes, 5, 1);
    rejilla_->addWidget(cmdElegirCarpeta, 5, 2);
    rejilla_->setColumnStretch(1, 1);

    secciones_ = new QVBoxLayout;
    raiz->addLayout(secciones_);
    panelPremios = new PanelPremios(this);
    panelPremios->PonerPremios(ajustes_.Premios());
    lblTitPremios_ = titulo("lblTitPremios");
    secciones_->addWidget(lblTitPremios_);
    secciones_->addWidget(panelPremios);

    lblError = new QLabel(this);
    lblError->setObjectName("lblError");
    lblError->setWordWrap(true);
    lblError->setStyleSheet("color:#b00020;");
    lblError->hide();
    raiz->addWidget(lblError);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdAceptar = new QPushButton(this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(this);
    cmdCancelar->setObjectName("cmdCancelar");
    cmdCancelar->setAutoDefault(false);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);

    connect(cmdElegirCarpeta, &QPushButton::clicked, this, &frmPreferencias::ElegirCarpeta);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPreferencias::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    AplicarIdioma(idioma_);
}

void frmPreferencias::AplicarIdioma(int16_t idioma) {
    idioma_ = idioma;
    auto t = [idioma](const char* espanol, const char* ingles) { return ::Texto(idioma, espanol, ingles); };
    setWindowTitle(t("Preferencias", "Preferences"));
    lblTitPortal_->setText(t("Sellado en la administración", "Submission to the agency"));
    lblReceptor_->setText(t("Número de receptor :", "Receptor number :"));
    lblRegistro_->setText(t("Dirección del registro :", "Registry address :"));
    lblTiempo_->setText(t("Tiempo de espera HTTP (ms) :", "HTTP time-out (ms) :"));
    lblTitInformes_->setText(t("Informes", "Reports"));
    lblCarpeta_->setText(t("Carpeta de los informes :", "Reports folder :"));
    cmdElegirCarpeta->setToolTip(t("Elegir la carpeta", "Choose the folder"));
    txtNumeroReceptor->setPlaceholderText(
        t("el número que le da su administración", "the number your agency gives you"));
    lblTitPremios_->setText(t("Premios por categoría", "Prize of each tier"));
    panelPremios->AplicarIdioma(idioma);
    cmdAceptar->setText(t("Aceptar", "OK"));
    cmdCancelar->setText(t("Cancelar", "Cancel"));
}

void frmPreferencias::AnadirSeccion(QWidget* seccion, const QString& titulo) {
    if (!titulo.isEmpty()) {
        // Headed like the dialog's own sections.
        auto* l = new QLabel(titulo, this);
        l->setFont(lblTitInformes_->font());
        secciones_->addWidget(l);
    }
    secciones_->addWidget(seccion);
}

void frmPreferencias::Enfocar(const char* clave) {
    QLineEdit* caja = nullptr;
    if (!clave) return;
    if (std::strcmp(clave, clave_ajuste::kNumeroReceptor) == 0) caja = txtNumeroReceptor;
    if (std::strcmp(clave, clave_ajuste::kDireccionRegistro) == 0) caja = txtDireccionRegistro;
    if (std::strcmp(clave, clave_ajuste::kTiempoEsperaHttpMs) == 0) caja = txtTiempoEsperaHttp;
    if (std::strcmp(clave, clave_ajuste::kCarpetaInformes) == 0) caja = txtCarpetaInformes;
    if (!caja) return;
    caja->setFocus();
    caja->selectAll();
}

void frmPreferencias::ElegirCarpeta() {
    const QString carpeta = ServicioDialogos::MostrarDialogoCarpeta(
        this,
        orbimalla::EsEspanol(idioma_) ? QStringLiteral("Carpeta de los informes")
                                      : QStringLiteral("Reports folder"),
        txtCarpetaInformes->text().trimmed());
    if (!carpeta.isEmpty()) txtCarpetaInformes->setText(QDir::toNativeSeparators(carpeta));
}

void frmPreferencias::Aceptar() {
    const struct {
        QLineEdit* caja;
        QString error;
    } comprobaciones[] = {
        {txtDireccionRegistro, Ajustes::ErrorDireccionRegistro(txtDireccionRegistro->text(), idioma_)},
        {txtTiempoEsperaHttp, Ajustes::ErrorTiempoEsperaHttpMs(txtTiempoEsperaHttp->text(), idioma_)},
        {txtCarpetaInformes, Ajustes::ErrorCarpetaInformes(txtCarpetaInformes->text(), idioma_)},
    };
    for (const auto& c : comprobaciones) {
        if (c.error.isEmpty()) continue;
        lblError->setText(c.error);
        lblError->show();
        c.caja->setFocus();
        c.caja->selectAll();
        return;
    }
    QLineEdit* premioMal = nullptr;
    const auto premios = panelPremios->Premios(&premioMal);
    if (!premios) {
        lblError->setText(
            ::Texto(idioma_, "Premio no válido (por ejemplo 4,33)", "Not a valid prize (for instance 4.33)"));
        lblError->show();
        premioMal->setFocus();
        premioMal->selectAll();
        return;
    }
    ajustes_.FijarPremios(*premios);
    // The receptor is compared exactly with the registry: blanks around it would never match.
    ajustes_.FijarNumeroReceptor(txtNumeroReceptor->text().trimmed());
    ajustes_.FijarDireccionRegistro(txtDireccionRegistro->text().trimmed());
    const QString tiempo = txtTiempoEsperaHttp->text().trimmed();
    ajustes_.FijarTiempoEsperaHttpMs(tiempo.isEmpty() ? Ajustes::kTiempoEsperaPorDefectoMs : tiempo.toInt());
    ajustes_.FijarCarpetaInformes(QDir::fromNativeSeparators(txtCarpetaInformes->text().trimmed()));
    ajustes_.Sincronizar();
    accept();
}
