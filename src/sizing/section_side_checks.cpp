#include "sizing/section_side_checks.h"

#include "platform/user_interaction.h"
#include "engineering/circuit_kind.h"
#include "engineering/engine_message.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "services/help_reference.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

int doorsnede_juistminderdande_helft_incl_dec(int n, const model::lijst2 &zuded, const model::lijst5 &schakeling,
                                              int)
{
    int s = zuded.doorsnedenr;
    if (n != 1) {
        const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
        const int own = std::clamp(zuded.doorsnedenr, 1, model::max_size_nr);
        const double target = mm2[own] / n;
        int first = model::max_size_nr;
        for (int i = 1; i <= model::max_size_nr; ++i) {
            if (mm2[i] >= target) {
                first = i;
                break;
            }
        }
        s = first - 1;
    }
    const int minimum = engineering::is_instrument(schakeling) ? 1 : zuded.doorsnedemin_gekozen;
    return std::max(0, std::max(s, minimum) - 1);
}

void check_doorsnede_voordezekerheid(const model::lijst2 &zuded, int doorsnedenr, int parallel, QStringView naam_key)
{
    if (!(zuded.doorsnedenr < doorsnedenr && zuded.parallel < parallel))
        return;
    const QString naam = services::interface_text(naam_key);
    engineering::meld(
        engineering::kind_error, QString(),
        engineering::bericht_teksten(QStringLiteral("sizing.cross_section.not_raised"), {naam}));
}

void tonen_beter_beter_twee_trafosparallel_ivmrendement(int module)
{
    using model::NoticeFlag;
    const NoticeFlag flag = NoticeFlag::getoond_beter_twee_trafosparallel_ivmrendement;
    // A station that already runs transformers in parallel has taken the advice.
    if (model::data_model().rail.aantal_trafos >= 2)
        return;
    int teller = model::getoond(flag);
    if (teller == 99)
        return;
    ++teller;
    if (teller < 4) {
        model::zet_getoond(flag, teller);
        return;
    }
    model::zet_getoond(flag, teller - 1);
    QString spanning;
    if (module != 3)
        spanning = QStringLiteral("(") +
                   QString::number(std::nearbyint(model::data_model().basis_geg_MS.Unet / 1000.0), 'f', 0) +
                   QStringLiteral(" kV) ");
    for (;;) {
        const int knop = services::boodschap(services::catalogue_message(
            QStringLiteral("sizing.transformer.parallel_for_sustainability"), {spanning}, QString(), services::soort_tip, 1));
        if (knop == platform::ResultSecond) {
            model::zet_getoond(flag, 99);
            return;
        }
        model::zet_getoond(flag, 0);
        if (knop != platform::ResultThird)
            return;
        services::info_help_reset();
        services::infoHelp = QStringLiteral("general.trafo");
        services::load_help_text(Qt::Key_F1);
    }
}

double overzetverhouding_trafo()
{
    const model::DataModel &m = model::data_model();
    return m.basis_geg_trafo.Unet != 0 ? double(m.basis_geg_MS.Unet) / m.basis_geg_trafo.Unet : 0;
}

} // namespace velmo::sizing
