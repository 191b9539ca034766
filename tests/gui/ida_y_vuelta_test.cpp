// Settings edited through the real dialogs (opened by the main window's entry point) filter a
// small system exactly as the same settings written directly into the record do.
#include <QCheckBox>

#include "ayuda_dialogos.h"
#include "core/combinatoria.h"
#include "filters/abrir_dialogo_filtro.h"
#include "filters/filtrar_apuestas.h"

using namespace orbimalla;

namespace {
// Shares its name with the clicking helper below; the argument list picks the overload. This one
// builds an expected set, while the one taking a dialog presses labels.
ConjuntoNumeros Numeros(std::initializer_list<int> xs) {
    ConjuntoNumeros c;
    for (int x : xs) c.Poner(x, true);
    return c;
}
ConjuntoAciertos Aciertos(std::initializer_list<int> ks) {
    ConjuntoAciertos c;
    for (int k : ks) c.Poner(k, true);
    return c;
}
ConjuntoFiguras Figuras(std::initializer_list<int> fs) {
    ConjuntoFiguras c;
    for (int f : fs) c.Poner(f, true);
    return c;
}

// Runs `accion` on the dialog that the next AbrirDialogoFiltro opens, then closes it with its
// button.
void EnElDialogo(std::function<void(QWidget*)> accion) {
    // The zero timer only queues the work, so this function returns at once and the lambda runs
    // later, inside the event loop of the modal dialog. Hence the capture of accion by value, and
    // the need to call this before opening the dialog.
    QTimer::singleShot(0, [accion] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) qFatal("no dialog open");
        accion(d);
        Clic(Control<QPushButton>(d, "cmdVolver"));
    });
}

// The handler is set up before the click because the click is what opens the picker. Capturing
// cuentas copies only the list's view of the caller's array, which lives until the call to Picker
// ends, so the picker has to be finished by the time Clic returns.
void Picker(QWidget* d, const QString& boton, std::initializer_list<int> cuentas) {
    EnElPicker([cuentas](frmAciertos* p) { ElegirAciertos(p, cuentas); });
    Clic(Control<QPushButton>(d, boton));
}

void Numeros(QWidget* d, const QString& rejilla, std::initializer_list<int> xs) {
    // Label names count from zero: number 14 in grid lblNumero_G5 is the control lblNumero_G5_13.
    for (int x : xs) Clic(Control<QLabel>(d, QString("%1_%2").arg(rejilla).arg(x - 1)));
}

void Poner(QWidget* d, const QString& caja, const QString& texto) {
    Escribir(Control<QLineEdit>(d, caja), texto);
}

// Runs the filters on a fresh state in each call, so marks and counts from one run cannot leak
// into the next. The result holds one removal count per filter.
std::array<int32_t, 10> Filtrar(const CombinacionBase& base, const ConfigFiltros& config,
                                const FiltrosActivados& activados) {
    EstadoPrograma estado;
    estado.base = base;
    estado.CargarNumerosBase();
    // The count of combinations sizes the marks, so generation has to come before Crear and both
    // before filtering. The test's 16 numbers give 4368 combinations of 5.
    const int32_t n = GenerarCombinaciones(estado.NumNumerosBase, 5, 5, estado.TablaIniciales);
    estado.marcas.Crear(n);
    FiltrarApuestas(estado, config, activados, SinProgreso());
    return estado.EliminadasPorFiltro;
}
}  // namespace

