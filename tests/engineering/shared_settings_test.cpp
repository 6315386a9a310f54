// Settings written into every calculation place at once, the active-window marker and the
// screened-zuded notice for an Ex zone.
#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

namespace velmo::engineering {

class SharedSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services::taal = 1;
        previous = model::install_data_model(model::make_data_model());
        d = &model::data_model();
        model::reset_notice_flags();
    }
    void TearDown() override { model::install_data_model(std::move(previous)); }
    std::unique_ptr<model::DataModel> previous;
    model::DataModel *d = nullptr;
    test::ScriptedScope user;
};

TEST_F(SharedSettingsTest, StepUpSecondaryVoltageReachesEveryPlace)
{
    model::lijst1 base;
    model::lijst5 device;
    base.Unet = 10000;
    device.stepup.overzet = 25;
    d->basis_geg_voorbev.Unet = 230;
    d->basis_geg_grid[3].Unet = 230;
    d->basis_geg_MS.Unet = 10000;
    zet_alle_spanningen_gelijk_nieuw(1, base, device);
    for (const model::lijst1 *place : {&d->basis_geg_afgaand, &d->basis_geg_trafo, &d->basis_geg_generator[1],
                                       &d->basis_geg_generator[6], &d->basis_geg_gensub, &d->basis_geg_trunk[0],
                                       &d->basis_geg_trunk[2000], &d->basis_geg_branch[17], &d->basis_geg_supply,
                                       &d->basis_geg_paramset[1], &d->basis_geg_paramset[2000], &d->basis_geg_pvarray1,
                                       &d->basis_geg_pvarray2})
        EXPECT_EQ(place->Unet, 400);
    EXPECT_EQ(d->basis_geg_voorbev.Unet, 230);
    EXPECT_EQ(d->basis_geg_grid[3].Unet, 230);

    d->rail.GeneratorsConnectedToMS = true;
    base.Unet = 400;
    device.stepup.overzet = 1;
    zet_alle_spanningen_gelijk_nieuw(1, base, device);
    EXPECT_EQ(d->basis_geg_generator[3].Unet, 10000);
    EXPECT_EQ(d->basis_geg_gensub.Unet, 400);
}

// A ratio of zero or below is a damaged record, not a step-up: the program error is reported
// and the places get the default voltage of the settings, never a negative one.
TEST_F(SharedSettingsTest, StepUpRatioOfZeroOrBelowGivesTheDefaultVoltage)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Voltage_LS"),
                                QStringLiteral("230"));
    model::lijst1 base;
    base.Unet = 400;
    for (const double ratio : {0.0, -25.0}) {
        model::lijst5 device;
        device.stepup.overzet = ratio;
        d->basis_geg_trunk[5].Unet = 690;
        user->answer_message(1, QStringLiteral("(divide by zero), wrong voltage"));
        user->answer_message(1, QStringLiteral("The voltage was now set to 230 V."));
        zet_alle_spanningen_gelijk_nieuw(1, base, device);
        EXPECT_EQ(d->basis_geg_afgaand.Unet, 230) << ratio;
        EXPECT_EQ(d->basis_geg_trunk[5].Unet, 230) << ratio;
        EXPECT_EQ(d->basis_geg_pvarray2.Unet, 230) << ratio;
    }
}

TEST_F(SharedSettingsTest, FrequencyOnlyInTheChosenGroups)
{
    d->basis_geg_afgaand.freq = 50;
    d->basis_geg_trunk[4].freq = 50;
    d->basis_geg_supply.freq = 50;
    zet_alle_herzen_gelijk(60, false, true, false, false);
    for (const model::lijst1 *place : {&d->basis_geg_generator[1], &d->basis_geg_generator[6], &d->basis_geg_gensub,
                                       &d->basis_geg_trafo, &d->basis_geg_MS})
        EXPECT_EQ(place->freq, 60);
    EXPECT_EQ(d->basis_geg_afgaand.freq, 50);
    EXPECT_EQ(d->basis_geg_trunk[4].freq, 50);
    EXPECT_EQ(d->basis_geg_supply.freq, 50);

    zet_alle_fasen_gelijk(false, true, false, true, false);
    EXPECT_FALSE(d->basis_geg_voorbev.fasen_is_3);
    EXPECT_FALSE(d->basis_geg_branch[2000].fasen_is_3);
    zet_aanraak_veilig_op_true(false);
    EXPECT_EQ(d->basis_geg_pvarray2.aanraak_veilig, 2);
    EXPECT_EQ(d->basis_geg_paramset[9].aanraak_veilig, 2);
}

