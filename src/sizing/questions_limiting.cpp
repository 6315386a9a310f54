#include "sizing/questions_limiting.h"

#include "engineering/rating_series.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

using model::NoticeFlag;

namespace {

constexpr double smallest_limit = 5;
constexpr double estimated_limit = 20;

// A type row outside the table is taken as limiting, so that no note is shown about it.
bool type_is_limiting(const model::lijst5 &device)
{
    const int row = device.veiligheidtype_volgnr;
    if (row < 1 || row > model::max_veiligheidtypen)
        return true;
    return model::veiligheidtypen()[row].limiterend != 0;
}

// The user's own limit; an entry that is no number of at least 5 falls back to the estimate.
void ask_limit_value(model::lijst5 &device, const QString &device_word)
{
    services::WaardeOpvragen query = nieuwe_waardevraag(0, 5);
    query.cancel_shown = false;
    query.set_title(QStringLiteral("sizing.caption.adjust_limiting"), {device_word});
    query.help_key = QStringLiteral("CbB_limiterend");
    services::WaardeRij &row = query.rows[1];
    row.shown = true;
    row.set_left_label(QStringLiteral("sizing.caption.limiting_value"));
    row.set_right_label(QStringLiteral("sizing.caption.times_device_size"));
    row.items = {QStringLiteral(" 10"), QStringLiteral(" 12"), QStringLiteral(" 15"), QStringLiteral(" 17"),
                 QStringLiteral(" 20"), QStringLiteral(" 23"), QStringLiteral(" 25"), QStringLiteral(" 30")};
    row.text = services::double_to_label(device.limiterend_instelling, false, false, 0, 0);

    bool read_ok = false;
    const bool ok = services::do_vqmwaardeopvragen(query);
    if (ok) {
        const ReadNumber limit = lees_getal_uit_tekst(row.text);
        device.limiterend_instelling = limit.value;
        read_ok = limit.ok;
    }
    if (ok && read_ok && device.limiterend_instelling >= smallest_limit)
        return;

    const QString v = QString::number(device.limiterend_instelling, 'g', 15);
    const QString five = QStringLiteral("5");
    services::boodschap(services::catalogue_message(QStringLiteral("sizing.limiting.value_wrong"), {five, v}));
    device.limiterend = 1;
    device.limiterend_instelling = estimated_limit;
}

} // namespace

void ingestelde_CB_limiterend_opvragen(bool aangevinkt, model::lijst5 &device)
{
    if (!aangevinkt) {
        device.limiterend = 0;
        return;
    }
    model::toon_melding(NoticeFlag::getoond_verschillen_limitatie,
        services::catalogue_message(QStringLiteral("sizing.limiting.two_options")));

    const bool fuse = model::is_zekering(device);
    const QString word = services::automaatzekering(fuse, false);
    const services::Boodschap question =
        services::catalogue_message(QStringLiteral("sizing.limiting.let_through_program_or_own"), {word});
    const int mode = boodschap_met_helplus(question, knop_3, helpsleutel_velmou1(QStringLiteral("CbB_limiterend"))) == knop_2 ? 2 : 1;

    if (!type_is_limiting(device) && !fuse && model::mag_tonen(NoticeFlag::getoond_eenvoudigeautomaat_mogelijk_nietlimiterend))
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.limiting.type_probably_not_limiting")));

    if (mode == 1) {
        device.limiterend = 1;
        melden_limiterend_is_onnauwkeurig(device);
    } else {
        device.limiterend = 2;
        ask_limit_value(device, word);
    }
}

void melden_limiterend_is_onnauwkeurig(const model::lijst5 &device)
{
    if (device.limiterend != 1)
        return;
    model::toon_melding(NoticeFlag::getoond_melden_limiterend_is_onnauwkeurig,
        services::catalogue_message(QStringLiteral("sizing.limiting.calculation_inaccurate")));
}

bool doe_opvragen_CB_prcnt80_is_nvt(model::lijst5 &device)
{
    if (model::is_zekering(device))
        model::toon_melding(NoticeFlag::getoond_iec61439_en_zekering,
            services::catalogue_message(QStringLiteral("sizing.fuse.excluded_from_iec61439")));

    const double factor = device.prcnt80_is_nvt;
    const int focus = factor < 1.001 ? 1 : factor < 1.2501 ? 2 : factor < 1.37501 ? 3 : 0;
    const int pressed = services::boodschap(services::catalogue_message(QStringLiteral("sizing.switchgear.real_load_percent"),
                                                                        {}, QString(), services::soort_vraag, focus));
    device.prcnt80_is_nvt = pressed == knop_1 ? 1.0 : pressed == knop_2 ? 1.25 : 1.375;
    check_tegenelkaar_en_prcnt80(device);
    return device.prcnt80_is_nvt > 1.001;
}

void check_tegenelkaar_en_prcnt80(const model::lijst5 &device)
{
    if (device.prcnt80_is_nvt > 1.001 && device.automaten_tegen_elkaar)
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.panel_heating.counted_twice")));
}

} // namespace velmo::sizing
