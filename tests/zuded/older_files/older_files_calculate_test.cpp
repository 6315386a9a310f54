// Calculate on a project opened from a file of each older version gives what it gives on the
// same project opened from a current file: the feeder is written by the tests' fixture writer in
// each version's layout and coding, opened through Open with its notices, and calculated as the
// single-zuded window's Calculate does.
#include "files/older/older_fixture.h"
#include "files/project_writer.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

namespace velmo::files {

namespace {

struct Outcome {
    int doorsnedenr = 0;
    int parallel = 0;
    double zekering = 0;
    int veiligheidtype_volgnr = 0;
    double nom_stroom = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "size " << o.doorsnedenr << " x" << o.parallel << ", fuse " << o.zekering << " (row "
               << o.veiligheidtype_volgnr << "), " << o.nom_stroom << " A";
}

Outcome calculate()
{
    zuded::velmou1_form().zet_alles_u1_met_standaardwaarden();
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        EXPECT_TRUE(zuded::Bereken_afgaande_velmo(false, QString(), false, false, false));
    }
    const model::DataModel& m = model::data_model();
    return {m.zlk_afgaand.doorsnedenr, m.zlk_afgaand.parallel, m.schakeling_afgaand.zekering,
            m.schakeling_afgaand.veiligheidtype_volgnr, m.basis_geg_afgaand.nom_stroom};
}

class OlderFileCalculate : public OlderProject {
protected:
    // The notices Open shows for a file of 5.8.1 or older: the versions tried before its own,
    // the conversion, and the migration's notices from 6.5.0 on.
    static void answer_flat_file_notices(test::ScriptedScope& user)
    {
        answer_early_versions(user);
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
        for (const char* notice : {"Upto version 6.5.0", "'Optionen'", "6.4.0-2 ", "6.4.0-20", "706-10", "7.0.6-10",
                                   "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
                                   "In version 7.5.0, the laying meth"})
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
    }
    void TearDown() override
    {
        zuded::release_velmou1_form();
        OlderProject::TearDown();
    }
    // What Open gives every place of a file before 6.6.0, made in the open project: the default
    // zuded types (those files name types by rows of older tables), and what the corrections of
    // those versions give: the outgoing circuit a final circuit, its thermal release acting from
    // 25 s.
    static void as_files_before_660_open()
    {
        model::DataModel& m = model::data_model();
        model::lijst2& k = m.zlk_afgaand;
        k.velmotype_serienr = k.velmotype_serienr_default;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), k, false);
        k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
        sizing::instellen_actieve_doorsneden(k);
        m.schakeling_afgaand.is_eindgroep = 1;
        m.schakeling_afgaand.tijd_thermisch_vanaf = 25;
    }
    // The open project saved as the current file "<base>.zlk".
    void save_current(const QString& base)
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(base), QStringLiteral(".zlk"), false));
    }
    // "<base>.zlk" opened through Open into a New, with the notices of a file of 5.8.1 or older
    // when `flat`.
    void open_file(const QString& base, bool flat)
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        if (flat) {
            answer_flat_file_notices(user);
        }
        ASSERT_TRUE(do_load(folder.path(), base, 0)) << base.toStdString();
    }
};

}  // namespace

TEST_F(OlderFileCalculate, EachVersionCalculatesAsTheCurrentFile)
{
    const std::pair<int, const char*> versions[] = {{760, "7.6.0-45"}, {751, "7.5.1-30"}, {750, "7.5.0-70"},
                                                    {741, "7.4.1-12"}, {740, "7.4.0-20"}, {730, "7.3.0-20"},
                                                    {721, "7.2.1-20"}, {720, "7.2.0-70"}, {711, "7.1.1-64"},
                                                    {710, ""},         {706, ""},         {705, ""},
                                                    {704, ""},         {703, ""},         {702, ""},
                                                    {701, ""},         {700, ""},         {681, ""},
                                                    {680, ""},         {672, ""},         {671, ""},
                                                    {670, ""},         {660, ""},         {650, ""},
                                                    {642, ""},         {641, ""},         {640, ""},
                                                    {633, ""},         {632, ""},         {631, ""},
                                                    {630, ""},         {621, ""},         {620, ""},
                                                    {610, ""},         {603, ""},         {602, ""},
                                                    {601, ""},         {600, ""},         {592, ""},
                                                    {591, ""},         {590, ""}};
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    // Before 7.5.0 the tray was laying method 3 (renumbered to 5 when the methods were extended).
    const int tray = m.zlk_afgaand.legwijze;
    for (const auto& [version, build] : versions) {
        m.zlk_afgaand.legwijze = m.zlk_afgaand_r2.legwijze = version < 750 ? 3 : tray;
        write_older(QStringLiteral("v%1").arg(version), version, QString::fromLatin1(build));
    }
    m.zlk_afgaand.legwijze = m.zlk_afgaand_r2.legwijze = tray;

    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    // The feeder's known result: 72.9 A design current, an 80 A fuse.
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    ASSERT_EQ(current.zekering, 80);
    ASSERT_GE(current.doorsnedenr, 1);
    for (const auto& [version, build] : versions) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("v%1").arg(version), user, true, version)) << version;
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray) << version;
        EXPECT_EQ(calculate(), current) << version;
    }
}

}  // namespace velmo::files

