// The circuit panels as the windows place them: every input bound by a panel's table, typed or
// chosen as a user would, reaches the record of the window's place (the single zuded or its
// upstream device in the zuded window, route 2 in the second-route dialog); and what is entered
// through the panels calculates alike before and after Save, New and Open.
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/places.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/user_input.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using model::PlaceRecords;

PlaceRecords circuit() { return model::place_records(model::data_model(), model::Place::afgaand); }
PlaceRecords upstream() { return model::place_records(model::data_model(), model::Place::voorbev); }

class CircuitPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        services::GradenCF_is_C = true;
        test::set_heating_feeder();
    }
    void TearDown() override
    {
        release_velmou1_form();
        dialogs::release_Edit_tweederoute_al_form();
    }

public:
    static Tvelmou1_form &window() { return velmou1_form(); }
    template <class T = QWidget>
    static T *control(const char *name, platform::Form &form = window())
    {
        return form.require<T>(QString::fromLatin1(name));
    }
    static void type(const char *name, const QString &text, platform::Form &form = window()) { test::type_into(form, name, text); }
    // Opens the second-route dialog from the window, runs `edit` in it and presses OK.
    static void edit_route_two(const std::function<void(platform::Form &)> &edit)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_tweederoute_al_form"), [&edit](platform::Form &dialog) {
            edit(dialog);
            platform::click(dialog, QStringLiteral("B_close"));
        });
        platform::click(window(), QStringLiteral("B_dubbele_legwijze"));
        EXPECT_EQ(driver.pending(), 0);
    }
    // The size and device the window shows after Calculate.
    static std::pair<QString, QString> calculated()
    {
        window().zet_alles_u1();
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        EXPECT_TRUE(window().B_calculateClick());
        return {control<QLineEdit>("E_doorsnede")->text(), control<QLineEdit>("E_zekeringsterkte")->text()};
    }
};

using test::chosen;
using test::ticked;
using test::typed;
using Action = test::UserAction;

void act(const char *control, const Action &action, platform::Form &form) { test::act(form, control, action); }

