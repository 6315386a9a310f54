// The block sections of the 5.7.3 to 5.8.1 files: every place's base data, then every place's
// zuded, then every place's circuitry, each a fixed run of lines, and the line forms these
// versions wrote (flags that select a number, reals kept in whole-number fields).
#include "files/older/layout_57x_58x.h"

#include "files/block_reading_steps.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

#include <QString>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace velmo::files::flat {

using namespace layout;

bool flag_of(QStringView text) { return text.compare(u"TRUE", Qt::CaseInsensitive) == 0; }

namespace {

// The first word of a number line: after the blanks and control characters, up to the next one.
QStringView first_word(QStringView text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from].unicode() <= 32)
        ++from;
    qsizetype to = from;
    while (to < text.size() && text[to].unicode() > 32)
        ++to;
    return text.mid(from, to - from);
}

}  // namespace

bool whole_number_of(QStringView text, std::int32_t& value)
{
    QStringView word = first_word(text).left(32);
    bool negative = false;
    if (word.startsWith(u'-') || word.startsWith(u'+')) {
        negative = word.front() == u'-';
        word = word.mid(1);
    }
    int base = 10;
    if (word.startsWith(u'$') || word.startsWith(u'x') || word.startsWith(u'X')) {
        base = 16;
        word = word.mid(1);
    } else if (word.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        word = word.mid(2);
    }
    if (word.isEmpty())
        return false;
    bool ok = false;
    const qlonglong magnitude = word.toLongLong(&ok, base);
    if (!ok || magnitude < 0 || word.startsWith(u'-') || word.startsWith(u'+'))
        return false;
    const qlonglong signed_value = negative ? -magnitude : magnitude;
    if (signed_value < std::numeric_limits<std::int32_t>::min() || signed_value > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signed_value);
    return true;
}

bool real_number_of(QStringView text, double& value)
{
    const QStringView word = first_word(text).left(64);
    // Digits, one point, an exponent: no decimal comma, no name of a value (inf, nan).
    for (const QChar c : word)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
    bool ok = false;
    value = word.toString().toDouble(&ok);
    return ok && std::isfinite(value);
}

namespace {

bool flag_line(QStringView text, void* element)
{
    *static_cast<bool*>(element) = flag_of(text);
    return true;
}

}  // namespace

// The largest cross-section: TRUE chooses size number 20, anything else leaves it as it was.
bool largest_size_line(QStringView text, void* element)
{
    if (flag_of(text))
        *static_cast<std::int32_t*>(element) = 20;
    return true;
}

// A protection type by its row: in 5.7.3 and 5.7.4 a row whose English description begins with
// "=" (a heading of the table) means the row after it, once. A row outside the table or without
// a description is kept: the type check after the corrections gives such a record its default.
bool protection_row_line(QStringView text, void* element)
{
    std::int32_t row = 0;
    if (!whole_number_of(text, row))
        return false;
    if (row >= 1 && row <= model::max_veiligheidtypen) {
        const QString& english = model::veiligheidtypen()[row].omschr[1];
        if (english.startsWith(u'=') && row < model::max_veiligheidtypen)
            ++row;
    }
    *static_cast<std::int32_t*>(element) = row;
    return true;
}

ProjectLine converted_line(ProjectLine line, bool (*convert)(QStringView, void*), QString (*write)(const void*))
{
    line.steps.convert = convert;
    line.steps.text_of = write;
    return line;
}

