// What a window takes, the project file keeps: each field typed at its lowest and highest value
// through its own control is saved, and after a New and an Open the record holds it unchanged;
// a value just outside the field (or a part of a whole number) is refused where it is typed,
// with a message that names the range, and the record keeps what it held.
#include "shell/ui/main_menu_fixture.h"

#include "support/user_input.h"
#include "tools/ui/Velmou6_al_form.h"
#include "tools/ui/Velmou7_form.h"
#include "zuded/ui/velmou1_form.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <vector>

namespace velmo::shell {
namespace {

struct Bound {
    const char *window;  // the main menu's item that opens it
    const char *control;
    std::function<double()> field;
    const char *lowest;
    const char *highest;
    std::vector<const char *> outside;
    const char *takes;  // what the refusal says the field takes
    // Typed at its bounds and saved (the power factors are only refused here: the window holds
    // the installation's below the desired one at each fill).
    bool saved = true;
    // The message of the check that refuses the values outside, where it takes the range's place.
    const char *check = nullptr;
};

model::DataModel &m() { return model::data_model(); }

const std::vector<Bound> &bounds()
{
    static const std::vector<Bound> table = {
        {"MNU_Trafo_berekening", "E_max_trafo_load", [] { return m().rail.max_trafo_load; }, "0", "10000",
         {"10001", "-1", "80.5"}, "a whole number from 0 to 10000"},
        {"MNU_Trafo_berekening", "E_transformator_derating", [] { return m().basis_geg_trafo.derating; }, "0", "10000",
         {"10001", "-1"}, "a whole number from 0 to 10000"},
        {"MNU_Trafo_berekening", "E_asymmetrie", [] { return m().basis_geg_trafo.asymmetrie; }, "0", "100",
         {"101", "-1"}, "a whole number from 0 to 100"},
        // The busbar up to the 1000 m the window shows (1001 m was taken).
        {"MNU_Trafo_berekening", "CbB_rail_lengte", [] { return m().rail.rail_lengte; }, "0", "1000",
         {"1001", "-1"}, "a whole number from 0 to 1000 m"},
        {"MNU_Trafo_berekening", "E_gemiddelde_load_werktuigen", [] { return m().rail.gemiddelde_load_werktuigen; }, "0",
         "100", {"101", "-1", "50.5"}, "a whole number from 0 to 100"},
        {"MNU_Trafo_berekening", "E_gemiddeld_rendement_motoren", [] { return m().rail.gemiddeld_rendement_motoren; }, "0",
         "100", {"101", "-1"}, "a whole number from 0 to 100"},
        {"MNU_Trafo_berekening", "E_netvermogen_MVA_max", [] { return m().rail.netvermogen_mva_max; }, "0", "100000000",
         {"100000001", "-1"}, "a whole number from 0 to 100000000"},
        {"MNU_Trafo_berekening", "CbB_generator_kVA1", [] { return m().rail.kVA_generator[1]; }, "0", "100000000",
         {"100000001", "-1", "250.5"}, "a whole number from 0 to 100000000"},
        // The checks before a calculation would put back 0.85: refused where typed instead, with
        // the check's message.
        {"MNU_Trafo_berekening", "E_cosphi_gewenst", [] { return m().basis_geg_trafo.cosphi; }, "0.01", "1",
         {"1.5", "-0.5", "0.005"}, "a number from 0 to 1", false, "The power factor is too"},
        {"MNU_Trafo_berekening", "E_cosphi_installatie", [] { return m().rail.cosphi_installatie; }, "0.01", "1",
         {"1.5", "-0.5", "0"}, "a number from 0 to 1", false, "The power factor is too"},
        {"MNU_Trafo_berekening", "E_G_cosinus", [] { return m().basis_geg_trafo.cosphi; }, "0.01", "1",
         {"1,5", "0"}, "a number from 0 to 1", false, "The power factor is too"},
        {"MNU_Chestcooling1", "E_amp_ACsupply", [] { return m().kastvent.amp_ACsupply; }, "0", "100000000",
         {"100000001", "-1"}, "a whole number from 0 to 100000000"},
        {"MNU_Chestcooling1", "E_apartberekend", [] { return m().kastvent.apartberekend; }, "0", "100000000",
         {"100000001", "-1"}, "a whole number from 0 to 100000000"},
        // A side below 50 cm the lumen method takes as 50 cm, and the window shows it so.
        {"MNU_diverse_berekening", "E_breedte_verlichting", [] { return m().verlichting.breedte; }, "50", "100000000",
         {"100000001", "-1", "60.5"}, "a whole number from 0 to 100000000"},
        {"MNU_diverse_berekening", "E_gewensteLux", [] { return m().verlichting.gewenstelux; }, "0", "100000000",
         {"100000001", "-1"}, "a whole number from 0 to 100000000"},
    };
    return table;
}

class EntryBounds : public MainMenuCommands {
protected:
    void TearDown() override
    {
        for (const char *name : {"velmou3_form"})
            if (Form *form = Form::find_form(QString::fromLatin1(name)))
                form->hide();
        tools::release_Velmou6_al_form();
        tools::release_Velmou7_form();
        model::reset_project_globals();
        MainMenuCommands::TearDown();
    }
    // The window of `item`, opened from the main menu the first time: what it says on opening
    // (a tip, its rough-estimation notice) is answered with its first button.
    Form &window_of(const char *item)
    {
        const QLatin1String name(item);
        Form *window = nullptr;
        if (name == QLatin1String("MNU_Trafo_berekening"))
            window = &transformer::velmou3_form();
        else if (name == QLatin1String("MNU_Chestcooling1"))
            window = &tools::Velmou6_al_form();
        else
            window = &tools::Velmou7_form();
        if (!window->isVisible()) {
            test::ScriptedScope opening;
            opening->set_failure_handler([](const QString &) {});
            menu_item(item)->trigger();
        }
        return *window;
    }
    // Saves the project as `name` in the documents folder, makes a New (the module chooser put
    // away, the overwrite question answered Yes) and opens the file again. `chooser_pending`
    // takes what the New left of the chooser's expectation.
    void save_new_open(test::ScriptedScope &quiet, const QString &name, int *chooser_pending = nullptr)
    {
        ASSERT_TRUE(files::save(documents.filePath(name), QStringLiteral(".zlk"), false));
        model::niet_meer_tonen(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening);
        {
            ModalDriver driver;
            driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { platform::click(form, QStringLiteral("L_geenkeuze")); });
            quiet->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
            menu_item("MNU_New1")->trigger();
            quiet->clear_script();
            if (chooser_pending)
                *chooser_pending = driver.pending();
        }
        quiet->answer_file(documents.filePath(name + QStringLiteral(".zlk")));
        quiet->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
        menu_item("MNU_Open1")->trigger();
        quiet->clear_script();
        ASSERT_EQ(services::projekt_filenaam, name);
    }
    // Types each field's value (lowest or highest) into its control, saves, makes a New and
    // opens the file again; each record then holds what was typed.
    void round_trip(bool highest)
    {
        // The generator's tip on its first size is no part of this.
        model::niet_meer_tonen(model::NoticeFlag::getoond_ivmgenerator_alleen3fasenkortsl_instellen);
        for (const Bound &b : bounds()) {
            if (!b.saved)
                continue;
            const char *text = highest ? b.highest : b.lowest;
            test::type_into(window_of(b.window), b.control, QString::fromLatin1(text));
            user.verify_done();
            EXPECT_EQ(b.field(), QString::fromLatin1(text).toDouble()) << b.control << " takes " << text;
        }
        const QString name = highest ? QStringLiteral("highest") : QStringLiteral("lowest");
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(files::save(documents.filePath(name), QStringLiteral(".zlk"), false));
        }
        // The tips' question on switching calculations is no part of this.
        model::niet_meer_tonen(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening);
        {
            // New asks whether to overwrite the open calculations where there are any: Yes.
            ModalDriver driver;
            driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
            test::ScriptedScope asked;
            asked->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
            menu_item("MNU_New1")->trigger();
            asked->clear_script();
            EXPECT_EQ(driver.pending(), 0);
        }
        if (highest) {
            for (const Bound &b : bounds()) {
                if (!b.saved)
                    continue;
                EXPECT_NE(b.field(), QString::fromLatin1(b.highest).toDouble()) << b.control << " is another value after the New";
            }
        }
        {
            // Open after the New: whether it asks to overwrite depends on the windows open.
            test::ScriptedScope opening;
            opening->answer_file(documents.filePath(name + QStringLiteral(".zlk")));
            opening->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
            menu_item("MNU_Open1")->trigger();
            EXPECT_EQ(opening->file_choices().size(), 1u);
            opening->clear_script();
        }
        user.verify_done();
        ASSERT_EQ(services::projekt_filenaam, name);
        for (const Bound &b : bounds()) {
            if (!b.saved)
                continue;
            EXPECT_EQ(b.field(), QString::fromLatin1(highest ? b.highest : b.lowest).toDouble())
                << b.control << " after Save, New and Open";
        }
    }
};

