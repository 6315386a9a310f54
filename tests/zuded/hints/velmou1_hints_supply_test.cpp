// The supply captions and the hints of the supply, extra-cable, step-up, UPS and undo controls
// of the single-zuded window.
#include "velmou1_hints_fixture.h"

#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "zuded/velmou1_state.h"

namespace velmo::zuded::test_hints {
namespace {

QStringList supply_captions()
{
    QStringList captions;
    for (const char *name : {"L_instellen_voedingskracht1", "L_instellen_voedingskracht2", "L_instellen_voedingskracht3"})
        captions << velmou1_form().require<QLabel>(QString::fromLatin1(name))->text();
    return captions;
}

TEST_F(Velmou1Hints, SupplyCaptions)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    b.kortsluit_spanningsdaling_voeding = 5;
    b.kortsluitvermogen_voeding_min = 10;
    b.kortsluitvermogen_voeding_max = 25;
    b.RX = 0.3;
    b.DCvoeding.stroom_nom = 100;
    b.DCvoeding.stroom_long = 1.2;
    b.DCvoeding.stroom_short = 2;
    b.DCvoeding.stroom_veryshort = 3;
    b.DCvoeding.time_short = 5;
    b.DCvoeding.time_veryshort = 0.02;
    services::taal = 1;
    const struct {
        int choice, level;
        QStringList captions;
    } cases[] = {
        {0, 2, {QStringLiteral("(Set to voltage drop mains:"), QStringLiteral("5.0 %)"), QString()}},
        {1, 1, {QStringLiteral("(Set to short circuit strength:"), QStringLiteral("10 - 25 kA"), QStringLiteral(")")}},
        {1, 2, {QStringLiteral("(Set to short circuit strength:"), QStringLiteral("10 - 25 kA,"), QStringLiteral("R/X = 0.30)")}},
        {3, 2,
         {QStringLiteral("(Set to Regulated power supply:"), QStringLiteral("100 A, 1x, 2x, 3x, 5sec, 20msec)"), QString()}},
        // The kinds the list and the station write for their own rows name no supply here.
        {4, 2, {QString(), QString(), QString()}},
        {5, 2, {QString(), QString(), QString()}},
    };
    for (const auto &c : cases) {
        b.keuze_kortsluitvermogen_voeding = c.choice;
        model::program_state().advanced_version_advancedmode = c.level;
        zet_L_instellen_voedingskracht(window());
        EXPECT_EQ(supply_captions(), c.captions) << c.choice << " at level " << c.level;
    }
    b.keuze_kortsluitvermogen_voeding = 1;
    const char *first[] = {"(Ingesteld op kortsluitvermogen:", "(Set to short circuit strength:", "(Eingestellt auf Kurzschlussleistung:"};
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_L_instellen_voedingskracht(window());
        EXPECT_EQ(supply_captions().value(0), QString::fromUtf8(first[language.taal])) << language.name;
    }

    // A dI/dt device says only that, whatever the supply.
    ASSERT_GE(m.schakeling_afgaand.veiligheidtype_volgnr, 1);
    model::veiligheidtypen()[m.schakeling_afgaand.veiligheidtype_volgnr].soort = 20;
    services::taal = 1;
    zet_L_instellen_voedingskracht(window());
    EXPECT_EQ(supply_captions(), (QStringList{QStringLiteral("(circuit breaker with dI/dt)"), QString(), QString()}));
}

