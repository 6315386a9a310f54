#include "transformer/ui/velmou32_form.h"

#include "engineering/circuit_texts.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/ui/record_binding.h"
#include "services/language.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"
#include "transformer/transformer_impedance.h"

#include "ui_velmou32_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <optional>

namespace velmo::transformer {

namespace {

// The working copies while the dialog is open.
struct Kopie {
    model::lijst1 basis;
    model::lijst2 zlk;
    model::lijst5 schakeling;
    model::lijst31 rail;
    bool bereken_knop_zichtbaar = false;
    // A rating was typed since the impedance was last worked out: OK waits for it.
    bool impedantie_verouderd = false;
};

Kopie &kopie()
{
    static Kopie k;
    return k;
}

QPointer<Tvelmou32_form> &dialog_pointer()
{
    static QPointer<Tvelmou32_form> form;
    return form;
}

// An impedance at or above this marks an open circuit: no usable transformer data.
constexpr double impedantie_open = 9.9999e29;

QString getal_u32(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }

model::lijst31 &rail_u32() { return kopie().rail; }
model::lijst1 &basis_u32() { return kopie().basis; }

void bepaal()
{
    bool stop = false;
    Kopie &k = kopie();
    bepaal_transformator_impedantie(3, 321, QString(), k.basis, k.zlk, k.rail, false, stop);
    k.impedantie_verouderd = false;
}

} // namespace

Tvelmou32_form::Tvelmou32_form(QWidget *parent)
    : Form(QStringLiteral("velmou32_form"), parent), ui_(std::make_unique<Ui::velmou32_form>())
{
    Ui::velmou32_form &ui = *ui_;
    setup_ui(ui);
    set_button_result(ui.B_close, platform::modal_ok);
    set_cancel_button(ui.B_cancel);
    set_button_result(ui.B_cancel, platform::modal_cancel);
    // OK takes the entry still being typed, or stays open when it is refused.
    on_click(ui.B_close, [this] {
        if (!binder_->finish_pending())
            set_modal_result(platform::modal_none);
    });
    // A typed rating needs its impedance again before OK.
    connect(ui.E_kva_trafo, &QLineEdit::textEdited, this, [this, ui] {
        ui.E_R->setText(QStringLiteral(" -"));
        ui.E_X->setText(QStringLiteral(" -"));
        ui.B_close->setEnabled(false);
        kopie().bereken_knop_zichtbaar = true;
        kopie().impedantie_verouderd = true;
        ui.B_bereken_impedantie->show();
    });
    on_click(ui.B_bereken_impedantie, [this] {
        // The rating typed is in the copy already; a refused one leaves nothing to calculate.
        if (!binder_->finish_pending())
            return;
        bool stop = false;
        Kopie &k = kopie();
        bepaal_transformator_impedantie(3, 321, QString(), k.basis, k.zlk, k.rail, true, stop);
        k.impedantie_verouderd = false;
        zet_controls_velmou32_form();
    });
    // The nameplate data as the engineer types them, within what a transformer has. A value he
    // types is his: the program stops choosing a standard transformer over it (which would
    // replace the typed uk, the losses and the rating), and the impedance follows his data.
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    const auto taken_over = [this](bool determine) {
        return [this, determine](model::Change &) {
            kopie().rail.trafoimpedantie_door_programma_berekend = false;
            if (determine)
                bepaal();
            zet_controls_velmou32_form();
        };
    };
    const auto data = [&](QWidget *control, const char *path, model::EntryRange range, bool determine) {
        binder_->bind({.control = control,
                       .field = model::field_of(rail_u32, path),
                       .minimum = range.minimum,
                       .maximum = range.maximum,
                       .step = taken_over(determine),
                       .marks_stale = false,
                       .undo = false,
                       .step_when_done = true});
    };
    // A typed rating is his as well, typed over the program's choice too; its impedance waits for
    // "Calculate impedance" (the edit handler above).
    binder_->bind({.control = ui.E_kva_trafo,
                   .field = model::field_of(rail_u32, "kVA_trafo"),
                   .minimum = model::entry::transformer_rating.minimum,
                   .maximum = model::entry::transformer_rating.maximum,
                   .step = taken_over(false),
                   .marks_stale = false,
                   .undo = false,
                   .step_when_done = true});
    data(ui.E_Uk, "Uk_trafo", model::entry::transformer_uk, true);
    data(ui.E_nullastverlies, "Nullastverlies_trafo", model::entry::transformer_losses, true);
    data(ui.E_kortsluitverlies, "Kortsluitverlies_trafo", model::entry::transformer_losses, true);
    data(ui.E_trafo_inschakelstroom, "inrushcurrent_trafo", model::entry::transformer_inrush, false);
    binder_->bind({.control = ui.E_K_faktor_trafo,
                   .field = model::field_of(rail_u32, "k_faktor_trafo"),
                   .reading = model::Reading::whole_number,
                   .minimum = model::entry::transformer_k_factor.minimum,
                   .maximum = model::entry::transformer_k_factor.maximum,
                   .marks_stale = false,
                   .undo = false});
    binder_->bind({.control = ui.E_derating,
                   .field = model::field_of(basis_u32, "derating"),
                   .reading = model::Reading::whole_number,
                   .marks_stale = false,
                   .undo = false});
    // The type, whether the program chooses the transformer, and how many sizes above the one it
    // would choose: each asks the program for its standard transformer again, when it chooses.
    const auto determined = [this](QWidget *control, const char *path, model::Reading reading) {
        binder_->bind({.control = control,
                       .field = model::field_of(rail_u32, path),
                       .reading = reading,
                       .step = [this](model::Change &) {
                           bepaal();
                           zet_controls_velmou32_form();
                       },
                       .marks_stale = false,
                       .undo = false});
    };
    determined(ui.CbB_trafo_type, "type_trafo", model::Reading::item_plus_one);
    determined(ui.CB_trafoimpedantie_door_programma_berekend, "trafoimpedantie_door_programma_berekend", model::Reading::checked);
    // The spin box offers the steps the program takes (0 to 20, as its description says).
    determined(ui.SPIN_trafo_plus, "trafo_plus", model::Reading::spin_value);
    on_click(ui.B_default, [this] {
        binder_->finish_pending();
        // The standard transformer for the load with the derating in force, then no derating.
        Kopie &k = kopie();
        const bool flag = k.rail.trafoimpedantie_door_programma_berekend;
        k.rail.trafoimpedantie_door_programma_berekend = true;
        bepaal();
        k.basis.derating = 0;
        k.rail.trafoimpedantie_door_programma_berekend = flag;
        zet_controls_velmou32_form();
    });
}

Tvelmou32_form::~Tvelmou32_form() = default;

void Tvelmou32_form::zet_controls_velmou32_form()
{
    const Kopie &k = kopie();
    const model::lijst31 &r = k.rail;
    const bool programma = r.trafoimpedantie_door_programma_berekend;
    if (!programma)
        kopie().rail.trafo_plus = 0;
    auto *spin = ui_->SPIN_trafo_plus;
    const QSignalBlocker quiet(spin);
    spin->setValue(r.trafo_plus);
    spin->setVisible(programma);
    binder_->fill_all();
    auto *type = ui_->CbB_trafo_type;
    for (int item = 0; item < type->count(); ++item)
        type->setItemText(item, engineering::transformatortype_naar_tekst(item + 1));
    type->setCurrentIndex(r.type_trafo - 1);
    ui_->CB_trafoimpedantie_door_programma_berekend->setChecked(programma);
    const QString t = getal_u32(r.trafo_inschakelduur);
    auto *inrush = ui_->L_trafo_inschakelstroom;
    switch (services::taal) {
    case 0: inrush->setText(QStringLiteral("Inrush stroom (") + t + QStringLiteral(" sec)")); break;
    case 1: inrush->setText(QStringLiteral("Inrush current (") + t + QStringLiteral(" sec)")); break;
    case 2: inrush->setText(QStringLiteral("Inrush Strom (") + t + QStringLiteral(" Sek)")); break;
    default: break;
    }
    // The impedance of a rating typed since is not known yet.
    const bool verouderd = !programma && k.impedantie_verouderd;
    ui_->E_R->setText(verouderd ? QStringLiteral(" -") : getal_u32(r.trafo_R * 1000));
    ui_->E_X->setText(verouderd ? QStringLiteral(" -") : getal_u32(r.trafo_X * 1000));
    ui_->B_bereken_impedantie->setVisible(!programma && k.bereken_knop_zichtbaar);
    ui_->B_default->setVisible(!programma);
    ui_->B_close->setEnabled(!verouderd && r.trafo_R < impedantie_open);
}

Tvelmou32_form &velmou32_form()
{
    QPointer<Tvelmou32_form> &form = dialog_pointer();
    if (!form) {
        form = new Tvelmou32_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_velmou32_form() { delete dialog_pointer().data(); }

void doe_edit_trafo(const engineering::Origin &origin, model::lijst1 &basis, model::lijst2 &zlk,
                    model::lijst5 &schakeling, model::lijst31 &rail, int left, int top)
{
    // The caller's data brought up to date first, so that the dialog shows the impedance of the
    // data it opens on; missing data are reported on opening.
    bool stop = false;
    bepaal_transformator_impedantie(origin.module, origin.context, origin.text, basis, zlk, rail, false, stop);
    Kopie &k = kopie();
    k.basis = basis;
    k.zlk = zlk;
    k.schakeling = schakeling;
    k.rail = rail;
    k.bereken_knop_zichtbaar = false;
    k.impedantie_verouderd = false;
    Tvelmou32_form &form = velmou32_form();
    form.zet_controls_velmou32_form();
    if (left > 0 || top > 0)
        form.move(left, top);
    if (form.show_modal() != platform::modal_ok)
        return;
    basis = k.basis;
    zlk = k.zlk;
    schakeling = k.schakeling;
    rail = k.rail;
}

} // namespace velmo::transformer
