#include "model/crosssection_tables.h"

#include "model/table_file_report.h"
#include "platform/file_paths.h"
#include "platform/text_reader.h"
#include "services/text_file_helpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <utility>
#include <vector>
#include <QFile>
#include <QHash>
#include <QFileInfo>

namespace velmo::model {

namespace {

using Table = CrossSectionTable CrossSectionSet::*;

// One table file and where it goes. An earth table read with a neutral target is copied
// whole into that neutral table.
struct ReadStep {
    const char *kind;
    const char *material;
    const char *variant;
    bool single_core;
    Table table;
    Table neutral;
};

using S = CrossSectionSet;

constexpr ReadStep earth_steps[] = {
    {"EarthNeutral", "Cu", "thinnest", false, &S::aarde_thinnest_Cu_doorsnede, &S::nul_thinnest_Cu_doorsnede},
    {"EarthNeutral", "Al", "thinnest", false, &S::aarde_thinnest_Al_doorsnede, &S::nul_thinnest_Al_doorsnede},
    {"EarthNeutral", "", "half", false, &S::aarde_half_doorsnede, &S::nul_half_doorsnede},
    {"EarthNeutral", "", "by3", false, &S::aarde_by3_doorsnede, &S::nul_by3_doorsnede},
};

constexpr ReadStep mm2_copper_screen_steps[] = {
    {"screen", "CuCu", "HD604", false, &S::afscherming_CuCu_HD604_doorsnede, nullptr},
    {"screen", "CuCu", "HD603", false, &S::afscherming_CuCu_HD603_doorsnede, nullptr},
    {"screen", "CuCu", "HD604", true, &S::afscherming_CuCu_HD604_sc_doorsnede, nullptr},
    {"screen", "CuCu", "HD603", true, &S::afscherming_CuCu_HD603_sc_doorsnede, nullptr},
    {"screen", "CuCu", "thinner", false, &S::afscherming_CuCu_thinner_doorsnede, nullptr},
    {"screen", "CuCu", "thinnest", false, &S::afscherming_CuCu_thinnest_doorsnede, nullptr},
    {"screen", "CuCu", "thinnest", true, &S::afscherming_CuCu_thinnest_sc_doorsnede, nullptr},
};

// AWG, SWG and Japanese sizes: one copper/copper table in place of the HD tables.
constexpr ReadStep other_copper_screen_steps[] = {
    {"screen", "CuCu", "HD604", false, &S::afscherming_CuCu_doorsnede, nullptr},
    {"screen", "CuCu", "thinner", false, &S::afscherming_CuCu_thinner_doorsnede, nullptr},
    {"screen", "CuCu", "thinnest", false, &S::afscherming_CuCu_thinnest_doorsnede, nullptr},
    {"screen", "CuCu", "thinnest", true, &S::afscherming_CuCu_thinnest_sc_doorsnede, nullptr},
};

constexpr ReadStep pair_screen_steps[] = {
    {"screen", "CuAl", "", false, &S::afscherming_CuAl_doorsnede, nullptr},
    {"screen", "CuAl", "thinner", false, &S::afscherming_CuAl_thinner_doorsnede, nullptr},
    {"screen", "CuAl", "thinnest", false, &S::afscherming_CuAl_thinnest_doorsnede, nullptr},
    {"screen", "AlCu", "", false, &S::afscherming_AlCu_doorsnede, nullptr},
    {"screen", "AlCu", "thinner", false, &S::afscherming_AlCu_thinner_doorsnede, nullptr},
    {"screen", "AlCu", "thinnest", false, &S::afscherming_AlCu_thinnest_doorsnede, nullptr},
    {"screen", "AlCu", "thinnest", true, &S::afscherming_AlCu_thinnest_sc_doorsnede, nullptr},
    {"screen", "AlAl", "", false, &S::afscherming_AlAl_doorsnede, nullptr},
    {"screen", "AlAl", "thinner", false, &S::afscherming_AlAl_thinner_doorsnede, nullptr},
    {"screen", "AlAl", "thinnest", false, &S::afscherming_AlAl_thinnest_doorsnede, nullptr},
    {"screen", "CuSt", "", false, &S::afscherming_CuSt_doorsnede, nullptr},
    {"screen", "CuSt", "thinner", false, &S::afscherming_CuSt_thinner_doorsnede, nullptr},
    {"screen", "CuSt", "thinnest", false, &S::afscherming_CuSt_thinnest_doorsnede, nullptr},
    {"screen", "AlSt", "", false, &S::afscherming_AlSt_doorsnede, nullptr},
    {"screen", "AlSt", "thinner", false, &S::afscherming_AlSt_thinner_doorsnede, nullptr},
    {"screen", "AlSt", "thinnest", false, &S::afscherming_AlSt_thinnest_doorsnede, nullptr},
};

// The tables the active set takes from the chosen system under the same name.
constexpr Table same_name_tables[] = {
    &S::aarde_thinnest_Cu_doorsnede, &S::aarde_thinnest_Al_doorsnede, &S::aarde_half_doorsnede,
    &S::aarde_by3_doorsnede, &S::nul_thinnest_Cu_doorsnede, &S::nul_thinnest_Al_doorsnede,
    &S::nul_half_doorsnede, &S::afscherming_CuCu_thinner_doorsnede,
    &S::afscherming_CuCu_thinnest_doorsnede, &S::afscherming_CuCu_thinnest_sc_doorsnede,
    &S::afscherming_CuAl_doorsnede, &S::afscherming_CuAl_thinner_doorsnede,
    &S::afscherming_CuAl_thinnest_doorsnede, &S::afscherming_AlCu_doorsnede,
    &S::afscherming_AlCu_thinner_doorsnede, &S::afscherming_AlCu_thinnest_doorsnede,
    &S::afscherming_AlCu_thinnest_sc_doorsnede, &S::afscherming_AlAl_doorsnede,
    &S::afscherming_AlAl_thinner_doorsnede, &S::afscherming_AlAl_thinnest_doorsnede,
    &S::afscherming_CuSt_doorsnede, &S::afscherming_CuSt_thinner_doorsnede,
    &S::afscherming_CuSt_thinnest_doorsnede, &S::afscherming_AlSt_doorsnede,
    &S::afscherming_AlSt_thinner_doorsnede, &S::afscherming_AlSt_thinnest_doorsnede,
};

constexpr Table hd_tables[] = {
    &S::afscherming_CuCu_HD604_doorsnede, &S::afscherming_CuCu_HD603_doorsnede,
    &S::afscherming_CuCu_HD604_sc_doorsnede, &S::afscherming_CuCu_HD603_sc_doorsnede,
};

constexpr int swg_rows = 19;

template <std::size_t N>
constexpr std::pair<const ReadStep *, int> steps(const ReadStep (&list)[N])
{
    return {list, int(N)};
}

struct SystemGroup {
    const char *file_word; // size-system word of the file names
    CrossSectionSet CrossSectionTables::*set;
    int rows;
    // The mm² system has files of its own for single-core screens and a neutral by3 table;
    // the others read their single-core tables from the plain files and have no neutral by3.
    bool mm2_system;
};

// Reading order: mm², AWG, SWG, Japanese. The Japanese sizes have files of their own: row k
// of a table belongs to size k of its series, and Japanese size k is not mm² size k.
constexpr SystemGroup groups[] = {
    {"mm2", &CrossSectionTables::mm2, max_size_nr, true},
    {"AWG", &CrossSectionTables::AWG, max_size_nr, false},
    {"SWG", &CrossSectionTables::SWG, swg_rows, false},
    {"jpn", &CrossSectionTables::jpn, max_size_nr, false},
};

bool is_blank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// The phase section (for the reader's eye only) and the table value, which must be positive.
bool parse_row(const QString &line, double &value)
{
    double phase = 0;
    return table_row_numbers(line, phase, value) && value > 0;
}

} // namespace

QString crosssection_file_name(const QString &dir_data_alg, const QString &system, const QString &kind,
                               const QString &material, const QString &variant, bool single_core)
{
    QString name = QStringLiteral("Crosssection_") + system + QLatin1Char('_') + kind;
    if (!material.isEmpty())
        name += QLatin1Char('_') + material;
    if (!variant.isEmpty())
        name += QLatin1Char('_') + variant;
    if (single_core)
        name += QStringLiteral("_sc");
    return platform::join_path(dir_data_alg, name + QStringLiteral(".dat"));
}

namespace {

// The values of a table file read before, by its path, its whole text and the rows read: every
// New reads the same hundred files. Found by path and rows (one entry each), then compared by
// text: a search through the list was a hundred path comparisons per file.
struct KeptTable {
    QByteArray bytes;
    std::vector<double> values;  // size numbers 1 .. rows
};

QHash<QString, KeptTable> &kept_tables()
{
    static QHash<QString, KeptTable> tables;
    return tables;
}

QString kept_table_key(const QString &path, int rows) { return path + QLatin1Char('\n') + QString::number(rows); }

} // namespace

bool crosssection_screenaardenul_inlezen(const QString &file_name, int rows, CrossSectionTable &table)
{
    const QFileInfo info(file_name);
    const platform::ResolvedPath found = platform::find_file(info.path(), info.fileName());
    const QString path = found.ok() ? found.path : file_name;
    QByteArray bytes;
    QFile file(path);
    bool have_bytes = file.open(QIODevice::ReadOnly);
    if (have_bytes) {
        bytes = file.readAll();
        have_bytes = file.error() == QFileDevice::NoError;
    }
    QHash<QString, KeptTable> &kept = kept_tables();
    const QString key = kept_table_key(path, rows);
    if (have_bytes)
        if (const auto it = kept.constFind(key); it != kept.cend() && it->bytes == bytes) {
            for (int row = 1; row <= rows; ++row)
                table[row] = it->values[std::size_t(row - 1)];
            return true;
        }
    platform::TextReader reader;
    // The program's one opening helper tells the user and puts the name on the clipboard.
    if (have_bytes)
        reader.open_bytes(bytes, platform::TextEncoding::Windows1252, path);
    else if (!services::open_file_read(reader, path, false, crosssection_place_number))
        return false;
    reader.read_line(); // header
    CrossSectionTable read = table;
    int row = 0;
    while (row < rows && !reader.at_end()) {
        const QString line = reader.read_line();
        if (is_blank(line))
            continue;
        double value = 0;
        if (!parse_row(line, value)) {
            report_table_file_failure(platform::io_error::invalid_number, file_name);
            return false;
        }
        read[++row] = value;
    }
    if (row < rows) { // a size without a value would be taken as 0 mm²
        report_table_file_failure(platform::io_error::read_fault, file_name);
        return false;
    }
    table = read;
    if (have_bytes) {
        kept.remove(key);
        if (kept.size() >= 256)  // the program's hundred files; tests write more
            kept.erase(kept.begin());
        KeptTable t{bytes, {}};
        for (int r = 1; r <= rows; ++r)
            t.values.push_back(read[r]);
        kept.insert(key, std::move(t));
    }
    return true;
}

bool read_crosssection_tables(const QString &dir_data_alg, CrossSectionTables &tables)
{
    auto fresh = std::make_unique<CrossSectionTables>(tables);
    for (const SystemGroup &group : groups) {
        CrossSectionSet &set = (*fresh).*group.set;
        const auto copper = group.mm2_system ? steps(mm2_copper_screen_steps) : steps(other_copper_screen_steps);
        for (const auto &[list, count] : {steps(earth_steps), copper, steps(pair_screen_steps)}) {
            for (const ReadStep &step : std::span(list, std::size_t(count))) {
                const QString name = crosssection_file_name(
                    dir_data_alg, QLatin1String(group.file_word), QLatin1String(step.kind),
                    QLatin1String(step.material), QLatin1String(step.variant),
                    step.single_core && group.mm2_system);
                if (!crosssection_screenaardenul_inlezen(name, group.rows, set.*step.table))
                    return false;
                if (step.neutral && (group.mm2_system || step.neutral != &S::nul_by3_doorsnede))
                    set.*step.neutral = set.*step.table;
            }
        }
    }
    tables = *fresh;
    return true;
}

void activate_crosssection_tables(CrossSectionTables &tables, int code)
{
    const CrossSectionSet *from = nullptr;
    switch (code) {
    case 0: from = &tables.mm2; break;
    case 1: from = &tables.AWG; break;
    case 2: from = &tables.SWG; break;
    case 3: from = &tables.jpn; break;
    default: return;
    }
    const int count = code == 2 ? swg_rows : max_size_nr;
    CrossSectionSet &active = tables.mm2awg;
    auto copy = [&](Table to, Table source) {
        // Only what differs is written: a run's worker makes the same tables active again
        // while the windows read them.
        for (int nr = 1; nr <= count; ++nr)
            if ((active.*to)[nr] != (from->*source)[nr])
                (active.*to)[nr] = (from->*source)[nr];
    };
    for (Table t : same_name_tables)
        copy(t, t);
    for (Table t : hd_tables)
        copy(t, code == 0 ? t : &S::afscherming_CuCu_doorsnede);
    // The other systems have no neutral by3 table of their own: like every neutral table it
    // is the earth table of the same rule.
    copy(&S::nul_by3_doorsnede, code == 0 ? &S::nul_by3_doorsnede : &S::aarde_by3_doorsnede);
}

} // namespace velmo::model