TEST_F(CircuitPanels, EveryBoundInputReachesTheRecordOfItsPlace)
{
    // The notices some of these changes give are the steps' own matter, tested with them.
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i));
    // (The current box is a result while the load is entered in kW, as the feeder's is.)
    const struct Case {
        const char *control;
        Action action;
        std::function<double()> field;
        double expected;
    } cases[] = {
        // base data
        {"CbB_kw", typed("12,5"), [] { return circuit().basis_geg->kW; }, 12.5},
        {"E_cosinus", typed("0,85"), [] { return circuit().basis_geg->cosphi; }, 0.85},
        {"E_asymmetrie", typed("40"), [] { return double(circuit().basis_geg->asymmetrie); }, 40},
        {"CbB_is_eindgroep", chosen(1), [] { return double(circuit().schakeling->is_eindgroep); }, 1},
        {"CbB_freq", typed("60"), [] { return double(circuit().basis_geg->freq); }, 60},
        {"CbB_aantalfasen", chosen(0), [] { return double(circuit().basis_geg->fasen_is_3); }, 0},
        {"CbB_secundaire_trafo_spanning", typed("230"), [] { return double(circuit().basis_geg->Unet); }, 230},
        {"CbB_aanraakveilig", chosen(1), [] { return double(circuit().basis_geg->aanraak_veilig); }, 1},
        {"CbB_aanloopstroom", typed("6"), [] { return circuit().basis_geg->aanloopstroom; }, 6},
        {"CbB_rpm", typed("1500"), [] { return double(circuit().basis_geg->rpm); }, 1500},
        {"SPIN_rendement_plus", typed("1"), [] { return double(circuit().basis_geg->motorrendement_plus); }, 1},
        // zuded construction
        {"CbB_aarde", chosen(1), [] { return double(circuit().zlk->aarde); }, 1},
        // laying
        {"CbB_velmo_configuratie", chosen(0), [] { return double(circuit().zlk->configuratie); }, 1},
        {"CbB_velmo_naast_elkaar", typed("3"), [] { return double(circuit().zlk->naast_elkaar); }, 3},
        {"CbB_velmo_lengte", typed("120"), [] { return circuit().zlk->lengte; }, 120},
        {"CbB_omg_temp", typed("35"), [] { return double(circuit().zlk->temp_amb); }, 35},
        {"CB_grondvelmo_is_in_buis", ticked(true), [] { return double(circuit().zlk->grondvelmo_is_in_buis); }, 1},
        {"CbB_grondvelmodiepte", typed("0,8"), [] { return circuit().zlk->grondvelmodiepte; }, 0.8},
        {"CbB_grondweerstand", typed("1,5"), [] { return circuit().zlk->grondweerstand_d; }, 1.5},
        {"CbB_mantelkleur", chosen(2), [] { return double(circuit().zlk->manteleigenschappen.mantelkleur); }, 2},
        {"CB_vertikaalgelegd", ticked(true), [] { return double(circuit().zlk->vertikaalgelegd); }, 1},
        {"CB_meerderebuizenindegrond", ticked(true), [] { return double(circuit().zlk->meerderebuizenindegrond); }, 1},
        // zuded parameters
        {"CbB_maxspanningsverlies", typed("3"), [] { return circuit().zlk->dumax; }, 3},
        {"CbB_maxvelmodoorsnedenr", chosen(10), [] { return double(circuit().zlk->doorsnedemax_gekozen); }, 11},
        {"CbB_minvelmodoorsnedenr", chosen(2), [] { return double(circuit().zlk->doorsnedemin_gekozen); }, 3},
        {"CbB_stroomvoerendeaders", chosen(3), [] { return double(circuit().zlk->stroomvoerendeaders); }, 3},
        {"CbB_stroomvoerendeaders", chosen(3), [] { return double(circuit().zlk_r2->stroomvoerendeaders); }, 3},
        {"CbB_parallel_plus", chosen(1), [] { return double(circuit().zlk->parallel_plus); }, 1},
        {"CB_MS_afgeschermd_nietcrossbonding", ticked(true), [] { return double(circuit().zlk->MS_afgeschermd_nietcrossbonding); }, 1},
        // protection device
        {"CbB_thermisch_instelbaar", chosen(1), [] { return double(circuit().schakeling->th_bev); }, 1},
        {"CbB_met_aardlek", chosen(1), [] { return double(circuit().schakeling->aardlek); }, 1},
        {"CbB_fuse_magnetisch", typed("7,5"), [] { return circuit().schakeling->magnetische_instelling; }, 7.5},
        {"CbB_fuse_magnetisch", typed("-"), [] { return circuit().schakeling->magnetische_instelling; }, 1000},
        {"CbB_fuse_magnetisch_r2", typed("5"), [] { return circuit().schakeling_r2->magnetische_instelling; }, 5},
        {"SPIN_veiligheid_plus", typed("2"), [] { return double(circuit().schakeling->fuse_plus); }, 2},
        {"CB_parallel_gezamenlijk_beveiligd", ticked(true), [] { return double(circuit().schakeling->parallel_gezamenlijk_beveiligd); }, 1},
        {"CB_automaten_tegen_elkaar", ticked(true), [] { return double(circuit().schakeling->automaten_tegen_elkaar); }, 1},
        {"SPIN_veiligheid_parallel_ingesteld_door_gebruiker", typed("2"),
         [] { return double(circuit().schakeling->fuse_parallel_ingesteld_door_gebruiker); }, 2},
        {"SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2", typed("3"),
         [] { return double(circuit().schakeling_r2->fuse_parallel_ingesteld_door_gebruiker); }, 3},
        // upstream device
        {"CbB_selektiviteit", chosen(1), [] { return double(upstream().schakeling->selektiviteit); }, 1},
        {"CbB_fuse_magnetisch_voorbev", typed("12"), [] { return upstream().schakeling->magnetische_instelling; }, 12},
        {"E_selektiviteit_stroom", typed("250"), [] { return upstream().basis_geg->nom_stroom; }, 250},
    };
    // Each case starts from the feeder: the records of both places as they were.
    struct Kept {
        model::lijst1 basis;
        model::lijst2 zlk, zlk_r2;
        model::lijst5 schakeling, schakeling_r2;
        PlaceRecords records() { return {&basis, &zlk, &zlk_r2, &schakeling, &schakeling_r2}; }
    } feeder, feeder_upstream;
    model::copy_place(circuit(), feeder.records());
    model::copy_place(upstream(), feeder_upstream.records());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        model::copy_place(feeder.records(), circuit());
        model::copy_place(feeder_upstream.records(), upstream());
        window().zet_alles_u1();
        act(c.control, c.action, window());
        EXPECT_NEAR(c.field(), c.expected, 1e-9);
    }
}

