// The generator dialog driven headless through its entry procedure: what OK writes back, what
// Cancel keeps, how the two reactance fields follow each other and the power, texts that are no
// number refused with the binder's message, and the notices.
#include "dialogs/ui/Edit_generator_al_form.h"
#include "dialogs/ui/typed_entries/typed_entry_driver.h"
#include "engineering/motor_starting.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::dialogs {
namespace {

using platform::Form;

class GeneratorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::DataModel &d = model::data_model();
        b = d.basis_geg_afgaand;
        k = d.zlk_afgaand;
        s = d.schakeling_afgaand;
        s.circuit = 62;
        b.Unet = 400;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.kW = 80;
        b.cosphi = 0.8; // 100 kVA, rated impedance 1.6 Ω
        b.generatorXd = 0.24;
        b.generatorXd_door_programma_berekend = false;
    }
    void TearDown() override { release_Edit_generator_al_form(); }
    static void quiet()
    {
        model::tonen_getoond_meldingen_variabelen(false);
        model::tonen_getoond_tips_variabelen(false);
    }
    static QLineEdit *field(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name)); }
    static double shown(Form &form, const char *name)
    {
        return services::typed_number(field(form, name)->text()).value_or(-1);
    }
    // The keys go in over the selected text, as a user types them.
    static void type(Form &form, const char *name, const QString &text) { test::type_keys(form, name, text); }
    // Types a text the field does not take and presses OK: the binder's message names it, the
    // dialog stays open showing the value kept, and a second OK closes it.
    void refused_then_ok(Form &form, const char *name, const char *typed)
    {
        const QString shown_before = field(form, name)->text();
        type(form, name, QString::fromLatin1(typed));
        user->answer_message(platform::ResultFirst, QStringLiteral("\"%1\" is not accepted").arg(QString::fromLatin1(typed)));
        platform::click(form, QStringLiteral("B_close"));
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none);
        EXPECT_EQ(field(form, name)->text(), shown_before);
        platform::click(form, QStringLiteral("B_close"));
    }

    model::lijst1 b;
    model::lijst2 k;
    model::lijst5 s;
    test::ScriptedScope user;
};