namespace {

// An ignored line that must hold a number of its kind.
ProjectLine ignored_integer() { return dropped_integer(); }
ProjectLine ignored_real() { return dropped_real(); }

LineRun base_data_run()
{
    Lines l = parse_lines("I:Unet R:kW B:motor_is_uit_standaard_reeks R:nom_stroom I:freq B:fasen_is_3 B:acdc_is_ac "
                          "B:driefase_velmo_gebruikt_voor_1fasenul_permast "
                          "B:driefase_velmo_gebruikt_voor_2fasenul_permast");
    l.push_back(converted_line(line_from("I:IE"), choice_line<3, 2>, choice_text<3>));
    l += parse_lines("I:motorrendement_plus R:cosphi I:rpm R:aanlooptijd I:aanlooptijd_ster_d_default R:aanloopstroom");
    l.push_back(ignored_integer());
    l.push_back(ignored_integer());
    l.push_back(ignored_integer());
    for (int i = 0; i < 6; ++i)
        l.push_back(ignored_real());
    read_flags_leniently(l);
    return {"base data", l, &model::describe<model::lijst1>};
}

// The zuded block in three parts: the zuded lines before the two voltage drops of the place's
// base data, those drops, the rest.
struct ZudedRuns {
    LineRun head, drops, rest;
};

ZudedRuns zuded_runs(int version)
{
    Lines head = parse_lines("I:velmotype_volgnr R:lengte I:doorsnedenr");
    if (version == 581)
        head += parse_lines("I:doorsnedemax_gekozen");
    else
        head.push_back(converted_line(line_from("I:doorsnedemax_gekozen"), largest_size_line, choice_text<20>));
    head += parse_lines("I:parallel I:parallel_plus");
    Lines rest = parse_lines("R:aardverspreidingsweerstand R:dumax R:dumax_motor_start");
    if (version == 581)
        rest += parse_lines("B:spanningsverlies_bij_stroom_iz");
    rest += parse_lines("I:temp_amb");
    if (version <= 575) {
        rest.push_back(ignored_integer());
        rest.push_back(ignored_integer());
    }
    rest += parse_lines("I:naast_elkaar");
    if (version >= 576)
        rest += parse_lines("I:stroomvoerendeaders");
    rest += parse_lines("B:vertikaalgelegd");
    rest.push_back(converted_line(line_from("I:grond_intermittend_keuze"), choice_line<1, 0>, choice_text<1>));
    rest += parse_lines("B:grondvelmo_is_in_buis I:legwijze I:configuratie");
    rest.push_back(ignored_integer());
    rest += parse_lines("I:nul I:aarde I:afgeschermd B:MS_afgeschermd_nietcrossbonding B:een_aderig I:is_awg "
                        "I:harmonischen");
    read_flags_leniently(rest);
    return {{"zuded", head, &model::describe<model::lijst2>},
            {"zuded", parse_lines("R:kortsluit_spanningsdaling_voeding R:aanloop_sp_daling_in_MCC"),
             &model::describe<model::lijst1>},
            {"zuded", rest, &model::describe<model::lijst2>}};
}

LineRun circuitry_run(int version)
{
    Lines l = parse_lines("I:circuit R:zekering");
    if (version <= 574)
        l.push_back(converted_line(line_from("I:veiligheidtype_volgnr"), protection_row_line));
    else
        l += parse_lines("I:veiligheidtype_volgnr");
    l += parse_lines("I:fuse_plus R:magnetische_instelling I:th_bev");
    if (version == 581)
        l += parse_lines("R:dt_t4 R:dt_t3 R:dt_t2 R:dt_t1 R:dt_i4 R:dt_i2 R:dt_i1");
    else
        l += parse_lines("B:electrip R:electrip_t1 R:electrip_I1 R:electrip_t12 R:electrip_t2 R:electrip_I2");
    l += parse_lines("R:inverse_k_waarde B:aardlek");
    if (version <= 575)
        l.push_back(converted_line(line_from("I:selektiviteit"), choice_line<3, 1>, choice_text<3>));
    else
        l += parse_lines("I:selektiviteit");
    l.push_back(converted_line(line_from("I:limiterend"), choice_line<1, 0>, choice_text<1>));
    l += parse_lines("R:tijd_magn_vanaf I:temp_panel");
    read_flags_leniently(l);
    return {"circuitry", l, &model::describe<model::lijst5>};
}

// ---- the places ------------------------------------------------------------------------------

// Place k of the base data and zuded sections: the outgoing circuit, transformer, generator 1,
// medium voltage, trunk 0, branch 0, three runs over parameter sets 1 to 51, the supply.
// The circuitry section has the upstream device second (161 places).
constexpr int paramset_runs = 3;
constexpr int paramsets_per_run = 51;
constexpr int block_places = 6 + paramset_runs * paramsets_per_run + 1;

template <class Record>
struct PlaceRecords {
    Record model::DataModel::*afgaand;
    Record model::DataModel::*voorbev;  // null: the section has no upstream place
    Record model::DataModel::*trafo;
    model::GeneratorArray<Record> model::DataModel::*generator;
    Record model::DataModel::*ms;
    model::RowArray<Record> model::DataModel::*trunk;
    model::RowArray<Record> model::DataModel::*branch;
    model::ParamsetArray<Record> model::DataModel::*paramset;
    Record model::DataModel::*supply;
};

template <class Record>
Record* place_of(model::DataModel& m, int k, const PlaceRecords<Record>& p)
{
    if (p.voorbev != nullptr) {
        if (k == 1)
            return &(m.*p.voorbev);
        if (k > 1)
            --k;
    }
    switch (k) {
    case 0: return &(m.*p.afgaand);
    case 1: return &(m.*p.trafo);
    case 2: return &(m.*p.generator)[1];
    case 3: return &(m.*p.ms);
    case 4: return &(m.*p.trunk)[0];
    case 5: return &(m.*p.branch)[0];
    default: break;
    }
    if (k == block_places - 1)
        return &(m.*p.supply);
    return &(m.*p.paramset)[(k - 6) % paramsets_per_run + 1];
}

constexpr PlaceRecords<model::lijst1> base_places{
    &model::DataModel::basis_geg_afgaand, nullptr, &model::DataModel::basis_geg_trafo,
    &model::DataModel::basis_geg_generator, &model::DataModel::basis_geg_MS, &model::DataModel::basis_geg_trunk,
    &model::DataModel::basis_geg_branch, &model::DataModel::basis_geg_paramset, &model::DataModel::basis_geg_supply};
constexpr PlaceRecords<model::lijst2> zuded_places{
    &model::DataModel::zlk_afgaand, nullptr, &model::DataModel::zlk_trafo, &model::DataModel::zlk_generator,
    &model::DataModel::zlk_MS, &model::DataModel::zlk_trunk, &model::DataModel::zlk_branch,
    &model::DataModel::zlk_paramset, &model::DataModel::zlk_supply};
constexpr PlaceRecords<model::lijst5> circuitry_places{
    &model::DataModel::schakeling_afgaand, &model::DataModel::schakeling_voorbev,
    &model::DataModel::schakeling_trafo, &model::DataModel::schakeling_generator,
    &model::DataModel::schakeling_MS, &model::DataModel::schakeling_trunk, &model::DataModel::schakeling_branch,
    &model::DataModel::schakeling_paramset, &model::DataModel::schakeling_supply};

void* base_record(model::DataModel& m, int k) { return place_of(m, k, base_places); }
void* zuded_record(model::DataModel& m, int k) { return place_of(m, k, zuded_places); }
void* circuitry_record(model::DataModel& m, int k) { return place_of(m, k, circuitry_places); }

// Every place of the section is safe against indirect contact as decided automatically, on a
// TN system: constants of these versions that no line carries, set once the section's last
// place is read (no line of the section reads them).
void base_data_constants(model::DataModel& m, int k)
{
    if (k != block_places - 1)
        return;
    for (int place = 0; place < block_places; ++place) {
        auto* base = static_cast<model::lijst1*>(base_record(m, place));
        base->aanraak_veilig = 2;
        base->stelsel = 1;
    }
}

// After a place's circuitry, as after every older circuit block: route 2 starts as route 1 (these
// files hold no second route), and old circuit codes read as today's.
void circuitry_read(model::DataModel& m, int k)
{
    const int place = k == 1 ? -1 : k > 1 ? k - 1 : k;  // the base and zuded place; -1 the upstream device
    CircuitRecords r{};
    if (place == -1) {
        r = {&m.basis_geg_voorbev, &m.zlk_voorbev, &m.zlk_voorbev_r2, &m.schakeling_voorbev, &m.schakeling_voorbev_r2};
    } else {
        r.base = static_cast<model::lijst1*>(base_record(m, place));
        r.route1 = static_cast<model::lijst2*>(zuded_record(m, place));
        r.device = static_cast<model::lijst5*>(circuitry_record(m, k));
        switch (place) {
        case 0: r.route2 = &m.zlk_afgaand_r2; r.series = &m.schakeling_afgaand_r2; break;
        case 1: r.route2 = &m.zlk_trafo_r2; r.series = &m.schakeling_trafo_r2; break;
        case 2: r.route2 = &m.zlk_generator_r2[1]; r.series = &m.schakeling_generator_r2[1]; break;
        case 3: r.route2 = &m.zlk_MS_r2; r.series = &m.schakeling_MS_r2; break;
        case 4: r.route2 = &m.zlk_trunk_r2[0]; r.series = &m.schakeling_trunk_r2[0]; break;
        case 5: r.route2 = &m.zlk_branch_r2[0]; r.series = &m.schakeling_branch_r2[0]; break;
        default:
            if (place == block_places - 1) {
                r.route2 = &m.zlk_supply_r2;
                r.series = &m.schakeling_supply_r2;
            } else {
                const int set = (place - 6) % paramsets_per_run + 1;
                r.route2 = &m.zlk_paramset_r2[set];
                r.series = &m.schakeling_paramset_r2[set];
            }
        }
    }
    begin_route2_from_route1(r);
    repair_read_block(r);
}

struct Blocks {
    LineRun base;
    ZudedRuns zuded;
    LineRun circuitry;
    std::array<PlacePart, 1> base_parts;
    std::array<PlacePart, 3> zuded_parts;
    std::array<PlacePart, 1> circuitry_parts;
    std::vector<ProjectSection> sections;
};

Blocks& blocks_of(int version)
{
    static std::map<int, Blocks> made;
    if (const auto found = made.find(version); found != made.end())
        return found->second;
    Blocks& b = made[version];
    b.base = base_data_run();
    b.zuded = zuded_runs(version);
    b.circuitry = circuitry_run(version);
    b.base_parts = {PlacePart{&b.base, base_record}};
    b.zuded_parts = {PlacePart{&b.zuded.head, zuded_record}, PlacePart{&b.zuded.drops, base_record},
                     PlacePart{&b.zuded.rest, zuded_record}};
    b.circuitry_parts = {PlacePart{&b.circuitry, circuitry_record}};
    ProjectSection base{"base data", SectionKind::PlacePartRuns};
    base.place_parts = b.base_parts;
    base.place_count = block_places;
    base.place_read = base_data_constants;
    ProjectSection zuded{"zuded", SectionKind::PlacePartRuns};
    zuded.place_parts = b.zuded_parts;
    zuded.place_count = block_places;
    ProjectSection circuitry{"circuitry", SectionKind::PlacePartRuns};
    circuitry.place_parts = b.circuitry_parts;
    circuitry.place_count = block_places + 1;
    circuitry.place_read = circuitry_read;
    b.sections = {base, zuded, circuitry};
    return b;
}

}  // namespace

