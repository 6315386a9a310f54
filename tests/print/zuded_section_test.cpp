// The zuded block of a report: the lines each kind of zuded prints (multi-core, parallel
// single-core runs, PEN, aluminium with a reduced neutral, a screened medium-voltage zuded, a
// busbar, a superconducting route, imperial units, Milliken conductors) in the print languages,
// and the calculated operating temperatures.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "print/zuded_section.h"
#include "print/zuded_section_state.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "section_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace velmo::print::zuded_section_test {
namespace {

using fixtures::line;

// Gives the 1-based number of a cross-section in the size table as it is set at the call, so
// instellen_mm2_AWG(0) must run first. The comparison is exact. A size that is not in the table
// gives 0, one of the numbers for which a calculated zuded prints nothing.
int size_number(double mm2)
{
    const auto &sizes = model::conductor_tables().sizes;
    for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
        if (sizes.mm2AWG[nr] == mm2)
            return nr;
    return 0;
}

// First list type whose English description names XLPE and whose conductor is `material`.
int xlpe_type(const char *material)
{
    // The search begins at row 9, and SetUp checks for a number above 8 in the same way. Rows with
    // toepassing 78 are passed over because busbar_type() takes those for busbars. The result is 0
    // when nothing matches.
    for (int row = 9; row <= model::velmotypen_aantal; ++row) {
        const model::velmotype &t = model::velmotypen()[row];
        if (QString(t.omschr[1]).contains(QLatin1String("XLPE"), Qt::CaseInsensitive) &&
            QString(t.kern_materiaal).compare(QLatin1String(material), Qt::CaseInsensitive) == 0 && t.toepassing != 78)
            return row;
    }
    return 0;
}

int busbar_type()
{
    // The first row marked 78 is enough, since the test needs any busbar. Zero means the table has
    // none, and the caller must check that before using it as a type.
    for (int row = 9; row <= model::velmotypen_aantal; ++row)
        if (model::velmotypen()[row].toepassing == 78)
            return row;
    return 0;
}

// A label-only line: the label padded to 41, ":  ".
QString label_only(const char *label)
{
    // Label and colon take 41 + 3 = 44 places, the same as the 40 + 4 of a route line. It serves
    // for lines whose value is drawn as a separate text, and as the start of lines checked in
    // part.
    return QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ");
}

// Prints a full zuded block through printen_velmo and cuts it off at the route heading. SetUp
// describes one calculated copper zuded of 16 mm² and empties the optional texts; each test then
// changes a few fields and compares complete lines, or checks that a label is absent.
class ZudedSectionLines : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        services::GradenCF_is_C = true;
        services::land = 0;
        // The size table has to be in mm² before size_number() looks anything up below; another
        // table would give other numbers or 0.
        model::instellen_mm2_AWG(0);
        // 50 kW of heating at 400 V three-phase on 50 m of Cu/XLPE 16 mm², calculated.
        b.acdc_is_ac = true;
        b.fasen_is_3 = true;
        b.Unet = 400;
        b.freq = 50;
        b.nom_stroom = 72.2;
        k.velmotype_volgnr = xlpe_type("Cu");
        // type() uses this number as an index further down, so a failed search must stop SetUp
        // here.
        ASSERT_GT(k.velmotype_volgnr, 8);
        k.doorsnedenr = size_number(16);
        k2.doorsnedenr = k.doorsnedenr;  // a calculated second route has the zuded's size
        // These limits are what the adjusted minimum and maximum lines show, 1.5 and 300 mm² in
        // the first case.
        k.doorsnedemin_gekozen = size_number(1.5);
        k.doorsnedemax_gekozen = size_number(300);
        k.parallel = 1;
        k.lengte = 50;
        k.dubbele_legwijze = false;
        k.een_aderig = false;
        k.afgeschermd = 0;
        k.gearmeerd = 0;
        k.aarde = 1;
        k.nul = 1;
        k.aarde_buitenlangs_velmo = 0;
        k.max_afstand = -1;
        k.is_awg = 0;
        k.supergeleidend.is_supergeleidend = false;
        // The two capacities differ on purpose: the report must show the 94, which has the
        // configuration taken into account, and not the 100.
        k.iz_velmo_tabelA52_legfactoren = 100;
        k.iz_velmo_tabelA52_config_en_legfaktoren = 94;
        // The temperatures have decimals to show the rounding: 66.2 prints as 66 and 48.4 as ≈48.
        // Zero for the overload means that none was calculated, and its line stays away.
        k.zlk_adertemp = 66.2;
        k.zlk_adertemp_bij_overbelasting = 0;
        k.zlk_buitenkanttemp = 48.4;
        k.korterelevensduur = 0;
        k.isboegschroef = false;
        // This reads the type table through velmotype_volgnr, so it must come after the type has
        // been chosen.
        k.temp_core_maxbedrijfstemp = type().velmomaxbedrijfstemp;
        k.millikencompensatie = false;
        k.Spanning_op_de_nul = 0;
        k.kontinuebelasting_enmaximaal = 0;
        k.correctieRth_bij_lagetemp = false;
        k.K2S2.clear();
        k.i2t001.clear();
        k.kA1sec.clear();
        // The DoP number sits in the program-wide data model and not in k, so it would outlive the
        // case that sets it if it were not emptied here.
        model::data_model().printinfo.DoPnr.clear();
    }
    void TearDown() override
    {
        // Tests switch the units, the country and the size table, all of them global. Putting them
        // back keeps a later test from starting in °F, in another country or with AWG sizes.
        services::GradenCF_is_C = true;
        services::land = 0;
        model::instellen_mm2_AWG(0);
        SectionTest::TearDown();
    }

    // The row is looked up at each call, so it follows a test that changes velmotype_volgnr
    // halfway.
    const model::velmotype &type() const { return model::velmotypen()[k.velmotype_volgnr]; }

    // The properties part up to the route heading and its Rth line; the route blocks, losses
    // and price that follow have tests of their own.
    QStringList section(bool results = true)
    {
        // The titles are in the order of the language numbers 0 to 5. The last one is empty, which
        // is why a print in language 5 starts directly with its heading.
        QStringList lines = printed([&] {
            printen_velmo(1, 0, QString(), b, k, k2, s,
                {.titles = {QStringLiteral("VELMO"), QStringLiteral("ZUDED"), QStringLiteral("VELMO"),
                            QStringLiteral("VARAD"), QStringLiteral("ZUDED"), QString()},
                .results = results, .bold_length = true, .reference = 67698});
        });
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (QStringList{QStringLiteral("ROUTE"), QStringLiteral("VERLEGUNG"), QStringLiteral("RUTA"),
                            QStringLiteral("МАРШРУТ")}
                    .contains(lines[i])) {
                // The next line is trimmed before the test because a zuded in two routes prints
                // the Rth line with a blank in front. If it is there it is kept, so the last line
                // of the result is either the heading or Rth.
                const bool rth = i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QStringLiteral("Rth"));
                return lines.mid(0, i + (rth ? 2 : 1));
            }
        // No route heading was found, so everything printed is returned. This is also the way out
        // for a zuded that prints nothing: the loop does not run and the list is empty.
        return lines;
    }
    // The text drawn right after `first` (a value printed on the label's line).
    static QString after(const QStringList &lines, const QString &first)
    {
        // A missing label gives a text that names it, so the failed comparison shows which line
        // was not found. The search is for the entire text, so a label with its value in the same
        // text does not match.
        const qsizetype at = lines.indexOf(first);
        return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QStringLiteral("<no line ") + first + QLatin1Char('>');
    }
    static bool has_label(const QStringList &lines, const char *label)
    {
        // The padding and the colon are part of the search, so a short label does not match a
        // longer one: "Zuded distance" is not found in "Zuded distance maximum possible", nor
        // "Neutral" in another label that starts with it.
        const QString start = QString::fromUtf8(label).leftJustified(41) + QLatin1Char(':');
        for (const QString &l : lines)
            if (l.startsWith(start))
                return true;
        return false;
    }
};