TEST_F(GeneratorDialog, ReactanceFieldsFollowEachOtherAndOkWritesThem)
{
    quiet();
    const struct {
        const char *field, *text;
        double xd_ohm;
        const char *other_field;
        double other_value;
    } cases[] = {
        {"E_xd_percentage", "12,5", 0.2, "E_Xd_ohm", 0.2},
        {"E_Xd_ohm", "0.32", 0.32, "E_xd_percentage", 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        model::lijst1 rec = b;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_generator_al_form"), [&c](Form &form) {
            EXPECT_EQ(shown(form, "E_kva"), 100);
            EXPECT_EQ(shown(form, "E_xd_percentage"), 15);
            type(form, c.field, QString::fromLatin1(c.text));
            EXPECT_EQ(field(form, c.field)->text(), QString::fromLatin1(c.text)); // the typed field is left alone
            EXPECT_NEAR(shown(form, c.other_field), c.other_value, 1e-9);
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(doe_edit_generator(0, rec, k, s, 10, 10));
        EXPECT_NEAR(rec.generatorXd, c.xd_ohm, 1e-12);
        EXPECT_DOUBLE_EQ(rec.kW, 80);
    }
}

// A text that is no number is refused at OK in every field, never read up to a stray character
// or as 0: the records keep power, power factor and X''d, and Cancel after it keeps them too.
TEST_F(GeneratorDialog, TextsThatAreNoNumberAreRefused)
{
    quiet();
    for (const char *input : {"E_kva", "E_cosphi", "E_Xd_ohm", "E_xd_percentage"})
        for (const char *typed : {"0.16abc", "abc", ""})
            for (const bool ok : {true, false}) {
                SCOPED_TRACE(::testing::Message() << input << " \"" << typed << (ok ? "\" OK" : "\" Cancel"));
                model::lijst1 rec = b;
                platform::ModalDriver driver;
                driver.expect(QStringLiteral("Edit_generator_al_form"), [&](Form &form) {
                    if (ok) {
                        refused_then_ok(form, input, typed);
                    } else {
                        type(form, input, QString::fromLatin1(typed));
                        platform::click(form, QStringLiteral("B_cancel"));
                    }
                });
                EXPECT_EQ(doe_edit_generator(0, rec, k, s, 10, 10), ok);
                EXPECT_EQ(driver.pending(), 0);
                EXPECT_DOUBLE_EQ(rec.kW, 80);
                EXPECT_DOUBLE_EQ(rec.cosphi, 0.8);
                EXPECT_NEAR(rec.generatorXd, 0.24, 1e-12);
            }
}

TEST_F(GeneratorDialog, PowerFactorKeepsTheApparentPowerAndRefusesNonsense)
{
    quiet();
    const struct {
        const char *cosphi;
        double kw, stored_cosphi;
    } cases[] = {
        {"0.9", 90, 0.9},    // 100 kVA stays: 90 kW
        {"0,05", 80, 0.8},   // 0.05 or less is refused
        {"abc", 80, 0.8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cosphi);
        model::lijst1 rec = b;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_generator_al_form"), [&c, this](Form &form) {
            if (c.kw == 80) {
                refused_then_ok(form, "E_cosphi", c.cosphi);
                EXPECT_EQ(shown(form, "E_kva"), 100);
                return;
            }
            type(form, "E_cosphi", QString::fromLatin1(c.cosphi));
            EXPECT_EQ(shown(form, "E_kva"), 100);
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(doe_edit_generator(0, rec, k, s, 10, 10));
        EXPECT_NEAR(rec.kW, c.kw, 1e-9);
        EXPECT_DOUBLE_EQ(rec.cosphi, c.stored_cosphi);
        // The reactance follows the new power with R/X of the generator's size.
        if (c.kw != 80) {
            EXPECT_NEAR(rec.generator_R / rec.generator_X, 0.12893368165018 * std::pow(0.999208331983272, 90 / 0.85), 1e-9);
        }
    }
}

TEST_F(GeneratorDialog, CancelKeepsTheRecordsAndStillShowsTheNotices)
{
    b.generatorXd_door_programma_berekend = true;
    b.aanloopstroom = 4;
    const model::lijst1 before = b;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_generator_al_form"), [](Form &form) {
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_generatorXd_door_programma_berekend"))->isChecked());
        EXPECT_TRUE(field(form, "E_Xd_ohm")->isReadOnly());
        type(form, "E_kva", QStringLiteral("250"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    user->answer_message(platform::ResultSecond, QStringLiteral("from the standard starting current of a set"));
    user->answer_message(platform::ResultFirst, QStringLiteral("about 6x I nominal maximum"));
    EXPECT_FALSE(doe_edit_generator(2, b, k, s, 10, 10));
    // The notice points to the fields the dialog has (it named a "[Starting current]" it has not).
    ASSERT_FALSE(user->messages().empty());
    const platform::MessageRequest &notice = user->messages().front();
    EXPECT_TRUE(notice.line2.contains(QStringLiteral("X\"d or x\"d"))) << notice.line2.toStdString();
    EXPECT_FALSE((notice.line1 + notice.line2).contains(u'[')) << "no field of another window";
    EXPECT_DOUBLE_EQ(b.kW, before.kW);
    EXPECT_DOUBLE_EQ(b.aanloopstroom, 4);
    EXPECT_DOUBLE_EQ(b.generatorXd, before.generatorXd);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_generatorXd_door_programma_berekend), 1);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_generatorkortsluitstroom_zesx_max), 0);
}

// Closing the dialog again for the same set asks nothing the user has answered already: the
// estimated short-circuit current comes again only once computed mode was switched off and on,
// and each set has its own notices.
TEST_F(GeneratorDialog, NoticesOnClosingComeOnceForTheSameCause)
{
    b.generatorXd_door_programma_berekend = true;
    const auto close = [](bool switch_computed) {
        return [switch_computed](Form &form) {
            if (switch_computed)
                form.require<QCheckBox>(QStringLiteral("CB_generatorXd_door_programma_berekend"))->click();
            platform::click(form, QStringLiteral("B_close"));
        };
    };
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_generator_al_form"), close(false));
    driver.expect(QStringLiteral("Edit_generator_al_form"), close(false));
    user->answer_message(platform::ResultFirst, QStringLiteral("from the standard starting current of a set"));
    user->answer_message(platform::ResultFirst, QStringLiteral("about 6x I nominal maximum"));
    EXPECT_TRUE(doe_edit_generator(2, b, k, s, 10, 10));
    EXPECT_TRUE(doe_edit_generator(2, b, k, s, 10, 10));
    user.verify_done();
    EXPECT_EQ(user->messages().size(), 2u) << "the second closing showed nothing";

    // Computed mode off, then on again: a new cause.
    driver.expect(QStringLiteral("Edit_generator_al_form"), close(true));
    EXPECT_TRUE(doe_edit_generator(2, b, k, s, 10, 10));
    EXPECT_FALSE(b.generatorXd_door_programma_berekend);
    driver.expect(QStringLiteral("Edit_generator_al_form"), close(true));
    user->answer_message(platform::ResultFirst, QStringLiteral("from the standard starting current of a set"));
    EXPECT_TRUE(doe_edit_generator(2, b, k, s, 10, 10));
    user.verify_done();

    // Another set is another cause.
    driver.expect(QStringLiteral("Edit_generator_al_form"), close(false));
    user->answer_message(platform::ResultFirst, QStringLiteral("from the standard starting current of a set"));
    user->answer_message(platform::ResultFirst, QStringLiteral("about 6x I nominal maximum"));
    EXPECT_TRUE(doe_edit_generator(3, b, k, s, 10, 10));
    EXPECT_EQ(driver.pending(), 0);
    // Answered, not silenced: the notices keep their flags for another cause.
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_generatorXd_door_programma_berekend), 0);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_generatorkortsluitstroom_zesx_max), 0);
}

