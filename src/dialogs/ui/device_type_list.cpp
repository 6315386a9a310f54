#include "dialogs/ui/device_type_list.h"

#include "dialogs/device_favourites.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Wizard_veiligheidkeuze_al_Form.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/device_type_settings.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/ui/vqmlistbox_form.h"

#include <QListWidget>

namespace velmo::dialogs {

namespace {

// A hint before the whole list, under its flag; true when the user asks for the device-choice
// wizard instead of the list.
bool device_list_hint(model::NoticeFlag flag, QStringView key)
{
    if (!model::mag_tonen(flag))
        return false;
    const int answer = services::toon_bericht(key);
    if (answer == platform::ResultSecond)
        model::zet_getoond(flag, 1);
    return answer == platform::ResultThird;
}

QString device_list_text(int row) { return QString(model::veiligheidtypen()[row].omschr[services::taal]).trimmed(); }
QString device_list_long_text(int row) { return QString(model::veiligheidtypen()[row].omschr_lang[services::taal]).trimmed(); }

} // namespace

bool vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox(const DeviceDialogCaller &caller, const DeviceRecords &records,
                                                              int links, int boven, bool stil, bool voorbeveiliging,
                                                              bool route2, bool favorieten)
{
    const auto &[modulenr, modulenr_additional, tag] = caller;
    auto &[basis, zlk, schakeling] = records;
    if (!favorieten) {
        bool wizard = device_list_hint(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypezekering,
                                       u"dialogs.fuse.type_advice");
        if (!wizard)
            wizard = device_list_hint(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypeautomaat,
                                      u"dialogs.breaker.type_advice");
        // The wizard's type is the choice, and the list is not shown; a cancelled wizard
        // leaves the device as it was.
        if (wizard) {
            const model::lijst5 kept = schakeling;
            if (!do_Wizard_veiligheidkeuze(modulenr, modulenr_additional, tag, basis, schakeling, true)) {
                schakeling = kept;
                return false;
            }
            const int row = schakeling.veiligheidtype_volgnr;
            if (modulenr == 52)
                return true;
            if (do_opvragen_veiligheidgegevens({modulenr, 0, QString()}, row, row, {basis, zlk, schakeling}, stil,
                                               voorbeveiliging, route2, false))
                return true;
            schakeling = kept;
            return false;
        }
    }

    services::Tvqmlistbox_form &picker = services::vqmlistbox_form();
    QListWidget *list = picker.list();
    list->clear();
    QStringList long_texts;
    std::vector<int> rows;
    int preselected = -1;
    if (favorieten) {
        rows = device_favo::favourite_rows();
        for (std::size_t line = 0; line < rows.size(); ++line) {
            const int row = rows[line];
            list->addItem(QStringLiteral("  ") + device_list_text(row));
            long_texts.append(device_list_long_text(row));
            // The record's own type is preselected only when it is among the favourites.
            if (row == schakeling.veiligheidtype_volgnr && preselected < 0)
                preselected = int(line);
        }
    } else {
        const int lang = services::taal;
        list->addItem(lang == 0 ? QStringLiteral("----------Definieerbaar------------")
                                : (lang == 2 ? QStringLiteral("----------Definierbar--------------")
                                             : QStringLiteral("----------Definable----------------")));
        long_texts.append(QString());
        for (int row = 1; row <= model::veiligheidtypen_aantal; ++row) {
            list->addItem(QStringLiteral("  ") + device_list_text(row));
            long_texts.append(device_list_long_text(row));
        }
        preselected = schakeling.veiligheidtype_volgnr;
    }
    const int colour = engineering::bepaal_velmoform_kleur(modulenr, voorbeveiliging ? 52 : 51);
    const QStringView title = u"dialogs.device_type_list.title";
    picker.do_vqmlistbox_settings({435, 750, links, boven, colour, QString(), long_texts,
                                  services::catalogue_text(title, 0), services::catalogue_text(title, 1),
                                  services::catalogue_text(title, 2), preselected, true, true, !favorieten, true});
    picker.show_modal();
    const int line = picker.selected_index();
    if (line < 0)
        return false;
    const int chosen = favorieten ? (line < int(rows.size()) ? rows[line] : -1) : line;
    if (chosen < 1 || chosen > model::veiligheidtypen_aantal)
        return false;
    if (model::check_op_nietbestaandtype66(model::veiligheidtypen()[chosen].soort, true))
        return false;
    if (services::stringbegintmet_puntkomma_resp_tweestreepjes(device_list_text(chosen), true, true, 502))
        return false;
    if (modulenr == 52) {
        schakeling.veiligheidtype_volgnr = chosen;
        model::apply_device_type_settings(schakeling);
        return true;
    }
    (void)modulenr_additional;
    (void)tag;
    return do_opvragen_veiligheidgegevens({modulenr, 0, QString()}, schakeling.veiligheidtype_volgnr, chosen, {basis, zlk, schakeling}, stil,
                                          voorbeveiliging, route2, false);
}

} // namespace velmo::dialogs
