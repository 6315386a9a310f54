#include "zuded/afgaand_display.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

QString ZudedWindowResults::keuze_tekst() const
{
    const QString tekst = keuze.text.value_or(QString());
    if (keuze_toevoeging.isEmpty() || tekst.endsWith(keuze_toevoeging))
        return tekst;
    const bool scheiding = !tekst.isEmpty() && !tekst.endsWith(QLatin1Char(' '));
    return tekst + (scheiding ? QStringLiteral(" ") : QString()) + keuze_toevoeging;
}

AfgaandDisplay &afgaand_display()
{
    static AfgaandDisplay display;
    static const platform::StateReset reset{[] { display.clear(); }};
    return display;
}

} // namespace velmo::zuded
