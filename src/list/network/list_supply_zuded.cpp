// The sizing of a board's supply zuded: design current, device, the raise until selective
// towards the largest outgoing device, the user's step-up, overload data, the zuded through the
// engine, minimum sizes and breaking capacity.
#include "list/network/list_supply_zuded.h"

#include "engineering/electrical_formulas.h"
#include "engineering/message_origin.h"
#include "engineering/protection_texts.h"
#include "engineering/supply_topology.h"
#include "list/cells/list_cell_readers.h"
#include "list/cells/list_cells.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "list/run/list_calculation_state.h"
#include "list/run/list_zuded_run.h"
#include "list/network/supply_selectivity_texts.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/zuded_routes.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "sizing/breaking_capacity.h"
#include "sizing/conductor_temperature.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/impedance.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/selectivity.h"
#include "sizing/sizing_loop.h"
#include "sizing/station_sources.h"

#include <cmath>

namespace velmo::list {

namespace {

constexpr int module_netwerk = 5;
constexpr int context_voeding = 50;
constexpr int context_afgaand = 52;
constexpr double eps = 0.0001;
// Selectivity kinds of the supply device.
constexpr int selectief_volledig = 2;

// The supply device's characteristic points that the outgoing device's must stay below.
struct Punten {
    double m = 0, t = 0, t2 = 0, s200 = 0, i2 = 0;
};

class SupplySizing {
public:
    SupplySizing(int regel, int plaatscode, const sizing::ExtraImpedances &bron, WalkResults &afgaand, SupplyResult &uit,
                 const model::PlaceRecords &records, const QString &kastcode, bool &stop, const sizing::GekozenMaat &vanaf)
        : regel_(regel), plaatscode_(plaatscode), bron_(bron), a_(grootste_afgaand(afgaand)), uit_(uit),
          B(*records.basis_geg), K(*records.zlk), K2(*records.zlk_r2), S(*records.schakeling),
          S2(*records.schakeling_r2), kastcode_(kastcode), stop_(stop), vanaf_(vanaf)
    {
    }
    void run();

private:
    // The sizing's steps; false when the sizing ends.
    bool ontwerp_en_eerste_keuze();
    bool afgaand_apparaat(model::lijst5 &D);
    bool vergelijk_karakteristieken(const model::lijst5 &D);
    bool ophogen_tot_selectief();
    bool stapverhoging();
    bool overbelasting();
    bool doorsnede();
    void minimum_maten();
    void einde();

    int rang(const model::lijst5 &device, bool selectiviteit, bool tonen, int plaats);
    void op_rang(int &rank, int plaats) { sizing::zekering_op_rang(module_netwerk, context_voeding, naam_, rank, B, K, S, plaats, stop_); }
    double stroom_op(double t, int plaats, bool rechts = false);
    Punten punten(int plaats);
    enum class Toets { vooraf, ophogen, oordeel };
    bool niet_selectief(const Punten &p, Toets toets) const;
    QString type_naam() const;
    QString kast_tekst() const;
    void zoekwoord(const QString &woord);
    bool meld_fout1(int nummer);
    bool meld_fout2(int nummer, const QString &hint);

