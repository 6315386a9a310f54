#pragma once
// The named objects below a window, looked up by name as QObject::findChild finds them (the
// window's own children first, then each child's, depth first), from one walk of the window.
// For a run of many lookups on one window (a table of screen texts or help references), where
// each findChild would walk the whole window again. The walk is a snapshot: an object made
// after it is not found; for one gone or renamed since, findChild looks again.
#include <QHash>
#include <QPointer>
#include <QString>

namespace velmo::platform {

class NamedControls {
public:
    explicit NamedControls(QObject *window);
    // The first object of that name, or null.
    QObject *find(const QString &name);
    // The first object of that name and class, as findChild<T> finds it.
    template <class T> T *find(const QString &name)
    {
        QObject *first = find(name);
        if (!first)
            return nullptr;
        if (T *object = qobject_cast<T *>(first))
            return object;
        return window_->findChild<T *>(name);
    }

private:
    void walk(const QObject *parent);

    QPointer<QObject> window_;
    bool walked_ = false;
    QHash<QString, QPointer<QObject>> first_of_name_;
};

} // namespace velmo::platform
