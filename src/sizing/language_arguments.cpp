#include "sizing/language_arguments.h"

#include "services/catalogue.h"

namespace velmo::sizing {

services::Boodschap bericht_per_taal(QStringView key, const QString &context, const QStringList &nl,
                                     const QStringList &en, const QStringList &de)
{
    services::Boodschap message = services::catalogue_message(key, nl, context);
    const QStringList *arguments[3] = {&nl, &en, &de};
    for (int language = 1; language < 3; ++language) {
        const services::Boodschap filled = services::Boodschap().set_texts(key, *arguments[language]);
        message.set_lines(language, filled.lines[language * 2], filled.lines[language * 2 + 1]);
    }
    return message;
}

engineering::MessageTexts bericht_teksten_per_taal(QStringView key, const QStringList &nl, const QStringList &en,
                                                   const QStringList &de)
{
    const services::Boodschap message = bericht_per_taal(key, QString(), nl, en, de);
    engineering::MessageTexts texts;
    for (int language = 0; language < 3; ++language)
        for (int line = 0; line < 2; ++line)
            texts.lines[language][line] = message.lines[language * 2 + line];
    return texts;
}

} // namespace velmo::sizing
