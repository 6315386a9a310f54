#include "engineering/report_header.h"

#include "model/data_model.h"
#include "services/catalogue.h"
#include "services/date_time.h"
#include "services/language.h"
#include "services/report_printer.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"

#include <QLocale>
#include <QTime>

namespace velmo::engineering {

namespace {

enum class Added { description, text, nothing };

struct ReportKind {
    int kind;
    Added added;
    const char16_t *title;
};

// A language without a title of its own prints the English one; kinds 205 and 210 print none in
// French, Spanish and Russian.
const ReportKind report_kinds[] = {
    {1, Added::description, u"engineering.report_header.title_1"},
    {2, Added::description, u"engineering.report_header.title_2"},
    {3, Added::nothing, u"engineering.report_header.title_3"},
    {4, Added::nothing, u"engineering.report_header.title_4"},
    {6, Added::description, u"engineering.report_header.title_6"},
    {8, Added::description, u"engineering.report_header.title_8"},
    {13, Added::description, u"engineering.report_header.title_13"},
    {14, Added::text, u"engineering.report_header.title_14"},
    {51, Added::nothing, u"engineering.report_header.title_51"},
    {52, Added::nothing, u"engineering.report_header.title_52"},
    {74, Added::description, u"engineering.report_header.title_74"},
    {75, Added::description, u"engineering.report_header.title_75"},
    {205, Added::description, u"engineering.report_header.title_205"},
    {210, Added::description, u"engineering.report_header.title_210"},
    {511, Added::text, u"engineering.report_header.title_511"},
    {512, Added::text, u"engineering.report_header.title_512"},
    {513, Added::text, u"engineering.report_header.title_513"},
    {515, Added::text, u"engineering.report_header.title_515"},
    {516, Added::text, u"engineering.report_header.title_516"},
    {517, Added::text, u"engineering.report_header.title_517"},
    {5111, Added::nothing, u"engineering.report_header.title_5111"},
};

// The labels of the project lines 3, 4 and 5, each first and second label.
const char16_t *const project_label_keys[6] = {
    u"engineering.report_header.project_name",   u"engineering.report_header.print_moment",
    u"engineering.report_header.project_number", u"engineering.report_header.engineer",
    u"engineering.report_header.project_date",   u"engineering.report_header.checked_by",
};

// The program identification and the footer line of each print language, kept obfuscated
// in the program (services::unscramble).
const char *const footer_identification = "'6=>@ZZ 6?8:?66C:?8 D@7EH2C6";
const char *const footer_language_lines[5] = {
    "q6C6<6?5 >6E '6=>@ZZ", "r2=4F=2E65 H:E9 '6=>@ZZ", "q6C649?6E >:E '6=>@ZZ", "r2=4F=é 2G64 '6=>@ZZ",
    "r2=4F=25@ 4@? '6=>@ZZ",
};

QString printer_font_name()
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                        QStringLiteral("printerletterfont"));
}

// Cut to `width` characters and filled with blanks to it.
QString fitted(const QString &text, int width)
{
    return services::stringRechtsAanvullen(services::stringRechtsAfbreken(text, width), width);
}

// Remembers the printer's font and line spacing and puts them back at the end of a block.
class PrinterStyle {
public:
    explicit PrinterStyle(services::ReportPrinter &p)
        : printer(p), font(p.font_name()), size(p.font_size()), spacing(p.regelafstand_correctie())
    {
    }
    ~PrinterStyle()
    {
        printer.set_regelafstand_correctie(spacing);
        printer.set_font(font, size);
    }
    PrinterStyle(const PrinterStyle &) = delete;
    PrinterStyle &operator=(const PrinterStyle &) = delete;

private:
    services::ReportPrinter &printer;
    QString font;
    int size;
    double spacing;
};

} // namespace

QString report_title(int kind, int language, const QString &description, const QString &text)
{
    const ReportKind *found = nullptr;
    for (const ReportKind &k : report_kinds)
        if (k.kind == kind)
            found = &k;
    if (!found || language < 0 || language > 5)
        return QString();
    QString result = services::catalogue_text(found->title, language);
    if (found->added == Added::nothing)
        return result;
    if (found->added == Added::description) {
        if (!description.isEmpty() && description != QLatin1String(" "))
            result += QStringLiteral(", ") + description;
    } else if (!text.isEmpty()) {
        result += QStringLiteral(", ") + text;
    }
    return services::stringRechtsAfbreken(result, 77);
}

