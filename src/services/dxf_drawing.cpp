#include "services/dxf_drawing.h"

#include "platform/dxf_plot_sink.h"
#include "platform/file_paths.h"
#include "platform/state_reset.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/text_file_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::services {

double x_dxf_scale = 0;
double y_dxf_scale = 0;
double x_dxf_offset = 0;
double y_dxf_offset = 0;
double x_dxf_char_scale = 0;
double y_dxf_char_scale = 0;
double x_dxf_strangaantal = 0;
double y_dxf_symboolhoogte = 0;
int handle_dxf_nr = 0;
bool dxf = false;
QString dir_dxf;

class DxfFile {
public:
    platform::TextWriter writer{platform::TextEncoding::Windows1252};
    platform::DxfPlotSink sink{writer, handle_dxf_nr};
    // The blocks the opening template defines: an insert of any other name would make the
    // file one that CAD programs refuse to open.
    QStringList blocks;
    QStringList refused;   // names already reported for this drawing

    // The entity sink with the mapping of the current settings (a caller may change the
    // offsets while the drawing is open).
    platform::DxfPlotSink &entities()
    {
        sink.mapping = {x_dxf_scale, y_dxf_scale, x_dxf_offset, y_dxf_offset};
        return sink;
    }
};

DxfFile &ostream_dxf()
{
    static DxfFile file;
    return file;
}

namespace {

constexpr int label_width = 27;
constexpr int place_settings = 840;
constexpr int place_first_template = 841;
constexpr int place_closing_template = 842;

// The language part of the template names; languages without templates use the English.
QString template_language()
{
    switch (taal) {
    case 0: return QStringLiteral("NL");
    case 2: return QStringLiteral("DE");
    default: return QStringLiteral("EN");
    }
}

bool read_number(QStringView text, double &value)
{
    const QStringView t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && !t[end].isSpace())
        ++end;
    bool ok = false;
    value = t.left(end).toDouble(&ok);   // reads a point whatever the locale
    return ok;
}

// Reads a template from the DXF folder; reports it (at `place`) when it cannot be read.
bool read_template(const QString &name, int place, QStringList &lines)
{
    const platform::ResolvedPath found = platform::find_file(dir_dxf, name);
    const QString path = found.path.isEmpty() ? platform::join_path(dir_dxf, name) : found.path;
    platform::TextReader reader;
    if (!open_file_read(reader, path, false, place))
        return false;
    lines = reader.read_all_lines();
    return true;
}

void report_settings_error(const QString &path, const DxfSettingsResult &result)
{
    const QString line = QString::number(result.line);
    services::toon_bericht(result.too_large ? QStringLiteral("services.dxf_drawing.too_large")
                                            : QStringLiteral("services.dxf_drawing.1"),
                           {line, path});
}

// The names of the blocks that a template's BLOCKS section defines (the layouts' own "*"
// blocks left out).
QStringList defined_blocks(const QStringList &lines)
{
    QStringList names;
    bool in_blocks = false;
    bool block_opened = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed();
        const QString value = lines[i + 1].trimmed();
        if (code == QLatin1String("2") && value == QLatin1String("BLOCKS")) {
            in_blocks = true;
        } else if (code == QLatin1String("0") && value == QLatin1String("ENDSEC")) {
            in_blocks = false;
        } else if (in_blocks && code == QLatin1String("0")) {
            block_opened = value == QLatin1String("BLOCK");
        } else if (block_opened && code == QLatin1String("2")) {
            if (!value.startsWith(QLatin1Char('*')))
                names << value;
            block_opened = false;
        }
    }
    return names;
}

// How often the user is asked to close the drawing before the program gives up: a user
// interface that answers every question with its default button must not loop for ever.
constexpr int output_questions = 3;

