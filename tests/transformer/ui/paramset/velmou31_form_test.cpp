// The station's parameter-set form as the transformer window opens it: each picture of the
// one-line diagram opens the part it stands for, OK hands the edits and their undo history back
// to that part, Cancel leaves the part alone, undo steps back, a set exported from one part
// imports into another, and the window's converter follows P = √3·U·I·cos φ.
#include "transformer/station_fixture.h"

#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "transformer/ui/station_paramset.h"
#include "transformer/ui/velmou31_form.h"
#include "transformer/ui/velmou32_form.h"
#include "transformer/ui/velmou3_form.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cmath>

namespace velmo::transformer::fixtures {
namespace {

using platform::Form;

class ParamsetForm : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::project_globals().trafoform_MS_is_actief = 0;
    }
    void TearDown() override
    {
        release_velmou3_form();
        release_velmou31_form();
        release_velmou32_form();
        StationProject::TearDown();
    }
    static model::DataModel &m() { return model::data_model(); }
    static Tvelmou3_form &window()
    {
        start_trafo(true, false);
        return velmou3_form();
    }
    static void press(QWidget *target)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }
    // Types into an editable box of the form and leaves it, as a user finishing the entry.
    static void type(Form &form, const char *name, const QString &text)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        box->setFocus();
        box->lineEdit()->selectAll();
        for (const QChar c : text)
            platform::press_key(box, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box->lineEdit(), &out);
    }
    static bool shown(Form &form, const char *panel) { return !form.require<QWidget>(QString::fromLatin1(panel))->isHidden(); }
};

// Each part gets a length of its own, so the form shows whose records it holds.
TEST_F(ParamsetForm, EachDiagramPictureOpensThePartItStandsFor)
{
    m().rail.kVA_generator[1] = 200;
    m().rail.kVA_generator[2] = 100;
    model::project_globals().trafoform_generator_is_actief = 1;
    model::project_globals().trafoform_gensub_is_actief = 1;
    m().zlk_trafo.lengte = 11;
    m().zlk_MS.lengte = 22;
    m().zlk_generator[2].lengte = 33;
    m().zlk_gensub.lengte = 44;
    m().schakeling_trafo.magnetische_instelling = 7;

    const struct {
        const char *picture;
        double length;  // the zuded length the form holds; 0: the protection only
        int code;       // the kind of circuit the window passes on
        std::vector<const char *> visible, hidden;
    } cases[] = {
        {"IMG_velmo1", 11, 32, {"P_velmo_konstruktie", "P_velmo_ligging", "P_velmo_params"}, {"P_schakeling", "P_basis_geg", "P_imexport"}},
        {"IMG_trafoautomaatsecundair", 11, 32, {"P_schakeling"}, {"P_velmo_konstruktie", "P_velmo_params", "P_basis_geg", "P_imexport"}},
        {"L_trafomodule_LS_busbar_U", 11, 32, {"P_basis_geg"}, {"P_velmo_konstruktie", "P_schakeling", "P_imexport"}},
        {"IMG_MS_automaat", 22, 31, {"P_schakeling"}, {"P_velmo_konstruktie", "P_velmo_params", "P_basis_geg", "P_imexport"}},
        {"IMG_MSvelmo_visible_als_MS_nietzichtbaar", 22, 31, {"P_velmo_params"}, {"P_schakeling", "P_basis_geg"}},
        {"IMG_velmo_g2", 33, 33, {"P_velmo_params"}, {"P_schakeling", "P_basis_geg"}},
        {"IMG_velmo_gensub", 44, 35, {"P_velmo_params"}, {"P_schakeling", "P_basis_geg"}},
    };
    Tvelmou3_form &station = window();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        platform::ModalDriver driver;
        bool answered = false;
        driver.expect(QStringLiteral("velmou31_form"), [&](Form &form) {
            answered = true;
            EXPECT_DOUBLE_EQ(m().zlk_u31.lengte, c.length);
            for (const char *panel : c.visible)
                EXPECT_TRUE(shown(form, panel)) << panel;
            for (const char *panel : c.hidden)
                EXPECT_FALSE(shown(form, panel)) << panel;
            // The sub-distribution's device takes no part in the selectivity.
            EXPECT_EQ(form.require<QWidget>(QStringLiteral("CbB_selektiviteit"))->isHidden(), c.code == 35);
            platform::click(form, QStringLiteral("B_cancel"));
        });
        press(station.require<QWidget>(QString::fromLatin1(c.picture)));
        EXPECT_TRUE(answered);
        // Every picture hands its sections back for the next one.
        for (const char *panel : {"P_velmo_konstruktie", "P_schakeling", "P_basis_geg"})
            EXPECT_FALSE(velmou31_form().require<QWidget>(QString::fromLatin1(panel))->isHidden()) << panel;
    }
    // The transformer picture opens the transformer data.
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou32_form"), [](Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
    press(station.require<QWidget>(QStringLiteral("IMG_trafo1")));
    EXPECT_EQ(driver.pending(), 0);
}

