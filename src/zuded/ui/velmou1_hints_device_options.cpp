#include "zuded/ui/velmou1_hints.h"

#include "model/data_model.h"
#include "model/program_state.h"
#include "services/guarded_math.h"
#include "services/words.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"

namespace velmo::zuded {

using namespace hint;

namespace {

QString option_text(const char *key) { return stuk("device_options", key); }

// The three touch-safety results of one device.
QString touch_lines(const model::lijst5 &device)
{
    const QString voltage = device.aanraak_veilig_spanning_berekend <= 0.001
                                ? services::nvt()
                                : plain(device.aanraak_veilig_spanning_berekend);
    return option_text("allowed_time") + plain(device.aanraak_veilig_toegestanetijd_berekend) + option_text("seconds") + CR
           + option_text("switch_off") + plain(device.aanraak_veilig_afschakeltijd_berekend) + option_text("seconds") + CR
           + option_text("fault_voltage") + voltage + QStringLiteral(" V. ");
}

QString first_three(const QString &text) { return text.left(3); }

void limiting_hint(QWidget *control, const model::lijst5 &device, bool upstream)
{
    QString text = option_text(upstream ? "upstream_limiting_explanation" : "limiting_explanation");
    if (device.limiterend != 0) {
        text += CR + CR;
        if (device.limiterend == 1)
            text += option_text(upstream ? "upstream_limiting_estimate" : "limiting_estimate");
        else if (device.limiterend == 2)
            text += option_text(upstream ? "upstream_limiting_set" : "limiting_set") + plain(device.limiterend_instelling)
                    + QStringLiteral(" kA");
    }
    set_tip(control, text);
}

} // namespace

void zet_CbB_aanraakveilig(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = m.schakeling_afgaand;
    if (!calculated || s.aanraak_veilig_toegestanetijd_berekend <= 1e-6) {
        set_tip(form.ui().CbB_aanraakveilig, services::wachtopberekening());
        form.set_text(form.ui().L_aanrakingsveilig_tijd, QStringLiteral("?"));
        return;
    }
    QString text = s.fuse_in_serie ? option_text("first_device") + CR : QString();
    text += touch_lines(s);
    if (s.fuse_in_serie)
        text += CR + CR + option_text("second_device") + CR + touch_lines(m.schakeling_afgaand_r2);
    set_tip(form.ui().CbB_aanraakveilig, text);

    const QString own = plain(s.aanraak_veilig_toegestanetijd_berekend);
    if (s.fuse_in_serie) {
        const QString second = plain(m.schakeling_afgaand_r2.aanraak_veilig_toegestanetijd_berekend);
        form.set_text(form.ui().L_aanrakingsveilig_tijd, QStringLiteral("(0-") + first_three(own) + QStringLiteral("/ ") + first_three(second)
                          + QStringLiteral(")"));
    } else {
        const QString shown = s.aanraak_veilig_toegestanetijd_berekend >= 2.5 ? first_three(own) : own;
        // Only German has a unit of its own.
        QString unit = option_text("caption_seconds");
        if (unit.isNull())
            unit = QStringLiteral(" sec)");
        form.set_text(form.ui().L_aanrakingsveilig_tijd, QStringLiteral("(0 - ") + shown + unit);
    }
}

void zet_CbB_is_eindgroep(Tvelmou1_form &form) { set_tip(form.ui().CbB_is_eindgroep, tip(form.ui().CbB_aanraakveilig)); }

void zet_CB_DC_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().CB_automaat_is_DC_geschikt, services::tekst_nog_niet_berekend());
        return;
    }
    const model::lijst5 &s = model::data_model().schakeling_afgaand;
    if (s.automaat_is_DC_geschikt) {
        set_tip(form.ui().CB_automaat_is_DC_geschikt, option_text("suited"));
        return;
    }
    const model::ProgramState &p = model::program_state();
    const double magnetic = s.zekering < 62.9999 ? p.verschil_dc_ac_automaat_karakterstiekdeel_magn_tot63A
                                                 : p.verschil_dc_ac_automaat_karakterstiekdeel_magn_vanaf63A;
    set_tip(form.ui().CB_automaat_is_DC_geschikt,
            option_text("dc_unsuited") + plain(p.verschil_dc_ac_automaat_karakterstiekdeel_therm) + CR + option_text("over_current")
                + plain(magnetic));
}

void zet_CB_n50Hz_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().CB_automaat_is_n50Hz_geschikt, services::tekst_nog_niet_berekend());
        return;
    }
    const model::DataModel &m = model::data_model();
    if (m.schakeling_afgaand.automaat_is_n50Hz_geschikt) {
        set_tip(form.ui().CB_automaat_is_n50Hz_geschikt, option_text("suited"));
        return;
    }
    // The breaker's characteristic shifts with the frequency f: thermally by
    // 1.0552 - 0.01498 ln f, magnetically by 0.6025 f^0.1367 (1 at about 50 Hz).
    const double f = m.basis_geg_afgaand.freq;
    int error = 0;
    const double thermal = 1.05522955452736 - 0.0149846857103063 * services::nat_log(f, error);
    const double magnetic = 0.602456916482586 * services::Power_(f, 0.136661703464957, error);
    set_tip(form.ui().CB_automaat_is_n50Hz_geschikt,
            option_text("frequency_unsuited") + plain(thermal) + CR + option_text("over_current") + plain(magnetic));
}

void zet_CbB_limiterend(Tvelmou1_form &form)
{
    const model::DataModel &m = model::data_model();
    limiting_hint(form.ui().CB_limiterend, m.schakeling_afgaand, false);
    limiting_hint(form.ui().CB_limiterend_voorbev, m.schakeling_voorbev, true);
}

} // namespace velmo::zuded
