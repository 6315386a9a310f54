#include "zuded/ui/Wizard_vlamboog_al_form.h"

#include "engineering/arc_flash.h"
#include "engineering/arc_flash_side.h"
#include "engineering/rating_series.h"
#include "model/arc_flash_records.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "platform/ui/controls.h"
#include "print/arc_flash_section.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/words.h"
#include "services/ui/help_keys.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_vlamboog_al_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <QStringList>

#include <array>
#include <optional>

namespace velmo::zuded {

namespace {

QPointer<TWizard_vlamboog_al_form> &arc_flash_form_pointer()
{
    static QPointer<TWizard_vlamboog_al_form> form;
    return form;
}

// The window's copy of the device the last caller passed (the base data's copy is the model's).
model::lijst5 &schakeling_wizard_vlamboog()
{
    static model::lijst5 device;
    return device;
}

QString plain(double value) { return services::double_to_label(value, false, false, 0, 0); }

// The fields of one side of the device (1 the supply side, 2 the load side); the four parts of
// each row are the four cases of the side's calculation.
struct ArcSideFields {
    QLineEdit *current, *time, *distance, *ppe;
    QLabel *notice, *note;
    std::array<QLineEdit *, 4> gap, energy, risk, arc, safe;
};

ArcSideFields arc_side_fields(const Ui::Wizard_vlamboog_al_form &ui, int side)
{
    const ArcSideFields sides[] = {
        {ui.E_kortsluitstroom1, ui.E_afschakeltijd1, ui.E_werkafstand1, ui.E_PPE1, ui.L_buitenbereik1, ui.L_opmerking1,
         {ui.E_gap_10, ui.E_gap_11, ui.E_gap_12, ui.E_gap_13},
         {ui.E_incidental_energy_10, ui.E_incidental_energy_11, ui.E_incidental_energy_12, ui.E_incidental_energy_13},
         {ui.E_risico_10, ui.E_risico_11, ui.E_risico_12, ui.E_risico_13},
         {ui.E_vlamboogstroom_10, ui.E_vlamboogstroom_11, ui.E_vlamboogstroom_12, ui.E_vlamboogstroom_13},
         {ui.E_veiligeafstand_10, ui.E_veiligeafstand_11, ui.E_veiligeafstand_12, ui.E_veiligeafstand_13}},
        {ui.E_kortsluitstroom2, ui.E_afschakeltijd2, ui.E_werkafstand2, ui.E_PPE2, ui.L_buitenbereik2, ui.L_opmerking2,
         {ui.E_gap_20, ui.E_gap_21, ui.E_gap_22, ui.E_gap_23},
         {ui.E_incidental_energy_20, ui.E_incidental_energy_21, ui.E_incidental_energy_22, ui.E_incidental_energy_23},
         {ui.E_risico_20, ui.E_risico_21, ui.E_risico_22, ui.E_risico_23},
         {ui.E_vlamboogstroom_20, ui.E_vlamboogstroom_21, ui.E_vlamboogstroom_22, ui.E_vlamboogstroom_23},
         {ui.E_veiligeafstand_20, ui.E_veiligeafstand_21, ui.E_veiligeafstand_22, ui.E_veiligeafstand_23}},
    };
    return sides[side == 2 ? 1 : 0];
}

// What decides the side's figures: which device clears the arc in front of the circuit's own,
// the calculation's longer time at the smallest fault current, and the energy the safe distance
// is read at.
QString arc_side_note(int side, bool current)
{
    QStringList lines;
    if (current) {
        // On a busbar fed by sources in parallel: the state of the most energy and the device
        // whose share of the arc ends it last.
        if (const QString state = engineering::arc_side_state_text(side); !state.isEmpty()) {
            const QString cap = plain(engineering::arc_time_cap);
            lines << services::interface_text(engineering::arc_side_beyond_cap(side) ? u"zuded.arc_flash.note_state_beyond_cap"
                                                                                    : u"zuded.arc_flash.note_state",
                                              {state, engineering::arc_side_state_current_text(side),
                                               engineering::arc_side_device_text(side),
                                               engineering::arc_side_device_share_text(side), cap});
        } else if (side == 1) {
            const model::lijst1 &base = model::basis_geg_wizard_vlamboog();
            const model::lijst5 &device = schakeling_wizard_vlamboog();
            if (const model::lijst5 *upstream = print::vlamboog_voorliggende_beveiliging(base, device))
                lines << services::interface_text(print::vlamboog_door_inkomende_bevlgng(base, device)
                                                      ? u"zuded.arc_flash.note_board_incomer"
                                                      : u"zuded.arc_flash.note_upstream",
                                                  {print::vlamboog_beveiliging_tekst(*upstream)});
            else
                lines << services::interface_text(u"zuded.arc_flash.note_no_upstream");
        }
        if (const std::optional<double> longer = engineering::arc_side_longer_fault_time(side))
            lines << services::interface_text(u"zuded.arc_flash.note_fault_time", {plain(*longer)});
    }
    lines << services::interface_text(u"zuded.arc_flash.note_boundary");
    return lines.join(QLatin1Char('\n'));
}

void warn_box_method(const model::lijst1 &base)
{
    if (base.Unet <= 600)
        return;
    services::toon_bericht(QStringLiteral("zuded.arc_flash.nfpa_box_not_above_600_v"));
}

} // namespace

TWizard_vlamboog_al_form::TWizard_vlamboog_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_vlamboog_al_form"), parent), ui_(std::make_unique<Ui::Wizard_vlamboog_al_form>())
{
    Ui::Wizard_vlamboog_al_form &ui = *ui_;
    setup_ui(ui);
    services::keys_open_help(*this);
    // Only the user's own typing recalculates, once the entry ends: filling the field does not.
    // A distance outside what the record takes ("0", a part of a cm) is refused with the range,
    // and the side keeps the distance it was calculated with.
    static_assert(model::entry::working_distance.minimum == engineering::arc_min_working_distance);
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    for (int side = 1; side <= 2; ++side)
        binder_->bind({.control = arc_side_fields(ui, side).distance,
                       .field = model::field_of([side]() -> model::lijst17 & { return model::data_model().vlamboog[side]; },
                                                "Werkafstand"),
                       .reading = model::Reading::whole_number,
                       .minimum = model::entry::working_distance.minimum,
                       .maximum = model::entry::working_distance.maximum,
                       .step = [this, side](model::Change &) { bereken_zijde(side); },
                       .marks_stale = false,
                       .undo = false,
                       .step_when_done = true});
}

TWizard_vlamboog_al_form::~TWizard_vlamboog_al_form() = default;

void TWizard_vlamboog_al_form::toon_zijde(int side, bool distance)
{
    const model::lijst17 &r = model::data_model().vlamboog[side];
    const model::lijst5 &device = schakeling_wizard_vlamboog();
    const bool current = engineering::arc_side_has_current(r);
    const QString na = services::nvt();
    const ArcSideFields fields = arc_side_fields(*ui_, side);
    // The bolted current is a largest current: never shown below it.
    fields.current->setText(current ? services::double_to_label_naar_boven(r.vlamboogkortsluitstroom / 1000, false, 0, 0) : na);
    // The time of the run that gave the energies: that of the arcing current or of 85 % of it.
    fields.time->setText(current ? engineering::arc_side_clearing_time_text(side) : na);
    if (distance)
        fields.distance->setText(QString::number(r.Werkafstand));
    // Set at every showing, as the report prints it: the window outlives its circuit, and a side
    // without current would otherwise keep the advice of the circuit shown before.
    fields.ppe->setText(engineering::arc_side_advice(r, device));
    QLabel *notice = fields.notice;
    if (current) {
        const QString text = engineering::arc_validity_notice(r.vlamboogkortsluitstroom);
        if (!text.isEmpty() || engineering::arc_in_ieee_range(r.vlamboogkortsluitstroom))
            notice->setText(text);
    } else {
        notice->clear();
    }
    fields.note->setText(arc_side_note(side, current));
    for (int c = 0; c <= 3; ++c) {
        fields.gap[c]->setText(QString::number(r.gap[c]));
        QString energy = na, category = na, arc = na, safe = na;
        if (current) {
            energy = engineering::arc_value_text(r.incidentalenergy_IEEE[c]) + QStringLiteral(" / ") +
                     engineering::arc_value_text(r.incidentalenergy_NFPA[c]);
            category = engineering::arc_category_text(r.risico[c]);
            arc = r.vlamboogstroom[c] >= 0 ? plain(r.vlamboogstroom[c] / 1000)
                                           : engineering::arc_value_text(r.vlamboogstroom[c]);
            safe = r.veilige_afstand[c] >= 0 ? QString::number(r.veilige_afstand[c])
                                             : engineering::arc_value_text(r.veilige_afstand[c]);
        }
        fields.energy[c]->setText(energy);
        fields.risk[c]->setText(category);
        fields.arc[c]->setText(arc);
        fields.safe[c]->setText(safe);
    }
}

void TWizard_vlamboog_al_form::bereken_zijde(int side)
{
    warn_box_method(model::basis_geg_wizard_vlamboog());
    const model::lijst1 &base = model::basis_geg_wizard_vlamboog();
    const model::lijst5 &device = schakeling_wizard_vlamboog();
    engineering::berekenen_vlamboog(side, base, device, print::vlamboog_afschakeltijd_van_zijde(side, base, device));
    toon_zijde(side, false);
}

TWizard_vlamboog_al_form &Wizard_vlamboog_al_form()
{
    QPointer<TWizard_vlamboog_al_form> &form = arc_flash_form_pointer();
    if (!form) {
        form = new TWizard_vlamboog_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_vlamboog_al_form() { delete arc_flash_form_pointer().data(); }

void do_wizard_vlamboog(int module, const model::lijst1 &base, const model::lijst5 &device)
{
    if (model::given_as_voltage_dip(base)) {
        services::toon_bericht(QStringLiteral("zuded.arc_flash.not_with_strength_from_voltage_drop"));
        return;
    }
    if (model::mag_tonen(model::NoticeFlag::getoond_info_doel_vlamboogberekening)) {
        services::Boodschap notice;
        notice.kind = services::soort_info;
        notice.set_texts(QStringLiteral("zuded.arc_flash.window_opens"));
        if (services::boodschap(notice) == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_info_doel_vlamboogberekening);
    }
    schakeling_wizard_vlamboog() = device;
    TWizard_vlamboog_al_form &form = Wizard_vlamboog_al_form();
    // One warning for both locations: they share the voltage.
    warn_box_method(base);
    engineering::vlamboog_zijden_overnemen(base, device, print::vlamboog_afschakeltijd_van_zijde(1, base, device),
                                           print::vlamboog_afschakeltijd_van_zijde(2, base, device));
    form.toon_zijde(1, true);
    form.toon_zijde(2, true);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        platform::set_colour(&form, colour);
    form.show_modal();
}

} // namespace velmo::zuded
