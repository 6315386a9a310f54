// Every segment of a trunk hangs behind the one device at its feed, which clears a fault at any
// point of it: each segment must hold what that device lets through there (IEC 60364-4-43
// 434.5.2), by the rule every zuded's short-circuit step asks. The largest current is the one at
// the segment's start (for a fuse without a published let-through its far end's, as for any
// zuded); the smallest is the trunk end's, which every segment carries until the device clears it.
#include "trunk/trunk_run.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/catalogue.h"
#include "sizing/device_characteristic.h"
#include "sizing/let_through_energy.h"
#include "sizing/let_through_rule.h"
#include "sizing/short_circuit_context.h"
#include "sizing/short_circuit_currents.h"
#include "trunk/trunk_short_circuit.h"

#include <algorithm>

namespace velmo::trunk {

namespace {

// The largest current where segment w starts: at the feed for the first and a ring's closing one.
double grootste_aan_begin(const StamvelmoRun &run, int w, bool &stop)
{
    model::DataModel &m = model::data_model();
    lijst1 basis = m.basis_geg_trunk[run.v];
    if (w > 1 && w != 56)
        return kortsluitstroom_na_segment(run, w - 1, true, basis, stop);
    const lijst2 seg = segment_velmo(run, w);
    lijst5 &st = m.schakeling_trunk[run.v];
    sizing::KortsluitContext c{4, 41, QString(), basis, seg, seg, st};
    c.gekoppeld = model::program_state().trafomodule_verbonden_stamvelmo[run.v];
    const double ik = sizing::kortsluitstroom_aan_begin(c, true, st.tijd_magn_vanaf);
    if (c.stop)
        stop = true;
    return ik;
}

// The time in which the feed device clears the trunk end's smallest current: at most the allowed
// time the disconnection check held on. Where none held, the fault lasts as long as the device
// needs, whatever the touch voltage allows: it is followed for the 5 s of IEC 60364-4-43 434.5.2,
// or the user's longer short-circuit time.
double afschakeltijd_aan_eind(const StamvelmoRun &run, const lijst1 &BT, const lijst5 &ST, bool &stop)
{
    double langst = run.afschakeltijd_stamvelmo;
    if (run.afschakeling_niet_gehaald) {
        langst = std::max(5.0, ST.tijd_magn_vanaf);
        if (BT.kortsluitingmaglangerduren)
            langst = std::max(langst, double(BT.kortsluitingmaglangerduren_tijd));
    }
    const double halve_periode = sizing::halve_periode(BT);
    // A device on a step-up's primary carries the trunk's current over the ratio.
    const double overzet = engineering::overzet_naar_zuded(ST);
    return sizing::bereken_tijd_veiligheid(4, 41, QString(), ST, BT, {.current = BT.kortsluitstroom_min / overzet, .e1 = 77331,
        .e2 = 1, .right = true, .t_min = halve_periode, .t_max = std::max(langst, halve_periode)}, stop);
}

} // namespace

void segmenten_tegen_doorlaatenergie(StamvelmoRun &run, int p, bool &stop)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst1 &BT = m.basis_geg_trunk[run.v];
    lijst5 &ST = m.schakeling_trunk[run.v];
    if (stop || model::is_PV_kw(ST) || model::is_generator_kw(ST) || model::is_UPS_kw(ST) || BT.doeGeenKortsluitberekening
        || BT.kortsluitstroom_min <= 0)
        return;
    const int n = T.aantal_aftakkingen;
    auto &size = T.main_doorsnedenr[p];
    auto &par = T.main_parallel[p];
    ST.zekering = T.main_zekering;
    const double t = afschakeltijd_aan_eind(run, BT, ST, stop);
    // The let-through is looked up at the prospective current: the engine would lower it by a
    // current-limiting feed device.
    const int limiterend = ST.limiterend;
    ST.limiterend = 0;
    bool verhoogd = false;
    // A closed ring's closing segment with the others: it runs from the feed to point n.
    const int laatste = run.ring_gesloten && p == 1 ? 56 : n;
    for (int w = 1; w <= laatste && !stop; w = w == n ? 56 : w + 1) {
        if (T.main_lengte[w] <= 0.01)
            continue;
        const bool sluitstuk = w == 56;
        const double begin = grootste_aan_begin(run, w, stop);
        int s = size[w], q = par[w];
        sizing::DoorlaatToets toets;
        const lijst2 seg = segment_velmo(run, w);
        const auto prospectief = [&](int kandidaat_s, int kandidaat_p) {
            run.segment_doorsnedenr[w] = kandidaat_s;
            run.segment_parallel[w] = kandidaat_p;
            lijst1 basis = BT;
            const double eind = kortsluitstroom_na_segment(run, sluitstuk ? n : w, true, basis, stop);
            return sizing::doorlaat_prospectief(ST, BT, begin, eind);
        };
        const bool past = sizing::kleinste_die_doorlaat_houdt({{4, 410 + w, QString()}, seg, ST, BT, t}, s, q, prospectief,
                                                              BT.kortsluitstroom_min, toets, stop);
        if (stop)
            break;
        if (!past) {
            engineering::zet_voortgang_fout();
            sizing::meld_doorlaat_te_groot(engineering::maak_string_vanafmodule(4, 410 + w, QString()), ST, s, q, toets);
            stop = true;
            break;
        }
        if (s == size[w] && q == par[w]) {
            if (sluitstuk) {
                run.segment_doorsnedenr[w] = s;
                run.segment_parallel[w] = q;
            }
            continue;
        }
        size[w] = s;
        par[w] = q;
        if (sluitstuk) {
            // The closing segment carries no current of pass 1, whose drop is the trunk's: it
            // keeps the temperature and drop of the pass that sized it, its loops follow its size.
            run.segment_doorsnedenr[w] = s;
            run.segment_parallel[w] = q;
            T.main_kriterium_keuze[w] = services::interface_text(u"sizing.caption.short_circuit_length");
            ++run.aantal_kortsluitlengte;
            bewaar_segment_lussen(run, w, stop);
            verhoogd = true;
            continue;
        }
        // Raised: the segment's temperature, drop and loops follow its new size.
        BT.nom_stroom = T.main_stroom[w];
        const double du_was = T.main_du[w];
        bool f = false;
        const double du = segment_doorrekenen(run, w, s, q, f, stop);
        if (f) {
            stop = true;
            break;
        }
        run.du_stamvelmo += du - du_was;
        T.main_kriterium_keuze[w] = services::interface_text(u"sizing.caption.short_circuit_length");
        ++run.aantal_kortsluitlengte;
        bewaar_segment_lussen(run, w, stop);
        verhoogd = true;
    }
    ST.limiterend = limiterend;
    BT.nom_stroom = T.main_stroom[1];
    ST.zekering = T.main_zekering;
    if (verhoogd && !stop && !kortsluiting_en_afschakeling_aan_trunk_eind(run, stop))
        stop = true;
}

} // namespace velmo::trunk
