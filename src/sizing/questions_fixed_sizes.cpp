#include "sizing/questions_fixed_sizes.h"

#include "engineering/conductor_sections.h"
#include "engineering/message_origin.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

constexpr int screen_fixed = 40;
constexpr int screen_armour = 30;
constexpr int screen_per_type = 50;
constexpr int conductor_fixed = 5;
constexpr int size_after_range_fault = 11;

QString size_text(int size_number)
{
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    const double mm2 = size_number >= 1 && size_number <= model::max_size_nr ? sizes.mm2AWG[size_number] : 0;
    return services::double_to_label(mm2, false, false, 0, 0);
}

// The size row of a fixed-size query: the labels of the active series, the current one shown.
void fill_size_row(services::WaardeRij &row, int size_number)
{
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    row.shown = true;
    row.set_right_label(QStringLiteral("model.size_series.mm2"));
    for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
        row.items << services::punt_naar_komma(sizes.mm2AWG_s[nr]);
    if (size_number >= 1 && size_number <= model::max_size_nr)
        row.text = services::punt_naar_komma(sizes.mm2AWG_s[size_number]);
}

// The size the user picked or typed.
int chosen_size(const services::WaardeRij &row, const model::lijst2 &zuded, bool screen)
{
    const int item = gekozen_item(row);
    if (item >= 0)
        return item + 1;
    const double mm2 = lees_getal_uit_tekst(row.text).value;
    return screen ? doorsnede_afscherming_naar_doorsnedenr(zuded, mm2) : doorsnede_naar_doorsnedenr(zuded, mm2);
}

int first_size_reaching(double mm2)
{
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    for (int nr = 1; nr <= model::max_size_nr; ++nr)
        if (sizes.mm2AWG[nr] >= mm2 - 0.001)
            return nr;
    return model::max_size_nr;
}

// What differs between the fixed earth and the fixed neutral: its fields and its four rows of
// the catalogue.
struct FixedConductor {
    int model::lijst2::*choice;
    int model::lijst2::*size_number;
    int range_kind;
    const char16_t *warning_key, *title_key, *label_key, *done_key;
};

void report_fixed_conductor(model::lijst2 &zuded, const FixedConductor &c)
{
    if (zuded.*c.choice != conductor_fixed)
        return;
    check_range_afgeschermdaardenulvastedoorsnedenr(1, 0, QString(), c.range_kind, zuded);
    int &number = zuded.*c.size_number;
    if (services::toon_bericht(c.warning_key, {size_text(number)}) != knop_2)
        return;

    services::WaardeOpvragen query = nieuwe_waardevraag(0, 0);
    query.set_title(c.title_key);
    services::WaardeRij &row = query.rows[1];
    row.set_left_label(c.label_key);
    fill_size_row(row, number);
    if (!services::do_vqmwaardeopvragen(query))
        return;
    number = chosen_size(row, zuded, false);
    services::toon_bericht(c.done_key, {size_text(number)});
}

} // namespace

int omzetten_CbB_afscherming_naar_afgeschermd(int index)
{
    static constexpr int kinds[] = {0, 1, 2, 20, 30, 40, 50};
    return index >= 0 && index <= 6 ? kinds[index] : -1;
}

int doorsnede_naar_doorsnedenr(const model::lijst2 &, double mm2) { return first_size_reaching(mm2); }

int doorsnede_afscherming_naar_doorsnedenr(const model::lijst2 &, double mm2) { return first_size_reaching(mm2); }

bool check_range_afgeschermdaardenulvastedoorsnedenr(int module, int context, const QString &text, int kind,
                                                     model::lijst2 &zuded)
{
    int *number = nullptr;
    if (kind == 1 && zuded.afgeschermd == screen_fixed)
        number = &zuded.afgeschermdvastedoorsnedenr;
    else if (kind == 2 && zuded.aarde == conductor_fixed)
        number = &zuded.aardevastedoorsnedenr;
    else if (kind == 3 && zuded.nul == conductor_fixed)
        number = &zuded.nulvastedoorsnedenr;
    if (!number || (*number >= 1 && *number <= model::max_size_nr))
        return true;
    const QString was = QString::number(*number);
    *number = size_after_range_fault;
    const QString now = size_text(*number);
    static constexpr const char16_t *keys[] = {u"sizing.screen.fixed_number_out_of_range", u"sizing.earth.fixed_number_out_of_range",
                                               u"sizing.neutral.fixed_number_out_of_range"};
    services::toon_bericht(keys[kind - 1], {was, now}, engineering::maak_string_vanafmodule(module, context, text));
    return false;
}

