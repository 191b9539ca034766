#include "settings/panel_premios.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/texto_idioma.h"
#include "core/reglas_juego.h"
#include "platform/separadores_sistema.h"

PanelPremios::PanelPremios(QWidget* padre) : QWidget(padre) {
    setObjectName("PanelPremios");
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(10);
    // Two columns of tiers, best first down the left.
    constexpr int kFilas = (orbimalla::kCategoriasRendimiento + 1) / 2;
    for (int i = 0; i < orbimalla::kCategoriasRendimiento; ++i) {
        const auto u = static_cast<std::size_t>(i);
        lblPremio_[u] = new QLabel(
            QString::fromLatin1(orbimalla::kCategoriasRendimientoTabla[u].texto) + QStringLiteral(" :"),
            this);
        txtPremio[u] = new QLineEdit(this);
        txtPremio[u]->setObjectName(QStringLiteral("txtPremio%1").arg(i + 1));
        txtPremio[u]->setMaxLength(16);
        txtPremio[u]->setFixedWidth(130);
        txtPremio[u]->setAlignment(Qt::AlignRight);
        lblPremio_[u]->setBuddy(txtPremio[u]);
        const int fila = i % kFilas, columna = (i / kFilas) * 2;
        rejilla->addWidget(lblPremio_[u], fila, columna, Qt::AlignRight);
        rejilla->addWidget(txtPremio[u], fila, columna + 1);
    }
    rejilla->setColumnStretch(4, 1);
    capa->addLayout(rejilla);
    cmdPremiosPorDefecto = new QPushButton(this);
    cmdPremiosPorDefecto->setObjectName("cmdPremiosPorDefecto");
    cmdPremiosPorDefecto->setAutoDefault(false);
    rejilla->addWidget(cmdPremiosPorDefecto, kFilas - 1, 2, 1, 2);
    lblNota_ = new QLabel(this);
    lblNota_->setWordWrap(true);
    lblNota_->setStyleSheet("color: #404040;");
    capa->addWidget(lblNota_);
    connect(cmdPremiosPorDefecto, &QPushButton::clicked, this,
            [this] { PonerPremios(orbimalla::PremiosPorDefecto()); });
    PonerPremios(orbimalla::PremiosPorDefecto());
    AplicarIdioma(orbimalla::kEspanol);
}

void PanelPremios::PonerPremios(const orbimalla::TablaPremios& premios) {
    // The user's decimal mark, no grouping: the boxes read back what they show.
    const orbimalla::Separadores seps{"", SeparadoresSistema().decimal};
    for (std::size_t i = 0; i < txtPremio.size(); ++i)
        txtPremio[i]->setText(
            QString::fromStdString(orbimalla::FormatoPrecioApuesta(premios.centimos[i], seps)));
}

std::optional<orbimalla::TablaPremios> PanelPremios::Premios(QLineEdit** mal) const {
    orbimalla::TablaPremios p;
    for (std::size_t i = 0; i < txtPremio.size(); ++i) {
        const auto v = orbimalla::LeerImportePremio(txtPremio[i]->text().toStdString());
        if (!v) {
            if (mal) *mal = txtPremio[i];
            return std::nullopt;
        }
        p.centimos[i] = *v;
    }
    return p;
}

void PanelPremios::AplicarIdioma(int16_t idioma) {
    auto t = [idioma](const char* espanol, const char* ingles) { return ::Texto(idioma, espanol, ingles); };
    cmdPremiosPorDefecto->setText(t("Premios medios publicados", "Published average prizes"));
    for (QLineEdit* e : txtPremio)
        e->setToolTip(t("Premio de una apuesta ganadora, con dos decimales como mucho",
                        "Prize of one winning bet, at most two decimals"));
    lblNota_->setText(
        t("Para el rendimiento esperado. Por defecto, el premio medio de cada categoría del juego "
          "real desde septiembre de 2016; los premios reales se reparten entre los acertantes y "
          "cambian en cada sorteo.",
          "For the expected return. By default, the average prize of each tier of the real game "
          "since September 2016; real prizes are shared among the winners and change with every "
          "draw."));
}