    int regel_, plaatscode_;
    const sizing::ExtraImpedances &bron_;
    GrootsteAfgaand a_;
    SupplyResult &uit_;
    model::lijst1 &B;
    model::lijst2 &K, &K2;
    model::lijst5 &S, &S2;
    QString kastcode_, naam_;
    bool &stop_;
    sizing::GekozenMaat vanaf_;
    int fuse_plus_gebruiker_ = 0, ontwerp_rang_ = 0;
    double zekering_voor_selectiviteit_ = 0;
    QString zekering_voor_selectiviteit_tekst_;
    bool selectief_ = true;
};

QString melding(QStringView key, const QStringList &arguments = {}) { return services::interface_text(key, arguments); }

int SupplySizing::rang(const model::lijst5 &device, bool selectiviteit, bool tonen, int plaats)
{
    model::lijst5 kopie = device;
    return sizing::bepaal_zekering_rang_nummer({module_netwerk, context_voeding, naam_}, device.veiligheidtype_volgnr,
                                               device.zekering, K, kopie, selectiviteit, tonen, plaats, stop_);
}

// The supply device may operate from the left side of its band on; the outgoing device's
// currents are the right side of theirs.
double SupplySizing::stroom_op(double t, int plaats, bool rechts)
{
    return sizing::bereken_ik_veiligheid(module_netwerk, context_voeding, naam_, S, B,
        {.t = t, .result_factor = S.stepup.overzet, .apply_factor = S.stepup.bevlgng_is_prim_op_stepup, .e1 = plaats,
         .e2 = 1, .left = !rechts, .right = rechts}, stop_);
}

Punten SupplySizing::punten(int plaats)
{
    Punten p;
    p.m = stroom_op(S.tijd_magn_vanaf, plaats);
    if (!stop_)
        p.t = stroom_op(S.tijd_thermisch_vanaf, plaats + 1);
    if (!stop_)
        p.t2 = stroom_op(2 * S.tijd_thermisch_vanaf, plaats + 2);
    if (!stop_)
        p.s200 = stroom_op(200, plaats + 3);
    if (!stop_)
        p.i2 = stroom_op(sizing::tijd_overbelasting_I2_tijd(), plaats + 4);
    return p;
}

// Whether an outgoing device's current reaches a point of the supply device: before the raise,
// while raising, and for the verdict, each with the margin ε on its own side.
bool SupplySizing::niet_selectief(const Punten &p, Toets toets) const
{
    // Full selectivity holds no short circuit above the supply device's instantaneous current, and
    // neither does a delayed long-time stage alone.
    const bool volledig = sizing::momentaan_begrenst_selectiviteit(S.selektiviteit);
    switch (toets) {
    case Toets::vooraf:
        return (volledig && !S.magnvertraagd && a_.kortsluitstroom_max >= p.m + eps) || a_.ik_thermisch >= p.t + eps
            || a_.ik_thermisch_2x >= p.t2 + eps || a_.ik_200s >= p.s200 + eps || a_.ik_I2_tijd >= p.i2 + eps;
    case Toets::ophogen:
        return (volledig && p.m - eps < a_.kortsluitstroom_max) || p.t - eps < a_.ik_thermisch
            || p.t2 - eps < a_.ik_thermisch_2x || p.s200 - eps < a_.ik_200s || p.i2 - eps < a_.ik_I2_tijd;
    case Toets::oordeel:
        break;
    }
    return (volledig && p.m + eps <= a_.kortsluitstroom_max) || p.t + eps <= a_.ik_thermisch
        || p.t2 + eps <= a_.ik_thermisch_2x || p.s200 + eps <= a_.ik_200s || p.i2 + eps <= a_.ik_I2_tijd;
}

QString SupplySizing::type_naam() const
{
    const int nr = S.veiligheidtype_volgnr;
    if (nr < 1 || nr > model::max_veiligheidtypen)
        return QString();
    return model::veiligheidtypen()[nr].omschr[std::clamp(services::taal, 0, 6)];
}

QString SupplySizing::kast_tekst() const
{
    return kastcode_.isEmpty() ? QString() : QStringLiteral("(") + kastcode_ + QLatin1Char(')');
}

void SupplySizing::zoekwoord(const QString &woord)
{
    services::aantal_opgegeven_zoek_woorden = 1;
    services::opgegeven_zoek_woorden[1] = woord;
}

QString rij_tag(int regel) { return regel >= 1 ? ListCells().text(regel, kolom::tag) : QString(); }

// A device size outside its range: the message with the current, type and the size needed.
bool SupplySizing::meld_fout1(int nummer)
{
    if (!stop_)
        return false;
    services::icontaskbar_foutstand();
    meld("list.supply.fout_bereik",
         {QString::number(nummer), kast_tekst(), services::double_to_label(B.nom_stroom, true, false, 0, 0), type_naam(),
          services::double_to_label(S.zekering, true, false, 0, 0), QString()});
    zoekwoord(rij_tag(regel_));
    return true;
}

bool SupplySizing::meld_fout2(int nummer, const QString &hint)
{
    if (!stop_)
        return false;
    services::icontaskbar_foutstand();
    meld("list.supply.fout_bereik",
         {QString::number(nummer), kast_tekst(), services::double_to_label(B.nom_stroom, true, false, 0, 0), type_naam(),
          services::double_to_label(S.zekering, true, false, 0, 0), hint});
    zoekwoord(rij_tag(regel_));
    return true;
}

bool SupplySizing::ontwerp_en_eerste_keuze()
{
    B.nom_stroom = engineering::bereken_stroom_uit_kW_basis_geg(module_netwerk, 504, naam_, B, 82929);
    if (a_.nom_stroom > B.nom_stroom)
        B.nom_stroom = a_.nom_stroom;
    sizing::bepaal_zekering({module_netwerk, context_voeding, naam_}, false, B.nom_stroom, S, B, K, S.stepup.overzet,
                            S.stepup.bevlgng_is_prim_op_stepup, stop_);
    ontwerp_rang_ = rang(S, false, true, 17322);
    // The device for the larger of the design current and the largest outgoing rating.
    double i = B.nom_stroom - 0.0001;
    if (S.selektiviteit >= 1 && a_.zekering > B.nom_stroom)
        i = a_.zekering;
    sizing::bepaal_zekering({module_netwerk, context_voeding, naam_}, false, i, S, B, K, S.stepup.overzet,
                            S.stepup.bevlgng_is_prim_op_stepup, stop_);
    if (stop_) {
        services::icontaskbar_foutstand();
        uit_.fout_tekst = melding(u"list.supply.fout_7989_tekst", {kast_tekst(), services::double_to_label(B.nom_stroom, true, false, 0, 0), type_naam()});
        meld("list.supply.fout_7989", {kast_tekst(), services::double_to_label(B.nom_stroom, true, false, 0, 0), type_naam(),
                                       model::is_zekering(S) ? melding(u"list.supply.hint_zekering") : QString()});
        zoekwoord(rij_tag(regel_));
        return false;
    }
    zekering_voor_selectiviteit_ = S.zekering;
    zekering_voor_selectiviteit_tekst_ = services::double_to_label(S.zekering, true, false, 0, 0);
    return !meld_fout1(7990);
}

bool SupplySizing::afgaand_apparaat(model::lijst5 &D)
{
    D = S;
    D.zekering = a_.zekering;
    D.veiligheidtype_volgnr = a_.veiligheidtype_volgnr;
    D.fuse_plus = a_.fuse_plus;
    D.magnetische_instelling = a_.magnetische_instelling;
    D.th_bev = a_.th_bev;
    const bool d_ok = model::check_veiligheidtype_volgnr(module_netwerk, D.veiligheidtype_volgnr, naam_, D, 90323, plaatscode_);
    const bool s_ok = model::check_veiligheidtype_volgnr(module_netwerk, S.veiligheidtype_volgnr, naam_, S, 90324, plaatscode_);
    if (!d_ok || !s_ok) {
        services::icontaskbar_foutstand();
        meld("list.supply.berekening_gestopt");
        list_run_state().stop_direct = true;
        stop_ = true;
        return false;
    }
    // The outgoing device on a size of its own range (a single-phase rating seen from three phases).
    const int soort = model::veiligheidtypen()[D.veiligheidtype_volgnr].soort;
    int rank = sizing::bepaal_zekering_rang_nummer({module_netwerk, context_afgaand, naam_}, D.veiligheidtype_volgnr,
                                                   D.zekering, K, D, true, soort != 1, 17215, stop_);
    D.zekering = model::haal_zekering_uit_range(rank, D);
    if (std::abs(D.zekering - a_.zekering) > 0.001)
        model::toon_melding(model::NoticeFlag::getoond_grootste_zekering_isgewijzigd_fusesoort1,
                            services::catalogue_message(u"list.supply.zekering_opgehoogd", {},
                                                        engineering::maak_string_vanafmodule(module_netwerk, 51, naam_)));
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_netwerk, context_afgaand, naam_}, rank,
                                                                    0.001, B, K, D, 10051, stop_);
    return true;
}