class IdaYVueltaTest : public QObject {
    Q_OBJECT
  private slots:
    // Fills one record through the ten dialogs and another by hand, filters the same base with
    // both and compares first the removals, then the records themselves.
    void dialogosYMotorCoinciden() {
        CuadroMensaje::Restablecer();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Aceptar);
        CombinacionBase base;
        // Every number clicked in a grid below belongs to this base.
        for (int x : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 21, 22, 23, 30, 41}) base.MarcarNumero(x, true);
        QWidget padre;

        // Both objects are captured by reference in abrir, so the edits and activation flags of
        // successive dialogs add up in them.
        ConfigFiltros editada;
        FiltrosActivados activados{};
        auto abrir = [&](int filtro) {
            AbrirDialogoFiltro(filtro, editada, activados, base, kEspanol, &padre);
        };

        EnElDialogo([](QWidget* d) { Picker(d, "cmdModificar0124", {2, 3, 4}); });
        abrir(kAltosBajos);
        EnElDialogo([](QWidget* d) {
            Picker(d, "cmdModificar0109", {1, 2, 3});
            // The figure checkboxes are numbered one below the figures they stand for: boxes 2, 3
            // and 4 must match Figuras({3, 4, 5}) in the record written by hand.
            Clic(Control<QCheckBox>(d, "chkFigura_2"));
            Clic(Control<QCheckBox>(d, "chkFigura_3"));
            Clic(Control<QCheckBox>(d, "chkFigura_4"));
        });
        abrir(kDecenas);
        EnElDialogo([](QWidget* d) {
            Poner(d, "txtDistancia15Min", "8");
            Poner(d, "txtDistancia15Max", "35");
            Poner(d, "txtDistancia12Max", "6");
        });
        abrir(kDistancias);
        EnElDialogo([](QWidget* d) {
            Numeros(d, "lblNumero", {1, 2, 3, 4});
            Picker(d, "cmdModificar_0", {1, 2});
            Clic(Control<QPushButton>(d, "cmdMASBloque"));
            Numeros(d, "lblNumero_G2", {11, 12, 13});
            Picker(d, "cmdModificar_1", {0, 1});
        });
        abrir(kGrupos);
        EnElDialogo([](QWidget* d) {
            // No shift here, unlike the figure boxes: the suffixes 1 to 3 are the counts
            // themselves.
            for (int k : {1, 2, 3}) Clic(Control<QCheckBox>(d, QString("chkParesImpares_%1").arg(k)));
        });
        abrir(kParesImpares);
        EnElDialogo([](QWidget* d) {
            Picker(d, "cmdModificar", {1, 2});
            Clic(Control<QCheckBox>(d, "chkFigura_5"));
            Clic(Control<QCheckBox>(d, "chkFigura_6"));
        });
        abrir(kSeguidos);
        EnElDialogo([](QWidget* d) {
            Poner(d, "txtSumaMinima_0", "30");
            Poner(d, "txtSumaMaxima_0", "75");
            Poner(d, "txtSumaMinima_1", "90");
            Poner(d, "txtSumaMaxima_1", "120");
        });
        abrir(kSumas);
        EnElDialogo([](QWidget* d) {
            Picker(d, "cmdModificar_1", {0, 1});
            Poner(d, "txtSumaTerminacionesMinimo", "8");
            Poner(d, "txtSumaTerminacionesMaximo", "30");
            Clic(Control<QCheckBox>(d, "chkFigura_5"));
            Clic(Control<QCheckBox>(d, "chkFigura_6"));
        });
        abrir(kTerminaciones);
        EnElDialogo([](QWidget* d) {
            // Subgroups 2 and 3 filled: closing moves them to slots 1 and 2.
            Numeros(d, "lblNumero_G2", {1, 2, 3});
            Numeros(d, "lblNumero_G3", {21, 22, 23});
            Picker(d, "cmdModificar_0", {1, 2, 3});
            Picker(d, "cmdModificar_1", {0, 1});
        });
        abrir(kGruposRelacionados);
        EnElDialogo([](QWidget* d) {
            Numeros(d, "lblNumero", {1, 2, 3});
            Numeros(d, "lblNumero_G5", {14, 21, 22, 23});
        });
        abrir(kPosiciones);

        // Any message box would have been answered with Aceptar and gone unnoticed, so the test
        // checks that none was shown.
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        for (int f = 0; f < kNumFiltros; ++f)
            QVERIFY2(activados[static_cast<std::size_t>(f)], qPrintable(QString::number(f)));

        // Starts from the same defaults as the edited record and sets just what the dialogs
        // changed; the minimum of Distancia12, for one, is left alone in both.
        ConfigFiltros directa;
        directa.Bajos = Aciertos({2, 3, 4});
        directa.Decena0109 = Aciertos({1, 2, 3});
        directa.FigurasDecenas = Figuras({3, 4, 5});
        directa.Distancia12Maxima = 6;
        directa.Distancia15Minima = 8;
        directa.Distancia15Maxima = 35;
        directa.Grupos[0] = {Numeros({1, 2, 3, 4}), Aciertos({1, 2})};
        // The second block, filled after cmdMASBloque, is expected at index 4, not 1.
        directa.Grupos[4] = {Numeros({11, 12, 13}), Aciertos({0, 1})};
        directa.ParesActivos = Aciertos({1, 2, 3});
        directa.NumerosSeguidos = Aciertos({1, 2});
        directa.FigurasSeguidos = Figuras({6, 7});
        directa.Intervalos[0] = {30, 75};
        directa.Intervalos[1] = {90, 120};
        directa.TerminadosEn[1] = Aciertos({0, 1});
        directa.SumaTerminacionesMinimo = 8;
        directa.SumaTerminacionesMaximo = 30;
        directa.FigurasTerminaciones = Figuras({6, 7});
        directa.GruposRelacionados[0].Subgrupos[0] = Numeros({1, 2, 3});
        directa.GruposRelacionados[0].Subgrupos[1] = Numeros({21, 22, 23});
        // Picker 0 goes with Condiciones[0] and picker 1 with Condiciones[1], with no shift like
        // that of the subgroups.
        directa.GruposRelacionados[0].Condiciones[0] = Aciertos({1, 2, 3});
        directa.GruposRelacionados[0].Condiciones[1] = Aciertos({0, 1});
        directa.Bola[0] = Numeros({1, 2, 3});
        directa.Bola[4] = Numeros({14, 21, 22, 23});
        // Copied rather than stated, so the equality check below proves nothing about this field.
        directa.PaginaGrupos = editada.PaginaGrupos;

        // Both runs get the same activation flags, so a difference in the counts can come only
        // from the settings.
        const auto por_dialogos = Filtrar(base, editada, activados);
        const auto por_registro = Filtrar(base, directa, activados);
        QCOMPARE(por_dialogos, por_registro);
        // Equal counts alone could hide a setting that happens to make no difference to this small
        // base; comparing the records catches it.
        QVERIFY(editada == directa);
        // Every filter had something to remove, so the comparison covers all ten.
        for (int f = 0; f < kNumFiltros; ++f)
            QVERIFY2(por_dialogos[static_cast<std::size_t>(f)] > 0, qPrintable(QString("filter %1").arg(f)));
    }
};

QTEST_MAIN(IdaYVueltaTest)
#include "ida_y_vuelta_test.moc"
