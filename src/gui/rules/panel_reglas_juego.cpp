#include "rules/panel_reglas_juego.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comun/texto_idioma.h"
#include "platform/separadores_sistema.h"

PanelReglasJuego::PanelReglasJuego(QWidget* padre) : QWidget(padre) {
    setObjectName("PanelReglasJuego");
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(12);
    rejilla->setVerticalSpacing(8);

    lblTitEstrellas_ = new QLabel(this);
    lblTitEstrellas_->setObjectName("lblTitEstrellas");
    optEstrellas11 = new QRadioButton(this);
    optEstrellas11->setObjectName("optEstrellas11");
    optEstrellas12 = new QRadioButton(this);
    optEstrellas12->setObjectName("optEstrellas12");
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(optEstrellas11);
    grupo->addButton(optEstrellas12);
    auto* estrellas = new QHBoxLayout;
    estrellas->addWidget(optEstrellas11);
    estrellas->addWidget(optEstrellas12);
    estrellas->addStretch();
    rejilla->addWidget(lblTitEstrellas_, 0, 0);
    rejilla->addLayout(estrellas, 0, 1);

    lblTitPrecio_ = new QLabel(this);
    lblTitPrecio_->setObjectName("lblTitPrecio");
    txtPrecioApuesta = new QLineEdit(this);
    txtPrecioApuesta->setObjectName("txtPrecioApuesta");
    txtPrecioApuesta->setMaxLength(12);
    txtPrecioApuesta->setFixedWidth(90);
    lblTitPrecio_->setBuddy(txtPrecioApuesta);
    lblPrecioNoValido_ = new QLabel(this);
    lblPrecioNoValido_->setObjectName("lblPrecioNoValido");
    lblPrecioNoValido_->setStyleSheet("color: #b00020;");
    auto* precio = new QHBoxLayout;
    precio->addWidget(txtPrecioApuesta);
    precio->addWidget(lblPrecioNoValido_, 1);
    rejilla->addWidget(lblTitPrecio_, 1, 0);
    rejilla->addLayout(precio, 1, 1);
    capa->addLayout(rejilla);

    lblNotaReglas_ = new QLabel(this);
    lblNotaReglas_->setObjectName("lblNotaReglas");
    lblNotaReglas_->setWordWrap(true);
    lblNotaReglas_->setStyleSheet("color: #404040;");
    capa->addSpacing(6);
    capa->addWidget(lblNotaReglas_);

    connect(optEstrellas11, &QRadioButton::toggled, this, &PanelReglasJuego::Comprobar);
    connect(txtPrecioApuesta, &QLineEdit::textChanged, this, &PanelReglasJuego::Comprobar);
    PonerReglas({});
    AplicarIdioma(orbimalla::kEspanol);
}

void PanelReglasJuego::PonerReglas(const orbimalla::ReglasJuego& reglas) {
    (reglas.Estrellas == 12 ? optEstrellas12 : optEstrellas11)->setChecked(true);
    txtPrecioApuesta->setText(
        QString::fromStdString(orbimalla::FormatoPrecioApuesta(reglas.precioCentimos, SeparadoresSistema())));
    Comprobar();
}

std::optional<orbimalla::ReglasJuego> PanelReglasJuego::Reglas() const {
    const auto centimos = orbimalla::LeerPrecioApuesta(txtPrecioApuesta->text().toStdString());
    if (!centimos) return std::nullopt;
    return orbimalla::ReglasJuego{optEstrellas12->isChecked() ? 12 : 11, *centimos};
}

void PanelReglasJuego::Comprobar() {
    const bool valida = Reglas().has_value();
    const bool es = orbimalla::EsEspanol(idioma_);
    lblPrecioNoValido_->setText(valida ? QString()
                                : es   ? QString::fromUtf8("Importe no válido (por ejemplo 2,50)")
                                       : QStringLiteral("Not a valid amount (for instance 2.50)"));
    emit cambiada(valida);
}

void PanelReglasJuego::AplicarIdioma(int16_t idioma) {
    idioma_ = idioma;
    auto t = [idioma](const char* espanol, const char* ingles) { return ::Texto(idioma, espanol, ingles); };
    lblTitEstrellas_->setText(t("Estrellas :", "Stars :"));
    optEstrellas11->setText(t("1 a 11", "1 to 11"));
    optEstrellas12->setText(t("1 a 12", "1 to 12"));
    lblTitPrecio_->setText(t("Precio de la apuesta :", "Price of a bet :"));
    txtPrecioApuesta->setToolTip(
        t("Importe de una apuesta, con dos decimales como mucho", "Price of one bet, at most two decimals"));
    lblNotaReglas_->setText(
        t("El juego real sortea hoy sus dos estrellas entre 1 y 12; el precio de una apuesta depende del "
          "país. Con 1 a 11 y 2.00 el programa calcula como siempre.",
          "The real game draws its two stars from 1 to 12 today; the price of a bet depends on the "
          "country. With 1 to 11 and 2.00 the program works as it always has."));
    Comprobar();
}
