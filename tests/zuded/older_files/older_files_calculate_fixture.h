#pragma once
// The fixture of the tests that calculate on a project opened from a file of an older version and
// compare with the same project opened from a current file: the feeder is written by the tests'
// fixture writer in each version's layout and coding, opened through Open with its notices, and
// calculated as the single-zuded window's Calculate does.
#include "files/older/older_fixture.h"
#include "files/project_writer.h"
#include "model/conductor_tables.h"
#include "model/program_state.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <span>

namespace velmo::files {

// What Calculate gives, and the settings it ran under that a file may or may not hold: the sizes
// the series offers and the IEC 60228 correction. A size or device alone hides a setting lost
// on the way (the correction moves the resistance by 6 %, which changes neither here): the
// voltage drop, the minimum short-circuit current and the disconnection time show it.
struct Outcome {
    int doorsnedenr = 0;
    int parallel = 0;
    double zekering = 0;
    int veiligheidtype_volgnr = 0;
    double nom_stroom = 0;
    double du_over_velmo = 0;
    double kortsluitstroom_min = 0;
    double afschakeltijd = 0;
    int doorsneden_aantal = 0;
    bool iec60228 = false;
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << "size " << o.doorsnedenr << " x" << o.parallel << ", fuse " << o.zekering << " (row "
               << o.veiligheidtype_volgnr << "), " << o.nom_stroom << " A, " << o.du_over_velmo << " %, Ik min "
               << o.kortsluitstroom_min << " A, " << o.afschakeltijd << " s; " << o.doorsneden_aantal
               << " sizes, IEC 60228 correction " << (o.iec60228 ? "on" : "off");
}

inline Outcome calculate()
{
    // The settings as Open left them, before a calculation makes a series active again.
    const int sizes = model::conductor_tables().sizes.doorsneden_aantal;
    const bool iec60228 = model::program_state().weerstandcorrigerenvooriec60228;
    zuded::velmou1_form().zet_alles_u1_met_standaardwaarden();
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        EXPECT_TRUE(zuded::Bereken_afgaande_velmo(false, QString(), false, false, false));
    }
    const model::DataModel& m = model::data_model();
    return {m.zlk_afgaand.doorsnedenr,
            m.zlk_afgaand.parallel,
            m.schakeling_afgaand.zekering,
            m.schakeling_afgaand.veiligheidtype_volgnr,
            m.basis_geg_afgaand.nom_stroom,
            m.zlk_afgaand.du_over_velmo,
            m.basis_geg_afgaand.kortsluitstroom_min,
            m.schakeling_afgaand.aanraak_veilig_afschakeltijd_berekend,
            sizes,
            iec60228};
}

class OlderFileCalculate : public OlderProject {
protected:
    // The notices Open shows for a file of 5.8.1 or older: the versions tried before its own,
    // the conversion, and the migration's notices from 6.5.0 on.
    static void answer_flat_file_notices(test::ScriptedScope& user)
    {
        answer_early_versions(user);
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
        for (const char* notice : {"Up to version 6.5.0", "'Optionen'", "6.4.0-2 ", "6.4.0-20", "706-10", "7.0.6-10",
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
    // The heating feeder as a file before 6.6.0 opens it, saved as the current file
    // "current.zlk"; then the zuded takes the tray's number from before the laying methods were
    // renumbered in 7.5.0, for the older files written next. `tray` is the current number.
    void heating_feeder_saved_before_older_files(int& tray)
    {
        test::set_heating_feeder();
        as_files_before_660_open();
        ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
        model::lijst2& k = model::data_model().zlk_afgaand;
        tray = k.legwijze;
        k.legwijze = 3;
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
    // The heating feeder saved as a current file and written in the layout of each of `versions`
    // (version and build): each older file opens with the zuded's laying method and calculates as
    // the current file does.
    void expect_versions_calculate_as_the_current_file(std::span<const std::pair<int, const char*>> versions)
    {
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
        // A New's settings: the 31 sizes of the mm² series, the IEC 60228 correction on.
        ASSERT_EQ(current.doorsneden_aantal, 31);
        ASSERT_TRUE(current.iec60228);
        ASSERT_GT(current.du_over_velmo, 0);
        ASSERT_GT(current.kortsluitstroom_min, 0);
        ASSERT_GT(current.afschakeltijd, 0);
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
    // Each "v<version>.zlk" of a file that holds every value by its line alone opens with the
    // zuded's laying method `tray` and calculates as `current` did.
    void expect_flat_files_calculate_as(const Outcome& current, std::span<const int> versions, int tray)
    {
        for (const int version : versions) {
            SCOPED_TRACE(version);
            ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("v%1").arg(version), true));
            EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
            EXPECT_EQ(calculate(), current);
        }
    }
};

}  // namespace velmo::files
