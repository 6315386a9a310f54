#include "platform/ui/layout_rules.h"

#include <QRawFont>

#include <algorithm>
#include <array>

namespace velmo::platform {

namespace {

// Big-endian numbers of a font table; a read past its end marks the reader bad, and whatever a
// bad reader answered counts as "may act".
struct Reader {
    const QByteArray &t;
    mutable bool bad = false;
    std::uint32_t u16(std::uint32_t at) const
    {
        if (std::uint64_t(at) + 2 > std::uint64_t(t.size())) {
            bad = true;
            return 0;
        }
        return std::uint32_t(uchar(t[at])) << 8 | uchar(t[at + 1]);
    }
    std::uint32_t u32(std::uint32_t at) const { return u16(at) << 16 | u16(at + 2); }
};

constexpr std::uint32_t tag(const char (&t)[5])
{
    return std::uint32_t(uchar(t[0])) << 24 | std::uint32_t(uchar(t[1])) << 16 | std::uint32_t(uchar(t[2])) << 8 |
           uchar(t[3]);
}

// The features shaping turns on by itself for left-to-right Latin and common text, and the
// scripts such text is looked up under.
constexpr std::array default_features{tag("abvm"), tag("blwm"), tag("ccmp"), tag("locl"), tag("mark"), tag("mkmk"),
                                      tag("rlig"), tag("calt"), tag("clig"), tag("curs"), tag("dist"), tag("kern"),
                                      tag("liga"), tag("rclt"), tag("rvrn"), tag("ltra"), tag("ltrm"), tag("frac"),
                                      tag("numr"), tag("dnom"), tag("rand"), tag("trak")};
constexpr std::array latin_scripts{tag("DFLT"), tag("dflt"), tag("latn")};

// The glyph's place in a coverage table; -1 where it is not covered. Glyphs and ranges are in
// order of their numbers.
std::int64_t coverage_index(const Reader &r, std::uint32_t coverage, std::uint32_t glyph)
{
    const std::uint32_t format = r.u16(coverage);
    std::uint32_t low = 0;
    std::uint32_t high = r.u16(coverage + 2);
    const std::uint32_t size = format == 1 ? 2 : 6;
    if (format != 1 && format != 2) {
        r.bad = true;
        return -1;
    }
    while (low < high && !r.bad) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::uint32_t entry = coverage + 4 + size * middle;
        const std::uint32_t first = r.u16(entry);
        const std::uint32_t last = format == 1 ? first : r.u16(entry + 2);
        if (glyph < first)
            high = middle;
        else if (glyph > last)
            low = middle + 1;
        else
            return format == 1 ? std::int64_t(middle) : std::int64_t(r.u16(entry + 4)) + glyph - first;
    }
    return -1;
}

bool covers(const Reader &r, std::uint32_t coverage, std::uint32_t glyph)
{
    return coverage_index(r, coverage, glyph) >= 0;
}

bool covers_one_of(const Reader &r, std::uint32_t coverage, const std::vector<std::uint32_t> &glyphs)
{
    return std::any_of(glyphs.begin(), glyphs.end(), [&](std::uint32_t g) { return covers(r, coverage, g); });
}

// The class a class definition gives the glyph; 0 where there is none.
std::uint32_t class_of(const Reader &r, std::uint32_t definition, std::uint32_t glyph)
{
    if (definition == 0)
        return 0;
    const std::uint32_t format = r.u16(definition);
    if (format == 1) {
        const std::uint32_t start = r.u16(definition + 2);
        const std::uint32_t count = r.u16(definition + 4);
        return glyph >= start && glyph - start < count ? r.u16(definition + 6 + 2 * (glyph - start)) : 0;
    }
    if (format == 2) {
        // Ranges in order of their first glyph.
        std::uint32_t low = 0;
        std::uint32_t high = r.u16(definition + 2);
        while (low < high && !r.bad) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::uint32_t range = definition + 4 + 6 * middle;
            if (glyph < r.u16(range))
                high = middle;
            else if (glyph > r.u16(range + 2))
                low = middle + 1;
            else
                return r.u16(range + 4);
        }
        return 0;
    }
    r.bad = true;
    return 0;
}