// Computed mode: X''d from the starting current (default factor), the nominal current worked out.
TEST_F(GeneratorDialog, ComputedModeOnOkWritesStartingCurrentAndNominalCurrent)
{
    quiet();
    b.aanloopstroom = 4;
    b.nom_stroom = 1;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_generator_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_omschrijving"))->text(), "Generator 3 properties");
        type(form, "E_Xd_ohm", QStringLiteral("0.5"));
        auto *box = form.require<QCheckBox>(QStringLiteral("CB_generatorXd_door_programma_berekend"));
        box->click();
        EXPECT_TRUE(field(form, "E_xd_percentage")->isReadOnly());
        // The worked-out X''d replaces the value typed before.
        EXPECT_NE(shown(form, "E_Xd_ohm"), 0.5);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(doe_edit_generator(3, b, k, s, 10, 10));
    EXPECT_TRUE(b.generatorXd_door_programma_berekend);
    EXPECT_EQ(b.aanloopstroom, 0);
    EXPECT_NEAR(b.nom_stroom, 100000 / (std::sqrt(3.0) * 400), 0.01);
    // X''d from the starting current of the generator's own nominal current, not the stale 1 A.
    EXPECT_NEAR(b.generatorXd, 400 / engineering::motor_aanloopstroom(0, s, b) / std::sqrt(3.0), 1e-9);
    EXPECT_DOUBLE_EQ(b.generator_X, b.generatorXd);
}

// A record without a power factor (or without power) opens with the power fields as they stood,
// and typing a percentage then leaves the reactance in ohm as it was.
TEST_F(GeneratorDialog, RecordWithoutPowerFactorOpensAndKeepsItsReactance)
{
    quiet();
    for (const double kw : {80.0, 0.0}) {
        SCOPED_TRACE(kw);
        release_Edit_generator_al_form();
        model::lijst1 rec = b;
        rec.kW = kw;
        rec.cosphi = 0;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_generator_al_form"), [](Form &form) {
            EXPECT_TRUE(field(form, "E_kva")->text().isEmpty());
            EXPECT_TRUE(field(form, "E_cosphi")->text().isEmpty());
            type(form, "E_xd_percentage", QStringLiteral("12"));
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(doe_edit_generator(0, rec, k, s, 10, 10));
        EXPECT_DOUBLE_EQ(rec.generatorXd, 0.24);
    }
}