bool SupplySizing::vergelijk_karakteristieken(const model::lijst5 &D)
{
    const int aantal = model::haal_beveiliging_aantal_uit_range(S);
    bool einde_bereik = false;
    do {
        selectief_ = sizing::controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(
            {module_netwerk, context_voeding, naam_}, D, S, B, B,
            {.kind = S.selektiviteit, .ratio = S.stepup.overzet, .error_number = 4231}, stop_);
        if (!selectief_ && !stop_) {
            int rank = rang(S, true, true, 17323);
            if (rank < aantal) {
                ++rank;
                op_rang(rank, 17331);
            } else {
                einde_bereik = true;
            }
        }
        int rank = rang(S, true, true, 17325);
        sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_netwerk, context_voeding, naam_}, rank,
                                                                        0.001, B, K, S, 17332, stop_);
    } while (!selectief_ && !einde_bereik && !stop_);
    if (stop_)
        return false;
    if (!selectief_) {
        services::icontaskbar_foutstand();
        meld("list.supply.selectiviteit_onmogelijk",
             {kastcode_, services::double_to_label(S.zekering, true, false, 0, 0), type_naam()});
    }
    return true;
}

bool SupplySizing::ophogen_tot_selectief()
{
    Punten p = punten(58760);
    if (meld_fout1(7991))
        return false;
    int rank = rang(S, true, true, 17324);
    if (meld_fout1(7992))
        return false;
    const int aantal = model::haal_beveiliging_aantal_uit_range(S);
    if (niet_selectief(p, Toets::vooraf)) {
        while (rank < aantal && !stop_) {
            // The next size of the range, for a fuse series of several makes one its file offers;
            // a fuse of one make takes the range's size too, or the search would not move.
            ++rank;
            op_rang(rank, 10052);
            p = punten(58765);
            if (!niet_selectief(p, Toets::ophogen))
                break;
        }
    }
    const QString hint = S.selektiviteit == selectief_volledig ? melding(u"list.supply.hint_volledig", {kast_tekst()}) : QString();
    if (meld_fout2(7993, hint))
        return false;
    if (stop_ || niet_selectief(p, Toets::oordeel))
        uit_.selectiviteit_tekst = melding(u"list.supply.overflow_selectiviteit") + kast_tekst();
    else
        uit_.selectiviteit_tekst = melding(supply_selectivity_texts.key(std::clamp(S.selektiviteit, 1, 5)));
    return true;
}

