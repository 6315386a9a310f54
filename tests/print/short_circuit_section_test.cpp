// The short-circuit block of a report: the supply lines by how the supply was given, the
// currents, the zuded's one-second withstand energy k²S² against IEC 60364-4-43 Table 43A, the
// device's times and temperatures and those of a device in series.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "print/short_circuit_section.h"
#include "print/single_zuded_figures.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::short_circuit_test {
namespace {

using fixtures::line;

const std::array<QString, 6> titles{QStringLiteral("GEGEVENS KORTSLUITING"), QStringLiteral("SHORTCIRCUIT DATA"),
                                    QStringLiteral("KURZSCHLUSS DATEN"), QStringLiteral("DATES COURT-CIRCUIT"),
                                    QStringLiteral("DATOS CORRIENTE DEL CIRCUITO"), QString()};

int size_number(double mm2)
{
    const auto &sizes = model::conductor_tables().sizes;
    for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
        if (sizes.mm2AWG[nr] == mm2)
            return nr;
    return 0;
}

// A list type of this conductor and (English) insulation.
int type_row(const char *core, const char *insulation)
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row) {
        const model::velmotype &t = model::velmotypen()[row];
        if (QString(t.kern_materiaal).toUpper() == QLatin1String(core) &&
            QString(t.isolatie_materiaal[1]) == QLatin1String(insulation))
            return row;
    }
    return 0;
}

class ShortCircuitSection : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        b.doeGeenKortsluitberekening = false;
        b.keuze_kortsluitvermogen_voeding = 1;
        b.kortsluitvermogen_voeding_max = 25;
        b.kortsluitvermogen_voeding_min = 25;
        b.fasen_is_3 = true;
        b.kortsluitstroom_max = 12400;
        b.kortsluitstroom_min = 9800;
        b.kortsluitstroom_foutstroom = 7300;
        b.kortsluitstroom_max_symmetrisch = 12400;
        b.kortsluitstroom_max_asymmetrisch_2 = 10700;
        b.kortsluitstroom_max_asymmetrisch_1 = 7300;
        b.kortsluitstroom_max_onbegrensd = 13100;
        b.kortsluitstroom_afschakeltijd = 0.01;
        k.velmotype_volgnr = type_row("CU", "XLPE");
        k.doorsnedenr = size_number(16);
        k.lengte = 50;
        k.dubbele_legwijze = false;
        k.een_aderig = false;
        k.zlk_adertemp = 65;
        s = {};
        s.kortsluitvastheid_automaat = 24000;
        // The supply's dip the calculation leaves beside the record for a fault at the end:
        // 12.4 of 24 kA; the record keeps the dip typed for a supply given by its dip.
        single_zuded_supply_dip() = 12400 * 100.0 / 24000;
        b.kortsluit_spanningsdaling_voeding = 20;
        s.aanraak_veilig_toegestanetijd_berekend = 5;
        s.aanraak_veilig_afschakeltemp_berekend = 92;
    }
    QStringList block(int language = 1, int module = 1, int context = 0)
    {
        services::taal = language;
        return printed([&] { printen_gegevens_kortsluitstroom({module, context, {}}, titles, b, k, k2, s, s2); });
    }
    model::lijst5 s2;
};

// The lines `expected` appear in `lines` in this order (others may lie between them).
void expect_in_order(const QStringList &lines, const QStringList &expected)
{
    qsizetype from = 0;
    for (const QString &e : expected) {
        const qsizetype at = lines.indexOf(e, from);
        EXPECT_GE(at, 0) << "missing or out of order: [" << e.toStdString() << "] in\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
        if (at >= 0)
            from = at + 1;
    }
}

bool has_line_with(const QStringList &lines, const char *text)
{
    for (const QString &l : lines)
        if (l.contains(QString::fromUtf8(text)))
            return true;
    return false;
}

