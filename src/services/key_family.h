#pragma once
// A family of catalogue keys built at run time from one pattern ("trunk.velmou4.lasttype.%1"):
// the pattern and every value its placeholders take. Code builds such a key only through its
// family, so the keys it can ask for are known, and checked against the tables, before any is
// built.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <string_view>

namespace velmo::services {

struct KeyFamily {
    std::u16string_view pattern;                      // holds "%1", and "%2" when `second` is given
    std::span<const std::u16string_view> first;       // the values of "%1"
    std::span<const std::u16string_view> second = {}; // the values of "%2"

    // The key for these values; empty when the family does not list one of them, which reads as
    // no text, as an unknown key does.
    QString key(QStringView a, QStringView b = {}) const;
    QString key(int a) const;
    QString key(QStringView a, int b) const;
    QString key(int a, int b) const;

    // Every key the family can build.
    QStringList keys() const;
};

} // namespace velmo::services
