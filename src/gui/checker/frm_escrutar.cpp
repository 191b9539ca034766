#include "checker/frm_escrutar.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "comun/texto_idioma.h"
#include "help/recursos.h"

using orbimalla::EsEspanol;

namespace {

constexpr int kAnchoVentana = 860;
constexpr int kAltoVentana = 540;
constexpr int kLadoCelda = 34;

const char* kVerdeClaro = "#c8f7c5";
const char* kRosaClaro = "#ffd1dc";
const char* kAzulOscuro = "#000080";
// Stars are red when picked and deep pink when not; both keep at least 3:1 against
// the white, pink or green cell behind them so that no star looks disabled.
const char* kRojo = "#d40000";
const char* kRojoClaro = "#c2185b";

QLabel* CeldaGrid(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(kLadoCelda, kLadoCelda - 8);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

frmEscrutar::frmEscrutar(orbimalla::EstadoPrograma& estado, QWidget* padre)
    : DialogoSinCerrar(padre), estado_(estado) {
    IniciarRecursosResultados();
    setObjectName("frmEscrutar");
    ConstruirVentana();
    AplicarIdioma();
}

frmEscrutar::~frmEscrutar() {
    trabajo_->DetenerYEsperar();
}

void frmEscrutar::ConstruirVentana() {
    setFixedSize(kAnchoVentana, kAltoVentana);
    auto* capa = new QHBoxLayout(this);

    // Left: the winning combination.
    auto* izquierda = new QVBoxLayout;
    auto* cabNumeros = new QHBoxLayout;
    lblNumerosGanadores_ = new QLabel(this);
    lblNumerosGanadores_->setObjectName("lblNumerosGanadores");
    QFont negrita = lblNumerosGanadores_->font();
    negrita.setBold(true);
    lblNumerosGanadores_->setFont(negrita);
    cabNumeros->addWidget(lblNumerosGanadores_);
    cabNumeros->addStretch();
    imgININumeros_ = new QToolButton(this);
    imgININumeros_->setObjectName("imgININumeros");
    imgININumeros_->setIcon(QIcon(QStringLiteral(":/resultados/borrar.png")));
    imgININumeros_->setIconSize(QSize(22, 22));
    imgININumeros_->setAutoRaise(true);
    cabNumeros->addWidget(imgININumeros_);
    izquierda->addLayout(cabNumeros);

    auto* rejillaNumeros = new QGridLayout;
    rejillaNumeros->setSpacing(3);
    for (int i = 0; i < 50; ++i) {
        lblNumero_[i] = CeldaGrid(QStringLiteral("lblNumero_%1").arg(i), QString::number(i + 1), this);
        lblNumero_[i]->installEventFilter(this);
        rejillaNumeros->addWidget(lblNumero_[i], i / 10, i % 10);
    }
    izquierda->addLayout(rejillaNumeros);

    izquierda->addSpacing(10);
    lblEstrellasGanadoras_ = new QLabel(this);
    lblEstrellasGanadoras_->setObjectName("lblEstrellasGanadoras");
    lblEstrellasGanadoras_->setFont(negrita);
    izquierda->addWidget(lblEstrellasGanadoras_);
    auto* rejillaEstrellas = new QGridLayout;
    rejillaEstrellas->setSpacing(3);
    // Two rows of six: the twelfth star, when the rules have it, closes the second row.
    for (int i = 0; i < Pool(); ++i) {
        lblEstrella_[i] = CeldaGrid(QStringLiteral("lblEstrella_%1").arg(i), QString::number(i + 1), this);
        lblEstrella_[i]->installEventFilter(this);
        rejillaEstrellas->addWidget(lblEstrella_[i], i / 6, i % 6);
    }
    rejillaEstrellas->setColumnStretch(6, 1);
    izquierda->addLayout(rejillaEstrellas);

    izquierda->addSpacing(10);
    auto* azar = new QHBoxLayout;
    cmdAlazar_ = new QPushButton(this);
    cmdAlazar_->setObjectName("cmdAlazar");
    chkNumeros_ = new QCheckBox(this);
    chkNumeros_->setObjectName("chkNumeros");
    chkNumeros_->setChecked(true);
    chkEstrellas_ = new QCheckBox(this);
    chkEstrellas_->setObjectName("chkEstrellas");
    chkEstrellas_->setChecked(true);
    azar->addWidget(cmdAlazar_);
    azar->addWidget(chkNumeros_);
    azar->addWidget(chkEstrellas_);
    azar->addStretch();
    izquierda->addLayout(azar);
    izquierda->addSpacing(8);
    // What the two colours of a picked cell mean.
    for (int i = 0; i < 2; ++i) {
        auto* fila = new QHBoxLayout;
        auto* muestra = new QLabel(this);
        muestra->setObjectName(i == 0 ? "lblMuestraVerde" : "lblMuestraRosa");
        muestra->setFixedSize(kLadoCelda - 14, kLadoCelda - 20);
        muestra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;")
                                   .arg(i == 0 ? kVerdeClaro : kRosaClaro));
        lblLeyenda_[i] = new QLabel(this);
        lblLeyenda_[i]->setObjectName(i == 0 ? "lblLeyendaVerde" : "lblLeyendaRosa");
        lblLeyenda_[i]->setWordWrap(true);
        fila->addWidget(muestra, 0, Qt::AlignTop);
        fila->addWidget(lblLeyenda_[i], 1);
        izquierda->addLayout(fila);
    }
    izquierda->addStretch();
    capa->addLayout(izquierda);
    capa->addSpacing(12);

    // Right: where the bets come from, and the summary of prizes.
    auto* derecha = new QVBoxLayout;
    auto* modos = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        optModo_[i] = new QRadioButton(this);
        optModo_[i]->setObjectName(QStringLiteral("optModo_%1").arg(i));
        connect(optModo_[i], &QRadioButton::clicked, this, [this, i] { CambiarModo(i); });
    }
    lblApuCombinacionActual_ = new QLabel(QStringLiteral("0"), this);
    lblApuCombinacionActual_->setObjectName("lblApuCombinacionActual");
    lblApuCombinacionNueva_ = new QLabel(QStringLiteral("0"), this);
    lblApuCombinacionNueva_->setObjectName("lblApuCombinacionNueva");
    for (auto* l : {lblApuCombinacionActual_, lblApuCombinacionNueva_}) {
        l->setFont(negrita);
        l->setMinimumWidth(80);
    }
    modos->addWidget(optModo_[0], 0, 0);
    modos->addWidget(lblApuCombinacionActual_, 0, 1);
    modos->addWidget(optModo_[1], 1, 0);
    modos->addWidget(lblApuCombinacionNueva_, 1, 1);
    auto* fichero = new QHBoxLayout;
    cmdDesdeFichero_ = new QPushButton(QStringLiteral("Ascii"), this);
    cmdDesdeFichero_->setObjectName("cmdDesdeFichero");
    txtFicheroASCII_ = new QLineEdit(this);
    txtFicheroASCII_->setObjectName("txtFicheroASCII");
    txtFicheroASCII_->setReadOnly(true);
    fichero->addSpacing(24);
    fichero->addWidget(cmdDesdeFichero_);
    fichero->addWidget(txtFicheroASCII_, 1);
    modos->addLayout(fichero, 2, 0, 1, 2);
    modos->setColumnStretch(0, 1);
    derecha->addLayout(modos);
    derecha->addSpacing(8);

