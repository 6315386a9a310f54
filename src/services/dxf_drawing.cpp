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
    QHash<QString, platform::DxfBox> block_boxes;
    QStringList refused;   // names already reported for this drawing
    // Where the header's extents and the initial view's centre and height stand in the file:
    // they are filled in from what was drawn when the drawing is completed.
    struct Slot {
        qint64 at = -1;
        int width = 0;
    };
    Slot ext_min_x, ext_min_y, ext_max_x, ext_max_y, view_x, view_y, view_height;
    double view_aspect = 1;

    // The entity sink with the mapping of the current settings (a caller may change the
    // offsets while the drawing is open).
    platform::DxfPlotSink &entities()
    {
        sink.mapping = {x_dxf_scale, y_dxf_scale, x_dxf_offset, y_dxf_offset};
        sink.block_boxes = &block_boxes;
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
                                            : QStringLiteral("services.dxf.settings_line_not_number"),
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

// The boxes of the blocks that a template's BLOCKS section defines, around their base points:
// what an insert of each covers.
QHash<QString, platform::DxfBox> defined_block_boxes(const QStringList &lines)
{
    QHash<QString, platform::DxfBox> boxes;
    bool in_blocks = false;
    QString block;        // the block being read
    bool naming = false;  // the next name is the block's
    QString type;         // the entity being read
    platform::DxfBox box; // of the entity being read
    double x = 0, y = 0, size = 0;
    qsizetype characters = 0;
    const auto finish_entity = [&] {
        if (block.isEmpty() || type.isEmpty())
            return;
        if (type == QLatin1String("CIRCLE") || type == QLatin1String("ARC")) {
            box.add(x - size, y - size);
            box.add(x + size, y + size);
        } else if (type == QLatin1String("TEXT")) {
            box.add(x, y - 0.35 * size);
            box.add(x + size * double(characters), y + size);
        }
        boxes[block].add(box, 0, 0);
    };
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed();
        const QString value = lines[i + 1].trimmed();
        if (code == QLatin1String("2") && value == QLatin1String("BLOCKS")) {
            in_blocks = true;
            continue;
        }
        if (!in_blocks)
            continue;
        if (code == QLatin1String("0")) {
            finish_entity();
            type.clear();
            box = {};
            size = 0;
            characters = 0;
            if (value == QLatin1String("ENDSEC"))
                break;
            if (value == QLatin1String("BLOCK")) {
                block.clear();
                naming = true;
            } else if (value == QLatin1String("ENDBLK")) {
                block.clear();
            } else if (!block.isEmpty()) {
                type = value;
            }
        } else if (naming && code == QLatin1String("2")) {
            block = value.startsWith(QLatin1Char('*')) ? QString() : value;
            naming = false;
        } else if (!type.isEmpty()) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (code == QLatin1String("1"))
                characters = value.size();
            else if (!ok)
                continue;
            else if (code == QLatin1String("10") || code == QLatin1String("11"))
                x = number;
            else if (code == QLatin1String("20") || code == QLatin1String("21"))
            {
                y = number;
                box.add(x, y);
            }
            else if (code == QLatin1String("40"))
                size = number;
        }
    }
    return boxes;
}

// A number that fills exactly `width` characters: more decimals for a shorter whole part, the
// exponent form for a value too large for that; every DXF reader reads it as a plain number.
QString number_of_width(double value, int width)
{
    const QString whole = QString::number(value, 'f', 0);
    const int decimals = width - int(whole.size()) - 1;
    // The whole part rounded may have a digit more than the number has (9.7 gives "10"): the
    // text is then filled up with a decimal zero.
    if (decimals >= 1)
        return QString::number(value, 'f', decimals).leftJustified(width, QLatin1Char('0'), true);
    for (int digits = width; digits >= 1; --digits) {
        const QString text = QString::number(value, 'e', digits);
        if (text.size() <= width)
            return text.rightJustified(width, QLatin1Char(' '));
    }
    return QString::number(value, 'e', 1).left(width);
}

constexpr int slot_width = 24;

