// The options of the circuit panels (the inputs whose work is mostly the module's question or
// dialog) as the station's parameter-set form binds them through the panels: ticked, chosen or
// typed as a user would, OK hands them to the station part being edited and Cancel leaves the
// part as it was; a starting time that is no number is refused.
#include "transformer/station_fixture.h"

#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "support/user_input.h"
#include "transformer/ui/station_paramset.h"
#include "transformer/ui/velmou31_form.h"

#include <QComboBox>
#include <QCoreApplication>

#include <functional>

namespace velmo::transformer::fixtures {
namespace {

using platform::Form;
using test::chosen;
using test::ticked;
using test::typed;
using test::UserAction;

class ParamsetOptions : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        geen_eenmalige_meldingen();
        saved_level_ = model::program_state().advanced_version_advancedmode;
        model::program_state().advanced_version_advancedmode = 2;
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::project_globals().trafoform_MS_is_actief = 0;
    }
    void TearDown() override
    {
        model::program_state().advanced_version_advancedmode = saved_level_;
        release_velmou31_form();
        StationProject::TearDown();
    }
    // Opens the form on the transformer zuded, acts in it and closes it with `button`.
    static void edit(const std::function<void(Form &)> &act, const char *button)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&act, button](Form &form) {
            act(form);
            platform::click(form, QString::fromLatin1(button));
        });
        edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
        EXPECT_EQ(driver.pending(), 0);
    }

private:
    int saved_level_ = 0;
};

struct OptionCase {
    const char *control;
    UserAction action;
    std::function<void(test::ScriptedScope &)> answers; // the questions the option asks
    std::function<double()> field;                      // on the transformer part
    double expected;
    bool in_ground = false; // the option shows for a zuded laid in the ground
};

const OptionCase option_cases[] = {
    {"CbB_onderlinge_afstand", chosen(1), {}, [] { return double(model::data_model().zlk_trafo.onderlinge_afstand); }, 1},
    {"CB_platvlakgelegd", ticked(true), {}, [] { return double(model::data_model().zlk_trafo.platvlakgelegd); }, 1},
    {"CB_doeGeen_dumax_motor_start", ticked(true), {}, [] { return double(model::data_model().zlk_trafo.doeGeen_dumax_motor_start); }, 1},
    {"CB_isolatie_extra", ticked(true), {}, [] { return double(model::data_model().zlk_trafo.isolatie_extra); }, 1},
    {"CbB_harmonischen", typed("33"), {}, [] { return double(model::data_model().zlk_trafo.harmonischen); }, 33},
    {"CB_berekenenopbasisIbipvI2", ticked(true), {}, [] { return double(model::data_model().schakeling_trafo.berekenenopbasisIbipvI2); }, 1},
    {"CbB_instantaneous", typed("20"), {}, [] { return model::data_model().schakeling_trafo.instantaneous_instelling; }, 20},
    {"CbB_temp_panel", typed("40"), {}, [] { return double(model::data_model().schakeling_trafo.temp_panel); }, 40},
    // A device in series, which has a type (the general circuit breaker until one is chosen).
    {"CB_veiligheid_in_serie", ticked(true), {},
     [] {
         const model::DataModel &m = model::data_model();
         return double(m.schakeling_trafo.fuse_in_serie && m.schakeling_trafo_r2.veiligheidtype_volgnr > 0);
     },
     1},
    // The tick reaches the question: a ticked box used to reach it as "off".
    {"CB_corrigerenvoorhogebedrijfstemp", ticked(true), {},
     [] { return double(model::data_model().zlk_trafo.corrigerenvoorhogebedrijfstemp); }, 1, true},
    {"CB_is_fb", ticked(true),
     [](test::ScriptedScope &user) {
         user->answer_values(QStringList{QStringLiteral(" 90"), QStringLiteral(" 20"), QString(), QString()},
                             QStringLiteral("functional preservation"));
     },
     [] { return double(model::data_model().zlk_trafo.is_fb); }, 90},
    {"CB_korterelevensduur", ticked(true),
     [](test::ScriptedScope &user) { user->answer_message(platform::ResultFirst, QStringLiteral("shorter of longer life span")); },
     [] { return double(model::data_model().zlk_trafo.korterelevensduur); }, 1},
};