// The properties of each kind of zuded, in English: the lines that must be there and the
// labels that must not.
TEST_F(ZudedSectionLines, PropertiesOfEachKindOfZuded)
{
    const QString mm2 = QStringLiteral("   [mm²]");
    struct Case {
        const char *name;
        std::function<void(model::lijst1 &, model::lijst2 &)> set;
        std::vector<QString> present;
        std::vector<const char *> absent;
    };
    // Lines in the present list must match in full, including blanks and unit. The absent list
    // holds labels only, so such a line is refused whatever its value.
    const std::vector<Case> cases{
        {"Cu/XLPE multi-core",
         [](model::lijst1 &, model::lijst2 &) {},
         {line("Cables parallel", QStringLiteral("none")), line("Single-/multi core", QStringLiteral("multi")),
          line("Shielded", QStringLiteral("no")), line("Armoured", QStringLiteral("no")),
          line("Protective conductor (PE)", QStringLiteral("16"), mm2), line("Neutral", QStringLiteral("16"), mm2),
          line("Core diameter (for wire ferrule)", QStringLiteral("4.5"), QStringLiteral("   [mm]")),
          line("Current max. allowed (Iz)", QStringLiteral("94"), QStringLiteral("   [A]")),
          // Calculated: the IEC 60228 class 2 maximum of 16 mm², 1.15 Ω/km, times 16 mm².
          line("Specific electrical resistance ρ", QStringLiteral("0.01840"), QStringLiteral("   [Ωmm²/m]")),
          line("Adjusted minimum cross section", QStringLiteral("1.5"), mm2),
          line("Adjusted maximum cross section", QStringLiteral("300"), mm2)},
         {"Zuded distance", "Zuded length (total)", "Cross bonding or 1 side not connected", "Super conducting",
          "Milliken not applicable", "Milliken compensation factor", "Protective conductor (PEN)"}},
        {"two parallel single-core runs with N and PE",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The 100 m is the length of one run and the total counts each conductor: (3 + 1 + 1)
             // × 2 × 100 = 1000 m. The maximum of 180 gets the label for a distance here, while a
             // multi-core zuded shows it as a length.
             k.parallel = 2;
             k.een_aderig = true;
             k.lengte = 100;
             k.max_afstand = 180;
         },
         {line("Cables parallel", QStringLiteral("2")), line("Single-/multi core", QStringLiteral("single")),
          // Three phases, the neutral and the protective conductor, twice, over 100 m.
          line("Zuded length (total)", QStringLiteral("1000"), QStringLiteral("   [m]")),
          line("Protective conductor (PE)", QStringLiteral("2x16"), mm2), line("Neutral", QStringLiteral("2x16"), mm2),
          line("Zuded distance maximum possible", QStringLiteral("180"), QStringLiteral("   [m]")),
          line("Current max. allowed (Iz)", QStringLiteral("2 x 94"), QStringLiteral("   [A]"))},
         {"Cablelength", "Zuded length maximum"}},
        {"PEN conductor",
         [](model::lijst1 &b, model::lijst2 &k) { k.nul = 0; },
         {line("Protective conductor (PEN)", QStringLiteral("16"), mm2)},
         {"Neutral", "Protective conductor (PE)"}},
        {"no earth core and no neutral",
         [](model::lijst1 &b, model::lijst2 &k) {
             // Compare this with the case above: without a neutral but with an earth core the two
             // become one PEN conductor of 16 mm² and there is no neutral line. With neither of
             // them both lines appear, with "-" as value.
             k.nul = 0;
             k.aarde = 0;
         },
         {line("Protective conductor (PEN)", QStringLiteral("-")), line("Neutral", QStringLiteral("-"))},
         {}},
        {"aluminium 35 mm² with a 16/25 neutral",
         [](model::lijst1 &b, model::lijst2 &k) {
             // Aluminium takes the 25 of the 16/25 rule, where copper of the same 35 mm² takes 16
             // in the next cases. The earth choice stays at 1, so the protective conductor keeps
             // the full 35.
             k.velmotype_volgnr = xlpe_type("Al");
             k.doorsnedenr = size_number(35);
             k.nul = 3;
         },
         {line("Neutral", QStringLiteral(" 25"), mm2), line("Protective conductor (PE)", QStringLiteral("35"), mm2)},
         {"Tinplated"}},
        // A conductor reduced to the smallest size is laid once beside a set of single-core
        // cables and is a core of each multi-core cable.
        {"copper 35 mm² single-core twice with a 16/25 neutral",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The count in front tells how the conductor is laid: " 1x 16" for one conductor
             // beside both sets, against "2x16" in the multi-core case that follows.
             k.doorsnedenr = size_number(35);
             k.parallel = 2;
             k.een_aderig = true;
             k.nul = 3;
         },
         {line("Neutral", QStringLiteral(" 1x 16"), mm2)},
         {}},
        {"copper 35 mm² multi-core twice with a 16/25 neutral",
         [](model::lijst1 &b, model::lijst2 &k) {
             k.doorsnedenr = size_number(35);
             k.parallel = 2;
             k.nul = 3;
         },
         {line("Neutral", QStringLiteral("2x16"), mm2)},
         {}},
        {"copper 95 mm² single-core twice with a 16/25 neutral and earth: the table's 50, not 16",
         [](model::lijst1 &b, model::lijst2 &k) {
             // Neutral and earth both get choice 3 here, so the same rule is checked on both
             // lines: 95 mm² gives 50, once for the two sets together.
             k.doorsnedenr = size_number(95);
             k.parallel = 2;
             k.een_aderig = true;
             k.nul = 3;
             k.aarde = 3;
         },
         {line("Neutral", QStringLiteral(" 1x 50"), mm2), line("Protective conductor (PE)", QStringLiteral(" 1x 50"), mm2)},
         {}},
        {"copper 240 mm² multi-core three times with a 16/25 earth: one 120 in each cable",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The reduced size is above the 16 mm² minimum and the cables are multi-core, so the
             // number in front follows the three cables: 3x120.
             k.doorsnedenr = size_number(240);
             k.parallel = 3;
             k.aarde = 3;
         },
         {line("Protective conductor (PE)", QStringLiteral("3x120"), mm2)},
         {}},
        {"copper 10 mm² twice with a 16/25 neutral",
         [](model::lijst1 &b, model::lijst2 &k) {
             // A phase conductor smaller than 16 mm² is not raised to the minimum, so 10 stays 10.
             // With the cases above, choice 3 gives for copper 10 → 10, 35 → 16, 95 → 50 and 240 →
             // 120.
             k.doorsnedenr = size_number(10);
             k.parallel = 2;
             k.nul = 3;
         },
         {line("Neutral", QStringLiteral("2x10"), mm2)},
         {}},
        {"screened 10 kV with cross-bonding",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The field is worded in the negative, so false means that cross-bonding is used and
             // the line answers yes. The next case sets it to true and gets no.
             b.Unet = 10000;
             k.afgeschermd = 1;
             k.MS_afgeschermd_nietcrossbonding = false;
         },
         {line("Shielded", QStringLiteral("yes")),
          line("Cross bonding or 1 side not connected", QStringLiteral("yes"))},
         {"Correction Iz due not shielded"}},
        {"screened 10 kV bonded at both ends",
         [](model::lijst1 &b, model::lijst2 &k) {
             b.Unet = 10000;
             k.afgeschermd = 1;
             k.MS_afgeschermd_nietcrossbonding = true;
         },
         {line("Cross bonding or 1 side not connected", QStringLiteral("no"))},
         {}},
        {"armoured, with a DoP number",
         [](model::lijst1 &, model::lijst2 &k) {
             // The armour answer and the DoP number are written on to the label without alignment,
             // so these lines are built with label_only() and not with line().
             k.gearmeerd = 1;
             model::data_model().printinfo.DoPnr = QStringLiteral("DoP-0042");
         },
         {label_only("Armoured") + QStringLiteral("yes, not connected"), label_only("DoP number") + QStringLiteral("DoP-0042")},
         {}},
        {"laid in two routes of 40 m and 60 m",
         [](model::lijst1 &, model::lijst2 &k) {
             // Only the first route's length is set here; the second has its 60 m from the loop
             // below. The printed maximum is 150 + 60 = 210 m.
             k.dubbele_legwijze = true;
             k.lengte = 40;
             k.max_afstand = 150;
         },
         // The second route's 60 m is added to the maximum; the route blocks show the temperatures.
         {line("Zuded length maximum", QStringLiteral("210"), QStringLiteral("   [m]"))},
         {}},
        {"screened 2999 V",
         [](model::lijst1 &b, model::lijst2 &k) {
             // A screened zuded does not get the cross-bonding line by its screen alone: at 2999 V
             // it is missing, in the 10 kV cases above it is there.
             b.Unet = 2999;
             k.afgeschermd = 1;
         },
         {line("Shielded", QStringLiteral("yes"))},
         {"Cross bonding or 1 side not connected"}},
        {"superconducting route",
         [](model::lijst1 &b, model::lijst2 &k) { k.supergeleidend.is_supergeleidend = true; },
         {line("Super conducting", QStringLiteral("yes"))},
         {"Core diameter (for wire ferrule)", "Current max. allowed (Iz)", "Max. operating temp. of zuded type"}},
        {"Milliken conductor at 50 Hz",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The factor is printed at 50 Hz as well as at 62 Hz as long as compensation is on.
             // The remark that Milliken does not apply is for a conductor without compensation,
             // and appears at 62 Hz but not at 50 Hz.
             k.millikencompensatie = true;
             k.millikencompensatie_Ks = 0.35;
         },
         {line("Milliken compensation factor", QStringLiteral("0.35"))},
         {"Milliken not applicable"}},
        {"Milliken conductor at 62 Hz",
         [](model::lijst1 &b, model::lijst2 &k) {
             b.freq = 62;
             k.millikencompensatie = true;
             k.millikencompensatie_Ks = 0.35;
         },
         {line("Milliken compensation factor", QStringLiteral("0.35"))},
         {"Milliken not applicable"}},
        {"plain conductor at 62 Hz",
         [](model::lijst1 &b, model::lijst2 &k) { b.freq = 62; },
         {label_only("Milliken not applicable")},
         {"Milliken compensation factor"}},
        {"DC circuit at 62 Hz",
         [](model::lijst1 &b, model::lijst2 &k) {
             // The frequency is left at 62 on purpose: the same value brings out the Milliken
             // remark for alternating current, and direct current must suppress it.
             b.freq = 62;
             b.acdc_is_ac = false;
             b.fasen_is_3 = false;
         },
         {},
         {"Milliken not applicable", "Neutral", "Correction Iz due not shielded"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for each case, because a case leaves its changes in b, k and the global DoP
        // number. Without it a case would inherit the sizes, voltage or armour of the ones before.
        // It has to come before k2.lengte and c.set, which build on the plain zuded.
        SetUp();
        k2.lengte = 60;
        c.set(b, k);
        const QStringList lines = section();
        // The complete print is added to the message, because a wrong blank or digit in a line
        // shows up only beside what was really printed.
        for (const QString &want : c.present)
            EXPECT_TRUE(lines.contains(want)) << "missing: " << want.toStdString() << "\n"
                                              << lines.join(QLatin1Char('\n')).toStdString();
        for (const char *label : c.absent)
            EXPECT_FALSE(has_label(lines, label)) << label;
    }
}