// Three or more conductors in parallel: the smallest current is that at the most onerous point
// of one of them (IEC 60364-4-43 434.4), x = p/(2(p − 1)) of the length (0.75 for 3, 0.58 for 7),
// and the block says so after it; two conductors have that point at the far end and say nothing.
TEST_F(ShortCircuitSection, TheSmallestCurrentOfThreeOrMoreParallelConductorsNamesItsPlace)
{
    for (const int p : {1, 2, 3, 7}) {
        SCOPED_TRACE(p);
        k.parallel = p;
        const QStringList lines = block();
        const double x = p >= 3 ? p / (2.0 * (p - 1)) : 1;
        const bool noted =
            lines.join(QLatin1Char(' '))
                .contains(QStringLiteral("at the most onerous point, %1 x the length, of one of the %2 conductors in parallel")
                              .arg(QString::number(x, 'f', 2))
                              .arg(p));
        EXPECT_EQ(noted, p >= 3) << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// The block ends with the conductor temperatures of the currents: the largest at 20 °C, the
// smallest at θe, the XLPE's short-circuit limit of 250 °C (IEC 60909-0), though the zuded runs
// at 65 °C.
TEST_F(ShortCircuitSection, GoldenBlockPerLanguage)
{
    const std::array<QStringList, 3> expected{
        QStringList{"GEGEVENS KORTSLUITING", "Opgegeven kortsluitvermogen              : (voedingspunt)    25   [kA]",
                    "De in kA opgegeven voeding telt in beide benen van de aardfoutlus (fase en terugweg)",
                    "Spanningsdaling bij kortsluiting         : (voedingspunt)    52   %",
                    line("Volgende gegevens bij velmoafstand", "50", "   [m]"),
                    line("Kortsluitstroom maximaal", "12,4", "   [kA]"), line("Kortsluitstroom minimaal", "9,8", "   [kA]"),
                    line("Foutstroom (fase-aarde)", "7,3", "   [kA]"),
                    line("Velmodoorlaatenergie bij 0-1 sec", "5,2", "   [kA²s]"),
                    line("Grootste kortsluitstroom symmetrisch", "12,4", "   [kA]"),
                    line("Grootste k.stroom asymmetrisch 2 fase", "10,7", "   [kA]"),
                    line("Grootste k.stroom asymmetrisch 1 fase", "7,3", "   [kA]"),
                    line("Grootste kortsluitstroom onbegrensd", "13,1", "   [kA]"),
                    // The multiple the engine applied: the circuit's option is on, the shipped one 1.
                    line("Terugwerking van motoren op max", "1,00", "   x"),
                    line("Toegestane tijd kortsluiting", "5,0", "   [sec]"),
                    line("Werkelijke max tijd kortsluiting", "0,010", "   [sec]"),
                    line("Adertemperatuur bij afschakeling", "92", "   °C"),
                    line("Kortsluitstroom maximaal berekend bij", "20", "   °C"),
                    line("Kortsluitstroom minimaal berekend bij", "250", "   °C")},
        QStringList{"SHORTCIRCUIT DATA", "User entered short circuit power         : (feedingpoint)    25   [kA]",
                    // A note wider than the page is wrapped at words.
                    "The supply entered in kA counts in both legs of the earth-fault loop (phase and", "return)",
                    "Voltage dip at short circuit             : (feedingpoint)    52   %",
                    line("Next data at zuded distance", "50", "   [m]"),
                    line("Short-circuit current maximum", "12.4", "   [kA]"),
                    line("Short-circuit current minimum", "9.8", "   [kA]"),
                    line("Fault current (phase-earth)", "7.3", "   [kA]"),
                    line("Zuded pass energy  ar 0-1 sec", "5.2", "   [kA²s]"),
                    line("Largest short-circuit symmetric", "12.4", "   [kA]"),
                    line("Largest s.c. asymmetric 2 phases", "10.7", "   [kA]"),
                    line("Largest s.c. asymmetric 1 phase", "7.3", "   [kA]"),
                    line("Largest short-circuit unlimited", "13.1", "   [kA]"),
                    line("Backward current of engines to max", "1.00", "   x"),
                    line("Allowed short circuit time", "5.0", "   [sec]"),
                    line("Shortcircuit max timespan", "0.010", "   [sec]"),
                    line("Core temperature at shut-off", "92", "   °C"),
                    line("Short-circuit current maximum calc. at", "20", "   °C"),
                    line("Short-circuit current minimum calc. at", "250", "   °C")},
        QStringList{"KURZSCHLUSS DATEN", "Eingegebene Kurzschlussleistung          : (Einsp.punkt)     25   [kA]",
                    "Die in kA angegebene Einspeisung zählt in beiden Zweigen der Fehlerschleife (Phase",
                    "und Rückleiter)",
                    "Spannungseinbruch bei Kurzschl.          : (Einsp.punkt)     52   %",
                    line("Nächste Daten bei Velmoabstand", "50", "   [m]"),
                    line("Kurzschlussstrom Maximum", "12,4", "   [kA]"),
                    line("Velmodurchlassenergie bei 0-1 Sek", "5,2", "   [kA²s]"),
                    line("Zulässige Kurzschlusszeit", "5,0", "   [Sek]"),
                    line("Kurzschluss Höchstdauer", "0,010", "   [Sek]"),
                    line("Adertemperatur bei Abschaltung", "92", "   °C"),
                    line("Kurzschlussstrom Maximum berechnet bei", "20", "   °C"),
                    line("Kurzschlussstrom Minimum berechnet bei", "250", "   °C")}};
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        const QStringList lines = block(language);
        expect_in_order(lines, expected[std::size_t(language)]);
        if (language == 1) {
            EXPECT_EQ(lines.size(), expected[1].size());
        }
    }
}

// k of IEC 60364-4-43 Table 43A: copper with PVC 115 (103 above 300 mm²), with XLPE 143;
// aluminium with PVC 76 (68 above 300 mm²), with XLPE 94. k²S² in A²s, printed in kA²s
// (10⁶ A²s) below 10⁴ kA²s and in MA²s (10¹² A²s) above.
TEST_F(ShortCircuitSection, WithstandEnergyIsKSquaredSSquared)
{
    const struct {
        const char *core, *insulation;
        double mm2, k;
    } cases[] = {
        {"CU", "PVC", 2.5, 115}, {"CU", "PVC", 240, 115}, {"CU", "PVC", 400, 103}, {"CU", "XLPE", 95, 143},
        {"CU", "XLPE", 1000, 143}, {"AL", "PVC", 240, 76}, {"AL", "PVC", 400, 68}, {"AL", "XLPE", 150, 94},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + c.insulation + " " + std::to_string(c.mm2));
        k.velmotype_volgnr = type_row(c.core, c.insulation);
        k.doorsnedenr = size_number(c.mm2);
        ASSERT_GT(k.velmotype_volgnr, 0);
        ASSERT_GT(k.doorsnedenr, 0);
        const double a2s = c.k * c.k * c.mm2 * c.mm2;
        const bool mega = a2s / 1e6 > 9999.9;
        const double expected = mega ? a2s / 1e12 : a2s / 1e6;
        QString energy;
        for (const QString &l : block(1))
            if (l.startsWith(QStringLiteral("Zuded pass energy")))
                energy = l;
        ASSERT_FALSE(energy.isEmpty());
        EXPECT_TRUE(energy.endsWith(mega ? QStringLiteral("   [MA²s]") : QStringLiteral("   [kA²s]"))) << energy.toStdString();
        const double printed = energy.mid(44, 19).trimmed().toDouble();
        // To the last figure the number shows.
        EXPECT_NEAR(printed, expected, std::max(expected * 0.01, 0.0006)) << energy.toStdString();
    }
    // A conductor neither copper nor aluminium has no k.
    EXPECT_EQ(zuded_withstand_energy(QStringLiteral("Fe"), QStringLiteral("PVC"), 16), 0.0);
    EXPECT_EQ(zuded_withstand_energy(QStringLiteral("cu"), QStringLiteral("pvc"), 16), 115.0 * 115 * 16 * 16);
}

