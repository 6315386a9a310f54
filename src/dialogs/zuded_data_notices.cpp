#include "dialogs/zuded_data_notices.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "sizing/questions_support.h"

#include <cmath>

namespace velmo::dialogs {

namespace {

// "niet meer tonen" first, "open help" second: the help opens and the notice comes back.
// A notice with OK, "niet meer tonen" and "open help", which opens the help and shows the
// notice again.
void notice_with_help(model::NoticeFlag flag, services::Boodschap b, const QString &help_key)
{
    if (!model::mag_tonen(flag))
        return;
    b.focus = 1;
    if (sizing::boodschap_met_helplus(b, platform::ResultThird, help_key) == platform::ResultSecond)
        model::zet_getoond(flag, 1);
}

// A notice whose button `dismiss` (1 or 2) asks not to show it again.
void notice_once(model::NoticeFlag flag, services::Boodschap b, int dismiss)
{
    if (!model::mag_tonen(flag))
        return;
    if (services::boodschap(b) == (dismiss == 1 ? platform::ResultFirst : platform::ResultSecond))
        model::zet_getoond(flag, 1);
}

bool is_screened(const model::lijst2 &zuded) { return zuded.afgeschermd >= 1; }

} // namespace

void zuded_data_notices(const model::velmotype &type, const model::lijst1 &base, const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    if (zuded.een_aderig && is_screened(zuded))
        notice_with_help(NoticeFlag::getoond_een_aderig_afwijkendedoorsnede_en_perdrie,
                         services::catalogue_message(QStringLiteral("dialogs.screen.single_core_section_differs")),
                         sizing::helpsleutel_velmou1(QStringLiteral("CbB_een_aderig")));
    if (zuded.isolatie_extra && zuded.is_awg == 0) {
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.zuded.high_voltage_sections_missing"));
        b.focus = 1;
        notice_once(NoticeFlag::getoond_nietalle_mm2_vanHSvelmos_bestaan, b, 2);
    }
    if (type.toepassing == 78)
        notice_with_help(NoticeFlag::getoond_busbar_gekozen,
                         services::catalogue_message(QStringLiteral("dialogs.busbar.cast_resin_types")),
                         QStringLiteral("general.busbar"));
    if (zuded.afgeschermd == 20 || zuded.afgeschermd == 30) {
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.screen.thin_screen_is_armour"));
        b.focus = 2;
        // "open help" opens the armour's help and ends the notice.
        if (services::boodschap(b) == platform::ResultSecond) {
            services::info_help_reset();
            services::infoHelp = sizing::helpsleutel_velmou1(QStringLiteral("CbB_gearmeerd"));
            services::load_help_text(Qt::Key_F1);
        }
    }
    if (type.velmomaxbedrijfstemp > 121) {
        const bool fahrenheit = !services::GradenCF_is_C;
        const QString value = fahrenheit ? QString::number(std::lround(services::CtoF(type.velmomaxbedrijfstemp))) + QStringLiteral(" °F")
                                         : QString::number(type.velmomaxbedrijfstemp) + QStringLiteral(" °C ");
        services::Boodschap b;
        b.kind = services::soort_tip;
        b.set_texts(QStringLiteral("dialogs.zuded.high_operating_temperature"), {value});
        b.focus = 2;
        notice_once(NoticeFlag::getoond_hogebedrijfstemperauur_vandegekozenvelmo, b, 2);
    }
    if (is_screened(zuded) && base.Unet > 2999)
        notice_with_help(NoticeFlag::getoond_editvelmogegevens_crossbondinginstellen,
                         services::catalogue_message(QStringLiteral("dialogs.screen.cross_bonding_applied")),
                         sizing::helpsleutel_velmou1(QStringLiteral("CB_MS_afgeschermd_nietcrossbonding")));
    if (type.functiebehoud == 1) {
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.zuded.fire_resistant_keep_preservation"));
        b.focus = 1;
        notice_once(NoticeFlag::getoond_gekozen_velmo_is_fb, b, 2);
    }
}

void zuded_data_opening_tips(const model::velmotype &type, const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    if (QString(type.isolatie_materiaal[0]).trimmed().toUpper() == QLatin1String("EPDM")) {
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.zuded.epdm_temperature"));
        b.focus = 2;
        notice_once(NoticeFlag::getoond_isolatie_is_epdm, b, 2);
    }
    const int colour = zuded.manteleigenschappen.mantelkleur;
    if (colour == 1 || colour == 3) {
        if (!model::mag_tonen(NoticeFlag::getoond_edit_velmogegevens_kleurnietindezon))
            return;
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.zuded.black_sheath_sun"));
        b.focus = 1;
        if (sizing::boodschap_met_helplus(b, platform::ResultThird, QStringLiteral("Edit_mantelparameters_al.CbB_mantelkleur")) ==
            platform::ResultSecond)
            model::zet_getoond(NoticeFlag::getoond_edit_velmogegevens_kleurnietindezon, 1);
    }
}

} // namespace velmo::dialogs