// The title, the type line and the cross-section and length values printed on their label's line.
TEST_F(ZudedSectionLines, TitleTypeCrossSectionAndLength)
{
    const QStringList lines = section();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("ZUDED"));
    EXPECT_EQ(lines[1], QStringLiteral("PROPERTIES"));
    EXPECT_EQ(lines[2], line("Zuded type", QString(type().omschr[1])));
    const QString size = after(lines, label_only("Cross Section"));
    // The size is drawn in a field of 21, wider than the usual 19, and the unit with its three
    // blanks adds 8. "²" counts as one character.
    EXPECT_EQ(size.size(), 21 + 8) << size.toStdString();
    EXPECT_TRUE(size.endsWith(QStringLiteral("16   [mm²]"))) << size.toStdString();
    EXPECT_EQ(after(lines, label_only("Cablelength")), QStringLiteral("50").rightJustified(19) + QStringLiteral("   [m]"));
    // The route heading is last, so the default zuded has no Rth line after it.
    EXPECT_EQ(lines.last(), QStringLiteral("ROUTE"));
}

TEST_F(ZudedSectionLines, BusbarHasItsOwnTitleAndNoCableLines)
{
    k.velmotype_volgnr = busbar_type();
    ASSERT_GT(k.velmotype_volgnr, 0);
    // With two in parallel a cable would have a line for it, so this shows that the busbar leaves
    // that line out in spite of the number.
    k.parallel = 2;
    const QStringList lines = section();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("BUSBAR DATA"));
    EXPECT_TRUE(lines[2].startsWith(label_only("Bus bar type")));
    // The plain label must be there while the longer one with "(incl. parallel)" must not;
    // has_label() keeps the two apart by comparing the full padded label.
    EXPECT_TRUE(lines.contains(label_only("Cross Section")));
    for (const char *label : {"Cross Section (incl. parallel)", "Cables parallel", "Single-/multi core"})
        EXPECT_FALSE(has_label(lines, label)) << label;
}