TEST_F(Velmou1Hints, SupplyStrengthHint)
{
    const char *not_yet[] = {"nog niet berekend", "not yet calculated", "noch nicht berechnet"};
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_B_instellen_voedingskracht(window(), false);
        EXPECT_EQ(tip("B_instellen_voedingskracht"), QString::fromUtf8(not_yet[language.taal])) << language.name;
    }

    // The calculated feeder: its supply is given by 5 to 25 kA with the program's R/X, and the
    // fault current at the supply point against the supply's 25 kA is the dip.
    calculate_standard_feeder();
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    ASSERT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
    ASSERT_EQ(b.kortsluitvermogen_voeding_max, 25);
    const QString dip = services::double_to_label(b.kortsluitstroom_max * 100 / 1000 / 25, false, false, 0, 0);
    const char *expected[] = {
        " De kortsluitsterkte van het net is ingesteld, en is \r op basis van maximaal 25 kA, \r en minimaal 5,0 kA. \r\r "
        "Spanningsdaling van het voedingspunt tijdens kortsluiting aan het einde van de zuded is %1 % \r De R/X waarde van "
        "de voeding: \r   ingesteld is dat Velmo++ de waarde bepaalt. (omdat u 0 heeft opgegeven). \r   De waarde is door "
        "Velmo++ bepaald op: 0,0",
        " The short circuit strength of the mains is set, and is \r based on maximum 25 kA, \r and minimum 5.0 kA. \r\r "
        "Voltagedrop of the feedingpoint during shortcut of zuded end is %1 % \r The R/X value of the power supply: \r   it "
        "is set that Velmo++ determines the value. (because you specified 0). \r   The value is determined by Velmo++ as: 0.0",
        " Die Kurzschlussleistung des Netzes ist eingestellt, und ist \r basierend auf maximal 25 kA, \r und minimal 5,0 kA. "
        "\r\r Spannungsabfall des Einspeisungspunkts bei Kurzschluss am Ende der Zuded ist %1 % \r Der R/X-Wert der "
        "Einspeisung: \r   eingestellt ist, dass Velmo++ den Wert bestimmt. (weil Sie 0 angegeben haben). \r   Der Wert "
        "wird von Velmo++ bestimmt als: 0,0",
    };
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_B_instellen_voedingskracht(window(), true);
        EXPECT_EQ(tip("B_instellen_voedingskracht"),
                  QString::fromUtf8(expected[language.taal]).arg(language.taal == 1 ? dip : QString(dip).replace(QLatin1Char('.'), QLatin1Char(','))))
            << language.name;
    }

    services::taal = 1;
    const QString opening = QStringLiteral(" The short circuit strength of the mains is set, and is \r");
    const struct {
        int choice;
        double drop, maximum;
        bool standard_rx;
        QString expected;
    } cases[] = {
        {0, 2.5, 25, true, opening + QStringLiteral(" based on 2.5 % voltage drop. ")},
        {1, 0, 0, false,
         opening + QStringLiteral(" based on maximum 0.0 kA, \r and minimum 5.0 kA. \r Voltagedrop of the feedingpoint during "
                                  "shortcut of zuded end is, not calculated \r The R/X value of the power supply: \r   it is "
                                  "set that you have entered the value. ")},
        {2, 0, 25, true,
         opening + QStringLiteral(" based on the short-circuit capacity of the transformer. \r The calculated value for R/X is "
                                  "of the power supply. (incl transformer module, extra mains cables, stepup and UPS). ")},
    };
    for (const auto &c : cases) {
        b.keuze_kortsluitvermogen_voeding = c.choice;
        b.kortsluit_spanningsdaling_voeding = c.drop;
        b.kortsluitvermogen_voeding_max = c.maximum;
        b.RX_is_standaard = c.standard_rx;
        zet_B_instellen_voedingskracht(window(), true);
        EXPECT_EQ(tip("B_instellen_voedingskracht"), c.expected) << c.choice;
    }
}

