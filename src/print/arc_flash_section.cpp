#include "print/arc_flash_section.h"

#include "engineering/arc_flash_side.h"
#include "engineering/arc_flash_sources.h"
#include "engineering/circuit_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/value_texts.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "print/report_lines.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "sizing/device_characteristic.h"
#include "sizing/disconnection_time.h"
#include "sizing/let_through_energy.h"
#include "sizing/station_sources.h"
#include "sizing/station_states.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmo::print {

namespace {

constexpr int arc_column = 1;

const LanguageTexts arc_t_title{u"print.arc_flash_section.arc_t_title"};
const LanguageTexts arc_t_location_1{u"print.arc_flash_section.arc_t_location_1"};
const LanguageTexts arc_t_location_2{u"print.arc_flash_section.arc_t_location_2"};
const LanguageTexts arc_l_ik{u"print.arc_flash_section.arc_l_ik"};
const LanguageTexts arc_l_distance{u"print.arc_flash_section.arc_l_distance"};
const LanguageTexts arc_l_protection{u"print.arc_flash_section.arc_l_protection"};
const LanguageTexts arc_l_part{u"print.arc_flash_section.arc_l_part"};
const LanguageTexts arc_l_gap{u"print.arc_flash_section.arc_l_gap"};
const LanguageTexts arc_l_energy_both{u"print.arc_flash_section.arc_l_energy_both"};
const LanguageTexts arc_l_energy_nfpa{u"print.arc_flash_section.arc_l_energy_nfpa"};
const LanguageTexts arc_l_energy_ieee{u"print.arc_flash_section.arc_l_energy_ieee"};
const LanguageTexts arc_l_energy{u"print.arc_flash_section.arc_l_energy"};
const LanguageTexts arc_w_out_of_range{u"print.arc_flash_section.arc_w_out_of_range"};
const LanguageTexts arc_l_risk{u"print.arc_flash_section.arc_l_risk"};
const LanguageTexts arc_l_arc_current{u"print.arc_flash_section.arc_l_arc_current"};
const LanguageTexts arc_l_safe{u"print.arc_flash_section.arc_l_safe"};
const LanguageTexts arc_b_five{u"print.arc_flash_section.arc_b_five"};
const LanguageTexts arc_b_six{u"print.arc_flash_section.arc_b_six"};
const LanguageTexts arc_l_clearing_time{u"print.arc_flash_section.arc_l_clearing_time"};
const LanguageTexts arc_l_cleared_by{u"print.arc_flash_section.arc_l_cleared_by"};
const LanguageTexts arc_v_no_upstream{u"print.arc_flash_section.arc_v_no_upstream"};
const LanguageTexts arc_l_state{u"print.arc_flash_section.arc_l_state"};
const LanguageTexts arc_l_state_ik{u"print.arc_flash_section.arc_l_state_ik"};
const LanguageTexts arc_l_device_share{u"print.arc_flash_section.arc_l_device_share"};

const QString arc_u_ka = QStringLiteral("   [kA]");
const QString arc_u_energy = QStringLiteral("   [J/cm²]");

QString arc_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

// A location line: the standard 44-character label.
void arc_location_line(const LanguageTexts &labels, const QString &value, const QString &unit = QString())
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(arc_column, label.leftJustified(41) + QStringLiteral(":  ") + value.rightJustified(19) + unit);
}

// A line of an installation part: a 42-character label, so its value starts two columns left.
void arc_part_line(const QString &label, const QString &value, const QString &unit = QString())
{
    section_line(arc_column, label.leftJustified(41) + QStringLiteral(":") + value.rightJustified(19) + unit);
}

void arc_part_line(const LanguageTexts &labels, const QString &value, const QString &unit = QString())
{
    QString label;
    if (text_for_print_language(labels, label))
        arc_part_line(label, value, unit);
}

void arc_heading(const LanguageTexts &texts)
{
    QString text;
    if (text_for_print_language(texts, text))
        section_subtitle(arc_column, text);
}

