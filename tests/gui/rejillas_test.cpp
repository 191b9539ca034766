// The dialogs with number grids: positions, groups and related groups. Only the numbers of the
// base selection can be chosen, and showing a grid drops the others from its set.
#include "ayuda_dialogos.h"
#include "filters/controles_filtro.h"
#include "filters/frm_filtro_grupos.h"
#include "filters/frm_filtro_grurelacionados.h"
#include "filters/frm_filtro_posiciones.h"
#include "messages/catalogo_mensajes.h"
#include "servicios_prueba.h"

using namespace orbimalla;

namespace {
// Takes the wording from the message catalogue, so the expected text follows the language under
// test.
QString Msg(int n, int16_t idioma = kEspanol) {
    return QString::fromStdString(TextoMensaje(n, idioma));
}

// An empty list gives an empty set, which the cases use for a group that has hits but no numbers.
ConjuntoNumeros Numeros(std::initializer_list<int> xs) {
    ConjuntoNumeros c;
    for (int x : xs) c.Poner(x, true);
    return c;
}
// The values are counts of hits, so 0 is a valid member and differs from an empty set.
ConjuntoAciertos Aciertos(std::initializer_list<int> ks) {
    ConjuntoAciertos c;
    for (int k : ks) c.Poner(k, true);
    return c;
}
// Labels end in an index from 0: number 3 of the grid "lblNumero" is "lblNumero_2". Later grids of
// the same window add _G2, _G3 and so on to the grid name.
QLabel* Numero(QWidget* d, const QString& rejilla, int x) {
    return Control<QLabel>(d, QString("%1_%2").arg(rejilla).arg(x - 1));
}
}  // namespace

// The dialogs work directly on the config and activados members here, so each case prepares those,
// clicks, and reads the result back from the same objects. A filter's flag in activados must turn
// on when the user edits it, not when the dialog merely tidies or clears a set.
class RejillasTest : public QObject {
    Q_OBJECT
    ConfigFiltros config;
    FiltrosActivados activados{};
    CombinacionBase base;

  private slots:
    // Numbers 1 to 12 form the base selection for each case, so 20, 30 and 40 used below always
    // lie outside it. The standing answer OK dismisses error boxes that would otherwise wait for a
    // user.
    void init() {
        InicializarFiltros(config);
        activados = {};
        base = {};
        for (int x = 1; x <= 12; ++x) base.MarcarNumero(x, true);
        RestablecerServicios();
        CuadroMensaje::ResponderSiempre(CuadroMensaje::Respuesta::Aceptar);
    }