bool doe_verwerken_CbB_afscherming(int index, model::lijst2 &zuded)
{
    if (index == -1)
        return false;
    const int kind = omzetten_CbB_afscherming_naar_afgeschermd(index);
    if (kind >= 0)
        zuded.afgeschermd = kind;
    melden_opvragen_afgeschermdisvastedoorsnede(1, zuded);
    engineering::check_velmotypeisafgeschermd_maarisafgezet(zuded);
    return true;
}

void melden_opvragen_afgeschermdisvastedoorsnede(int module, model::lijst2 &zuded)
{
    if (zuded.afgeschermd == screen_armour)
        boodschap_met_helplus(services::catalogue_message(QStringLiteral("sizing.screen.thin_screen_is_armour")),
            knop_2, helpsleutel_velmou1(QStringLiteral("CbB_gearmeerd")));

    if (zuded.afgeschermd == screen_per_type && engineering::velmotype_of(zuded).afscherming_aanwezig != screen_per_type) {
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.screen.manufacturer_range_missing")));
        engineering::zet_afschermd_normaal(zuded.afgeschermd);
    }

    if (zuded.afgeschermd != screen_fixed)
        return;
    check_range_afgeschermdaardenulvastedoorsnedenr(1, 0, QString(), 1, zuded);
    const QString m = zuded.afgeschermdvastedoorsnedemateriaal;
    const QString d = size_text(zuded.afgeschermdvastedoorsnedenr);
    const int pressed = services::boodschap(
        services::catalogue_message(QStringLiteral("sizing.screen.fixed_section_chosen"), {m, d}));
    if (pressed != knop_2)
        return;

    services::WaardeOpvragen query = nieuwe_waardevraag(module, 21);
    query.set_title(QStringLiteral("sizing.caption.fixed_screen_value"));
    services::WaardeRij &size_row = query.rows[1];
    size_row.set_left_label(QStringLiteral("sizing.caption.screen_cross_section"));
    fill_size_row(size_row, zuded.afgeschermdvastedoorsnedenr);
    services::WaardeRij &material_row = query.rows[2];
    material_row.shown = true;
    material_row.set_left_label(QStringLiteral("sizing.caption.material_type"));
    material_row.items = {QStringLiteral("--kiezen--"), QStringLiteral("Cu"), QStringLiteral("Al"), QStringLiteral("Fe"),
                          QStringLiteral("Ni"), QStringLiteral("Si"), QStringLiteral("Ag"), QStringLiteral("Au"),
                          QStringLiteral("Zn"), QStringLiteral("Staal")};
    material_row.text = zuded.afgeschermdvastedoorsnedemateriaal;
    if (!services::do_vqmwaardeopvragen(query))
        return;
    zuded.afgeschermdvastedoorsnedenr = chosen_size(size_row, zuded, true);
    const QString now = size_text(zuded.afgeschermdvastedoorsnedenr);
    services::boodschap(services::catalogue_message(QStringLiteral("sizing.screen.fixed_section_set"), {now}));
    zuded.afgeschermdvastedoorsnedemateriaal = material_row.text;
}

void melden_opvragen_aardeisvastedoorsnede(model::lijst2 &zuded)
{
    static const FixedConductor earth{&model::lijst2::aarde, &model::lijst2::aardevastedoorsnedenr, 2,
        u"sizing.earth.fixed_section_chosen", u"sizing.caption.fixed_earth_value", u"sizing.caption.earth_cross_section",
        u"sizing.earth.fixed_section_set"};
    report_fixed_conductor(zuded, earth);
}

void melden_opvragen_nulisvastedoorsnede(model::lijst2 &zuded)
{
    static const FixedConductor neutral{&model::lijst2::nul, &model::lijst2::nulvastedoorsnedenr, 3,
        u"sizing.neutral.fixed_section_chosen", u"sizing.caption.fixed_neutral_value", u"sizing.caption.cross_section",
        u"sizing.neutral.fixed_section_set"};
    report_fixed_conductor(zuded, neutral);
}

} // namespace velmo::sizing
