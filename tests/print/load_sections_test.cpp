// The load blocks of a report: a load with inrush current, the load data of a circuit that is no
// motor and the load lines every circuit gets.
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/recording_canvas.h"
#include "print/inrush_section.h"
#include "print/load_section.h"
#include "print/motor_section.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "services/number_text.h"
#include "support/shipped_new_project.h"
#include "section_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmo::print::load_test {
namespace {

using fixtures::line;

// SetUp describes one complete load in which the optional lines are off or neutral. The tests then
// switch on one condition at a time and look for the line it brings.
class LoadSections : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        // Design lighting of 12 kW at 400 V given with an inrush current: 18 A, cos φ 0.95,
        // 8 × In for 0.5 s, 20 % harmonics, a neutral conductor.
        s.circuit = 52;
        s.kleinerezekeringtoegestaan = false;
        b.acdc_is_ac = true;
        b.fasen_is_3 = true;
        b.kW = 12;
        b.nom_stroom = 18;
        b.cosphi = 0.95;
        b.aanloopstroom = 8;
        b.aanlooptijd = 0.5;
        b.asymmetrie = 0;
        // From here on the settings that add or change lines are put at rest. The first test
        // compares complete lists, so a value left over from the loaded project would show up as
        // an extra line.
        b.zonnepaneelomv.PV_geg_afdrukken = false;
        k.harmonischen = 20;
        // With a neutral conductor the harmonics are printed as the third harmonic; without one
        // the label can change, as a later test shows.
        k.nul = 1;
        k.overdimensionering = 0;
        k.ageing.afdrukken = false;
        k.LCA_CO2.afdrukken = false;
        k.korterelevensduur = 0;
        k.isboegschroef = false;
        k.grond_intermittend_keuze = 0;
        k.schip_intermittend = false;
        k.kontinuebelasting_enmaximaal = 0;
        services::taal = 1;
    }

    // The defaults are those of the single zuded with the full block. Other module numbers and
    // full = false imitate callers that print only a part.
    QStringList inrush(int module = 1, bool full = true, bool own_check = false)
    {
        return printed([&] { printen_statischmetinschakel_gegevens(module, 0, {}, b, k, s, full, own_check); });
    }
    QStringList load(int module = 1, bool full = true, bool own_check = false)
    {
        return printed([&] { printen_overigevoeding_gegevens(module, 0, {}, b, k, s, full, own_check); });
    }

};