// Creates the drawing file, asking while it cannot be (it may still be open elsewhere); after
// the last question the failure is reported as a file that cannot be written.
bool open_output(DxfFile &file, const QString &path)
{
    for (int asked = 0; asked < output_questions; ++asked) {
        if (file.writer.open(path))
            return true;
        Boodschap question;
        question.kind = soort_vraag;
        question.set_texts(QStringLiteral("services.dxf_drawing.3"), {path});
        question.focus = 1;
        if (boodschap(question) == 2)
            return false;
    }
    return open_file_write(file.writer, path, false);
}

// The drawing description's cell runs from x 90 to the frame at x 100: a longer text gets a
// smaller height, so that it stays inside the frame.
double fitted_height(const QString &text, double x, double height)
{
    const double room = (99.5 - x) * x_dxf_scale;   // DXF units, half a plot unit short of the frame
    const qsizetype characters = text.toUcs4().size();
    // A character is taken as wide as it is high: wider than the usual CAD fonts draw it.
    // Heights are written with one decimal, so the fitted one is rounded down to it.
    if (room > 0 && characters * height > room)
        return std::max(0.1, std::floor(room / double(characters) * 10) / 10);
    return height;
}

// Beyond this a double no longer tells two points a unit apart, and a scale this large
// times a plot coordinate could reach infinity: a drawing would hold "inf" for coordinates.
constexpr double max_dxf_setting = 1e15;

DxfSettingsResult read_settings(const QString &path, const QStringList &lines)
{
    DxfSettingsResult result;
    std::array<double, 8> values{};
    int row = 1;   // the title line is skipped
    for (std::size_t index = 0; index < values.size(); ++index) {
        double &value = values[index];
        while (row < lines.size() && lines[row].trimmed().isEmpty())
            ++row;
        result.line = row + 1;
        if (row >= lines.size()) {
            result.error = QStringLiteral("%1: the file ends before its eighth value").arg(path);
            return result;
        }
        const QString &line = lines[row];
        const bool read = read_number(line, value)
                          || read_number(QStringView(line).mid(std::min<qsizetype>(label_width, line.size())), value);
        // "nan" and "inf" read as numbers but would put no coordinate in the drawing: a scale
        // of that kind is taken as 1 (and the user told), any other such value is no number.
        const bool scale = index < 2;
        if (read && !std::isfinite(value) && scale) {
            value = 1;
            result.scales_taken_as_one << row + 1;
        } else if (!read || !std::isfinite(value)) {
            result.error = QStringLiteral("%1, line %2: no number").arg(path).arg(row + 1);
            return result;
        } else if (std::abs(value) > max_dxf_setting) {
            result.error = QStringLiteral("%1, line %2: too large").arg(path).arg(row + 1);
            result.too_large = true;
            return result;
        }
        ++row;
    }
    x_dxf_scale = values[0];
    y_dxf_scale = values[1];
    x_dxf_offset = values[2];
    y_dxf_offset = values[3];
    x_dxf_char_scale = values[4];
    y_dxf_char_scale = values[5];
    x_dxf_strangaantal = values[6];
    y_dxf_symboolhoogte = values[7];
    result.ok = true;
    result.line = 0;
    return result;
}

} // namespace

DxfSettingsResult lees_dxf_instellingen(const QString &path)
{
    platform::TextReader reader;
    if (!reader.open(path)) {
        DxfSettingsResult result;
        result.file_error = reader.error().code;
        result.error = reader.error().text;
        return result;
    }
    return read_settings(path, reader.read_all_lines());
}

