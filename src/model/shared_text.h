// Assigning a text that the target already shares. Every QString assignment changes two atomic
// reference counts, also when the target already holds the very same text: a list row read
// again from its parameter set, or a backup taken again of a row read before, holds the texts
// of that set already, and the big records carry some sixty texts each. Leaving such a text
// alone gives the same record without touching the counts.
#pragma once

#include "model/checked_array.h"

#include <QString>

namespace velmo::model {

// The two texts are one and the same: the same shared data (or both raw or static data) at the
// same place and of the same length, so that assigning one to the other would change nothing.
inline bool same_text(const QString& a, const QString& b) noexcept
{
    const QString::DataPointer& x = a.data_ptr();
    const QString::DataPointer& y = b.data_ptr();
    return x.data() == y.data() && x.size == y.size && (x.isSharedWith(y) || (!x.isMutable() && !y.isMutable()));
}

// The two texts hold the same characters; one and the same text is told without comparing them.
inline bool equal_text(const QString& a, const QString& b) { return same_text(a, b) || a == b; }

// `target = source`, leaving alone a text (also one in an array) that already is the source's.
template <class T>
void assign_keeping_shared(T& target, const T& source)
{
    target = source;
}

inline void assign_keeping_shared(QString& target, const QString& source) noexcept
{
    if (!same_text(target, source))
        target = source;
}

template <class T, int Low, int High>
void assign_keeping_shared(PArray<T, Low, High>& target, const PArray<T, Low, High>& source)
{
    for (int i = 0; i < PArray<T, Low, High>::count; ++i)
        assign_keeping_shared(target.data_[i], source.data_[i]);
}

}  // namespace velmo::model
