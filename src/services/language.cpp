#include "services/language.h"

#include "platform/state_reset.h"
#include "services/button_texts.h"
#include "services/data_table.h"
#include "services/settings_access.h"
#include "services/value_query.h"

namespace velmo::services {

int taal = 1;
int taal_van_de_printer = 1;
int land = 0;
double schermfaktor = 1.0;

namespace {

enum CountryColumn { c_code, c_short, c_item, c_name };

const DataTable &countries() { return data_table(QStringLiteral("countries.tsv"), 6); }

const QStringList *country_of_code(int code)
{
    for (const QStringList &row : countries())
        if (row[c_code].toInt() == code)
            return &row;
    return nullptr;
}

} // namespace

QString taalnr_naar_tekst(int language)
{
    const DataTable &names = data_table(QStringLiteral("language_names.tsv"), 6);
    if (taal < 0 || taal > 4 || taal >= names.size() || language < 0 || language > 4)
        return {};
    const int column = (language == 0 && land == 11) ? 0 : language + 1;
    return names[taal][column];
}

int Omzetten_CbBoxitemnr_land_naar_land(int item)
{
    if (item == 11)
        return 99;
    for (const QStringList &row : countries())
        if (row[c_item].toInt() == item)
            return row[c_code].toInt();
    return 0;
}

int Omzetten_land_naar_CbBoxitemnr_land(int code)
{
    const QStringList *row = country_of_code(code);
    return row ? (*row)[c_item].toInt() : 0;
}

QString omzetten_land_naar_omschrijving(int code, int language, bool short_code)
{
    const QStringList *row = country_of_code(code);
    if (!row)
        return {};
    if (short_code)
        return (*row)[c_short];
    if (language < 0 || language > 2)
        return {};
    return (*row)[c_name + language];
}

QStringList land_keuzelijst()
{
    const int language = (taal >= 0 && taal <= 2) ? taal : 1;
    QStringList names;
    for (const QStringList &row : countries())
        names.append(QLatin1Char(' ') + row[c_name + language]);
    return names;
}

bool land_is_NL() { return land == 0; }
bool land_is_EN() { return land == 1; }
bool land_is_DE() { return land == 2; }
bool land_is_FR() { return land == 3; }
bool land_is_BE() { return land == 11; }
bool land_is_AT() { return land == 22; }
bool land_is_JP() { return land == 30; }
bool land_is_US() { return land == 99; }
bool taal_is_NL() { return taal == 0; }
bool taal_is_EN() { return taal == 1; }
bool taal_is_DE() { return taal == 2; }

void change_taal()
{
    WaardeOpvragen q;
    q.set_title(QStringLiteral("services.caption.request_language"));
    WaardeRij &row = q.rows[1];
    row.shown = true;
    row.set_left_label(QStringLiteral("services.caption.language"));
    row.set_hint(QStringLiteral("services.caption.language_remembered"));
    row.items = {QStringLiteral("Nederlands"), QStringLiteral("English"), QStringLiteral("German")};
    int stored = 99;
    read_language_from_registry(stored);
    if (stored >= 0 && stored <= 2)
        row.text = row.items[stored];
    q.cancel_shown = true;
    q.help_key = QStringLiteral("vqmprocd.change_taal");
    q.focus_row = 0;
    if (!do_vqmwaardeopvragen(q))
        return;
    const int chosen = int(row.items.indexOf(row.text));
    if (chosen < 0)
        return;
    taal = chosen;
    taal_van_de_printer = taal;
    set_button_texts(taal);
    write_language_to_registry(taal);
}

namespace {
// As at program start.
const platform::StateReset language_reset([] {
    taal = 1;
    taal_van_de_printer = 1;
    land = 0;
    schermfaktor = 1.0;
});
} // namespace

} // namespace velmo::services