TEST_F(LoadSections, DesignLightingWithInrushAndHarmonics)
{
    struct Case {
        int language;
        QStringList inrush;
        QStringList load;  // the bold current value is drawn apart, after its label
    };
    // Each language has its own decimal sign: 0.50 in English, 0,50 in the other three. The inrush
    // current appears in both blocks, but only the load block puts its unit in round brackets.
    const std::vector<Case> cases{
        {0,
         {"BELASTING MET INSCHAKELSTROOM", line("Inschakeltijd", "0,50", "   [sec]"),
          line("Inschakelstroom", "8,0", "   Ii/In")},
         {"BELASTING", line("Vermogen", "12", "   [kW]"), line("Stroom", {}).left(44),
          QStringLiteral("18,0").rightJustified(19) + "   [A]", line("Arbeidsfactor", "0,95", "   -"),
          line("Inschakelstroom", "8,0", "   (Ii/In)"), line("3de Harmonische", "20", "   %"),
          line("Asymmetrische belasting", "0", "   %"), line("Over/onder gedimensioneerd", "nee"),
          line("Belasting, looptijd etc. aangepast", "geen aanpassing")}},
        {1,
         {"LOAD WITH INRUSH CURRENT", line("Inrush time", "0.50", "   [sec]"), line("Inrushcurrent", "8.0", "   Ii/In")},
         {"LOAD", line("Power", "12", "   [kW]"), line("Current", {}).left(44),
          QStringLiteral("18.0").rightJustified(19) + "   [A]", line("Power factor", "0.95", "   -"),
          line("Inrush current", "8.0", "   (Ii/In)"), line("3e Harmonic", "20", "   %"),
          line("Asymmetrical load", "0", "   %"), line("Over/under dimensioned", "no"),
          line("Load, duration etc adjusted", "no adjustment")}},
        {2,
         {"BELASTUNG MIT EINSCHALTSTROM", line("Einschaltzeit", "0,50", "   [Sek]"),
          line("Einschaltstrom", "8,0", "   Ii/In")},
         {"BELASTUNG", line("Leistung", "12", "   [kW]"), line("Strom", {}).left(44),
          QStringLiteral("18,0").rightJustified(19) + "   [A]", line("Leistungsfaktor", "0,95", "   -"),
          line("Einschaltstrom", "8,0", "   (Ii/In)"), line("Anteil 3. Harmonische", "20", "   %"),
          line("Asymmetrische Belastung", "0", "   %"), line("Über/unterdimensioniert", "nein"),
          line("Belastung, Dauer etc. angepasst", "keine Anpassung")}},
        // Language 5 has no load-continuity lines.
        {5,
         {"CARICO CON CORRENTE DI SPUNTO", line("Tempo di spunto", "0,50", "   [sec]"),
          line("Corrente di spunto", "8,0", "   Ii/In")},
         {"CARICO", line("Potenza", "12", "   [kW]"), line("Corrente", {}).left(44),
          QStringLiteral("18,0").rightJustified(19) + "   [A]", line("Cosine φ", "0,95", "   -"),
          line("Corrente di spunto", "8,0", "   (Ii/In)"), line("3a Armonica", "20", "   %"),
          line("Carico asimmetrico", "0", "   %"), line("Sovra/sotto-dimensionado", "no")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        services::taal = c.language;
        // The whole printed block is added to the message, because a difference somewhere in two
        // lists is hard to find from the comparison alone.
        EXPECT_EQ(inrush(), c.inrush) << inrush().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(load(), c.load) << load().join(QLatin1Char('\n')).toStdString();
    }
}

// A load given by its current prints that current as typed; one that a calculation handed on as
// an entry (a list row's feeder, 25.4713354054 A of its board's load) prints as a result does,
// rounded as the list's current column shows it, not with the twelve figures it holds.
TEST_F(LoadSections, AHandedOnCurrentPrintsRoundedATypedOneAsTyped)
{
    s.circuit = 50; // a load given by its current
    // The value of the current is drawn separately from its label, so it is the entry after the
    // label. When the label is missing the result is an empty text, and the comparison fails
    // instead of reading a wrong line.
    const auto current = [&] {
        const QStringList lines = load();
        const qsizetype label = lines.indexOf(line("Current", {}).left(44));
        return label >= 0 ? lines.value(label + 1).trimmed() : QString();
    };
    struct Case {
        double ampere;
        const char *printed;
    };
    // The first three values have few decimals and print unchanged. The last two hold many more
    // and are rounded to 25 and 1.2.
    for (const Case &c : {Case{16, "16   [A]"}, Case{12.75, "12.75   [A]"}, Case{0.35, "0.35   [A]"},
                          Case{25.4713354054, "25   [A]"}, Case{1.23456789, "1.2   [A]"}}) {
        SCOPED_TRACE(c.ampere);
        b.nom_stroom = c.ampere;
        EXPECT_EQ(current(), QString::fromLatin1(c.printed));
        // Only 25.4713354054 gets here. It ties the printed text to the shared rounding function
        // as well as to the literal "25".
        if (c.ampere > 20) {
            EXPECT_EQ(current(), services::double_to_label(c.ampere, true, false, 5, 0).trimmed() + QStringLiteral("   [A]"));
        }
    }
}

TEST_F(LoadSections, InrushBlockOnlyForLoadsWithInrush)
{
    s.circuit = 51;  // a static load without inrush
    EXPECT_TRUE(inrush().isEmpty());
    // With full = false the block no longer looks at the circuit: even the static load 51 gets the
    // title.
    EXPECT_EQ(inrush(5, false, false).value(0), QStringLiteral("LOAD WITH INRUSH CURRENT"));
    s.circuit = 10;  // a motor
    EXPECT_TRUE(inrush().isEmpty());
    // Without the full block the entered values, or the lamp-load defaults for 0.
    s.circuit = 52;
    const model::ProgramState &g = model::program_state();
    // Zero means that nothing was entered, and the lamp-load values of the program state take its
    // place.
    b.aanlooptijd = 0;
    b.aanloopstroom = 0;
    const QStringList defaults = inrush(4, false);
    ASSERT_EQ(defaults.size(), 3);
    // The default is formatted from the program state rather than written out, so another default
    // in the settings does not break the check.
    EXPECT_EQ(defaults[1], line("Inrush time", services::double_to_label(g.licht_inschakeltijd, false, false, 0, 0),
                                "   [sec]"));
    EXPECT_EQ(defaults[2], line("Inrushcurrent", services::double_to_label(g.licht_inschakelstroom, false, false, 0, 0),
                                "   Ii/In"));
    // A time of 0.0001 is tiny but not zero. The entered 12 must print as 12.0 and not be replaced
    // by the default current.
    b.aanlooptijd = 0.0001;
    b.aanloopstroom = 12;
    EXPECT_EQ(inrush(4, false)[2], line("Inrushcurrent", "12.0", "   Ii/In"));
}

// The blocks share one record and run in this order. Values that a later block depends on are put
// back at the end of a block; others, such as the LCA flag, stay changed.
TEST_F(LoadSections, LoadLinesFollowTheirConditions)
{
    // Searches for a part of a text in the joined lines, which is what the checks for an absent
    // line need. Lines that must be present are mostly compared whole.
    const auto has = [](const QStringList &lines, const char *text) {
        return lines.join(QLatin1Char('\n')).contains(QString::fromUtf8(text));
    };
    {
        SCOPED_TRACE("power in MW from 1990 kW");
        // The unit changes at 1990 kW: 1989 still prints in kW, and 1990 becomes 1.99 MW.
        b.kW = 1989;
        EXPECT_TRUE(load().contains(line("Power", "1989", "   [kW]")));
        b.kW = 1990;
        // The entered power in MW with all its figures, not rounded to 2.0.
        EXPECT_TRUE(load().contains(line("Power", "1.99", "   [MW]")));
        // The PV block further down expects an inverter output of 12.0 kW from this field.
        b.kW = 12;
    }
    {
        SCOPED_TRACE("no full block: the title, then the load lines");
        // Without the full block the lines for power, current, power factor and inrush are
        // skipped, so the harmonics follow the title directly.
        const QStringList lines = load(4, false);
        EXPECT_EQ(lines.value(0), QStringLiteral("LOAD"));
        EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("3e Harmonic")));
    }
    {
        SCOPED_TRACE("no neutral, no national standard: the harmonics share");
        k.nul = 0;
        // All eight standards have to be off, because one that is chosen is enough to bring back
        // the usual label.
        k.is_AREI = k.is_BS7671 = k.is_IEC60364 = k.is_NEN1010 = false;
        k.is_NFC15100 = k.is_OVE8101 = k.is_VDE0100 = k.is_NEC = false;
        EXPECT_TRUE(load().contains(line("Proportion of harmonics", "20", "   %")));
        // The neutral is still absent here, so it is the standard alone that changes the label
        // back.
        k.is_VDE0100 = true;  // a national standard chosen
        EXPECT_TRUE(load().contains(line("3e Harmonic", "20", "   %")));
        k.nul = 1;
    }
    {
        SCOPED_TRACE("asymmetry: neutral current between the two phase currents");
        // 20 A with 20 % asymmetry leaves 20 × 0.8 = 16 A in the other phase, and 20 − 16 = 4 A
        // flows through the neutral. Those are the three currents in the expected line.
        b.nom_stroom = 20;
        b.asymmetrie = 20;
        k.Stroom_door_de_nul = 4;
        k.Spanning_op_de_nul = 1.5;
        const QStringList lines = load();
        EXPECT_TRUE(lines.contains(QStringLiteral("Neutral current (phase 16.0, 20 A)").leftJustified(37) +
                                   QStringLiteral("    :  ") + QStringLiteral("4.0").rightJustified(19) +
                                   QStringLiteral("   A")))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(line("Voltage on the neutral", "1.5", "   V"))) << lines.join(QLatin1Char('\n')).toStdString();
        // A symmetric load whose neutral carries the third harmonics (3·h·I) prints it too.
        b.asymmetrie = 0;
        // Gives 3 × 0.6 × 20 = 36 A, more than the phase current. The harmonics setting itself is
        // still 20, so it is the stored neutral current that brings the line.
        k.Stroom_door_de_nul = 3 * 0.6 * 20;
        EXPECT_TRUE(has(load(), "Neutral current")) << "third harmonics in the neutral";
        // The voltage on the neutral is still 1.5 in the record, but without asymmetry and neutral
        // current its line goes too.
        k.Stroom_door_de_nul = 0;
        EXPECT_FALSE(has(load(), "Neutral current"));
        EXPECT_FALSE(has(load(), "Voltage on the neutral"));
    }
    {
        SCOPED_TRACE("operating hours only with the life-time or LCA section");
        // The fractions show the rounding: 4000.4 prints as 4000 hours and 79.6 as 80 %.
        b.bedrijfs_uren = 4000.4;
        b.werkelijke_werktuig_belasting = 79.6;
        // Neither the life-time nor the LCA section is asked for at this point, so hours and real
        // load stay out although both are filled in.
        EXPECT_FALSE(has(load(), "Number of operating"));
        k.LCA_CO2.afdrukken = true;
        const QStringList lines = load();
        EXPECT_TRUE(lines.contains(line("Number of operating", "4000", "   h/year")));
        EXPECT_TRUE(lines.contains(line("Real load", "80", "   %")));
    }
    {
        SCOPED_TRACE("PV lines in the single-zuded report only");
        // Only a cable behind the inverter prints them: its load is the inverter's rated output.
        b.zonnepaneelomv.PV_geg_afdrukken = true;
        b.zonnepaneelomv.rendementomvormer = 0.96;
        b.zonnepaneelomv.werkelijkeopbrengst = 0.8;
        // Module 4 is not the single zuded; the PV lines stay away even with their flag on.
        EXPECT_FALSE(has(load(4), "PV inverter"));
        QStringList lines = load();
        // The load is the output as given: the efficiency is not taken off it, and the panels'
        // yield factor, which changes no zuded, is not printed as if it did.
        EXPECT_TRUE(lines.contains(line("PV inverter output", "12.0", "   kW"))) << lines.join(QLatin1Char('\n')).toStdString();
        // The efficiency is stored as a fraction and printed as a percentage: 0.96 becomes 96.
        EXPECT_TRUE(lines.contains(line("PV inverter efficiency", "96", "   %"))) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(has(lines, "PV yield"));
        // Given as a current, the output prints that current.
        const int circuit = s.circuit;
        const double stroom = b.nom_stroom;
        // Circuit 50 is given by its current, so the output changes from kW to A and takes 17.5
        // from nom_stroom.
        s.circuit = 50;
        b.nom_stroom = 17.5;
        lines = load();
        EXPECT_TRUE(lines.contains(line("PV inverter output", "17.5", "   A"))) << lines.join(QLatin1Char('\n')).toStdString();
        // Circuit and current go back to the lighting load, since the block below prints the same
        // record again.
        s.circuit = circuit;
        b.nom_stroom = stroom;
        b.zonnepaneelomv.PV_geg_afdrukken = false;
    }
    {
        SCOPED_TRACE("over-dimensioning, both load corrections, design load");
        // A value other than 0 prints as a percentage in place of the word "no".
        k.overdimensionering = 10;
        // Each of the two corrections has a line of its own. Once they are set, the combined line
        // that says "no adjustment" must be gone.
        k.korterelevensduur = 1;
        k.kontinuebelasting_enmaximaal = 1;
        // This setting adds the design-load line, which closes the block after all other load
        // lines.
        s.kleinerezekeringtoegestaan = true;
        const QStringList lines = load();
        EXPECT_TRUE(lines.contains(line("Over/under dimensioned", "10", "   %")));
        EXPECT_TRUE(lines.contains(line("Load; duration applies", "yes, see hereafter")));
        EXPECT_TRUE(lines.contains(line("Load 24/7; other than standard", "yes, see hereafter")));
        EXPECT_FALSE(has(lines, "Load, duration etc adjusted"));
        EXPECT_EQ(lines.last(), line("Load will never exceed design load", "yes, art 433.3.1"));
    }
}

