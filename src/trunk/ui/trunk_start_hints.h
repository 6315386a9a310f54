#pragma once
// The start-here hints the AC and the DC trunk window share: cream panels with rounded corners
// on a grey rim, shown to a first user until the first calculation or a click on any of them.
#include "model/notice_flags.h"

#include <array>
#include <functional>
#include <span>

class QFrame;
class QScrollArea;
class QWidget;

namespace velmo::platform {
class Form;
}

namespace velmo::trunk {

// One hint: its outer frame, its inner panel and the corner diameter of each (design pixels).
struct StartHintFrames {
    QFrame *frame;
    QFrame *panel;
    int frame_corner, panel_corner;
};

// The four hints of a trunk window's description: the trunk line, its protection or connection
// way, the rows and the short explanation of the form.
template <class Ui>
std::array<StartHintFrames, 4> trunk_start_hints(Ui &ui)
{
    return {{
        {ui.P_starthier01, ui.P_starthier0, 55, 50},
        {ui.P_starthier11, ui.P_starthier1, 55, 50},
        {ui.P_starthier31, ui.P_starthier3, 55, 50},
        {ui.P_starthier41, ui.Panel13, 0, 0},
    }};
}

// The hints shown while the user has not yet seen them (`gezien` not set) in the simple mode,
// the rows scrolled back to the top. With `ruimte_teruggeven` the hidden hints give their room
// back together.
void zet_start_hints_zichtbaar(std::span<const StartHintFrames> hints, model::NoticeFlag gezien, QScrollArea &rijen,
                               bool ruimte_teruggeven);

// The hints drawn and a click on any part of one (its labels included) handed to `weg`; the
// line-character example gets a fixed-width font.
void installeer_start_hints(platform::Form &form, std::span<const StartHintFrames> hints, QWidget &voorbeeld,
                            const std::function<void()> &weg);

} // namespace velmo::trunk
