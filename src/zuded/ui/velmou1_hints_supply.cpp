/*
 * Puts the captions and tips about the supply side on the form: the supply itself, the extra
 * zuded, the step-up transformer, the UPS and the undo button. Each function reads the current
 * records from the data model, chooses texts and units by the kind of equipment, and writes only
 * to the form. None reads back what another has written, so their order among themselves does not
 * matter. Where a function takes the calculated state, results of the calculation are shown only
 * when it is true, which makes the caller responsible for passing a state that fits the records.
 */
#include "zuded/ui/velmou1_hints.h"

#include "engineering/supply_topology.h"
#include "files/calculate_run.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "print/single_zuded_figures.h"
#include "services/words.h"
#include "sizing/primary_side_fault.h"
#include "transformer/station_results.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/velmou1_state.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

using namespace hint;

namespace {

QString supply_text(const char *key) { return stuk("supply", key); }

// A whole number as the captions show it: rounded half to even.
QString rounded(double value) { return whole(int(std::nearbyint(value))); }

// Pointers to members, so that one loop can reach the six labels of any form. The order matters:
// the primary labels 1 to 3 come first and the secondary ones after them, because zet_B_extravelmo
// finds the pair of conductor i at i - 1 and i + 2.
constexpr QLabel *Ui::velmou1_form::*extra_zuded_labels[] = {
    &Ui::velmou1_form::L_extravelmo_voltagedrop_prim1, &Ui::velmou1_form::L_extravelmo_voltagedrop_prim2,
    &Ui::velmou1_form::L_extravelmo_voltagedrop_prim3, &Ui::velmou1_form::L_extravelmo_voltagedrop_sec1,
    &Ui::velmou1_form::L_extravelmo_voltagedrop_sec2, &Ui::velmou1_form::L_extravelmo_voltagedrop_sec3};

} // namespace

// Fills three captions that read as one phrase. Each branch sets only the parts it needs, and the
// closing bracket goes with the last part filled, so a change to one part has to keep the bracket
// at the end.
void zet_L_instellen_voedingskracht(Tvelmou1_form &form)
{
    const model::lijst1 &b = model::data_model().basis_geg_afgaand;
    // Decides whether the R/X ratio is shown with the currents or the busbar; without it the third
    // caption is just the closing bracket.
    const bool all_options = model::program_state().advanced_version_advancedmode > 1;
    QString c1, c2, c3;
    // Such a device takes precedence over the kind of supply: its text stands alone and the other
    // two captions become empty.
    if (model::automaat_is_dIdt(model::data_model().schakeling_afgaand)) {
        c1 = supply_text("didt");
    } else {
        switch (model::supply_kind(b)) {
        case model::SupplyKind::voltage_dip:
            c1 = supply_text("voltage_drop_caption");
            c2 = plain(b.kortsluit_spanningsdaling_voeding) + QStringLiteral(" %)");
            break;
        case model::SupplyKind::currents_in_kA:
            c1 = supply_text("short_circuit_caption");
            // Whole kiloamperes are enough in the caption: 5.5 and 16.4 give "6 - 16 kA". The tip
            // of the button shows the same currents through plain().
            c2 = rounded(b.kortsluitvermogen_voeding_min) + QStringLiteral(" - ") + rounded(b.kortsluitvermogen_voeding_max)
                 + QStringLiteral(" kA");
            if (all_options) {
                c2 += QStringLiteral(",");
                c3 = QStringLiteral("R/X = ") + plain(b.RX) + QStringLiteral(")");
            } else {
                c3 = QStringLiteral(")");
            }
            break;
        case model::SupplyKind::station:
            // The busbar of the station as the transformer window names it; while a list run on
            // its worker writes the station, the captions show what they showed until its end.
            if (files::achtergrondrun_loopt())
                return;
            c2 = transformer::busbar_kortsluitstroom_tekst();
            if (all_options) {
                c2 += QStringLiteral(",");
                c3 = transformer::busbar_rx_tekst();
            } else {
                c3 = QStringLiteral(")");
            }
            break;
        case model::SupplyKind::dc_unit: {
            const model::lijst105 &dc = b.DCvoeding;
            // The order is nominal current, the long, short and very short multiples of it, then
            // the two times. The very short time is turned into milliseconds before rounding,
            // since 0.005 would otherwise show as 0 instead of 5.
            c1 = supply_text("regulated_caption");
            c2 = rounded(dc.stroom_nom) + QStringLiteral(" A, ") + rounded(dc.stroom_long) + QStringLiteral("x, ")
                 + rounded(dc.stroom_short) + QStringLiteral("x, ") + rounded(dc.stroom_veryshort)
                 + QStringLiteral("x, ") + rounded(dc.time_short) + QStringLiteral("sec, ")
                 + rounded(dc.time_veryshort * 1000) + QStringLiteral("msec)");
            break;
        }
        case model::SupplyKind::list_board:
            // A list row: its board's currents, the path in front as the list took it.
            c1 = supply_text("list_board_caption").replace(QStringLiteral("%1"), b.kast_naam);
            // Not rounded to whole kiloamperes like the supply's own currents above, so a small
            // board current keeps its decimals.
            c2 = plain(b.kortsluitvermogen_voeding_min) + QStringLiteral(" - ") + plain(b.kortsluitvermogen_voeding_max)
                 + QStringLiteral(" kA)");
            break;
        // Not the single zuded's own kinds: no caption.
        case model::SupplyKind::list_supply:
        // These kinds leave all three captions empty. The switch has no default, so a kind added
        // later would get empty captions as well until it has a case here.
        case model::SupplyKind::within_station:
            break;
        }
    }
    // The panel's layout places the three captions in a row.
    form.set_text(form.ui().L_instellen_voedingskracht1, c1);
    // All three are written on each pass, also when empty; otherwise a part of the previous
    // supply's caption would remain after a change of kind.
    form.set_text(form.ui().L_instellen_voedingskracht2, c2);
    form.set_text(form.ui().L_instellen_voedingskracht3, c3);
}