TEST_F(EntryBounds, EveryFieldAtItsBoundsComesBackFromSaveNewAndOpen)
{
    ASSERT_NO_FATAL_FAILURE(round_trip(false));
    ASSERT_NO_FATAL_FAILURE(round_trip(true));
}

TEST_F(EntryBounds, AValueOutsideAFieldIsRefusedWithItsRange)
{
    for (const Bound &b : bounds()) {
        Form &window = window_of(b.window);
        const double before = b.field();
        for (const char *text : b.outside) {
            user->answer_message(platform::ResultFirst, b.check ? QString::fromLatin1(b.check)
                                                                : QStringLiteral("The field takes %1").arg(QString::fromLatin1(b.takes)));
            test::type_into(window, b.control, QString::fromLatin1(text));
            user.verify_done();
            EXPECT_EQ(b.field(), before) << b.control << " refuses " << text;
        }
    }
}

// A file may hold more than a window's box offers (older files, another program's): the box
// shows what it can, and the record keeps the file's value until the user changes the box.
// Opening each window and closing it with OK, then Save, New and Open, gives every value back.
TEST_F(EntryBounds, AValueBeyondABoxIsKeptThroughItsWindowUntilTheUserChangesIt)
{
    struct Beyond {
        const char *field;
        std::function<int &()> value;
        int held;  // within what Open reads, beyond the box
    };
    const std::vector<Beyond> values = {
        {"device step-up", [] () -> int & { return m().schakeling_afgaand.fuse_plus; }, 500},
        {"devices in parallel", [] () -> int & { return m().schakeling_afgaand.fuse_parallel_ingesteld_door_gebruiker; }, 150},
        {"upstream step-up", [] () -> int & { return m().schakeling_voorbev.fuse_plus; }, -40},
        {"trunk step-up", [] () -> int & { return m().schakeling_trunk[0].fuse_plus; }, 9000},
        {"branch step-up", [] () -> int & { return m().trunk[0].sub_fuse_plus[1]; }, 200},
        {"first pole", [] () -> int & { return m().trunk[0].nummerfirstpole; }, 150000},
        {"DC first pole", [] () -> int & { return m().trunk_DC[0].nummerfirstpole; }, -7},
        {"DC branch step-up", [] () -> int & { return m().trunk_DC[0].sub_fuse_plus[1]; }, 300},
        {"transformer step-up", [] () -> int & { return m().rail.trafo_plus; }, 30},
        {"grey depth", [] () -> int & { return m().kastvent.kleurdiepte; }, 20},
    };
    test::ScriptedScope quiet;
    quiet->set_failure_handler([](const QString &) {});
    for (const Beyond &v : values)
        v.value() = v.held;
    // The boxes shown: the trunk's step with neither largest-plus-one option, the transformer's
    // steps while the program chooses the transformer.
    m().trunk[0].grootsteplus1 = false;
    m().trunk[0].subsallestegelijkin = false;
    m().rail.trafoimpedantie_door_programma_berekend = true;
    // Trunks with a branch each, so that the file holds them.
    m().trunk[0].aantal_aftakkingen = 1;
    m().trunk[0].sub_kw[1] = 2;
    m().trunk[0].sub_lengte[1] = 10;
    m().trunk_DC[0].aantal_aftakkingen = 1;
    m().trunk_DC[0].sub_kw[1] = 2;
    m().trunk_DC[0].sub_lengte[1] = 10;
    ASSERT_NO_FATAL_FAILURE(save_new_open(quiet, QStringLiteral("beyond")));
    for (const Beyond &v : values)
        EXPECT_EQ(v.value(), v.held) << v.field << " as Open read it";

    // At the detailed level, where the windows show every box and hide none.
    model::program_state().advanced_version_advancedmode = 2;
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::velmou1_form().hide();
    menu_item("MNU_trunk_berekening")->trigger();
    // The box shows its end; the rows are numbered from the pole the file holds.
    EXPECT_EQ(trunk::velmou4_form().require<QSpinBox>(QStringLiteral("SE_nummerfirstpole"))->value(), 99999);
    EXPECT_EQ(trunk::velmou4_form().require<QLabel>(QStringLiteral("L_branchnr_1"))->text().trimmed(), QStringLiteral("150000"));
    trunk::velmou4_form().hide();
    menu_control<QToolButton>("IMG_stamvelmo_DC")->click();
    trunk::velmou2_form().hide();
    Form &station = window_of("MNU_Trafo_berekening");
    {
        ModalDriver driver;
        // 30 steps above the standard size lie past the end of every transformer table (16 and
        // 13 units), as 20 do: no transformer is chosen, and OK waits for one.
        driver.expect(QStringLiteral("velmou32_form"), [](Form &form) {
            EXPECT_EQ(form.require<QSpinBox>(QStringLiteral("SPIN_trafo_plus"))->value(), 20);
            EXPECT_FALSE(form.require<QPushButton>(QStringLiteral("B_close"))->isEnabled());
            platform::click(form, QStringLiteral("B_cancel"));
        });
        platform::click(station, QStringLiteral("B_tonen_trafo_gegevens"));
    }
    Form &cabinet = window_of("MNU_Chestcooling1");
    platform::click(cabinet, QStringLiteral("B_Close"));
    for (const Beyond &v : values)
        EXPECT_EQ(v.value(), v.held) << v.field << " after its window";

    ASSERT_NO_FATAL_FAILURE(save_new_open(quiet, QStringLiteral("after")));
    for (const Beyond &v : values)
        EXPECT_EQ(v.value(), v.held) << v.field << " after its window, Save, New and Open";
}