ProjectLine line_from(const char* code) { return parse_lines(code).front(); }

void read_flags_leniently(Lines& lines)
{
    for (ProjectLine& line : lines)
        if (line.form == LineForm::Boolean && line.steps.convert == nullptr)
            line.steps.convert = flag_line;
}

std::span<const ProjectSection> block_sections(int version) { return blocks_of(version).sections; }

// ---- 5.7.5's selectivity and 5.8.0's definite-time trips, over the circuitry places -----------

namespace {

// A selectivity stored one below its code.
bool raised_selectivity_line(QStringView text, void* element)
{
    std::int32_t value = 0;
    if (!whole_number_of(text, value) || value == std::numeric_limits<std::int32_t>::max())
        return false;
    *static_cast<std::int32_t*>(element) = value + 1;
    return true;
}
QString lowered_selectivity(const void* element)
{
    return QString::number(*static_cast<const std::int32_t*>(element) - 1);
}

// The outgoing circuit, upstream device, transformer, generators 1 to 4, medium voltage, trunk 0,
// branch 0, parameter sets 1 to 50 twice each, set 50 twice more, the supply.
constexpr int selectivity_places = 10 + 2 * 50 + 2 + 1;

void* selectivity_record(model::DataModel& m, int k)
{
    switch (k) {
    case 0: return &m.schakeling_afgaand;
    case 1: return &m.schakeling_voorbev;
    case 2: return &m.schakeling_trafo;
    case 3:
    case 4:
    case 5:
    case 6: return &m.schakeling_generator[k - 2];
    case 7: return &m.schakeling_MS;
    case 8: return &m.schakeling_trunk[0];
    case 9: return &m.schakeling_branch[0];
    default: break;
    }
    if (k == selectivity_places - 1)
        return &m.schakeling_supply;
    const int set = (k - 10) / 2 + 1;
    return &m.schakeling_paramset[std::min(set, 50)];
}

// The trip blocks: the outgoing circuit, upstream device, transformer, trunk 0, branch 0, the
// supply, the list row of the first board's supply, the supply again.
void* trip_record(model::DataModel& m, int k)
{
    static model::lijst5 dropped;  // a board row outside the list: read, not kept
    switch (k) {
    case 0: return &m.schakeling_afgaand;
    case 1: return &m.schakeling_voorbev;
    case 2: return &m.schakeling_trafo;
    case 3: return &m.schakeling_trunk[0];
    case 4: return &m.schakeling_branch[0];
    case 6: {
        const int row = m.kast.coden_1stelaag_gridregel[0];
        return row >= 0 && row <= model::max_stamvelmo ? static_cast<void*>(&m.schakeling_grid[row]) : &dropped;
    }
    default: return &m.schakeling_supply;
    }
}

}  // namespace

