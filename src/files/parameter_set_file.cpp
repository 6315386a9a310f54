#include "files/parameter_set_file.h"
#include "files/two_wire_returns.h"

#include "files/block_reading_steps.h"
#include "files/line_checksum.h"
#include "files/line_forms.h"
#include "files/older/older_versions.h"
#include "files/project_layout.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "files/version_corrections.h"
#include "model/data_model.h"
#include "platform/state_reset.h"
#include "platform/text_reader.h"
#include "services/number_text.h"
#include "platform/text_writer.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <memory>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace velmo::files {

QString versienr_van_file_volledig;

namespace {

const platform::StateReset parameter_set_file_reset([] { versienr_van_file_volledig.clear(); });

constexpr int parameter_set_reserve_lines = 100;

// A line that holds no value its field can take: where, and what it should have held.
struct BadLine {
    int line = 0;
    QString field;
    Expected expected = Expected::Line;
    QStringList arguments;
    QString found;
};

// Reads one circuit block into the five records. Lines of the block that belong to the
// program-wide values are passed over: a parameter set carries one circuit, not the settings.
class ParameterSetBlockReader final : public ProjectVisitor {
public:
    explicit ParameterSetBlockReader(platform::TextReader &file) : file(file) {}

    void line(const BoundLine &line, void *element) override
    {
        if (line.scope != Scope::Record)
            element = nullptr;
        // Past the end every line reads empty: the file was cut, which the block's end tells.
        past_end = file.at_end();
        // An older file's coded line: its text converted into the field, as Open does.
        if (line.source != nullptr && line.source->steps.convert != nullptr) {
            const QString text = file.read_line();
            if (element != nullptr && !line.source->steps.convert(text, element))
                note_bad(line, Expected::Converted, {}, text.left(40));
            return;
        }
        switch (line.form) {
        case LineForm::Zero:
        case LineForm::Checksum: file.read_line(); return;
        case LineForm::Fixed:
            // The block's markers show whether the file and the layout still agree.
            if (file.read_line().trimmed() != line.fixed.trimmed())
                out_of_step = true;
            return;
        case LineForm::Integer: {
            const int value = file.read_integer();
            if (file.error().ok() && !line.range.holds(value))
                note_bad(line, Expected::Range, {QString::number(line.range.least), QString::number(line.range.most)},
                         file.last_word());
            if (element && line.type == model::FieldType::Byte)
                *static_cast<std::uint8_t *>(element) = std::uint8_t(value);
            else if (element)
                *static_cast<std::int32_t *>(element) = value;
            return;
        }
        case LineForm::Real: {
            const double value = file.read_real();
            // As Open refuses it: a number no field holds, and a reserve line beyond the bounds a
            // window takes for its field.
            if (file.error().ok() && !std::isfinite(value))
                note_bad(line, Expected::Real, {}, file.last_word());
            else if (file.error().ok() && beyond_reserve_bounds(line, value))
                note_bad(line, Expected::NumberRange,
                         {services::input_number_text(line.reserve_range->minimum),
                          services::input_number_text(line.reserve_range->maximum), QString()},
                         file.last_word());
            if (element)
                *static_cast<double *>(element) = value;
            return;
        }
        case LineForm::Boolean: {
            const QString text = file.read_line();
            const std::optional<bool> value = boolean_of_line(text, line.reserve);
            if (!value)
                note_bad(line, Expected::Boolean, {}, text.left(40));
            if (element)
                *static_cast<bool *>(element) = value.value_or(false);
            return;
        }
        case LineForm::Text: {
            const QString value = file.read_line();
            if (element)
                *static_cast<QString *>(element) = value;
            return;
        }
        }
    }
    void text(QString &value) override { value = file.read_line(); }
    void list_cell(QString &) override { file.read_line(); }
    void column_width(int &) override { file.read_line(); }
    void sheet_text(model::SpecSheets &, int, int) override { file.read_line(); }
    void fixed(const QString &) override { file.read_line(); }
    void note_pad(services::NotePad &) override {}
    void route2_begins(CircuitRecords records) override { begin_route2_from_route1(records); }
    void block_ends(CircuitRecords records) override { repair_read_block(records); }
    void bad_value(const BoundLine &line) override { note_bad(line, Expected::Converted, {}, {}); }

