// The PV inverter zuded wizard as a user drives it on the shipped New: the kind picked, the
// questions answered by a scripted user, the fields typed and OK or Cancel pressed; then the
// single zuded's records are compared with what the wizard should have taken over.
#include "pv/pv_fixture.h"

#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "pv/pvkeuze.h"
#include "pv/ui/Wizard_PVkeuze_al_form.h"
#include "pv/ui/velmou84_form.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "support/user_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace velmo::pv::fixtures {
namespace {

using platform::Form;
using platform::ResultFirst;
using platform::ResultSecond;
using platform::ResultThird;
using Answers = std::function<void(platform::ScriptedInteraction &)>;
using Step = std::function<void(Form &)>;

constexpr const char *wizard_name = "Wizard_PVkeuze_al_form";

class PvWizard : public PvProject {
protected:
    void SetUp() override
    {
        PvProject::SetUp();
        services::GradenCF_is_C = true;
        model::lijst1 &b = m().basis_geg_afgaand;
        b.Unet = 400;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.kW = 10;
        m().schakeling_afgaand.circuit = pv_circuit_vermogen;
        b.zonnepaneelomv.rendementomvormer = 0.96;
        b.zonnepaneelomv.werkelijkeopbrengst = 0.8;
        b.zonnepaneelomv.K_factor_ivm_Unet = 1;
    }
    void TearDown() override
    {
        services::GradenCF_is_C = true;
        release_Wizard_PVkeuze_al_form();
        release_velmou84_form();
        PvProject::TearDown();
    }

    static void pick(Form &form, int kind)
    {
        auto *group = form.require<platform::RadioGroup>(QStringLiteral("RG_PVkeuze"));
        EXPECT_EQ(group->item_index(), -1) << "every opening starts without a kind";
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_basis_geg"))->isVisible()) << "and with the panels hidden";
        QList<QRadioButton *> buttons = group->findChildren<QRadioButton *>();
        ASSERT_GT(buttons.size(), kind);
        buttons[kind]->click();
    }
    static QString field(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); }
    static void ok(Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_close"))); }

    // The DC kind's questions: XLPE, the sheath and the short operating time declined.
    static void dc_answers(platform::ScriptedInteraction &u)
    {
        u.answer_message(ResultSecond, QStringLiteral("low or high temperature"));
        u.answer_message(ResultFirst, QStringLiteral("high or extra high"));
        u.answer_message(ResultSecond, QStringLiteral("good thermal conductivity"));
        u.answer_message(ResultSecond, QStringLiteral("short operating time"));
    }
    static void ac_answers(platform::ScriptedInteraction &u, int higher = ResultSecond)
    {
        u.answer_message(higher, QStringLiteral("operating temperature of the zuded higher"));
    }

    // Opens the wizard as "PV info" does, answers with `answers` and lets `step` act on it.
    static bool run(const Step &step, const Answers &answers, int extra_openings = 0, const Step &again = {})
    {
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(wizard_name), step);
        for (int i = 0; i < extra_openings; ++i)
            driver.expect(QString::fromLatin1(wizard_name), again);
        test::ScriptedScope user;
        answers(*user);
        model::DataModel &d = m();
        const bool result = doe_wizard_PVkeuze(1, d.basis_geg_afgaand, d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand);
        EXPECT_EQ(driver.pending(), 0);
        return result;
    }
};

TEST_F(PvWizard, OkWithoutAKindOrCancelAfterAllQuestionsWritesNothing)
{
    const model::lijst1 basis = m().basis_geg_afgaand;
    const model::lijst2 zuded = m().zlk_afgaand;
    const model::lijst5 device = m().schakeling_afgaand;
    EXPECT_FALSE(run([](Form &form) { ok(form); },
                     [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("You didn't make a choice")); }));
    EXPECT_FALSE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            test::type_into(form, "E_piekvermogen", QStringLiteral("33"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        },
        dc_answers));
    const model::DataModel &d = m();
    EXPECT_EQ(d.basis_geg_afgaand.Unet, basis.Unet);
    EXPECT_EQ(d.basis_geg_afgaand.acdc_is_ac, basis.acdc_is_ac);
    EXPECT_DOUBLE_EQ(d.basis_geg_afgaand.kW, basis.kW);
    EXPECT_EQ(d.basis_geg_afgaand.zonnepaneelomv.PVkeuze, basis.zonnepaneelomv.PVkeuze);
    EXPECT_EQ(d.zlk_afgaand.velmotype_serienr, zuded.velmotype_serienr);
    EXPECT_EQ(d.zlk_afgaand.temp_amb, zuded.temp_amb);
    EXPECT_EQ(d.zlk_afgaand.legwijze, zuded.legwijze);
    EXPECT_EQ(d.zlk_afgaand.een_aderig, zuded.een_aderig);
    EXPECT_EQ(d.schakeling_afgaand.veiligheidtype_serienr, device.veiligheidtype_serienr);
    EXPECT_EQ(d.schakeling_afgaand.th_bev, device.th_bev);
}

