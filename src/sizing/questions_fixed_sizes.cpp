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
    row.set_right_label(QStringLiteral("sizing.questions_fixed_sizes.7"));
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

// What differs between the fixed earth and the fixed neutral.
struct FixedConductor {
    int model::lijst2::*choice;
    int model::lijst2::*size_number;
    int range_kind;
    const char *warning_nl, *warning_en, *warning_de;
    const char *german_unit;
    const char *first_button;
    const char *title_nl, *title_en, *title_de;
    const char *label_nl, *label_en, *label_de;
    const char *done_nl, *done_en, *done_de;
};

void report_fixed_conductor(model::lijst2 &zuded, const FixedConductor &c)
{
    if (zuded.*c.choice != conductor_fixed)
        return;
    check_range_afgeschermdaardenulvastedoorsnedenr(1, 0, QString(), c.range_kind, zuded);
    int &number = zuded.*c.size_number;
    const QString d = size_text(number);
    const int pressed = services::boodschap(bericht(services::soort_waarschuwing, QString(),
        QString::fromUtf8(c.warning_nl), QStringLiteral("Doorsnede is ingesteld op: ") + d + QStringLiteral(" mm²."),
        QString::fromUtf8(c.warning_en), QStringLiteral("Cross section is set to: ") + d + QStringLiteral(" mm²."),
        QString::fromUtf8(c.warning_de), QStringLiteral("Querschnitt ist eingestellt auf: ") + d + QString::fromUtf8(c.german_unit),
        {QString::fromUtf8(c.first_button), QStringLiteral("aanpassen")}, 1));
    if (pressed != knop_2)
        return;

    services::WaardeOpvragen query = nieuwe_waardevraag(0, 0);
    query.set_title(QString::fromUtf8(c.title_nl), QString::fromUtf8(c.title_en), QString::fromUtf8(c.title_de));
    services::WaardeRij &row = query.rows[1];
    row.set_left_label(QString::fromUtf8(c.label_nl), QString::fromUtf8(c.label_en), QString::fromUtf8(c.label_de));
    fill_size_row(row, number);
    if (!services::do_vqmwaardeopvragen(query))
        return;
    number = chosen_size(row, zuded, false);
    const QString now = size_text(number);
    services::boodschap(bericht(services::soort_info, QString(),
        QString::fromUtf8(c.done_nl) + now + QStringLiteral(" mm²."), QString(),
        QString::fromUtf8(c.done_en) + now + QStringLiteral(" mm²."), QString(),
        QString::fromUtf8(c.done_de) + now + QStringLiteral(" mm²."), QString()));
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
    static const char *const conductor_nl[] = {"de afscherming", "de aardegeleider", "de nulgeleider"};
    static const char *const conductor_en[] = {"the screen", "the earth conductor", "the neutral conductor"};
    static const char *const conductor_de[] = {"der Abschirmung", "des Erdleiters", "des Nullleiters"};
    services::boodschap(bericht(services::soort_fout, engineering::maak_string_vanafmodule(module, context, text),
        QStringLiteral("Het nummer van de vaste doorsnede van ") + QString::fromUtf8(conductor_nl[kind - 1])
            + QStringLiteral(" lag buiten het bereik (") + was + QStringLiteral(")."),
        QStringLiteral("Het is nu ingesteld op ") + now + QStringLiteral(" mm²."),
        QStringLiteral("The number of the fixed cross section of ") + QString::fromUtf8(conductor_en[kind - 1])
            + QStringLiteral(" was out of range (") + was + QStringLiteral(")."),
        QStringLiteral("It is now set to ") + now + QStringLiteral(" mm²."),
        QStringLiteral("Die Nummer des festen Querschnitts ") + QString::fromUtf8(conductor_de[kind - 1])
            + QStringLiteral(" lag außerhalb des Bereichs (") + was + QStringLiteral(")."),
        QStringLiteral("Sie ist jetzt auf ") + now + QStringLiteral(" mm² eingestellt.")));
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
        boodschap_met_helplus(services::catalogue_message(QStringLiteral("sizing.questions_fixed_sizes.1")),
            knop_2, helpsleutel_velmou1(QStringLiteral("CbB_gearmeerd")));

    if (zuded.afgeschermd == screen_per_type && engineering::velmotype_of(zuded).afscherming_aanwezig != screen_per_type) {
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.questions_fixed_sizes.2")));
        engineering::zet_afschermd_normaal(zuded.afgeschermd);
    }

    if (zuded.afgeschermd != screen_fixed)
        return;
    check_range_afgeschermdaardenulvastedoorsnedenr(1, 0, QString(), 1, zuded);
    const QString m = zuded.afgeschermdvastedoorsnedemateriaal;
    const QString d = size_text(zuded.afgeschermdvastedoorsnedenr);
    const int pressed = services::boodschap(
        services::catalogue_message(QStringLiteral("sizing.questions_fixed_sizes.3"), {m, d}));
    if (pressed != knop_2)
        return;

    services::WaardeOpvragen query = nieuwe_waardevraag(module, 21);
    query.set_title(QStringLiteral("sizing.questions_fixed_sizes.8"));
    services::WaardeRij &size_row = query.rows[1];
    size_row.set_left_label(QStringLiteral("sizing.questions_fixed_sizes.5"));
    fill_size_row(size_row, zuded.afgeschermdvastedoorsnedenr);
    services::WaardeRij &material_row = query.rows[2];
    material_row.shown = true;
    material_row.set_left_label(QStringLiteral("sizing.questions_fixed_sizes.6"));
    material_row.items = {QStringLiteral("--kiezen--"), QStringLiteral("Cu"), QStringLiteral("Al"), QStringLiteral("Fe"),
                          QStringLiteral("Ni"), QStringLiteral("Si"), QStringLiteral("Ag"), QStringLiteral("Au"),
                          QStringLiteral("Zn"), QStringLiteral("Staal")};
    material_row.text = zuded.afgeschermdvastedoorsnedemateriaal;
    if (!services::do_vqmwaardeopvragen(query))
        return;
    zuded.afgeschermdvastedoorsnedenr = chosen_size(size_row, zuded, true);
    const QString now = size_text(zuded.afgeschermdvastedoorsnedenr);
    services::boodschap(services::catalogue_message(QStringLiteral("sizing.questions_fixed_sizes.4"), {now}));
    zuded.afgeschermdvastedoorsnedemateriaal = material_row.text;
}