bool arc_valid(double value) { return value >= 0; }

// The single zuded's own upstream protection, once the calculation has given it a rating.
bool eigen_voorbeveiliging_bekend()
{
    const model::lijst5 &v = model::data_model().schakeling_voorbev;
    return v.selektiviteit >= 1 && v.zekering > 0.0001;
}

// The upstream record does not decide the arc in front of the device where the station's
// incoming devices clear it.
bool eigen_voorbeveiliging_klaart(const model::lijst1 &base, const model::lijst5 &device)
{
    return !vlamboog_door_inkomende_bevlgng(base, device) && eigen_voorbeveiliging_bekend();
}

} // namespace

QString vlamboog_beveiliging_tekst(const model::lijst5 &device)
{
    const int language = services::taal;
    QString type;
    if (language >= 0 && language <= 5)
        type = model::veiligheidtypen()[device.veiligheidtype_volgnr].omschr[language].trimmed();
    const QString rating =
        device.zekering > 0.0001 ? services::punt_naar_komma(QString::number(device.zekering, 'g', 6)) + QStringLiteral(" A") : QString();
    return QStringList{type, rating}.join(QLatin1Char(' ')).trimmed();
}

namespace {

// A location line whose value may be too long for it: it then goes on the next line, under the
// values.
void arc_text_line(const QString &label, const QString &value)
{
    const QString head = label.leftJustified(41) + QStringLiteral(":  ");
    if (head.size() + std::max<qsizetype>(value.size(), 19) <= 78) {
        section_line(arc_column, head + value.rightJustified(19));
    } else {
        section_line(arc_column, head);
        section_line(arc_column, QString(44, QLatin1Char(' ')) + value);
    }
}

void arc_text_line(const LanguageTexts &labels, const QString &value)
{
    QString label;
    if (text_for_print_language(labels, label))
        arc_text_line(label, value);
}

// A text row with an argument, in the print language.
QString arc_text_with(QStringView key, const QString &argument)
{
    return services::taal >= 0 && services::taal <= 5 ? services::catalogue_text(key, services::taal, {argument}) : QString();
}

// The clearing time the window shows for the side and the device whose curve gives it: in front
// of the circuit's device the one upstream of it, at the end of the zuded the circuit's own.
void arc_clearing_lines(int side, const model::lijst1 &base, const model::lijst5 &device)
{
    arc_location_line(arc_l_clearing_time, engineering::arc_side_clearing_time_text(side), QStringLiteral("   [s]"));
    // On a busbar fed by sources in parallel: the operating state that gives the most energy,
    // its bolted current, and the device whose share of the arc ends it last.
    if (const QString state = engineering::arc_side_state_text(side); !state.isEmpty()) {
        arc_text_line(arc_l_state, state);
        arc_location_line(arc_l_state_ik, engineering::arc_side_state_current_text(side), arc_u_ka);
        const QString cap = services::double_to_label(engineering::arc_time_cap, false, false, 0, 0);
        const bool beyond = engineering::arc_side_beyond_cap(side);
        if (beyond)
            arc_text_line(arc_text_with(u"print.arc_flash_section.arc_l_still_feeding", cap),
                          engineering::arc_side_device_text(side));
        else
            arc_text_line(arc_l_cleared_by, engineering::arc_side_device_text(side));
        arc_location_line(arc_l_device_share, engineering::arc_side_device_share_text(side), arc_u_ka);
        if (beyond)
            section_line(arc_column, arc_text_with(u"print.arc_flash_section.arc_n_beyond_cap", cap));
        return;
    }
    const model::lijst5 *upstream = side == 1 ? vlamboog_voorliggende_beveiliging(base, device) : &device;
    QString by;
    if (upstream)
        by = vlamboog_beveiliging_tekst(*upstream);
    else
        text_for_print_language(arc_v_no_upstream, by);
    arc_text_line(arc_l_cleared_by, by);
}

void arc_print_energy(const model::lijst17 &r, int part)
{
    const double ik = r.vlamboogkortsluitstroom;
    const double ieee = r.incidentalenergy_IEEE[part];
    const double nfpa = r.incidentalenergy_NFPA[part];
    const bool in_ieee = engineering::arc_in_ieee_range(ik);
    const bool in_nfpa = engineering::arc_in_nfpa_range(ik) && arc_valid(nfpa);
    const auto energy = [](double value) { return engineering::arc_value_text(value); };
    if (in_ieee && in_nfpa)
        arc_part_line(arc_l_energy_both, energy(ieee) + QStringLiteral("/") + energy(nfpa), arc_u_energy);
    else if (in_nfpa)
        arc_part_line(arc_l_energy_nfpa, energy(nfpa), arc_u_energy);
    else if (in_ieee)
        arc_part_line(arc_l_energy_ieee, energy(ieee), arc_u_energy);
    else {
        QString word;
        text_for_print_language(arc_w_out_of_range, word);
        arc_part_line(arc_l_energy, word, arc_u_energy);
    }
}

void arc_vlamboogafdrukken(const model::lijst17 &r, int side, int part)
{
    QString header;
    if (text_for_print_language(arc_l_part, header))
        section_line(arc_column,
                     header + engineering::maak_string_van_vlambooginstallatiedeel_naar_tekst(part, services::taal) +
                         QStringLiteral(":"));
    arc_part_line(arc_l_gap, QString::number(r.gap[part]), QStringLiteral("   [mm]"));
    const double ieee = r.incidentalenergy_IEEE[part];
    if (ieee < 0) {
        // The energy could not be computed: say so, and that the class is unknown.
        arc_part_line(arc_l_energy, engineering::arc_value_text(ieee), arc_u_energy);
        arc_part_line(arc_l_risk, engineering::arc_category_text(engineering::arc_category_unknown), QStringLiteral("   -"));
        return;
    }
    if (ieee <= 0.001)
        return;
    arc_print_energy(r, part);
    arc_part_line(arc_l_risk, engineering::arc_category_text(r.risico[part]), QStringLiteral("   -"));
    const double ia = r.vlamboogstroom[part];
    arc_part_line(arc_l_arc_current, arc_valid(ia) ? arc_number(ia / 1000) : engineering::arc_value_text(ia), arc_u_ka);
    QString start;
    QString boundary;
    if (text_for_print_language(arc_l_safe, start) &&
        text_for_print_language(engineering::arc_part_clearing_time(side, part) > 0.10001 ? arc_b_five : arc_b_six,
                                boundary)) {
        const int safe = r.veilige_afstand[part];
        arc_part_line(start + boundary, safe >= 0 ? QString::number(safe) : engineering::arc_value_text(safe),
                  QStringLiteral("   [cm]"));
    }
}

} // namespace