namespace velmo::files {

// The files of 5.6.4 to 5.8.1, which hold every value by its line alone, calculate as the
// current file too.
TEST_F(OlderFileCalculate, FilesOf564To581CalculateAsTheCurrentFile)
{
    const int versions[] = {564, 565, 566, 567, 568, 569, 570, 571, 572, 573, 574, 575, 576, 577, 580, 581};
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    as_files_before_660_open();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    const int tray = m.zlk_afgaand.legwijze;
    m.zlk_afgaand.legwijze = 3;  // the tray before the laying methods were renumbered in 7.5.0
    for (const int version : versions)
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    for (const int version : versions) {
        SCOPED_TRACE(version);
        ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("v%1").arg(version), true));
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        EXPECT_EQ(calculate(), current);
    }
}

}  // namespace velmo::files

namespace velmo::files {

// The files of 4.0 to 4.4 calculate as the current file too. 4.1 holds a circuit's load on one
// line, a power for a motor and a current for any other circuit: its feeder is given by its
// current, with that current on the load line.
TEST_F(OlderFileCalculate, FilesOf400To440CalculateAsTheCurrentFile)
{
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    as_files_before_660_open();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    const int tray = m.zlk_afgaand.legwijze;
    m.zlk_afgaand.legwijze = 3;  // the tray before the laying methods were renumbered in 7.5.0
    // Files before 5.6.3 hold the thermal setting in its old meaning, which Open turns over.
    const auto old_thermal = [&] { m.schakeling_afgaand.th_bev = m.schakeling_afgaand.th_bev == 1 ? 0 : 1; };
    old_thermal();
    for (const int version : {40, 42, 43, 44})
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    // 4.1: the same feeder given by its design current.
    old_thermal();
    m.zlk_afgaand.legwijze = tray;
    m.schakeling_afgaand.circuit = 50;
    m.basis_geg_afgaand.nom_stroom = 72.9;
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current41")));
    m.zlk_afgaand.legwijze = 3;
    m.basis_geg_afgaand.kW = m.basis_geg_afgaand.nom_stroom;  // the load line
    old_thermal();
    write_older(QStringLiteral("v41"), 41, QString());

    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    ASSERT_EQ(current.zekering, 80);
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current41"), false));
    const Outcome current41 = calculate();
    ASSERT_NEAR(current41.nom_stroom, 72.9, 0.05);
    for (const int version : {40, 41, 42, 43, 44}) {
        SCOPED_TRACE(version);
        ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("v%1").arg(version), true));
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        EXPECT_EQ(calculate(), version == 41 ? current41 : current);
    }
}

}  // namespace velmo::files

namespace velmo::files {

// The files of 5.0 to 5.6.3, the oldest that carry the list, calculate as the current file too:
// the feeder's values lie in lines every one of these versions holds. (5.6.2 holds the outgoing
// circuit's code as a text that gives a solar inverter or a feeder by its current, never a
// heating load: its files are compared in their own test.)
TEST_F(OlderFileCalculate, FilesOf500To563CalculateAsTheCurrentFile)
{
    const int versions[] = {563, 561, 560, 551, 55, 543, 542, 541, 54, 53, 52, 51, 50};
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    as_files_before_660_open();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    const int tray = m.zlk_afgaand.legwijze;
    m.zlk_afgaand.legwijze = 3;  // the tray before the laying methods were renumbered in 7.5.0
    // Before 5.6.3 the thermal setting's flag meant the other way round (the corrections turn it).
    const std::int32_t thermal = m.schakeling_afgaand.th_bev;
    for (const int version : versions) {
        m.schakeling_afgaand.th_bev = version < 563 ? (thermal == 1 ? 0 : 1) : thermal;
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    }
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    for (const int version : versions) {
        SCOPED_TRACE(version);
        ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("v%1").arg(version), true));
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        EXPECT_EQ(calculate(), current);
    }
}

}  // namespace velmo::files

namespace velmo::files {

// 5.6.2 holds the outgoing circuit's code as a text: TRUE a solar inverter given in kW (60),
// else a feeder by its current. The same load as a solar inverter feeder calculates alike.
TEST_F(OlderFileCalculate, FilesOf562CalculateAsTheCurrentFile)
{
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    m.schakeling_afgaand.circuit = 60;
    as_files_before_660_open();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    const int tray = m.zlk_afgaand.legwijze;
    m.zlk_afgaand.legwijze = 3;
    m.schakeling_afgaand.th_bev = m.schakeling_afgaand.th_bev == 1 ? 0 : 1;
    write_older(QStringLiteral("v562"), 562, QString());
    const auto outcome_of = [&](const QString& base, bool older) {
        open_file(base, older);
        EXPECT_EQ(model::data_model().schakeling_afgaand.circuit, 60);
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        return calculate();
    };
    const Outcome current = outcome_of(QStringLiteral("current"), false);
    ASSERT_GE(current.doorsnedenr, 1);
    ASSERT_GT(current.zekering, 0);
    EXPECT_EQ(outcome_of(QStringLiteral("v562"), true), current);
}

}  // namespace velmo::files
