#include "zuded/zuded_csv_export.h"

#include "engineering/rating_series.h"
#include "engineering/section_texts.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "files/csv_fields.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/distance_choice_text.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/code_page.h"
#include "platform/text_writer.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/date_time.h"
#include "services/file_helpers.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"
#include "services/unit_conversion.h"
#include "services/value_query.h"
#include "services/words.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace velmo::zuded {

namespace {

// Columns (from 0) whose value is a number followed by a blank and its unit.
constexpr int number_columns[] = {2, 7, 8, 13, 15};
// Columns (from 0) of the routes' spacing.
constexpr int spacing_columns[] = {10, 12};
constexpr int laying_in_ground = 6;  // laying method D

int csv_text_language() { return services::taal >= 0 && services::taal <= 2 ? services::taal : 1; }

QString csv_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

services::Meertalig csv_query_catalogue_text(QStringView key)
{
    services::Meertalig texts;
    for (int language = 0; language < services::waarde_talen; ++language)
        texts[language] = services::catalogue_text(key, language <= 2 ? language : 1);
    return texts;
}

QString zuded_type_text(const model::lijst2 &k)
{
    if (k.velmotype_volgnr < 1 || k.velmotype_volgnr > model::max_velmotypen || services::taal < 0 || services::taal > 6)
        return QString();
    return model::velmotypen()[k.velmotype_volgnr].omschr[services::taal];
}

QString device_type_text(const model::lijst5 &s)
{
    if (s.veiligheidtype_volgnr < 1 || s.veiligheidtype_volgnr > model::max_veiligheidtypen || services::taal < 0
        || services::taal > 6)
        return QString();
    return model::veiligheidtypen()[s.veiligheidtype_volgnr].omschr[services::taal];
}

// The route's spacing as its laying panel offers it: in the ground the ground's choices (12.5,
// 25 and 50 cm), in the air the air's (at least two diameters).
QString spacing_text(const model::lijst2 &route)
{
    return model::tegenelkaar_naar_text(route.onderlinge_afstand, route.legwijze != laying_in_ground);
}

QString length_text(double metres)
{
    return services::GradenCF_is_C ? csv_number(metres) + QLatin1Char(' ') + services::m_ft_string()
                                   : csv_number(services::m_to_ft(metres)) + QLatin1Char(' ') + services::m_ft_string();
}

// The field as written: a number with its unit takes the decimal sign of the settings; the
// spacing's "≥2D", which the file's code page cannot hold, is written ">=2D".
QString csv_field(const QString &value, int column)
{
    if (std::find(std::begin(spacing_columns), std::end(spacing_columns), column) != std::end(spacing_columns))
        return QString(value).replace(QStringLiteral("≥"), QStringLiteral(">="));
    if (std::find(std::begin(number_columns), std::end(number_columns), column) == std::end(number_columns))
        return value;
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    return blank < 0 ? files::csv_decimal_sign(value) : files::csv_decimal_sign(value.left(blank)) + value.mid(blank);
}

bool is_noname(const QString &name)
{
    return name.isEmpty() || name.compare(QStringLiteral("NONAME"), Qt::CaseInsensitive) == 0;
}

// Asks from and to where the zuded runs; false when cancelled.
bool ask_route_names(model::lijst1 &b)
{
    services::WaardeOpvragen query;
    query.title = csv_query_catalogue_text(QStringLiteral("zuded.csv_export.query_title"));
    services::WaardeRij &tag = query.rows[0];
    tag.shown = true;
    tag.left_label = csv_query_catalogue_text(QStringLiteral("zuded.csv_export.query_tag"));
    tag.items = {b.tag_nr};
    tag.text = b.tag_nr;
    services::WaardeRij &panel = query.rows[1];
    panel.shown = true;
    panel.left_label = csv_query_catalogue_text(QStringLiteral("zuded.csv_export.query_panel"));
    panel.items = {b.kast_naam};
    panel.text = b.kast_naam;
    query.cancel_shown = true;
    query.colour = engineering::bepaal_velmoform_kleur(1, 0);
    if (!services::do_vqmwaardeopvragen(query))
        return false;
    b.tag_nr = query.rows[0].text;
    b.kast_naam = query.rows[1].text;
    return true;
}

// The file chosen for a project without a name; nothing when cancelled.
std::optional<QString> choose_csv_file()
{
    platform::FileChoice choice = services::file_dialog(services::FileDialog::zuded_csv_export);
    choice.folder = services::projekt_filepath;
    std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (chosen && !chosen->endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        *chosen += QStringLiteral(".csv");
    return chosen;
}

} // namespace

QStringList zuded_csv_header(int language)
{
    const int l = language >= 0 && language <= 2 ? language : 1;
    return services::catalogue_text(QStringLiteral("zuded.csv_export.header"), l).split(QLatin1Char('\t'));
}

QStringList zuded_csv_values(const QString &starting_method)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    const model::lijst2 &k2 = m.zlk_afgaand_r2;
    const model::lijst5 &s = m.schakeling_afgaand;
    const bool second_route = k.dubbele_legwijze;
    const QString none = QStringLiteral("-");
    bool error = false;
    const QString section = engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 444457, b, k, s, false, error);
    const bool in_ground = k.legwijze == laying_in_ground || (second_route && k2.legwijze == laying_in_ground);
    return {
        b.tag_nr,
        b.kast_naam,
        csv_number(b.kW) + QStringLiteral(" kW"),
        model::is_motor(s.circuit) ? starting_method : services::catalogue_text(QStringLiteral("zuded.csv_export.feeder"), csv_text_language()),
        zuded_type_text(k),
        section + QLatin1Char(' ') + model::conductor_tables().sizes.mm2AWG_caption,
        engineering::check_is_fb(k) ? services::catalogue_text(QStringLiteral("zuded.csv_export.fire_retention"), csv_text_language()) : none,
        length_text(k.lengte + (second_route ? k2.lengte : 0.0)),
        csv_number(k.du_over_velmo) + QStringLiteral(" %"),
        engineering::legwijze_nr_naar_text(k.legwijze, 2, false),
        spacing_text(k),
        second_route ? engineering::legwijze_nr_naar_text(k2.legwijze, 2, false) : none,
        second_route ? spacing_text(k2) : none,
        in_ground ? csv_number(k.grondweerstand_d) + QStringLiteral(" K.m/W") : none,
        device_type_text(s),
        csv_number(s.zekering) + QStringLiteral(" A"),
        services::huidige_datum(1, false, false) + QLatin1Char('/') + services::huidige_tijd(),
    };
}