// The step-up transformer scaled by its rating, and the voltage drop over it for the feeder's
// 72.9 A at cos φ 0.99: √3 × 72.9 A × (10 mΩ × 0.99 + 20 mΩ × 0.141) / 400 V = 0.40 %.
TEST_F(Velmou1Hints, StepUpAndUpsHints)
{
    calculate_standard_feeder();
    model::DataModel &m = model::data_model();
    model::lijst5 &s = m.schakeling_afgaand;
    services::taal = 1;
    zet_hint_setup(window(), true);
    EXPECT_EQ(tip("B_stepup"), QStringLiteral(" Select here to activate the impedance of a stepup transformer, \r so that its "
                                              "influence will be taken in to account on the short-circuit current. "));
    const struct {
        double kva, r, x, loss;
        const char *q, *r_line, *pk;
    } scales[] = {
        {2.5, 1.2, 0.8, 100, "   Q = 2500 VA,  ", "   R = 1.2 Ω,  ", "   Pk = 100 W.  "},
        {400, 0.005, 0.016, 4600, "   Q = 400 kVA,  ", "   R = 5.0 mΩ,  ", "   Pk = 4.6 kW.  "},
        {3000, 0.0005, 0.0025, 24000, "   Q = 3.0 MVA,  ", "   R = 500 µΩ,  ", "   Pk = 24 kW.  "},
    };
    m.zlk_afgaand.zlk_R = 0;
    for (const auto &c : scales) {
        s.stepup.kVA = c.kva;
        s.stepup.R_stepup = c.r;
        s.stepup.X_stepup = c.x;
        s.stepup.uk = 4;
        s.stepup.kortsluitverlies = c.loss;
        zet_hint_setup(window(), true);
        const QStringList lines = tip("B_stepup").split(CR);
        ASSERT_EQ(lines.size(), 9) << tip("B_stepup").toStdString();
        EXPECT_EQ(lines[0], QStringLiteral(" Stepup transformer data: "));
        EXPECT_EQ(lines[1], QString::fromUtf8(c.q));
        EXPECT_EQ(lines[2], QString::fromUtf8(c.r_line));
        EXPECT_EQ(lines[4], QStringLiteral("   Uk = 4.0 %,  "));
        EXPECT_EQ(lines[5], QString::fromUtf8(c.pk));
    }
    // The vector group, and what the device on the primary was judged on; on the secondary the
    // device meets the earth fault itself.
    ASSERT_TRUE(s.stepup.bevlgng_is_prim_op_stepup);
    ASSERT_TRUE(m.basis_geg_afgaand.fasen_is_3);
    const struct {
        int group;
        bool primary;
        QStringList tail;
    } groups[] = {
        {1, true, {QStringLiteral("   Vector group = Dyn"), QString(),
                   QStringLiteral(" An earth fault on the secondary reaches the device on the primary as If/√3. ")}},
        {2, true, {QStringLiteral("   Vector group = Yyn"), QString(),
                   QStringLiteral(" A device on the primary of a Yyn transformer does not protect the secondary against earth faults. ")}},
        {2, false, {QStringLiteral("   Pk = 24 kW.  "), QStringLiteral("   Vector group = Yyn")}},
    };
    for (const auto &g : groups) {
        s.stepup.schakelgroep = g.group;
        s.stepup.bevlgng_is_prim_op_stepup = g.primary;
        zet_hint_setup(window(), true);
        const QStringList lines = tip("B_stepup").split(CR);
        EXPECT_EQ(lines.mid(lines.size() - g.tail.size()), g.tail) << tip("B_stepup").toStdString();
    }
    s.stepup.schakelgroep = 1;
    s.stepup.bevlgng_is_prim_op_stepup = true;
    s.stepup.kVA = 400;
    s.stepup.R_stepup = 0.01;
    s.stepup.X_stepup = 0.02;
    m.zlk_afgaand.zlk_R = 0.05;
    m.zlk_afgaand.zlk_XL = 0.004;
    // The drop is the one the calculation stored, and only while it is the shown result's.
    m.zlk_afgaand.du_over_stepup = 0.4;
    zet_hint_setup(window(), false);
    EXPECT_EQ(tip("B_stepup").split(CR).size(), 9) << tip("B_stepup").toStdString();
    zet_hint_setup(window(), true);
    EXPECT_TRUE(tip("B_stepup").endsWith(QStringLiteral("\r\r Voltage drop across the stepup = 0.40 % \r\r For comparison, the "
                                                        "resistance of the zuded: (per phase conductor) \r   R  = 0.050 Ω,  \r   "
                                                        "Xl = 0.004 Ω,  ")))
        << tip("B_stepup").toStdString();

    // A stand-by UPS of 100 A on 400 V three-phase: 400 × 0.04 / 100 / √3 = 92 mΩ, no reactance.
    s.UPS.soort = 0;
    zet_hint_ups(window());
    EXPECT_TRUE(tip("B_UPS").startsWith(QStringLiteral(" Select here to activate the impedance and voltage loss of a UPS, ")));
    const struct {
        int kind, inom;
        double r_ups;
        const char *expected;
    } ups[] = {
        {1, 100, 0.0923760430703401, " Type = standby\r I  = 100 A,  \r Ik = 0.30 kA,  \r R  = 92 mΩ,  \r X  = 0.0 mΩ,  "},
        {2, 2000, 0.00230940107675850, " Type = ECO\r I  = 2000 A,  \r Ik = 0.30 kA,  \r R  = 2309 µΩ,  \r X  = 0.0 µΩ,  "},
        {1, 0, 0, " Type = standby\r I  = 0.0 A,  \r Ik = 0.30 kA,  \r R  = 0.0 mΩ,  \r X  = 0.0 mΩ,  "},
    };
    for (const auto &c : ups) {
        s.UPS.soort = c.kind;
        s.UPS.Inom = c.inom;
        s.UPS.Ik = 300;
        s.UPS.X_ups = 0.5;
        zet_hint_ups(window());
        // Which current each side takes: the largest through the bypass, the smallest the UPS's.
        EXPECT_EQ(tip("B_UPS"), QString::fromUtf8(c.expected)
                                    + QStringLiteral("\r\r Largest short-circuit current: from the mains through the bypass. "
                                                     "\r Smallest: at most the UPS's Ik. "))
            << c.inom;
        EXPECT_EQ(s.UPS.X_ups, 0.5) << "the hint shows the resistance and leaves the record";
    }
    // A bypass UPS is named as one in each language (it read "Type = ECO"), with its own resistance.
    s.UPS.soort = 3;
    s.UPS.Inom = 100;
    s.UPS.R_ups = 0.004;
    const struct {
        int language;
        const char *type_line, *r_line;
    } bypass[] = {{0, " Type = bypass", " R  = 4,0 mΩ,  "},
                  {1, " Type = bypass", " R  = 4.0 mΩ,  "},
                  {2, " Typ = Bypass", " R  = 4,0 mΩ,  "}};
    for (const auto &c : bypass) {
        services::taal = c.language;
        zet_hint_ups(window());
        const QStringList lines = tip("B_UPS").split(CR);
        EXPECT_EQ(lines.value(0), QString::fromUtf8(c.type_line)) << c.language;
        EXPECT_EQ(lines.value(3), QString::fromUtf8(c.r_line)) << c.language;
    }
}

