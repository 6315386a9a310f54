#include "sizing/check_group_conductor.h"

#include "engineering/conductor_resistivity.h"
#include "engineering/motor_starting.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

// The rows of the user-defined zuded types at the head of the type table.
constexpr int laatste_eigen_velmotype = 8;

} // namespace

bool check_smallest_section(CheckPassContext &c)
{
    if (c.K.doorsnedemin_gekozen < 1)
        c.K.doorsnedemin_gekozen = 1;
    return true;
}

bool check_control_cables(CheckPassContext &c)
{
    const model::lijst2 &k = c.K;
    if (c.module == 4)
        return true;
    const bool three_phase = c.B.fasen_is_3;
    if (k.stroomvoerendeaders <= (three_phase ? 3 : 2))
        return true;
    const QString n = three_phase ? QStringLiteral("3") : QStringLiteral("1");
    const CheckText line1 = check_text(QStringLiteral("sizing.conductor.multi_core_control"), {n});
    const model::NoticeFlag flag = k.een_aderig ? model::NoticeFlag::getoond_meer_aders_stuurstroomvelmo_enkeladerig
                                                : model::NoticeFlag::getoond_meer_aders_stuurstroomvelmo;
    if (!afwisselend_aan_de_beurt(flag))
        return true;
    services::Boodschap message;
    if (k.een_aderig) {
        message = check_bericht(services::soort_info, c.subject(), line1,
                                check_text(QStringLiteral("sizing.conductor.not_for_single_core")),
                                u"sizing.captions.Oh_niet_meer_tonen");
    } else {
        message = check_bericht(services::soort_info, c.subject(), line1, {}, u"sizing.captions.klopt_niet_meer_tonen");
    }
    message.focus = 1;
    if (services::boodschap(message) == knop_2)
        model::niet_meer_tonen(flag);
    return true;
}

bool check_type_size_limits(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    const auto &types = model::velmotypen();
    if (k.velmotype_volgnr >= 1 && k.velmotype_volgnr <= laatste_eigen_velmotype) {
        k.is_awg = 0;
        if (k.doorsnedemax_gekozen > types[k.velmotype_volgnr].doorsneden_max)
            k.doorsnedemax_gekozen = types[k.velmotype_volgnr].doorsneden_max;
    }
    const int count = model::conductor_tables().sizes.doorsneden_aantal;
    if (k.doorsnedemax_gekozen > count)
        k.doorsnedemax_gekozen = count;
    if (k.doorsnedemin_gekozen < 1)
        k.doorsnedemin_gekozen = 1;
    if (k.supergeleidend.is_supergeleidend) {
        k.legwijze = 7;
        k.configuratie = 5;
    }
    return true;
}

bool check_busbars(CheckPassContext &c)
{
    if (engineering::is_busbar(c.K))
        model::toon_melding(
            model::NoticeFlag::getoond_info_busbar_alsvelmotype_dan_parallel,
            services::catalogue_message(QStringLiteral("sizing.busbar.more_bars_per_phase")));
    return true;
}

bool check_magnetic_against_start(CheckPassContext &c)
{
    const model::NoticeFlag flag = model::NoticeFlag::getoond_magnetisch_nietgoedingesteld_voormotorstartstroom;
    if (!model::mag_tonen(flag) || !model::is_motor(c.S))
        return true;
    const double starting = engineering::motor_aanloopstroom(4063, c.S, c.B);
    if (!(c.S.magnetische_instelling * c.B.nom_stroom < starting))
        return true;
    const QString ia = services::double_to_label(starting, false, false, 0, 0);
    const QString setting = services::double_to_label(c.S.magnetische_instelling, false, false, 0, 0);
    model::toon_melding(
        flag, services::catalogue_message(QStringLiteral("sizing.breaker.magnetic_below_motor_start"), {ia, setting}));
    return true;
}

} // namespace velmo::sizing