    bool out_of_step = false;
    std::optional<BadLine> bad;  // the first

private:
    void note_bad(const BoundLine &line, Expected expected, const QStringList &arguments, const QString &found)
    {
        if (!bad && !past_end)
            bad = BadLine{file.line_number(), line.path, expected, arguments, found};
    }

    platform::TextReader &file;
    bool past_end = false;
};

// One block into the records; false when the file ended, did not match the layout or held a
// line no field can take (then in `bad`).
bool read_parameter_block(platform::TextReader &file, model::lijst1 &base, model::lijst2 &route1, model::lijst2 &route2,
                          model::lijst5 &device, model::lijst5 &series, std::optional<BadLine> &bad,
                          const BlockLayout &block)
{
    bool whole = false;
    with_current_project(true, [&](ProjectSources &sources) {
        sources.values.versie_string = versienr_van_file_volledig;  // some layouts differ by build
        ParameterSetBlockReader reader(file);
        walk_circuit_block({&base, &route1, &route2, &device, &series}, sources, reader, block);
        bad = reader.bad;
        whole = !reader.out_of_step && !bad && file.error().code == 0 && !file.at_end();
    });
    return whole;
}

// The 2000 sets of a file, read aside until the whole file has been read.
struct ParameterSetsAside {
    std::vector<QString> descriptions = std::vector<QString>(model::max_paramset + 1);
    std::vector<model::lijst1> base = std::vector<model::lijst1>(model::max_paramset + 1);
    std::vector<model::lijst2> route1 = std::vector<model::lijst2>(model::max_paramset + 1);
    std::vector<model::lijst2> route2 = std::vector<model::lijst2>(model::max_paramset + 1);
    std::vector<model::lijst5> device = std::vector<model::lijst5>(model::max_paramset + 1);
    std::vector<model::lijst5> series = std::vector<model::lijst5>(model::max_paramset + 1);
};

// The block a parameter-set file of an older version holds: 6.7.1 and 6.8.1 wrote theirs in the
// layout of 6.7.2 and 6.8.0.
const BlockLayout *parameter_set_block(int version)
{
    return older_block_layout(version == 681 ? 680 : version == 671 ? 672 : version);
}

// A file of an older version (its version line was told): after the conversion question, the
// older versions whose circuit block this program reads are tried; the version found, with the
// file standing after its version line.
std::optional<int> older_parameter_set_version(platform::TextReader &file, const QString &path)
{
    services::Boodschap ask;
    ask.kind = services::soort_info;
    ask.set_texts(QStringLiteral("files.parameter_set_file.convert"));
    ask.focus = 1;
    if (services::boodschap(ask) != platform::ResultFirst)
        return std::nullopt;
    for (const int version : older_file_versions()) {
        if (parameter_set_block(version) == nullptr)
            break;  // the versions after it are older still
        if (!services::open_file_read(file, path, false, version == 760 ? 852 : version == 751 ? 851 : 850))
            return std::nullopt;
        if (services::test_versie_nr(file, path, version, false))
            return version;
    }
    return std::nullopt;
}

// What a parameter-set file holds for the corrections: sets, and no zuded list.
HeldPlaces set_file_holds()
{
    HeldPlaces held;
    held.list = false;
    return held;
}

// The corrections of an older file on the sets read, and on nothing else: they run on a scratch
// project that holds only these sets, at the place of the parameter sets (the trunk and branch
// window's at theirs), so that the project's current data are not corrected a second time.
void correct_set_aside(CircuitRecords set, int module, int sub, int version)
{
    const std::unique_ptr<model::DataModel> scratch = model::make_data_model();
    model::DataModel &m = *scratch;
    const CircuitRecords place = module == 4 && sub == 42 ? CircuitRecords{&m.basis_geg_branch[1], &m.zlk_branch[1],
                                                                           &m.zlk_branch_r2[1], &m.schakeling_branch[1],
                                                                           &m.schakeling_branch_r2[1]}
                                 : module == 4 ? CircuitRecords{&m.basis_geg_trunk[1], &m.zlk_trunk[1], &m.zlk_trunk_r2[1],
                                                                &m.schakeling_trunk[1], &m.schakeling_trunk_r2[1]}
                                               : CircuitRecords{&m.basis_geg_paramset[1], &m.zlk_paramset[1],
                                                                &m.zlk_paramset_r2[1], &m.schakeling_paramset[1],
                                                                &m.schakeling_paramset_r2[1]};
    const auto swap_in = [&] {
        std::swap(*place.base, *set.base);
        std::swap(*place.route1, *set.route1);
        std::swap(*place.route2, *set.route2);
        std::swap(*place.device, *set.device);
        std::swap(*place.series, *set.series);
    };
    swap_in();
    correctie_vorige_versie_params(m, true, version, versienr_van_file_volledig, set_file_holds());
    swap_in();
}

void correct_sets_aside(ParameterSetsAside &aside, int version)
{
    const std::unique_ptr<model::DataModel> scratch = model::make_data_model();
    model::DataModel &m = *scratch;
    const auto swap_all = [&] {
        for (int i = 1; i <= model::max_paramset; ++i) {
            std::swap(m.basis_geg_paramset[i], aside.base[std::size_t(i)]);
            std::swap(m.zlk_paramset[i], aside.route1[std::size_t(i)]);
            std::swap(m.zlk_paramset_r2[i], aside.route2[std::size_t(i)]);
            std::swap(m.schakeling_paramset[i], aside.device[std::size_t(i)]);
            std::swap(m.schakeling_paramset_r2[i], aside.series[std::size_t(i)]);
        }
    };
    swap_all();
    correctie_vorige_versie_params(m, true, version, versienr_van_file_volledig, set_file_holds());
    swap_all();
}

void report_bad_line(const BadLine &bad, const QString &path)
{
    services::boodschap(services::catalogue_message_per_language(u"files.parameter_set_file.bad_value", [&](int language) {
        return QStringList{QString::number(bad.line), bad.field, expected_text(bad.expected, bad.arguments, language),
                           bad.found, path};
    }));
}

// The name of the module a file was exported from, in the interface language.
QString parameter_set_module_name(int module, int sub)
{
    const int j = services::taal;
    if (j < 0 || j > 2)
        return {};
    const auto pick = [j](const char *nl, const char *en, const char *de) {
        return QString::fromUtf8(j == 0 ? nl : j == 1 ? en : de);
    };
    QString name;
    if (module == 1)
        name = pick("enkele velmo ", "single zuded ", "einzigen Velmo ");
    if (module == 3)
        name = pick("transformator", "transformer ", "Transformator");
    if (sub == 41)
        name = pick("stamvelmo", "trunk zuded ", "Stammvelmo");
    if (sub == 42)
        name = pick("aftakking in de stamvelmo", "branch in the trunk zuded ", "Abzweigung im Stammvelmo");
    if (module == 5)
        name = pick("netwerk", "network ", "Netzwerk");
    return name;
}

// A file of module 0 or of the same window fits any window.
bool same_module(int file_module, int file_sub, int module, int sub)
{
    return file_module == 0 || (file_module == module && file_sub == sub);
}

// The file's module and sub numbers against the caller's: a file of module 0 or of the same
// window is taken, any other only when the user goes on.
bool test_dezelfde_module(platform::TextReader &file, int module, int sub)
{
    const int file_module = file.read_integer();
    const int file_sub = file.read_integer();
    if (same_module(file_module, file_sub, module, sub))
        return true;
    const QString name = parameter_set_module_name(file_module, file_sub);
    services::Boodschap question;
    question.kind = services::soort_waarschuwing;
    question.set_texts(QStringLiteral("files.paramset.import_from_other_module"), {name});
    question.focus = 1;
    return services::boodschap(question) == 1;
}

// The chosen name with the extension of the kind of file in place of any extension typed.
QString parameter_set_path(const QString &chosen, bool all_sets)
{
    const QFileInfo info(chosen);
    const QString extension = all_sets ? QStringLiteral(".pmts") : QStringLiteral(".pmt");
    const QString bare = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(bare + extension);
}

} // namespace

