// A list row is sized on the nameplate efficiency its column holds, whatever its class's table
// gives; of an IE1 motor no sourced table holds (8 poles or more from 0.75 kW, or at 60 Hz) the
// row is refused without it as a single zuded is, and a number outside what every nameplate field
// takes is refused naming that range.
#include "list/sizing/list_sizing_fixture.h"

#include <cmath>

namespace velmo::list {
namespace {

class ListIe1Nameplate : public fixtures::ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        // The rows' set: an IE1 motor of 750 rpm, 8 poles, at 50 Hz.
        model::lijst1 &set = model::data_model().basis_geg_paramset[1];
        set.IE = 1;
        set.rpm = 750;
        set.freq = 50;
    }
};

// I = 15 kW / (√3 · 400 V · 0.85 · 0.885): the row's own power factor (its options say so) and the
// nameplate's 88.5 %. A 4-pole IE1 motor, which IEC 60034-30-1 gives 88.7 %, takes the nameplate's
// too.
TEST_F(ListIe1Nameplate, ARowIsSizedOnTheNameplateEfficiencyOfItsColumn)
{
    row(1, "P-1", "DOL", "15", {{kolom::typeplaat_rendement, QStringLiteral("88,5")}});
    size_list();
    EXPECT_DOUBLE_EQ(basis(1).motorrendement_typeplaat, 88.5);
    const double ib = 15000 / (std::sqrt(3.0) * 400 * 0.85 * 0.885);
    EXPECT_NEAR(basis(1).nom_stroom, ib, 1e-6 * ib);
    EXPECT_GE(zuded(1).doorsnedenr, 1);

    model::data_model().basis_geg_paramset[1].rpm = 1500;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("the IE1 table gives 88.7 %"));
    ListWalk w = list_walk();
    lees_script(w);
    user.verify_done();
    EXPECT_NEAR(basis(1).nom_stroom, ib, 1e-6 * ib);
}

// The parameter set says IE3 and a row's column 84.7 %: the row takes the nameplate, I = P / (√3 ·
// 400 V · 0.85 · 0.847), not IEC 60034-30-1's IE3 89.6 % of a 4-pole 5.5 kW motor (10.8 A). The
// run tells it once, naming at its end each row it held for; a row without one keeps the table.
TEST_F(ListIe1Nameplate, ATypedNameplateEfficiencyGoesBeforeTheClassTable)
{
    model::lijst1 &set = model::data_model().basis_geg_paramset[1];
    set.IE = 3;
    set.rpm = 1500;
    const std::map<int, QString> nameplate{{kolom::typeplaat_rendement, QStringLiteral("84,7")}};
    row(1, "P-1", "DOL", "5.5", nameplate);
    row(2, "P-2", "DOL", "5.5", nameplate);
    row(3, "P-3", "DOL", "5.5");
    const std::vector<platform::MessageRequest> shown = calculate_recording(true);
    ASSERT_FALSE(stopped());
    const double plate = 5500 / (std::sqrt(3.0) * 400 * 0.85 * 0.847);
    const double table = 5500 / (std::sqrt(3.0) * 400 * 0.85 * 0.896);
    EXPECT_NEAR(basis(1).nom_stroom, plate, 1e-9 * plate);
    EXPECT_NEAR(basis(2).nom_stroom, plate, 1e-9 * plate);
    EXPECT_NEAR(basis(3).nom_stroom, table, 1e-9 * table);
    const auto told = std::count_if(shown.begin(), shown.end(), [](const platform::MessageRequest &m) {
        return m.line1.contains(QStringLiteral("efficiency on its nameplate is taken, 84.7 %; the IE3 table gives 89.6 %"));
    });
    EXPECT_EQ(told, 1);
    const auto summary = std::find_if(shown.begin(), shown.end(), [](const platform::MessageRequest &m) {
        return m.line1.startsWith(QLatin1String("These notices were shown once"));
    });
    ASSERT_NE(summary, shown.end());
    EXPECT_TRUE(summary->line2.contains(QStringLiteral("for 2 rows: P-1, P-2"))) << summary->line2.toStdString();
}

// Without one the row is refused with the design current's message; a number outside 31 to
// 99.9 % is told with that range, and the row is refused for want of an efficiency.
TEST_F(ListIe1Nameplate, WithoutAUsableNameplateEfficiencyTheRowIsRefused)
{
    const struct {
        const char *cell;
        const char *told;
    } cases[] = {
        {"", "No sourced table gives the efficiency of an IE1 motor"},
        {"30,9", "holds 30,9, where it takes a number from 31 to 99.9 %"},
        {"100", "holds 100, where it takes a number from 31 to 99.9 %"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell);
        row(1, "P-1", "DOL", "15", {{kolom::typeplaat_rendement, QString::fromLatin1(c.cell)}});
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        ListWalk w = list_walk();
        lees_script(w);
        const auto shown = user->messages();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const platform::MessageRequest &m) {
            return (m.line1 + QLatin1Char(' ') + m.line2).contains(QString::fromLatin1(c.told));
        }));
        EXPECT_EQ(basis(1).motorrendement_typeplaat, 0);
        EXPECT_EQ(basis(1).nom_stroom, 0);
        list_run_state().stop_direct = false;
    }
}

} // namespace
} // namespace velmo::list
