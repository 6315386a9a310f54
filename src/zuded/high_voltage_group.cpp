// The high-voltage group: what the load asks of the medium-voltage side of the transformer
// that feeds it: the currents there, the drop per km of the medium-voltage zuded, and the dip
// of the network and over a choke of 1 Ω while a motor starts.
#include "zuded/results_energy.h"

#include "engineering/circuit_kind.h"
#include "engineering/electrical_formulas.h"
#include "engineering/motor_starting.h"
#include "model/data_model.h"
#include "services/number_text.h"
#include "sizing/network_impedance.h"
#include "zuded/result_text.h"

#include <algorithm>

namespace velmo::zuded {

namespace {

const Detail hs_velden[] = {Detail::hs, Detail::hs_result_nominal_current, Detail::hs_result_starting_current,
                                  Detail::hs_voltage_drop_nominal, Detail::hs_voltage_drop_at_starting, Detail::u_drop_netvermogen,
                                  Detail::u_drop_smoorspoel};

void leeg_maken(AfgaandDisplay &display)
{
    toon_detail(display, Detail::nominale_stroom_bijschrift, QString());
    toon_detail(display, Detail::alle_info_bijschrift, QString());
    for (Detail veld : hs_velden)
        toon_detail(display, veld, streepje_hs);
}

// Resistance (Ω/km) of the medium-voltage zuded by its size (1 to 10) and core metal; a size
// outside the table takes the nearest size in it.
double weerstand_hs_velmo(int doorsnedenr, int kern)
{
    static constexpr double koper[10] = {1.91, 1.21, 0.78, 0.554, 0.386, 0.272, 0.206, 0.163, 0.13, 0.106};
    static constexpr double anders[10] = {3.15, 1.99, 1.28, 0.91, 0.64, 0.448, 0.34, 0.27, 0.22, 0.17};
    const int i = std::clamp(doorsnedenr, 1, 10) - 1;
    return kern == 1 ? koper[i] : anders[i];
}

void toon_bijschriften(bool motor, const QString &kw, AfgaandDisplay &display)
{
    const auto label522 = in_interface_language(motor ? u"zuded.high_voltage_group.nominal_current_motor"
                                         : u"zuded.high_voltage_group.nominal_current_load", {kw});
    const auto label500 = in_interface_language(motor ? u"zuded.high_voltage_group.all_info_motor"
                                         : u"zuded.high_voltage_group.all_info_load", {kw});
    if (label522)
        toon_detail(display, Detail::nominale_stroom_bijschrift, *label522);
    if (label500)
        toon_detail(display, Detail::alle_info_bijschrift, *label500);
}

} // namespace

void toon_hoogspanning_groep(AfgaandRun &run, AfgaandDisplay &display, bool leeg)
{
    model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    HoogspanningWaarden &w = run.waarden.hoogspanning;
    w = {};
    const double uhv = m.basis_geg_MS.Unet;
    // Without a medium voltage there is nothing to refer the load to.
    if (leeg || run.stop || !b.acdc_is_ac || !b.fasen_is_3 || uhv <= 0) {
        leeg_maken(display);
        return;
    }
    w.leeg = false;
    const bool motor = engineering::is_motor(s);
    const double u = b.Unet, i = b.nom_stroom;
    const double ia = motor ? engineering::motor_aanloopstroom(4044, s, b) : 0;
    const double overzet = u / uhv;
    toon_bijschriften(motor, getal(b.kW, f1000), display);

    w.U_kV = uhv / 1000;
    w.I_nom = overzet * i;
    toon_detail(display, Detail::hs, QStringLiteral(" ") + str_vast(w.U_kV, 5, 0));
    toon_detail(display, Detail::hs_result_nominal_current, QStringLiteral(" ") + str_vast(w.I_nom, 5, 0));
    w.R_per_km = weerstand_hs_velmo(m.rail.doorsnedenr_HS_velmo, m.rail.kern_HS_velmo);
    w.du_nom = w.R_per_km * engineering::wortel3 * w.I_nom / uhv * 100;
    toon_detail(display, Detail::hs_voltage_drop_nominal, getal(w.du_nom, f1051));

    if (!motor) {
        for (Detail veld : {Detail::hs_result_starting_current, Detail::hs_voltage_drop_at_starting, Detail::u_drop_netvermogen,
                                 Detail::u_drop_smoorspoel})
            toon_detail(display, veld, streepje);
        if (auto bij = in_interface_language(u"zuded.high_voltage_group.at_mva", {services::int_to_label(m.rail.netvermogen_mva_max, 0, 0)}))
            toon_detail(display, Detail::netvermogen_bijschrift, *bij);
        return;
    }
    w.I_start = ia * overzet;
    toon_detail(display, Detail::hs_result_starting_current, getal(w.I_start, f1001));
    w.du_start = w.R_per_km * engineering::wortel3 * w.I_start / uhv * 100;
    toon_detail(display, Detail::hs_voltage_drop_at_starting, getal(w.du_start, f1051));
    // The network impedance is at the medium-voltage side, so it carries the starting current
    // referred to that side: √3 Z I_start / Uhv.
    w.Z_net = sizing::bereken_z_uit_MVA(m.rail.netvermogen_mva_max);
    w.du_net = w.Z_net * engineering::wortel3 * w.I_start / uhv * 100;
    toon_detail(display, Detail::u_drop_netvermogen, getal(w.du_net, f1050));
    w.du_smoorspoel = 1 * engineering::wortel3 * w.I_start / uhv * 100;
    toon_detail(display, Detail::u_drop_smoorspoel, getal(w.du_smoorspoel, f1051));
}

} // namespace velmo::zuded