bool write_parameter_set_file(const QString &path, int module, int sub, bool all_sets, const QString &description,
                              const ParameterSet &set)
{
    platform::TextWriter file;
    if (!services::open_file_write(file, path, false))
        return false;
    // The first reserve line carries the checksum of every line before it, as a project file's.
    LineChecksum checksum;
    file.watch([&checksum](QByteArrayView bytes) { checksum.add(bytes); });
    file.write_line(QString::number(services::versie_nummer));
    file.write_line(services::versie_string);
    file.write_line(QString::number(module));
    file.write_line(QString::number(sub));
    if (all_sets) {
        const model::DataModel &m = model::data_model();  // read only: sets never written stay so
        for (int i = 1; i <= model::max_paramset; ++i) {
            file.write_line(text_line(m.tabel_paramsets_omschr[i]));  // one line, whatever it holds
            do_save_basis_geg_zlk_schakeling(module, sub, file, m.basis_geg_paramset[i], m.zlk_paramset[i],
                                             m.zlk_paramset_r2[i], m.schakeling_paramset[i], m.schakeling_paramset_r2[i]);
        }
    } else {
        file.write_line(text_line(description));
        do_save_basis_geg_zlk_schakeling(module, sub, file, set.base, set.route1, set.route2, set.device, set.series);
    }
    file.watch({});
    file.write_line(checksum.line());
    for (int i = 1; i < parameter_set_reserve_lines; ++i)
        file.write_line(QStringLiteral("0"));
    return services::commit_file_write(file, false);
}

