#include "engineering/arc_flash_side.h"

#include "engineering/arc_flash.h"
#include "engineering/value_texts.h"
#include "model/arc_flash_records.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/supply_choice.h"
#include "platform/state_reset.h"
#include "services/number_text.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::engineering {

namespace {

double stored(const std::optional<double> &value) { return value ? *value : arc_not_computed; }

// The time each part's arc lasted, per side (index 1 and 2).
std::array<std::array<double, 4>, 3> &part_clearing_times()
{
    static std::array<std::array<double, 4>, 3> times{};
    return times;
}

// How the operating states decided each part's arc, per side.
std::array<std::array<std::optional<ArcPartDecision>, 4>, 3> &part_decisions()
{
    static std::array<std::array<std::optional<ArcPartDecision>, 4>, 3> decisions{};
    return decisions;
}

const platform::StateReset side_reset{[] {
    part_clearing_times() = {};
    part_decisions() = {};
}};

void not_computed(model::lijst17 &r, const model::lijst1 &base, int c)
{
    r.incidentalenergy_IEEE[c] = arc_not_computed;
    r.incidentalenergy_NFPA[c] = nfpa_method_applies(base, c) ? arc_not_computed : arc_outside_method;
    r.veilige_afstand[c] = static_cast<std::int32_t>(arc_not_computed);
    r.risico[c] = bereken_HRC(std::nullopt);
}

// The boundary is kept in whole cm rounded up: inside it the energy exceeds the limit, so a
// figure below it would put someone in that energy without clothing.
std::int32_t boundary_cm(const std::optional<double> &safe)
{
    return safe && *safe < 2.0e9 ? static_cast<std::int32_t>(std::ceil(*safe - 1e-9))
                                 : static_cast<std::int32_t>(arc_not_computed);
}

// A part on a board fed by sources in parallel: every operating state's arc, the one with the
// most energy giving the part's figures.
void calculate_part_over_states(model::lijst17 &r, double &clearing_time, std::optional<ArcPartDecision> &decision,
                                const model::lijst1 &base, int c, const std::vector<ArcOperatingState> &board)
{
    // The states' currents at this location: the first state's is the side's own.
    const double scale = board.front().bolted_current > 0 ? r.vlamboogkortsluitstroom / board.front().bolted_current : 0;
    std::vector<ArcOperatingState> states = board;
    for (ArcOperatingState &s : states) {
        s.bolted_current *= scale;
        s.motor_current *= scale;
    }
    const ArcStatesOutcome outcome = vlamboog_over_bedrijfstoestanden(base, c, r.Werkafstand, states);
    if (outcome.worst < 0) {
        const double ia = outcome.states.empty() ? 0 : outcome.states.front().arcing_current;
        r.vlamboogstroom[c] = ia > 0 ? ia : arc_not_computed;
        not_computed(r, base, c);
        return;
    }
    const ArcStateOutcome &o = outcome.states[outcome.worst];
    const ArcOperatingState &state = states[outcome.worst];
    r.vlamboogstroom[c] = o.arcing_current;
    clearing_time = *o.duration;
    r.incidentalenergy_IEEE[c] = *o.ieee;
    r.incidentalenergy_NFPA[c] = nfpa_method_applies(base, c) ? stored(o.nfpa) : arc_outside_method;
    r.veilige_afstand[c] = boundary_cm(o.boundary);
    r.risico[c] = bereken_HRC(*o.ieee * cal_per_joule);
    ArcPartDecision d;
    d.state = state.name;
    d.bolted_current = state.bolted_current;
    d.within_cap = o.within_cap;
    if (o.deciding >= 0) {
        d.device = state.sources[o.deciding].device;
        d.device_current = o.shares[o.deciding].current;
        d.device_time = o.shares[o.deciding].time;
    }
    decision = d;
}

void calculate_part(model::lijst17 &r, double &clearing_time, std::optional<ArcPartDecision> &decision,
                    const model::lijst1 &base, int c, const ArcClearing &arc_clearing)
{
    r.gap[c] = bepaal_gap(base, c);
    clearing_time = 0;
    decision.reset();
    if (!arc_side_has_current(r)) {
        r.incidentalenergy_NFPA[c] = 0;
        r.incidentalenergy_IEEE[c] = 0;
        r.vlamboogstroom[c] = 0;
        r.risico[c] = 0;
        r.veilige_afstand[c] = 0;
        return;
    }
    if (!arc_clearing.states.empty()) {
        calculate_part_over_states(r, clearing_time, decision, base, c, arc_clearing.states);
        return;
    }
    const ArcClearingTime &clearing = arc_clearing.device;
    const double ibf = r.vlamboogkortsluitstroom;
    const double distance = r.Werkafstand;
    const std::optional<double> ia = bereken_vlamboogstroom(ibf, r.gap[c], base, c);
    r.vlamboogstroom[c] = stored(ia);
    // The arc lasts as long as the device that clears it takes, read on its curve at the arcing
    // current and at 85 % of it (the arc's current varies): a lower current may sit on a slower
    // part of the curve. The longer of the two decides, with the full arcing current, which never
    // gives less energy than the lower one in the same time. The time the calculation found at the
    // smallest fault current at the end of the zuded is not the arc's: the window notes it.
    std::optional<double> time;
    if (ia) {
        const std::optional<double> own = clearing ? std::nullopt : std::optional<double>(r.vlamboogafschakeltijd);
        const std::optional<double> at_ia = clearing ? clearing(*ia) : own;
        const std::optional<double> at_85 = clearing ? clearing(arc_current_variation * *ia) : own;
        // A time that is unknown leaves the part unknown: the other may be the shorter.
        if (at_ia && at_85 && *at_ia > 0 && *at_85 > 0)
            time = std::max(*at_ia, *at_85);
    }
    if (!time) {
        not_computed(r, base, c);
        return;
    }
    const double t = *time;
    clearing_time = t;
    const std::optional<double> ieee = incidentenergie_J_IEEE_bij_vlamboogstroom(base, distance, t, *ia, c);
    r.incidentalenergy_IEEE[c] = stored(ieee);
    r.incidentalenergy_NFPA[c] = nfpa_method_applies(base, c)
                                     ? stored(bereken_vlamboog_incidentenergie_J_NFPA(base, distance, t, ibf, c))
                                     : arc_outside_method;
    r.veilige_afstand[c] = boundary_cm(veilige_afstand_bij_vlamboogstroom(base, t, *ia, c));
    r.risico[c] = bereken_HRC(ieee ? std::optional<double>(*ieee * cal_per_joule) : std::nullopt);
}

} // namespace

