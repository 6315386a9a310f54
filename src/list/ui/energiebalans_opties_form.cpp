// The energy balance's options dialog over working copies of the switchboard record and the
// price options.
#include "list/ui/energiebalans_opties_form.h"

#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "services/language.h"
#include "texts/ui/window_texts.h"

#include "ui_energiebalans_opties_form.h"

#include <QPointer>

#include <algorithm>

namespace velmo::list {

namespace {

using model::Reading;

QPointer<Tenergiebalans_opties_form> &opties_form_pointer()
{
    static QPointer<Tenergiebalans_opties_form> form;
    return form;
}

model::lijst52 &paneel_werk()
{
    static model::lijst52 panel;
    return panel;
}

model::DefinitionGlobals &opties_werk()
{
    static model::DefinitionGlobals options;
    return options;
}

QString valuta()
{
    const QString &symbol = model::program_state().currency_symbol;
    return symbol == QLatin1String("EUR") ? QStringLiteral("€") : symbol;
}

}  // namespace

Tenergiebalans_opties_form::Tenergiebalans_opties_form(QWidget *parent)
    : Form(QStringLiteral("energiebalans_opties_form"), parent), ui_(std::make_unique<Ui::energiebalans_opties_form>())
{
    setup_ui(*ui_);
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    binder_->bind({.control = ui_->CbB_motorlade,
                   .field = model::field_of(paneel_werk, "keuzeUittrekbaar"),
                   .reading = Reading::item_index,
                   .marks_stale = false,
                   .undo = false});
    binder_->bind({.control = ui_->CB_zwenkraam,
                   .field = model::field_of(paneel_werk, "zwenkraam"),
                   .reading = Reading::checked,
                   .marks_stale = false,
                   .undo = false});
    binder_->bind({.control = ui_->CB_prijsinformatie,
                   .field = model::field_of(opties_werk, "berekenen_incl_prijsinformatie"),
                   .reading = Reading::checked,
                   .marks_stale = false,
                   .undo = false});
    // An hourly cost is a number of at least 0; anything else is refused, not read as 0.
    binder_->bind({.control = ui_->E_prijsmontageuur,
                   .field = model::field_of(opties_werk, "prijsmontageuur"),
                   .minimum = 0,
                   .marks_stale = false,
                   .undo = false});
    on_click(ui_->B_close, [this] {
        if (binder_->finish_pending())
            set_modal_result(platform::modal_ok);
    });
}

Tenergiebalans_opties_form::~Tenergiebalans_opties_form() = default;

void Tenergiebalans_opties_form::vullen(const QStringList &producten)
{
    paneel_werk() = model::data_model().lijst_paneel_berekening;
    opties_werk() = model::program_state();
    // A stored choice beyond the list (a shorter product list) starts at the first product.
    if (paneel_werk().keuzeUittrekbaar < 0 || paneel_werk().keuzeUittrekbaar >= producten.size())
        paneel_werk().keuzeUittrekbaar = 0;
    ui_->CbB_motorlade->clear();
    ui_->CbB_motorlade->addItems(producten);
    static const char *const per_uur[] = {"/u", "/h", "/St"};
    ui_->L_prijsmontageuur_eenheid->setText(valuta() + QLatin1String(per_uur[std::clamp(services::taal, 0, 2)]));
    binder_->fill_all();
}

void Tenergiebalans_opties_form::overnemen()
{
    model::lijst52 &panel = model::data_model().lijst_paneel_berekening;
    panel.keuzeUittrekbaar = paneel_werk().keuzeUittrekbaar;
    panel.zwenkraam = paneel_werk().zwenkraam;
    model::ProgramState &ps = model::program_state();
    ps.berekenen_incl_prijsinformatie = opties_werk().berekenen_incl_prijsinformatie;
    ps.prijsmontageuur = opties_werk().prijsmontageuur;
}

std::optional<QString> Tenergiebalans_opties_form::vraag(const QStringList &producten)
{
    vullen(producten);
    if (producten.isEmpty() || show_modal() != platform::modal_ok)
        return std::nullopt;
    overnemen();
    return producten.value(paneel_werk().keuzeUittrekbaar, producten.first());
}

Tenergiebalans_opties_form &energiebalans_opties_form()
{
    QPointer<Tenergiebalans_opties_form> &form = opties_form_pointer();
    if (!form) {
        form = new Tenergiebalans_opties_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

}  // namespace velmo::list