bool SupplySizing::stapverhoging()
{
    const int plus = fuse_plus_gebruiker_;
    const bool met_selectiviteit = S.selektiviteit >= 1;
    if (plus >= 1 && plus != 8 && plus != 9) {
        model::lijst5 T = S;
        sizing::bepaal_zekering({module_netwerk, context_voeding, naam_}, false, B.nom_stroom, T, B, K,
                                S.stepup.overzet, S.stepup.bevlgng_is_prim_op_stepup, stop_);
        const int verschil = rang(S, met_selectiviteit, true, 17325) - rang(T, met_selectiviteit, true, 17326);
        if (verschil >= 0) {
            S.fuse_plus = verschil + plus;
            if (meld_fout2(7994, QString()))
                return false;
            sizing::bepaal_zekering({module_netwerk, context_voeding, naam_}, false, B.nom_stroom, S, B, K,
                                    S.stepup.overzet, S.stepup.bevlgng_is_prim_op_stepup, stop_);
        }
    }
    // The make's fuse series rule on the rating's own rank: the step count is no position.
    int rank = rang(S, false, true, 17327);
    const int stappen = rank - ontwerp_rang_;
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_netwerk, context_voeding, naam_}, rank,
                                                                    0.001, B, K, S, 17333, stop_);
    S.fuse_plus = stappen;
    // The step-ups 106, 110 and 116 ask for at least 6, 10 and 16 A.
    const struct {
        int plus;
        double grens, minimum;
        int plaats;
    } minima[] = {{106, 5.999, 6, 17328}, {110, 9.999, 10, 17329}, {116, 15.9999, 16, 17334}};
    for (const auto &m : minima)
        if (plus == m.plus && S.zekering < m.grens) {
            S.zekering = m.minimum;
            rang(S, met_selectiviteit, true, m.plaats);
        }
    return true;
}