// Without results (a trunk segment, a list parameter set, a PV cable) the zuded's own
// properties are printed, none of its calculated values.
TEST_F(ZudedSectionLines, WithoutResultsOnlyTheProperties)
{
    k.afgeschermd = 0;
    k.voldoet_aan_iec60228 = false;
    const QStringList lines = section(false);
    EXPECT_TRUE(lines.contains(line("Single-/multi core", QStringLiteral("multi"))));
    EXPECT_TRUE(lines.contains(line("Zuded complies with IEC 60228", QStringLiteral("no"))));
    // This line belongs to an unscreened zuded on alternating current and does not depend on a
    // calculation, so it remains without results.
    EXPECT_TRUE(has_label(lines, "Correction Iz due not shielded"));
    // The plain resistivity setting: annealed copper, 0.017241 Ω·mm²/m (IEC 60028).
    EXPECT_TRUE(lines.contains(line("Specific electrical resistance ρ", QStringLiteral("0.01724"), QStringLiteral("   [Ωmm²/m]"))))
        << lines.join(QLatin1Char('\n')).toStdString();
    for (const char *label : {"Cross Section", "Cables parallel", "Cablelength", "Protective conductor (PE)",
                              "Neutral", "Core diameter (for wire ferrule)", "Current max. allowed (Iz)",
                              "Contact resistance connection 1 side", "The cross section was selected based on"})
        EXPECT_FALSE(has_label(lines, label)) << label;
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Temperature conductor")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// A calculated zuded with an impossible cross-section number prints nothing, not even its empty
// line; the report goes on with its next section.
TEST_F(ZudedSectionLines, ImpossibleCrossSectionPrintsNothing)
{
    test::ScriptedScope user;
    for (int number : {0, 32, -5}) {
        // The expected message has to be scripted before section() runs, once per number, since
        // each print reports the fault anew. The numbers cover zero, one too high and a negative
        // one.
        user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
        k.doorsnedenr = number;
        EXPECT_TRUE(section().isEmpty()) << number;
    }
}

// Imperial units: lengths in feet, temperatures in °F (90 °C is 194 °F).
TEST_F(ZudedSectionLines, FeetAndFahrenheit)
{
    services::GradenCF_is_C = false;
    k.zlk_adertemp = 90;
    k.max_afstand = 100;
    const QStringList lines = section();
    // The first length is drawn on its own, so the number is formatted in a width of 19. In the
    // next check the width is 0, because line() places the value itself.
    EXPECT_EQ(after(lines, label_only("Cablelength")),
              services::double_to_label(services::m_to_ft(50), false, false, 19, 0) + QStringLiteral("   ft"));
    EXPECT_TRUE(lines.contains(line("Zuded length maximum", services::double_to_label(services::m_to_ft(100), false, false, 0, 0),
                                    QStringLiteral("   ft"))));
    // 90 °C is 90 × 9 / 5 + 32 = 194 °F. The current in the label is rounded as well: 72.2 A reads
    // 72 A.
    EXPECT_TRUE(lines.contains(QStringLiteral("Temperature conductor (by 72 A)").leftJustified(40) + QStringLiteral(" :  ") +
                               QStringLiteral("194").rightJustified(19) + QStringLiteral("   °F")))
        << lines.join(QLatin1Char('\n')).toStdString();
    const QString limit = services::double_to_label(services::CtoF(type().velmomaxbedrijfstemp), false, false, 19, 0);
    bool found = false;
    // Only the start of the line up to the opening parenthesis is compared, so a loop with
    // startsWith is used and the text after it is left open.
    for (const QString &l : lines)
        found = found || l.startsWith(label_only("Max. operating temp. of zuded type") + limit + QStringLiteral("   °F ("));
    EXPECT_TRUE(found);
}

// Each length follows the unit setting alone, also for a zuded sized in AWG.
TEST_F(ZudedSectionLines, AwgZudedLengthInTheUnitShown)
{
    model::instellen_mm2_AWG(1);
    k.is_awg = 1;
    // This 10 is a position in the AWG table that was just set and not a size of 10 mm². The units
    // stay metric, so the length must remain 50 m.
    k.doorsnedenr = 10;
    const QStringList lines = section();
    EXPECT_EQ(after(lines, label_only("Cablelength")), QStringLiteral("50").rightJustified(19) + QStringLiteral("   [m]"));
    EXPECT_FALSE(has_label(lines, "Core diameter (for wire ferrule)"));
}

// The same zuded in Dutch and German: their labels, the decimal comma, the German label
// without a colon.
TEST_F(ZudedSectionLines, DutchAndGermanLines)
{
    services::taal = 0;
    QStringList lines = section();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("VELMO"));
    EXPECT_EQ(lines[1], QStringLiteral("EIGENSCHAPPEN"));
    EXPECT_TRUE(lines.contains(line("velmos parallel", QStringLiteral("nee"))));
    EXPECT_TRUE(lines.contains(line("Draaddiameter (tbv de adereindhuls)", QStringLiteral("4,5"), QStringLiteral("   [mm]"))));
    // The label fills its 41 places exactly, so the colon follows without a blank and the value
    // still starts at 44.
    EXPECT_TRUE(lines.contains(QStringLiteral("Gecorrigeerd voor continue max. belasting:  ") +
                               QStringLiteral("nee").rightJustified(19) + QStringLiteral("   (norm 70%)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Temperatuur geleider (bij Ib=72 A)       :  ") +
                               QStringLiteral("66").rightJustified(19) + QStringLiteral("   °C")))
        << lines.join(QLatin1Char('\n')).toStdString();

    services::taal = 2;
    lines = section();
    // The German label has 42 characters, one more than the room before the colon. Two blanks
    // follow in place of the colon, which brings it to the same 44.
    EXPECT_TRUE(lines.contains(QStringLiteral("Korrigiert für kontinuierliche Maximallast  ") +
                               QStringLiteral("nein").rightJustified(19) + QStringLiteral("   (Norm 70%)")));
    EXPECT_TRUE(lines.contains(line("Velmo Parallel", QStringLiteral("nein"))));
    EXPECT_EQ(lines.last(), QStringLiteral("VERLEGUNG"));
}