// A parallel set's k²S² stands once, in one form: a run leaves the set's figure in the zuded's
// record for the zuded section (3 x 240 mm² printed 1.0E+10 there and 1178 kA²s, one cable's,
// here); without it the line gives the set's, k²(nS)² = 143² · 720² A²s = 10.6 MA²s.
TEST_F(ShortCircuitSection, AParallelSetsWithstandEnergyStandsOnce)
{
    k.velmotype_volgnr = type_row("CU", "XLPE");
    k.doorsnedenr = size_number(240);
    k.parallel = 3;
    k.K2S2.clear();
    QString energy;
    for (const QString &l : block(1))
        if (l.startsWith(QStringLiteral("Zuded pass energy")))
            energy = l;
    ASSERT_FALSE(energy.isEmpty());
    EXPECT_TRUE(energy.endsWith(QStringLiteral("   [MA²s]"))) << energy.toStdString();
    EXPECT_NEAR(energy.mid(44, 19).trimmed().toDouble(), 143.0 * 143 * 720 * 720 / 1e12, 0.06) << energy.toStdString();

    k.K2S2 = QStringLiteral("1.0E+10");
    EXPECT_FALSE(has_line_with(block(1), "pass energy"));
}

TEST_F(ShortCircuitSection, ZudedNeitherCopperNorAluminiumPrintsNoEnergyLine)
{
    model::velmotype &user_row = model::velmotypen()[1];
    const model::velmotype kept = user_row;
    user_row.kern_materiaal = QStringLiteral("Fe");
    k.velmotype_volgnr = 1;
    const QStringList lines = block(1);
    user_row = kept;
    EXPECT_TRUE(has_line_with(lines, "Fault current"));
    EXPECT_FALSE(has_line_with(lines, "pass energy"));
    // A type row outside the table gives no material either, and no crash.
    k.velmotype_volgnr = 5000;
    EXPECT_FALSE(has_line_with(block(1), "pass energy"));
}