bool SupplySizing::overbelasting()
{
    uit_.voeding_ik_thermisch = stroom_op(S.tijd_thermisch_vanaf, 76800);
    uit_.voeding_ik_thermisch_2x = stroom_op(2 * S.tijd_thermisch_vanaf, 76800);
    uit_.voeding_ik_200s = stroom_op(200, 76801);
    uit_.voeding_ik_I2_tijd = stroom_op(sizing::tijd_overbelasting_I2_tijd(), 76801);
    // A failed look-up of these four points is not the sizing's failure.
    stop_ = false;
    uit_.fout_tekst.clear();
    S.I2_div_145 = sizing::bepaal_I2_div_145(module_netwerk, context_voeding, naam_, K, S, B, 33802, stop_);
    if (!stop_)
        S.I2 = sizing::bereken_ik_veiligheid(module_netwerk, context_voeding, naam_, S, B,
            {.t = sizing::tijd_overbelasting_I2_tijd(S), .th_index = S.th_bev, .thermal_shift = true,
             .result_factor = S.stepup.overzet, .apply_factor = S.stepup.bevlgng_is_prim_op_stepup, .e1 = 20011,
             .e2 = 1, .right = true}, stop_);
    if (!stop_)
        return true;
    services::icontaskbar_foutstand();
    uit_.fout_tekst = melding(u"list.supply.fout_iz", {kast_tekst()});
    meld("list.supply.fout_iz", {kast_tekst()});
    zoekwoord(kastcode_);
    return false;
}

bool SupplySizing::doorsnede()
{
    model::kopieer_zlk_naar_zlk_r2(K, K2);
    sizing::bepaal_52_53_du({.origin = {module_netwerk, context_voeding, kastcode_}, .extra = bron_,
                             .coupled = model::program_state().trafomodule_verbonden_netwerk, .gekozen = vanaf_},
                            B, K, K2, S, S2, stop_);
    if (!stop_)
        return true;
    services::icontaskbar_foutstand();
    const model::ProgramState &ps = model::program_state();
    const QString hint = ps.trafomodule_verbonden_netwerk && model::project_globals().trafoform_MS_is_actief == 1
        ? melding(u"list.supply.hint_middenspanning") + QLatin1Char('\r') : QString();
    const QString rij = regel_ >= 1 ? QString::number(regel_) : melding(u"list.supply.hoofdvoedingsvelmo");
    const QString tag = regel_ >= 1 ? melding(u"list.supply.tag_deel", {rij_tag(regel_)}) : QString();
    const QString criterium = K.kriteriumgrens.s_keuze;
    meld("list.supply.niet_berekend",
         {criterium, rij, tag, engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(S, 0), hint});
    zoekwoord(kastcode_);
    uit_.fout_tekst = melding(u"list.supply.fout_criterium", {criterium});
    const QString zekering = services::double_to_label_opgegeven_nauwkeurig(S.zekering, S.zekering > 10 ? 0 : 1, 0);
    const QString vooraf = std::abs(zekering_voor_selectiviteit_ - S.zekering) > 0.01
        ? melding(u"list.supply.voor_selectiviteit", {zekering_voor_selectiviteit_tekst_}) : QString();
    meld("list.supply.te_groot", {zekering, kastcode_, vooraf});
    zoekwoord(kastcode_);
    return false;
}