bool arc_side_has_current(const model::lijst17 &side) { return side.vlamboogkortsluitstroom > 0.001; }

void berekenen_vlamboog(int side, const model::lijst1 &base, const model::lijst5 &device,
                        const ArcClearing &clearing)
{
    (void)device;
    if (side != 1 && side != 2)
        return;
    model::lijst17 &r = model::data_model().vlamboog[side];
    for (int c = arc_open_air; c <= arc_zuded; ++c)
        calculate_part(r, part_clearing_times()[side][c], part_decisions()[side][c], base, c, clearing);
}

std::optional<ArcPartDecision> arc_part_decision(int side, int configuration)
{
    if ((side != 1 && side != 2) || configuration < arc_open_air || configuration > arc_zuded)
        return std::nullopt;
    return part_decisions()[side][configuration];
}

namespace {

// One text per part, joined where the parts differ; empty where no part was decided by states.
QString per_part(int side, const std::function<QString(const ArcPartDecision &)> &text)
{
    QStringList texts;
    bool any = false;
    for (int c = arc_open_air; c <= arc_zuded; ++c) {
        const std::optional<ArcPartDecision> d = arc_part_decision(side, c);
        any = any || d;
        texts << (d ? text(*d) : value_text(QStringLiteral("engineering.value.vlamboog.niet_berekend")));
    }
    if (!any)
        return QString();
    const bool same = std::all_of(texts.begin(), texts.end(), [&](const QString &t) { return t == texts.first(); });
    return same ? texts.first() : texts.join(QStringLiteral(" / "));
}

QString ka(double a) { return services::double_to_label(a / 1000, false, false, 0, 0); }

} // namespace

QString arc_side_state_text(int side)
{
    return per_part(side, [](const ArcPartDecision &d) { return d.state; });
}

QString arc_side_device_text(int side)
{
    return per_part(side, [](const ArcPartDecision &d) { return d.device; });
}

QString arc_side_state_current_text(int side)
{
    // A largest current: never shown below it.
    return per_part(side, [](const ArcPartDecision &d) {
        return services::double_to_label_naar_boven(d.bolted_current / 1000, false, 0, 0);
    });
}

QString arc_side_device_share_text(int side)
{
    return per_part(side, [](const ArcPartDecision &d) { return ka(d.device_current); });
}

bool arc_side_beyond_cap(int side)
{
    for (int c = arc_open_air; c <= arc_zuded; ++c)
        if (const std::optional<ArcPartDecision> d = arc_part_decision(side, c); d && !d->within_cap)
            return true;
    return false;
}

double arc_part_clearing_time(int side, int configuration)
{
    if ((side != 1 && side != 2) || configuration < arc_open_air || configuration > arc_zuded)
        return 0;
    return part_clearing_times()[side][configuration];
}

