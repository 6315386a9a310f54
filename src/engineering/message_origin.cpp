#include "engineering/message_origin.h"

#include <array>

#include "engineering/coupling_state.h"
#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "model/data_model.h"
#include "services/catalogue.h"
#include "services/string_helpers.h"

#include <initializer_list>

namespace velmo::engineering {

namespace {

// A code and its text row of the catalogue (Dutch, English, German, French, Spanish, Italian;
// an empty language has none).
struct Row {
    int code;
    const char16_t *t;
};

QString pick(const char16_t *key, int taal)
{
    if (taal < 0 || taal > 5)
        return QString();
    return services::catalogue_text(key, taal);
}

template <std::size_t N>
const Row *find(const Row (&rows)[N], int code)
{
    for (const Row &r : rows) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

const Row module_names[] = {
    {1, u"engineering.message_origin.module_1"},
    {2, u"engineering.message_origin.module_2"},
    {3, u"engineering.message_origin.module_3"},
    {4, u"engineering.message_origin.module_4"},
    {5, u"engineering.message_origin.module_5"},
    {51, u"engineering.message_origin.module_51"},
    {52, u"engineering.message_origin.module_5"},
    {6, u"engineering.message_origin.module_6"},
    {71, u"engineering.message_origin.module_71"},
    {72, u"engineering.message_origin.module_72"},
    {8, u"engineering.message_origin.module_8"},
    {17, u"engineering.message_origin.module_17"},
};

const Row group1[] = {
    {11, u"engineering.message_origin.context_11"},
    {13, u"engineering.message_origin.context_13"},
    {1401, u"engineering.message_origin.context_1401"},
    {1402, u"engineering.message_origin.context_1402"},
    {1403, u"engineering.message_origin.context_1403"},
    {15, u"engineering.message_origin.context_15"},
    {16, u"engineering.message_origin.context_15"},
    {17, u"engineering.message_origin.context_17"},
    {18, u"engineering.message_origin.context_18"},
    {19, u"engineering.message_origin.context_19"},
    {20, u"engineering.message_origin.context_20"},
};

const Row group2[] = {
    {31, u"engineering.message_origin.context_31"},
    {32, u"engineering.message_origin.context_32"},
    {34, u"engineering.message_origin.context_34"},
    {321, u"engineering.message_origin.context_321"},
    {33, u"engineering.message_origin.context_33"},
    {35, u"engineering.message_origin.context_35"},
    {310, u"engineering.message_origin.context_310"},
};
// Codes 331..336: the zuded of generator 1..6.
constexpr const char16_t *generator_zuded = u"engineering.message_origin.generator_zuded";

const Row group3[] = {
    {50, u"engineering.message_origin.context_50"},
    {502, u"engineering.message_origin.context_502"},
    {503, u"engineering.message_origin.context_32"},
    {504, u"engineering.message_origin.context_504"},
    {51, u"engineering.message_origin.context_51"},
    {52, u"engineering.message_origin.context_52"},
    {53, u"engineering.message_origin.context_53"},
    {55, u"engineering.message_origin.context_55"},
    {56, u"engineering.message_origin.context_56"},
    {57, u"engineering.message_origin.context_57"},
    {58, u"engineering.message_origin.context_58"},
    {59, u"engineering.message_origin.context_59"},
};
// Codes 5011..5013: extra supply zuded 1..3.
constexpr const char16_t *extra_supply_zuded = u"engineering.message_origin.extra_supply_zuded";

const Row group4[] = {
    {510, u"engineering.message_origin.context_510"},
    {511, u"engineering.message_origin.context_511"},
    {512, u"engineering.message_origin.context_512"},
    {513, u"engineering.message_origin.context_513"},
};

const Row group5[] = {
    {81, u"engineering.message_origin.context_59"},
    {82, u"engineering.message_origin.context_82"},
};

constexpr const char16_t *lead_in = u"engineering.message_origin.lead_in";

// The segment and branch texts of the two trunk windows.
struct TrunkTexts {
    int segment_offset;  // codes above it are segments
    int trunk_code;      // the trunk itself
    int branch_code;     // the branch without a number
    const char16_t *segment;
    const char16_t *trunk;
    const char16_t *branch;
    const char16_t *numbered_branch;
};

const TrunkTexts dc_trunk = {210, 21, 22,
                             u"engineering.message_origin.dc_segment",
                             u"engineering.message_origin.dc_trunk",
                             u"engineering.message_origin.dc_branch",
                             u"engineering.message_origin.dc_numbered_branch"};
const TrunkTexts ac_trunk = {410, 41, 42,
                             u"engineering.message_origin.ac_segment",
                             u"engineering.message_origin.context_59",
                             u"engineering.message_origin.ac_branch",
                             u"engineering.message_origin.ac_numbered_branch"};

void assign_name(QString &r, int module, int taal)
{
    if (const Row *row = find(module_names, module)) {
        const QString name = pick(row->t, taal);
        if (!name.isEmpty())
            r = name;
    }
}

void append_group(QString &r, const Row *row, int taal)
{
    if (row)
        r += pick(row->t, taal);
}

void append_trunk_part(QString &r, int c, int taal, int volgnr, const TrunkTexts &t)
{
    const QString sep = QStringLiteral(", ");
    if (c > t.segment_offset) {
        r += pick(t.segment, taal) + QString::number(c - t.segment_offset) + sep;
    } else if (c == t.trunk_code) {
        r += pick(t.trunk, taal);
        if (volgnr >= 1 && taal >= 0 && taal <= 2)
            r += pick(u"engineering.message_origin.trunk_number", taal) + QString::number(volgnr);
        r += sep;
    } else if (c == t.branch_code) {
        r += pick(t.branch, taal);
    } else if (c > t.branch_code && c <= t.segment_offset) {
        r += pick(t.numbered_branch, taal) + QString::number(c - t.branch_code) + sep;
    }
}

// A list-table row's origin names the row's text as the search word.
bool noemt_zoekwoord(const Origin &origin)
{
    return origin.module == 5 && origin.context == 52 && !origin.text.isEmpty();
}

} // namespace

namespace {

// What the line says before the caller's own text: the window's and the calculation part's
// names, and the words that lead a line in. `leeg`: the inputs name no origin at all.
struct OriginParts {
    bool leeg = false;
    QString text;
    QString lead_in;
};

OriginParts origin_parts(int m, int c, int taal, const OriginCoupling &coupling)
{
    OriginParts out;
    if (m == 0 || (m == 1 && c == 0 && !coupling.trafomodule_verbonden_afgaand)) {
        out.leeg = true;
        return out;
    }
    QString &r = out.text;
    if (m == 1) {
        if (coupling.trafomodule_verbonden_afgaand)
            r += pick(module_names[0].t, taal);
        else
            r += QLatin1Char('(');
    }
    if (const Row *row = find(group1, c)) {
        if (c == 17) {
            // A language without this text assigns nothing: what was built so far stays.
            const QString text = pick(row->t, taal);
            if (!text.isEmpty())
                r = text;
        } else
            r += pick(row->t, taal);
    }
    if (m == 2) {
        assign_name(r, 2, taal);
        append_trunk_part(r, c, taal, coupling.stamvelmo_volgnr, dc_trunk);
    }
    if (m == 3)
        assign_name(r, 3, taal);
    append_group(r, find(group2, c), taal);
    if (c >= 331 && c <= 336 && taal >= 0 && taal <= 2)
        r += pick(generator_zuded, taal) + QString::number(c - 330);
    if (m == 4) {
        assign_name(r, 4, taal);
        append_trunk_part(r, c, taal, coupling.stamvelmo_volgnr, ac_trunk);
    }
    if (m == 5)
        assign_name(r, 5, taal);
    append_group(r, find(group3, c), taal);
    if (c >= 5011 && c <= 5013 && taal >= 0 && taal <= 2)
        r += pick(extra_supply_zuded, taal) + QString::number(c - 5010);
    append_group(r, find(group4, c), taal);
    if (m == 51 || m == 52 || m == 6 || m == 71 || m == 72)
        assign_name(r, m, taal);
    if (m == 8)
        assign_name(r, 8, taal);
    append_group(r, find(group5, c), taal);
    if (m == 17)
        assign_name(r, 17, taal);
    if (taal >= 0 && taal <= 2)
        out.lead_in = pick(lead_in, taal);
    return out;
}

OriginLine origin_line(const OriginParts &parts, const Origin &origin, const OriginCoupling &coupling)
{
    OriginLine out;
    if (parts.leeg)
        return out;
    QString &r = out.text;
    const bool met_tekst = !origin.text.isEmpty();
    r.reserve(parts.lead_in.size() + parts.text.size() + (met_tekst ? 2 + origin.text.size() : 0) + 1);
    if (met_tekst || !parts.text.isEmpty())
        r += parts.lead_in;
    r += parts.text;
    if (met_tekst) {
        r += QStringLiteral(", ");
        r += origin.text;
    }
    if (noemt_zoekwoord(origin))
        out.search_word = origin.text;
    r += coupling.trafomodule_verbonden_een ? QLatin1Char('B') : QLatin1Char('b');
    return out;
}

// The names of these inputs, kept from the last few composed on this thread: every row of a
// list has a text of its own, so the whole line is composed once for each row's sizing, where
// the names in front of the text are those of a handful of calculation parts.
const OriginParts &kept_origin_parts(int m, int c, int taal, const OriginCoupling &coupling)
{
    struct Kept {
        bool filled = false;
        int module = 0, context = 0, taal = 0, stamvelmo_volgnr = 0;
        bool afgaand = false;
        OriginParts parts;
    };
    thread_local std::array<Kept, 8> kept;
    thread_local std::size_t next_place = 0;
    for (const Kept &k : kept)
        if (k.filled && k.module == m && k.context == c && k.taal == taal
            && k.afgaand == coupling.trafomodule_verbonden_afgaand && k.stamvelmo_volgnr == coupling.stamvelmo_volgnr)
            return k.parts;
    Kept &k = kept[next_place];
    next_place = (next_place + 1) % kept.size();
    k = {true, m, c, taal, coupling.stamvelmo_volgnr, coupling.trafomodule_verbonden_afgaand,
         origin_parts(m, c, taal, coupling)};
    return k.parts;
}

} // namespace

OriginLine compose_origin(const Origin &origin, int taal, const OriginCoupling &coupling)
{
    return origin_line(origin_parts(origin.module, origin.context, taal, coupling), origin, coupling);
}

namespace {

// The origin line of these inputs, kept from the last few composed on this thread.
const OriginLine &samengestelde_herkomst(int module, int context, const QString &text)
{
    OriginCoupling coupling;
    coupling.trafomodule_verbonden_afgaand = model::program_state().trafomodule_verbonden_afgaand;
    coupling.stamvelmo_volgnr = model::data_model().stamvelmo_volgnr;
    coupling.trafomodule_verbonden_een = trafomodule_verbonden_een();
    const int taal = huidige_taal_ruw();
    // The engine names the origin of a message before it knows whether it has one, at every
    // step of a sizing and mostly one of a few (a row's sizing asks for its device, its rank and
    // its range by turns): the lines last composed on this thread are kept and one is composed
    // again only when none has the same inputs.
    struct Composed {
        bool filled = false;
        int module = 0, context = 0, taal = 0;
        OriginCoupling coupling;
        QString text;
        OriginLine origin;
        bool same(int m, int c, int t, const OriginCoupling &k, const QString &x) const
        {
            return filled && module == m && context == c && taal == t
                && coupling.trafomodule_verbonden_afgaand == k.trafomodule_verbonden_afgaand
                && coupling.trafomodule_verbonden_een == k.trafomodule_verbonden_een
                && coupling.stamvelmo_volgnr == k.stamvelmo_volgnr && text == x;
        }
    };
    thread_local std::array<Composed, 4> kept;
    thread_local std::size_t next_place = 0;
    Composed *found = nullptr;
    for (Composed &c : kept)
        if (c.same(module, context, taal, coupling, text)) {
            found = &c;
            break;
        }
    if (!found) {
        found = &kept[next_place];
        next_place = (next_place + 1) % kept.size();
        found->origin = origin_line(kept_origin_parts(module, context, taal, coupling), {module, context, text}, coupling);
        found->filled = true;
        found->module = module;
        found->context = context;
        found->taal = taal;
        found->coupling = coupling;
        found->text = text;
    }
    return found->origin;
}

} // namespace

QString maak_string_vanafmodule(int module, int context, const QString &text)
{
    const OriginLine &line = samengestelde_herkomst(module, context, text);
    if (!line.search_word.isEmpty()) {
        services::zet_zoekwoord(line.search_word);
    }
    return line.text;
}

void zet_zoekwoord_vanafmodule(const Origin &origin)
{
    if (noemt_zoekwoord(origin))
        services::zet_zoekwoord(origin.text);
}

QString vanafmodule_tekst(const Origin &origin)
{
    return samengestelde_herkomst(origin.module, origin.context, origin.text).text;
}

QString modulenr_naar_tekst(int module, int taal)
{
    static const Row names[] = {
        {1, u"engineering.message_origin.module_sheet_1"},
        {2, u"engineering.message_origin.module_sheet_2"},
        {3, u"engineering.message_origin.module_sheet_3"},
        {4, u"engineering.message_origin.module_sheet_4"},
        {5, u"engineering.message_origin.module_sheet_5"},
        {8, u"engineering.message_origin.module_sheet_8"},
    };
    const QString nr = QString::number(module);
    if (taal < 0 || taal > 2)
        return nr;
    if (const Row *row = find(names, module))
        return pick(row->t, taal);
    constexpr const char16_t *fault = u"engineering.message_origin.module_fault";
    return pick(fault, taal) + nr + QLatin1Char('-');
}

void modulenr_naar_tekst(int module, QString &text)
{
    text = modulenr_naar_tekst(module, huidige_taal_ruw());
}

} // namespace velmo::engineering