void SupplySizing::minimum_maten()
{
    if (K.doorsnedenr < K.doorsnedemin_gekozen)
        K.doorsnedenr = K.doorsnedemin_gekozen;
    bool gewijzigd = false;
    if (model::program_state().voedingsvelmominimaalzogrootalsafgaandevelmo) {
        if (K.parallel == a_.parallel && K.doorsnedenr < a_.doorsnedenr) {
            K.doorsnedenr = a_.doorsnedenr;
            gewijzigd = true;
        }
        if (K.parallel < a_.parallel) {
            K.parallel = a_.parallel;
            K.doorsnedenr = a_.doorsnedenr;
            gewijzigd = true;
        }
        if (a_.zekering > S.zekering)
            S.zekering = a_.zekering;
    }
    // Never smaller than the largest supply zuded of a board of the same name further down.
    int nr = 1, parallel = 1;
    if (doorsnede_in_afgaand_overnemen_uit_onderliggende_mains(kastcode_, nr, parallel)) {
        if (K.parallel == parallel && nr != 1 && nr > K.doorsnedenr) {
            K.doorsnedenr = nr;
            gewijzigd = true;
        }
        if (K.parallel < parallel) {
            K.parallel = parallel;
            K.doorsnedenr = nr;
            gewijzigd = true;
        }
    }
    if (gewijzigd) {
        double buitenkant = K.zlk_buitenkanttemp;
        const int temp = sizing::bepaal_ader_temp(module_netwerk, context_voeding, naam_, K, S, B,
            {.size = K.doorsnedenr, .parallel = K.parallel, .current = B.nom_stroom, .code1 = 22359, .code2 = 50010},
            buitenkant, stop_);
        K.zlk_buitenkanttemp = buitenkant;
        double xc = 0, verlies = 0;
        sizing::bepaal_impedantie({module_netwerk, context_voeding, QStringLiteral("u11")}, 0, K, B,
            {.size = K.doorsnedenr, .parallel = K.parallel, .length = K.lengte, .temperature = double(temp),
             .error_number = 19776}, {K.zlk_R, K.zlk_XL, xc, verlies}, stop_);
    }
    if (model::program_state().trafomodule_verbonden_netwerk && !B.doeGeenKortsluitberekening) {
        // The largest current at the device is taken on the upstream impedances of the largest
        // case (the station's sources together, the network at its largest power). Those of the
        // smallest case hold the network at its least power, and for a phase-to-earth smallest
        // fault half the station's earth loop: as a three-phase source that gave 41 kA behind a
        // 29.8 kA busbar, and 21.9 kA with the smallest fault three-phase.
        double lus_r = 0, lus_x = 0;
        S.kortsluitvastheid_automaat = sizing::bereken_benodigde_kortsluitvastheid_automaat(
            module_netwerk, context_voeding,
            {.r_extra = bron_.r_max, .x_extra = bron_.x_max, .contact_en_automaat = true}, lus_r, lus_x, B.nom_stroom,
            {B, K, S, sizing::motoren_van_kring(B, S, bron_)}, true, 33319);
        // The station's limiting transformer device, on the transformers' share alone.
        if (sizing::trafobeveiliging_limiteert())
            sizing::door_trafobeveiliging_begrensd(module_netwerk, 0, naam_, true, S.kortsluitvastheid_automaat);
        // The main supply zuded's device sits on the station's busbar when nothing lies in front
        // of it: it must break what a fault there draws, the sum of the sources' partial currents,
        // which lies above the current through their impedances in parallel.
        if (regel_ < 1 && sizing::bevlgng_op_rail(S))
            S.kortsluitvastheid_automaat = std::max(S.kortsluitvastheid_automaat, bron_sterkte()[0] * 1000);
    } else {
        S.kortsluitvastheid_automaat = 0;
    }
}

void SupplySizing::einde()
{
    if (!stop_)
        uit_.fout_tekst = K.kriteriumgrens.s_keuze;
    else
        platform::interaction().set_status(melding(u"list.supply.status_fout", {uit_.fout_tekst, kastcode_}));
    S.fuse_plus = fuse_plus_gebruiker_;
    model::DataModel &dm = model::data_model();
    const int r = std::clamp(regel_, 0, model::max_stamvelmo);
    dm.basis_geg_grid[r] = B;
    dm.zlk_grid[r] = K;
    dm.schakeling_grid[r] = S;
}

void SupplySizing::run()
{
    naam_ = regel_ < 1 ? melding(u"list.supply.naam_hoofdvoeding") : rij_tag(regel_);
    // Its notices are of one kind with the rows' and the other boards' supplies', named by it.
    const platform::GatheringRow genoemd(naam_);
    stop_ = false;
    if (K.nul < 1)
        K.nul = 0;
    K.max_afstand = model::data_model().zlk_supply.max_afstand;
    fuse_plus_gebruiker_ = S.fuse_plus;
    S.fuse_plus = 0;
    S.is_eindgroep = 0;
    platform::UserInteraction &user = platform::interaction();
    user.set_status(melding(u"list.supply.status") + kastcode_);
    user.set_busy(true);
    [&] {
        if (!ontwerp_en_eerste_keuze())
            return;
        model::lijst5 D;
        if (!afgaand_apparaat(D) || !vergelijk_karakteristieken(D))
            return;
        if (S.selektiviteit < 1)
            uit_.selectiviteit_tekst = melding(u"list.supply.niet_beschouwd");
        else if (!ophogen_tot_selectief())
            return;
        if (!stapverhoging() || !overbelasting() || !doorsnede())
            return;
        minimum_maten();
    }();
    einde();
    user.set_busy(false);
}

}  // namespace

