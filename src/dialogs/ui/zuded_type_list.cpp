#include "dialogs/ui/zuded_type_list.h"

#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/zuded_favourites.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/ui/vqmlistbox_form.h"

#include <QListWidget>

#include <optional>

namespace velmo::dialogs {

namespace {

// Only the conductor and the insulation decide the current, so the list does not always name
// the sheath.
void material_note()
{
    if (!model::mag_tonen(model::NoticeFlag::getoond_velmowordt_geselecteerd_op_enkel_kern_en_isolatie))
        return;
    services::Boodschap note;
    note.kind = services::soort_tip;
    note.set_texts(QStringLiteral("dialogs.zuded_types.jacket_not_always_named"));
    note.focus = 2;
    if (services::boodschap(note) == platform::ResultSecond)
        model::zet_getoond(model::NoticeFlag::getoond_velmowordt_geselecteerd_op_enkel_kern_en_isolatie, 1);
}

QString heading()
{
    return services::interface_text(u"dialogs.zuded_type_list.definable");
}

} // namespace

bool vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(int module, int context, const model::lijst1 &base, model::lijst2 &zuded,
                                                         const model::lijst5 &device, int left, int top, bool with_material_note,
                                                         bool favourites_only)
{
    if (with_material_note && !favourites_only)
        material_note();

    const int language = std::clamp(services::taal, 0, 6);
    services::Tvqmlistbox_form &picker = services::vqmlistbox_form();
    std::optional<platform::BusyCursor> busy;
    busy.emplace();
    QListWidget *list = picker.list();
    list->clear();
    QStringList descriptions;
    QList<int> rows;  // the table row of each list row
    const auto add = [&](int row) {
        const model::velmotype &t = model::velmotypen()[row];
        list->addItem((QStringLiteral("  ") + t.omschr[language].text()).left(47));
        descriptions.append(t.omschr_lang[language].text());
        rows.append(row);
    };
    int initial = -1;
    if (favourites_only) {
        for (const int row : zuded_favo::favourite_rows()) {
            if (row == zuded.velmotype_volgnr && initial < 0)
                initial = int(rows.size());
            add(row);
        }
    } else {
        list->addItem(heading());
        descriptions.append(QString());
        rows.append(0);
        for (int row = 1; row <= model::velmotypen_aantal; ++row)
            add(row);
        initial = zuded.velmotype_volgnr >= 1 && zuded.velmotype_volgnr <= model::velmotypen_aantal ? zuded.velmotype_volgnr : -1;
    }

    const QStringView title = u"dialogs.zuded_type_list.title";
    const QString title_nl = services::catalogue_text(title, 0);
    const QString title_en = services::catalogue_text(title, 1);
    const QString title_de = services::catalogue_text(title, 2);
    picker.do_vqmlistbox_settings({435, 750, left, top, engineering::bepaal_velmoform_kleur(module, 21), QString(), descriptions, title_nl,
                                  title_en, title_de, initial, true, true, !favourites_only, true});
    busy.reset();
    picker.show_modal();
    const int selected = picker.selected_index();
    if (selected < 0 || selected >= rows.size())
        return false;
    const int row = rows[selected];
    if (row < 1)
        return false;
    const model::velmotype &t = model::velmotypen()[row];
    if (model::check_op_nietbestaandtype66(t.toepassing, true))
        return false;
    if (services::stringbegintmet_puntkomma_resp_tweestreepjes(t.omschr[language].text(), true, true, 500))
        return false;
    return do_opvragen_velmogegevens(module, context, zuded.velmotype_volgnr, row, base, zuded, device, false);
}

} // namespace velmo::dialogs