bool has_class(const Reader &r, std::uint32_t definition, std::uint32_t wanted, const std::vector<std::uint32_t> &glyphs)
{
    return std::any_of(glyphs.begin(), glyphs.end(),
                       [&](std::uint32_t g) { return class_of(r, definition, g) == wanted; });
}

// Whether every class of a rule's sequence (a count, then the classes) has one of the glyphs;
// `at` is moved past the sequence. `first` is the count's own glyphs less than it says (the
// input sequence leaves out its first glyph).
bool sequence_met(const Reader &r, std::uint32_t &at, std::uint32_t definition, bool first,
                  const std::vector<std::uint32_t> &glyphs)
{
    std::uint32_t count = r.u16(at);
    at += 2;
    if (first && count > 0)
        --count;
    bool met = true;
    for (std::uint32_t i = 0; i < count && !r.bad; ++i, at += 2)
        met = met && has_class(r, definition, r.u16(at), glyphs);
    return met;
}

} // namespace

LayoutRules::LayoutRules(const QRawFont &font)
    : m_gsub(font.fontTable("GSUB")), m_gpos(font.fontTable("GPOS")), m_gdef(font.fontTable("GDEF"))
{
    // Rules of other kinds than OpenType's own are not read: a font with them may act on anything.
    for (const char *other : {"morx", "mort", "kerx", "Silf"})
        if (!font.fontTable(other).isEmpty())
            m_unknown = true;
    // A kerning table of pairs is what shaping a pair finds; its other formats act on sequences.
    const QByteArray kern = font.fontTable("kern");
    if (!kern.isEmpty()) {
        const Reader r{kern};
        if (r.u16(0) != 0) {
            m_unknown = true;
        } else {
            std::uint32_t at = 4;
            for (std::uint32_t i = 0, count = r.u16(2); i < count && !r.bad; ++i) {
                const std::uint32_t format = r.u16(at + 4) >> 8;
                if (format != 0 && format != 2)
                    m_unknown = true;
                const std::uint32_t length = r.u16(at + 2);
                if (length < 6)
                    break;
                at += length;
            }
        }
        m_unknown = m_unknown || r.bad;
    }
    add_lookups(m_gsub, true);
    add_lookups(m_gpos, false);
}

