#pragma once
// What a font's own layout rules (its OpenType substitution and positioning lookups) can do to a
// line of given glyphs: a line that no rule can act on is its glyphs, one after another, apart
// from the kerning between neighbours, which shaping a pair finds.
#include <QByteArray>

#include <cstdint>
#include <vector>

class QRawFont;

namespace velmo::platform {

class LayoutRules {
public:
    explicit LayoutRules(const QRawFont &font);

    // Whether a lookup of the features shaping applies to Latin and common text could change a
    // line made only of `glyphs`, other than by positioning a pair of neighbours; true wherever
    // the font's tables are not understood.
    bool may_act_on(const std::vector<std::uint32_t> &glyphs) const;
    // Whether the font classes the glyph as a plain base glyph (not a mark, ligature or part).
    bool is_base(std::uint32_t glyph) const;

private:
    struct Subtable {
        std::uint32_t at;
        int type;
        bool substitution; // in the substitution table, else the positioning one
    };
    void add_lookups(const QByteArray &table, bool substitution);
    bool acts(const Subtable &s, const std::vector<std::uint32_t> &glyphs) const;
    bool context_acts(const QByteArray &t, std::uint32_t at, bool chained,
                      const std::vector<std::uint32_t> &glyphs) const;

    QByteArray m_gsub;
    QByteArray m_gpos;
    QByteArray m_gdef;
    std::vector<Subtable> m_subtables;
    bool m_unknown = false; // a table not understood, or rules of another kind (AAT, Graphite)
};

} // namespace velmo::platform