// The DC zuded on a 400 V three-phase circuit: 230 V phase to neutral, 325 V DC peak; the
// XLPE type at its own 90 °C. A panel delivers its short-circuit current in strong light: three
// strings of Isc 11.2 A make 3 x 1.25 x 11.2 = 42 A (IEC 60364-7-712), above the 10 kW / 325 V =
// 30.8 A of the peak and far above the 24.6 A the yield factor of 80 % would leave; the notice
// says so and the yield factor stays in the yield figures.
TEST_F(PvWizard, DcZudedTakesThePeakVoltageAndIscOfItsStrings)
{
    model::zet_getoond(model::NoticeFlag::getoond_PV_velmoblad_wizard_rendementmeetellen_als_achterAC, 0);
    // As an AC zuded confirmed before with its PV data printed left it.
    m().basis_geg_afgaand.zonnepaneelomv.PV_geg_afdrukken = true;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            EXPECT_EQ(field(form, "E_Unet"), QStringLiteral("325"));
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_Unet2"))->text(), QStringLiteral("VDC"));
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("10")) << "the load as the record holds it";
            // Neither factor changes the zuded: the wizard offers neither.
            EXPECT_FALSE(form.require<QWidget>(QStringLiteral("E_werkelijkeopbrengst"))->isVisible());
            EXPECT_FALSE(form.require<QWidget>(QStringLiteral("E_rendementomvormer"))->isVisible());
            // The PV array's panel gives the strings' short-circuit current until one is typed.
            EXPECT_TRUE(form.require<QWidget>(QStringLiteral("E_Isc"))->isVisible());
            EXPECT_EQ(field(form, "E_Isc"), QStringLiteral("12.5"));
            test::type_into(form, "E_strengen", QStringLiteral("3"));
            test::type_into(form, "E_Isc", QStringLiteral("11.2"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            dc_answers(u);
            u.answer_message(ResultFirst, QStringLiteral("3 × 1.25 × 11.2 A: the zuded is sized on 42 A."));
        }));
    const model::DataModel &d = m();
    EXPECT_EQ(d.basis_geg_afgaand.Unet, 325);
    EXPECT_FALSE(d.basis_geg_afgaand.fasen_is_3);
    EXPECT_FALSE(d.basis_geg_afgaand.acdc_is_ac);
    EXPECT_EQ(d.schakeling_afgaand.circuit, pv_circuit_stroom) << "the DC zuded is sized on a current";
    EXPECT_NEAR(d.basis_geg_afgaand.nom_stroom, 3 * 1.25 * 11.2, 1e-9);
    EXPECT_DOUBLE_EQ(d.basis_geg_afgaand.zonnepaneelomv.Isc, 11.2);
    EXPECT_EQ(d.basis_geg_afgaand.zonnepaneelomv.strangen_aantal, 3);
    EXPECT_DOUBLE_EQ(d.basis_geg_afgaand.zonnepaneelomv.werkelijkeopbrengst, 0.8);
    EXPECT_EQ(d.basis_geg_afgaand.zonnepaneelomv.PVkeuze, pvkeuze_dc);
    EXPECT_EQ(model::velmotypen()[d.zlk_afgaand.velmotype_volgnr].serienr, 100);
    EXPECT_EQ(d.zlk_afgaand.temp_core_maxbedrijfstemp, model::velmotypen()[d.zlk_afgaand.velmotype_volgnr].velmomaxbedrijfstemp);
    EXPECT_TRUE(d.zlk_afgaand.een_aderig);
    EXPECT_EQ(d.zlk_afgaand.temp_amb, 50) << "English";
    EXPECT_EQ(d.zlk_afgaand.harmonischen, 0);
    EXPECT_TRUE(d.basis_geg_afgaand.doeGeenKortsluitberekening);
    EXPECT_TRUE(d.schakeling_afgaand.automaat_is_DC_geschikt);
    EXPECT_TRUE(d.schakeling_afgaand.berekenenopbasisIbipvI2);
    EXPECT_FALSE(d.basis_geg_afgaand.zonnepaneelomv.eerste_keer);
    // Its report would print 10 kW / 0.96 / 0.8 as the panels' yield: the inverter is not
    // behind this zuded, and it is asked nothing to print.
    EXPECT_FALSE(d.basis_geg_afgaand.zonnepaneelomv.PV_geg_afdrukken);
}