bool write_zuded_csv(const QString &path, const QStringList &header, const QStringList &values)
{
    QString text;
    {
        QTextStream stream(&text);
        // As many names as the data line has fields: a separator between two, none after the last.
        for (int column = 0; column < header.size(); ++column) {
            if (column > 0)
                stream << files::CSV_seperator;
            files::write_letters_to_csv(stream, header[column], false);
        }
        stream << QStringLiteral("\r\n");
        for (int column = 0; column < values.size(); ++column) {
            if (column > 0)
                stream << files::CSV_seperator;
            files::write_letters_to_csv(stream, csv_field(values[column], column), false);
        }
        stream << QStringLiteral("\r\n");
    }
    platform::TextWriter file;
    if (!services::open_file_write(file, path, false))
        return false;
    file.write(text);
    if (!services::commit_file_write(file, false))
        return false;
    // The file's code page writes a character it has no byte for as "?": the user hears which.
    if (const QStringList lost = platform::characters_outside_1252(text); !lost.isEmpty())
        services::toon_bericht(QStringLiteral("zuded.csv_export.lost_characters"),
                               {lost.join(QLatin1Char(' ')), QDir::toNativeSeparators(path)});
    return true;
}

void PMNU_export_CSVClick(const QString &starting_method)
{
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    if (b.tag_nr.isEmpty())
        b.tag_nr = QStringLiteral("-");
    if (b.kast_naam.isEmpty())
        b.kast_naam = QStringLiteral("-");
    if (!ask_route_names(b))
        return;

    const bool named = !is_noname(services::projekt_filenaam);
    QString path;
    int pressed = 0;
    if (named) {
        path = QDir(services::projekt_filepath).filePath(services::projekt_filenaam + QStringLiteral(".csv"));
        pressed = services::toon_bericht(QStringLiteral("zuded.csv.stored_in_file_and_clipboard"), {QDir::toNativeSeparators(path)});
    } else {
        pressed = services::toon_bericht(QStringLiteral("zuded.csv.stored_also_clipboard"));
    }
    if (pressed != platform::ResultFirst && pressed != platform::ResultSecond)
        return;
    const bool to_clipboard = pressed == platform::ResultSecond;
    if (!named) {
        const std::optional<QString> chosen = choose_csv_file();
        if (!chosen)
            return;
        path = *chosen;
    }
    if (!services::vraag_bestand_vervangen(path))
        return;

    platform::UserInteraction &user = platform::interaction();
    user.set_busy(true);
    const QStringList values = zuded_csv_values(starting_method);
    const bool written = write_zuded_csv(path, zuded_csv_header(services::taal), values);
    if (written && to_clipboard) {
        // The clipboard is pasted into a spreadsheet as often as the file is opened in one.
        QStringList pasted;
        for (const QString &value : values)
            pasted << files::csv_formula_as_text(value);
        services::tekst_naar_klembord_lines(pasted);
    }
    user.set_busy(false);
}

} // namespace velmo::zuded