namespace {

// The first reserve line of a file of this version against the lines before it. A "0" there is
// a changed line like any other, as in a project file of this version: every file of this
// version was written with its checksum, and a "0" would let any change pass unseen.
bool checksum_differs(platform::TextReader &file)
{
    LineChecksum sum;
    const QByteArrayView bytes = file.read_so_far_1252();
    if (bytes.size() == file.read_so_far().size())
        sum.add(bytes);
    else
        sum.add(file.read_so_far());
    const QString stored = file.read_line();
    return stored != sum.line();
}

} // namespace

bool read_parameter_set_file(const QString &path, int module, int sub, bool all_sets, QString &description,
                             const ParameterSet &set)
{
    platform::TextReader file;
    if (!services::open_file_read(file, path, false, 854))
        return false;
    int version = services::versie_nummer;
    if (!services::test_versie_nr(file, path, version, true)) {
        const std::optional<int> older = older_parameter_set_version(file, path);
        if (!older)
            return false;
        version = *older;
    }
    const bool old_version = version != services::versie_nummer;
    const BlockLayout &block = old_version ? *parameter_set_block(version) : current_block_layout();
    // 7.1.1 holds its build after the block; later versions right after the version line.
    // 7.1.0 and older hold no build: a count of sets first, and (7.0.6, 7.1.0) the module
    // numbers after the block.
    const bool build_after_block = old_version && version == 711;
    const bool counted = old_version && version <= 710;
    const bool numbers_after_block = counted && version >= 706;
    if (counted) {
        versienr_van_file_volledig.clear();
        if (file.read_integer() != 1 || !file.error().ok()) {
            services::toon_bericht(QStringLiteral("files.parameter_set_file.not_one_set"));
            return false;
        }
    } else {
        if (!build_after_block)
            versienr_van_file_volledig = file.read_line();
        if (!test_dezelfde_module(file, module, sub))
            return false;
    }

    bool whole = true;
    bool changed = false;
    std::optional<BadLine> bad;
    QStringList thin_returns;
    // Files before 7.5.1 hold one set, which goes into the records as in a single import.
    if (all_sets && version >= 751) {
        auto aside = std::make_unique<ParameterSetsAside>();
        for (int i = 1; i <= model::max_paramset && whole; ++i) {
            aside->descriptions[i] = file.read_line();
            whole = read_parameter_block(file, aside->base[i], aside->route1[i], aside->route2[i], aside->device[i],
                                         aside->series[i], bad, block);
        }
        changed = whole && !old_version && checksum_differs(file);
        if (whole && old_version)
            correct_sets_aside(*aside, version);
        if (whole) {
            model::DataModel &m = model::data_model();
            for (int i = 1; i <= model::max_paramset; ++i) {
                m.tabel_paramsets_omschr[i] = aside->descriptions[i];
                m.basis_geg_paramset[i] = aside->base[i];
                m.zlk_paramset[i] = aside->route1[i];
                m.zlk_paramset_r2[i] = aside->route2[i];
                m.schakeling_paramset[i] = aside->device[i];
                m.schakeling_paramset_r2[i] = aside->series[i];
                map_block_type_serials({&m.basis_geg_paramset[i], &m.zlk_paramset[i], &m.zlk_paramset_r2[i],
                                        &m.schakeling_paramset[i], &m.schakeling_paramset_r2[i]},
                                       module, sub);
                if (terugleider_van_kring_op_lijnmaat(m.basis_geg_paramset[i], &m.zlk_paramset[i], &m.zlk_paramset_r2[i]))
                    thin_returns.append(aside->descriptions[i].trimmed().isEmpty() ? QString::number(i)
                                                                                   : aside->descriptions[i].trimmed());
            }
        }
    } else {
        // 7.0.0 and older hold six description lines, of which the last is the set's.
        QString read_description = file.read_line();
        for (int line = 2; counted && version <= 700 && line <= 6; ++line)
            read_description = file.read_line();
        model::lijst1 base = set.base;
        model::lijst2 route1 = set.route1, route2 = set.route2;
        model::lijst5 device = set.device, series = set.series;
        whole = read_parameter_block(file, base, route1, route2, device, series, bad, block);
        changed = whole && !old_version && checksum_differs(file);
        if (whole && build_after_block)
            versienr_van_file_volledig = file.read_line();
        int file_module = 0, file_sub = 0;
        if (whole && numbers_after_block) {
            file_module = file.read_integer();
            file_sub = file.read_integer();
            whole = file.error().ok();
        }
        if (whole && old_version)
            correct_set_aside({&base, &route1, &route2, &device, &series}, module, sub, version);
        if (whole) {
            map_block_type_serials({&base, &route1, &route2, &device, &series}, module, sub);
            if (terugleider_van_kring_op_lijnmaat(base, &route1, &route2, module == 2))
                thin_returns.append(read_description.trimmed().isEmpty() ? parameter_set_module_name(module, sub)
                                                                         : read_description.trimmed());
            description = read_description;
            set.base = base;
            set.route1 = route1;
            set.route2 = route2;
            set.device = device;
            set.series = series;
            // The set is taken; a set of another window is told afterwards.
            if (numbers_after_block && !same_module(file_module, file_sub, module, sub))
                services::toon_bericht(QStringLiteral("files.parameter_set_file.other_module"),
                                       {parameter_set_module_name(file_module, file_sub)});
        }
    }
    if (bad)
        report_bad_line(*bad, path);
    else if (!whole)
        services::toon_bericht(QStringLiteral("files.paramset.not_read_completely"), {path});
    else if (changed)
        services::toon_bericht(QStringLiteral("files.parameter_set_file.checksum"), {path});
    meld_terugleiders_op_lijnmaat(thin_returns);
    return whole;
}