QString print_datum_tijd(const QString &date, const QString &time)
{
    return (date + QLatin1Char('/') + time).leftJustified(16, QLatin1Char(' '));
}

QString print_tijd(const QTime &time)
{
    // The zone ("t", "tttt") would make the header's moment as long as its name.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(time, format.simplified());
}

void print_header_velmoberekening(int column, bool portrait, int kind, const QString &text,
                                  const ReportProject &project)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const PrinterStyle kept(*printer);
    printer->set_regelafstand_correctie(1.1);
    printer->set_font(printer_font_name(), 10);
    printer->set_paginanummer(1);
    printer->print_logo(portrait, true);

    const int language = services::taal;
    const QString title =
        report_title(kind, language, model::data_model().printinfo.omschrijving, text);
    printer->set_bold(true);
    printer->writetxtprn(column, portrait, QString());
    printer->writetxtprn(column, portrait, title);
    printer->set_bold(false);
    const QString rule(portrait ? 75 : 127, QLatin1Char('_'));
    printer->writetxtprn(column, portrait, rule);
    printer->writetxtprn(column, portrait, QString());

    // German and Russian labels are four characters longer.
    const int label_language = language >= 0 && language <= 5 ? language : 1;
    const QString moment = print_datum_tijd(services::huidige_datum(1, false, false), print_tijd(QTime::currentTime()));
    // A moment longer than its 16 places takes them from the first column (project name,
    // number and date alike, so the second column stays in line), and the line keeps the width
    // of the rule under the title.
    const int width = (portrait ? 25 : 74) - (language == 2 || language == 5 ? 4 : 0) - int(moment.size() - 16);
    const auto label = [&](int i) { return services::catalogue_text(project_label_keys[i], label_language); };
    printer->writetxtprn(column, portrait, label(0) + fitted(project.projektnaam, width) + label(1) + moment);
    printer->writetxtprn(column, portrait,
                         label(2) + fitted(project.projektnummer, width) + label(3) +
                             services::stringRechtsAfbreken(project.engineer, 16));
    printer->writetxtprn(column, portrait,
                         label(4) + fitted(project.projektdatum, width) + label(5) +
                             services::stringRechtsAfbreken(project.checked_by, 16));
    printer->writetxtprn(column, portrait, rule);
    printer->writetxtprn(column, portrait, QString());
}

void print_header_velmoberekening(int column, bool portrait, int kind, const QString &text)
{
    const model::lijst110 &info = model::data_model().printinfo;
    print_header_velmoberekening(column, portrait, kind, text,
                                 {info.projektnaam, info.projektnummer, info.engineer, info.datum, info.checked_by});
}

void print_footer_velmoberekening(int column, bool portrait, int empty_lines, bool)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const PrinterStyle kept(*printer);
    // The footer stands with the report's last lines, never on a page of its own.
    printer->begin_closing_lines();
    printer->set_font(printer_font_name(), 10);
    printer->set_regelafstand_correctie(1.5);
    for (int i = 0; i < empty_lines; ++i)
        printer->writetxtprn(column, portrait, QString());
    const int width = portrait ? 80 : 128;
    printer->writetxtprn(column, portrait, QString(width, QLatin1Char('_')));
    printer->set_regelafstand_correctie(1.1);
    printer->set_font(printer_font_name(), 10);

    const QString left = services::unscramble(QString::fromUtf8(footer_identification)) + QStringLiteral(", V") +
                         services::versie_string;
    const int language = services::taal;
    const QString right = language >= 0 && language <= 4
                              ? services::unscramble(QString::fromUtf8(footer_language_lines[language]))
                              : QString();
    if (language == 0 || language == 1) {
        printer->writetxtprn(column, portrait, services::stringRechtsAanvullen(left, width - right.size()) + right);
    } else {
        printer->writetxtprn(column, portrait, right);
        printer->writetxtprn(column, portrait, left);
    }
    printer->end_closing_lines();
}

QString kast_naam_voor_header_samenstellen_tbv_lijsten(const QString &first, const QString &second,
                                                        const QString &third)
{
    if (first.isEmpty())
        return QString();
    QString text = first;
    if (!second.isEmpty())
        text += QLatin1Char(',') + second;
    if (!third.isEmpty())
        text += QLatin1Char(',') + third;
    return services::woord_type_string(text, false, false, true);
}

} // namespace velmo::engineering
