#include "sizing/let_through_rule.h"

#include "engineering/conductor_sections.h"
#include "engineering/engine_message.h"
#include "engineering/k_factor.h"
#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/section_side_checks.h"
#include "sizing/star_delta_cables.h"
#include "sizing/temperature_checks.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

// The protective conductor of the candidate, all parallel cables together, where it is smaller
// than Table 54.2 asks for the phase conductor (a third of the phase, a fixed size), with the k it
// is held to: such a conductor must itself hold the earth fault's I²t, while one of Table 54.2's
// size is deemed to. A core of another material than the phases (a construction of the user's
// own) has its own k, and Table 54.2's size grows by k1/k2 where its material withstands less.
// No section where there is none to check. A separate earth conductor beside the zuded shares the
// fault current in a ratio its size, which no input gives, would decide: the protective core is
// held to the whole current (IEC 60364-5-54 543.1.2 asks it of every protective conductor).
struct ProtectiveConductor {
    double section = 0;  // mm², all parallel cables together
    double k = 0;
};

ProtectiveConductor reduced_protective_conductor(const engineering::Origin &from, const model::lijst2 &zuded, int s,
                                                 int p, double k_phase)
{
    if (zuded.aarde < 1)
        return {};
    const int type_row = zuded.velmotype_volgnr;
    const model::velmotype &type = model::velmotypen()[type_row];
    const bool copper = engineering::is_koper(type_row);
    int count = p;
    bool error = false;
    const double pe = engineering::bepaal_aarde_doorsnede_bij_fasedoorsnede(from, zuded.aarde, type_row, s,
                                                                           zuded.aardevastedoorsnedenr, count, copper, error);
    count = engineering::aantal_beschermingsgeleiders(zuded, count);
    if (!(pe > 0))
        return {};
    const QString material = type.aarde_materiaal.text().trimmed().isEmpty() ? type.kern_materiaal.text()
                                                                              : type.aarde_materiaal.text();
    const double k_pe = engineering::tabel_43a_k(type, material, pe, toegestane_adertemp(zuded));
    const auto &sections = model::conductor_tables().sections.mm2awg;
    const double ratio = k_pe > 0 ? std::max(1.0, k_phase / k_pe) : 1.0;
    const double table_54_2 =
        (copper ? sections.aarde_thinnest_Cu_doorsnede : sections.aarde_thinnest_Al_doorsnede)[s] * p * ratio;
    const double total = pe * count;
    if (total < table_54_2 - 1e-9)
        return {total, k_pe};
    return {};
}

QString getal(double value) { return services::double_to_label(value, false, false, 0, 0); }
QString geheel(double value) { return QString::number(std::llround(value)); }

} // namespace

bool doorlaat_aan_begin(const model::lijst5 &device, const model::lijst1 &base, double far_end_max)
{
    return !model::is_zekering(device) || gepubliceerde_doorlaat_i2t(device, base, far_end_max).has_value();
}

double doorlaat_prospectief(const model::lijst5 &device, const model::lijst1 &base, double start_max, double far_end_max)
{
    return doorlaat_aan_begin(device, base, far_end_max) ? std::max(start_max, far_end_max) : far_end_max;
}

bool doorlaat_regel_houdt(const DoorlaatVraag &vraag, int s, int p, double prospective, double per_cable, DoorlaatToets &out)
{
    const auto &[from, zuded, device, base, t] = vraag;
    const model::velmotype &type = model::velmotypen()[zuded.velmotype_volgnr];
    const double area = model::conductor_tables().sizes.mm2AWG[s];
    const double k = engineering::tabel_43a_k(type, type.kern_materiaal.text(), area, toegestane_adertemp(zuded));
    const double k2s2 = k * k * area * area;
    // The parallel cables share the fault current; a star-delta motor's fault flows through one
    // cable of each pair, whose protective conductors both cables share.
    const int phases = fasegeleiders_in_fout(device, base, p);
    const double per_phase = phases == p ? per_cable : per_cable * p / phases;
    out.prospective = prospective;
    out.let_through = doorlaat_i2t(from.module, from.context, from.text, device, base, prospective, t);
    out.k = k;
    out.k2s2 = k2s2 * phases * phases;
    out.let_through_failed = out.let_through.i2t > out.k2s2;
    out.protective_failed_mm2 = 0;
    if (out.let_through_failed)
        return false;
    if (const ProtectiveConductor pe = reduced_protective_conductor(from, zuded, s, p, k); pe.section > 0) {
        const double pe_per_cable = pe.section / p;
        const double k2 = pe.k * pe.k;
        if (out.let_through.i2t > k2 * pe.section * pe.section) {
            out.protective_failed_mm2 = pe_per_cable;
            out.protective_mm2 = pe.section;
            out.protective_i2t = out.let_through.i2t;
            out.protective_k2s2 = k2 * pe.section * pe.section;
            return false;
        }
        if (t > 0.1 + 1e-9 && per_cable * per_cable * t > k2 * pe_per_cable * pe_per_cable) {
            out.protective_failed_mm2 = pe_per_cable;
            out.protective_mm2 = pe_per_cable;
            out.protective_i2t = per_cable * per_cable * t;
            out.protective_k2s2 = k2 * pe_per_cable * pe_per_cable;
            return false;
        }
    }
    if (t <= 0.1 + 1e-9)
        return true;
    return per_phase * per_phase * t <= k2s2;
}

bool kleinste_die_doorlaat_houdt(const DoorlaatVraag &vraag, int &s, int &p, const std::function<double(int, int)> &prospective,
                                 double smallest, DoorlaatToets &out, bool &stop)
{
    const model::lijst2 &zuded = vraag.zuded;
    const int s_max = std::clamp(zuded.doorsnedemax_gekozen, 1, 31);
    const int p_max = model::definition_globals().velmo_parallel_max;
    s = std::max(s, 1);
    p = std::max(p, 1);
    for (;;) {
        const double ik = prospective(s, p);
        if (stop)
            return false;
        if (doorlaat_regel_houdt(vraag, s, p, ik, smallest / p, out))
            return true;
        if (s < s_max) {
            ++s;
        } else if (p < p_max) {
            ++p;
            s = doorsnede_juistminderdande_helft_incl_dec(p, zuded, vraag.device, 0) + 1;
        } else {
            return false;
        }
    }
}

void meld_doorlaat_te_groot(const QString &origin, const model::lijst5 &device, int s, int p, const DoorlaatToets &toets)
{
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    const auto &names = model::veiligheidtypen()[std::clamp(device.veiligheidtype_volgnr, 1, 2000)].omschr;
    const QString rating = getal(device.zekering) + QStringLiteral(" A");
    const QString energy = geheel(toets.let_through.i2t), withstood = geheel(toets.k2s2);
    const QString ka = getal(toets.prospective / 1000), k = geheel(toets.k);
    const QString size = QString::number(p) + QStringLiteral(" x ") + getal(area[std::clamp(s, 1, 31)]);
    const QString time = getal(toets.let_through.tijd);
    engineering::meld(engineering::kind_error, origin,
                      engineering::bericht_teksten_per_taal(u"sizing.short_circuit_length.let_through_too_large", [&](int language) {
                          const QString source =
                              toets.let_through.gepubliceerd
                                  ? services::catalogue_text(u"sizing.let_through.published_value", language)
                                  : services::catalogue_text(u"sizing.let_through.not_published", language, {time});
                          return QStringList{rating, names[std::clamp(language, 0, 6)], energy, ka, source, size, k,
                                             withstood};
                      }));
}

} // namespace velmo::sizing
