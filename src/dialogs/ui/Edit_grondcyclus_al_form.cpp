#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/working_copy_binding.h"

#include "dialogs/load_cycle_profiles.h"
#include "engineering/rating_series.h"
#include "engineering/soil_factors.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/user_change.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_grondcyclus_al_form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace velmo::dialogs {

namespace {

model::lijst2 zlk_edit_grondcyclus;

const platform::StateReset cycle_working_reset([] { zlk_edit_grondcyclus = {}; });

QPointer<TEdit_grondcyclus_al_form> &cycle_form_pointer()
{
    static QPointer<TEdit_grondcyclus_al_form> form;
    return form;
}

model::lijst2 &cycle_copy() { return zlk_edit_grondcyclus; }

// With air conditioning much in use a holiday home is loaded all day.
bool vakantiehuis_met_airco()
{
    return services::toon_bericht(QStringLiteral("dialogs.ground_cycle.holiday_home_air_conditioning")) != platform::ResultFirst;
}

// A zuded in the sea wind is cooled better: the sheath setting says so. Until the user asks
// not to see it again; "open help" shows the help and then the tip once more.
void tip_wind_bij_mantel()
{
    for (;;) {
        if (!model::mag_tonen(model::NoticeFlag::getoond_cyclisch_iswindmolen_enbeterekoeling_mantel))
            return;
        const int pressed = services::toon_bericht(QStringLiteral("dialogs.ground_cycle.wind_setting_hint"));
        if (pressed == platform::ResultFirst)
            return;
        if (pressed == platform::ResultSecond) {
            model::niet_meer_tonen(model::NoticeFlag::getoond_cyclisch_iswindmolen_enbeterekoeling_mantel);
            return;
        }
        services::fill_help_reference_for_key(QStringLiteral("edit_stofwind_al.CB_eris_altijdwind"));
        services::load_help_text(Qt::Key_F1);
    }
}

} // namespace