// Language 5: an empty title, its own heading and only the lines that have a text there.
TEST_F(ZudedSectionLines, LanguageFivePrintsItsOwnLinesOnly)
{
    services::taal = 5;
    const QStringList lines = section();
    ASSERT_FALSE(lines.isEmpty());
    // The empty title prints no line of its own, so the heading stands at index 0 here and at
    // index 1 in the other languages.
    EXPECT_EQ(lines[0], QStringLiteral("CARATTERISTICHE:"));
    EXPECT_TRUE(lines.contains(line("Cavi in parallelo", QStringLiteral("нет"))));
    for (const char *label : {"Afgeschermd", "Shielded"})
        EXPECT_FALSE(has_label(lines, label));
    EXPECT_EQ(lines.last(), QStringLiteral("МАРШРУТ"));
}

// A zuded laid in two routes: its length over both, no temperatures of its own (each route
// block prints those of its route), and the thermal-resistance line in the route column.
TEST_F(ZudedSectionLines, TwoRoutesAndTheRthLine)
{
    // Both forms of the line are checked because the layout depends on the number of routes: " :
    // " after the label for one route, a blank in front and ":  " after the label for two. The
    // value column is the same.
    k.correctieRth_bij_lagetemp = true;
    QStringList lines = section();
    EXPECT_EQ(lines.last(), QStringLiteral("Rth correction higher temperature").leftJustified(40) + QStringLiteral(" :  ") +
                                QStringLiteral("yes").rightJustified(19));

    k.dubbele_legwijze = true;
    k.lengte = 40;
    k2.lengte = 60;
    lines = section();
    // The cable length is the sum of both routes, 40 + 60 = 100 m.
    EXPECT_EQ(after(lines, label_only("Cablelength")), QStringLiteral("100").rightJustified(19) + QStringLiteral("   [m]"));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Temperature conductor")));
    EXPECT_EQ(lines.last(), QStringLiteral(" ") + QStringLiteral("Rth correction higher temperature").leftJustified(40) +
                                QStringLiteral(":  ") + QStringLiteral("yes").rightJustified(19));
}

