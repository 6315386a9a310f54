#include "engineering/country_settings.h"

#include "engineering/engine_message.h"
#include "engineering/shared_settings.h"
#include "engineering/value_texts.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/size_series.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/unit_conversion.h"
#include "platform/user_interaction.h"


namespace velmo::engineering {

namespace {

std::function<void(const QString &)> &landinfo_opener()
{
    static std::function<void(const QString &)> opener;
    return opener;
}

// Every zuded record, with its route-2 twin, that follows the country.
template <class F>
void for_each_country_zuded(model::DataModel &m, F f)
{
    const auto both = [&](model::lijst2 &route1, model::lijst2 &route2) {
        f(route1);
        f(route2);
    };
    both(m.zlk_afgaand, m.zlk_afgaand_r2);
    both(m.zlk_afgaand_vorig, m.zlk_afgaand_vorig_r2);
    both(m.zlk_afgaand_prim_fo, m.zlk_afgaand_prim_fo_r2);
    both(m.zlk_afgaand_sec_fo, m.zlk_afgaand_sec_fo_r2);
    both(m.zlk_voorbev, m.zlk_voorbev_r2);
    both(m.zlk_MS, m.zlk_MS_r2);
    both(m.zlk_trafo, m.zlk_trafo_r2);
    for (int g = 1; g <= model::max_generator; ++g)
        both(m.zlk_generator[g], m.zlk_generator_r2[g]);
    both(m.zlk_gensub, m.zlk_gensub_r2);
    for (model::RowArray<model::lijst2> *rows :
         {&m.zlk_trunk, &m.zlk_trunk_r2, &m.zlk_branch, &m.zlk_branch_r2, &m.zlk_trunk_DC, &m.zlk_trunk_DC_r2,
          &m.zlk_branch_DC, &m.zlk_branch_DC_r2, &m.zlk_grid, &m.zlk_grid_r2})
        rows->for_each_row(f);
    both(m.zlk_supply, m.zlk_supply_r2);
    m.zlk_paramset.for_each_row(f);
    m.zlk_paramset_r2.for_each_row(f);
    both(m.zlk_pvarray1, m.zlk_pvarray1_r2);
    both(m.zlk_pvarray2, m.zlk_pvarray2_r2);
}

struct NationalStandard {
    bool model::lijst2::*flag;
    int country;
};

// The national standards and the country that owns each; IEC 60364 belongs to none.
constexpr NationalStandard national_standards[] = {
    {&model::lijst2::is_BS7671, 1},   {&model::lijst2::is_AREI, 11},   {&model::lijst2::is_OVE8101, 22},
    {&model::lijst2::is_NFC15100, 3}, {&model::lijst2::is_NEN1010, 0}, {&model::lijst2::is_VDE0100, 2},
    {&model::lijst2::is_NEC, 99},
};

bool has_national_restriction(const model::lijst2 &zuded)
{
    for (const NationalStandard &s : national_standards)
        if (zuded.*s.flag)
            return true;
    return zuded.is_IEC60364;
}

void notice_restriction_removed()
{
    services::Boodschap message;
    message.kind = kind_information;
    message.set_texts(QStringLiteral("engineering.country.standard_restriction_removed"));
    model::toon_melding(model::NoticeFlag::getoond_normbeperking_wordt_afgezet, message);
}

void notice_other_country()
{
    const MessageTexts texts = engineering::bericht_teksten(QStringLiteral("engineering.country.other_country_chosen"));
    for (;;) {
        const int pressed = meld(kind_information, QString(), texts,
                                 {QStringLiteral("OK"), QStringLiteral("Open info"), QStringLiteral("open help")});
        if (pressed == platform::ResultSecond) {
            toon_info_landtaal();
        } else if (pressed == platform::ResultThird) {
            services::info_help_reset();
            services::infoHelp = QStringLiteral("general.normen");
            services::load_help_text(Qt::Key_F1);
        } else {
            return;
        }
    }
}

} // namespace

void AWGmm2_zetten(int size_series)
{
    for_each_country_zuded(model::data_model(), [size_series](model::lijst2 &z) { z.is_awg = size_series; });
}

void NEN1010_AREI_afzetten_alsniet_NL_BE()
{
    const int country = services::land;
    for_each_country_zuded(model::data_model(), [country](model::lijst2 &z) {
        for (const NationalStandard &s : national_standards)
            if (s.country != country)
                z.*s.flag = false;
    });
}

void zet_land_afhankelijke_instellingen(bool notices)
{
    if (notices && has_national_restriction(model::data_model().zlk_afgaand))
        notice_restriction_removed();
    if (notices && model::mag_tonen(model::NoticeFlag::getoond_anderland_gekozen))
        notice_other_country();
    NEN1010_AREI_afzetten_alsniet_NL_BE();
    // The conventional overload time and factor of the I2 check follow the country where the
    // sizing engine reads them.
    const int country = services::land;
    zet_aanraak_veilig_op_true(country == 11);
    AWGmm2_zetten(country == 30 ? model::size_system_jpn : country == 99 ? model::size_system_AWG : model::size_system_mm2);
    services::GradenCF_is_C = country != 99;
}

void toon_info_landtaal()
{
    services::NotePad &pad = services::notitieblok1();
    pad.clear();
    const int language = services::taal;
    if (language >= 0 && language <= 2) {
        pad.set_regels(value_text(QStringLiteral("engineering.value.landinfo"), language).split(QLatin1Char('\n')));
    }
    if (landinfo_opener())
        landinfo_opener()(value_text(QStringLiteral("engineering.value.landinfo.titel")));
}

void set_landinfo_opener(std::function<void(const QString &title)> opener)
{
    landinfo_opener() = std::move(opener);
}

void bepaal_harmonischen_ivm_filters(model::lijst516 &c)
{
    c.fo_ingangsharmonischen = c.fo_ingangsharmonischen_default;
    if (c.fo_ingangsfilteraanwezig)
        c.fo_ingangsharmonischen = c.fo_ingangsharmonischen_metfilter;
    if (c.fo_ingangsactieffilteraanwezig)
        c.fo_ingangsharmonischen = c.fo_ingangsharmonischen_metactieffilter;
    if (c.fo_ingang12diodes)
        c.fo_ingangsharmonischen = c.fo_ingangsharmonischen_12pulsig;
    c.fo_uitgangsharmonischen = c.fo_uitgangsharmonischen_default;
    if (c.fo_uitgangsfilteraanwezig)
        c.fo_uitgangsharmonischen = c.fo_uitgangsharmonischen_metfilter;
}

} // namespace velmo::engineering
