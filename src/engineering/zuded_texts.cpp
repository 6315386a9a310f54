#include "engineering/zuded_texts.h"

#include "engineering/value_texts.h"
#include "model/lijst2.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/words.h"

namespace velmo::engineering {

namespace {

QString coded(const char *key, int code)
{
    return value_text(QLatin1String(key) + QLatin1Char('.') + QString::number(code));
}

constexpr int screen_codes[] = {0, 1, 2, 20, 30, 40, 50};

} // namespace

int omzetten_CbB_afscherming_naar_afgeschermd(int index)
{
    return index >= 1 && index <= 6 ? screen_codes[index] : 0;
}

int omzetten_afgeschermd_naar_CbB_afscherming(int code)
{
    for (int index = 1; index <= 6; ++index)
        if (screen_codes[index] == code)
            return index;
    return 0;
}

QString omzetten_afgeschermd_naar_tekst(int code) { return coded("afgeschermd", code); }

QString manteluitvoering_nr_to_text(int code, bool) { return coded("manteluitvoering", code); }

QString mantelkleur_nr_to_text(int code, bool leading_blank)
{
    const QString text = coded("mantelkleur", code);
    return leading_blank && !text.isEmpty() ? QLatin1Char(' ') + text : text;
}

QString legwijze_nr_naar_text(int code, int style, bool extra_blank)
{
    const int form = style == 2 ? 2 : style == 1 ? 1 : 0;
    QString text = value_text(QStringLiteral("legwijze.%1.%2").arg(form).arg(code));
    // Only the Dutch, English and German long forms of C and D take the extra blank.
    if (form == 2 && extra_blank && (code == 5 || code == 6) && services::taal >= 0 && services::taal <= 2)
        text.insert(3, QLatin1Char(' '));
    return text;
}

QString velmoconfiguratie_nr_naar_text(int code) { return coded("configuratie", code); }

QString maak_string_van_onderlinge_afstand(const model::lijst2 &zuded)
{
    const int code = zuded.onderlinge_afstand;
    const QString text = coded("afstand", code);
    return code == 1 ? QStringLiteral("1 x ") + text : text;
}

QString tegenelkaar_naar_text(int code, bool in_ground)
{
    switch (code) {
    case 0: return services::catalogue_text(u"model.distance_choice_text.touching", services::taal);
    case 1: return QStringLiteral("1D");
    default: break;
    }
    if (in_ground)
        return code == 2 ? QStringLiteral("≥2D (") + services::nvt() + QLatin1Char(')') : QString();
    switch (code) {
    case 2: return services::catalogue_text(u"model.distance_choice_text.cm_12_5", services::taal);
    case 3: return QStringLiteral("25 cm");
    case 4: return QStringLiteral("50 cm");
    case 5: return QStringLiteral(">50 cm (") + services::nvt() + QLatin1Char(')');
    default: return QString();
    }
}

QString flexible_naar_tekst(int code, bool long_form)
{
    return coded(long_form ? "flexibel.lang" : "flexibel.kort", code);
}

QString gearmeerd_naar_tekst(int code, bool not_connected)
{
    if (code == 1 && not_connected)
        return value_text(QStringLiteral("gearmeerd.1.niet_aangesloten"));
    return coded("gearmeerd", code);
}

QString eenaderig_naar_tekst(bool single_core) { return coded("eenaderig", single_core ? 1 : 0); }

QString maak_string_van_aarde_buitenlangs_velmo(int code)
{
    return code == 0 ? services::geen(0) : coded("aarde_buitenlangs", code);
}

QString omgevingstemperatuur_ofgrondtemperatuur_naartekst(const model::lijst2 &zuded)
{
    if (zuded.legwijze == 6)
        return value_text(zuded.legwijze_is_inde_zee ? QStringLiteral("temperatuur.zee")
                                                     : QStringLiteral("temperatuur.grond"));
    return value_text(QStringLiteral("temperatuur.omgeving"));
}

QStringList afscherming_keuzelijst()
{
    QStringList screens{omzetten_afgeschermd_naar_tekst(0)};
    for (int index = 1; omzetten_CbB_afscherming_naar_afgeschermd(index) != 0; ++index)
        screens.append(omzetten_afgeschermd_naar_tekst(omzetten_CbB_afscherming_naar_afgeschermd(index)));
    return screens;
}

QStringList legwijze_keuzelijst()
{
    QStringList methods;
    for (int code = 1; code <= 20; ++code)
        if (const QString method = legwijze_nr_naar_text(code, 0, false).trimmed(); !method.isEmpty())
            methods.append(method);
    return methods;
}

QStringList velmoconfiguratie_keuzelijst()
{
    QStringList configurations;
    for (int code = 1; code <= 20; ++code)
        if (const QString configuration = velmoconfiguratie_nr_naar_text(code).trimmed(); !configuration.isEmpty())
            configurations.append(configuration);
    return configurations;
}

} // namespace velmo::engineering