TEST_F(Velmou1Hints, ExtraCablesAndUndoHints)
{
    model::DataModel &m = model::data_model();
    model::lijst5 &s = m.schakeling_afgaand;
    const char *labels[] = {"L_extravelmo_voltagedrop_prim1", "L_extravelmo_voltagedrop_prim2", "L_extravelmo_voltagedrop_prim3",
                            "L_extravelmo_voltagedrop_sec1",  "L_extravelmo_voltagedrop_sec2",  "L_extravelmo_voltagedrop_sec3"};
    const QString explanation = QStringLiteral(" Opens a window to enter additional power cables that attenuate the "
                                               "short-circuit power of the power supply. ");
    services::taal = 1;
    zet_B_extravelmo(window(), false);
    EXPECT_EQ(tip("B_extravelmo"), explanation);
    for (const char *label : labels)
        EXPECT_EQ(tip(label), QStringLiteral(" R = ? Ω \r X = ? Ω ")) << label;

    s.circuit = 10;
    m.basis_geg_afgaand.fasen_is_3 = true;
    s.extravelmo[1].lengte = 40;
    s.extravelmo[1].r = 0.012;
    s.extravelmo[1].x = 0.004;
    m.zlk_afgaand.du_over_extravelmo = 0.8;
    m.zlk_afgaand.du_over_extravelmo_tijdens_motor_start = 3.2;
    const char *loss[] = {"\r Het spanningsverlies over de extra voedingsvelmos is 0,80 %. \rSpanningsdaling bij motoraanloop over extra velmos is 3 %",
                          "\r The voltage loss over the extra mains cables is 0.80 %. \rVoltage loss when motor starting over extra cables is 3 %",
                          "\r Der Spannungsabfall übere die extra Einspeisungsvelmos beträgt 0,80 %. \rSpannungsabfall bei Motoranlauf über den extra Velmon ist 3 %"};
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_B_extravelmo(window(), true);
        EXPECT_TRUE(tip("B_extravelmo").endsWith(QString::fromUtf8(loss[language.taal]))) << tip("B_extravelmo").toStdString();
    }
    services::taal = 1;
    zet_B_extravelmo(window(), true);
    EXPECT_EQ(tip(labels[0]), QStringLiteral(" R = 0.012 Ω \r X ≈ 0.004 Ω "));
    EXPECT_EQ(tip(labels[3]), tip(labels[0]));
    EXPECT_EQ(tip(labels[1]), QStringLiteral(" R = 0.0 Ω \r X ≈ 0.0 Ω "));

    // The undo picture counts the stored changes, for the single zuded's own records only.
    m.undo_u1_aantal = 3;
    modulenr_voor_tweede_route = 1;
    const char *undo[] = {" Herstelt de laatste door u gedane wijziging. (2 wijzigingen opgeslagen).\r\r (gelijk aan toetscombinatie's Ctrl+Z en Alt+Backspace)",
                          " Restores the last change you made. (2 changes stored).\r\r (equivalent to key combination's Ctrl+Z and Alt+Backspace)",
                          " Stellt die zuletzt ausgeführte Änderung wieder her.  (2 Änderungen gespeichert).\r\r (entspricht den Tastenkombinationen Strg+Z und Alt+Backspace)"};
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_B_undo_hints_u1(window());
        EXPECT_EQ(tip("IMG_undo"), QString::fromUtf8(undo[language.taal])) << language.name;
    }
    modulenr_voor_tweede_route = 2;
    m.undo_u1_aantal = 5;
    zet_B_undo_hints_u1(window());
    EXPECT_EQ(tip("IMG_undo"), QString::fromUtf8(undo[2]));
}

} // namespace
} // namespace velmo::zuded::test_hints