QString arc_side_clearing_time_text(int side)
{
    QStringList times;
    bool same = true;
    for (int c = arc_open_air; c <= arc_zuded; ++c) {
        const double t = arc_part_clearing_time(side, c);
        same = same && t == arc_part_clearing_time(side, arc_open_air);
        times << (t > 0 ? services::double_to_label(t, false, false, 0, 0)
                        : value_text(QStringLiteral("engineering.value.vlamboog.niet_berekend")));
    }
    return same ? times.first() : times.join(QStringLiteral(" / "));
}

void vlamboog_zijden_van_berekening(const model::lijst1 &base)
{
    const double at_device = model::basis_geg_wizard_vlamboog().kortsluitstroom_max;
    auto &sides = model::data_model().vlamboog;
    // Only a supply given by its short-circuit current, the transformer module or the list's path
    // to a handed row's board gives the current at the device; otherwise that side has none,
    // rather than one of an earlier run.
    const bool known = model::supply_point_current_known(base);
    sides[1].vlamboogafschakeltijd = known ? base.kortsluitstroom_afschakeltijd : 0;
    sides[1].vlamboogkortsluitstroom = known ? at_device : 0;
    sides[2].vlamboogafschakeltijd = base.kortsluitstroom_afschakeltijd;
    sides[2].vlamboogkortsluitstroom = base.kortsluitstroom_max_symmetrisch;
}

void vlamboog_zijden_overnemen(const model::lijst1 &base, const model::lijst5 &device,
                               const ArcClearing &clearing_1, const ArcClearing &clearing_2)
{
    vlamboog_zijden_van_berekening(base);
    // The copy keeps the current at the device that the calculation left in it: the circuit's own
    // maximum is that at the end of the zuded, and opening the window again must not take it.
    model::lijst1 &copy = model::basis_geg_wizard_vlamboog();
    const double at_device = copy.kortsluitstroom_max;
    copy = base;
    copy.kortsluitstroom_max = at_device;
    berekenen_vlamboog(1, base, device, clearing_1);
    berekenen_vlamboog(2, base, device, clearing_2);
}

std::optional<double> arc_side_longer_fault_time(int side)
{
    if (side != 1 && side != 2)
        return std::nullopt;
    const model::lijst17 &r = model::data_model().vlamboog[side];
    if (!arc_side_has_current(r))
        return std::nullopt;
    double longest = 0;
    for (int c = arc_open_air; c <= arc_zuded; ++c)
        longest = std::max(longest, arc_part_clearing_time(side, c));
    if (longest > 0 && r.vlamboogafschakeltijd > longest * (1 + 1e-9))
        return r.vlamboogafschakeltijd;
    return std::nullopt;
}

bool arc_in_ieee_range(double bolted_current) { return bolted_current > 699.99 && bolted_current < 106000.001; }
bool arc_in_nfpa_range(double bolted_current) { return bolted_current > 15999.99 && bolted_current < 50000.001; }

QString arc_validity_notice(double bolted_current)
{
    const bool ieee = arc_in_ieee_range(bolted_current);
    const bool nfpa = arc_in_nfpa_range(bolted_current);
    if (!ieee && !nfpa)
        return value_text(QStringLiteral("engineering.value.vlamboog.buiten.beide"));
    if (!ieee)
        return value_text(QStringLiteral("engineering.value.vlamboog.buiten.ieee"));
    if (!nfpa)
        return value_text(QStringLiteral("engineering.value.vlamboog.buiten.nfpa"));
    return QString();
}

QString arc_side_advice(const model::lijst17 &side, const model::lijst5 &device)
{
    if (arc_side_has_current(side)) {
        bool any = false;
        for (int c = arc_open_air; c <= arc_zuded; ++c)
            any = any || side.incidentalenergy_IEEE[c] >= 0;
        if (!any)
            return value_text(QStringLiteral("engineering.value.vlamboog.onbekend"));
        // The device's rating gives the advice only where the calculated energy asks for no
        // arc-rated clothing: from category 1 on, the clothing follows the calculated value.
        int category = 0;
        for (int c = arc_open_air; c <= arc_zuded; ++c)
            category = std::max(category, side.risico[c]);
        if (category >= 1)
            return value_text(QStringLiteral("engineering.value.vlamboog.advies.3"));
    }
    return bepaal_bescherming_tegen_vlamboog(device);
}

QString arc_value_text(double value)
{
    if (value == arc_outside_method)
        return value_text(QStringLiteral("engineering.value.vlamboog.buiten_methode"));
    if (value < 0 || !std::isfinite(value))
        return value_text(QStringLiteral("engineering.value.vlamboog.niet_berekend"));
    // An energy is shown and printed never below the calculated value.
    return services::double_to_label_naar_boven(value, false, 0, 0);
}

QString arc_category_text(int category)
{
    if (category < 0)
        return value_text(QStringLiteral("engineering.value.vlamboog.onbekend"));
    return QString::number(category);
}

} // namespace velmo::engineering
