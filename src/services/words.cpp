#include "services/words.h"

#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"

namespace velmo::services {
namespace {

constexpr int language_count = 6;

// The word of that key in the interface language: the catalogue row "services.word.<key>".
QString word(const QString &key)
{
    if (taal < 0 || taal >= language_count)
        return QString();
    const QString full = QStringLiteral("services.word.") + key;
    return catalogue_row(full) ? catalogue_text(full, taal) : QString();
}

QString capitalised(QString text, bool capital)
{
    if (capital && !text.isEmpty() && text[0].unicode() >= u'a' && text[0].unicode() <= u'z')
        text[0] = QChar(char16_t(text[0].unicode() - 32));
    return text;
}

QString singular_or_plural(const QString &key, bool plural)
{
    return word(plural ? key + QStringLiteral(".meervoud") : key);
}

} // namespace

QString ja_nee_naar_tekst(bool value, int width)
{
    return StringLinksAanvullen(word(value ? QStringLiteral("ja") : QStringLiteral("nee")), width);
}

QString nvt() { return word(QStringLiteral("nvt")); }
QString bijv() { return word(QStringLiteral("bijv")); }
QString mbt() { return word(QStringLiteral("mbt")); }
QString ipv() { return word(QStringLiteral("ipv")); }
QString nee() { return word(QStringLiteral("nee")); }
QString nietactief() { return word(QStringLiteral("nietactief")); }

QString geen(int form)
{
    const bool has_forms = taal == 2 || taal == 3 || taal == 4;
    if (has_forms && (form < 0 || form > 2))
        return QString();
    return word(QStringLiteral("geen.") + QString::number(has_forms ? form : 0));
}

QString fout() { return word(QStringLiteral("fout")); }
QString default_() { return word(QStringLiteral("default")); }
QString sec() { return word(QStringLiteral("sec")); }
QString hoofdverdeelkast() { return word(QStringLiteral("hoofdverdeelkast")); }
QString wachtopberekening() { return word(QStringLiteral("wachtopberekening")); }

QString ingesteld(bool connecting_word)
{
    QString text = word(QStringLiteral("ingesteld"));
    if (connecting_word)
        text += word(QStringLiteral("ingesteld.verbinding"));
    return text;
}

QString parallel() { return word(QStringLiteral("parallel")); }
QString aantal(bool capital) { return capitalised(word(QStringLiteral("aantal")), capital); }
QString softstarter(bool capital) { return capitalised(word(QStringLiteral("softstarter")), capital); }
QString ster_driehoek(bool capital) { return capitalised(word(QStringLiteral("ster_driehoek")), capital); }
QString frequentieregelaar(bool capital) { return capitalised(word(QStringLiteral("frequentieregelaar")), capital); }
QString automaat(bool plural) { return singular_or_plural(QStringLiteral("automaat"), plural); }
QString zekering(bool plural) { return singular_or_plural(QStringLiteral("zekering"), plural); }
QString beveiliging(bool plural) { return singular_or_plural(QStringLiteral("beveiliging"), plural); }
QString transformator(bool capital) { return capitalised(word(QStringLiteral("transformator")), capital); }
QString generator(bool capital) { return capitalised(word(QStringLiteral("generator")), capital); }

QString afdrukken()
{
    return word(land == 11 ? QStringLiteral("afdrukken.belgie") : QStringLiteral("afdrukken"));
}

QString primair() { return word(QStringLiteral("primair")); }
QString secundair() { return word(QStringLiteral("secundair")); }
QString naar_meervoud() { return word(QStringLiteral("naar_meervoud")); }
QString tekst_nog_niet_berekend() { return word(QStringLiteral("tekst_nog_niet_berekend")); }

QString automaatzekering(bool fuse, bool plural) { return fuse ? zekering(plural) : automaat(plural); }

QString sub2() { return QString(QChar(char16_t(0x2082))); }

QString m_ft_string() { return GradenCF_is_C ? QStringLiteral("m") : QStringLiteral("ft"); }
QString Cls_frht_string() { return GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F"); }

} // namespace velmo::services