    void posicionesPierdenLosNumerosNoSeleccionados() {
        config.Bola[0] = Numeros({3, 12});
        // 20 was never in the base selection, and 12 leaves it on the next line; both must be
        // dropped, from different balls.
        config.Bola[4] = Numeros({7, 20});
        base.MarcarNumero(12, false);  // unmarked on the main window since it was chosen
        frmFiltroPOSICIONES d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(config.Bola[0], Numeros({3}));
        QCOMPARE(config.Bola[4], Numeros({7}));
        // Dropping numbers on display is not an edit by the user, so the filter stays off.
        QVERIFY(!activados[kPosiciones]);
        QVERIFY(!Numero(&d, "lblNumero", 12)->isEnabled());
        QVERIFY(Numero(&d, "lblNumero", 11)->isEnabled());
        QVERIFY(NumeroSeleccionado(Numero(&d, "lblNumero", 3)));
        QCOMPARE(Numero(&d, "lblNumero", 3)->palette().color(QPalette::Window), QColor(255, 255, 128));
        QVERIFY(Numero(&d, "lblNumero", 3)->autoFillBackground());
        QVERIFY(!Numero(&d, "lblNumero", 4)->autoFillBackground());
        QCOMPARE(Numero(&d, "lblNumero", 4)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(Control<QLabel>(&d, "lblTitBola_4")->text(), QString("BOLA 5"));

        // Clearing does not switch the filter on; a click on a number does.
        Clic(Control<QLabel>(&d, "imgININumeros_4"));
        QVERIFY(config.Bola[4].Vacio());
        QVERIFY(!activados[kPosiciones]);
        Clic(Numero(&d, "lblNumero_G2", 5));
        // The click has no effect, so ball 2 ends with number 5 alone.
        Clic(Numero(&d, "lblNumero_G2", 40));  // disabled: not in the base
        Clic(Numero(&d, "lblNumero", 3));      // toggles off
        QCOMPARE(config.Bola[1], Numeros({5}));
        QVERIFY(config.Bola[0].Vacio());
        QVERIFY(activados[kPosiciones]);
        Clic(Control<QPushButton>(&d, "cmdVolver"));
        QVERIFY(!d.isVisible());
    }

    void gruposPaginanYLimitan() {
        frmFiltroGRUPOS d(config, activados, base, kIngles, nullptr);
        d.show();
        QCOMPARE(d.windowTitle(), QString("GROUPS OF NUMBERS (Max. 120)"));
        auto* mas = Control<QPushButton>(&d, "cmdMASBloque");
        auto* menos = Control<QPushButton>(&d, "cmdMENOSBloque");
        QVERIFY(!menos->isEnabled());
        QVERIFY(mas->isEnabled());
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_2")->text(), QString("GROUP 3"));
        // A page shows three groups, so 120 groups fill 40 pages and 39 clicks lead from the first
        // to the last. That page starts at group 39 * 3 + 1 = 118.
        for (int i = 0; i < 39; ++i) Clic(mas);
        QCOMPARE(config.PaginaGrupos, int16_t(40));
        QVERIFY(!mas->isEnabled());
        QVERIFY(menos->isEnabled());
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_0")->text(), QString("GROUP 118"));
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_2")->text(), QString("GROUP 120"));
        Clic(menos);
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_0")->text(), QString("GROUP 115"));
        QVERIFY(mas->isEnabled());
        // Edits on this page go to groups 115..117.
        Clic(Numero(&d, "lblNumero_G3", 2));
        // The handler is prepared before the click that opens the picker. Grid _G3 and button _2
        // belong to the same third slot, one counted from 1 and the other from 0.
        EnElPicker([](frmAciertos* p) { ElegirAciertos(p, {1}); });
        Clic(Control<QPushButton>(&d, "cmdModificar_2"));
        QCOMPARE(Control<QLineEdit>(&d, "txtAciertos_2")->text(), QString("1"));
        // On page 39 the third slot is group 38 * 3 + 3 = 117, at index 116.
        QCOMPARE(config.Grupos[116].Numeros, Numeros({2}));
        QCOMPARE(config.Grupos[116].Aciertos, Aciertos({1}));
        QVERIFY(activados[kGrupos]);
        // Group 117 has both numbers and hits, so the check made on closing lets the window go.
        QVERIFY(d.close());
    }

    void gruposNoCierranConUnGrupoIncompletoEnOtraPagina() {
        config.Grupos[4] = {Numeros({1, 2}), {}};          // group 5, page 2: numbers, no hits
        config.Grupos[89] = {Numeros({}), Aciertos({2})};  // group 90: hits, no numbers
        frmFiltroGRUPOS d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(d.windowTitle(), QString("GRUPOS DE NUMEROS (Max. 120)"));
        Clic(Control<QPushButton>(&d, "cmdVolver"));
        QVERIFY(d.isVisible());
        // Both groups are incomplete, yet only the first in order is reported, even though it is
        // not on the page shown.
        QCOMPARE(TextosMostrados(), QStringList{"ERROR en GRUPO5 : Debe rellenar al menos un acierto"});
        QCOMPARE(CuadroMensaje::Mostrados().first().estilo, EstiloMensaje::Error);

        // A wholly empty group counts as unused and passes. The recorded messages are cleared
        // because the next comparison covers the complete list.
        config.Grupos[4] = {};
        CuadroMensaje::LimpiarMostrados();
        QVERIFY(!d.close());  // the window's close box checks too
        QCOMPARE(TextosMostrados(), QStringList{QString::fromUtf8(
                                        "ERROR en GRUPO90 : No ha marcado ningún número y hay aciertos "
                                        "seleccionados")});
        config.Grupos[89] = {};
        QVERIFY(d.close());
    }

    void gruposSueltanNumerosNoSeleccionadosAlMostrarSuPagina() {
        config.Grupos[3] = {Numeros({2, 30}), Aciertos({1})};  // group 4, page 2
        frmFiltroGRUPOS d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(config.Grupos[3].Numeros, Numeros({2, 30}));  // page 2 not shown yet
        Clic(Control<QPushButton>(&d, "cmdMASBloque"));
        QCOMPARE(config.Grupos[3].Numeros, Numeros({2}));
        QCOMPARE(Control<QLineEdit>(&d, "txtAciertos_0")->text(), QString("1"));
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_0")->text(), QString("GRUPO 4"));
        QVERIFY(!activados[kGrupos]);
        // Clearing through the image empties the set without switching the filter on, as in the
        // positions dialog.
        Clic(Control<QLabel>(&d, "imgININumeros_0"));
        QVERIFY(config.Grupos[3].Numeros.Vacio());
        QVERIFY(!activados[kGrupos]);
    }

    void relacionadosCompactanAlVolver() {
        // Index 6 is related group 7. The reference stays bound to the configuration, so it shows
        // each change the dialog makes.
        auto& g = config.GruposRelacionados[6];
        frmFiltroGRURELACIONADOS d(config, activados, base, kEspanol, nullptr);
        d.show();
        QCOMPARE(d.windowTitle(), QString("GRUPOS RELACIONADOS (Max. 40)"));
        // One related group per page, so six clicks lead to group 7. Subgroup numbers run on
        // across the groups, four in each: the second one here is 6 * 4 + 2 = 26.
        for (int i = 0; i < 6; ++i) Clic(Control<QPushButton>(&d, "cmdMASBloque"));
        QCOMPARE(Control<QLabel>(&d, "lblNumeroGrupo")->text(), QString("GRUPO 7"));
        QCOMPARE(Control<QLabel>(&d, "lblTitGrupo_1")->text(), QString("SUBGRUPO 26"));
        // Slots 2 and 4 are filled and 1 and 3 left empty, which gives the compaction gaps to
        // close.
        Clic(Numero(&d, "lblNumero_G2", 4));
        Clic(Numero(&d, "lblNumero_G4", 9));
        Clic(Numero(&d, "lblNumero_G4", 10));
        EnElPicker([](frmAciertos* p) { ElegirAciertos(p, {0, 3}); });
        Clic(Control<QPushButton>(&d, "cmdModificar_0"));
        QVERIFY(activados[kGruposRelacionados]);
        QCOMPARE(g.Subgrupos[1], Numeros({4}));
        QCOMPARE(g.Subgrupos[3], Numeros({9, 10}));

        // The frame cannot close it.
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        QCOMPARE(g.Subgrupos[1], Numeros({4}));  // nothing compacted yet

        // Escape leaves through "Volver", which compacts the groups on its way out.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(CuadroMensaje::Mostrados().isEmpty());
        // The filled subgroups move to the front in their old order: {4} from slot 2 to 1, {9, 10}
        // from slot 4 to 2. One condition is enough for two subgroups.
        QCOMPARE(g.Subgrupos[0], Numeros({4}));
        QCOMPARE(g.Subgrupos[1], Numeros({9, 10}));
        QVERIFY(g.Subgrupos[2].Vacio());
        QVERIFY(g.Subgrupos[3].Vacio());
        QCOMPARE(g.Condiciones[0], Aciertos({0, 3}));
        QVERIFY(g.Condiciones[1].Vacio());
    }

    // The rows fit two rules: conditions may not outnumber subgroups (message 43), and subgroups
    // need at least one condition (message 44). A message of 0 means the dialog must close.
    void relacionados_data() {
        QTest::addColumn<int>("subgrupos");    // non-empty subgroups of related group 3 (from slot 2)
        QTest::addColumn<int>("condiciones");  // non-empty conditions (from slot 1)
        QTest::addColumn<int>("mensaje");
        QTest::newRow("2 conditions, 1 subgroup") << 1 << 2 << 43;
        QTest::newRow("conditions, no numbers") << 0 << 1 << 43;
        QTest::newRow("subgroups, no condition") << 2 << 0 << 44;
        QTest::newRow("3 subgroups, 3 conditions") << 3 << 3 << 0;
    }
    void relacionados() {
        QFETCH(int, subgrupos);
        QFETCH(int, condiciones);
        QFETCH(int, mensaje);
        auto& g = config.GruposRelacionados[2];
        // Filling starts at the second slot, so the first stays empty and an accepted case must
        // move everything down by one.
        for (int k = 0; k < subgrupos; ++k) g.Subgrupos[static_cast<std::size_t>(k + 1)] = Numeros({k + 1});
        for (int k = 0; k < condiciones; ++k) g.Condiciones[static_cast<std::size_t>(k)] = Aciertos({k});
        // A copy, kept to show that a refused "Volver" alters nothing and to tell where each
        // subgroup came from after an accepted one.
        const auto antes = g;
        for (int16_t idioma : {kEspanol, kIngles}) {
            CuadroMensaje::LimpiarMostrados();
            frmFiltroGRURELACIONADOS d(config, activados, base, idioma, nullptr);
            d.show();
            Clic(Control<QPushButton>(&d, "cmdVolver"));
            if (mensaje == 0) {
                QVERIFY(!d.isVisible());
                QVERIFY(g.Subgrupos[0] == antes.Subgrupos[1]);
                QVERIFY(g.Subgrupos[3].Vacio());
                // The group has now been compacted and no longer matches the starting arrangement,
                // so a second pass in the other language would not test the same thing.
                break;
            }
            QVERIFY(d.isVisible());
            QCOMPARE(TextosMostrados(), QStringList{Msg(24, idioma) + "3 : " + Msg(mensaje, idioma)});
            QVERIFY(g == antes);
            // Closes the dialog although the group is still invalid, so that the next language
            // starts with a new one.
            d.CerrarDesdePrograma();
            QVERIFY(!d.isVisible());
        }
    }
};

QTEST_MAIN(RejillasTest)
#include "rejillas_test.moc"