TEST_F(LoadSections, MotorLoadLinesFollowTheMotorDataWithoutTitle)
{
    s.circuit = 10;
    b.aanloopstroom = 7;
    b.rpm = 1480;
    // The three blocks are printed into one list in the order motor, inrush, load, because what
    // matters is how they join up.
    const QStringList lines = printed([&] {
        printen_motor_gegevens(1, 0, {}, b, k, s, true, false);
        printen_statischmetinschakel_gegevens(1, 0, {}, b, k, s, true, false);
        printen_overigevoeding_gegevens(1, 0, {}, b, k, s, true, false);
    });
    // A motor already has its data printed by the motor block, so the load block adds its lines
    // without a title and the inrush block prints nothing.
    EXPECT_FALSE(lines.contains(QStringLiteral("LOAD")));
    EXPECT_FALSE(lines.contains(QStringLiteral("LOAD WITH INRUSH CURRENT")));
    const qsizetype speed = lines.indexOf(line("Speed", "1480", "   [rpm]"));
    // indexOf gives −1 for a missing line, and speed + 1 would then point at the first entry. The
    // assertion stops the test before that comparison.
    ASSERT_GE(speed, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The harmonics come straight after the speed, so the load block repeats neither power nor
    // current for a motor.
    EXPECT_EQ(lines.value(speed + 1), line("3e Harmonic", "20", "   %"));
}

} // namespace
} // namespace velmo::print::load_test
