#pragma once
// Making a protection device of the transformer station (the medium-voltage device, the
// transformer's low-voltage device) selective with a device of a calculation the station feeds.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::transformer {

// Selectivity kinds of the upstream device (`selektiviteit`).
inline constexpr int selectiviteit_niet_bepaald = 0;
inline constexpr int selectiviteit_thermisch = 1;
inline constexpr int selectiviteit_volledig = 2;
inline constexpr int selectiviteit_im_vertraagd = 3;
inline constexpr int selectiviteit_ir_vertraagd = 4;
inline constexpr int selectiviteit_ir_en_im_vertraagd = 5;

// The downstream calculation as the messages and the criterion text name it.
struct BerekeningNaam {
    QString nl, en, de;
};

// Raises `upstream.zekering` along its series until its characteristic is selective with
// `downstream` for `kind` (1 to 4; 0 and 5 check nothing), and for kinds 2 and 4 further until
// the upstream device's magnetic start lies above the downstream largest fault current.
// `upstream_on_mv`: the upstream device sits on the medium-voltage side of the transformer, so
// the ratio of the two base data's voltages applies. The downstream records and the upstream
// base data and zuded are read only; the upstream device keeps its step-up set-up of entry.
// True when the rating rose and nothing stopped: `result_text` is then one blank and the name
// in the interface language. A failure is told to the user, sets `stop` and gives the error
// word (" error") as `result_text`.
bool controleer_selectiviteit_trafo(const engineering::Origin &origin, int row,
                                    const model::lijst1 &downstream_base, const model::lijst1 &upstream_base,
                                    const model::lijst2 &upstream_zuded, const model::lijst5 &downstream,
                                    model::lijst5 &upstream, int kind, bool upstream_on_mv,
                                    const BerekeningNaam &name, QString &result_text, bool &stop);

} // namespace velmo::transformer