// The feeder's inputs typed into the panels over other values: the calculation sizes what was
// typed (16 mm² on an 80 A fuse, from the tables), and again after Save, New and Open.
TEST_F(CircuitPanels, AFeederTypedIntoThePanelsCalculatesToItsTableSize)
{
    PlaceRecords r = circuit();
    r.basis_geg->kW = 5;
    r.basis_geg->cosphi = 0.8;
    r.zlk->lengte = 5;
    r.zlk->temp_amb = 45;
    r.zlk->dumax = 2;
    window().zet_alles_u1();
    const struct Entry {
        const char *control;
        const char *text;
        std::function<double()> field;
        double expected;
    } entries[] = {
        {"CbB_kw", "50", [] { return circuit().basis_geg->kW; }, 50},
        {"E_cosinus", "0,99", [] { return circuit().basis_geg->cosphi; }, 0.99},
        {"CbB_velmo_lengte", "50", [] { return circuit().zlk->lengte; }, 50},
        {"CbB_omg_temp", "30", [] { return double(circuit().zlk->temp_amb); }, 30},
        {"CbB_maxspanningsverlies", "5", [] { return circuit().zlk->dumax; }, 5},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.control);
        type(e.control, QString::fromLatin1(e.text));
        EXPECT_NEAR(e.field(), e.expected, 1e-9);
    }
    const auto [size, device] = calculated();
    EXPECT_TRUE(size.contains(QStringLiteral("16"))) << size.toStdString();
    EXPECT_TRUE(device.contains(QStringLiteral("80"))) << device.toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The build that start-up reads from the program, which Save writes on line 2.
    services::versie_string = QStringLiteral("7.6.1-64");
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("panels")), QStringLiteral(".zlk"), false));
    }
    release_velmou1_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(circuit().basis_geg->kW, 50);
    ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("panels"), 0));
    EXPECT_EQ(circuit().basis_geg->kW, 50);
    EXPECT_EQ(calculated(), std::pair(size, device));
}

