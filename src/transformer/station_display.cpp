#include "transformer/station_display.h"

#include "platform/state_reset.h"

namespace velmo::transformer {

QString StationDisplay::text_of(const QString &control) const
{
    const auto it = controls_.constFind(control);
    return it == controls_.constEnd() ? QString() : it->text.value_or(QString());
}

StationDisplay &station_display()
{
    static StationDisplay display;
    static const platform::StateReset reset{[] { display.clear(); }};
    return display;
}

} // namespace velmo::transformer
