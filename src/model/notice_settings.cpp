#include "model/notice_settings.h"

#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/settings_access.h"

namespace velmo::model {
namespace {

using services::keyname_registry_tbv_generalsettings;

struct Family {
    const char *setting;
    void (*switch_family)(bool);
    const char16_t *question;  // the catalogue's question whether the family stays hidden
};

const Family meldingen{"getoond_meldingen", tonen_getoond_meldingen_variabelen, u"model.notice_settings.question_remarks"};
const Family tips{"getoond_tips", tonen_getoond_tips_variabelen, u"model.notice_settings.question_tips"};

// Starts counted before the reminder is put.
constexpr int reminder_after = 20;

int apply_at_start(const Family &family)
{
    const QString &key = keyname_registry_tbv_generalsettings;
    const QString name = QString::fromLatin1(family.setting);
    int n = 0;
    if (services::exist_value_in_key_from_registry(key, name))
        n = services::read_from_registry(key, name).trimmed().toInt();   // not a number: 0
    else
        services::write_to_registry(key, name, QStringLiteral("0"));

    family.switch_family(n == 0);
    if (n < 1)
        return 0;
    ++n;
    if (n < reminder_after) {
        services::write_to_registry(key, name, QString::number(n));
        return 0;
    }

    const int answer = services::toon_bericht(family.question);
    if (answer == 1) {
        services::write_to_registry(key, name, QStringLiteral("1"));
    } else if (answer == 7) {
        family.switch_family(true);
        services::write_to_registry(key, name, QStringLiteral("0"));
    }
    return 1;
}

void remember(const Family &family, bool shown)
{
    services::write_to_registry(keyname_registry_tbv_generalsettings, QString::fromLatin1(family.setting),
                                shown ? QStringLiteral("0") : QStringLiteral("1"));
}

// A tip has been set aside; the later elements of the per-case tip and the estimate wizard's
// tip do not count.
bool any_tip_set()
{
    for (int i = 0; i < notice_flag_count(); ++i) {
        const NoticeFlag flag = notice_flag_at(i);
        const NoticeFlagInfo &info = notice_flag_info(flag);
        if (info.family != NoticeFamily::tip
            || flag == NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen)
            continue;
        const int elements = flag == NoticeFlag::getoond_aanbevolen_spanning_per_lenge ? 1 : info.elements;
        for (int e = 1; e <= elements; ++e)
            if (getoond(flag, e) != 0)
                return true;
    }
    return false;
}

}  // namespace

int instellen_tonen_meldingen() { return apply_at_start(meldingen); }
int instellen_tonen_tips() { return apply_at_start(tips); }

void bewaar_tonen_meldingen(bool shown) { remember(meldingen, shown); }
void bewaar_tonen_tips(bool shown) { remember(tips, shown); }

void vragen_tips_weer_tonen()
{
    if (!any_tip_set() || getoond(NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening) != 0)
        return;
    services::Boodschap question;
    question.kind = services::soort_vraag;
    question.focus = 2;
    question.set_texts(QStringLiteral("model.tips.show_again_for_other_calculation"));
    switch (services::boodschap(question)) {
    case 1:
        tonen_getoond_tips_variabelen(true);
        break;
    case 2:
        zet_getoond(NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
        break;
    default:
        break;
    }
}

}  // namespace velmo::model
