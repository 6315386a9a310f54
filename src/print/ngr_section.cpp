#include "print/ngr_section.h"

#include "model/lijst2.h"
#include "model/module_records.h"
#include "print/report_lines.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

namespace velmo::print {

void printen_NGR(const engineering::Origin &origin, const model::lijst2 &zuded,
                 const model::lijst31 &station)
{
    (void)origin.module;
    (void)origin.context;
    (void)origin.text;
    if (station.NGR != 1)
        return;
    section_title(1, QStringLiteral("NGR"));
    print_value_line(1, LanguageTexts{u"print.ngr_section.present"},
                     services::StringLinksAanvullen(services::ja_nee_naar_tekst(true, 0), 19));
    const QString rx = services::double_to_label(zuded.extraAardedraadweerstand_R, false, false, 0, 0) +
                       QLatin1Char('/') +
                       services::double_to_label(zuded.extraAardedraadweerstand_X, false, false, 0, 0);
    print_value_line(1, LanguageTexts{u"print.ngr_section.resistance"}, services::StringLinksAanvullen(rx, 19),
                     QStringLiteral("   [Ω]"));
}

} // namespace velmo::print
