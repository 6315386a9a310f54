#include "zuded/afgaand_display.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {
const QMap<QString, ControlWaarde> no_controls;
} // namespace

void AfgaandDisplay::text(Venster venster, const QString &control, const QString &value)
{
    windows_[int(venster)][control].text = value;
}

void AfgaandDisplay::visible(Venster venster, const QString &control, bool value)
{
    windows_[int(venster)][control].visible = value;
}

void AfgaandDisplay::enabled(Venster venster, const QString &control, bool value)
{
    windows_[int(venster)][control].enabled = value;
}

void AfgaandDisplay::width(Venster venster, const QString &control, int value)
{
    windows_[int(venster)][control].width = value;
}

void AfgaandDisplay::hint(Venster venster, const QString &control, const QString &value)
{
    windows_[int(venster)][control].hint = value;
}

void AfgaandDisplay::colour(Venster venster, const QString &control, int value)
{
    windows_[int(venster)][control].colour = value;
}

ControlWaarde AfgaandDisplay::of(Venster venster, const QString &control) const
{
    return windows_[int(venster)].value(control);
}

QString AfgaandDisplay::text_of(Venster venster, const QString &control) const
{
    const auto &window = windows_[int(venster)];
    const auto found = window.constFind(control);
    return found == window.cend() ? QString() : found->text.value_or(QString());
}

bool AfgaandDisplay::has(Venster venster, const QString &control) const
{
    return windows_[int(venster)].contains(control);
}

const QMap<QString, ControlWaarde> &AfgaandDisplay::controls(Venster venster) const
{
    return windows_[int(venster)];
}

void AfgaandDisplay::clear()
{
    velmou1 = {};
    velmou14 = {};
    trafo_zekering_afgaand = {};
    for (auto &window : windows_)
        window.clear();
}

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
