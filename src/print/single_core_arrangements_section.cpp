#include "print/single_core_arrangements_section.h"

#include "model/lijst2.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/report_printer.h"

#include <array>
#include <vector>

namespace velmo::print {

namespace {
namespace arrangement_lines {

constexpr int arrangement_column = 1;

const LanguageTexts t_heading{u"print.single_core_arrangements_section.t_heading"};
const LanguageTexts t_label{u"print.single_core_arrangements_section.t_label"};

// One possibility: its first line and the continuation lines below it.
using Possibility = std::vector<const char *>;

struct Block {
    int parallel;
    LanguageTexts sub_heading;
    std::vector<Possibility> possibilities;
};

// The diagrams are the same in every language and keep their inner and trailing blanks: in the
// third possibility of each block the first line places the L3 conductors above the row below.
const std::array<Block, 3> blocks{{
    {2,
     {u"print.single_core_arrangements_section.text"},
     {{"N1-L1-L2-L3-L3-L2-L1-N2"},
      {"N1-L1-L2-L3", "N2-L3-L2-L1"},
      {"     L3   L3     ", "N1-L1-L2-L2-L1-N2"},
      {"L1-L2-L3-N1", "  >=30 cm", "L3-L2-L1-N1"}}},
    {3,
     {u"print.single_core_arrangements_section.text_2"},
     {{"L1-L2-L3-N1  L3-L2-L1-N2  L1-L2-L3-N3"},
      {"L1-L2-L3-N1", "  >=30 cm", "L1-L2-L2-N3"},
      {"  L3        L3        L3    ", "L1-L2-N1  L1-L2-N2  L1-L2-N3"}}},
    {4,
     {u"print.single_core_arrangements_section.text_3"},
     {{"N1-L1-L2-L3-L3-L2-L1-N2-N3-L1-L2-L3-L3-L2-L1-N4"},
      {"N1-L1-L2-L3-L3-L2-L1-N2", "       >=30 cm", "N3-L1-L2-L3-L3-L2-L1-N4"},
      {"     L3    L3         L3    L3     ", "N1-L1-L2-L1-L2-N2-N3-L1-L2-L2-L1-N4"}}},
}};

void bold_line(const QString &text)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    printer->set_bold(true);
    printer->writetxtprn(arrangement_column, true, text);
    printer->set_bold(false);
}

QString text_of(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

void print_block(const Block &block, bool with_sub_heading)
{
    if (with_sub_heading)
        bold_line(text_of(block.sub_heading));
    const QString word = text_of(t_label);
    int number = 0;
    for (const Possibility &possibility : block.possibilities) {
        if (number > 0)
            section_line(arrangement_column, QString());
        ++number;
        // The label is 22 characters before the diagram in every language.
        QString label = (word + QLatin1Char(' ') + QString::number(number)).leftJustified(17) + QStringLiteral(":    ");
        for (const char *diagram : possibility) {
            section_line(arrangement_column, label + QString::fromUtf8(diagram));
            label = QString(22, QLatin1Char(' '));
        }
    }
}

} // namespace arrangement_lines
} // namespace

void printen_eenaderig_configuratie(const engineering::Origin &origin, bool all_arrangements,
                                    const model::lijst2 &zuded)
{
    using namespace arrangement_lines;
    (void)origin;
    if (zuded.supergeleidend.is_supergeleidend)
        return;
    const bool all = all_arrangements || (zuded.een_aderig && zuded.parallel > 4);
    const bool own_count = zuded.een_aderig && zuded.parallel >= 2 && zuded.parallel <= 4;
    if (!own_count && !all)
        return;
    section_line(arrangement_column, QString());
    bold_line(text_of(t_heading));
    section_line(arrangement_column, QString());
    for (const Block &block : blocks)
        if (all || zuded.parallel == block.parallel)
            print_block(block, all);
}

} // namespace velmo::print