// Opening and confirming unchanged leaves the load as it was, also on the first opening of a
// run: a record an earlier wizard wrote with its load reduced keeps that load, and the DC zuded
// keeps the current it took.
TEST_F(PvWizard, OpeningTwiceKeepsTheLoad)
{
    const auto unchanged_dc = [](Form &form) {
        pick(form, pvkeuze_dc);
        ok(form);
    };
    // 10 kW at 325 V is 30.77 A on three strings of the shipped panel's Isc 12.5 A: the zuded
    // takes 3 x 1.25 x 12.5 = 46.875 A, above 1.25 x 30.77 = 38.46 A. The second opening shows
    // that sized current and OK keeps it: it is not taken as the panels' own current again.
    m().basis_geg_afgaand.zonnepaneelomv.strangen_aantal = 3;
    m().basis_geg_afgaand.zonnepaneelomv.werkelijkeopbrengst = 0.85;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(run(unchanged_dc, dc_answers));
        EXPECT_EQ(m().schakeling_afgaand.circuit, pv_circuit_stroom);
        EXPECT_DOUBLE_EQ(m().basis_geg_afgaand.nom_stroom, 3 * 1.25 * 12.5) << "opening " << i + 1;
    }
    // An AC cable of 10 kW at 400 V three-phase.
    m().schakeling_afgaand.circuit = pv_circuit_vermogen;
    m().basis_geg_afgaand.kW = 10;
    m().basis_geg_afgaand.acdc_is_ac = true;
    m().basis_geg_afgaand.Unet = 400;
    m().basis_geg_afgaand.fasen_is_3 = true;
    m().basis_geg_afgaand.zonnepaneelomv.werkelijkeopbrengst = 0.8;
    const auto unchanged_ac = [](Form &form) {
        pick(form, pvkeuze_net);
        ok(form);
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(run(unchanged_ac, [](platform::ScriptedInteraction &u) {
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
        EXPECT_DOUBLE_EQ(m().basis_geg_afgaand.kW, 10) << "AC opening " << i + 1;
    }
}

// What the fields take on OK, as a table: the typed texts and what the records then hold. The
// inverter's efficiency and the panels' yield factor change no zuded: the wizard does not offer
// them, and the zuded keeps its own (one out of range becomes 96 % and 100 %).
TEST_F(PvWizard, FieldsTakenOverOnOk)
{
    const struct Case {
        const char *name;
        int kind;
        const char *peak, *unet, *k;
        double efficiency, fill;  // the zuded's own
        double kW;
        int Unet;
        double K, efficiency_fraction, fill_fraction;
    } cases[] = {
        // The inverter delivers the peak in full sun: efficiency and yield stay out of the load.
        {"AC 96 % and 80 %", pvkeuze_net, "10", "400", "1", 0.96, 0.8, 10, 400, 1, 0.96, 0.8},
        {"efficiency 5 %", pvkeuze_net, "10", "400", "1", 0.05, 0.8, 10, 400, 1, 0.96, 0.8},
        {"efficiency 120 %", pvkeuze_net, "10", "400", "1", 1.2, 0.8, 10, 400, 1, 0.96, 0.8},
        // K corrects the panels' voltage: an AC cable takes the grid's as typed and keeps K 1,
        // whatever K the zuded carried from its DC side.
        {"K 2 is not an AC cable's", pvkeuze_net, "10", "400", "2", 0.96, 0.8, 10, 400, 1, 0.96, 0.8},
        {"K 1,2 on 230 V stays 230 V", pvkeuze_stand_alone, "10", "230", "1,2", 0.96, 0.8, 10, 230, 1, 0.96, 0.8},
        {"yield 100 %", pvkeuze_net, "10", "400", "1", 0.97, 1, 10, 400, 1, 0.97, 1},
        {"yield 0", pvkeuze_net, "10", "400", "1", 0.97, 0, 10, 400, 1, 0.97, 1},
    };
    for (const Case &c : cases) {
        SetUp();
        m().basis_geg_afgaand.zonnepaneelomv.rendementomvormer = c.efficiency;
        m().basis_geg_afgaand.zonnepaneelomv.werkelijkeopbrengst = c.fill;
        EXPECT_TRUE(run(
            [&c](Form &form) {
                pick(form, c.kind);
                test::type_into(form, "E_piekvermogen", QString::fromLatin1(c.peak));
                test::type_into(form, "E_Unet", QString::fromLatin1(c.unet));
                EXPECT_FALSE(form.require<QWidget>(QStringLiteral("E_K_factor_ivm_Unet"))->isVisible()) << c.name;
                form.require<QLineEdit>(QStringLiteral("E_K_factor_ivm_Unet"))->setText(QString::fromLatin1(c.k));
                for (const char *hidden : {"E_rendementomvormer", "E_werkelijkeopbrengst"})
                    EXPECT_FALSE(form.require<QWidget>(QString::fromLatin1(hidden))->isVisible()) << c.name << " " << hidden;
                ok(form);
            },
            [](platform::ScriptedInteraction &u) {
                ac_answers(u);
                u.answer_message(ResultFirst, QStringLiteral("data of the PV plant"));
            }))
            << c.name;
        const model::lijst1 &b = m().basis_geg_afgaand;
        EXPECT_NEAR(b.kW, c.kW, 1e-9) << c.name;
        EXPECT_EQ(b.Unet, c.Unet) << c.name;
        EXPECT_DOUBLE_EQ(b.zonnepaneelomv.K_factor_ivm_Unet, c.K) << c.name;
        EXPECT_DOUBLE_EQ(b.zonnepaneelomv.rendementomvormer, c.efficiency_fraction) << c.name;
        EXPECT_DOUBLE_EQ(b.zonnepaneelomv.werkelijkeopbrengst, c.fill_fraction) << c.name;
        EXPECT_TRUE(b.acdc_is_ac) << c.name;
        EXPECT_TRUE(b.zonnepaneelomv.PV_geg_afdrukken) << c.name;
        TearDown();
    }
}

// What the zuded calculation is handed, by hand from IEC 60364-7-712. The DC zuded carries at
// least 1.25 x Isc STC of every string it feeds (325 V DC from the 400 V circuit); the AC cables
// the inverter's rated output, at its voltage and phases: I = P / (√3 U cos φ) three-phase,
// P / (U cos φ) single-phase, cos φ 0.95. Three-phase ticked stays three-phase, without neutral.
TEST_F(PvWizard, TheZudedsAreHandedOnWhatTheyCarry)
{
    const struct Case {
        const char *name;
        int kind;
        const char *peak, *unet, *isc, *strings;
        bool three_phase;
        double current; // A the zuded calculation sizes on
        const char *k = "1";
        int Unet = 0; // the record's voltage, where the case checks it
        bool k_error = false;
    } cases[] = {
        // 5000 / 325 = 15.4 A, 1.25 x that 19.2 A; 1 x 1.25 x 16 = 20 A.
        {"DC 5 kWp, one string", pvkeuze_dc, "5", "325", "16", "1", false, 1.25 * 16},
        // 10000 / 325 = 30.8 A; 3 x 1.25 x 11.2 = 42 A.
        {"DC 10 kWp, three strings", pvkeuze_dc, "10", "325", "11.2", "3", false, 3 * 1.25 * 11.2},
        // 30000 / 325 = 92.3 A; 8 x 1.25 x 12.5 = 125 A.
        {"DC 30 kWp, eight strings", pvkeuze_dc, "30", "325", "12.5", "8", false, 8 * 1.25 * 12.5},
        // K 1.2 raises the panels' voltage for the cold (390 V), not the current.
        {"DC 30 kWp, eight strings, K 1.2", pvkeuze_dc, "30", "325", "12.5", "8", false, 8 * 1.25 * 12.5, "1.2", 390},
        {"DC with K 2", pvkeuze_dc, "30", "325", "12.5", "8", false, 8 * 1.25 * 12.5, "2", 325, true},
        // 5000 / (230 x 0.95) = 22.88 A.
        {"AC 5 kW single-phase", pvkeuze_net, "5", "230", "", "", false, 5000 / (230 * 0.95)},
        // 10000 / (√3 x 400 x 0.95) = 15.19 A, not the 11.67 A of 96 % and 80 % taken off.
        {"AC 10 kW three-phase", pvkeuze_net, "10", "400", "", "", true, 10000 / (std::sqrt(3.0) * 400 * 0.95)},
        // 30000 / (√3 x 400 x 0.95) = 45.58 A.
        {"AC 30 kW three-phase stand-alone", pvkeuze_stand_alone, "30", "400", "", "", true, 30000 / (std::sqrt(3.0) * 400 * 0.95)},
    };
    for (const Case &c : cases) {
        SetUp();
        m().basis_geg_afgaand.fasen_is_3 = false;
        m().basis_geg_afgaand.Unet = 230;
        const bool dc = c.kind == pvkeuze_dc;
        EXPECT_TRUE(run(
            [&c, dc](Form &form) {
                pick(form, c.kind);
                EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_piekvermogen1"))->text(),
                          dc ? QStringLiteral("Total peak power") : QStringLiteral("Rated output of the inverter"));
                test::type_into(form, "E_piekvermogen", QString::fromLatin1(c.peak));
                test::type_into(form, "E_Unet", QString::fromLatin1(c.unet));
                if (dc) {
                    test::type_into(form, "E_K_factor_ivm_Unet", QString::fromLatin1(c.k));
                    test::type_into(form, "E_strengen", QString::fromLatin1(c.strings));
                    test::type_into(form, "E_Isc", QString::fromLatin1(c.isc));
                    EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_piekvermogen2"))->text(), QStringLiteral("[kW] peak"));
                } else {
                    EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_piekvermogen2"))->text(), QStringLiteral("[kW] output"));
                    auto *box = form.require<QAbstractButton>(QStringLiteral("CB_fasen_is_3"));
                    if (box->isChecked() != c.three_phase)
                        box->click();
                    EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_Unet2"))->text(),
                              c.three_phase ? QStringLiteral("VAC phase-phase") : QStringLiteral("VAC phase-neutral"));
                }
                ok(form);
            },
            [dc, &c](platform::ScriptedInteraction &u) {
                if (dc) {
                    dc_answers(u);
                    if (c.k_error)
                        u.answer_message(ResultFirst, QStringLiteral("The K-factor is wrong and is set to 1.0."));
                } else {
                    ac_answers(u);
                    u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
                }
            }))
            << c.name;
        const model::lijst1 &b = m().basis_geg_afgaand;
        EXPECT_EQ(b.fasen_is_3, c.three_phase) << c.name;
        EXPECT_EQ(b.acdc_is_ac, !dc) << c.name;
        if (c.Unet) {
            EXPECT_EQ(b.Unet, c.Unet) << c.name;
        }
        if (dc) {
            EXPECT_EQ(m().schakeling_afgaand.circuit, pv_circuit_stroom) << c.name;
            EXPECT_NEAR(b.nom_stroom, c.current, 1e-9) << c.name;
        } else {
            EXPECT_EQ(m().zlk_afgaand.nul, c.three_phase ? 0 : 1) << c.name;
            EXPECT_DOUBLE_EQ(b.kW, std::atof(c.peak)) << c.name;
            const double current = (c.three_phase ? std::sqrt(3.0) : 1.0) * b.Unet * b.cosphi;
            EXPECT_NEAR(b.kW * 1000 / current, c.current, 1e-9) << c.name;
        }
        TearDown();
    }
}