// A medium-voltage fuse mostly guards the short-circuit length: the notice comes after every
// protection dialog while its flag allows it, and never for a circuit breaker.
TEST_F(ParamsetForm, TheMediumVoltageFuseNoticeFollowsEachProtectionDialog)
{
    model::zet_getoond(model::NoticeFlag::getoond_ms_zekering_I2isIb, 0);
    Tvelmou3_form &station = window();
    for (const bool fuse : {true, false}) {
        SCOPED_TRACE(fuse);
        model::lijst5 probe = m().schakeling_MS;
        int type = 0;
        for (int i = 1; i <= model::veiligheidtypen_aantal && type == 0; ++i) {
            probe.veiligheidtype_volgnr = i;
            if (fuse ? model::is_zekering(probe) : model::is_automaat(probe) && !model::is_zekering(probe))
                type = i;
        }
        ASSERT_NE(type, 0);
        m().schakeling_MS.veiligheidtype_volgnr = type;
        const std::size_t before = user->messages().size();
        for (int time = 0; time < 2; ++time) {
            if (fuse)
                user->answer_message(platform::ResultFirst, QStringLiteral("high voltage fuses"));
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("velmou31_form"), [](Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
            press(station.require<QWidget>(QStringLiteral("IMG_MS_automaat")));
        }
        EXPECT_EQ(user->messages().size() - before, fuse ? 2u : 0u);
    }
}

TEST_F(ParamsetForm, OkHandsTheEditsAndTheirHistoryBackCancelLeavesThePart)
{
    m().zlk_trafo.lengte = 15;
    m().undo_trafo_aantal = 0;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        platform::ModalDriver driver;
        int form_history = 0;
        driver.expect(QStringLiteral("velmou31_form"), [ok, &form_history](Form &form) {
            type(form, "CbB_velmo_lengte", QStringLiteral("120"));
            EXPECT_DOUBLE_EQ(m().zlk_u31.lengte, 120);
            form_history = m().undo_u31_aantal;
            platform::click(form, ok ? QStringLiteral("B_close") : QStringLiteral("B_cancel"));
        });
        const bool taken = edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
        EXPECT_EQ(taken, ok);
        EXPECT_DOUBLE_EQ(m().zlk_trafo.lengte, ok ? 120 : 15);
        // The part keeps the form's history after OK, its own after Cancel.
        EXPECT_GE(form_history, 2);
        EXPECT_EQ(m().undo_trafo_aantal, ok ? form_history : 0);
        if (ok) {
            EXPECT_DOUBLE_EQ(m().zlk_trafo_undo[1].lengte, 120);
        }
    }
}

TEST_F(ParamsetForm, UndoStepsBackOneChangeAtATime)
{
    m().zlk_trafo.lengte = 10;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou31_form"), [](Form &form) {
        // Each key is a change of its own.
        type(form, "CbB_velmo_lengte", QStringLiteral("2"));
        type(form, "CbB_velmo_lengte", QStringLiteral("3"));
        platform::click(form, QStringLiteral("IMG_undo"));
        EXPECT_DOUBLE_EQ(m().zlk_u31.lengte, 2);
        // The length shows as the zuded window shows it, after a blank.
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_velmo_lengte"))->currentText().trimmed(), QStringLiteral("2"));
        platform::click(form, QStringLiteral("IMG_undo"));
        EXPECT_DOUBLE_EQ(m().zlk_u31.lengte, 10);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
    EXPECT_DOUBLE_EQ(m().zlk_trafo.lengte, 10);
}

// Out-of-range values are corrected when the form opens; the efficiency shown is the one the
// part gets back.
TEST_F(ParamsetForm, OpeningCorrectsOutOfRangeValuesAndOkKeepsTheShownEfficiency)
{
    const struct {
        double efficiency, magnetic;
        double shown_efficiency, shown_magnetic;
    } cases[] = {{0, 0.5, 0.95, 10}, {1.2, 2000, 0.95, 10}, {0.9, 5, 0.9, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.efficiency);
        m().basis_geg_trafo.zonnepaneelomv.rendementomvormer = c.efficiency;
        m().schakeling_trafo.magnetische_instelling = c.magnetic;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&c](Form &form) {
            EXPECT_EQ(services::komma_naar_punt(form.require<QLineEdit>(QStringLiteral("E_PVomvormerrendement"))->text()).toDouble(),
                      c.shown_efficiency);
            platform::click(form, QStringLiteral("B_close"));
        });
        edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
        EXPECT_DOUBLE_EQ(m().basis_geg_trafo.zonnepaneelomv.rendementomvormer, c.shown_efficiency);
        EXPECT_DOUBLE_EQ(m().schakeling_trafo.magnetische_instelling, c.shown_magnetic);
    }
}