// The same lines in each print language.
TEST_F(ZudedSectionLines, EachLanguage)
{
    const struct {
        int language;
        const char *title;
        const char *heading;
        const char *cores;
        const char *multi;
        const char *route;
    } languages[] = {
        {0, "VELMO", "EIGENSCHAPPEN", "Enkel-/meeraderig", "meer", "ROUTE"},
        {1, "ZUDED", "PROPERTIES", "Single-/multi core", "multi", "ROUTE"},
        {2, "VELMO", "EIGENSCHAFTEN", "Ein-/mehradrig", "mehr", "VERLEGUNG"},
        {3, "VARAD", "PROPRIÉTÉS", "Unipolaire/multipolaire", "multi", "ROUTE"},
        {4, "ZUDED", "PROPIEDADES", "Single-/multi core", "multi", "RUTA"},
        {5, nullptr, "CARATTERISTICHE:", "Unipolare/multipolare", "multi", "МАРШРУТ"},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        services::taal = l.language;
        const QStringList lines = section();
        ASSERT_GE(lines.size(), 2);
        // Language 5 has no title, so its heading moves up one line; the null title in the table
        // marks that. The titles are the ones section() passes in, while the headings come from
        // the print code.
        const int heading = l.title ? 1 : 0;
        if (l.title) {
            EXPECT_EQ(lines[0], QString::fromUtf8(l.title));
        }
        EXPECT_EQ(lines[heading], QString::fromUtf8(l.heading));
        EXPECT_TRUE(lines.contains(line(l.cores, QString::fromUtf8(l.multi))));
        EXPECT_EQ(lines.last(), QString::fromUtf8(l.route));
    }
}