// The AC cables' voltage follows the phases chosen: on the New's 400 V grid, 230 V single-phase
// becomes 400 V between the phases when three-phase is ticked and 230 V again when it is cleared
// (it once kept 230 V as the voltage between the phases); 240 V and 415 V, IEC 60038's other pair
// here, and a voltage of the user's own, stay as typed.
TEST_F(PvWizard, TheVoltageFollowsThePhasesChosen)
{
    m().basis_geg_afgaand.fasen_is_3 = false;
    m().basis_geg_afgaand.Unet = 230;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            auto *box = form.require<QAbstractButton>(QStringLiteral("CB_fasen_is_3"));
            ASSERT_FALSE(box->isChecked());
            ASSERT_EQ(field(form, "E_Unet"), QStringLiteral("230"));
            const struct {
                const char *typed, *ticked, *cleared;
            } cases[] = {{"230", "400", "230"}, {"400", "400", "230"}, {"415", "415", "415"}, {"480", "480", "480"}};
            for (const auto &c : cases) {
                SCOPED_TRACE(c.typed);
                if (box->isChecked())
                    box->click();
                test::type_into(form, "E_Unet", QString::fromLatin1(c.typed));
                box->click();
                EXPECT_EQ(field(form, "E_Unet"), QString::fromLatin1(c.ticked));
                EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_Unet2"))->text(), QStringLiteral("VAC phase-phase"));
                box->click();
                EXPECT_EQ(field(form, "E_Unet"), QString::fromLatin1(c.cleared));
                EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_Unet2"))->text(), QStringLiteral("VAC phase-neutral"));
            }
            test::type_into(form, "E_Unet", QStringLiteral("230"));
            box->click();
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    const model::lijst1 &b = m().basis_geg_afgaand;
    EXPECT_TRUE(b.fasen_is_3);
    EXPECT_EQ(b.Unet, 400);
}

