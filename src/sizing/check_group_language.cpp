#include "sizing/check_group_language.h"

#include "engineering/installation_standards.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/check_pass_context.h"

namespace velmo::sizing {

bool check_language_against_country(CheckPassContext &)
{
    using services::land_is_NL, services::land_is_BE, services::land_is_EN, services::land_is_DE,
        services::land_is_AT, services::taal_is_NL, services::taal_is_EN, services::taal_is_DE;
    const model::NoticeFlag flag = model::NoticeFlag::getoond_controle_land_tegen_taal;
    if (!model::mag_tonen(flag))
        return true;
    const bool mismatch = ((land_is_NL() || land_is_BE()) && !taal_is_NL()) || (land_is_EN() && !taal_is_EN())
                          || ((land_is_DE() || land_is_AT()) && !taal_is_DE());
    if (!mismatch)
        return true;
    const QString language = services::taalnr_naar_tekst(services::taal);
    const QString country = services::omzetten_land_naar_omschrijving(services::land, services::taal, true);
    const CheckText line1 = check_text(QStringLiteral("sizing.language.check_language_and_country"), {language, country});
    const CheckText line2 = check_text(QStringLiteral("sizing.language.where_to_set"));
    model::toon_melding(flag,
                        check_bericht(services::soort_waarschuwing, QString(), line1, line2,
                                      u"sizing.captions.OK_niet_meer_tonen", 2));
    return true;
}

bool check_standard_against_voltage(CheckPassContext &c)
{
    if (!engineering::eenvande_Enormen_b(c.K))
        return true;
    const bool above_scope = c.B.acdc_is_ac ? c.B.Unet > 1000 : c.B.Unet > 1500;
    if (!above_scope)
        return true;
    const QString n = engineering::eenvande_Enormen_s(c.K);
    const QString r = QStringLiteral("\r");
    const CheckText line1 = check_text(QStringLiteral("sizing.standard.voltage_above_scope"), {n, r});
    const CheckText line2 = check_text(QStringLiteral("sizing.standard.restriction_turned_off"), {r, n});
    services::boodschap(check_bericht(services::soort_waarschuwing, QString(), line1, line2));
    engineering::eenvande_Enormen_clr_all(c.K, -1);
    return true;
}

namespace {

struct StandardCountry {
    bool model::lijst2::*restricted;
    bool (*country_is)();
    int country;
    const char *standard;
    const char16_t *message;  // the warning that the country is not the standard's
};

const StandardCountry standard_countries[] = {
    {&model::lijst2::is_NEN1010, services::land_is_NL, 0, "NEN 1010", u"sizing.check_group_language.country_0"},
    {&model::lijst2::is_AREI, services::land_is_BE, 11, "AREI", u"sizing.check_group_language.country_11"},
    {&model::lijst2::is_OVE8101, services::land_is_AT, 22, "OVE E 8101", u"sizing.check_group_language.country_22"},
    {&model::lijst2::is_VDE0100, services::land_is_DE, 2, "VDE 0100", u"sizing.check_group_language.country_2"},
    {&model::lijst2::is_BS7671, services::land_is_EN, 1, "BS 7671", u"sizing.check_group_language.country_1"},
};

} // namespace

bool check_standard_against_country(CheckPassContext &c)
{
    for (const StandardCountry &row : standard_countries) {
        if (!(c.K.*row.restricted) || row.country_is())
            continue;
        const QString n = QString::fromUtf8(row.standard);
        services::toon_bericht(row.message, {n}, c.subject());
        services::land = row.country;
    }
    return true;
}

} // namespace velmo::sizing