engineering::ArcClearingTime vlamboog_afschakeltijd_van_beveiliging(const model::lijst1 &base,
                                                                    const model::lijst5 &device)
{
    // A switch or a terminal clears nothing itself: the side keeps the calculation's time.
    if (model::is_schakelaar_of_aansluitklem(device))
        return {};
    // One failure of the curve is reported once: the later look-ups of the same side give up.
    auto stop = std::make_shared<bool>(false);
    return [base, device, stop](double current) -> std::optional<double> {
        if (*stop || !(current > 0))
            return std::nullopt;
        // Nothing clears faster than the device's first time, nor than half a cycle.
        const double half_cycle = sizing::halve_periode(base);
        const double shortest = std::max(sizing::kortste_toegestane_tijd(device), half_cycle);
        // An arc the device does not clear within the hour is taken to last that hour.
        const double longest = std::max(3600.0, shortest * 2);
        // A device on a step-up's primary carries the arc's current over the ratio.
        const double ratio = engineering::overzet_naar_zuded(device);
        const double t = sizing::bereken_tijd_veiligheid(1, 0, QString(), device, base,
            {.current = current / ratio, .e1 = 77332, .e2 = 1, .right = true, .t_min = shortest, .t_max = longest},
            *stop);
        if (*stop || !(t > 0) || !std::isfinite(t))
            return std::nullopt;
        return t;
    };
}