// An AC kind chosen for the zuded a DC kind's OK left (600 V typed × K 1.15 = 690 V DC, sized
// on 25 A, that is 1.25 × the panels' 20 A) starts from the AC side: the grid's 400 V three-phase
// and the inverter's output as a power, the panels' 600 V × 20 A = 12 kW times its 96 %, 11.52 kW
// (it once showed the DC zuded's 25 A at 690 V single-phase).
TEST_F(PvWizard, AnAcKindAfterADcZudedStartsFromTheAcSide)
{
    m().basis_geg_trafo.Unet = 400;
    m().basis_geg_trafo.acdc_is_ac = true;
    model::lijst1 &b = m().basis_geg_afgaand;
    b.Unet = 690;
    b.fasen_is_3 = false;
    b.acdc_is_ac = false;
    b.nom_stroom = 25;
    b.zonnepaneelomv.PVkeuze = pvkeuze_dc;
    b.zonnepaneelomv.K_factor_ivm_Unet = 1.15;
    b.zonnepaneelomv.rendementomvormer = 0.96;
    m().schakeling_afgaand.circuit = pv_circuit_stroom;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            EXPECT_EQ(field(form, "E_Unet"), QStringLiteral("400"));
            EXPECT_TRUE(form.require<QAbstractButton>(QStringLiteral("CB_fasen_is_3"))->isChecked());
            EXPECT_TRUE(form.require<QRadioButton>(QStringLiteral("RB_invoervermogen"))->isChecked());
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("11.52"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    EXPECT_EQ(b.Unet, 400);
    EXPECT_TRUE(b.fasen_is_3);
    EXPECT_TRUE(b.acdc_is_ac);
    EXPECT_EQ(m().schakeling_afgaand.circuit, pv_circuit_vermogen);
    EXPECT_NEAR(b.kW, 11.52, 1e-9);
    EXPECT_EQ(m().zlk_afgaand.nul, 0) << "three-phase output, no neutral";
}

// The DC kind chosen and then an AC kind in the same opening: the AC kind starts from the zuded
// as it was opened (10 kW at 400 V three-phase), not from the DC kind's 325 V single-phase.
TEST_F(PvWizard, AnotherKindStartsFromTheZudedAsOpened)
{
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            ASSERT_EQ(field(form, "E_Unet"), QStringLiteral("325"));
            QList<QRadioButton *> buttons = form.require<platform::RadioGroup>(QStringLiteral("RG_PVkeuze"))->findChildren<QRadioButton *>();
            ASSERT_GT(buttons.size(), pvkeuze_net);
            buttons[pvkeuze_net]->click();
            EXPECT_EQ(field(form, "E_Unet"), QStringLiteral("400"));
            EXPECT_TRUE(form.require<QAbstractButton>(QStringLiteral("CB_fasen_is_3"))->isChecked());
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("10"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            dc_answers(u);
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    const model::lijst1 &b = m().basis_geg_afgaand;
    EXPECT_EQ(b.Unet, 400);
    EXPECT_TRUE(b.fasen_is_3);
    EXPECT_TRUE(b.acdc_is_ac);
    EXPECT_DOUBLE_EQ(b.kW, 10);
    EXPECT_EQ(b.zonnepaneelomv.PVkeuze, pvkeuze_net);
}

// Without the strings' short-circuit current the DC zuded is not handed on: OK asks for it and
// the wizard stays open.
TEST_F(PvWizard, TheDcZudedAsksForIsc)
{
    pv().Isc = 0;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            EXPECT_EQ(field(form, "E_Isc"), QString());
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            dc_answers(u);
            u.answer_message(ResultFirst, QStringLiteral("is no short-circuit current"));
            u.answer_message(ResultFirst, QStringLiteral("lies outside 1 to 36"));
        },
        2,
        [](Form &form) {
            if (field(form, "E_Isc").isEmpty()) {
                test::type_into(form, "E_strengen", QStringLiteral("37"));
                test::type_into(form, "E_Isc", QStringLiteral("9"));
            } else {
                test::type_into(form, "E_strengen", QStringLiteral("4"));
            }
            ok(form);
        }));
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, 4 * 1.25 * 9, 1e-9);
}

// A string's short-circuit current lies above its operating current: 10 kW at 325 V is 30.77 A,
// so the PV array's pre-filled 12.5 A on one string is refused on OK, two strings (25 A) where
// they are typed, and three (37.5 A) are taken: 3 x 1.25 x 12.5 = 46.875 A.
TEST_F(PvWizard, IscBelowTheOperatingCurrentIsRefused)
{
    m().basis_geg_afgaand.zonnepaneelomv.strangen_aantal = 1;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            EXPECT_EQ(field(form, "E_Isc"), QStringLiteral("12.5")) << "the PV array's panel";
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            dc_answers(u);
            u.answer_message(ResultFirst, QStringLiteral("1 × 12.5 A = 12.5 A lies below the 30.77 A the panels deliver"));
            u.answer_message(ResultFirst, QStringLiteral("2 × 12.5 A = 25 A lies below the 30.77 A"));
        },
        1,
        [](Form &form) {
            test::type_into(form, "E_strengen", QStringLiteral("2"));
            test::type_into(form, "E_Isc", QStringLiteral("12.5"));
            EXPECT_EQ(field(form, "E_Isc"), QStringLiteral("12.5")) << "kept as typed, to be mended";
            test::type_into(form, "E_strengen", QStringLiteral("3"));
            ok(form);
        }));
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, 3 * 1.25 * 12.5, 1e-9);
    EXPECT_EQ(m().basis_geg_afgaand.zonnepaneelomv.strangen_aantal, 3);
}

