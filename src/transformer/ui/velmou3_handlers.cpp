#include "transformer/ui/velmou3_handlers.h"

#include "engineering/input_guards.h"
#include "engineering/module_window.h"
#include "engineering/shared_settings.h"
#include "engineering/supply_topology.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/record_fields.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/number_text.h"
#include "sizing/questions_general.h"
#include "transformer/generator_slots.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou3_fill.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace velmo::transformer {

namespace {

constexpr double wortel_drie_u3 = 1.73205080756888;
constexpr double int32_grens_laag = -2147483648.0;
constexpr double int32_grens_hoog = 2147483647.0;

model::DataModel &rec_u3() { return model::data_model(); }

std::function<void()> &motorlijst_herladen()
{
    static std::function<void()> installed;
    return installed;
}
const platform::StateReset motorlijst_herladen_reset{[] { motorlijst_herladen() = nullptr; }};

std::function<void()> &venster_actief_menu()
{
    static std::function<void()> installed;
    return installed;
}
const platform::StateReset venster_actief_menu_reset{[] { venster_actief_menu() = nullptr; }};

std::function<void(int, Qt::KeyboardModifiers)> &functietoetsen()
{
    static std::function<void(int, Qt::KeyboardModifiers)> installed;
    return installed;
}
const platform::StateReset functietoetsen_reset{[] { functietoetsen() = nullptr; }};

bool past_in_int32(double value) { return value >= int32_grens_laag && value <= int32_grens_hoog; }

void meld_buiten_bereik(const QString &typed, double kept)
{
    services::toon_bericht(u"transformer.velmou3.getal_buiten_bereik",
                           {typed.trimmed(), QString::number(std::llround(kept))});
}

QString label_u3(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }

// Text the program writes into a control: its own binding does not react.
void zet_tekst(QLineEdit *edit, const QString &text) { edit->setText(text); }

double ka_uit_mva_u3(int mva)
{
    model::lijst1 &ms = rec_u3().basis_geg_MS;
    if (ms.Unet < 1)
        ms.Unet = 10000;
    return mva * 1000000.0 / wortel_drie_u3 / ms.Unet / 1000;
}

} // namespace

void test_prim_en_sec_spanning_gelijk_u3()
{
    const model::DataModel &m = rec_u3();
    if (m.basis_geg_trafo.Unet == m.basis_geg_MS.Unet)
        services::toon_bericht(u"transformer.velmou3.prim_sec_gelijk");
}

