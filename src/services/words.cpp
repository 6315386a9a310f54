#include "services/words.h"

#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"

namespace velmo::services {
namespace {

constexpr int language_count = 6;

// The word of that catalogue row ("services.word.<word>") in the interface language.
QString word(const QString &key)
{
    if (taal < 0 || taal >= language_count)
        return QString();
    return catalogue_row(key) ? catalogue_text(key, taal) : QString();
}

QString capitalised(QString text, bool capital)
{
    if (capital && !text.isEmpty() && text[0].unicode() >= u'a' && text[0].unicode() <= u'z')
        text[0] = QChar(char16_t(text[0].unicode() - 32));
    return text;
}

QString singular_or_plural(const QString &singular, const QString &plural_key, bool plural)
{
    return word(plural ? plural_key : singular);
}

} // namespace

QString ja_nee_naar_tekst(bool value, int width)
{
    return StringLinksAanvullen(word(value ? QStringLiteral("services.word.ja") : QStringLiteral("services.word.nee")), width);
}

QString nvt() { return word(QStringLiteral("services.word.nvt")); }
QString bijv() { return word(QStringLiteral("services.word.bijv")); }
QString mbt() { return word(QStringLiteral("services.word.mbt")); }
QString ipv() { return word(QStringLiteral("services.word.ipv")); }
QString nee() { return word(QStringLiteral("services.word.nee")); }
QString nietactief() { return word(QStringLiteral("services.word.nietactief")); }

QString geen(int form)
{
    const bool has_forms = taal == 2 || taal == 3 || taal == 4;
    if (has_forms && (form < 0 || form > 2))
        return QString();
    static constexpr const char16_t *forms[] = {u"services.word.geen.0", u"services.word.geen.1",
                                                u"services.word.geen.2"};
    return word(QString::fromUtf16(forms[has_forms ? form : 0]));
}

QString fout() { return word(QStringLiteral("services.word.fout")); }
QString default_() { return word(QStringLiteral("services.word.default")); }
QString sec() { return word(QStringLiteral("services.word.sec")); }
QString hoofdverdeelkast() { return word(QStringLiteral("services.word.hoofdverdeelkast")); }
QString wachtopberekening() { return word(QStringLiteral("services.word.wachtopberekening")); }

QString ingesteld(bool connecting_word)
{
    QString text = word(QStringLiteral("services.word.ingesteld"));
    if (connecting_word)
        text += word(QStringLiteral("services.word.ingesteld.verbinding"));
    return text;
}

QString parallel() { return word(QStringLiteral("services.word.parallel")); }
QString aantal(bool capital) { return capitalised(word(QStringLiteral("services.word.aantal")), capital); }
QString softstarter(bool capital) { return capitalised(word(QStringLiteral("services.word.softstarter")), capital); }
QString ster_driehoek(bool capital) { return capitalised(word(QStringLiteral("services.word.ster_driehoek")), capital); }
QString frequentieregelaar(bool capital)
{
    return capitalised(word(QStringLiteral("services.word.frequentieregelaar")), capital);
}
QString automaat(bool plural)
{
    return singular_or_plural(QStringLiteral("services.word.automaat"), QStringLiteral("services.word.automaat.meervoud"), plural);
}
QString zekering(bool plural)
{
    return singular_or_plural(QStringLiteral("services.word.zekering"), QStringLiteral("services.word.zekering.meervoud"), plural);
}
QString beveiliging(bool plural)
{
    return singular_or_plural(QStringLiteral("services.word.beveiliging"), QStringLiteral("services.word.beveiliging.meervoud"), plural);
}
QString transformator(bool capital) { return capitalised(word(QStringLiteral("services.word.transformator")), capital); }
QString generator(bool capital) { return capitalised(word(QStringLiteral("services.word.generator")), capital); }

QString afdrukken()
{
    return word(land == 11 ? QStringLiteral("services.word.afdrukken.belgie")
                           : QStringLiteral("services.word.afdrukken"));
}

QString primair() { return word(QStringLiteral("services.word.primair")); }
QString secundair() { return word(QStringLiteral("services.word.secundair")); }
QString naar_meervoud() { return word(QStringLiteral("services.word.naar_meervoud")); }
QString tekst_nog_niet_berekend() { return word(QStringLiteral("services.word.tekst_nog_niet_berekend")); }

QString automaatzekering(bool fuse, bool plural) { return fuse ? zekering(plural) : automaat(plural); }

QString sub2() { return QString(QChar(char16_t(0x2082))); }

QString m_ft_string() { return GradenCF_is_C ? QStringLiteral("m") : QStringLiteral("ft"); }
QString Cls_frht_string() { return GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F"); }

} // namespace velmo::services