// An AC cable an earlier wizard wrote at 230 V x K 1.2 = 276 V shows the 230 V typed at the next
// opening, says that K is the panels', and OK gives it the grid's 230 V and K 1; its 100 % yield
// stays.
TEST_F(PvWizard, ReopeningShowsTheVoltageAsTyped)
{
    model::zet_getoond(model::NoticeFlag::getoond_K_factor_ivm_Unet_ongelijk_1, 0);
    model::lijst1 &b = m().basis_geg_afgaand;
    b.Unet = 276;
    b.fasen_is_3 = false;
    b.zonnepaneelomv.K_factor_ivm_Unet = 1.2;
    b.zonnepaneelomv.werkelijkeopbrengst = 1;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_stand_alone);
            EXPECT_EQ(field(form, "E_Unet"), QStringLiteral("230"));
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_Unet2"))->text(), QStringLiteral("VAC phase-neutral"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            u.answer_message(ResultFirst, QStringLiteral("K factor of 1.2 from the panels"));
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    EXPECT_EQ(b.Unet, 230);
    EXPECT_DOUBLE_EQ(b.zonnepaneelomv.K_factor_ivm_Unet, 1);
    EXPECT_DOUBLE_EQ(b.zonnepaneelomv.werkelijkeopbrengst, 1);
}

// Current and power converted by the two input buttons: three-phase AC with the power factor
// and √3, DC without either.
TEST_F(PvWizard, CurrentAndPowerInputConvert)
{
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            EXPECT_FALSE(form.require<QWidget>(QStringLiteral("CB_automaat_is_DC_geschikt"))->isVisible());
            EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_schakeling"))->isVisible()) << "no empty protection panel";
            m().schakeling_afgaand.circuit = pv_circuit_stroom;
            test::type_into(form, "E_cosphi", QStringLiteral("0.9"));
            form.require<QRadioButton>(QStringLiteral("RB_invoerstroom"))->click();
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_piekvermogen2"))->text(), QStringLiteral("[A] output"));
            test::type_into(form, "E_piekvermogen", QStringLiteral("10"));
            form.require<QRadioButton>(QStringLiteral("RB_invoervermogen"))->click();
            const double kW = std::sqrt(3.0) * 400 * 10 * 0.9 / 1000;
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("6.2354"));
            EXPECT_NEAR(kW, 6.2354, 1e-4);
            form.require<QRadioButton>(QStringLiteral("RB_invoerstroom"))->click();
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("10")) << "no drift back and forth";
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    EXPECT_EQ(m().schakeling_afgaand.circuit, pv_circuit_stroom);
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, 10, 1e-9) << "the current as given";
    EXPECT_DOUBLE_EQ(pvkeuze_vermogen_uit_stroom(10, 325, 0.9, false, false), 3.25);
}

// The type list and the DC box of the placed panels work on the wizard's copies: a type whose
// data dialog is cancelled is put back in the list and in the copy, and the DC box writes its
// tick; Cancel then leaves the single zuded as it was.
TEST_F(PvWizard, TheTypeListAndTheDcBoxWorkOnTheCopies)
{
    const model::lijst5 device = m().schakeling_afgaand;
    EXPECT_FALSE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            auto *types = form.require<QComboBox>(QStringLiteral("CbB_type_velmo"));
            const int kept = types->currentIndex();
            ASSERT_EQ(kept, pvkeuze_records().zlk.velmotype_volgnr);
            const int other = kept + 1 < types->count() ? kept + 1 : kept - 1;
            {
                platform::ModalDriver data;
                data.expect(QStringLiteral("Edit_velmogegevens_al_form"),
                            [](Form &dialog) { EXPECT_TRUE(platform::click(dialog, QStringLiteral("B_cancel"))); });
                types->setCurrentIndex(other);
                Q_EMIT types->activated(other);
                EXPECT_EQ(data.pending(), 0) << "the data dialog opens on the chosen type";
            }
            EXPECT_EQ(types->currentIndex(), kept);
            EXPECT_EQ(pvkeuze_records().zlk.velmotype_volgnr, kept);

            auto *dc = form.require<QAbstractButton>(QStringLiteral("CB_automaat_is_DC_geschikt"));
            ASSERT_TRUE(dc->isVisible());
            const bool ticked = dc->isChecked();
            dc->click();
            EXPECT_EQ(pvkeuze_records().schakeling.automaat_is_DC_geschikt, !ticked);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        },
        dc_answers));
    EXPECT_EQ(m().schakeling_afgaand.automaat_is_DC_geschikt, device.automaat_is_DC_geschikt);
}

// "Higher" raises the limit by the band the type's limit lies in.
TEST_F(PvWizard, HigherOperatingTemperature)
{
    const struct {
        int tmax, raised;
    } bands[] = {{70, 90}, {90, 110}, {105, 120}, {110, 120}};
    for (const auto &b : bands)
        EXPECT_EQ(pvkeuze_verhoogde_temperatuur(b.tmax, b.tmax), b.raised) << b.tmax;
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            EXPECT_TRUE(form.require<QWidget>(QStringLiteral("CbB_max_core_temp"))->isVisible());
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_max_core_temp"))->currentText(), QStringLiteral("110"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u, ResultFirst);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
    EXPECT_EQ(model::velmotypen()[m().zlk_afgaand.velmotype_volgnr].velmomaxbedrijfstemp, 90);
    EXPECT_EQ(m().zlk_afgaand.temp_core_maxbedrijfstemp, 110);
}

// The kind chosen again, by a second click or a key on it, asks its questions once only.
TEST_F(PvWizard, TheSameKindChosenAgainAsksNothingMore)
{
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            QRadioButton *net = form.require<platform::RadioGroup>(QStringLiteral("RG_PVkeuze"))->findChildren<QRadioButton *>()[pvkeuze_net];
            net->click();
            net->setFocus();
            platform::press_key(net, Qt::Key_Space);
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u, ResultSecond);
            u.answer_message(ResultSecond, QStringLiteral("data of the PV plant"));
        }));
}