// The reduced protective conductor and neutral by their rules: half with the full-size
// alternative, by three, a fixed size.
TEST_F(ZudedSectionLines, ReducedConductorTexts)
{
    // Returns what follows the label, still with its blanks, so a check can look at the alignment
    // or trim it first.
    const auto value_of = [](const QStringList &lines, const char *label) {
        const QString start = label_only(label);
        for (const QString &l : lines)
            if (l.startsWith(start))
                return l.mid(start.size());
        return QString();
    };
    k.doorsnedenr = size_number(95);
    k.parallel = 3;
    // Choice 2 is a half conductor. Half of three runs is one and a half, so the alternative in
    // full-size conductors is rounded up to 2x95. With a single run, further down, no alternative
    // is offered.
    k.nul = 2;
    QString neutral = value_of(section(), "Neutral");
    EXPECT_TRUE(neutral.trimmed().endsWith(QStringLiteral(" or  2x95   [mm²]"))) << neutral.toStdString();
    k.parallel = 1;
    neutral = value_of(section(), "Neutral");
    EXPECT_FALSE(neutral.contains(QStringLiteral(" or "))) << neutral.toStdString();

    // There is only one run at this point, so the 3 in "3x" comes from choice 4 and not from the
    // number of cables.
    k.nul = 4;
    neutral = value_of(section(), "Neutral");
    EXPECT_TRUE(neutral.trimmed().startsWith(QStringLiteral("3x"))) << neutral.toStdString();

    // A fixed size is the one conductor typed, laid once beside the two cables: printed once.
    k.aarde = 5;
    // The size is given as a number in the size table, like doorsnedenr. With two cables in
    // parallel the line must read 50 and not 2x50.
    k.aardevastedoorsnedenr = size_number(50);
    k.parallel = 2;
    EXPECT_EQ(value_of(section(), "Protective conductor (PE)"), QStringLiteral("50").rightJustified(19) + QStringLiteral("   [mm²]"));
}