// A rating typed in the transformer data dialog while the program chooses the transformer is the
// engineer's: the dialog keeps it and stops choosing (as for a typed uk), OK waits for its
// impedance, and the station's Calculate, a Save, a New and an Open keep it, where the field once
// took no keys and showed the program's choice again on Tab without a word.
TEST_F(EntryBounds, ARatingTypedOverTheProgramsChoiceIsKept)
{
    test::ScriptedScope quiet;
    quiet->set_failure_handler([](const QString &) {});
    model::project_globals().trafoform_trafo_is_actief = 1;
    m().rail.trafoimpedantie_door_programma_berekend = true;
    m().rail.aantal_trafos = 2;
    m().basis_geg_trafo.kW = 250;
    Form &station = window_of("MNU_Trafo_berekening");
    QString chosen;
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou32_form"), [&chosen](Form &form) {
            auto *kva = form.require<QLineEdit>(QStringLiteral("E_kva_trafo"));
            chosen = kva->text().trimmed();
            test::type_into(form, "E_kva_trafo", QStringLiteral("630"));
            EXPECT_EQ(kva->text().toStdString(), "630");
            EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_trafoimpedantie_door_programma_berekend"))->isChecked());
            EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_R"))->text().toStdString(), " -");
            EXPECT_FALSE(form.require<QPushButton>(QStringLiteral("B_close"))->isEnabled()) << "its impedance first";
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_bereken_impedantie")));
            EXPECT_NE(form.require<QLineEdit>(QStringLiteral("E_R"))->text(), QStringLiteral(" -"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(station, QStringLiteral("B_tonen_trafo_gegevens")));
        EXPECT_EQ(driver.pending(), 0);
    }
    ASSERT_NE(chosen, QStringLiteral("630")) << "the program's choice differs";
    EXPECT_DOUBLE_EQ(m().rail.kVA_trafo, 630);
    EXPECT_FALSE(m().rail.trafoimpedantie_door_programma_berekend);
    // uk·U²/S_rT of the unit's data at 630 kVA.
    const double z = m().rail.Uk_trafo / 100 * m().basis_geg_trafo.Unet * m().basis_geg_trafo.Unet / 630e3;
    EXPECT_NEAR(std::hypot(m().rail.trafo_R, m().rail.trafo_X), z, 1e-9);
    ASSERT_TRUE(platform::click(station, QStringLiteral("B_calculate")));
    EXPECT_DOUBLE_EQ(m().rail.kVA_trafo, 630);
    EXPECT_EQ(station.require<QLineEdit>(QStringLiteral("E_kva_trafo"))->text().trimmed(), QStringLiteral("630"));
    ASSERT_NO_FATAL_FAILURE(save_new_open(quiet, QStringLiteral("typed_rating")));
    EXPECT_DOUBLE_EQ(m().rail.kVA_trafo, 630);
    EXPECT_FALSE(m().rail.trafoimpedantie_door_programma_berekend);
}

