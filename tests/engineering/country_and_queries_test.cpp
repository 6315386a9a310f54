// Country-dependent settings, the short-circuit duration and thermal selectivity questions,
// the default frequency text and the laying flags, on the records of a real New.
#include "engineering/circuit_queries.h"
#include "engineering/country_settings.h"
#include "engineering/laying_flags.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "new_project_fixture.h"
#include "platform/settings_store.h"
#include "services/note_pads.h"
#include "services/settings_access.h"
#include "services/unit_conversion.h"

#include <QTemporaryDir>

namespace velmo::engineering {
namespace {

// The fixture keeps each test's changes to process-wide state away from the next one. It moves the
// settings store to an ini file in a temporary directory and remembers the country and the
// temperature unit, which the country code rewrites.
class CountryAndQueries : public velmo::test::ShippedNewProject {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the values saved below are the ones it leaves behind.
        // TearDown mirrors this and calls the base last.
        ShippedNewProject::SetUp();
        saved_settings = platform::SettingsStore::file_path();
        platform::SettingsStore::set_file_path(settings_dir.filePath(QStringLiteral("velmo.ini")));
        saved_country = services::land;
        saved_unit = services::GradenCF_is_C;
    }
    void TearDown() override
    {
        // The order matters here: the country goes back first, and the call below derives the
        // dependent settings from it again. That call also writes GradenCF_is_C, so the saved unit
        // can only be restored afterwards.
        services::land = saved_country;
        zet_land_afhankelijke_instellingen(false);
        services::GradenCF_is_C = saved_unit;
        platform::SettingsStore::set_file_path(saved_settings);
        ShippedNewProject::TearDown();
    }

    // Switches on all eight flags, so that a later check can tell which ones the country code
    // cleared.
    static void set_all_standards(model::lijst2 &z, bool on)
    {
        z.is_AREI = z.is_BS7671 = z.is_IEC60364 = z.is_NEN1010 = z.is_NFC15100 = z.is_OVE8101 = z.is_VDE0100 =
            z.is_NEC = on;
    }
    // Adds up seven flags as 0 or 1. IEC 60364 is left out because it stays on for every country
    // tested, so a record with everything set counts 7 and one with no national standard counts 0.
    static int standards_set(const model::lijst2 &z)
    {
        return z.is_AREI + z.is_BS7671 + z.is_NEN1010 + z.is_NFC15100 + z.is_OVE8101 + z.is_VDE0100 + z.is_NEC;
    }