// The thermal short-circuit strength names the article in a Dutch print for the Netherlands
// only; the selection percentage follows the criterion that chose the cross-section.
TEST_F(ZudedSectionLines, ShortCircuitStrengthAndSelection)
{
    k.K2S2 = QStringLiteral("5.2E6");
    k.k_velmofaktor = QStringLiteral("143");
    k.i2t001 = QStringLiteral("0.3");
    // The number in i_keuze decides which percentage is printed and not this text: 2 takes the
    // short-circuit length level, 90, although the text says thermal and the thermal level is 80.
    // With 4 the line shows 0.
    k.kriteriumgrens.s_keuze = QStringLiteral("thermal");
    k.kriteriumgrens.thermisch_niveau = 80;
    k.kriteriumgrens.kortsluitlengte_niveau = 90;
    k.kriteriumgrens.i_keuze = 2;
    QStringList lines = section();
    EXPECT_TRUE(lines.contains(line("Short circuit strength thermal (434.5.2", QStringLiteral("5.2E6"), QStringLiteral("   k²S²"))));
    EXPECT_TRUE(lines.contains(line("K factor of the zuded", QStringLiteral("143"))));
    EXPECT_TRUE(lines.contains(line("Throughput energy I²t at 0.01 sec", QStringLiteral("≈0.3"), QStringLiteral("   kA²sec"))));
    EXPECT_TRUE(lines.contains(line("Percentage for selection is", QStringLiteral("90"), QStringLiteral("   %"))));
    // kA1sec was emptied in SetUp and is not filled here, so its line must stay away while the
    // three filled values are printed.
    EXPECT_FALSE(has_label(lines, "Short-circuit resistance dynamic 1 sec"));
    k.kriteriumgrens.i_keuze = 4;
    EXPECT_TRUE(section().contains(line("Percentage for selection is", QStringLiteral("0"), QStringLiteral("   %"))));

    services::taal = 0;
    lines = section();
    EXPECT_TRUE(has_label(lines, "Kortsluitvastheid thermisch (art 434.5.2)"));
    // The language remains Dutch and only the country changes. The label then loses its article,
    // and since has_label() compares the full label the two forms cannot be confused.
    services::land = 11;
    lines = section();
    EXPECT_TRUE(has_label(lines, "Kortsluitvastheid thermisch"));
    EXPECT_FALSE(has_label(lines, "Kortsluitvastheid thermisch (art 434.5.2)"));
}

// The conductor temperatures of one route: nothing without results or for a superconducting
// route; the overload line only for a calculated overload; "≈" on the surface temperature, and
// on all three for a shorter life or a bow thruster; one blank in front for a route of a zuded
// laid in two routes, the values in the same column.
TEST_F(ZudedSectionLines, OperatingTemperatures)
{
    // Calls the temperature function directly with a state of its own, so that nothing else is
    // printed. b is read at each call, which lets the end of the test change the current and print
    // again.
    const auto block = [this](bool results, const model::lijst2 &route) {
        print::ZudedSection state;
        state.results = results;
        state.base = b;
        // The separator is given a recognisable text and added after the printed lines. If the
        // function returns early it is still "unchanged"; otherwise it holds the column text of
        // the layout used, " :  " or ":  ".
        state.separator = QStringLiteral("unchanged");
        QStringList lines = printed([&] { printen_berekende_bedrijfstemperaturen(state, route); });
        lines << state.separator;
        return lines;
    };
    // The three labels are written out at exactly 40 characters, so the same text serves in both
    // layouts with only the blank and the separator around it changing.
    const QString t1 = QStringLiteral("Temperature conductor (by 72 A)         ");
    const QString t2 = QStringLiteral("Conductor temperature at overload       ");
    const QString t3 = QStringLiteral("Temperature outside zuded at 80% load   ");
    const auto value = [](const char *v) { return QString::fromUtf8(v).rightJustified(19) + QStringLiteral("   °C"); };

    EXPECT_EQ(block(false, k), QStringList{QStringLiteral("unchanged")});
    model::lijst2 super = k;
    // Results are on in this call, so the empty block is due to the superconducting route alone.
    super.supergeleidend.is_supergeleidend = true;
    EXPECT_EQ(block(true, super), QStringList{QStringLiteral("unchanged")});

    EXPECT_EQ(block(true, k), (QStringList{t1 + QStringLiteral(" :  ") + value("66"),
                                           t3 + QStringLiteral(" :  ") + value("≈48"), QStringLiteral(" :  ")}));

    model::lijst2 overload = k;
    overload.zlk_adertemp_bij_overbelasting = 95.4;
    // A shorter life puts "≈" on all three values; without it only the outside temperature has the
    // sign. The overload value of 95.4 adds the middle line, and the two-route flag moves the
    // blank to the front.
    overload.korterelevensduur = 1;
    overload.dubbele_legwijze = true;
    EXPECT_EQ(block(true, overload),
              (QStringList{QStringLiteral(" ") + t1 + QStringLiteral(":  ") + value("≈66"),
                           QStringLiteral(" ") + t2 + QStringLiteral(":  ") + value("≈95"),
                           QStringLiteral(" ") + t3 + QStringLiteral(":  ") + value("≈48"), QStringLiteral(":  ")}));

    // A design current too long for its place moves the value to the right.
    b.nom_stroom = 1234567890;
    const QString part = QStringLiteral("(by ") + services::double_to_label(b.nom_stroom, false, false, 0, 0) +
                         QStringLiteral(" A)");
    // The part with the current has a place of 15: "(by 72 A)" takes 9 and is filled up with
    // blanks. This check makes sure that the long current really exceeds it, or the next line
    // would test the ordinary layout.
    ASSERT_GT(part.size(), 15);
    // A text that is too long is not cut. It keeps the blanks that follow it and pushes the colon
    // and the value to the right, so the full current stays readable.
    EXPECT_EQ(block(true, k)[0], QStringLiteral("Temperature conductor ") + part + QStringLiteral("    :  ") + value("66"));
}

} // namespace
} // namespace velmo::print::zuded_section_test