// The DC zuded takes 50 °C in every language, and the window says so; in °F the boxes and the
// material question show Fahrenheit while the records keep °C.
TEST_F(PvWizard, AmbientByLanguageAndFahrenheit)
{
    for (const auto &[language, ambient] : {std::pair{0, 50}, {1, 50}, {2, 50}}) {
        SetUp();
        services::taal = language;
        services::GradenCF_is_C = language != 0;
        EXPECT_TRUE(run(
            [language](Form &form) {
                pick(form, pvkeuze_dc);
                if (language == 0) {
                    EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_omg_temp"))->currentText().trimmed(), QStringLiteral("122"));
                }
                auto *note = form.require<QLabel>(QStringLiteral("L_omgevingstemp3"));
                EXPECT_TRUE(note->isVisible()) << language;
                EXPECT_TRUE(note->text().contains(QStringLiteral("50 °C"))) << note->text().toStdString();
                test::type_into(form, "E_strengen", QStringLiteral("3"));
                ok(form);
            },
            [language](platform::ScriptedInteraction &u) {
                u.answer_message(ResultFirst);
                u.answer_message(ResultSecond, language == 0 ? QStringLiteral("PVC 158°F") : QStringLiteral("PVC 70°C"));
                u.answer_message(ResultSecond);
                u.answer_message(ResultSecond);
            }))
            << language;
        EXPECT_EQ(m().zlk_afgaand.temp_amb, ambient) << language;
        EXPECT_EQ(model::velmotypen()[m().zlk_afgaand.velmotype_volgnr].serienr, 118) << "PVC";
        TearDown();
    }
}

// A word in a number field is refused with a message and the wizard stays open; nothing is
// written until the field holds a number.
TEST_F(PvWizard, AWordInANumberFieldIsRefused)
{
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_dc);
            test::type_into(form, "E_piekvermogen", QStringLiteral("tien"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            dc_answers(u);
            u.answer_message(ResultFirst, QStringLiteral("\"tien\" is not a number"));
            u.answer_message(ResultFirst, QStringLiteral("\"warm\" is not accepted"));
        },
        1,
        [](Form &form) {
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("tien"));
            test::type_into(form, "E_piekvermogen", QStringLiteral("5"));
            // A word in the ambient box is refused too and the box keeps its temperature.
            test::type_into(form, "CbB_omg_temp", QStringLiteral("warm"));
            ok(form);
        }));
    // 5 kW at 325 V is 15.4 A, below 1.25 x 12.5 A of each of the two strings.
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, 2 * 1.25 * 12.5, 1e-12);
    EXPECT_EQ(m().zlk_afgaand.temp_amb, 50);
}

// A voltage the zuded window would refuse is refused here too, before anything is taken over:
// three thousand million volts are no whole number of volts the record can hold.
TEST_F(PvWizard, AVoltageTheZudedWindowRefusesIsRefused)
{
    EXPECT_TRUE(run(
        [](Form &form) {
            pick(form, pvkeuze_net);
            test::type_into(form, "E_Unet", QStringLiteral("3e9"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            ac_answers(u);
            u.answer_message(ResultFirst, QStringLiteral("\"3e9\" lies outside 1 to 500000"));
            u.answer_message(ResultFirst, QStringLiteral("data of the PV plant"));
        },
        1,
        [](Form &form) {
            EXPECT_EQ(field(form, "E_Unet"), QStringLiteral("3e9"));
            // Nor does a switch to current input convert over it.
            form.require<QRadioButton>(QStringLiteral("RB_invoerstroom"))->click();
            EXPECT_EQ(field(form, "E_piekvermogen"), QStringLiteral("0"));
            test::type_into(form, "E_Unet", QStringLiteral("400"));
            ok(form);
        }));
    EXPECT_EQ(m().basis_geg_afgaand.Unet, 400);
}

// "..." opens the yield tool modally; its peak power comes over as the number it computed, so
// a decimal comma in Dutch does not cut it short.
TEST_F(PvWizard, TheYieldToolsPeakPowerComesOver)
{
    services::taal = 0;
    double computed = 0;
    EXPECT_TRUE(run(
        [&computed](Form &form) {
            pick(form, pvkeuze_dc);
            platform::ModalDriver::current()->expect(QStringLiteral("velmou84_form"), [&computed](Form &tool) {
                computed = velmou84_form().piekvermogen_kW().value_or(0);
                EXPECT_TRUE(platform::click(tool, QStringLiteral("B_close")));
            });
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_naar_u84")));
            // Enough strings of the panel's 12.5 A to deliver that peak at 325 V.
            const int strings = std::clamp(int(std::ceil(computed * 1000 / 325 / 12.5)), 1, 36);
            test::type_into(form, "E_strengen", QString::number(strings));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            u.answer_message(ResultSecond);
            u.answer_message(ResultFirst);
            u.answer_message(ResultSecond);
            u.answer_message(ResultSecond);
        }));
    ASSERT_GT(computed, 0);
    EXPECT_NE(computed, std::floor(computed)) << "the shipped tool gives a peak power with decimals";
    const double operating = computed * 1000 / 325;
    const int strings = std::clamp(int(std::ceil(operating / 12.5)), 1, 36);
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, std::max(1.25 * operating, strings * 1.25 * 12.5), 1e-9);
}

// A yearly yield typed in the tool and the tool closed without its Calculate: the peak power
// that comes over is that of the 12 345 kWh typed, 62.087 panels of 0.4 kWp = 24.835 kWp, 76.4 A
// at 325 V, not the 1.81 Wp of the 0.9 kWh the tool had calculated on opening. Seven strings of
// 12.5 A deliver it: the zuded takes 7 x 1.25 x 12.5 = 109.4 A, above 1.25 x 76.4 = 95.5 A.
TEST_F(PvWizard, TheYieldTypedInTheToolGivesThePeakPowerThatComesOver)
{
    const double peak_kW = 12345e3 / 365 / 3 / (400 * 0.9 * 0.65 * 0.97 * 0.8) * 0.4;
    EXPECT_TRUE(run(
        [peak_kW](Form &form) {
            pick(form, pvkeuze_dc);
            platform::ModalDriver::current()->expect(QStringLiteral("velmou84_form"), [](Form &tool) {
                test::type_into(tool, "E_zon_opbrengstperjaar", QStringLiteral("12345"));
                EXPECT_TRUE(platform::click(tool, QStringLiteral("B_close")));
            });
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_naar_u84")));
            EXPECT_EQ(field(form, "E_piekvermogen"), services::input_number_text(std::round(peak_kW * 1e4) / 1e4));
            test::type_into(form, "E_strengen", QStringLiteral("7"));
            ok(form);
        },
        [](platform::ScriptedInteraction &u) {
            u.answer_message(ResultSecond);
            u.answer_message(ResultFirst);
            u.answer_message(ResultSecond);
            u.answer_message(ResultSecond);
        }));
    EXPECT_NEAR(m().basis_geg_afgaand.nom_stroom, 7 * 1.25 * 12.5, 1e-9);
}

// "open help" sets the message's help and asks again; "niet meer tonen" keeps a notice away at
// later openings.
TEST_F(PvWizard, OpenHelpAsksAgainAndDoNotShowAgainHolds)
{
    model::zet_getoond(model::NoticeFlag::getoond_PV_rekening_houden_met_het_rendement, 0);
    const auto dc = [](Form &form) {
        pick(form, pvkeuze_dc);
        test::type_into(form, "E_strengen", QStringLiteral("3"));
        ok(form);
    };
    EXPECT_TRUE(run(dc, [](platform::ScriptedInteraction &u) {
        u.answer_message(ResultSecond, QStringLiteral("inverter has an efficiency"));
        u.answer_message(ResultSecond, QStringLiteral("low or high temperature"));
        u.answer_message(ResultFirst, QStringLiteral("high or extra high"));
        u.answer_message(ResultThird, QStringLiteral("good thermal conductivity"));
        u.answer_message(ResultFirst, QStringLiteral("good thermal conductivity"));
        u.answer_message(ResultSecond, QStringLiteral("short operating time"));
    }));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("Edit_mantelparameters_al.CbB_manteluitvoering"));
    EXPECT_EQ(m().zlk_afgaand.manteleigenschappen.manteluitvoering, 2) << "the answer after the help counts";
    EXPECT_FALSE(model::mag_tonen(model::NoticeFlag::getoond_PV_rekening_houden_met_het_rendement));
    EXPECT_TRUE(run(dc, dc_answers)) << "the efficiency notice stays away";
    EXPECT_EQ(m().zlk_afgaand.manteleigenschappen.manteluitvoering, 0);
}