    QTemporaryDir settings_dir;
    QString saved_settings;
    int saved_country = 0;
    bool saved_unit = true;
};

TEST_F(CountryAndQueries, CountrySettingsReachEveryZudedRecord)
{
    model::DataModel &m = model::data_model();
    // One country with what it should produce: size_series is compared with is_awg, touch with
    // aanraak_veilig, and kept_flag_is_arei tells whether AREI survives.
    struct Case {
        int country;
        int size_series;
        bool celsius;
        int touch;
        bool kept_flag_is_arei;
    };
    // The rows differ in what they prove: 30 gives size series 3, 99 gives series 1 and is the one
    // without Celsius, 11 has touch value 1 and keeps AREI, and 88 keeps no counted standard.
    const Case cases[] = {{30, 3, true, 2, false}, {99, 1, false, 2, false}, {11, 0, true, 1, true}, {88, 0, true, 2, false}};
    for (const Case &c : cases) {
        // The flags must be set again on every pass, because the call for the previous country has
        // cleared some of them and leftovers would distort the count.
        set_all_standards(m.zlk_paramset[2000], true);
        set_all_standards(m.zlk_trunk_r2[0], true);
        set_all_standards(m.zlk_u51, true);
        services::land = c.country;
        {
            // With the argument false the settings are applied silently, so no answer is scripted
            // and the message list has to stay empty.
            test::ScriptedScope quiet;
            zet_land_afhankelijke_instellingen(false);
            EXPECT_TRUE(quiet->messages().empty());
        }
        SCOPED_TRACE(c.country);
        // The checks sample single records and arrays, some at index 2000, to show that the
        // setting gets past the first elements.
        EXPECT_EQ(m.zlk_afgaand.is_awg, c.size_series);
        EXPECT_EQ(m.zlk_paramset[2000].is_awg, c.size_series);
        EXPECT_EQ(m.zlk_pvarray2_r2.is_awg, c.size_series);
        EXPECT_EQ(services::GradenCF_is_C, c.celsius);
        EXPECT_EQ(m.basis_geg_afgaand.aanraak_veilig, c.touch);
        EXPECT_EQ(m.basis_geg_branch[2000].aanraak_veilig, c.touch);
        EXPECT_EQ(m.basis_geg_generator[6].aanraak_veilig, c.touch);
        // Only the country's own standard (and IEC 60364) stays; the forms' copies are left alone.
        EXPECT_EQ(standards_set(m.zlk_paramset[2000]), c.country == 99 || c.country == 11 ? 1 : 0);
        // Countries 99 and 11 both leave one counted flag, but only for 11 is it AREI; for 99 the
        // 1 comes from another standard.
        EXPECT_EQ(m.zlk_trunk_r2[0].is_AREI, c.kept_flag_is_arei);
        EXPECT_TRUE(m.zlk_paramset[2000].is_IEC60364);
        EXPECT_EQ(standards_set(m.zlk_u51), 7);
    }
}

TEST_F(CountryAndQueries, CountryNoticesOnceAndTheInfoText)
{
    model::DataModel &m = model::data_model();
    set_all_standards(m.zlk_afgaand, true);
    // Both notices must count as not yet shown, otherwise the call would skip them and the
    // scripted answers below would go unused.
    model::zet_getoond(model::NoticeFlag::getoond_normbeperking_wordt_afgezet, 0);
    model::zet_getoond(model::NoticeFlag::getoond_anderland_gekozen, 0);
    QString opened;
    // The callback writes to a local variable by reference, so it may not outlive this test; it is
    // replaced by an empty one further down.
    set_landinfo_opener([&](const QString &title) { opened = title; });
    services::land = 2;
    {
        // The country notice is answered twice: its second button opens the info text, then the
        // notice is asked again and the first button ends it.
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("restriction to a standard"));  // not again
        user->answer_message(platform::ResultSecond, QStringLiteral("another country"));            // open info
        user->answer_message(platform::ResultFirst, QStringLiteral("another country"));
        zet_land_afhankelijke_instellingen(true);
    }
    EXPECT_EQ(opened, QStringLiteral("Info country properties"));
    const QStringList &info = services::notitieblok1().regels();
    // A fatal check, because the next line indexes into the list and must not run on a short or
    // empty one.
    ASSERT_GT(info.size(), 20);
    EXPECT_EQ(info[1], QStringLiteral("Velmo++ distinguishes between national and international standards"));
    EXPECT_TRUE(info.contains(QStringLiteral("LANGUAGE")));
    // For country 2 the VDE flag survives and NEN 1010 is cleared.
    EXPECT_TRUE(m.zlk_afgaand.is_VDE0100);
    EXPECT_FALSE(m.zlk_afgaand.is_NEN1010);
    // The restriction notice stays away now; the country notice comes until switched off.
    set_all_standards(m.zlk_afgaand, true);
    {
        // All flags are on again, so there is something to restrict. That only the country notice
        // needs an answer is therefore due to the earlier choice, not to a lack of work.
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("another country"));
        zet_land_afhankelijke_instellingen(true);
    }
    set_landinfo_opener({});
    // The same text is built directly in another language. For language 4 the pad ends up empty,
    // so the German lines of the call before do not linger.
    services::taal = 2;
    toon_info_landtaal();
    EXPECT_TRUE(services::notitieblok1().regels().contains(QStringLiteral("SPRACHE")));
    services::taal = 4;
    toon_info_landtaal();
    EXPECT_TRUE(services::notitieblok1().regels().isEmpty());
}