// A motor's speed typed at the detailed level in the single-zuded window is the speed stored,
// shown, calculated and opened again: one its frequency has is kept, another becomes the
// frequency's standard speed, which the box then shows.
TEST_F(EntryBounds, ASpeedTypedAtTheDetailedLevelIsStoredAndOpensAgain)
{
    test::ScriptedScope quiet;
    quiet->set_failure_handler([](const QString &) {});
    model::program_state().advanced_version_advancedmode = 2;
    m().schakeling_afgaand.circuit = 10;
    m().basis_geg_afgaand.kW = 15;
    m().basis_geg_afgaand.freq = 50;
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    const struct {
        const char *typed;
        int stored;
    } speeds[] = {{"1000", 1000}, {"750", 750}, {"125", 125}, {"3000", 3000}, {"1450", 1500}, {"429", 429}};
    for (const auto &c : speeds) {
        SCOPED_TRACE(c.typed);
        test::type_into(window, "CbB_rpm", QString::fromLatin1(c.typed));
        EXPECT_EQ(m().basis_geg_afgaand.rpm, c.stored);
        EXPECT_EQ(window.require<QComboBox>(QStringLiteral("CbB_rpm"))->currentText().trimmed().toInt(), c.stored);
        platform::click(window, QStringLiteral("B_calculate"));
        EXPECT_EQ(m().basis_geg_afgaand.rpm, c.stored) << "after Calculate";
        EXPECT_EQ(window.require<QComboBox>(QStringLiteral("CbB_rpm"))->currentText().trimmed().toInt(), c.stored);
        int chooser_pending = 0;
        ASSERT_NO_FATAL_FAILURE(save_new_open(quiet, QStringLiteral("speed"), &chooser_pending));
        EXPECT_EQ(chooser_pending, 0) << "a New";
        EXPECT_EQ(m().basis_geg_afgaand.rpm, c.stored) << "after Save, New and Open";
        menu_item("MNU_velmo_berekening")->trigger();
        EXPECT_EQ(window.require<QComboBox>(QStringLiteral("CbB_rpm"))->currentText().trimmed().toInt(), c.stored)
            << "shown after Open";
        EXPECT_EQ(m().basis_geg_afgaand.rpm, c.stored) << "the window opened on it";
    }
    window.hide();
    zuded::release_velmou1_form();
}

} // namespace
} // namespace velmo::shell
