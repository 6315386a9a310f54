#include "sizing/short_circuit_extremes.h"

#include "engineering/circuit_kind.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/generator_impedance.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/supply_choice.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

double spanningsfactor(bool grootste, const model::lijst1 &basis)
{
    const model::lijst31 &rail = model::data_model().rail;
    if (grootste)
        return basis.acdc_is_ac && basis.Unet > 1000.0001 ? cmax_boven_1kV : rail.Cmax_spanning;
    if (basis.acdc_is_ac && basis.Unet > 1000.0001)
        return 1;
    if (!basis.acdc_is_ac && basis.Unet > 1500.0001)
        return 1;
    return basis.Unet <= 1001 ? rail.Cmin_spanning_LS : rail.Cmin_spanning_HS;
}

double generator_impedantiecorrectie_van(const model::lijst1 &b)
{
    if (b.Unet <= 0)
        return 1;
    const double kva = b.kVA > 0 ? b.kVA : b.kW / 0.85;
    const double x_pu = b.generatorXd * kva * 1000 / (double(b.Unet) * b.Unet);
    const double cos = b.cosphi > 0 && b.cosphi <= 1 ? b.cosphi : 0.85;
    return engineering::generator_impedantiecorrectie(x_pu, spanningsfactor(true, b), cos);
}

double generator_nominale_stroom_van(const model::lijst1 &b)
{
    if (b.Unet <= 0)
        return 0;
    const double kva = b.kVA > 0 ? b.kVA : b.kW / 0.85;
    return kva * 1000 / (b.fasen_is_3 ? std::sqrt(3.0) * b.Unet : double(b.Unet));
}

double generator_aanhoudende_stroom(const model::lijst1 &b, double i_rated)
{
    return engineering::generator_lambda_van(b) * i_rated;
}

double generator_aanhoudende_halve_lus(const model::lijst1 &b, double i_rated)
{
    const double ik = generator_aanhoudende_stroom(b, i_rated);
    if (!(ik > 0) || b.Unet <= 0)
        return 0;
    // The engine's currents from a half loop z: U0/(2z) phase to earth, U/(2z) phase to phase
    // and U0/z three-phase, U/(2z) on one phase.
    const double u = spanningsfactor(false, b) * b.Unet;
    if (!b.fasen_is_3)
        return u / (2 * ik);
    switch (model::definition_globals().kortsluiting_is_driefasen_ipv_fasefase) {
    case 2: return u / (2 * ik);
    case 3: return u / std::sqrt(3.0) / ik;
    default: return u / std::sqrt(3.0) / (2 * ik);
    }
}

namespace {
std::complex<double> op_zijn_minst(std::complex<double> z, double grootte)
{
    const double z_abs = std::abs(z);
    return z_abs > 0 && grootte > z_abs ? z * (grootte / z_abs) : z;
}
} // namespace

std::complex<double> generator_kleinste_bron(const model::lijst1 &b, std::complex<double> z_subtransient,
                                             double i_rated)
{
    return op_zijn_minst(z_subtransient, generator_aanhoudende_halve_lus(b, i_rated));
}

std::complex<double> generator_kleinste_z1(const model::lijst1 &b, std::complex<double> z1_subtransient,
                                           double i_rated)
{
    // (2·Z1 + Z0)/6 is Z1/2 for a phase-to-earth loop; the other currents take Z1 itself.
    const double halve_lus = generator_aanhoudende_halve_lus(b, i_rated);
    return op_zijn_minst(z1_subtransient, kleinste_stroom_is_fase_aarde() ? 2 * halve_lus : halve_lus);
}

double nauwkeurigheidnetspanningverrekenen(bool grootste, const model::lijst1 &basis, double waarde)
{
    // The station hands its circuits and its own zuded a plain source impedance, without a
    // voltage factor: behind it the loop takes c once, as behind any impedance source (IEC
    // 60909-0). So does a list row behind the list's supply: without c its largest current came
    // out about 5 % low and its smallest 5 % high, both on the unsafe side. Only a regulated DC
    // supply carries its own currents.
    switch (model::supply_kind(basis)) {
    case model::SupplyKind::voltage_dip:
    case model::SupplyKind::currents_in_kA:
    case model::SupplyKind::station:
    case model::SupplyKind::within_station:
    // A row of the zuded list fed from the list's supply: its source is the supply's strength in
    // kA, which the row's loop meets as any kA supply does; a handed row's the same path.
    case model::SupplyKind::list_supply:
    case model::SupplyKind::list_board:
        return waarde * spanningsfactor(grootste, basis);
    case model::SupplyKind::dc_unit:
        return waarde;
    }
    return waarde;
}

bool kleinste_stroom_is_fase_aarde()
{
    const int keuze = model::definition_globals().kortsluiting_is_driefasen_ipv_fasefase;
    return keuze == 0 || keuze == 1;
}