void melden_opvragen_aardeisvastedoorsnede(model::lijst2 &zuded)
{
    static const FixedConductor earth{&model::lijst2::aarde, &model::lijst2::aardevastedoorsnedenr, 2,
        "U heeft gekozen voor een vaste netto doorsnede van de aardegeleider.",
        "You have opted for a fixed net cross section of the eart conductor.",
        "Sie haben einen festen Netto-Querschnitt des Erdleiters gewählt.",
        " qmm.", "Ok",
        "Opgeven vaste waarde van de aardegeleider", "Enter fixed value for the earth conductor",
        "Eingeben vom festem Wert vom Erdleiter",
        "Doorsnede aarde geleider", "Cross section earth conductor", "Querschnitt Erdleiter",
        "U heeft de vaste netto doorsnede van de aardegeleider ingesteld op: ",
        "You have set the fixed net cross section of the eart conductor to: ",
        "Sie haben den festen Netto-Querschnitt des Erdleiters eingestellt auf: "};
    report_fixed_conductor(zuded, earth);
}

void melden_opvragen_nulisvastedoorsnede(model::lijst2 &zuded)
{
    static const FixedConductor neutral{&model::lijst2::nul, &model::lijst2::nulvastedoorsnedenr, 3,
        "U heeft gekozen voor een vaste netto doorsnede van de nulgeleider.",
        "You have opted for a fixed net cross section of the neutral conductor.",
        "Sie haben einen festen Netto-Querschnitt des Nullleiters gewählt.",
        " mm².", "",
        "Opgeven vaste waarde van de nulgeleider", "Enter fixed value for the neutral conductor",
        "Eingeben vom festem Wert vom Nullleiter",
        "Doorsnede", "Cross section", "Querschnitt",
        "U heeft de vaste netto doorsnede van de nulgeleider ingesteld op: ",
        "You have set the fixed net cross section of the neutral conductor to: ",
        "Sie haben den festen Netto-Querschnitt des Nullleiters eingestellt auf: "};
    report_fixed_conductor(zuded, neutral);
}

} // namespace velmo::sizing
