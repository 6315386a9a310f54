#include "print/cabinet_wiring_section.h"

#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"

#include <cmath>

namespace velmo::print {

namespace cabinet_wiring {

constexpr int column = 1;

const LanguageTexts t_title{u"print.cabinet_wiring_section.t_title"};
const LanguageTexts l_duct{u"print.cabinet_wiring_section.l_duct"};
const LanguageTexts l_free{u"print.cabinet_wiring_section.l_free"};
const LanguageTexts l_cabinet{u"print.cabinet_wiring_section.l_cabinet"};
const LanguageTexts l_wire{u"print.cabinet_wiring_section.l_wire"};
const LanguageTexts l_norm{u"print.cabinet_wiring_section.l_norm"};

void row(const LanguageTexts &labels, const QString &value, const QString &unit)
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label.leftJustified(41) + QStringLiteral(":  ") +
                                 services::StringLinksAanvullen(value, 19) + unit);
}

// The circuit's own zuded is a single-core copper PVC wire: it is the wiring itself.
bool zuded_is_such_a_wire(const model::lijst2 &zuded)
{
    const model::velmotype &type = engineering::velmotype_of(zuded);
    const int language = services::taal;
    const QString insulation = language >= 0 && language <= 5 ? QString(type.isolatie_materiaal[language]) : QString();
    return zuded.een_aderig && QString(type.kern_materiaal).toUpper() == QLatin1String("CU") &&
           insulation.toUpper() == QLatin1String("PVC");
}

void print_section(double duct_drop, double free_drop, const QString &duct_text, const QString &free_text,
                   const QString &temperature_text, const QString &unit_text, const model::lijst2 &zuded,
                   const model::lijst5 &device)
{
    if (zuded_is_such_a_wire(zuded) || duct_drop <= 0.00001 || free_drop <= 0.00001)
        return;
    QString title;
    text_for_print_language(t_title, title);
    section_title(column, title);
    const QString size_unit = QStringLiteral("   [") + model::conductor_tables().sizes.mm2AWG_caption + QLatin1Char(']');
    row(l_duct, duct_text, size_unit);
    row(l_free, free_text, size_unit);

    int celsius = device.temp_panel;
    if (celsius == 99) {
        const int type_row = device.veiligheidtype_volgnr;
        celsius = type_row >= 1 && type_row <= model::max_veiligheidtypen
                      ? model::veiligheidtypen()[type_row].calibratietemp_veiligheid
                      : 0;
    }
    if (services::GradenCF_is_C)
        row(l_cabinet, QString::number(celsius), QStringLiteral("   °C"));
    else
        row(l_cabinet, QString::number(std::lround(services::CtoF(celsius))), QStringLiteral("   °F"));
    row(l_wire, temperature_text, QStringLiteral("   ") + unit_text);
    row(l_norm, QStringLiteral("IEC 61439"), QString());
}

} // namespace cabinet_wiring

void printen_kastbedrading(double duct_drop, double free_drop,
                           const QString &duct_text, const QString &free_text, const QString &temperature_text,
                           const QString &unit_text, const model::lijst2 &zuded, const model::lijst5 &device)
{
    cabinet_wiring::print_section(duct_drop, free_drop, duct_text, free_text, temperature_text, unit_text, zuded,
                                  device);
}

} // namespace velmo::print