// Writes the opening template, the header's extents and the active view's centre and height
// as fixed-width fields whose places the file keeps.
void write_opening(DxfFile &file, const QStringList &lines, platform::DxfBox &template_extent)
{
    QString section, variable;
    bool active_view = false;
    double ext[4] = {0, 0, 0, 0};
    bool ext_read[4] = {false, false, false, false};
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed();
        const QString &value = lines[i + 1];
        DxfFile::Slot *slot = nullptr;
        int ext_index = -1;
        if (code == QLatin1String("0")) {
            active_view = false;
            variable.clear();
        } else if (code == QLatin1String("2") && i >= 2 && lines[i - 1].trimmed() == QLatin1String("SECTION")) {
            section = value.trimmed();
        } else if (code == QLatin1String("9") && section == QLatin1String("HEADER")) {
            variable = value.trimmed();
        } else if (code == QLatin1String("2") && section == QLatin1String("TABLES") && value.trimmed() == QLatin1String("*Active")) {
            active_view = true;
        } else if (variable == QLatin1String("$EXTMIN") || variable == QLatin1String("$EXTMAX")) {
            const bool low = variable == QLatin1String("$EXTMIN");
            if (code == QLatin1String("10")) {
                slot = low ? &file.ext_min_x : &file.ext_max_x;
                ext_index = low ? 0 : 2;
            } else if (code == QLatin1String("20")) {
                slot = low ? &file.ext_min_y : &file.ext_max_y;
                ext_index = low ? 1 : 3;
            }
        } else if (active_view) {
            if (code == QLatin1String("12"))
                slot = &file.view_x;
            else if (code == QLatin1String("22"))
                slot = &file.view_y;
            else if (code == QLatin1String("40"))
                slot = &file.view_height;
            else if (code == QLatin1String("41"))
                file.view_aspect = std::max(0.1, value.trimmed().toDouble());
        }
        file.writer.write_line(lines[i]);
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        if (slot && ok) {
            slot->at = file.writer.position();
            slot->width = slot_width;
            file.writer.write_line(number_of_width(number, slot_width));
            if (ext_index >= 0) {
                ext[ext_index] = number;
                ext_read[ext_index] = true;
            }
        } else {
            file.writer.write_line(value);
        }
    }
    template_extent = {};
    if (ext_read[0] && ext_read[1] && ext_read[2] && ext_read[3] && ext[0] <= ext[2] && ext[1] <= ext[3]) {
        template_extent.add(ext[0], ext[1]);
        template_extent.add(ext[2], ext[3]);
    }
}

// The header's extents and the initial view become those of what the drawing holds, so that a
// reader opens it on its content and zooms to all of it.
void fill_in_extents(DxfFile &file)
{
    platform::DxfBox box = file.sink.extent;
    if (box.empty)
        return;
    // The entities' coordinates are written with one decimal: the box takes in the rounding.
    box.min_x = std::floor(box.min_x * 10) / 10;
    box.min_y = std::floor(box.min_y * 10) / 10;
    box.max_x = std::ceil(box.max_x * 10) / 10;
    box.max_y = std::ceil(box.max_y * 10) / 10;
    const auto put = [&file](const DxfFile::Slot &slot, double value) {
        if (slot.at >= 0)
            file.writer.overwrite(slot.at, number_of_width(value, slot.width));
    };
    put(file.ext_min_x, box.min_x);
    put(file.ext_min_y, box.min_y);
    put(file.ext_max_x, box.max_x);
    put(file.ext_max_y, box.max_y);
    const double width = box.max_x - box.min_x, height = box.max_y - box.min_y;
    put(file.view_x, (box.min_x + box.max_x) / 2);
    put(file.view_y, (box.min_y + box.max_y) / 2);
    // A little room around the content, which the view's aspect ratio may widen.
    put(file.view_height, std::max({height, width / file.view_aspect, 1.0}) * 1.05);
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
        question.set_texts(QStringLiteral("services.dxf.file_still_open"), {path});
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

bool dxf_header(const QString &settings_file, const QString &dxf_file, const DxfTitle &title)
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

    const QString name = (title.met_kader ? QStringLiteral("kader_part1_") : QStringLiteral("kader_part1_no_kader_"))
                         + template_language() + QStringLiteral(".dxf");
    QStringList opening;
    if (!read_template(name, place_first_template, opening))
        return false;

    DxfFile &file = ostream_dxf();
    if (!open_output(file, dxf_file))
        return false;
    file.blocks = defined_blocks(opening);
    file.block_boxes = defined_block_boxes(opening);
    file.refused.clear();
    file.ext_min_x = file.ext_min_y = file.ext_max_x = file.ext_max_y = {};
    file.view_x = file.view_y = file.view_height = {};
    file.view_aspect = 1;
    platform::DxfBox template_extent;
    write_opening(file, opening, template_extent);
    // A framed template draws its page: the page counts as drawn content.
    file.sink.extent = title.met_kader ? template_extent : platform::DxfBox{};
    dxf = true;
    if (!title.met_kader)
        return true;

    dxf_text(file, 12, 4, 2, title.projektnaam);
    dxf_text(file, 12, 1.5, 2.5, title.projektnummer);
    dxf_text(file, 30, 1.5, 2, title.engineer);
    dxf_text(file, 42, 2, 1.9, title.bedrijfsnaam);
    dxf_text(file, 90, 3.9, fitted_height(title.omschrijving, 90, 3), title.omschrijving);
    dxf_text(file, 90, 1.5, 1.3, title.datum);
    if (!title.kast.isEmpty()) {
        dxf_text(file, 50, 10, 3, interface_text(u"services.dxf.caption_cabinet", {title.kast}));
    }
    dxf_text(file, 2, 7, 2, title.opmerking);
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
    fill_in_extents(file);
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
        services::toon_bericht(QStringLiteral("services.dxf.symbol_not_in_template"), {name});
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