void do_export_parameterset(int module, int sub, bool all_sets, const QString &description, const ParameterSet &set)
{
    platform::FileChoice choice = services::file_dialog(all_sets ? services::FileDialog::parameter_sets_export
                                                                 : services::FileDialog::parameter_set_export);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    // The busy cursor stays a second after the file dialog, written or cancelled, and then gives
    // way to the default one.
    const auto afsluiten = qScopeGuard([] {
        platform::interaction().set_busy(true);
        services::pause_to_show(1000);
        platform::interaction().set_busy(false);
    });
    if (!chosen)
        return;
    // The project keeps its name: a later Save must not write over a file named after the set.
    write_parameter_set_file(parameter_set_path(*chosen, all_sets), module, sub, all_sets, description, set);
}

bool do_import_parameterset(int module, int sub, bool all_sets, bool, QString &description, const ParameterSet &set)
{
    platform::FileChoice choice = services::file_dialog(all_sets ? services::FileDialog::parameter_sets_import
                                                                 : services::FileDialog::parameter_set_import);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return false;
    // A file of either kind may be chosen: a single import takes the first set of a ".pmts".
    const QString suffix = QFileInfo(*chosen).suffix().toLower();
    const QString path = suffix == QLatin1String("pmt") || suffix == QLatin1String("pmts") ? *chosen
                                                                                           : parameter_set_path(*chosen, all_sets);
    return read_parameter_set_file(path, module, sub, all_sets, description, set);
}

} // namespace velmo::files
