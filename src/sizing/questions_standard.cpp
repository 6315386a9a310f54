#include "sizing/questions_standard.h"

#include "engineering/installation_standards.h"
#include "model/grouping_factors.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "sizing/questions_support.h"

#include <cmath>

namespace velmo::sizing {

using model::NoticeFlag;

namespace {

struct StandardOfCountry {
    int code;
    const char *name;
    bool model::lijst2::*flag;
};

constexpr StandardMenuItem standard_menu_rows[] = {
    {"PMNU_AREI", 11, &model::lijst2::is_AREI},         {"PMNU_BS7671", 1, &model::lijst2::is_BS7671},
    {"PMNU_IEC60364", 88, &model::lijst2::is_IEC60364}, {"PMNU_NFC15100", 3, &model::lijst2::is_NFC15100},
    {"PMNU_NEN1010", 0, &model::lijst2::is_NEN1010},   {"PMNU_OVE8101", 22, &model::lijst2::is_OVE8101},
    {"PMNU_VDE0100", 2, &model::lijst2::is_VDE0100},   {"PMNU_NEC", 99, &model::lijst2::is_NEC},
};

constexpr StandardOfCountry standards_by_code[] = {
    {0, "NEN 1010", &model::lijst2::is_NEN1010},    {1, "BS 7671", &model::lijst2::is_BS7671},
    {2, "VDE 0100", &model::lijst2::is_VDE0100},    {3, "NF C 15-100", &model::lijst2::is_NFC15100},
    {11, "AREI", &model::lijst2::is_AREI},          {22, "OVE E 8101", &model::lijst2::is_OVE8101},
    {88, "IEC 60364", &model::lijst2::is_IEC60364}, {99, "NEC (USA)", &model::lijst2::is_NEC},
};

constexpr double copper_resistivity_iec60228 = 0.0183;
constexpr double aluminium_resistivity_iec60228 = 0.0283;

std::function<void(int)> &land_menu()
{
    static std::function<void(int)> installed;
    return installed;
}

QString country_name(int code) { return services::omzetten_land_naar_omschrijving(code, services::taal, false); }

bool resistivity_differs(double a, double b) { return std::fabs(a - b) > 1e-9; }

} // namespace

void install_land_menu(std::function<void(int)> smnu_land_checked_instellen)
{
    land_menu() = std::move(smnu_land_checked_instellen);
}

void verwerk_alleen_volgens_E_norm(int code, model::lijst1 &base, model::lijst2 &zuded)
{
    const StandardOfCountry *standard = nullptr;
    for (const StandardOfCountry &s : standards_by_code)
        if (s.code == code)
            standard = &s;
    if (!standard)
        return;
    const QString name = QString::fromLatin1(standard->name);
    bool aan = !(zuded.*standard->flag);
    bool geannuleerd = false;

    if (aan) {
        model::toon_melding(NoticeFlag::getoond_normbeperkt_is_anderland_maarook_beperkt,
            services::catalogue_message(QStringLiteral("sizing.standard.settings_restricted"), {name}));

        if (model::program_state().advanced_version_advancedmode >= 2) {
            const int pressed = services::boodschap(
                services::catalogue_message(QStringLiteral("sizing.display_level.simpler_reset_hidden")));
            if (pressed == knop_2) {
                aan = false;
                geannuleerd = true;
            }
        }

        if (aan && code == 0)
            model::toon_melding(NoticeFlag::getoond_NEN1010_is_geenwet,
                services::catalogue_message(QStringLiteral("sizing.standard.nen1010_not_law")));
    }

    if (!aan && !geannuleerd) {
        int stored_language = 99;
        services::read_language_from_registry(stored_language);
        if (stored_language != code) {
            const QString current = country_name(services::land);
            const QString other = country_name(stored_language);
            if (services::toon_bericht(QStringLiteral("sizing.standard.country_still_set"), {current, other}) == knop_2)
                services::land = stored_language;
        }
    }

    services::land = code;
    if (land_menu())
        land_menu()(0);
    land_opslaan_inbestand_melden();

    if (aan && code != 1 && code != 99) {
        const services::Boodschap question =
            services::catalogue_message(QStringLiteral("sizing.load.lighting_or_other"), {}, QString(), services::soort_vraag, zuded.is_Enorm_is_verlichting ? 1 : 2);
        const int pressed = boodschap_met_helplus(question, knop_3, helpsleutel_velmou1(QStringLiteral("CbB_maxspanningsverlies")));
        if (pressed == knop_1) {
            zuded.is_Enorm_is_verlichting = true;
            if (zuded.dumax > 3)
                zuded.dumax = 3;
        } else if (pressed == knop_2) {
            zuded.is_Enorm_is_verlichting = false;
        }
    }

    model::ProgramState &state = model::program_state();
    if ((aan && (resistivity_differs(state.elektrische_weerstand_coeff_Cu, copper_resistivity_iec60228)
                 || resistivity_differs(state.elektrische_weerstand_coeff_Al, aluminium_resistivity_iec60228)))
        || !state.weerstandcorrigerenvooriec60228) {
        zuded.is_Enorm_incl_flexibel = true;
        state.elektrische_weerstand_coeff_Cu = copper_resistivity_iec60228;
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.resistivity.copper_to_iec60288")));
    }

    base.aanraak_veilig = aan && services::land == 11 ? 1 : 2;

    if (aan && zuded.naast_elkaar_ivmparallmeetellen >= 1
        && model::mag_tonen(NoticeFlag::getoond_naast_elkaar_ivmparallmeetellen)) {
        model::naast_elkaar_ivmparallmeetellen_instellenopdefault(zuded);
        const services::Boodschap info = services::catalogue_message(QStringLiteral("sizing.parallel.bunched_factor_adjusted"));
        if (boodschap_met_helplus(info, knop_3, helpsleutel_velmou1(QStringLiteral("CB_naast_elkaar_ivmparallmeetellen"))) == knop_2)
            model::niet_meer_tonen(NoticeFlag::getoond_naast_elkaar_ivmparallmeetellen);
    }

    engineering::eenvande_Enormen_clr_all(zuded, code);
    zuded.*standard->flag = aan;
}

void land_opslaan_inbestand_melden()
{
    const QString name = country_name(services::land);
    model::toon_melding(NoticeFlag::getoond_land_opslaan_inbestand_melden,
        services::catalogue_message(QStringLiteral("sizing.country.saved_with_calculation"), {name}));
}

void taal_opslaan_inbestand_melden()
{
    model::toon_melding(NoticeFlag::getoond_taal_opslaan_inbestand_melden,
        services::catalogue_message(QStringLiteral("sizing.language.saved_with_calculation")));
}

std::span<const StandardMenuItem> standard_menu_items() { return standard_menu_rows; }

} // namespace velmo::sizing