TEST_F(ShortCircuitSection, SupplyLinesFollowHowTheSupplyWasGiven)
{
    b.kortsluitvermogen_voeding_min = 10;
    expect_in_order(block(1), {"User entered short circuit power         : (feedingpoint)  10.0-25   [kA]"});

    b.keuze_kortsluitvermogen_voeding = 0;
    b.kortsluit_spanningsdaling_voeding = 3;
    expect_in_order(block(1), {"Attention, following at unknown short-circuit strength of the power supply",
                               "User entered voltagedrop when shortcirc. : (feeding point)  3.0   %"});
    // The transformer module prints the warning only.
    const QStringList transformer = block(1, 3, 32);
    EXPECT_TRUE(has_line_with(transformer, "Attention, following"));
    EXPECT_FALSE(has_line_with(transformer, "User entered"));
}

TEST_F(ShortCircuitSection, NoShortCircuitCalculationPrintsOneLine)
{
    b.doeGeenKortsluitberekening = true;
    EXPECT_EQ(block(1), QStringList({"SHORTCIRCUIT DATA", line("Shortcircuit length calculated", "no")}));
}

// Route 2 of PVC: its smallest current at θe 160 °C (320 °F), route 1's XLPE at 250 °C (482 °F).
TEST_F(ShortCircuitSection, SeriesDeviceRouteTwoAndUnitsInFahrenheit)
{
    s.fuse_in_serie = true;
    s.aanraak_veilig_spanning_berekend = 50;
    s2.aanraak_veilig_toegestanetijd_berekend = 0;
    s2.tijd_magn_vanaf = 0.2;
    s2.aanraak_veilig_spanning_berekend = 48;
    s2.aanraak_veilig_afschakeltemp_berekend = 100;
    k.dubbele_legwijze = true;
    k2.lengte = 20;
    k2.zlk_adertemp = 55;
    k2.velmotype_volgnr = type_row("CU", "PVC");
    k.een_aderig = true;
    k.doorsnedenr = size_number(70);
    services::GradenCF_is_C = false;
    const QStringList lines = block(1);
    services::GradenCF_is_C = true;
    expect_in_order(lines, {line("Next data at zuded distance", services::double_to_label(services::m_to_ft(70), false, false, 0, 0), "   ft"),
                            line("Safe touch voltage at short circuit", "50", "   [V]"),
                            line("Core temperature at shut-off", "198", "   °F"),
                            QStringLiteral("Second protective device in series:"),
                            line("- Allowed short circuit time", "0.20", "   [sec]"),
                            line("- Touch voltage at short circuit", "48", "   [V]"),
                            line("- Core temperature at shut-off", "212", "   °F"),
                            line("Short-circuit current maximum calc. at", "68/68", "   °F"),
                            line("Short-circuit current minimum calc. at", "482/320", "   °F"),
                            "Due to the short circuit current, sufficient mounting of the zuded is required"});
    // A single-core zuded of 50 mm² needs no mounting note.
    k.doorsnedenr = size_number(50);
    EXPECT_FALSE(has_line_with(block(1), "sufficient mounting"));
}

TEST_F(ShortCircuitSection, SinglePhasePrintsNoSymmetricLines)
{
    b.fasen_is_3 = false;
    const QStringList lines = block(1);
    EXPECT_FALSE(has_line_with(lines, "symmetric"));
    EXPECT_TRUE(has_line_with(lines, "Largest short-circuit unlimited"));
}

// In IT the fault current printed is a second fault's, and the block names the rule it follows
// and the earthing of the exposed parts it assumes.
TEST_F(ShortCircuitSection, AnItCircuitNamesTheSecondFaultRule)
{
    EXPECT_FALSE(has_line_with(block(), "411.6.4"));
    b.stelsel = 3;
    EXPECT_TRUE(has_line_with(block(), "IT: smallest and fault current at a second fault, IEC 60364-4-41 411.6.4"));
    // The loop it takes is that of exposed parts on one protective conductor, and it says so.
    EXPECT_TRUE(has_line_with(block(), "IT: exposed parts collectively earthed: 411.6.4 b)"));
}

} // namespace
} // namespace velmo::print::short_circuit_test