TEST_F(CountryAndQueries, ConverterHarmonicsFollowTheFilters)
{
    model::lijst516 &fo = device.freqomv;
    // Every candidate has its own value, so the result shows which one was picked. The plain input
    // filter stays off throughout, so 30 may not appear.
    fo.fo_ingangsharmonischen_default = 40;
    fo.fo_ingangsharmonischen_metfilter = 30;
    fo.fo_ingangsharmonischen_metactieffilter = 5;
    fo.fo_ingangsharmonischen_12pulsig = 12;
    fo.fo_uitgangsharmonischen_default = 20;
    fo.fo_uitgangsharmonischen_metfilter = 3;
    fo.fo_ingangsfilteraanwezig = fo.fo_ingangsactieffilteraanwezig = fo.fo_ingang12diodes = false;
    fo.fo_uitgangsfilteraanwezig = false;
    bepaal_harmonischen_ivm_filters(fo);
    EXPECT_EQ(fo.fo_ingangsharmonischen, 40);
    EXPECT_EQ(fo.fo_uitgangsharmonischen, 20);
    // Active filter (5) and twelve diodes (12) are on together: the result 12 shows that the
    // diodes take precedence. The output side is decided separately and goes from 20 to 3.
    fo.fo_ingangsactieffilteraanwezig = true;
    fo.fo_ingang12diodes = true;
    fo.fo_uitgangsfilteraanwezig = true;
    bepaal_harmonischen_ivm_filters(fo);
    EXPECT_EQ(fo.fo_ingangsharmonischen, 12);
    EXPECT_EQ(fo.fo_uitgangsharmonischen, 3);
}

