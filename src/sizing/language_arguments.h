#pragma once
// Messages whose arguments differ by language: a caller hands a text of its own in Dutch,
// English and German (what a characteristic concerns, the step that checks), and each
// language's lines of the catalogue row are filled with that language's arguments.
#include "engineering/engine_message.h"
#include "services/boodschap.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace velmo::sizing {

// The message of `key` as the message box takes it (its kind, focus and captions from the row).
services::Boodschap bericht_per_taal(QStringView key, const QString &context, const QStringList &nl,
                                     const QStringList &en, const QStringList &de);

// The same as the texts `engineering::meld` shows.
engineering::MessageTexts bericht_teksten_per_taal(QStringView key, const QStringList &nl, const QStringList &en,
                                                   const QStringList &de);

} // namespace velmo::sizing
