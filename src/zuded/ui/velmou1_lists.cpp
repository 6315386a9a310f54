#include "zuded/ui/velmou1_lists.h"

#include "engineering/protection_texts.h"
#include "engineering/zuded_texts.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_group.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "texts/screen_text_table.h"

#include <QComboBox>
#include <QSet>
#include <QDebug>
#include <QHash>

#include <algorithm>

namespace velmo::zuded {

QString kies_tekst(QStringView key, const QStringList &arguments)
{
    return services::catalogue_text(key, services::taal, arguments);
}

void vul_typelijsten(platform::Form &form)
{
    // The type boxes are indexed by table row; row 0 is no type.
    QStringList zuded_types{QString()};
    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        zuded_types.append(model::velmotypen()[row].omschr[language]);
    auto *zuded_box = form.require<QComboBox>(QStringLiteral("CbB_type_velmo"));
    zuded_box->clear();
    zuded_box->addItems(zuded_types);
    QStringList devices{QString()};
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        devices.append(model::veiligheidtypen()[row].omschr[language]);
    for (const char *box : {"CbB_type_veiligheid", "CbB_type_veiligheid_r2", "CbB_type_veiligheid_voorbev"}) {
        auto *device_box = form.require<QComboBox>(QString::fromLatin1(box));
        device_box->clear();
        device_box->addItems(devices);
    }
}

QStringList afscherming_keuzes()
{
    return engineering::afscherming_keuzelijst();
}

QStringList nul_keuzes()
{
    return {QStringLiteral("None"), QStringLiteral("Full"), QStringLiteral("Half"), QStringLiteral("Reduced"),
            QStringLiteral("Double"), QStringLiteral("Fixed size")};
}

namespace lists {

// The laying methods, configurations and sheath colours in the words of the interface
// language, position by position (position i is code i + 1, the colours from code 0).
void vertaal_liggingslijsten(platform::Form &form)
{
    const auto reword = [&form](const char *name, int position, const QString &text) {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        if (position < box->count() && !text.trimmed().isEmpty())
            box->setItemText(position, text);
    };
    for (const char *box : {"CbB_velmo_legwijze", "CbB_velmo_legwijze_r2"}) {
        for (int code = 1; code <= 7; ++code)
            reword(box, code - 1, QLatin1Char(' ') + engineering::legwijze_nr_naar_text(code, 2, true));
        reword(box, 7, engineering::legwijze_nr_naar_text(20, 0, false).trimmed());
    }
    for (const char *box : {"CbB_velmo_configuratie", "CbB_velmo_configuratie_r2"})
        for (int code = 1; code <= 6; ++code)
            reword(box, code - 1, QLatin1Char(' ') + engineering::velmoconfiguratie_nr_naar_text(code));
    for (int code = 0; code <= 7; ++code)
        reword("CbB_mantelkleur", code, engineering::mantelkleur_nr_to_text(code, true));
}

} // namespace lists

void vul_vaste_keuzelijsten(platform::Form &form)
{
    const struct {
        const char *box;
        QStringList items;
    } lists[] = {
        {"CbB_belastingtype", {"Motor", "Supply (current)", "Supply (power)", "Supply with inrush current",
                               "Supply with inrush current and harmonics", "Generator", "PV inverter"}},
        {"CbB_wijze_van_aanlopen", {"Direct on line", "Star-delta", "Soft starter", "Converter in the switchboard",
                                    "Converter next to the motor", "Converter, two zuded", "Slip-ring motor"}},
        {"CbB_aantalfasen", {"1 phase", "3 phases", "DC"}},
        {"CbB_IE", {"IE1", "IE2", "IE3", "IE4", "IE5"}},
        {"CbB_stroomstelsel", {"TN", "TT", "IT"}},
        {"CbB_aanraakveilig", {"No", "Yes, 5 s", "Yes, 0.4 s"}},
        {"CbB_is_eindgroep", {"No", "Yes"}},
        {"CbB_met_aardlek", {"No", "Yes"}},
        {"CbB_een_aderig", {"Multi-core", "Single-core"}},
        {"CbB_AWG", {"mm²", "AWG", "SWG", "JPN"}},
        {"CbB_nul", nul_keuzes()},
        {"CbB_aarde", {"None", "Full", "Half", "Reduced", "Double", "Fixed size"}},
        {"CbB_selektiviteit", {"None", "Partial", "Full", "Full, short delay", "Full, long delay", "Full, both delays"}},
        {"CbB_stroomvoerendeaders", {"Default", "1", "2", "3", "4"}},
        {"CbB_parallel_plus", {"0", "+1", "+2", "+3", "+4", "+5"}},
        {"CbB_brand_en_rookklasse", {"-- open form ---", "B2ca S1", "B2ca S2", "B2ca S3", "Cca S1", "Cca S2", "Cca S3", "Dca S1",
                                     "Dca S2", "Dca S3", "Eca S3", "Fca cS3", "n/a"}},
        {"CbB_max_core_temp", {"Type", "70", "90", "105"}},
        {"CbB_thermisch_instelbaar", engineering::thermische_instelling_keuzelijst()},
        {"CbB_temp_panel", {"Default", "-10", "-5", "0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
        // The numbers of cables together that the grouping tables know.
        {"CbB_velmo_naast_elkaar", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
                                    "18", "19", "20", "21", "22", "23"}},
    };
    for (const auto &list : lists) {
        auto *box = form.require<QComboBox>(QString::fromLatin1(list.box));
        box->addItems(list.items);
    }
    form.require<platform::RadioGroup>(QStringLiteral("RG_voorachterFO"))
        ->set_items({QStringLiteral("Supply zuded, to the converter"), QStringLiteral("Motor zuded, after the converter")});
    // The zuded's own choices in the program's words.
    form.require<QComboBox>(QStringLiteral("CbB_afscherming"))->addItems(afscherming_keuzes());
    for (const char *box : {"CbB_velmo_legwijze", "CbB_velmo_legwijze_r2"})
        form.require<QComboBox>(QString::fromLatin1(box))->addItems(engineering::legwijze_keuzelijst());
    for (const char *box : {"CbB_velmo_configuratie", "CbB_velmo_configuratie_r2"})
        form.require<QComboBox>(QString::fromLatin1(box))->addItems(engineering::velmoconfiguratie_keuzelijst());
    QStringList colours;
    for (int code = 0; code <= 7; ++code)
        colours.append(engineering::mantelkleur_nr_to_text(code, false));
    form.require<QComboBox>(QStringLiteral("CbB_mantelkleur"))->addItems(colours);
    vul_typelijsten(form);
    vertaal_keuzelijsten(form);
}

void vertaal_keuzelijsten(platform::Form &form)
{
    // Only the shown words change, item by item: every position keeps its meaning and the box
    // keeps its chosen item, so a language switch touches no record.
    const QString folder = texts::language_folder(services::taal);
    if (folder.isEmpty())
        return;
    const texts::ScreenTextTable table = texts::list_text_table(folder, QStringLiteral("velmou1_form"));
    for (const QString &error : table.errors)
        qDebug() << "zuded window list texts:" << error;
    QHash<QString, QStringList> radio_items;
    QSet<QComboBox *> reworded;
    for (const texts::ScreenTextRow &row : table.rows) {
        bool ok = false;
        const int position = row.property.toInt(&ok);
        if (!ok || position < 0)
            continue;
        if (auto *box = form.findChild<QComboBox *>(row.control)) {
            if (position < box->count()) {
                box->setItemText(position, row.values.value(0));
                reworded.insert(box);
            }
        } else if (auto *group = form.findChild<platform::RadioGroup *>(row.control)) {
            QStringList &items = radio_items[row.control];
            if (items.isEmpty())
                items = group->items();
            if (position < items.size())
                items[position] = row.values.value(0);
        }
    }
    lists::vertaal_liggingslijsten(form);
    // A reworded box is wide enough for its longest item in this language (a German item is
    // often longer than the English one the window was laid out for).
    for (QComboBox *box : reworded) {
        int longest = 0;
        for (int i = 0; i < box->count(); ++i)
            longest = std::max(longest, int(box->itemText(i).size()));
        box->setMinimumContentsLength(std::max(box->minimumContentsLength(), longest));
    }
    for (auto it = radio_items.cbegin(); it != radio_items.cend(); ++it) {
        auto *group = form.findChild<platform::RadioGroup *>(it.key());
        const int chosen = group->item_index();
        group->set_items(it.value());
        group->set_item_index(chosen);
    }
    // The lists the program words itself, in the language now set.
    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    auto *zuded_box = form.require<QComboBox>(QStringLiteral("CbB_type_velmo"));
    for (int row = 1; row <= model::velmotypen_aantal && row < zuded_box->count(); ++row)
        zuded_box->setItemText(row, model::velmotypen()[row].omschr[language]);
    for (const char *name : {"CbB_type_veiligheid", "CbB_type_veiligheid_r2", "CbB_type_veiligheid_voorbev"}) {
        auto *device_box = form.require<QComboBox>(QString::fromLatin1(name));
        for (int row = 1; row <= model::veiligheidtypen_aantal && row < device_box->count(); ++row)
            device_box->setItemText(row, model::veiligheidtypen()[row].omschr[language]);
    }
    const QStringList screens = afscherming_keuzes();
    auto *screen_box = form.require<QComboBox>(QStringLiteral("CbB_afscherming"));
    for (int i = 0; i < screens.size() && i < screen_box->count(); ++i)
        screen_box->setItemText(i, screens[i]);
}

} // namespace velmo::zuded