// The sustained short-circuit current Ik = λ·IrG the disconnection is checked on: a record
// without a λ (as older files hold) shows the default 3 and says so, with IrG = 100 kVA / (√3 ·
// 400 V) = 144.3 A and 3 × 144.3 = 433.0 A; a λ typed is written back on OK and the line follows
// it; a λ outside 0.1 to 20 is refused and the record keeps what it had.
// A 100 kVA set (IrG 144.3 A) whose excitation support was never stated shows IEC 60909-0's
// λmin at constant no-load excitation, 1 / x_d sat, at the top of the makers' x_d sat (350 %):
// 1 / 3.5 = 0.29 (41.24 A), and says so; with support ticked the 3 of a set with support
// (433.01 A); stated without and no figure, the same x_d sat 3.5 as an unstated one (0.29, never
// the larger current of a smaller x_d sat); without support at x_d sat 2.5, 0.4 (57.74 A); a
// typed figure as typed. OK keeps the choice the user made.
TEST_F(GeneratorDialog, SustainedCurrentShowsTheDefaultAndTakesTheOneTyped)
{
    quiet();
    model::lijst1 rec = b;
    ASSERT_EQ(rec.generator_lambda, 0);
    ASSERT_FALSE(rec.generator_bekrachtiging_opgegeven);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_generator_al_form"), [this](Form &form) {
        auto *line = form.require<QLabel>(QStringLiteral("L_Ik_aanhoudend"));
        const auto says = [line](const char *part) {
            EXPECT_TRUE(line->text().contains(QString::fromUtf8(part))) << line->text().toStdString();
        };
        EXPECT_EQ(shown(form, "E_generator_lambda"), 0.29);
        EXPECT_EQ(shown(form, "E_generator_xd_sat"), 3.5);
        says("144.3");
        says("41.24");
        says("not stated");
        says("200 to 350 %");
        platform::click(form, QStringLiteral("CB_generator_bekrachtigingssteun"));
        EXPECT_EQ(shown(form, "E_generator_lambda"), 3);
        says("433.01");
        says("with excitation support, no maker's figure");
        EXPECT_FALSE(field(form, "E_generator_xd_sat")->isEnabled());
        platform::click(form, QStringLiteral("CB_generator_bekrachtigingssteun"));
        EXPECT_EQ(shown(form, "E_generator_xd_sat"), 3.5);
        EXPECT_EQ(shown(form, "E_generator_lambda"), 0.29);
        says("41.24");
        says("without excitation support");
        says("200 to 350 %");
        type(form, "E_generator_xd_sat", QStringLiteral("2,5"));
        EXPECT_EQ(shown(form, "E_generator_lambda"), 0.4);
        says("57.74");
        says("without excitation support");
        type(form, "E_generator_lambda", QStringLiteral("2,5"));
        EXPECT_TRUE(line->text().contains(QStringLiteral("= 2.5 ")) || line->text().contains(QStringLiteral("= 2,5 ")))
            << line->text().toStdString();
        says("360.8");
        says("value entered");
        // The station's choices belong to a station's generator, not to this one.
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_generator_netparallel"))->isHidden());
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(doe_edit_generator(0, rec, k, s, 10, 10));
    EXPECT_DOUBLE_EQ(rec.generator_lambda, 2.5);
    EXPECT_DOUBLE_EQ(rec.generator_xd_sat, 2.5);
    EXPECT_TRUE(rec.generator_bekrachtiging_opgegeven);
    EXPECT_FALSE(rec.generator_bekrachtigingssteun);
    for (const char *typed : {"0", "25"}) {
        SCOPED_TRACE(typed);
        platform::ModalDriver again;
        again.expect(QStringLiteral("Edit_generator_al_form"),
                     [this, typed](Form &form) { refused_then_ok(form, "E_generator_lambda", typed); });
        EXPECT_TRUE(doe_edit_generator(0, rec, k, s, 10, 10));
        EXPECT_DOUBLE_EQ(rec.generator_lambda, 2.5);
    }
}

TEST_F(GeneratorDialog, FieldHelpCarriesItsSeeAlsoTopics)
{
    quiet();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_generator_al_form"), [](Form &form) {
        const struct {
            const char *control, *key, *first_see_also;
            int see_also;
        } cases[] = {
            {"CB_generatorXd_door_programma_berekend", "edit_generator.CB_generatorXd_door_programma_berekend", "general.generator", 1},
            {"E_kva", "edit_generator.E_kva", "general.generator", 3},
            {"E_cosphi", "edit_generator.E_cosphi", "general.pf_versus_cosine", 3},
            {"E_Xd_ohm", "edit_generator.E_Xd_ohm", "general.omrekening_xd", 4},
            {"E_xd_percentage", "edit_generator.E_xd_percentage", "general.omrekening_xd", 2},
            {"E_generator_lambda", "edit_generator.E_generator_lambda", "general.IkversusIcu", 2},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.control);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(form.require<QWidget>(QString::fromLatin1(c.control)), &enter);
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key));
            EXPECT_EQ(services::infoHelp.zie_ook[0].link, QString::fromLatin1(c.first_see_also));
            int n = 0;
            while (n < int(services::infoHelp.zie_ook.size()) && !services::infoHelp.zie_ook[n].link.isEmpty())
                ++n;
            EXPECT_EQ(n, c.see_also);
        }
        platform::click(form, QStringLiteral("B_cancel"));
    });
    model::lijst1 rec = b;
    EXPECT_FALSE(doe_edit_generator(0, rec, k, s, 10, 10));
}

} // namespace
} // namespace velmo::dialogs
