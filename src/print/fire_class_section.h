#pragma once
// The report block of a zuded's fire and smoke class: the answers given under its country's
// rules (or the NEN 8012 risk graph) and the class they give, when the user asked to print it.
#include <QString>

#include <array>

namespace velmo::model {
struct lijst2;
}

namespace velmo::print {

// `title_prefixes` per print language come before the title on its line.
void printen_CPR(int module, int context, const QString &origin, const model::lijst2 &zuded,
                 const std::array<QString, 6> &title_prefixes);

} // namespace velmo::print
