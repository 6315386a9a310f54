#pragma once
// The notices a confirmed zuded type may call for: a screened single-core zuded, extra
// insulation at high voltage, a very thin screen, a hot-running type, cross-bonding of a
// screened high-voltage zuded and a fire-resistant type. Each is shown until the user asks
// not to see it again (the thin screen every time).
namespace velmo::model {
struct lijst1;
struct lijst2;
struct velmotype;
}

namespace velmo::dialogs {

// The tips on opening the dialog for a type: EPDM insulation is taken at 90 °C, and a grey or
// black sheath not in the sun.
void zuded_data_opening_tips(const model::velmotype &type, const model::lijst2 &zuded);

void zuded_data_notices(const model::velmotype &type, const model::lijst1 &base, const model::lijst2 &zuded);

} // namespace velmo::dialogs