// Explains what the supply data are based on. The text starts with a fixed opening, and each kind
// of supply adds its own lines to it.
void zet_B_instellen_voedingskracht(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().B_instellen_voedingskracht, services::tekst_nog_niet_berekend());
        return;
    }
    const model::lijst1 &b = model::data_model().basis_geg_afgaand;
    QString text = supply_text("opening");
    switch (model::supply_kind(b)) {
    case model::SupplyKind::voltage_dip:
        // Up to 15 significant digits without trailing zeros, so the entered drop is repeated in
        // full: 4.25 stays 4.25.
        text += CR + supply_text("based_on") + QString::number(b.kortsluit_spanningsdaling_voeding, 'g', 15) + supply_text("voltage_drop_end");
        break;
    case model::SupplyKind::currents_in_kA:
        text += CR + supply_text("based_on_max") + plain(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA, ") + CR
                + supply_text("and_min") + plain(b.kortsluitvermogen_voeding_min) + QStringLiteral(" kA. ");
        // The dip is the zuded's largest short-circuit current, brought from A to kA, as a
        // percentage of the supply's largest: 2000 A on 20 kA gives 2000 * 100 / 1000 / 20 = 10 %.
        // The limit prevents a division by zero when the supply has no current filled in.
        if (b.kortsluitvermogen_voeding_max > 0.001)
            text += CR + CR + supply_text("dip") + plain(b.kortsluitstroom_max * 100 / 1000 / b.kortsluitvermogen_voeding_max)
                    + QStringLiteral(" % ");
        else
            text += CR + supply_text("dip_not_calculated");
        text += CR + supply_text("rx_intro") + CR;
        // The ratio itself is told only when the program determined it; for a ratio set by the
        // user the text merely says so.
        if (b.RX_is_standaard)
            text += supply_text("rx_program") + CR + supply_text("rx_determined") + plain(b.RX);
        else
            text += supply_text("rx_user");
        break;
    case model::SupplyKind::station:
        text += CR + supply_text("transformer") + CR + supply_text("rx_calculated");
        break;
    case model::SupplyKind::list_board: {
        // The board it is fed from, its currents and the dip of this run, the list's path's R/X.
        const model::lijst_regelbron &pad = model::data_model().afgaand_lijstbron;
        text += CR + supply_text("list_board_fed").replace(QStringLiteral("%1"), b.kast_naam) + CR
                + supply_text("based_on_max") + plain(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA, ") + CR
                + supply_text("and_min") + plain(b.kortsluitvermogen_voeding_min) + QStringLiteral(" kA. ");
        // For a list row the dip is taken ready-made from the print figures instead of being
        // worked out here from the two currents. A value of practically zero is reported as not
        // calculated.
        if (print::single_zuded_supply_dip() > 0.001)
            text += CR + CR + supply_text("dip") + plain(print::single_zuded_supply_dip()) + QStringLiteral(" % ");
        else
            text += CR + supply_text("dip_not_calculated");
        // x_max is the divisor, so without a positive reactance the line is left out. An r_max of
        // 0.02 with an x_max of 0.1 gives a ratio of 0.2.
        if (pad.x_max > 0)
            text += CR + supply_text("rx_list_path") + plain(pad.r_max / pad.x_max);
        break;
    }
    // The tip stops at its opening.
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        break;
    }
    set_tip(form.ui().B_instellen_voedingskracht, text);
}

// The button gets the explanation in any state, with the losses added after a calculation; the
// labels get the resistance and reactance of their own conductor.
void zet_B_extravelmo(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = m.schakeling_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    QString text = supply_text("extravelmo_explanation");
    if (calculated) {
        // The loss is told only when an extra zuded is present, even if the record still holds a
        // figure for it.
        if (engineering::er_is_een_extra_velmo(s) > 0)
            text += CR + supply_text("loss") + plain(k.du_over_extravelmo) + QStringLiteral(" %. ");
        // The starting loss needs a motor on a three-phase supply and a value above the limit, so
        // a negligible figure does not produce a line.
        if (model::is_motor(s) && m.basis_geg_afgaand.fasen_is_3 && k.du_over_extravelmo_tijdens_motor_start > 1e-4)
            text += CR + supply_text("starting_loss") + both(k.du_over_extravelmo_tijdens_motor_start) + QStringLiteral(" %");
    }
    set_tip(form.ui().B_extravelmo, text);
    // The conductors are counted from 1 in the record but the label table from 0. Conductor 1 goes
    // to entries 0 and 3, conductor 3 to entries 2 and 5, so the primary and secondary label of a
    // pair show the same text.
    for (int i = 1; i <= 3; ++i) {
        const QString cable = calculated ? QStringLiteral(" R = ") + plain(s.extravelmo[i].r) + QStringLiteral(" Ω ") + CR
                                               + QStringLiteral(" X ≈ ") + plain(s.extravelmo[i].x) + QStringLiteral(" Ω ")
                                         : QStringLiteral(" R = ? Ω ") + CR + QStringLiteral(" X = ? Ω ");
        set_tip(form.ui().*extra_zuded_labels[i - 1], cable);
        set_tip(form.ui().*extra_zuded_labels[i + 2], cable);
    }
}

void zet_hint_setup(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    // Without a step-up the tip says just that; the fields of the stepup record are not read.
    if (!engineering::er_is_een_stepup(s)) {
        set_tip(form.ui().B_stepup, supply_text("stepup_none"));
        return;
    }
    const auto &up = s.stepup;
    // The scale follows the rating: VA and Ω for the smallest, MVA and µΩ for the largest.
    double q = up.kVA, impedance = 1000, loss = up.kortsluitverlies / 1000;
    QString q_unit = QStringLiteral(" kVA,  "), z_unit = QStringLiteral(" mΩ,  "), loss_unit = QStringLiteral(" kW.  ");
    // Each value and its unit have to change together. A rating of 2.5 kVA becomes 2500 VA, with
    // the impedance in Ω and the loss in W.
    if (up.kVA < 2.9) {
        q = up.kVA * 1000;
        q_unit = QStringLiteral(" VA,  ");
        impedance = 1;
        z_unit = QStringLiteral(" Ω,  ");
        loss = up.kortsluitverlies;
        loss_unit = QStringLiteral(" W.  ");
    } else if (up.kVA >= 2999) {
        // 3150 kVA becomes 3.15 MVA and 0.0001 Ω becomes 100 µΩ; the loss keeps the kW of the
        // starting values.
        q = up.kVA / 1000;
        q_unit = QStringLiteral(" MVA,  ");
        impedance = 1000000;
        z_unit = QStringLiteral(" µΩ,  ");
    }
    QString text = supply_text("stepup_header");
    text += CR + QStringLiteral("   Q = ") + plain(q) + q_unit;
    text += CR + QStringLiteral("   R = ") + plain(up.R_stepup * impedance) + z_unit;
    text += CR + QStringLiteral("   X = ") + plain(up.X_stepup * impedance) + z_unit;
    text += CR + QStringLiteral("   Uk = ") + plain(up.uk) + QStringLiteral(" %,  ");
    text += CR + QStringLiteral("   Pk = ") + plain(loss) + loss_unit;
    // The vector group, and what a device on the primary sees of an earth fault behind it.
    if (b.fasen_is_3 && b.acdc_is_ac)
        text += CR + supply_text("stepup_group") + (up.schakelgroep == sizing::schakelgroep_Yyn ? QStringLiteral("Yyn") : QStringLiteral("Dyn"));
    if (sizing::aardfout_achter_primaire_bevlgng(s, b))
        text += CR + CR + supply_text(up.schakelgroep == sizing::schakelgroep_Yyn ? "stepup_primary_yyn" : "stepup_primary_dyn");
    // The drops are the calculation's own, the ones its voltage-drop check and the report use,
    // so they are told only while they belong to the transformer shown above.
    if (calculated && k.zlk_R > 1e-5 && b.nom_stroom > 1) {
        text += CR + CR + supply_text("stepup_loss") + plain(k.du_over_stepup) + QStringLiteral(" % ");
        if (model::is_motor(s))
            text += CR + CR + supply_text("stepup_start_loss") + plain(k.du_over_stepup_tijdens_motor_start)
                    + QStringLiteral(" % ");
        text += CR + CR + supply_text("comparison");
        // The resistance alone chooses the unit and the reactance follows it, so the two lines can
        // be compared directly: 0.004 Ω shows as 4 mΩ, while 0.05 Ω stays in Ω.
        const bool small = k.zlk_R < 0.01;
        const double scale = small ? 1000 : 1;
        const QString unit = small ? QStringLiteral(" mΩ,  ") : QStringLiteral(" Ω,  ");
        text += CR + QStringLiteral("   R  = ") + plain(k.zlk_R * scale) + unit;
        text += CR + QStringLiteral("   Xl = ") + plain(k.zlk_XL * scale) + unit;
    }
    set_tip(form.ui().B_stepup, text);
}

// Takes no calculated state: everything shown follows from the UPS record and the supply's voltage
// and phases.
void zet_hint_ups(Tvelmou1_form &form)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst512 &ups = m.schakeling_afgaand.UPS;
    if (ups.soort == 0) {
        set_tip(form.ui().B_UPS, supply_text("ups_none"));
        return;
    }
    // The internal resistance of a stand-by (4 %) or eco (2 %) UPS from its rated current; a
    // UPS without a rated current has none of its own. Shown only: the calculation sets the
    // record's values itself.
    double r_ups = ups.R_ups;
    // Example for kind 1 at 400 V, 100 A and three phases: 400 * 0.04 / 100 = 0.16 Ω, divided by
    // the root of three about 0.092 Ω, shown as about 92 mΩ. Kind 3 keeps the resistance from the
    // record. The test on Inom prevents a division by zero.
    if (ups.soort == 1 || ups.soort == 2) {
        const double share = ups.soort == 1 ? 0.04 : 0.02;
        r_ups = ups.Inom > 0 ? b.Unet * share / ups.Inom : 0;
        if (b.fasen_is_3)
            r_ups /= 1.73205080756888;
    }
    const double x_ups = 0;
    // Up to and including 1000 A the impedances are shown in mΩ, above it in µΩ, because the
    // resistance falls as the rated current rises. Scale and unit must stay paired.
    const bool small = ups.Inom <= 1000;
    const double scale = small ? 1000 : 1000000;
    const QString unit = small ? QStringLiteral(" mΩ,  ") : QStringLiteral(" µΩ,  ");
    // Each kind by its own name (the bypass was named ECO); Open and the UPS query keep 0 to 3.
    static constexpr const char *kinds[] = {"ups_kind_1", "ups_kind_2", "ups_kind_3"};
    // The clamp keeps the index inside the table of three names; a kind above 3 would get the
    // third name. Kind 0 has already left the function above.
    const QString kind = supply_text(kinds[std::clamp(ups.soort, 1, 3) - 1]);
    set_tip(form.ui().B_UPS,
            supply_text("type_label") + kind + CR + QStringLiteral(" I  = ") + plain(ups.Inom) + QStringLiteral(" A,  ") + CR
                + QStringLiteral(" Ik = ") + plain(ups.Ik / 1000) + QStringLiteral(" kA,  ") + CR + QStringLiteral(" R  = ")
                + plain(r_ups * scale) + unit + CR + QStringLiteral(" X  = ") + plain(x_ups * scale) + unit + CR + CR
                + supply_text("ups_currents"));
}

void zet_B_undo_hints_u1(Tvelmou1_form &form)
{
    // The undo tip belongs to route module 1; with another number the button keeps the tip it has.
    if (modulenr_voor_tweede_route != 1)
        return;
    // The number told is one lower than the count of stored states, so a count of 5 is shown as 4.
    set_tip(form.ui().IMG_undo,
            supply_text("restore") + whole(model::data_model().undo_u1_aantal - 1) + supply_text("stored") + CR + CR + supply_text("keys"));
}

} // namespace velmo::zuded