TEdit_grondcyclus_al_form::TEdit_grondcyclus_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_grondcyclus_al_form"), parent), ui_(std::make_unique<Ui::Edit_grondcyclus_al_form>()),
      binder_(working_copy_binder())
{
    Ui::Edit_grondcyclus_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui.RG_grond_intermittend->set_items({QStringLiteral("No, is normal continuous loaded"), QStringLiteral("Yes, cyclic loaded")});
    ui.RG_grondcylus_keuze->set_items({QStringLiteral("No: thus set default"), QStringLiteral("Yes: specific settings")});
    ui.B_instellen_voor_algemeen->hide();
    platform::on_user_change(ui.RG_grond_intermittend, [this] {
        // Yes takes the cycle chosen before, if any.
        const int choice = zlk_edit_grondcyclus.grond_intermittend_keuze;
        if (ui_->RG_grond_intermittend->item_index() == 1 && (choice == 1 || choice == 2))
            ui_->RG_grondcylus_keuze->set_item_index(choice - 1);
        zet_zichtbaarheid();
    });
    platform::on_user_change(ui.RG_grondcylus_keuze, [this] { zet_zichtbaarheid(); });
    const struct {
        QPushButton *button;
        const char *profile;
    } presets[] = {{ui.B_instellen_voor_PV, "pv"},         {ui.B_instellen_voor_laadpaal, "laadpaal"},
                   {ui.B_instellen_voor_DW, "drinkwater"}, {ui.B_instellen_voor_OV, "ov"},
                   {ui.B_instellen_voor_windmolend_opland, "landwind"}};
    for (const auto &p : presets) {
        const char *profile = p.profile;
        on_click(p.button, [this, profile] { preset(profile); });
    }
    on_click(ui.B_instellen_voor_vakantiehuis,
             [this] { preset(vakantiehuis_met_airco() ? "vakantiehuis_met_airco" : "vakantiehuis_zonder_airco"); });
    on_click(ui.B_instellen_voor_windmolend_opzee, [this] {
        tip_wind_bij_mantel();
        preset("zeewind");
    });
    on_click(ui.B_instellen_voor_algemeen, [this] {
        engineering::verdeel_grond_cyclus_uren_algemeen(zlk_edit_grondcyclus, 100);
        zet_urenwaarden_naar_scherm();
    });
    // The hours' edits are numbered 1 to 24; taken once, by their numbered names.
    for (int hour = 1; hour <= 24; ++hour)
        hour_edits_[std::size_t(hour - 1)] = require<QLineEdit>(QStringLiteral("E_uur%1").arg(hour));
    // Each hour takes a whole percentage as typed (below 0 and above 100 too); a text that is no
    // whole number is refused and the hour keeps its value.
    for (int hour = 1; hour <= 24; ++hour)
        binder_->bind({.control = hour_edits_[std::size_t(hour - 1)],
                       .field = model::field_of(cycle_copy, "grond_intermittend_array", hour - 1),
                       .reading = model::Reading::whole_number});
    close_when_entries_accepted(*this, ui.B_close, *binder_);
    for (int hour = 1; hour <= 24; ++hour)
        on_click(hour_edits_[std::size_t(hour - 1)], [this, hour] {
            ui_->B_shift_perctage_down->hide();
            laatste_activecontrol_perctage_ = hour;
            ui_->B_shift_perctage_down->show();
        });
    on_click(ui.B_shift_perctage_down, [this] { shift_down(); });
    set_key_preview(true);
    install_help_notes_popup(*this, help_notes_items(ui));
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

void TEdit_grondcyclus_al_form::zet_zichtbaarheid()
{
    const bool cyclic = ui_->RG_grond_intermittend->item_index() == 1;
    const bool specific = cyclic && ui_->RG_grondcylus_keuze->item_index() == 1;
    ui_->P_grondcylus_keuze->setVisible(cyclic);
    ui_->P_tabel->setVisible(specific);
    adjustSize();
}

void TEdit_grondcyclus_al_form::zet_urenwaarden_naar_scherm()
{
    for (QLineEdit *edit : hour_edits_)
        binder_->fill(edit);
}

// Every accepted key is in the working copy already; the entry still open ends here, and a
// text that is no whole number is refused.
void TEdit_grondcyclus_al_form::haal_urenwaarden_van_scherm() { binder_->finish_pending(); }

void TEdit_grondcyclus_al_form::preset(const char *profile)
{
    const std::optional<DagProfiel> hours = dagprofiel(QString::fromLatin1(profile));
    if (!hours)
        return;
    for (int hour = 0; hour < 24; ++hour)
        zlk_edit_grondcyclus.grond_intermittend_array[hour] = (*hours)[hour];
    zet_urenwaarden_naar_scherm();
}

void TEdit_grondcyclus_al_form::shift_down()
{
    const int from = laatste_activecontrol_perctage_;
    if (model::mag_tonen(model::NoticeFlag::getoond_button_shift_perctage_grondcyclus)) {
        if (from < 1) {
            services::toon_bericht(QStringLiteral("dialogs.ground_cycle.shift_no_hour_clicked"));
            return;
        }
        const int pressed = services::toon_bericht(QStringLiteral("dialogs.ground_cycle.shift_from_hour"), {QString::number(from)});
        if (pressed == platform::ResultSecond)
            return;
        if (pressed == platform::ResultThird)
            model::niet_meer_tonen(model::NoticeFlag::getoond_button_shift_perctage_grondcyclus);
    }
    if (from == 24) {
        services::toon_bericht(QStringLiteral("dialogs.ground_cycle.shift_at_bottom"));
        return;
    }
    haal_urenwaarden_van_scherm();
    if (from >= 1) {
        DagProfiel hours{};
        for (int hour = 0; hour < 24; ++hour)
            hours[hour] = zlk_edit_grondcyclus.grond_intermittend_array[hour];
        schuif_uren_omlaag(hours, from);
        for (int hour = 0; hour < 24; ++hour)
            zlk_edit_grondcyclus.grond_intermittend_array[hour] = hours[hour];
    }
    zet_urenwaarden_naar_scherm();
}

void TEdit_grondcyclus_al_form::vul()
{
    laatste_activecontrol_perctage_ = -1;
    const int choice = zlk_edit_grondcyclus.grond_intermittend_keuze;
    ui_->RG_grond_intermittend->set_item_index(1);
    ui_->RG_grondcylus_keuze->set_item_index(choice >= 1 ? std::min(choice, 2) - 1 : 0);
    zet_urenwaarden_naar_scherm();
    if (const int colour = engineering::bepaal_velmoform_kleur(1, 23); colour != 999)
        for (QWidget *part : std::initializer_list<QWidget *>{ui_->RG_grond_intermittend, ui_->RG_grondcylus_keuze, ui_->P_uren})
            platform::set_colour(part, colour);
    zet_zichtbaarheid();
    ui_->B_close->setFocus();
}

void TEdit_grondcyclus_al_form::lees()
{
    const bool cyclic = ui_->RG_grond_intermittend->item_index() == 1;
    const bool specific = ui_->RG_grondcylus_keuze->item_index() == 1;
    zlk_edit_grondcyclus.grond_intermittend_keuze = !cyclic ? 0 : specific ? 2 : 1;
    haal_urenwaarden_van_scherm();
}

TEdit_grondcyclus_al_form::~TEdit_grondcyclus_al_form() = default;

TEdit_grondcyclus_al_form &Edit_grondcyclus_al_form()
{
    QPointer<TEdit_grondcyclus_al_form> &form = cycle_form_pointer();
    if (!form) {
        form = new TEdit_grondcyclus_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_grondcyclus_al_form() { delete cycle_form_pointer().data(); }

void do_edit_grondcyclus(model::lijst2 &zuded, bool ticked)
{
    zlk_edit_grondcyclus = zuded;
    int &choice = zlk_edit_grondcyclus.grond_intermittend_keuze;
    if (!ticked)
        choice = 0;
    else if (choice == -3)
        choice = 1;
    TEdit_grondcyclus_al_form &form = Edit_grondcyclus_al_form();
    form.vul();
    form.show_modal();
    form.lees();
    zuded = zlk_edit_grondcyclus;
    if (zuded.grond_intermittend_keuze == 2) {
        double factor = 0;
        engineering::bereken_tonen_en_doe_limiteren_grond_intermitterend_bedrijf(zuded, factor, true);
    }
}

} // namespace velmo::dialogs