bool dxf_header(const QString &settings_file, const QString &dxf_file, const QString &projektnaam,
                const QString &projektnummer, const QString &bedrijfsnaam,
                const QString &omschrijving, const QString &engineer, const QString &datum,
                const QString &kast, const QString &opmerking, bool met_kader)
{
    // Without its settings a drawing would come out at scale 0: refuse it.
    platform::TextReader settings_reader;
    if (!open_file_read(settings_reader, settings_file, false, place_settings))
        return false;
    const DxfSettingsResult settings = read_settings(settings_file, settings_reader.read_all_lines());
    if (!settings.ok) {
        report_settings_error(settings_file, settings);
        return false;
    }
    if (!settings.scales_taken_as_one.isEmpty()) {
        QStringList lines;
        for (const int line : settings.scales_taken_as_one)
            lines << QString::number(line);
        services::toon_bericht(QStringLiteral("services.dxf_drawing.scale_one"),
                               {lines.join(QStringLiteral(", ")), settings_file});
    }

    const QString name = (met_kader ? QStringLiteral("kader_part1_") : QStringLiteral("kader_part1_no_kader_"))
                         + template_language() + QStringLiteral(".dxf");
    QStringList opening;
    if (!read_template(name, place_first_template, opening))
        return false;

    DxfFile &file = ostream_dxf();
    if (!open_output(file, dxf_file))
        return false;
    file.blocks = defined_blocks(opening);
    file.refused.clear();
    for (const QString &line : opening)
        file.writer.write_line(line);
    dxf = true;
    if (!met_kader)
        return true;

    dxf_text(file, 12, 4, 2, projektnaam);
    dxf_text(file, 12, 1.5, 2.5, projektnummer);
    dxf_text(file, 30, 1.5, 2, engineer);
    dxf_text(file, 42, 2, 1.9, bedrijfsnaam);
    dxf_text(file, 90, 3.9, fitted_height(omschrijving, 90, 3), omschrijving);
    dxf_text(file, 90, 1.5, 1.3, datum);
    if (!kast.isEmpty()) {
        dxf_text(file, 50, 10, 3, interface_text(u"services.dxf_drawing.4", {kast}));
    }
    dxf_text(file, 2, 7, 2, opmerking);
    return true;
}

bool dxf_footer()
{
    dxf = false;
    DxfFile &file = ostream_dxf();
    if (!file.writer.is_open())
        return false;
    QStringList closing;
    if (!read_template(QStringLiteral("kader_part2_") + template_language() + QStringLiteral(".dxf"),
                       place_closing_template, closing)) {
        file.writer.discard();   // an unfinished drawing is no drawing
        return false;
    }
    for (const QString &line : closing)
        file.writer.write_line(line);
    return commit_file_write(file.writer, false);
}

void dxf_scale(double &x, double &y)
{
    x = x_dxf_offset + x * x_dxf_scale;
    y = y_dxf_offset + y * y_dxf_scale;
}

void dxf_line(DxfFile &file, double x1, double y1, double x2, double y2)
{
    file.entities().line(x1, y1, x2, y2);
}

void dxf_point(DxfFile &file, double x, double y) { file.entities().point(x, y); }

void dxf_circle(DxfFile &file, double x, double y, double radius)
{
    file.entities().circle(x, y, radius);
}

void dxf_text(DxfFile &file, double x, double y, double height, const QString &text)
{
    file.entities().text_with_height(x, y, height, text);
}

bool dxf_insertblock(DxfFile &file, const QString &block_name, double x, double y)
{
    // CAD programs compare block names without regard to case; the template's spelling is used.
    for (const QString &defined : file.blocks) {
        if (defined.compare(block_name.trimmed(), Qt::CaseInsensitive) == 0) {
            file.entities().insert_block(defined, x, y);
            return true;
        }
    }
    if (!file.refused.contains(block_name)) {
        file.refused << block_name;
        const QString name = QLatin1Char('"') + block_name + QLatin1Char('"');
        services::toon_bericht(QStringLiteral("services.dxf_drawing.2"), {name});
    }
    return false;
}

platform::PlotSink *dxf_plot_sink()
{
    DxfFile &file = ostream_dxf();
    return dxf && file.writer.is_open() ? &file.entities() : nullptr;
}

namespace {
// As at program start.
const platform::StateReset dxf_drawing_reset([] {
    x_dxf_scale = y_dxf_scale = 0;
    x_dxf_offset = y_dxf_offset = 0;
    x_dxf_char_scale = y_dxf_char_scale = 0;
    x_dxf_strangaantal = y_dxf_symboolhoogte = 0;
    handle_dxf_nr = 0;
    dxf = false;
    dir_dxf.clear();
});
} // namespace

} // namespace velmo::services