    lblResumenPremios_ = new QLabel(this);
    lblResumenPremios_->setObjectName("lblResumenPremios");
    lblResumenPremios_->setFont(negrita);
    derecha->addWidget(lblResumenPremios_);
    txtPremios_ = new QPlainTextEdit(this);
    txtPremios_->setObjectName("txtPremios");
    txtPremios_->setReadOnly(true);
    txtPremios_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    derecha->addWidget(txtPremios_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdEscrutar_ = new QPushButton(this);
    cmdEscrutar_->setObjectName("cmdEscrutar");
    cmdProbabilidades_ = new QPushButton(this);
    cmdProbabilidades_->setObjectName("cmdProbabilidades");
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName("cmdVolver");
    botones->addWidget(cmdProbabilidades_);
    botones->addWidget(cmdEscrutar_);
    botones->addWidget(cmdVolver_);
    derecha->addLayout(botones);
    capa->addLayout(derecha, 1);

    for (int i = 0; i < 50; ++i) PintarNumero(i);
    for (int i = 0; i < Pool(); ++i) PintarEstrella(i);

    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSinCerrar::Cerrar);
    ConectarEscrutinio();
}

void frmEscrutar::AplicarIdioma() {
    const int16_t id = estado_.Idioma;
    setWindowTitle(Texto(id, "ESCRUTADOR", "CHECKER"));
    lblNumerosGanadores_->setText(Texto(id, "Números Ganadores", "Winning Numbers"));
    lblEstrellasGanadoras_->setText(Texto(id, "Estrellas Ganadoras", "Lucky Stars"));
    optModo_[0]->setText(Texto(id, "Combinación actual : ", "Actual Combination : "));
    optModo_[1]->setText(Texto(id, "Combinación nueva : ", "New Combination : "));
    cmdDesdeFichero_->setToolTip(Texto(id, "Abrir una combinación en ASCII", "Open ASCII File"));
    lblResumenPremios_->setText(Texto(id, "Resumen de Premios", "Summary of Prizes"));
    cmdEscrutar_->setText(Texto(id, "&Escrutar", "&Check"));
    cmdEscrutar_->setToolTip(Texto(id, "Escruta la combinación", "Check tickets"));
    cmdAlazar_->setText(Texto(id, "&Al azar", "&Random"));
    cmdAlazar_->setToolTip(Texto(id, "Genera automáticamente una combinación ganadora",
                                 "Generate random winning numbers and lucky stars"));
    chkNumeros_->setText(Texto(id, "Números", "Numbers"));
    chkEstrellas_->setText(Texto(id, "Estrellas", "Stars"));
    imgININumeros_->setToolTip(Texto(id, "Inicializa todos los números", "Ini all numbers"));
    cmdProbabilidades_->setText(Texto(id, "&Probabilidades", "&Odds"));
    cmdProbabilidades_->setToolTip(
        Texto(id, "Probabilidades y rendimiento de estas apuestas en todos los sorteos",
              "Odds and return of these tickets over every draw"));
    cmdVolver_->setText(Texto(id, "&Volver", "&Back"));
    lblLeyenda_[0]->setText(Texto(id, "Acierto que está en la base de las apuestas actuales",
                                  "A winning number or star that is in the base of the current tickets"));
    lblLeyenda_[1]->setText(Texto(id, "Acierto fuera de la base, o apuestas de un fichero",
                                  "A winning number or star outside the base, or tickets from a file"));
}