void LayoutRules::add_lookups(const QByteArray &table, bool substitution)
{
    if (table.isEmpty())
        return;
    const Reader r{table};
    // Feature variations swap lookups in by the font's axes: not read.
    if (r.u16(2) >= 1 && r.u32(10) != 0)
        m_unknown = true;
    const std::uint32_t scripts = r.u16(4);
    const std::uint32_t features = r.u16(6);
    const std::uint32_t lookups = r.u16(8);
    std::vector<bool> feature_used(r.u16(features), false);
    const auto use_language = [&](std::uint32_t language) {
        const std::uint32_t required = r.u16(language + 2);
        if (required != 0xffff && required < feature_used.size())
            feature_used[required] = true;
        for (std::uint32_t i = 0, count = r.u16(language + 4); i < count && !r.bad; ++i) {
            const std::uint32_t index = r.u16(language + 6 + 2 * i);
            if (index < feature_used.size() &&
                std::find(default_features.begin(), default_features.end(), r.u32(features + 2 + 6 * index)) !=
                    default_features.end())
                feature_used[index] = true;
        }
    };
    for (std::uint32_t i = 0, count = r.u16(scripts); i < count && !r.bad; ++i) {
        const std::uint32_t record = scripts + 2 + 6 * i;
        if (std::find(latin_scripts.begin(), latin_scripts.end(), r.u32(record)) == latin_scripts.end())
            continue;
        const std::uint32_t script = scripts + r.u16(record + 4);
        if (const std::uint32_t language = r.u16(script))
            use_language(script + language);
        for (std::uint32_t l = 0, languages = r.u16(script + 2); l < languages && !r.bad; ++l)
            use_language(script + r.u16(script + 4 + 6 * l + 4));
    }
    std::vector<bool> lookup_used(r.u16(lookups), false);
    for (std::uint32_t f = 0; f < feature_used.size() && !r.bad; ++f) {
        if (!feature_used[f])
            continue;
        const std::uint32_t feature = features + r.u16(features + 2 + 6 * f + 4);
        for (std::uint32_t i = 0, count = r.u16(feature + 2); i < count && !r.bad; ++i) {
            const std::uint32_t index = r.u16(feature + 4 + 2 * i);
            if (index < lookup_used.size())
                lookup_used[index] = true;
            else
                m_unknown = true;
        }
    }
    const int extension = substitution ? 7 : 9;
    for (std::uint32_t l = 0; l < lookup_used.size() && !r.bad; ++l) {
        if (!lookup_used[l])
            continue;
        const std::uint32_t lookup = lookups + r.u16(lookups + 2 + 2 * l);
        const int type = int(r.u16(lookup));
        for (std::uint32_t s = 0, count = r.u16(lookup + 4); s < count && !r.bad; ++s) {
            std::uint32_t at = lookup + r.u16(lookup + 6 + 2 * s);
            int own_type = type;
            if (type == extension) {
                own_type = int(r.u16(at + 2));
                at += r.u32(at + 4);
            }
            m_subtables.push_back({at, own_type, substitution});
        }
    }
    m_unknown = m_unknown || r.bad;
}

