#include "platform/ui/named_controls.h"

namespace velmo::platform {

NamedControls::NamedControls(QObject *window) : window_(window) {}

// The order findChild looks in: all children of `parent`, then the objects below each child.
void NamedControls::walk(const QObject *parent)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children)
        if (const QString name = child->objectName(); !name.isEmpty())
            if (QPointer<QObject> &first = first_of_name_[name]; !first)   // one lookup per name
                first = child;
    for (const QObject *child : children)
        walk(child);
}

QObject *NamedControls::find(const QString &name)
{
    if (!window_)
        return nullptr;
    if (!walked_) {
        walked_ = true;
        walk(window_);
    }
    const auto found = first_of_name_.constFind(name);
    if (found == first_of_name_.constEnd())
        return nullptr;
    if (!*found || (*found)->objectName() != name)   // gone or renamed since the walk
        return window_->findChild<QObject *>(name);
    return *found;
}

} // namespace velmo::platform
