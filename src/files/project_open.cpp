#include "files/project_open.h"


#include "engineering/conductor_resistivity.h"
#include "engineering/material_properties.h"
#include "files/block_reading_steps.h"
#include "files/calculate_run.h"
#include "files/loading_steps.h"
#include "files/list_nameplate_column.h"
#include "files/older/older_versions.h"
#include "files/parameter_set_file.h"
#include "files/project_layout.h"
#include "files/project_reader.h"
#include "files/project_values.h"
#include "files/two_wire_returns.h"
#include "files/version_corrections.h"
#include "model/calculator_state.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/definition_steps.h"
#include "model/device_type_settings.h"
#include "model/entry_ranges.h"
#include "model/initialize_variables.h"
#include "model/list_table.h"
#include "model/notice_settings.h"
#include "model/circuit_codes.h"
#include "engineering/supply_topology.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/transformers_in_service.h"
#include "model/undo_history.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotype_lookup.h"
#include "model/velmotypen.h"
#include "model/data_folders.h"
#include "platform/file_paths.h"
#include "platform/readable_text.h"
#include "platform/text_reader.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/command_line.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/number_text.h"
#include "services/recent_files.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <optional>
#include <span>

namespace velmo::files {

namespace {

// Clears the file-busy flag on every way out.
struct FileBusy {
    FileBusy() { services::wacht_op_file_opslaan_inladen_is_actief(); }
    ~FileBusy()
    {
        services::einde_file_opslaan_inladen_is_actief();
        platform::interaction().set_busy(false);
    }
    FileBusy(const FileBusy&) = delete;
    FileBusy& operator=(const FileBusy&) = delete;
};

// A file of another version (its version line was told): after the conversion question, the
// older version lines are tried newest first on the file's start. The version found, or none
// when the user stopped or no described layout reads the file (that is told).
std::optional<int> older_version_of(const QString& file_name, const QByteArray& start)
{
    services::Boodschap ask;
    ask.kind = services::soort_info;
    ask.set_texts(QStringLiteral("files.version.converting_older_file"));
    ask.focus = 1;
    if (services::boodschap(ask) != platform::ResultFirst)
        return std::nullopt;
    for (const int version : older_file_versions()) {
        platform::TextReader first;
        first.open_bytes(start, platform::TextEncoding::Windows1252, file_name);
        if (!services::test_versie_nr(first, file_name, version, tells_wrong_version(version)))
            continue;
        if (older_project_layout(version))
            return version;
        break;  // a version whose layout this program does not describe
    }
    services::toon_bericht(u"files.project_open.no_reader");
    return std::nullopt;
}

// The bytes of a project file's start that tell whether it can be a project (a byte-order mark,
// text, the version line) before it is read whole.
constexpr qint64 project_start_bytes = 4096;

// A file larger than any project file is refused before it is read (it would be read whole).
bool project_sized(const QString& file_name)
{
    const qint64 size = QFileInfo(file_name).size();
    if (size <= largest_project_file_bytes)
        return true;
    const QString mb = QString::number(size >> 20), limit = QString::number(largest_project_file_bytes >> 20);
    services::toon_bericht(QStringLiteral("files.project.file_too_large"), {mb, limit, file_name});
    return false;
}

void tell_resistivity(const ProjectValues& v)
{
    const QLocale regional = QLocale::system();
    const auto number = [&](double value) { return regional.toString(value, 'g', 15); };
    const QString values = number(v.elektrische_weerstand_coeff_Cu) + QStringLiteral(" α=") +
                           number(v.elektrische_weerstand_coeff_Cu_tempafh) + QStringLiteral(", Al: ρ=") +
                           number(v.elektrische_weerstand_coeff_Al) + QStringLiteral(" α=") +
                           number(v.elektrische_weerstand_coeff_Al_tempafh) + QStringLiteral(".");
    services::toon_bericht(QStringLiteral("files.resistivity.differs_in_loaded_file"), {values});
}

// Makes what was read the program's, beside the records the new project already installed.
// The calculator window keeps the position it had before the Open.
void take_what_was_read(ReadProject& read, std::int32_t top, std::int32_t left)
{
    const QString company = model::project_globals().company;
    model::project_globals() = read.globals;
    model::project_globals().company = company;
    model::calculator_state() = read.calculator;
    model::calculator_state().Top = top;
    model::calculator_state().Left = left;
    zet_lijst_typeplaat_kolom(*read.list, read.values.lijst_typeplaat_kolom, read.values.lijst_typeplaat_kolombreedte);
    model::list_table() = std::move(*read.list);
    put_project_values(read.values);
    // A file without note pads (4.0), or with the old single one, gives the pads it lacks empty,
    // as a New does: the notes of the project open before belong to that project.
    services::notitieblok1().set_regels(read.memo1_read ? read.memo1 : QStringList());
    services::notitieblok2().set_regels(read.memo2_read ? read.memo2 : QStringList());
    if (read.resistivity_changed) {
        tell_resistivity(read.values);
        engineering::alle_velmotypen_soortelijke_elektrische_weerstand_aanpassen(
            read.values.elektrische_weerstand_coeff_Cu, read.values.elektrische_weerstand_coeff_Al);
    }
}

// The generators whose file does not state their excitation support are calculated as sets
// without it, the smaller sustained current; the user is told which, to check them.
void tell_unstated_excitation()
{
    const model::DataModel& m = model::data_model();
    std::vector<int> slots;
    for (const int g : engineering::aanwezige_generatoren())
        if (!m.rail.Generator_is_pv[g] && !m.basis_geg_generator[g].generator_bekrachtiging_opgegeven)
            slots.push_back(g);
    QStringList names;
    if (!slots.empty())
        names << engineering::generatorset_tekst(slots).replace(QStringLiteral(" + "), QStringLiteral(", "));
    if (model::is_generator_kw(m.schakeling_afgaand) && !m.basis_geg_afgaand.generator_bekrachtiging_opgegeven)
        names << services::catalogue_text(u"files.project_open.excitation_single_zuded", services::taal);
    if (!names.isEmpty())
        services::toon_bericht(QStringLiteral("files.project_open.excitation_not_stated"), {names.join(QStringLiteral(", "))});
}

// A file from before the station's choice of running on fewer transformers says nothing (an
// older version's layout has no line for it, an earlier build's reserve line holds "0"): it
// opens as a station that may, whose smallest currents come with one unit out of service, and
// a station of several units says so.
void station_may_run_on_fewer(bool old_version)
{
    model::lijst31& rail = model::data_model().rail;
    if (!old_version && rail.bedrijf_met_minder_trafos != model::minder_trafos_niet_opgegeven)
        return;
    rail.bedrijf_met_minder_trafos = model::mag_minder_trafos;
    if (rail.aantal_trafos >= 2 && model::project_globals().trafoform_trafo_is_actief == 1)
        services::toon_bericht(QStringLiteral("files.project_open.station_may_run_on_fewer"),
                               {QString::number(rail.aantal_trafos)});
}

// A busbar length beyond what the station window takes (a file from before its bound may hold
// one) is the 2 m the window always put in its place; the user is told which length the file held,
// also when the file came with the command line, as the value changes.
constexpr std::int32_t busbar_length_in_place = 2;  // m

void busbar_length_within_range()
{
    model::lijst31& rail = model::data_model().rail;
    if (model::entry::busbar_length.holds(rail.rail_lengte))
        return;
    const std::int32_t held = rail.rail_lengte;
    rail.rail_lengte = busbar_length_in_place;
    services::toon_bericht(QStringLiteral("files.project_open.busbar_length_beyond_range"),
                           {QString::number(held), services::input_number_text(model::entry::busbar_length.minimum),
                            services::input_number_text(model::entry::busbar_length.maximum),
                            QString::number(busbar_length_in_place)});
}

void do_after_loaded(bool old_version, int version, const QString& build, const HeldPlaces& held, const QString& folder,
                     const QString& name, int land_van_de_file, bool from_backup)
{
    services::geedit = false;
    model::reset_onthoud_parameters(model::data_model());
    const bool quiet = services::command_line_arguments().size() > 1;
    if (land_van_de_file != services::land) {
        if (!quiet) {
            const auto country = [](int code) { return services::omzetten_land_naar_omschrijving(code, services::taal, false); };
            const QString now = country(services::land), file = country(land_van_de_file);
            services::toon_bericht(QStringLiteral("files.country.differs_in_loaded_file"), {now, file});
        }
        services::land = land_van_de_file;
    }
    const int taal_van_de_file = model::project_globals().taal_van_de_file;
    if (taal_van_de_file != services::taal) {
        if (!quiet)
            services::toon_bericht(QStringLiteral("files.language.differs_in_loaded_file"));
        services::taal = taal_van_de_file;
    }
    // The recent files name project files; a backup opened once to recover it is not one.
    if (!from_backup) {
        services::update_registry_with_new_file_tbv_menu(services::keyname_registry_tbv_generalsettings, folder,
                                                         name, QStringLiteral("zlk"));
        services::set_startmenu_documents(platform::join_path(folder, name + QStringLiteral(".zlk")));
    }
    model::vragen_tips_weer_tonen();
    const int language = std::clamp(services::taal, 0, 5);
    for (int row = 1; row <= 8; ++row)
        if (model::velmotypen()[row].isolatie_materiaal[language].text().size() >= 2)
            engineering::velmoeigenschappen_waarden_instellen_uit_de_materialen(row, 4333);
    services::OudereVersie_ingeladen_ivm_u4 = old_version;
    if (old_version)
        services::toon_bericht(QStringLiteral("files.project_open.older_version"), {QString::number(version)});
    correctie_vorige_versie_params(model::data_model(), old_version, version, build, held);
    convert_list_table_after_load(model::list_table(), build);
    terugleiders_op_lijnmaat_na_laden(model::data_model());
    // What the file did not state changes its results: told on every Open, also of a file that
    // came with the command line (only the country and language notices keep quiet then).
    tell_unstated_excitation();
    station_may_run_on_fewer(old_version);
    busbar_length_within_range();
}

// The settings an older file's layout does not hold stay as a New gives them when reading
// begins: the program's values, with the project settings a New sets afresh. (A type default
// there instead, 0 or off, would empty the size series or switch the IEC 60228 correction off.)
// The user's own type rows are the New's too; the fill takes them from the new tables.
ProjectValues values_an_older_file_keeps()
{
    model::ProgramState fresh = model::program_state();
    model::set_new_project_settings(fresh);
    ProjectValues values = gather_project_values(fresh);
    values.versie_string.clear();  // a layout without a build line holds none
    // The unit lives beside the program state: a New takes it from the user's setting, where the
    // gathering would keep the open project's.
    values.GradenCF_is_C = model::registry_celsius();
    return values;
}

// The number of sizes of the series a New's outgoing zuded makes active.
std::int32_t size_count_of_a_new(const model::DataModel& fresh)
{
    const model::SizeSystems& sizes = model::conductor_tables().sizes;
    const model::SizeSeries* series = sizes.series(fresh.zlk_afgaand.is_awg);
    return series ? series->count : sizes.doorsneden_aantal;
}

}  // namespace

bool do_load(const QString& folder, const QString& name, double splash_start, const QString& extension)
{
    if (project_wacht_op_berekening())
        return false;
    platform::interaction().set_busy(true);
    const QString file_name = platform::join_path(folder, name + extension);
    const bool from_backup = extension.compare(QStringLiteral(".bak"), Qt::CaseInsensitive) == 0;
    const FileBusy busy;
    platform::TextReader file;
    if (!project_sized(file_name))
        return false;
    // A project an editor saved again reads as it was written: with a byte-order mark, as UTF-16
    // with its mark, or as UTF-8 without one (its texts came out garbled, with the checksum
    // warning). One that is empty, no text, UTF-16 without its mark or in neither UTF-8 nor
    // Windows-1252 is refused with that cause (it was taken for a file of another version).
    // What its start shows is told before the file is read whole.
    std::optional<platform::ReadableText> text;
    QFile whole(file_name);
    if (whole.open(QIODevice::ReadOnly)) {
        text = platform::readable_start(whole.read(project_start_bytes));
        if (!services::readable_or_told(*text, file_name))
            return false;
    }
    // The version line decides before the file is read whole: its start is enough to tell.
    int version = project_file_version;
    if (text) {
        const QByteArray bytes = text->bytes.left(64);
        platform::TextReader first;
        first.open_bytes(bytes, text->encoding, file_name);
        if (!services::test_versie_nr(first, file_name, version, true)) {
            const std::optional<int> older = older_version_of(file_name, bytes);
            if (!older)
                return false;
            version = *older;
        }
    }
    const bool old_version = version != project_file_version;
    const std::span<const ProjectSection> layout =
        old_version ? *older_project_layout(version) : project_file_sections();
    if (text && whole.seek(0)) {
        text = platform::readable_text(whole.readAll());
        if (whole.error() != QFileDevice::NoError)
            text.reset();  // the reading below tells why
        else if (!services::readable_or_told(*text, file_name))
            return false;
    } else {
        text.reset();
    }
    whole.close();
    if (text)
        platform::open_readable(file, *text, file_name);
    else if (!services::open_file_read(file, file_name, false, old_version ? 9946 : 9945))
        return false;  // told there
    // The file may have changed since its start was read: its version line must still match.
    if (!services::test_versie_nr(file, file_name, version, true))
        return false;

    // A new project is built beside the open one and the file read into it; the open project
    // is replaced only when both succeeded.
    ReadProject read;
    if (old_version)
        read.values = values_an_older_file_keeps();
    // A file without a country (or with 0 in 7.3.0) is of the New's, the user's setting: the
    // country of the project open before is that project's.
    read.values.land = model::registry_country();
    read.globals.taal_van_de_file = services::taal;  // and one without a language (before 5.7.0) its language
    ReadOutcome outcome;
    const std::int32_t calculator_top = model::calculator_state().Top;
    const std::int32_t calculator_left = model::calculator_state().Left;
    model::InitializeOptions options = model::program_initialize_options();
    options.definition.halt_when_missing = false;
    options.closing_pause_ms = 0;  // the pause is the start-up splash's; an Open is done when read
    options.opening_a_file = true;  // nothing of the open project survives into the opened one
    options.splash_text = services::interface_text(u"files.caption.loading_file");
    const int taal = services::taal;
    const double screen = services::schermfaktor;
    // The splash lives while the file is read and advances where the file's version does.
    const std::vector<LoadingStep> steps = loading_steps(version, layout);
    options.fill_steps = int(steps.size());
    options.fill_before_install = [&](model::DataModel& m, model::DefinitionGlobals& values,
                                      const model::TypeTables& types, const std::function<void()>& splash_step) {
        if (old_version) {
            read.values.doorsneden_aantal = size_count_of_a_new(m);
            gather_user_rows(read.values, types);  // not the rows of the project open before
        }
        outcome = load_project_file(file, layout, m, values, read, taal, screen, steps,
                                    [&](int) { splash_step(); });
        return outcome.ok();
    };
    const bool made =
        model::initialize_variables(platform::join_path(model::dir_data_alg, QStringLiteral("velmo.def")),
                                    std::max(0.0, splash_start), options);
    if (!outcome.ok()) {
        report_read_fault(outcome, file_name);
        return false;
    }
    if (!made)
        return false;
    // A file changed or damaged since it was written opens (most such changes are a value the
    // user meant), but never unseen.
    if (read.changed())
        services::toon_bericht(QStringLiteral("files.project_open.checksum"), {file_name});
    // A value a window would not take on a reserve line was read as not given: the user hears
    // which, to enter it again.
    for (const ReadProject::BeyondBounds& beyond : read.beyond_bounds) {
        const model::EntryRange& bounds = beyond.bounds;
        const auto bound = [](double value) {
            return std::fabs(value) >= model::largest_entry ? std::nullopt : std::optional<double>(value);
        };
        services::toon_bericht(QStringLiteral("files.project_open.reserve_beyond_bounds"),
                               {QString::number(beyond.line), beyond.field, QString::number(beyond.value, 'g', 15),
                                model::entry_takes_text(bound(bounds.minimum), bound(bounds.maximum), false, QString()),
                                file_name});
    }
    services::projekt_filepath = folder;
    services::projekt_filenaam = name;
    services::project_from_backup = from_backup;
    versienr_van_file_volledig = read.values.versie_string;
    take_what_was_read(read, calculator_top, calculator_left);
    // Each removed type the opened project uses is named once. Only here, once the file is
    // taken: a refused Open leaves the types named for the open project as they were.
    model::reset_veiligheidtypen_obsolete_getoond_geweest();
    model::reset_velmotypen_obsolete_getoond_geweest();
    map_project_type_serials(model::data_model());
    // Once every record names its type row: a type's fixed settings are the type's, whatever
    // the file held. An older file's corrections may give records other types (the type reset
    // of files before 6.6.0): its settings follow the types the corrections leave.
    if (!old_version)
        model::apply_device_type_settings_to_project();
    // The corrections change only the places the file held: a generator or PV array the
    // version did not have stays the New's.
    do_after_loaded(old_version, version_handed_on(version), read.values.versie_string,
                    held_places(layout, model::data_model()), folder, name, read.values.land, from_backup);
    if (old_version && version_handed_on(version) < 660)
        name_types_by_their_rows(model::data_model());
    if (old_version)
        model::apply_device_type_settings_to_project();
    return true;
}

}  // namespace velmo::files