bool LayoutRules::context_acts(const QByteArray &t, std::uint32_t at, bool chained,
                               const std::vector<std::uint32_t> &glyphs) const
{
    const Reader r{t};
    const std::uint32_t format = r.u16(at);
    bool acts = false;
    const auto one_of = [&](std::uint32_t glyph) { return std::find(glyphs.begin(), glyphs.end(), glyph) != glyphs.end(); };
    if (format == 1) {
        // Rules of glyph sequences, one set per glyph of the coverage.
        const std::uint32_t coverage = at + r.u16(at + 2);
        const std::uint32_t sets = r.u16(at + 4);
        for (const std::uint32_t first : glyphs) {
            if (acts)
                break;
            const std::int64_t index = coverage_index(r, coverage, first);
            if (index < 0 || index >= sets || r.bad)
                continue;
            const std::uint32_t set_offset = r.u16(at + 6 + 2 * std::uint32_t(index));
            if (set_offset == 0)
                continue;
            const std::uint32_t set = at + set_offset;
            for (std::uint32_t i = 0, rules = r.u16(set); i < rules && !acts && !r.bad; ++i) {
                std::uint32_t rule = set + r.u16(set + 2 + 2 * i);
                bool met = true;
                for (int sequence = 0; sequence < (chained ? 3 : 1); ++sequence) {
                    const bool input = !chained || sequence == 1;
                    std::uint32_t count = r.u16(rule);
                    // A rule of context alone has its count of lookups before the glyphs.
                    rule += chained ? 2 : 4;
                    if (input && count > 0)
                        --count;
                    for (std::uint32_t k = 0; k < count && !r.bad; ++k, rule += 2)
                        met = met && one_of(r.u16(rule));
                }
                acts = met;
            }
        }
    } else if (format == 2) {
        // Rules of class sequences, one set per class of the first glyph.
        const std::uint32_t coverage = at + r.u16(at + 2);
        const std::uint32_t backtrack = chained ? r.u16(at + 4) : 0;
        const std::uint32_t input = r.u16(at + (chained ? 6 : 4));
        const std::uint32_t lookahead = chained ? r.u16(at + 8) : 0;
        const std::uint32_t sets_at = at + (chained ? 10 : 6);
        const auto definition = [at](std::uint32_t offset) { return offset ? at + offset : 0; };
        for (std::uint32_t c = 0, sets = r.u16(sets_at); c < sets && !acts && !r.bad; ++c) {
            const std::uint32_t set_offset = r.u16(sets_at + 2 + 2 * c);
            if (set_offset == 0)
                continue;
            const bool first_met = std::any_of(glyphs.begin(), glyphs.end(), [&](std::uint32_t g) {
                return covers(r, coverage, g) && class_of(r, definition(input), g) == c;
            });
            if (!first_met)
                continue;
            const std::uint32_t set = at + set_offset;
            for (std::uint32_t i = 0, rules = r.u16(set); i < rules && !acts && !r.bad; ++i) {
                std::uint32_t rule = set + r.u16(set + 2 + 2 * i);
                if (!chained) {
                    // A rule's input count comes before its count of lookups.
                    std::uint32_t count = r.u16(rule);
                    bool met = true;
                    for (std::uint32_t k = 1; k < count && !r.bad; ++k)
                        met = met && has_class(r, definition(input), r.u16(rule + 4 + 2 * (k - 1)), glyphs);
                    acts = met;
                    continue;
                }
                const bool back = sequence_met(r, rule, definition(backtrack), false, glyphs);
                const bool in = sequence_met(r, rule, definition(input), true, glyphs);
                const bool ahead = sequence_met(r, rule, definition(lookahead), false, glyphs);
                acts = back && in && ahead;
            }
        }
    } else if (format == 3) {
        // Rules of coverages, one per place.
        std::uint32_t place = at + 2;
        const auto all_covered = [&](std::uint32_t count, std::uint32_t offsets) {
            bool met = true;
            for (std::uint32_t i = 0; i < count && !r.bad; ++i)
                met = met && covers_one_of(r, at + r.u16(offsets + 2 * i), glyphs);
            return met;
        };
        if (!chained) {
            acts = all_covered(r.u16(place), place + 4);
        } else {
            bool met = true;
            for (int sequence = 0; sequence < 3 && !r.bad; ++sequence) {
                const std::uint32_t count = r.u16(place);
                met = all_covered(count, place + 2) && met;
                place += 2 + 2 * count;
            }
            acts = met;
        }
    } else {
        return true;
    }
    return acts || r.bad;
}

bool LayoutRules::acts(const Subtable &s, const std::vector<std::uint32_t> &glyphs) const
{
    const QByteArray &table = s.substitution ? m_gsub : m_gpos;
    const Reader r{table};
    const int context = s.substitution ? 5 : 7;
    if (s.type == context || s.type == context + 1)
        return context_acts(table, s.at, s.type == context + 1, glyphs);
    // Positioning of pairs is what shaping a pair finds.
    if (!s.substitution && s.type == 2)
        return false;
    const bool known = s.substitution ? (s.type >= 1 && s.type <= 4) || s.type == 8 : s.type >= 1 && s.type <= 6;
    if (!known)
        return true;
    // Every other kind starts at a glyph of its coverage.
    const bool acts = covers_one_of(r, s.at + r.u16(s.at + 2), glyphs);
    return acts || r.bad;
}

bool LayoutRules::may_act_on(const std::vector<std::uint32_t> &glyphs) const
{
    if (m_unknown)
        return true;
    return std::any_of(m_subtables.begin(), m_subtables.end(), [&](const Subtable &s) { return acts(s, glyphs); });
}

bool LayoutRules::is_base(std::uint32_t glyph) const
{
    if (m_gdef.isEmpty())
        return true;
    const Reader r{m_gdef};
    const std::uint32_t definition = r.u16(4);
    const std::uint32_t glyph_class = definition ? class_of(r, definition, glyph) : 0;
    return !r.bad && glyph_class <= 1;
}

} // namespace velmo::platform