std::span<const ProjectSection> selectivity_sections_575()
{
    static const LineRun head{"selectivity", parse_lines("Im:zlk_afgaand.stroomvoerendeaders")};
    static const LineRun one_code{"selectivity",
                                  {converted_line(line_from("I:selektiviteit"), raised_selectivity_line, lowered_selectivity)},
                                  &model::describe<model::lijst5>};
    static const std::array<PlacePart, 1> parts{PlacePart{&one_code, selectivity_record}};
    static const std::vector<ProjectSection> s = [] {
        ProjectSection codes{"selectivity", SectionKind::PlacePartRuns};
        codes.place_parts = parts;
        codes.place_count = selectivity_places;
        return std::vector<ProjectSection>{{"selectivity", SectionKind::Lines, &head}, codes};
    }();
    return s;
}

std::span<const ProjectSection> trip_sections_580()
{
    static const LineRun head = [] {
        Lines l = parse_lines("Bm:zlk_afgaand.spanningsverlies_bij_stroom_iz");
        read_flags_leniently(l);
        return LineRun{"definite-time trips", l};
    }();
    static const LineRun trip{"definite-time trips",
                              parse_lines("R:dt_t4 R:dt_t3 R:dt_t2 R:dt_t1 R:dt_i4 R:dt_i2 R:dt_i1"),
                              &model::describe<model::lijst5>};
    static const std::array<PlacePart, 1> parts{PlacePart{&trip, trip_record}};
    static const std::vector<ProjectSection> s = [] {
        ProjectSection trips{"definite-time trips", SectionKind::PlacePartRuns};
        trips.place_parts = parts;
        trips.place_count = 8;
        return std::vector<ProjectSection>{{"definite-time trips", SectionKind::Lines, &head}, trips};
    }();
    return s;
}

}  // namespace velmo::files::flat