// The second-route dialog places the laying panel over route 2: every input its table binds,
// typed or chosen in the dialog, reaches route 2 on OK and leaves route 1 as it was.
TEST_F(CircuitPanels, EveryBoundInputOfTheSecondRouteReachesRouteTwo)
{
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i));
    model::program_state().advanced_version_advancedmode = 2;
    const auto route2 = [] { return circuit().zlk_r2; };
    const auto in_ground = [] { circuit().zlk_r2->legwijze = 6; };
    const struct Case {
        const char *control;
        Action action;
        std::function<double()> field;
        double expected;
        std::function<void()> prepare = [] {};
    } cases[] = {
        {"CbB_velmo_configuratie", chosen(0), [route2] { return double(route2()->configuratie); }, 1},
        {"CbB_velmo_naast_elkaar", typed("3"), [route2] { return double(route2()->naast_elkaar); }, 3},
        {"CbB_velmo_lengte", typed("30"), [route2] { return route2()->lengte; }, 30},
        {"CbB_omg_temp", typed("35"), [route2] { return double(route2()->temp_amb); }, 35},
        {"CbB_mantelkleur", chosen(2), [route2] { return double(route2()->manteleigenschappen.mantelkleur); }, 2},
        {"CbB_grondweerstand", typed("1,5"), [route2] { return route2()->grondweerstand_d; }, 1.5, in_ground},
        {"CbB_grondvelmodiepte", typed("0,8"), [route2] { return route2()->grondvelmodiepte; }, 0.8, in_ground},
        {"CB_grondvelmo_is_in_buis", ticked(true), [route2] { return double(route2()->grondvelmo_is_in_buis); }, 1, in_ground},
        {"CB_meerderebuizenindegrond", ticked(true), [route2] { return double(route2()->meerderebuizenindegrond); }, 1, in_ground},
        {"CB_vertikaalgelegd", ticked(true), [route2] { return double(route2()->vertikaalgelegd); }, 1},
    };
    PlaceRecords r = circuit();
    r.zlk->dubbele_legwijze = true;
    *r.zlk_r2 = *r.zlk;
    r.zlk_r2->lengte = 12;
    const model::lijst2 route1 = *r.zlk, kept_route2 = *r.zlk_r2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        *r.zlk = route1;
        *r.zlk_r2 = kept_route2;
        c.prepare();
        window().zet_alles_u1();
        edit_route_two([&c](platform::Form &dialog) { act(c.control, c.action, dialog); });
        EXPECT_NEAR(c.field(), c.expected, 1e-9);
        EXPECT_EQ(r.zlk->lengte, route1.lengte);
        EXPECT_EQ(r.zlk->naast_elkaar, route1.naast_elkaar);
    }
}

// A second route typed into the dialog's panel (part of the feeder's length laid with more
// cables side by side) calculates to a size no smaller than the feeder's alone, the same after
// Save, New and Open.
TEST_F(CircuitPanels, ASecondRouteTypedIntoItsPanelCalculatesAlikeAfterSaveNewOpen)
{
    model::niet_meer_tonen(model::NoticeFlag::getoond_dubbele_legwijze_lengte_aanwezig);
    model::niet_meer_tonen(model::NoticeFlag::getoond_dubbele_legwijze_aanwezig);
    const int alone = [] {
        calculated();
        return circuit().zlk->doorsnedenr;
    }();
    PlaceRecords r = circuit();
    r.zlk->lengte = 30;
    r.zlk->dubbele_legwijze = true;
    *r.zlk_r2 = *r.zlk;
    window().zet_alles_u1();
    edit_route_two([](platform::Form &dialog) {
        type("CbB_velmo_lengte", QStringLiteral("20"), dialog);
        type("CbB_velmo_naast_elkaar", QStringLiteral("6"), dialog);
    });
    ASSERT_EQ(circuit().zlk_r2->lengte, 20);
    ASSERT_EQ(circuit().zlk_r2->naast_elkaar, 6);
    const auto [size, device] = calculated();
    EXPECT_GE(circuit().zlk->doorsnedenr, alone) << "six cables side by side derate route 2";
    EXPECT_EQ(circuit().zlk_r2->doorsnedenr, circuit().zlk->doorsnedenr);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("route2")), QStringLiteral(".zlk"), false));
    }
    release_velmou1_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(circuit().zlk_r2->naast_elkaar, 6);
    ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("route2"), 0));
    EXPECT_EQ(circuit().zlk_r2->lengte, 20);
    EXPECT_EQ(circuit().zlk_r2->naast_elkaar, 6);
    EXPECT_EQ(calculated(), std::pair(size, device));
}

} // namespace
} // namespace velmo::zuded
