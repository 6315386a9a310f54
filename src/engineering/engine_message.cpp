#include "engineering/engine_message.h"

#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

#include <QStringList>

namespace velmo::engineering {

MessageTexts bericht_teksten(QStringView key, const QStringList &arguments)
{
    const services::Boodschap message = services::Boodschap().set_texts(key, arguments);
    MessageTexts t;
    for (int language = 0; language < 6; ++language)
        for (int line = 0; line < 2; ++line)
            t.lines[language][line] = message.lines[language * 2 + line];
    t.key = message.key;
    return t;
}

MessageTexts bericht_teksten_per_taal(QStringView key, const std::function<QStringList(int)> &arguments_of)
{
    const services::Boodschap message = services::catalogue_message_per_language(key, arguments_of);
    MessageTexts t;
    for (int language = 0; language < 6; ++language)
        for (int line = 0; line < 2; ++line)
            t.lines[language][line] = message.lines[language * 2 + line];
    t.key = message.key;
    return t;
}

int huidige_taal()
{
    return (services::taal >= 0 && services::taal <= 5) ? services::taal : 1;
}

int huidige_taal_ruw()
{
    return services::taal;
}

namespace {

services::Boodschap message_of(int kind, const QString &origin, const MessageTexts &texts)
{
    services::Boodschap message;
    message.kind = kind;
    message.context = origin;
    for (int language = 0; language < 6; ++language)
        message.set_lines(language, texts.lines[language][0], texts.lines[language][1]);
    message.key = texts.key;
    message.kind_by_key = texts.kind_by_key;
    return message;
}

} // namespace

int meld(int kind, const QString &origin, const MessageTexts &texts)
{
    return services::boodschap(message_of(kind, origin, texts));
}

int meld(int kind, const QString &origin, const MessageTexts &texts, const QStringList &dutch_buttons)
{
    services::Boodschap message = message_of(kind, origin, texts);
    message.set_captions(0, dutch_buttons.value(0), dutch_buttons.value(1), dutch_buttons.value(2));
    return services::boodschap(message);
}

void zet_voortgang_fout()
{
    platform::interaction().set_progress(100, platform::ProgressState::Error);
}

QString getal_tekst(double value)
{
    return services::double_to_label(value, false, false, 0, 0);
}

} // namespace velmo::engineering