bool vlamboog_door_inkomende_bevlgng(const model::lijst1 &base, const model::lijst5 &device)
{
    const model::ProgramState &ps = model::program_state();
    if (!ps.trafomodule_verbonden_afgaand || !model::fed_by_station(base))
        return false;
    return sizing::bevlgng_op_rail(device) || ps.afgaande_voorbev_is_trafo_beveiliging;
}

const model::lijst5 *vlamboog_voorliggende_beveiliging(const model::lijst1 &base, const model::lijst5 &device)
{
    // A device is known once the calculation has given it a rating.
    model::DataModel &m = model::data_model();
    if (eigen_voorbeveiliging_klaart(base, device))
        return &m.schakeling_voorbev;
    if (model::program_state().trafomodule_verbonden_afgaand && model::project_globals().trafoform_trafo_is_actief == 1
        && m.schakeling_trafo.zekering > 0.0001)
        return &m.schakeling_trafo;
    return nullptr;
}

namespace {

// An operating state of the station's busbar as the window, the report and the station's own
// lines name it.
QString arc_state_name(const engineering::ArcBoardState &b)
{
    return b.subtransient ? sizing::toestand_naam_subtransient(b.state, services::taal)
                          : sizing::toestand_naam(b.state, services::taal);
}

// A source of the busbar with the device between it and the busbar, by its record: its curve and
// its name with the source it serves.
engineering::ArcSourceInState arc_source_in_state(const model::lijst1 &base, const engineering::ArcBoardSource &source)
{
    using engineering::ArcSourceDevice;
    model::DataModel &m = model::data_model();
    const model::lijst5 *record = nullptr;
    QString of;
    switch (source.device) {
    case ArcSourceDevice::transformer:
        record = &m.schakeling_trafo;
        of = source.devices > 1 ? services::interface_text(u"print.arc_flash_section.source_transformer_each",
                                                           {QString::number(source.devices)})
                                : services::interface_text(u"print.arc_flash_section.source_transformers");
        break;
    case ArcSourceDevice::generator:
        if (source.slot >= 1 && source.slot <= model::max_generator)
            record = &m.schakeling_generator[source.slot];
        of = engineering::generatorset_tekst({source.slot});
        break;
    case ArcSourceDevice::generator_subdistributor:
        record = &m.schakeling_gensub;
        of = services::interface_text(u"print.arc_flash_section.source_generator_subdistributor");
        break;
    }
    engineering::ArcSourceInState in{.z = source.z, .devices = source.devices};
    // A device the run did not rate clears nothing known: its source feeds the arc on.
    if (record && record->zekering > 0.0001) {
        in.clearing = vlamboog_afschakeltijd_van_beveiliging(base, *record);
        in.device = vlamboog_beveiliging_tekst(*record) + QStringLiteral(" (") + of + QStringLiteral(")");
    } else {
        in.device = of;
    }
    return in;
}

} // namespace

std::vector<engineering::ArcOperatingState> vlamboog_bordtoestanden(const model::lijst1 &base,
                                                                    const model::lijst5 &device)
{
    // Off the busbar, the circuit's own upstream protection, where known, carries the whole arc.
    if (!model::program_state().trafomodule_verbonden_afgaand || eigen_voorbeveiliging_klaart(base, device))
        return {};
    const engineering::ArcBoardSources &board = engineering::station_vlamboog_bronnen();
    if (board.states.empty())
        return {};
    if (board.states.size() == 1 && board.states.front().sources.size() == 1 &&
        board.states.front().sources.front().devices == 1)
        return {};
    std::vector<engineering::ArcOperatingState> states;
    for (const engineering::ArcBoardState &b : board.states) {
        engineering::ArcOperatingState state{.name = arc_state_name(b), .bolted_current = b.bolted_current,
                                             .motor_current = b.motor_current};
        for (const engineering::ArcBoardSource &source : b.sources)
            state.sources.push_back(arc_source_in_state(base, source));
        states.push_back(std::move(state));
    }
    return states;
}