void bereken_velmo_main_of_supply(int regel, int plaatscode, const sizing::ExtraImpedances &bron, WalkResults afgaand,
                                  SupplyResult &uit, const model::PlaceRecords &records, const QString &kastcode,
                                  bool &stop, const sizing::GekozenMaat &vanaf)
{
    uit = {};
    // The sizing writes the supply row's records (row 0 for the main supply zuded).
    rij_gewijzigd(regel);
    // A board's supply row that a walk sized as a row and refused is judged here now: a failure
    // of this sizing ends the run.
    list_zuded_run().voorlopig_mislukt.erase(regel);
    lijstbron_vastleggen(regel, bron, *records.basis_geg);
    SupplySizing(regel, plaatscode, bron, afgaand, uit, records, kastcode, stop, vanaf).run();
}

bool check_kW_PV_en_optellen_bij_supply()
{
    ListZudedRun &run = list_zuded_run();
    const ListTotals &t = run.printer_velmo_totaal;
    RunTotals &r = run.totalen;
    r.kW += t.kWtotaal_gelijktijdig_klemmen;
    r.kVA += t.kVAtotaal_gelijktijdig_klemmen;
    r.kW_harmonischen += t.harmonischen_gelijktijdig_klemmen;
    r.kW_PV += t.kWtotaal_gelijktijdig_klemmen_PV;
    r.kVA_PV += t.kVAtotaal_gelijktijdig_klemmen_PV;
    r.kW_UPS += t.kWtotaal_gelijktijdig_klemmen_UPS;
    r.kVA_UPS += t.kVAtotaal_gelijktijdig_klemmen_UPS;
    if (r.kVA > 0.0001) {
        r.cosphi = r.kW / r.kVA;
        return true;
    }
    services::icontaskbar_foutstand();
    meld("list.supply.fout_3894");
    r.cosphi = 0.9;
    list_run_state().stop_direct = true;
    list_run_state().er_is_een_error = true;
    return false;
}

void reset_mains_en_supply_velmo()
{
    model::DataModel &dm = model::data_model();
    const auto minimum = [](const model::lijst2 &K, const model::lijst5 &S) {
        return model::is_instrument(S) ? 0 : K.doorsnedemin_gekozen - 1;
    };
    const auto leeg = [&](model::lijst2 &K, const model::lijst5 &S) {
        K.doorsnedenr = minimum(K, S);
        K.parallel = 0;
        K.zlk_R = 0;
        K.zlk_XL = 0;
    };
    // A row already at the minimum is left alone, so that it stays known: every board of the
    // first pass resets every supply row, and most of them were not sized since the last reset.
    const auto leeg_rij = [&](int r) {
        const model::lijst2 &K = std::as_const(dm.zlk_grid)[r];
        const model::lijst5 &S = std::as_const(dm.schakeling_grid)[r];
        // +0 exactly, as the reset writes it.
        const auto nul = [](double v) { return v == 0 && !std::signbit(v); };
        if (K.doorsnedenr == minimum(K, S) && K.parallel == 0 && nul(K.zlk_R) && nul(K.zlk_XL))
            return;
        rij_gewijzigd(r);
        leeg(dm.zlk_grid[r], S);
    };
    const model::lijst55 &kast = dm.kast;
    for (int i = 1; i <= std::min(kast.coden_2delaag_aantal, 150); ++i)
        if (const int r = kast.coden_2delaag_gridregel[i]; r >= 1 && r <= model::max_stamvelmo)
            leeg_rij(r);
    for (int i = 1; i <= std::min(kast.coden_1stelaag_aantal, 150); ++i)
        if (const int r = kast.coden_1stelaag_gridregel[i]; r >= 1 && r <= model::max_stamvelmo)
            leeg_rij(r);
    leeg(dm.zlk_supply, dm.schakeling_supply);
}

void check_verschil_in_afgaand_en_voedingvelmogrootte(int selektiviteit, double zekering_voeding,
                                                       double zekering_afgaand, const QString &kastcode)
{
    if (!(zekering_voeding > 0.0001 && zekering_afgaand > 0.0001 && zekering_voeding / zekering_afgaand < 1.9
          && selektiviteit >= 2))
        return;
    const auto ampere = [](double a) { return QString::number(std::nearbyint(a), 'f', 0); };
    if (meld("list.supply.afgaand_even_groot", {kastcode, ampere(zekering_voeding), ampere(zekering_afgaand)})
        == platform::ResultFirst)
        list_run_state().stop_direct = true;
}

}  // namespace velmo::list
