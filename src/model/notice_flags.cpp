#include "model/notice_flags.h"

#include "platform/state_reset.h"
#include "platform/worker_scope.h"
#include "services/boodschap.h"

#include <array>

namespace velmo::model {

bool meldingen_worden_getoond_in_deze_sessie = true;
bool tips_worden_getoond_in_deze_sessie = true;

namespace {

constexpr NoticeFlagInfo flag_table[] = {
#define VELMO_NOTICE_FLAG(name, family, elements, rule) \
    {#name, NoticeFamily::family, elements, NoticeRule::rule},
#include "model/notice_flag_list.h"
#undef VELMO_NOTICE_FLAG
};

constexpr int flag_count = int(std::size(flag_table));

// Where each flag's elements start in the value store; the last entry is the store's size.
constexpr std::array<int, flag_count + 1> offsets = [] {
    std::array<int, flag_count + 1> result{};
    for (int i = 0; i < flag_count; ++i)
        result[i + 1] = result[i] + flag_table[i].elements;
    return result;
}();

std::array<int, offsets[flag_count]> values{};

int *slot(NoticeFlag flag, int element)
{
    const int index = int(flag);
    if (index < 0 || index >= flag_count || element < 1 || element > flag_table[index].elements)
        return nullptr;
    return &values[offsets[index] + element - 1];
}

int suppressing_value(NoticeFlag flag)
{
    return notice_flag_info(flag).rule == NoticeRule::negenennegentig ? 99 : 1;
}

void set_family(NoticeFamily family, bool shown)
{
    for (int i = 0; i < flag_count; ++i) {
        const NoticeFlagInfo &info = flag_table[i];
        if (info.family != family)
            continue;
        int value = 0;
        if (!shown && info.rule != NoticeRule::altijd_nul)
            value = info.rule == NoticeRule::negenennegentig ? 99 : 1;
        for (int e = 0; e < info.elements; ++e)
            values[offsets[i] + e] = value;
    }
}

// The result of the button whose Dutch caption is "niet meer tonen", or 0.
int not_again_result(const services::Boodschap &message)
{
    static const int results[3] = {1, 7, 2};
    for (int b = 0; b < 3; ++b)
        if (services::silences_for_good(message.captions[b]))
            return results[b];
    return 0;
}

}  // namespace

int notice_flag_count() { return flag_count; }

NoticeFlag notice_flag_at(int index) { return NoticeFlag(index); }

const NoticeFlagInfo &notice_flag_info(NoticeFlag flag)
{
    const int index = int(flag);
    return flag_table[index >= 0 && index < flag_count ? index : 0];
}

std::optional<NoticeFlag> notice_flag_by_name(const QString &name)
{
    for (int i = 0; i < flag_count; ++i)
        if (name == QLatin1String(flag_table[i].name))
            return NoticeFlag(i);
    return std::nullopt;
}

int getoond(NoticeFlag flag, int element)
{
    const int *value = slot(flag, element);
    return value ? *value : 0;
}

void zet_getoond(NoticeFlag flag, int value, int element)
{
    // Work that may still be done again in order sets no flag; it is told it wanted to.
    if (platform::refuse_on_worker())
        return;
    if (int *target = slot(flag, element))
        *target = value;
}

bool mag_tonen(NoticeFlag flag, int element)
{
    const int value = getoond(flag, element);
    return notice_flag_info(flag).rule == NoticeRule::negenennegentig ? value != 99 : value == 0;
}

void niet_meer_tonen(NoticeFlag flag, int element) { zet_getoond(flag, suppressing_value(flag), element); }

int toon_melding(NoticeFlag flag, const services::Boodschap &message, int element)
{
    if (!mag_tonen(flag, element))
        return 0;
    const int pressed = services::boodschap(message);
    const int not_again = not_again_result(message);
    if (not_again != 0 && pressed == not_again)
        niet_meer_tonen(flag, element);
    return pressed;
}

void tonen_getoond_meldingen_variabelen(bool deze_sessie)
{
    meldingen_worden_getoond_in_deze_sessie = deze_sessie;
    set_family(NoticeFamily::melding, deze_sessie);
}

void tonen_getoond_tips_variabelen(bool deze_sessie)
{
    tips_worden_getoond_in_deze_sessie = deze_sessie;
    set_family(NoticeFamily::tip, deze_sessie);
}

void reset_notice_flags()
{
    values.fill(0);
    meldingen_worden_getoond_in_deze_sessie = true;
    tips_worden_getoond_in_deze_sessie = true;
}

namespace {
// As at program start.
const platform::StateReset notice_flags_reset([] {
    reset_notice_flags();
});
} // namespace

}  // namespace velmo::model
