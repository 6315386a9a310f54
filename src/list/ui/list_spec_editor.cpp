#include "list/ui/list_spec_editor.h"

#include "list/ui/velmou561_form.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/value_query.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace velmo::list {

SpecEditorForm::SpecEditorForm(const QString &name, SpecSoort soort, SpecKopieren kopieren, QWidget *parent)
    : Form(name, parent), soort_(soort), kopieren_(kopieren)
{
}

void SpecEditorForm::verbind(const SpecKnoppen &knoppen)
{
    on_click(knoppen.close, [this] { B_closeClick(); });
    on_click(knoppen.cancel, [this] { B_cancelClick(); });
    on_click(knoppen.del, [this] { B_deleteClick(); });
    on_click(knoppen.copy, [this] { B_copyClick(); });
    for (const SpecVeld &veld : spec_velden(soort_)) {
        if (veld.vinkje)
            require<QCheckBox>(QString::fromLatin1(veld.veld));
        else if (*veld.lijst)
            on_double_click(require<QLineEdit>(QString::fromLatin1(veld.veld)), [this, &veld] { dubbelklik(veld); });
        else
            require<QLineEdit>(QString::fromLatin1(veld.veld));
    }
    // The editors give no help of their own per field: F1 opens what the mouse last pointed at.
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_F1)
            return false;
        services::load_help_text(event.key());
        return true;
    });
}

QString SpecEditorForm::tekst(const QString &veld) const
{
    if (veld.startsWith(QLatin1String("CB_")))
        return vinkje_tekst(require<QCheckBox>(veld)->isChecked());
    return require<QLineEdit>(veld)->text();
}

void SpecEditorForm::zet_tekst(const QString &veld, const QString &text)
{
    // A tick box is ticked only by exactly "TRUE".
    if (veld.startsWith(QLatin1String("CB_")))
        require<QCheckBox>(veld)->setChecked(text == QLatin1String("TRUE"));
    else
        require<QLineEdit>(veld)->setText(text);
}

void SpecEditorForm::inladen(int sheet, bool met_tag)
{
    const model::SpecSheets &sheets = spec_bladen(soort_);
    for (const SpecVeld &veld : spec_velden(soort_)) {
        // "Identical for" is the instrument's own, as its tag is; the switchboard copies it.
        const bool eigen = veld.slot == 1 || (soort_ == SpecSoort::instrument && veld.slot == 16);
        if (met_tag || !eigen)
            zet_tekst(QString::fromLatin1(veld.veld), sheets.text(sheet, veld.slot));
    }
}

void SpecEditorForm::opslaan(int sheet) const
{
    if (tekst(QStringLiteral("E_tagnumber")).isEmpty())
        return;
    model::SpecSheets &sheets = spec_bladen(soort_);
    for (const SpecVeld &veld : spec_velden(soort_))
        sheets.set_text(sheet, veld.slot, tekst(QString::fromLatin1(veld.veld)));
}

void SpecEditorForm::nieuw_blad(const QList<std::pair<QString, QString>> &teksten)
{
    for (const SpecVeld &veld : spec_velden(soort_))
        if (veld.slot != 1)
            zet_tekst(QString::fromLatin1(veld.veld), QString());
    for (const auto &[veld, text] : teksten)
        zet_tekst(veld, text);
}

void SpecEditorForm::B_closeClick() { set_modal_result(platform::modal_ok); }

void SpecEditorForm::B_cancelClick()
{
    if (services::toon_bericht(u"list.specs.annuleren") == 1)
        set_modal_result(platform::modal_cancel);
}

void SpecEditorForm::B_deleteClick()
{
    if (services::toon_bericht(u"list.specs.verwijderen") != 1)
        return;
    if (verwijder_specificatie(spec_bladen(soort_), tekst(QStringLiteral("E_tagnumber"))))
        set_modal_result(platform::modal_cancel);
}

void SpecEditorForm::B_copyClick()
{
    const model::SpecSheets &sheets = spec_bladen(soort_);
    const QString eigen = services::strupr(tekst(QStringLiteral("E_tagnumber")));
    struct Entry {
        QString text;
        int sheet;
        QString tag;
    };
    std::vector<Entry> entries;
    if (!sheets.untouched())
        for (int s = 1; s <= sheets.sheets(); ++s) {
            const QString &tag = sheets.text(s, 1);
            if (tag.isEmpty() || services::strupr(tag) == eigen)
                continue;
            entries.push_back({tag + QStringLiteral("    ") + sheets.text(s, kopieren_.tweede_slot), s, tag});
        }
    // By tag, character code by character code: capitals before small letters, digits by character.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return QString::compare(a.tag, b.tag, Qt::CaseSensitive) < 0; });
    services::WaardeOpvragen query;
    query.set_title(kopieren_.titel);
    query.cancel_shown = true;
    query.colour = 16645629;
    query.help_key = QString::fromLatin1(kopieren_.help_key);
    query.focus_row = 1;
    services::WaardeRij &row = query.rows[0];
    row.shown = true;
    row.pick_only = false;
    row.set_left_label(u"list.specs.kopieren_van");
    row.set_right_label(u"list.specs.kopieren_naar",
                        {tekst(QStringLiteral("E_tagnumber")), tekst(QStringLiteral("E_omschrijving"))});
    for (const Entry &entry : entries)
        row.items.append(entry.text);
    if (!services::do_vqmwaardeopvragen(query))
        return;
    // Only an entry of the list loads a sheet; a typed text that is none of them loads nothing.
    const auto chosen = std::find_if(entries.begin(), entries.end(), [&row](const Entry &e) { return e.text == row.text; });
    if (chosen == entries.end())
        return;
    const platform::BusyCursor busy;
    inladen(chosen->sheet, false);
}

void SpecEditorForm::dubbelklik(const SpecVeld &veld)
{
    const KeuzeLijst lijst = spec_keuzelijst(QString::fromLatin1(veld.lijst), services::taal);
    const std::optional<QString> chosen = velmou561_form().kies(lijst.prompt, lijst.teksten, lijst.rijhoogte);
    if (!chosen || (chosen->isEmpty() && !veld.ook_leeg))
        return;
    zet_tekst(QString::fromLatin1(veld.veld), *chosen);
}

} // namespace velmo::list