bool frmEscrutar::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 50; ++i)
            if (objeto == lblNumero_[i]) {
                if (lblNumero_[i]->isEnabled()) PulsarNumero(i);
                return true;
            }
        for (int i = 0; i < Pool(); ++i)
            if (objeto == lblEstrella_[i]) {
                if (lblEstrella_[i]->isEnabled()) PulsarEstrella(i);
                return true;
            }
    }
    return DialogoSinCerrar::eventFilter(objeto, e);
}

// The base colour (green) only while the bets checked are the current ones and the number was
// part of the base selection; pink otherwise.
bool frmEscrutar::ColorBase() const {
    return ApuestasATRATAR > 0 && optModo_[0]->isChecked();
}

void frmEscrutar::PintarNumero(int i) {
    QString estilo;
    if (numero_sel_[i]) {
        const bool base = ColorBase() && estado_.base.Numero(i + 1);
        estilo = QStringLiteral("background: %1; color: %2; border: 1px solid #808080;")
                     .arg(base ? kVerdeClaro : kRosaClaro, kAzulOscuro);
    } else {
        estilo =
            QStringLiteral("background: transparent; color: %1; border: 1px solid #d0d0d0;").arg(kAzulOscuro);
    }
    lblNumero_[i]->setStyleSheet(estilo);
}

void frmEscrutar::PintarEstrella(int i) {
    QString estilo;
    if (estrella_sel_[i]) {
        const bool base = ColorBase() && estado_.base.Estrella(i + 1);
        estilo = QStringLiteral("background: %1; color: %2; border: 1px solid #808080;")
                     .arg(base ? kVerdeClaro : kRosaClaro, kRojo);
    } else {
        estilo =
            QStringLiteral("background: transparent; color: %1; border: 1px solid #d0d0d0;").arg(kRojoClaro);
    }
    lblEstrella_[i]->setStyleSheet(estilo);
}

// A click toggles the number; a sixth number (a third star) is ignored. The check itself waits
// for "Escrutar".
void frmEscrutar::PulsarNumero(int i) {
    if (!numero_sel_[i]) {
        int marcados = 0;
        for (bool b : numero_sel_) marcados += b;
        if (marcados >= 5) return;
    }
    numero_sel_[i] = !numero_sel_[i];
    PintarNumero(i);
    LeerCombinacionGanadora();
}

void frmEscrutar::PulsarEstrella(int i) {
    if (!estrella_sel_[i]) {
        int marcadas = 0;
        for (bool b : estrella_sel_) marcadas += b;
        if (marcadas >= 2) return;
    }
    estrella_sel_[i] = !estrella_sel_[i];
    PintarEstrella(i);
    LeerCombinacionGanadora();
}

// The selected numbers, then the selected stars, in ascending order; 0 in the places left.
void frmEscrutar::LeerCombinacionGanadora() {
    auto& c = estado_.CombinacionGanadora;
    c.fill(0);
    std::size_t p = 0;
    for (int i = 0; i < 50; ++i)
        if (numero_sel_[i]) c[p++] = static_cast<uint8_t>(i + 1);
    p = 5;
    for (int i = 0; i < Pool() && p < 7; ++i)
        if (estrella_sel_[i]) c[p++] = static_cast<uint8_t>(i + 1);
}

void frmEscrutar::showEvent(QShowEvent* e) {
    DialogoSinCerrar::showEvent(e);
    if (!activada_) {
        activada_ = true;
        Activar();
    }
}

void frmEscrutar::HabilitarControles(bool si) {
    for (auto* l : lblNumero_) l->setEnabled(si);
    for (auto* l : lblEstrella_)
        if (l) l->setEnabled(si);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEscrutar_, cmdProbabilidades_, cmdAlazar_,
                                                      chkNumeros_, chkEstrellas_, imgININumeros_, cmdVolver_})
        w->setEnabled(si);
    // The mode options and the import follow the mode and the source.
    optModo_[1]->setEnabled(si);
    optModo_[0]->setEnabled(si && ApuestasATRATAR_inicial_ > 0);
    const bool nueva = optModo_[1]->isChecked();
    cmdDesdeFichero_->setEnabled(si && nueva);
    txtFicheroASCII_->setEnabled(si && nueva);
}