TEST_F(SharedSettingsTest, TrippingStartTimes)
{
    zet_alle_magnetisch_vanaftijd_gelijk(1.49);
    EXPECT_DOUBLE_EQ(d->schakeling_u17[4].tijd_magn_vanaf, 1.49);
    EXPECT_DOUBLE_EQ(d->schakeling_paramset[2000].tijd_magn_vanaf, 1.49);
    for (double refused : {1.5, 0.00001}) {
        user->answer_message(1, QStringLiteral("Error 003426, shortcircuit from time"));
        zet_alle_magnetisch_vanaftijd_gelijk(refused);
        EXPECT_DOUBLE_EQ(d->schakeling_afgaand.tijd_magn_vanaf, 1.49);
    }
    const std::pair<double, double> thermal[] = {{5, 7}, {6.9999998, 7}, {6.9999999, 6.9999999}, {10, 10}};
    for (const auto &[given, stored] : thermal) {
        zet_alle_thermisch_vanaftijd_gelijk(given);
        EXPECT_DOUBLE_EQ(d->schakeling_trunk[0].tijd_thermisch_vanaf, stored) << given;
        EXPECT_DOUBLE_EQ(d->schakeling_pvarray1.tijd_thermisch_vanaf, stored) << given;
    }
}

TEST_F(SharedSettingsTest, ActiveWindowChangesOnce)
{
    EXPECT_TRUE(zet_huidigeberekeningstype_actief(4));
    EXPECT_FALSE(zet_huidigeberekeningstype_actief(4));
    EXPECT_TRUE(velmou_is_aktief(4));
    EXPECT_TRUE(zet_huidigeberekeningstype_actief(0));
    EXPECT_FALSE(velmou_is_aktief(4));
}

TEST_F(SharedSettingsTest, ExZoneNoticeOffersAScreen)
{
    model::lijst2 zuded;
    zuded.EX_ja = true;
    zuded.afgeschermd = 1;
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    EXPECT_TRUE(user->messages().empty()) << "already screened";

    zuded.afgeschermd = 0;
    zuded.aarde = 1;
    user->answer_message(2, QStringLiteral("Shall Velmo++ set this?"));
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    EXPECT_NE(zuded.afgeschermd, 0);
    EXPECT_EQ(zuded.aarde, 0);

    // Unanswered, the notice returns on every second call.
    zuded.afgeschermd = 0;
    model::zet_getoond(model::NoticeFlag::getoond_EX_velmo_afgeschermd, 0);
    user->answer_message(1);
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    user->answer_message(7);
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
    EXPECT_EQ(user->messages().size(), 3u);
    EXPECT_EQ(zuded.afgeschermd, 0);
}

TEST_F(SharedSettingsTest, ExZoneNoticeAsksAndCaptionsItsThirdButtonInEveryLanguage)
{
    struct Case {
        int language;
        const char *question;
        const char *third_button;
    };
    for (const Case &c : {Case{0, "Zal Velmo++ dat nu instellen?", "&Instellen"},
                          Case{1, "Shall Velmo++ set this?", "&Set"},
                          Case{2, "Soll Velmo++ das jetzt einstellen?", "&Einstellen"}}) {
        services::taal = c.language;
        model::reset_notice_flags();
        model::lijst2 zuded;
        zuded.EX_ja = true;
        zuded.afgeschermd = 0;
        const auto before = user->messages().size();
        user->answer_message(1);
        als_EX_dan_afgeschermd_maken(1, 0, QString(), zuded);
        ASSERT_EQ(user->messages().size(), before + 1) << c.language;
        const auto &shown = user->messages().back();
        EXPECT_EQ(shown.line2, QString::fromUtf8(c.question)) << c.language;
        ASSERT_EQ(shown.buttons.size(), 3) << c.language;
        EXPECT_EQ(shown.buttons[2], QString::fromUtf8(c.third_button)) << c.language;
        EXPECT_TRUE(shown.button_visible.value(2)) << c.language;
        EXPECT_EQ(shown.focused_button, 1) << c.language << ": Enter never answers \"niet meer tonen\"";
    }
}

TEST_F(SharedSettingsTest, ExZoneNoticeOnlyInformsInTheList)
{
    model::lijst2 zuded;
    zuded.EX_ja = true;
    zuded.afgeschermd = 0;
    user->answer_message(1, QStringLiteral("You have set that the zuded runs in an Ex zone."));
    als_EX_dan_afgeschermd_maken(5, 0, QString(), zuded);
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line2.isEmpty());
}

} // namespace velmo::engineering
