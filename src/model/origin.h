#pragma once
// Where a message raised inside a shared procedure comes from, as its caller hands it in: the
// window's module number, the part of its calculation and the caller's own text. The type
// tables of this layer report with it too, so it lives here; the engine names it
// `engineering::Origin`.
#include <QString>

namespace velmo::model {

struct Origin {
    int module = 0;
    int context = 0;
    QString text;
};

} // namespace velmo::model