// The messages in the three languages with the captions they are shown with.
TEST_F(PvWizard, MessageTextsPerLanguage)
{
    const struct {
        const char *key;
        int language;
        const char *line1_start;
        const char *first_caption, *second_caption;
    } rows[] = {
        {"pv.wizard.rendement", 0, "Houdt er rekening mee dat de omvormer", "", "niet meer tonen"},
        {"pv.wizard.isolatieklasse", 1, "Is the DC zuded to the panels suitable", "low", "high"},
        {"pv.wizard.isolatieklasse", 2, "Ist das DC-Velmo zu den Panels", "niedrig", "hoch"},
        {"pv.wizard.mantel_zwart", 2, "Jetzt können Sie einstellen", "Schwarz", "kein Korrektion"},
        {"pv.wizard.hogere_temperatuur", 0, "Omdat de bedrijfstijd x werkelijke belasting", "Hoger", "geen correctie"},
        {"pv.wizard.hogere_temperatuur", 1, "Since the operating time x actual load", "Higher", "No correction"},
        {"pv.wizard.afdrukken", 2, "Müssen auch die Daten der PV-Anlage", "OK", "Nein"},
        {"pv.kfaktor_fout", 0, "De K-factor is verkeerd en wordt op 1,0 ingesteld.", "", ""},
        {"dialogs.application.no_choice_made", 2, "Sie haben nichts gewählt. Nichts wird geändert.", "", ""},
        {"pv.wizard.dc_isc", 1, "A PV panel delivers its short-circuit current in strong light", "", "Do not show again"},
        {"pv.wizard.dc_isc", 0, "Een PV-paneel levert bij sterk licht zijn kortsluitstroom", "", "niet meer tonen"},
    };
    for (const auto &r : rows) {
        const services::CatalogueRow *row = services::catalogue_row(QString::fromLatin1(r.key));
        ASSERT_NE(row, nullptr) << r.key;
        const auto &cell = row->cells[r.language];
        EXPECT_TRUE(cell[0].startsWith(QString::fromUtf8(r.line1_start))) << r.key << " " << r.language;
        EXPECT_EQ(cell[2], QString::fromUtf8(r.first_caption)) << r.key << " " << r.language;
        EXPECT_EQ(cell[3], QString::fromUtf8(r.second_caption)) << r.key << " " << r.language;
    }
    // The current sentence is in the interface language for every language of the notice.
    services::taal = 2;
    const services::Boodschap b = services::catalogue_message(
        u"pv.wizard.dc_isc", {services::interface_text(u"pv.wizard.dc_stroom", {QStringLiteral("3"), QStringLiteral("11,2"), QStringLiteral("42")})});
    EXPECT_EQ(b.lines[0 * 2 + 1], QStringLiteral("3 × 1,25 × 11,2 A: das Velmo wird auf 42 A berechnet."));
    EXPECT_EQ(b.lines[1 * 2 + 1], b.lines[0 * 2 + 1]);
}

} // namespace
} // namespace velmo::pv::fixtures
