#include "platform/ui/shared_hint_combo_box.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QStringList>
#include <QStyle>

#include <vector>

namespace velmo::platform {

namespace {

// Everything a box's hint is worked out from, as it was when it was.
struct Inputs {
    bool minimum = false;
    SharedHintComboBox::Settings settings;
    const QStyle *style = nullptr;
    QFont font;
    QStringList texts;
    std::vector<qint64> icons;  // the items' icons by cache key, 0 for none
    bool operator==(const Inputs &) const = default;
};

struct Shared {
    Inputs inputs;
    QSize hint;
};

// The hints worked out so far, on the program's own thread; a handful at most, as few boxes of
// other items or fonts are made.
std::vector<Shared> &shared_hints()
{
    static std::vector<Shared> hints;
    return hints;
}

constexpr std::size_t most_kept = 32;

}  // namespace

SharedHintComboBox::Settings SharedHintComboBox::settings() const
{
    return {sizeAdjustPolicy(), minimumContentsLength(), iconSize(), isEditable(), hasFrame(), placeholderText(),
            layoutDirection()};
}

QSize SharedHintComboBox::hint(Kept &kept, bool minimum) const
{
    const Settings now = settings();
    if (kept.valid && kept.settings == now)
        return kept.hint;
    Inputs inputs{minimum, now, style(), font(), {}, {}};
    inputs.texts.reserve(count());
    inputs.icons.reserve(std::size_t(count()));
    for (int i = 0; i < count(); ++i) {
        inputs.texts.append(itemText(i));
        inputs.icons.push_back(itemIcon(i).cacheKey());
    }
    std::vector<Shared> &hints = shared_hints();
    QSize hint;
    bool found = false;
    for (const Shared &s : hints)
        if (s.inputs == inputs) {
            hint = s.hint;
            found = true;
            break;
        }
    if (!found) {
        // QComboBox works it out from the same inputs; its own kept hint was dropped with ours.
        hint = minimum ? QComboBox::minimumSizeHint() : QComboBox::sizeHint();
        if (hints.size() >= most_kept)
            hints.erase(hints.begin());
        hints.push_back({std::move(inputs), hint});
    }
    kept = {true, now, hint};
    return hint;
}

QSize SharedHintComboBox::sizeHint() const
{
    if (sizeAdjustPolicy() != AdjustToContentsOnFirstShow)
        return QComboBox::sizeHint();
    return hint(size_hint_, false);
}

QSize SharedHintComboBox::minimumSizeHint() const
{
    if (sizeAdjustPolicy() != AdjustToContentsOnFirstShow)
        return QComboBox::minimumSizeHint();
    return hint(minimum_hint_, true);
}

void SharedHintComboBox::showEvent(QShowEvent *event)
{
    if (!shown_)
        size_hint_.valid = false;
    shown_ = true;
    QComboBox::showEvent(event);
}

void SharedHintComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        size_hint_.valid = false;
        minimum_hint_.valid = false;
        // A style made anew may take the place of the one a kept hint names.
        shared_hints().clear();
    } else if (event->type() == QEvent::FontChange) {
        size_hint_.valid = false;
    }
    QComboBox::changeEvent(event);
}

}  // namespace velmo::platform
