#pragma once
// What a run shows in the single-zuded window and its detail window, looked up by the name of
// the control that shows it.
#include "zuded/afgaand_display.h"
#include "zuded/ui/afgaand_display_apply.h"

#include <QString>

namespace velmo::zuded {

// Everything the run set for the control `name` (all empty when nothing).
inline ControlWaarde zuded_window_value(const AfgaandDisplay &display, const QString &name)
{
    for (const auto &[control, value] : zuded_window_controls(display.velmou1))
        if (control == name)
            return value;
    return {};
}

// The text the run set for the control, or an empty text.
inline QString zuded_window_text(const AfgaandDisplay &display, const QString &name)
{
    return zuded_window_value(display, name).text.value_or(QString());
}

// Whether the run set anything for the control.
inline bool zuded_window_has(const AfgaandDisplay &display, const QString &name)
{
    const ControlWaarde v = zuded_window_value(display, name);
    return v.text || v.visible || v.enabled || v.width || v.hint || v.colour;
}

// The same for the detail window.
inline ControlWaarde detail_window_value(const AfgaandDisplay &display, const QString &name)
{
    for (const auto &[control, value] : detail_window_controls(display.velmou12))
        if (control == name)
            return value;
    return {};
}

inline QString detail_window_text(const AfgaandDisplay &display, const QString &name)
{
    return detail_window_value(display, name).text.value_or(QString());
}

inline bool detail_window_has(const AfgaandDisplay &display, const QString &name)
{
    const ControlWaarde v = detail_window_value(display, name);
    return v.text || v.visible || v.enabled || v.width || v.hint || v.colour;
}

} // namespace velmo::zuded