TEST_F(ParamsetForm, StartingCurrentShowsTheFirstListedFactorNotBelowIt)
{
    const struct {
        double factor;
        const char *shown;
    } cases[] = {{6.2, "6.5"}, {0, "standard"}, {20, "standard"}, {2, "2.0"}, {0.3, "0.5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factor);
        m().basis_geg_MS.aanloopstroom = c.factor;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&c](Form &form) {
            auto *box = form.require<QComboBox>(QStringLiteral("CbB_aanloopstroom"));
            EXPECT_FALSE(box->isHidden());
            EXPECT_EQ(box->currentText(), box->itemText(box->findText(QString::fromLatin1(c.shown))));
            EXPECT_EQ(box->currentIndex(), box->findText(QString::fromLatin1(c.shown)));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        edit_station_paramset({ms_place(), 31, QStringLiteral("t"), QStringLiteral("h"), 0});
    }
}

TEST_F(ParamsetForm, ASetExportedFromOnePartImportsIntoAnother)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kabel.pmt"));
    m().zlk_trafo.lengte = 87;
    m().zlk_trafo.legwijze = 6;
    m().zlk_trafo.dumax = 3.5;
    m().schakeling_trafo.magnetische_instelling = 8;
    m().zlk_trafo_r2.lengte = 13;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&](Form &form) {
            form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->setText(QStringLiteral("feeder A"));
            user->answer_file(file);
            platform::click(form, QStringLiteral("B_export"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
    }
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&](Form &form) {
            user->answer_file(file);
            platform::click(form, QStringLiteral("B_import"));
            EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->text(), QStringLiteral("feeder A"));
            platform::click(form, QStringLiteral("B_close"));
        });
        edit_station_paramset({generator_place(3), 33, QStringLiteral("t"), QStringLiteral("h"), 0});
    }
    EXPECT_DOUBLE_EQ(m().zlk_generator[3].lengte, 87);
    EXPECT_EQ(m().zlk_generator[3].legwijze, 6);
    EXPECT_DOUBLE_EQ(m().zlk_generator[3].dumax, 3.5);
    EXPECT_DOUBLE_EQ(m().zlk_generator_r2[3].lengte, 13);
    EXPECT_DOUBLE_EQ(m().schakeling_generator[3].magnetische_instelling, 8);
    EXPECT_EQ(m().schakeling_generator[3].veiligheidtype_volgnr, m().schakeling_trafo.veiligheidtype_volgnr);
    // An imported set becomes a three-phase AC circuit of the station.
    EXPECT_TRUE(m().basis_geg_generator[3].fasen_is_3);
    EXPECT_TRUE(m().basis_geg_generator[3].acdc_is_ac);
}

// The converter: P = √3·U·I·cos φ on the outgoing zuded's voltage for a three-phase station,
// the star voltage for a single-phase one.
TEST_F(ParamsetForm, ConverterFollowsThePowerFormula)
{
    constexpr double sqrt3 = 1.7320508075688772;
    const struct {
        bool three_phase;
        const char *field;
        const char *typed;
        double kw, current;
    } cases[] = {
        {true, "E_tooltje2_kw", "100", 100, 100e3 / (sqrt3 * 400 * 0.8)},
        {true, "E_tooltje2_I", "50", sqrt3 * 400 * 50 * 0.8 / 1000, 50},
        {false, "E_tooltje2_kw", "10", 10, 10e3 / (400 / sqrt3 * 0.8)},
        {false, "E_tooltje2_I", "20", 400 / sqrt3 * 20 * 0.8 / 1000, 20},
    };
    m().basis_geg_afgaand.Unet = 400;
    Tvelmou3_form &station = window();
    station.require<QAction>(QStringLiteral("PAB_opentool"))->trigger();
    ASSERT_FALSE(station.require<QWidget>(QStringLiteral("GB_omrekeningstool"))->isHidden());
    const auto edit = [&station](const char *name) { return station.require<QLineEdit>(QString::fromLatin1(name)); };
    const auto value = [&edit](const char *name) { return services::komma_naar_punt(edit(name)->text().trimmed()).toDouble(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.three_phase ? " 3~" : " 1~"));
        m().basis_geg_trafo.fasen_is_3 = c.three_phase;
        for (const char *cos : {"E_tooltje2_cos", "E_tooltje1_cos"})
            edit(cos)->setText(QStringLiteral("0,8"));
        QLineEdit *typed = edit(c.field);
        typed->setText(QString::fromLatin1(c.typed));
        Q_EMIT typed->textEdited(typed->text());
        // The fields show two or three figures.
        EXPECT_NEAR(value("E_tooltje2_kw"), c.kw, 0.02 * c.kw);
        EXPECT_NEAR(value("E_tooltje2_I"), c.current, 0.02 * c.current);
        // Tool 1 follows with the same power.
        EXPECT_NEAR(value("E_tooltje1_kw"), c.kw, 0.02 * c.kw);
    }
    // A power factor above 1 converts nothing.
    edit("E_tooltje2_cos")->setText(QStringLiteral("1,1"));
    Q_EMIT edit("E_tooltje2_cos")->textEdited(QStringLiteral("1,1"));
    EXPECT_EQ(value("E_tooltje2_kw"), 0);
}

} // namespace
} // namespace velmo::transformer::fixtures