engineering::ArcClearing vlamboog_afschakeltijd_van_zijde(int side, const model::lijst1 &base,
                                                          const model::lijst5 &device)
{
    if (side == 2) {
        // The circuit's own motors feed an arc at its end directly (IEC 60909-0 3.8): the device
        // clears on the rest of the arcing current, in the share the bolted current holds.
        const engineering::ArcClearingTime own = vlamboog_afschakeltijd_van_beveiliging(base, device);
        const double ibf = base.kortsluitstroom_max_symmetrisch, motoren = base.kortsluitstroom_max_motoren;
        if (!own || !(motoren > 0) || !(ibf > motoren))
            return own;
        const double deel = (ibf - motoren) / ibf;
        return [own, deel](double current) { return own(deel * current); };
    }
    if (std::vector<engineering::ArcOperatingState> states = vlamboog_bordtoestanden(base, device); !states.empty()) {
        engineering::ArcClearing clearing;
        clearing.states = std::move(states);
        return clearing;
    }
    if (const model::lijst5 *upstream = vlamboog_voorliggende_beveiliging(base, device))
        return vlamboog_afschakeltijd_van_beveiliging(base, *upstream);
    // Only a device upstream clears an arc in front of the circuit's own: without one known, the
    // arc is taken to last the slower of what is known, the own device's curve and the time the
    // calculation found.
    const engineering::ArcClearingTime own = vlamboog_afschakeltijd_van_beveiliging(base, device);
    return [own](double current) -> std::optional<double> {
        const double found = model::data_model().vlamboog[1].vlamboogafschakeltijd;
        const std::optional<double> curve = own ? own(current) : std::nullopt;
        if (own && !curve)
            return std::nullopt;
        if (!(found > 0))
            return curve;
        return curve ? std::max(*curve, found) : found;
    };
}

void printen_vlamboogenergie(const engineering::Origin &origin, const model::lijst1 &base,
                             const model::lijst2 &zuded, const model::lijst5 &device)
{
    (void)origin.module;
    (void)origin.context;
    (void)origin.text;
    (void)zuded;
    auto &sides = model::data_model().vlamboog;
    if (!sides[1].printen || base.doeGeenKortsluitberekening)
        return;
    // The report prints this run's currents and clearing time, not those of the run in which
    // the arc-flash window was last opened.
    engineering::vlamboog_zijden_van_berekening(base);
    QString title;
    text_for_print_language(arc_t_title, title);
    section_title(arc_column, title);
    for (int side = 1; side <= 2; ++side) {
        if (side == 2)
            section_line(arc_column, QString());
        arc_heading(side == 1 ? arc_t_location_1 : arc_t_location_2);
        engineering::berekenen_vlamboog(side, base, device, vlamboog_afschakeltijd_van_zijde(side, base, device));
        const model::lijst17 &r = sides[side];
        // The bolted current is a largest current: never printed below it.
        arc_location_line(arc_l_ik, services::double_to_label_naar_boven(r.vlamboogkortsluitstroom / 1000, false, 0, 0), arc_u_ka);
        arc_location_line(arc_l_distance, QString::number(r.Werkafstand), QStringLiteral("   [cm]"));
        arc_location_line(arc_l_protection, engineering::arc_side_advice(r, device));
        if (engineering::arc_side_has_current(r))
            arc_clearing_lines(side, base, device);
        for (int part = 0; part <= 3; ++part)
            arc_vlamboogafdrukken(r, side, part);
    }
}

} // namespace velmo::print