void primaire_spanning_getypt(Tvelmou3_form &form, model::Change &change)
{
    // Only a positive number is taken; 0 while typing "0,4" changes nothing.
    if (!change.valid || change.value <= 0.0000001) {
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    model::lijst1 &ms = rec_u3().basis_geg_MS;
    const double volt = std::round(change.value * 1000);
    if (!past_in_int32(volt)) {
        meld_buiten_bereik(change.text, ms.Unet / 1000.0);
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    ms.Unet = int(volt);
    engineering::check_HS_spanning_primair(ms.Unet);
    test_prim_en_sec_spanning_gelijk_u3();
    form.zet_MS_controls_in_form();
}

void secundaire_spanning_getypt(Tvelmou3_form &form, model::Change &change)
{
    const model::lijst1 &trafo = rec_u3().basis_geg_trafo;
    if (!change.valid || trafo.Unet <= 0)
        return;
    zet_generatorspanning_gelijkaan_trafospanning();
    test_prim_en_sec_spanning_gelijk_u3();
    form.zet_railsysteem_in_form();
}

void frequentie_getypt(Tvelmou3_form &form, model::Change &change)
{
    model::lijst1 &trafo = rec_u3().basis_geg_trafo;
    Ui::velmou3_form &ui = form.ui();
    if (trafo.acdc_is_ac) {
        const model::TypedValue typed = model::read_typed_whole_number(change.text);
        if (!typed.valid || !past_in_int32(typed.value)) {
            services::beep();
            ui.CbB_freq->setEditText(QStringLiteral(" 50"));
            trafo.freq = 50;
        } else {
            trafo.freq = int(typed.value);
        }
        engineering::zet_alle_herzen_gelijk(trafo.freq, false, true, false, false);
    } else {
        change.marks_stale = false;
        change.undo = false;
    }
    ui.L_freq1->setVisible(trafo.acdc_is_ac);
    ui.CbB_freq->setVisible(trafo.acdc_is_ac);
    ui.L_freq2->setVisible(trafo.acdc_is_ac);
    if (motorlijst_herladen())
        motorlijst_herladen()();
}

void installeer_motorlijst_herladen(std::function<void()> herladen) { motorlijst_herladen() = std::move(herladen); }

void installeer_venster_actief_menu_u3(std::function<void()> menu) { venster_actief_menu() = std::move(menu); }

void installeer_functietoetsen_u3(std::function<void(int, Qt::KeyboardModifiers)> keys)
{
    functietoetsen() = std::move(keys);
}

void station_wordt_actief_bij_berekenen()
{
    const bool gewisseld = engineering::zet_huidigeberekeningstype_actief(3);
    engineering::module_venster_actief(3, 3);
    if (gewisseld && motorlijst_herladen())
        motorlijst_herladen()();
}

void netvermogen_mva_getypt(Tvelmou3_form &form, bool max)
{
    const model::lijst31 &rail = rec_u3().rail;
    QLineEdit *partner = max ? form.ui().E_netvermogen_kA_max : form.ui().E_netvermogen_kA_min;
    zet_tekst(partner, QLatin1Char(' ') + label_u3(ka_uit_mva_u3(max ? rail.netvermogen_mva_max : rail.netvermogen_mva_min)));
}

void netvermogen_ka_getypt(Tvelmou3_form &form, model::Change &change, bool max)
{
    model::DataModel &m = rec_u3();
    const double ka = model::read_typed_number(change.text).value;
    const double mva = std::round(m.basis_geg_MS.Unet * wortel_drie_u3 * ka * 1000 / 1000000);
    std::int32_t &field = max ? m.rail.netvermogen_mva_max : m.rail.netvermogen_mva_min;
    // No more than the project file reads back for the power.
    const model::EntryRange range =
        model::entry_range(model::describe<model::lijst31>(), max ? u"netvermogen_mva_max" : u"netvermogen_mva_min").value();
    if (!range.holds(mva)) {
        meld_buiten_bereik(QString::number(mva, 'f', 0), field);
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    field = int(mva);
    zet_tekst(max ? form.ui().E_netvermogen_MVA_max : form.ui().E_netvermogen_MVA_min, QLatin1Char(' ') + QString::number(field));
}

void externe_aansluiting_getypt(Tvelmou3_form &form, model::Change &change)
{
    rec_u3().rail.MVA_external = model::read_typed_number(change.text).value * 1000000;
    form.set_highvoltage(true);
}

void gewenste_cosphi_getypt(Tvelmou3_form &form)
{
    // The generators' own factors follow only when the generator's box is typed in.
    zet_tekst(form.ui().E_G_cosinus, label_u3(rec_u3().basis_geg_trafo.cosphi));
}

void generator_cosphi_getypt(Tvelmou3_form &form, model::Change &change)
{
    const model::TypedValue typed = model::read_typed_number(change.text);
    if (!typed.valid) {
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    model::DataModel &m = rec_u3();
    for (int g = 1; g <= model::max_generator; ++g)
        m.basis_geg_generator[g].cosphi = typed.value;
    m.basis_geg_trafo.cosphi = typed.value;
    zet_tekst(form.ui().E_cosphi_gewenst, label_u3(typed.value));
}

void gemiddelde_getypt(Tvelmou3_form &form, model::Change &change, bool load)
{
    model::lijst31 &rail = rec_u3().rail;
    std::int32_t &field = load ? rail.gemiddelde_load_werktuigen : rail.gemiddeld_rendement_motoren;
    QLineEdit *edit = load ? form.ui().E_gemiddelde_load_werktuigen : form.ui().E_gemiddeld_rendement_motoren;
    // A value the list calculation set to 100 % is better left there.
    if (field == 100) {
        const int pressed = model::toon_melding(
            load ? model::NoticeFlag::getoond_gemiddelde_load_werktuigen : model::NoticeFlag::getoond_gemiddeld_rendement_motoren,
            services::catalogue_message(load ? u"transformer.velmou3.gemiddelde_load_100" : u"transformer.velmou3.gemiddeld_rendement_100"));
        if (pressed == platform::ResultSecond) {
            form.ui().B_calculate->setFocus();
            zet_tekst(edit, QStringLiteral(" 100"));
        }
    }
    const model::TypedValue typed = model::read_typed_whole_number(edit->text());
    if (!typed.valid) {
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    if (!past_in_int32(typed.value)) {
        meld_buiten_bereik(edit->text(), field);
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    field = int(typed.value);
}

void generator_kva_getypt(Tvelmou3_form &form, model::Change &change, int g)
{
    if (g == 1)
        sizing::tip_generator_weinig_kortsluitvermogen();
    model::DataModel &m = rec_u3();
    const double kva = model::read_typed_whole_number(change.text).value;
    if (!past_in_int32(kva)) {
        meld_buiten_bereik(change.text, m.rail.kVA_generator[g]);
        change.marks_stale = false;
        change.undo = false;
        return;
    }
    m.rail.kVA_generator[g] = int(kva);
    model::lijst1 &generator = m.basis_geg_generator[g];
    // The reactance follows the new size.
    generator.generatorXd_door_programma_berekend = true;
    generator.kW = m.rail.kVA_generator[g] * generator.cosphi;
    engineering::stel_aantal_generatoren_vast();
    zet_images_generators(form);
}

void generatoren_op_ms_getikt(Tvelmou3_form &form)
{
    model::DataModel &m = rec_u3();
    // The others follow in the run, which sets every generator's voltage.
    model::lijst1 &eerste = m.basis_geg_generator[engineering::eerste_generator()];
    eerste.Unet = m.rail.GeneratorsConnectedToMS ? m.basis_geg_MS.Unet : m.basis_geg_trafo.Unet;
    zet_images_generators(form);
}

void generator_geen_kortsluitlengte_getikt(model::Change &change)
{
    const bool off = change.value != 0;
    model::DataModel &m = rec_u3();
    for (int g = 1; g <= model::max_generator; ++g)
        m.basis_geg_generator[g].doeGeenKortsluitberekening = off;
    if (!off)
        model::toon_melding(model::NoticeFlag::getoond_generator_kan_weinig_kortsluitstroomleveren,
                            services::catalogue_message(u"transformer.velmou3.generator_weinig_kortsluitstroom"));
}

void generator_nood_getikt(model::Change &change, int g)
{
    rec_u3().rail.generator_is_emergency[g] = change.value != 0;
    check_allegeneratoren_op_nood();
}

void generator_pv_getikt(Tvelmou3_form &form, model::Change &change, int g)
{
    rec_u3().rail.Generator_is_pv[g] = change.value != 0;
    zet_images_generators(form);
    engineering::stel_aantal_generatoren_vast();
    form.zet_trafo_controls_in_form();
    form.zet_generator_controls_in_form();
    Ui::velmou3_form &ui = form.ui();
    if (change.value != 0 && ui.E_PV_kortsluitvermogen_pertentage->isVisibleTo(&form))
        ui.E_PV_kortsluitvermogen_pertentage->setFocus();
    else
        generator_rijen(ui).kva[g - 1]->setFocus();
}

namespace {

// Enter and F9 calculate; the window becoming active makes it the last active calculation.
class VensterFilter final : public QObject {
public:
    explicit VensterFilter(Tvelmou3_form &form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A list run on its worker owns the station, the couplings and the boards' supply rows:
        // its start closed this window, and what the window system still brings it meanwhile
        // (an activation, a pointer leaving) reads and writes nothing. Opened after the run, the
        // window shows what the run left.
        if (files::berekening_elders_bezig())
            return false;
        if (watched == &form_ && event->type() == QEvent::WindowActivate) {
            model::project_globals().laatste_form_dat_aktief_was = 3;
            if (venster_actief_menu())
                venster_actief_menu()();
            form_.zet_verbonden_componenten();
        } else if (event->type() == QEvent::Leave && watched == form_.ui().E_G_cosinus) {
            model::toon_melding(model::NoticeFlag::getoond_pf_generatorgelijkaan_pfgewenst,
                                services::catalogue_message(u"transformer.velmou3.pf_generator_is_gewenst",
                                                            {label_u3(rec_u3().basis_geg_trafo.cosphi)}));
        }
        return false;
    }

private:
    Tvelmou3_form &form_;
};

} // namespace

void installeer_venster_handlers(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    auto *filter = new VensterFilter(form);
    form.installEventFilter(filter);
    ui.E_G_cosinus->installEventFilter(filter);
    form.set_key_preview(true);
    // F1 never arrives here: the program's help key filter opens the help of every window.
    form.on_key([&form](QKeyEvent &event) {
        const bool calculate =
            event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_F9;
        if (calculate && form.ui().B_calculate->isEnabled() && form.ui().B_calculate->isVisible())
            form.B_calculateClick();
        // The program-wide shortcut keys (save, open, print, ...) work from this window too.
        if (functietoetsen())
            functietoetsen()(event.key(), event.modifiers());
        return calculate;
    });
}

} // namespace velmo::transformer