TEST_F(CountryAndQueries, ShortCircuitDurationQuestion)
{
    // The lower limit for the entry. An answer equal to it, \"0,1\", is refused in the first case.
    device.tijd_magn_vanaf = 0.1;
    struct Case {
        const char *answer;
        bool kept;
        int seconds;
    };
    // Comma and point are both accepted as decimal sign. The time is kept in whole seconds with
    // halves going to the even number: 2,5 becomes 2 and 3.5 becomes 4. Text that is no number is
    // refused.
    const Case cases[] = {{"0,1", false, 0}, {"1", true, 1}, {"2,5", true, 2}, {"3.5", true, 4}, {"x", false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        test::ScriptedScope user;
        user->answer_values(QStringList{QString::fromLatin1(c.answer), {}, {}, {}},
                            QStringLiteral("Admitted time short circuit situation"));
        // A refused entry is followed by a message that the permission is withdrawn, and that
        // needs an answer of its own.
        if (!c.kept)
            user->answer_message(1, QStringLiteral("The admitting will be unchecked."));
        // Cleared on each pass, so a time left by the previous case cannot satisfy the check.
        base.kortsluitingmaglangerduren_tijd = 0;
        bool permitted = true;
        doe_opvragen_kortsluitingmaglangerduren(base, device, permitted);
        EXPECT_EQ(permitted, c.kept);
        EXPECT_EQ(base.kortsluitingmaglangerduren, c.kept);
        if (c.kept) {
            EXPECT_EQ(base.kortsluitingmaglangerduren_tijd, c.seconds);
        }
    }
    test::ScriptedScope nobody;
    // With the permission already off the call should leave the flag off, and no answer is
    // scripted for a question.
    bool permitted = false;
    doe_opvragen_kortsluitingmaglangerduren(base, device, permitted);
    EXPECT_FALSE(base.kortsluitingmaglangerduren);
}

TEST_F(CountryAndQueries, ThermalSelectivityTimeAndDefaultFrequency)
{
    test::ScriptedScope user;
    device.tijd_thermisch_vanaf = 10;
    // The entry has a leading blank, which must not hinder reading it as 15.
    user->answer_values(QStringList{QStringLiteral(" 15"), {}, {}, {}}, QStringLiteral("minimum time for selectivity"));
    opvragen_CbB_selektiviteit_thermische_vanaftijd(1, device);
    EXPECT_EQ(device.tijd_thermisch_vanaf, 15);
    // The question offers the current value as its default, padded with a blank, so it still shows
    // the old 10.
    EXPECT_EQ(user->value_queries().back().rows[0].text, QStringLiteral(" 10"));
    // No values stands for a cancelled question; the 15 from before has to survive it.
    user->answer_values(std::nullopt);
    opvragen_CbB_selektiviteit_thermische_vanaftijd(1, device);
    EXPECT_EQ(device.tijd_thermisch_vanaf, 15);

    const model::DefinitionGlobals &g = model::definition_globals();
    // These limits are preconditions: the range has to include 50 and 60, or the expected \"60\"
    // below would prove nothing.
    ASSERT_LE(g.ondergrens_5060Hz, 50);
    ASSERT_GE(g.bovengrens_5060Hz, 60);
    const auto frequency_with = [](const QString &setting) {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Hz"), setting);
        return gridfreq_or_5060Hz();
    };
    // A number within the limits comes back as text. A word, or a number one above the upper
    // limit, falls back to \"50/60\".
    EXPECT_EQ(frequency_with(QStringLiteral("60")), QStringLiteral("60"));
    EXPECT_EQ(frequency_with(QStringLiteral("sixty")), QStringLiteral("50/60"));
    EXPECT_EQ(frequency_with(QString::number(g.bovengrens_5060Hz + 1)), QStringLiteral("50/60"));
}

TEST_F(CountryAndQueries, LayingFlagsAndLoadContinuity)
{
    // Laying method 6 counts as in the ground and 7 does not. The second route takes part only
    // when dubbele_legwijze is set.
    zuded.legwijze = 6;
    route2.legwijze = 6;
    zuded.dubbele_legwijze = true;
    zuded.supergeleidend.is_supergeleidend = false;
    GroundFlags f = checks_in_de_grond(zuded, route2);
    EXPECT_TRUE(f.anywhere && f.route1 && !f.route1_not && f.route2 && !f.route2_not);
    zuded.legwijze = 7;
    zuded.dubbele_legwijze = false;
    f = checks_in_de_grond(zuded, route2);
    // route2 still has method 6, yet both of its flags are off: without a double laying method the
    // second route is neither in the ground nor out of it.
    EXPECT_TRUE(!f.anywhere && !f.route1 && f.route1_not && !f.route2 && !f.route2_not);
    // For a superconducting zuded the second route is ignored even with dubbele_legwijze set, so
    // anywhere rests on the first route alone.
    zuded.supergeleidend.is_supergeleidend = true;
    zuded.legwijze = 6;
    zuded.dubbele_legwijze = true;
    f = checks_in_de_grond(zuded, route2);
    EXPECT_TRUE(f.anywhere && !f.route2 && !f.route2_not);

    naast_elkaar_ivmparallmeetellen_instellenopdefault(zuded);
    EXPECT_EQ(zuded.naast_elkaar_ivmparallmeetellen, 2);
    // Set beforehand to show that switching off clears this correction as well as the value
    // itself, which goes from the default 2 to 0.
    zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    naast_elkaar_ivmparallmeetellen_instellenopuit(zuded);
    EXPECT_EQ(zuded.naast_elkaar_ivmparallmeetellen, 0);
    EXPECT_FALSE(zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);

    // All five inputs start neutral, so each later result can be traced to the one input that was
    // changed.
    zuded.korterelevensduur = 0;
    zuded.isboegschroef = false;
    zuded.grond_intermittend_keuze = 0;
    zuded.schip_intermittend = false;
    zuded.kontinuebelasting_enmaximaal = 0;
    EXPECT_FALSE(belastingscontinuiteit_is_gecorrigeerd(zuded));
    zuded.grond_intermittend_keuze = 2;
    EXPECT_TRUE(belastingscontinuiteit_is_gecorrigeerd_tegenlooptijd(zuded));
    zuded.grond_intermittend_keuze = 0;
    // This input separates the two functions: it counts as a correction in general, but not for
    // the variant with tegenlooptijd.
    zuded.kontinuebelasting_enmaximaal = 1;
    EXPECT_FALSE(belastingscontinuiteit_is_gecorrigeerd_tegenlooptijd(zuded));
    EXPECT_TRUE(belastingscontinuiteit_is_gecorrigeerd(zuded));
}

} // namespace
} // namespace velmo::engineering