TEST_F(ParamsetOptions, OkHandsEachOptionToThePartAndCancelLeavesIt)
{
    model::lijst2 &part = model::data_model().zlk_trafo;
    const int laying = part.legwijze;
    for (const OptionCase &c : option_cases) {
        SCOPED_TRACE(c.control);
        part.legwijze = c.in_ground ? 6 : laying;
        const double before = c.field();
        ASSERT_NE(before, c.expected) << "the case must change the part";
        // Cancel first: the part keeps what it had, whatever the form's working records got.
        for (const char *button : {"B_cancel", "B_close"}) {
            SCOPED_TRACE(button);
            if (c.answers)
                c.answers(user);
            edit(
                [&c](Form &form) {
                    ASSERT_TRUE(form.require<QWidget>(QString::fromLatin1(c.control))->isVisibleTo(&form));
                    test::act(form, c.control, c.action);
                },
                button);
            user.verify_done();
            EXPECT_NEAR(c.field(), std::string_view(button) == "B_cancel" ? before : c.expected, 1e-9);
        }
    }
}

// A starting time or an instantaneous setting is a number or an item of its list; anything else
// is refused with a message and the part keeps its value (the starting time shows for the
// medium-voltage zuded).
TEST_F(ParamsetOptions, ATextThatIsNoNumberIsRefused)
{
    const struct {
        const char *control;
        bool medium_voltage;
        double *part;     // the station part's value
        double *working;  // the form's working copy of it
        const char *accepted;
        double value;
    } cases[] = {
        {"CbB_aanlooptijd", true, &model::data_model().basis_geg_MS.aanlooptijd, &model::data_model().basis_geg_u31.aanlooptijd, "1,5",
         1.5},
        {"CbB_instantaneous", false, &model::data_model().schakeling_trafo.instantaneous_instelling,
         &model::data_model().schakeling_u31.instantaneous_instelling, "25", 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        *c.part = 3;
        user->answer_message(platform::ResultFirst, QStringLiteral("is not accepted"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&c](Form &form) {
            test::type_into(form, c.control, QStringLiteral("2x"));
            EXPECT_EQ(*c.working, 3);
            test::type_into(form, c.control, QString::fromLatin1(c.accepted));
            platform::click(form, QStringLiteral("B_close"));
        });
        edit_station_paramset({c.medium_voltage ? ms_place() : trafo_place(), c.medium_voltage ? 31 : 32, QStringLiteral("t"),
                               QStringLiteral("h"), 0});
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
        EXPECT_EQ(*c.part, c.value);
    }
}

// What a step sets back shows in the control the user changed: a single-core choice the zuded
// type does not allow, a device type whose data dialog is cancelled; a panel temperature that is
// no number is refused.
TEST_F(ParamsetOptions, WhatAStepSetsBackShowsInTheControlTheUserChanged)
{
    model::DataModel &m = model::data_model();
    // The type fixes single or multi core; the user chooses the other.
    const int by_type = model::velmotypen()[m.zlk_trafo.velmotype_volgnr].enkeladerig;
    ASSERT_TRUE(by_type == 0 || by_type == 1);
    const int device_type = m.schakeling_trafo.veiligheidtype_volgnr;
    m.schakeling_trafo.temp_panel = 30;
    user->answer_message(platform::ResultFirst, QStringLiteral("does not correspond with the type of zuded"));
    user->answer_message(platform::ResultFirst, QStringLiteral("\"warm\" is not accepted"));
    edit(
        [&m, device_type, by_type](Form &form) {
            test::act(form, "CbB_een_aderig", chosen(1 - by_type));
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_een_aderig"))->currentIndex(), by_type);
            EXPECT_EQ(m.zlk_u31.een_aderig, by_type == 1);
            platform::ModalDriver inner;
            inner.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](Form &data) { platform::click(data, QStringLiteral("B_cancel")); });
            test::act(form, "CbB_type_veiligheid", chosen(device_type + 1));
            EXPECT_EQ(inner.pending(), 0);
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_type_veiligheid"))->currentIndex(), device_type);
            EXPECT_EQ(m.schakeling_u31.veiligheidtype_volgnr, device_type);
            test::type_into(form, "CbB_temp_panel", QStringLiteral("warm"));
            EXPECT_EQ(m.schakeling_u31.temp_panel, 30);
        },
        "B_close");
    user.verify_done();
    EXPECT_EQ(m.zlk_trafo.een_aderig, by_type == 1);
    EXPECT_EQ(m.schakeling_trafo.veiligheidtype_volgnr, device_type);
    EXPECT_EQ(m.schakeling_trafo.temp_panel, 30);
}

} // namespace
} // namespace velmo::transformer::fixtures