double Bereken_grootste_kleinste_kortsluitstroom(const engineering::Origin &origin, double r, double x,
                                                 model::lijst1 &basis, const model::lijst5 &schakeling,
                                                 const ShortCircuitCurrentQuery &query)
{
    const bool grootste = query.grootste;
    const double terugwerking_stroom = query.terugwerking_stroom;
    const bool deelstromen = query.deelstromen;
    const int foutnummer = query.foutnummer;
    const KleinsteFout fout = query.fout;
    double z = std::sqrt(r * r + x * x);
    if (z < 1e-5) {
        engineering::zet_voortgang_fout();
        const QString nr = QString::number(foutnummer);
        engineering::meld(engineering::kind_error, engineering::maak_string_vanafmodule(origin.module, origin.context, origin.text),
                          engineering::bericht_teksten(QStringLiteral("sizing.program_error.impedance_zero"), {nr}));
        z = 0.1;
    }
    // The transformer's impedance correction is part of the station's source impedance (it scales
    // the transformer's R and X only), never of the loop voltage.
    const double u = basis.Unet;

    double stroom = 0;
    if (basis.fasen_is_3) {
        const double i_pn = u / engineering::wortel3 / (2 * z);
        const double i_pp = u / (2 * z);
        const double i_3 = u / engineering::wortel3 / z;
        switch (model::definition_globals().kortsluiting_is_driefasen_ipv_fasefase) {
        case 0:
            stroom = grootste ? std::max({i_3, i_pp, i_pn}) : std::min({i_3, i_pp, i_pn});
            break;
        case 1:
            stroom = i_pn;
            break;
        case 2:
            stroom = i_pp;
            break;
        case 3:
            stroom = i_3;
            break;
        default:
            stroom = 0;
        }
        if (grootste) {
            basis.kortsluitstroom_max_asymmetrisch_1 = i_pn;
            basis.kortsluitstroom_max_asymmetrisch_2 = i_pp;
            basis.kortsluitstroom_max_symmetrisch = i_3;
        } else {
            if (fout == KleinsteFout::it_zonder_nul)
                stroom = std::min(stroom, i_pp / 2);
            else if (fout == KleinsteFout::it_met_nul)
                stroom = std::min(stroom, i_pn / 2);
            // A least current as Ik min is: with the voltage factor c min (IEC 60909-0).
            basis.kortsluitstroom_foutstroom =
                nauwkeurigheidnetspanningverrekenen(false, basis, fout == KleinsteFout::gewoon ? i_pn : stroom);
        }
    } else {
        // A DC loop has no reactance: its resistance alone (the same lower bound as the loop).
        const double r_dc = r < 1e-5 ? 0.1 : r;
        stroom = basis.acdc_is_ac ? u / (2 * z) : u / (2 * r_dc);
        // A second fault in IT meets a like loop of another circuit: half the loop's current.
        if (!grootste && fout != KleinsteFout::gewoon)
            stroom /= 2;
        if (grootste) {
            basis.kortsluitstroom_max_asymmetrisch_1 = stroom;
            basis.kortsluitstroom_max_asymmetrisch_2 = stroom;
            basis.kortsluitstroom_max_symmetrisch = stroom;
        } else {
            basis.kortsluitstroom_foutstroom = nauwkeurigheidnetspanningverrekenen(false, basis, stroom);
        }
    }

    double *deel[] = {&basis.kortsluitstroom_max_asymmetrisch_1, &basis.kortsluitstroom_max_asymmetrisch_2,
                      &basis.kortsluitstroom_max_symmetrisch};
    stroom = nauwkeurigheidnetspanningverrekenen(grootste, basis, stroom);
    const double terug = terugwerking_stroom * model::definition_globals().terugwerking;
    // The partial maxima are maxima as Ik max is: c always, the option adds the back-feed only.
    if (grootste)
        for (double *d : deel)
            *d = nauwkeurigheidnetspanningverrekenen(true, basis, *d);
    // The motors at the point, in parallel with the loop (IEC 60909-0 3.8): each current of the
    // loop by the same factor, unless they are under 1 % of the current without them. The user's
    // multiple stays for other back-feed and counts where it gives more.
    const double fm = grootste && basis.acdc_is_ac
        ? motoren_factor({r, x}, query.motoren, basis.Unet, basis.fasen_is_3, stroom) : 1.0;
    const auto met_motoren_of = [fm](double i, double anders) { return i + std::max(i * (fm - 1), anders); };
    if (grootste)
        basis.kortsluitstroom_max_motoren = fm > 1 ? stroom * (fm - 1) : 0.0;
    if (grootste && deelstromen) {
        stroom = met_motoren_of(stroom, basis.incl_terugwerking_en_nauwkeurigheidspanning ? terug : 0.0);
        for (double *d : deel)
            *d = met_motoren_of(*d, terug);
    } else if (grootste && fm != 1) {
        stroom *= fm;
        for (double *d : deel)
            *d *= fm;
    }
    // The earth-fault current is a least current, as Ik min is: no motor back-feed (IEC 60909-0
    // leaves motors out of the minimum), and the supply's dip during the fault lowers it too.
    if (model::given_as_voltage_dip(basis) && !engineering::is_generator_kw(schakeling)) {
        const double f = (100 - basis.kortsluit_spanningsdaling_voeding) / 100;
        stroom *= f;
        if (grootste) {
            for (double *d : deel)
                *d *= f;
            basis.kortsluitstroom_max_motoren *= f;
        } else
            basis.kortsluitstroom_foutstroom *= f;
    }
    return stroom;
}

} // namespace velmo::sizing
