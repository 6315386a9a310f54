#include "print/report_lines.h"

#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"

#include <QByteArray>

#include <map>
#include <mutex>
#include <optional>

namespace velmo::print {

const char *LanguageTexts::operator[](std::size_t language) const
{
    // One UTF-8 copy per key and language, made at the first use: callers keep the pointer.
    static std::mutex guard;
    static std::map<QString, std::array<std::optional<QByteArray>, 6>> texts;
    if (language >= 6)
        return nullptr;
    const std::lock_guard<std::mutex> lock(guard);
    const QString key = QString::fromUtf16(key_);
    auto found = texts.find(key);
    if (found == texts.end()) {
        std::array<std::optional<QByteArray>, 6> utf8;
        const services::CatalogueRow *row = services::catalogue_row(key);
        for (std::size_t l = 0; l < utf8.size(); ++l) {
            if (!row)
                utf8[l] = key.toUtf8();
            else if (!row->without[l])
                utf8[l] = services::fill_placeholders(row->cells[l][0], {}).toUtf8();
        }
        found = texts.emplace(key, std::move(utf8)).first;
    }
    const std::optional<QByteArray> &text = found->second[language];
    return text ? text->constData() : nullptr;
}

bool text_for_print_language(const LanguageTexts &texts, QString &text)
{
    const int language = services::taal;
    if (language < 0 || language > 5 || !texts[std::size_t(language)])
        return false;
    text = QString::fromUtf8(texts[std::size_t(language)]);
    return true;
}

void section_line(int column, const QString &text)
{
    if (services::ReportPrinter *printer = services::report_printer())
        printer->writetxtprn(column, true, text);
}

void section_title(int column, const QString &title)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    printer->writetxtprn(column, true, QString());
    printer->set_bold(true);
    if (!title.isEmpty())
        printer->writetxtprn(column, true, title);
    printer->set_bold(false);
}

void section_subtitle(int column, const QString &title)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    if (!title.trimmed().isEmpty())
        printer->next_line_is_heading();
    printer->writetxtprn(column, true, title);
}

QString title_of_print_language(const std::array<QString, 6> &titles)
{
    const int language = services::taal;
    return language >= 0 && language <= 5 ? titles[std::size_t(language)] : QString();
}

std::array<QString, 6> titles_of(const LanguageTexts &texts)
{
    std::array<QString, 6> titles;
    for (std::size_t language = 0; language < titles.size(); ++language) {
        if (const char *text = texts[language])
            titles[language] = QString::fromUtf8(text);
    }
    return titles;
}

QString label_value_unit(const QString &label, const QString &value, const QString &unit)
{
    return label + services::StringLinksAanvullen(value, 19) + unit;
}

void print_value_line(int column, const LanguageTexts &labels, const QString &value, const QString &unit)
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label_value_unit(label, value, unit));
}

void print_bold_value_line(int column, const LanguageTexts &labels, const QString &value_and_unit)
{
    QString label;
    if (!text_for_print_language(labels, label))
        return;
    section_line(column, label);
    if (TextPrinter *printer = current_text_printer()) {
        printer->printer_stylebold(true);
        printer->writetxtprn_pos(column, 44, value_and_unit);
        printer->printer_stylebold(false);
    }
}

void print_note_line(int column, const LanguageTexts &notes)
{
    QString note;
    if (text_for_print_language(notes, note))
        for (const QString &line : wrapped_at_words(note, line_chars(column)))
            section_line(column, line);
}

QString seconds_unit()
{
    return services::catalogue_text(u"print.report_lines.seconds_unit", services::taal);
}

QString value_as_entered_or_result(double value, bool entered)
{
    return entered ? services::entered_number_text(value, 19) : services::double_to_label(value, true, false, 19, 0);
}

QString unit_brackets(const QString &unit)
{
    return QStringLiteral("   [") + unit + QLatin1Char(']');
}

QStringList wrapped_at_words(const QString &text, int width)
{
    QStringList lines;
    QString rest = text.trimmed();
    while (width > 0 && rest.size() > width) {
        // The last blank that leaves the line within the width; none: the word is cut.
        qsizetype at = rest.lastIndexOf(QLatin1Char(' '), width);
        if (at <= 0)
            at = width;
        lines << rest.left(at).trimmed();
        rest = rest.mid(at).trimmed();
    }
    lines << rest;
    return lines;
}

} // namespace velmo::print
