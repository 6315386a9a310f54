// The result block of a supply zuded in the list's result text: the supply data with its
// earthing system, the main device, the zuded, the bonding conductors by the zuded's size, and
// the extra supply cables; in the interface language.
#include "list/reader/list_fixture.h"

#include "list/network/list_supply_result_block.h"
#include "model/conductor_tables.h"
#include "print/print_job_choices.h"

#include <QRegularExpression>

#include <functional>

namespace velmo::list {
namespace {

class SupplyResultBlock : public fixtures::ListProject {
protected:
    struct Records {
        model::lijst1 B;
        model::lijst2 K, K2;
        model::lijst5 S;
    };
    static Records supply()
    {
        const model::DataModel &dm = model::data_model();
        Records r{dm.basis_geg_supply, dm.zlk_supply, dm.zlk_supply_r2, dm.schakeling_supply};
        r.B.stelsel = 1;
        r.B.nom_stroom = 120;
        r.K.doorsnedenr = size_nr(50);
        r.K.parallel = 1;
        r.K.lengte = 20;
        return r;
    }
    static int size_nr(double mm2)
    {
        const model::SizeSystems &s = model::conductor_tables().sizes;
        for (int nr = 1; nr <= 31; ++nr)
            if (std::abs(s.mm2AWG[nr] - mm2) < 1e-9)
                return nr;
        ADD_FAILURE() << mm2;
        return 1;
    }
    static QStringList block(const Records &r, bool extra = false, bool supply_block = true)
    {
        QStringList lines;
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        print_resultaat_naar_memo_mainvelmo_voor_script_velmo(lines, false, supply_block, extra,
                                                              QStringLiteral("thermic selective"),
                                                              QStringLiteral("Voltage drop"), {r.B, r.K, r.K2, r.S}, 90004);
        return lines;
    }
    // The value behind a label, or "(none)" when no line has the label.
    static QString value(const QStringList &lines, const QString &label)
    {
        for (const QString &l : lines)
            if (l.trimmed().startsWith(label))
                return l.mid(l.indexOf(QLatin1Char(':')) + 1).trimmed();
        return QStringLiteral("(none)");
    }
};

TEST_F(SupplyResultBlock, TheSupplyLinesFollowTheRecords)
{
    struct Case {
        const char *what;
        std::function<void(Records &)> change;
        const char *label, *expected;
    };
    const Case cases[] = {
        {"TN", {}, "Voltage system", "TN"},
        {"TT", [](Records &r) { r.B.stelsel = 2; }, "Voltage system", "TT"},
        {"IT, wet", [](Records &r) { r.B.stelsel = 3; r.B.lichaamsvochtigheid = 3; }, "Voltage system", "IT (wet)"},
        {"an unknown earthing code", [](Records &r) { r.B.stelsel = 7; }, "Voltage system", "-"},
        {"TT earth electrode", [](Records &r) { r.B.stelsel = 2; r.K.aardverspreidingsweerstand = 12.5; },
         "Earth electrode-resistance", "12.5 [ohm]"},
        {"TN has no electrode line", {}, "Earth electrode-resistance", "(none)"},
        {"DC has no power factor", [](Records &r) { r.B.acdc_is_ac = false; }, "Powerfactor", "(none)"},
        {"AC power factor", [](Records &r) { r.B.cosphi = 0.9; }, "Powerfactor", "0.9"},
        {"no short-circuit calculation", [](Records &r) { r.B.doeGeenKortsluitberekening = true; },
         "Shortcircuit length calculation", "no"},
        {"the device's note", {}, "Nominal current", "[A]  (thermic selective)"},
        {"Ik max in kA", [](Records &r) { r.B.kortsluitstroom_max = 12500; }, "Short circuit current maximum", "12.5 [kA]"},
        // The busbar's strength the board's switchgear must withstand is never printed below it.
        {"busbar Ik rounded up", [](Records &r) { r.B.kortsluitvermogen_voeding_max = 15.2128; },
         "Shortcircuit current bus bar", "15.3 [kA]"},
        {"length in whole metres", [](Records &r) { r.K.lengte = 20.4; }, "Cablelength", "20 [m]"},
        {"the criterion", {}, "Criterium crosssectionchoice", "Voltage drop"},
        // The protective conductor and the earth bar by the zuded (IEC 60364-5-54).
        {"4 x 95: protective conductor", [](Records &r) { r.K.parallel = 4; r.K.doorsnedenr = size_nr(95); },
         "Protective conductor", "4x50 [mm²] Cu"},
        {"4 x 95: earth bar", [](Records &r) { r.K.parallel = 4; r.K.doorsnedenr = size_nr(95); }, "Earth bar",
         "200 [mm²] Cu"},
        {"50 at 120 A: half the phase", {}, "Protective conductor", "25 [mm²] Cu"},
        {"2 x 16 at 250 A: earth bar 50",
         [](Records &r) { r.K.parallel = 2; r.K.doorsnedenr = size_nr(16); r.B.nom_stroom = 250; }, "Earth bar",
         "50 [mm²] Cu"},
        {"TT earth electrode conductor", [](Records &r) { r.B.stelsel = 2; }, "Earth electrode  ", "6 [mm²] Cu"},
        {"TN earth electrode conductor", {}, "Earth electrode  ", "16 [mm²] Cu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Records r = supply();
        if (c.change)
            c.change(r);
        const QStringList lines = block(r);
        const QString v = value(lines, QLatin1String(c.label));
        EXPECT_TRUE(QLatin1String(c.expected) == QLatin1String("-") ? v == QLatin1String("-")
                                                                     : v.contains(QString::fromUtf8(c.expected)))
            << value(lines, QLatin1String(c.label)).toStdString() << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// The remarks on the costs follow the bonding conductors when the print-job dialog includes
// cost information, and only then.
TEST_F(SupplyResultBlock, TheCostRemarksFollowThePrintJobsCostChoice)
{
    const Records r = supply();
    services::taal = 1;
    print::print_job_choices().kosten = false;
    const QStringList without = block(r);
    EXPECT_TRUE(without.filter(QStringLiteral("REMARKS")).isEmpty());
    print::print_job_choices().kosten = true;
    const QStringList with = block(r);
    print::print_job_choices().kosten = false;
    const qsizetype at = with.indexOf(QRegularExpression(QStringLiteral("^ +REMARKS: $")));
    ASSERT_GE(at, 0) << with.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(with.size(), without.size() + 7);
    EXPECT_TRUE(with[at - 1].contains(QStringLiteral("Earth electrode"))) << "after the bonding conductors";
    EXPECT_EQ(with[at + 1].trimmed(), QStringLiteral("-  Cables for the service switches are not taken into account in the costs."));
    EXPECT_EQ(with[at + 6].trimmed(), QStringLiteral("able to withstand"));
    services::taal = 2;
    print::print_job_choices().kosten = true;
    const QStringList de = block(r);
    print::print_job_choices().kosten = false;
    EXPECT_EQ(de.size(), block(r).size() + 6) << "German has five lines";
    services::taal = 1;
}

TEST_F(SupplyResultBlock, LanguagesAndAnUnknownDeviceType)
{
    Records r = supply();
    services::taal = 0;
    EXPECT_EQ(value(block(r), QStringLiteral("Spanningssysteem")), QStringLiteral("TN"));
    services::taal = 2;
    EXPECT_EQ(value(block(r), QStringLiteral("Netzart")), QStringLiteral("TN"));
    // French has the lines of the route and the bonding conductors, not those of the supply data.
    services::taal = 3;
    const QStringList fr = block(r);
    EXPECT_NE(value(fr, QStringLiteral("Mode de pose")), QStringLiteral("(none)"));
    EXPECT_TRUE(value(fr, QStringLiteral("Conducteur protection")).contains(QStringLiteral("25"))) << fr.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fr.filter(QStringLiteral("3x400")).isEmpty());
    services::taal = 1;
    // A device type outside the table: the two opening lines alone.
    r.S.veiligheidtype_volgnr = 2001;
    EXPECT_EQ(block(r), QStringList({QString(), QString()}));
}

TEST_F(SupplyResultBlock, TheExtraSupplyCablesThatAreNotCalculated)
{
    model::lijst5 &s = model::data_model().schakeling_supply;
    for (int i = 1; i <= 3; ++i)
        s.extravelmo[i] = {};
    QStringList lines = block(supply(), true, false);
    EXPECT_TRUE(lines.isEmpty()) << "no extra zuded, no lines";
    s.extravelmo[2].lengte = 15;
    s.extravelmo[2].doorsnedenr = size_nr(35);
    s.extravelmo[2].parallel = 2;
    s.extravelmo[2].cu_ipv_al = true;
    lines = block(supply(), true, false);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("NOT CALCULATES EXTRA POWERCABLE(s)")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("Cross section 2, per phase")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" 2x35 [mm² Cu]"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("   15 [m]"))) << lines[4].toStdString();
}

}  // namespace
}  // namespace velmo::list
