#include "files/project_writer.h"

#include "files/calculate_run.h"
#include "files/calculator_captions.h"
#include "files/line_checksum.h"
#include "files/line_forms.h"
#include "files/list_nameplate_column.h"
#include "files/project_layout.h"
#include "files/project_values.h"
#include "files/stale_temporaries.h"
#include "model/calculator_state.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/short_text.h"
#include "platform/code_page.h"
#include "platform/text_writer.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace velmo::files {

static_assert(std::is_standard_layout_v<model::ShortText<45>> && sizeof(model::ShortText<45>) == sizeof(QString),
              "a ShortText is read as the QString it holds");

namespace {

// Collects lines in a buffer that goes to the file in large pieces: one encoding and one
// write per piece instead of two per line.
class ProjectFileWriter final : public ProjectVisitor {
public:
    // Writes to `file`, or collects the whole text in `text` when `file` is null.
    ProjectFileWriter(platform::TextWriter* file, double screen_factor, QString* text = nullptr)
        : file(file), text_sink(text), screen_factor(screen_factor > 0 ? screen_factor : 1),
          buffer(buffer_size + slack, Qt::Uninitialized), units(reinterpret_cast<char16_t*>(buffer.data()))
    {
    }

    void section(const ProjectSection& s) override
    {
        close_section();
        result.sections.append({QString::fromLatin1(s.name), result.lines, 0});
        section_name = s.name;
        whole_widths = s.whole_widths || s.widths_as_read;
    }

    void line(const BoundLine& line, void* element) override
    {
        if (line.source != nullptr && line.source->steps.text_of != nullptr && element != nullptr) {
            emit(line.source->steps.text_of(element));  // a line an older layout converts
            return;
        }
        switch (line.form) {
        case LineForm::Zero:
        case LineForm::Fixed: emit(line.fixed); return;
        case LineForm::Checksum: {
            // The lines since the previous checksum line, as the file holds them; the next sum
            // starts after this line.
            flush();
            const QString sum = checksum.line();
            checksum = LineChecksum{};
            summing = false;
            emit(sum);
            flush();
            summing = true;
            return;
        }
        case LineForm::Integer:
            if (element == nullptr)
                emit(u"0");
            else if (line.type == model::FieldType::Byte)
                emit_integer(*static_cast<const std::uint8_t*>(element));
            else
                emit_integer(*static_cast<const std::int32_t*>(element));
            return;
        case LineForm::Real: {
            double value = element == nullptr ? 0 : *static_cast<const double*>(element);
            if (!std::isfinite(value) || std::fabs(value) > largest_written_real) {
                // Written as the field's default (not a number) or as the largest value the
                // file holds (beyond it), so that the file reads back; the user is told.
                note(result.not_finite, line.path);
                if (!std::isfinite(value)) {
                    const void* initial = default_element(line);
                    value = initial != nullptr && std::isfinite(*static_cast<const double*>(initial))
                                ? *static_cast<const double*>(initial)
                                : 0;
                }
            }
            emit_real(value);
            return;
        }
        case LineForm::Boolean:
            emit(boolean_line(element != nullptr && *static_cast<const bool*>(element)));
            return;
        case LineForm::Text: {
            if (element == nullptr) {
                emit(QString());
                return;
            }
            // A ShortText holds nothing but its QString, so both are read as one.
            const QString& value = *static_cast<const QString*>(element);
            const bool caption = line.scope == Scope::Calculator && line.source != nullptr
                                 && is_calculator_operand_caption(line.source->field);
            emit(checked_text(caption ? calculator_caption_in_file(value) : value, line.path));
            return;
        }
        }
    }

    void text(QString& value) override { emit(checked_text(value, QStringLiteral("text"))); }
    void list_cell(QString& cell) override
    {
        const int index = cell_index++;
        if (cell.isEmpty()) {  // most of the list's cells
            emit(QStringView());
            return;
        }
        const QString line = list_cell_line(cell);
        if (line != cell)
            note(result.lost_characters, QStringLiteral("row %1, column %2")
                                              .arg(index / model::stored_list_columns + 1)
                                              .arg(index % model::stored_list_columns + 1));
        emit(line);
    }
    void column_width(int& pixels) override
    {
        if (whole_widths)
            emit_integer(pixels);
        else
            emit_real(pixels / screen_factor);
    }
    void sheet_text(model::SpecSheets& sheets, int sheet, int field) override
    {
        const QString& value = sheets.text(sheet, field);
        if (value.isEmpty())
            emit(value);
        else
            emit(checked_text(value, QStringLiteral("sheet %1, field %2").arg(sheet).arg(field)));
    }
    void sheet_texts(model::SpecSheets& sheets) override
    {
        if (!sheets.untouched()) {
            ProjectVisitor::sheet_texts(sheets);
            return;
        }
        // Sheets nobody filled: their empty lines in bulk, copied from a run of line ends.
        for (qsizetype count = qsizetype(sheets.sheets()) * sheets.fields(); count > 0;) {
            const qsizetype n = std::min(count, std::max<qsizetype>(1, (buffer_size - used) / 2));
            for (qsizetype k = 0; k < n; ++k) {
                units[used + 2 * k] = u'\r';
                units[used + 2 * k + 1] = u'\n';
            }
            used += 2 * n;
            result.lines += int(n);
            count -= n;
            if (used >= buffer_size)
                flush();
        }
    }
    void fixed(const QString& text) override { emit(text); }
    void note_pad(services::NotePad& pad) override
    {
        ++note_pads;
        const QString where = QStringLiteral("note pad %1").arg(note_pads);
        for (const QString& line : pad.regels()) {
            // A note that reads as the pad's end marker would end the pad there on reading;
            // a trailing blank keeps it a note.
            if (line == note_pad_end_line)
                emit(line + u' ');
            else
                emit(checked_text(line, where));
        }
    }

    ProjectWriteResult finish()
    {
        close_section();
        flush();
        return result;
    }

private:
    // The lines go to the file in pieces of about this many characters; a line longer than the
    // room left is written on its own.
    static constexpr qsizetype buffer_size = 1 << 16;
    static constexpr qsizetype slack = 64;  // room for a number line and its line end past buffer_size

    // The units are written in place: a file has hundreds of thousands of lines, and a string
    // append per line and per line end was most of a Save's time.
    void emit(QStringView text)
    {
        const qsizetype n = text.size();
        if (used + n + 2 > buffer_size + slack) {
            flush();
            if (n + 2 > buffer_size + slack) {
                write_out(text);
                write_out(u"\r\n");
                ++result.lines;
                return;
            }
        }
        if (n > 0)
            std::memcpy(units + used, text.utf16(), std::size_t(n) * sizeof(char16_t));
        used += n;
        end_line();
    }
    // A number line, from its ASCII characters.
    void emit_ascii(const char* chars, int n)
    {
        if (used + n + 2 > buffer_size + slack)
            flush();
        for (int k = 0; k < n; ++k)
            units[used + k] = char16_t(static_cast<unsigned char>(chars[k]));
        used += n;
        end_line();
    }
    void emit_integer(std::int32_t value)
    {
        char chars[16];
        emit_ascii(chars, write_integer_line(value, chars));
    }
    void emit_real(double value)
    {
        char chars[32];
        emit_ascii(chars, write_real_line(value, chars));
    }
    void end_line()
    {
        units[used] = u'\r';
        units[used + 1] = u'\n';
        used += 2;
        ++result.lines;
        if (used >= buffer_size)
            flush();
    }
    void flush()
    {
        write_out(QStringView(units, used));
        used = 0;
    }
    void write_out(QStringView text)
    {
        if (text.isEmpty())
            return;
        if (file != nullptr) {
            // Encoded once: the checksum is over the bytes the file holds.
            const QByteArray bytes = file->encoded(text);
            if (summing)
                checksum.add(QByteArrayView(bytes));
            file->write_encoded(bytes);
        } else {
            if (summing)
                checksum.add(text);
            if (text_sink != nullptr)
                *text_sink += text;
        }
    }
    // Records `field` of the current section once.
    void note(QStringList& fields, const QString& field)
    {
        const QString where = QStringLiteral("%1: %2").arg(section_name, field);
        if (!fields.contains(where))
            fields.append(where);
    }
    // The text's line; a text the file's code page cannot hold whole, or whose control
    // characters the line turns into blanks, is recorded.
    QString checked_text(const QString& value, const QString& field)
    {
        QString line = text_line(value);
        if (line != value || !platform::fits_1252(value))
            note(result.lost_characters, field);
        return line;
    }
    void close_section()
    {
        if (!result.sections.isEmpty())
            result.sections.last().lines = result.lines - result.sections.last().first_line;
    }

    platform::TextWriter* file;
    QString* text_sink;
    double screen_factor;
    QString buffer;
    char16_t* units;     // buffer's units
    qsizetype used = 0;  // units of buffer in use
    QString section_name;
    bool whole_widths = false;  // the section's column widths are whole pixels
    int cell_index = 0;
    int note_pads = 0;
    LineChecksum checksum;
    bool summing = true;  // but for the checksum lines themselves
    ProjectWriteResult result;
};

void tell_about_backup_copy()
{
    services::Boodschap tip;
    tip.kind = services::soort_tip;
    tip.set_texts(QStringLiteral("files.project.overwrite_makes_backup"));
    tip.focus = 2;
    model::toon_melding(model::NoticeFlag::getoond_filesave_wordtookbackup_gemaakt, tip);
}

// The first fields of a list, and how many there are in all.
QString field_list(const QStringList& fields)
{
    constexpr int shown = 10;
    QString list = fields.mid(0, shown).join(QStringLiteral("; "));
    if (fields.size() > shown)
        list += QStringLiteral("; … (%1)").arg(fields.size());
    return list;
}

void report_not_finite(const QStringList& fields)
{
    const QString list = field_list(fields);
    services::toon_bericht(QStringLiteral("files.project.invalid_numbers_saved_default"), {list});
}

void report_lost_characters(const QStringList& fields)
{
    const QString list = field_list(fields);
    services::toon_bericht(QStringLiteral("files.project.characters_saved_as_question"), {list});
}

}  // namespace

ProjectWriteResult write_project(platform::TextWriter& file, ProjectSources& sources)
{
    return write_project(file, sources, project_file_sections());
}

ProjectWriteResult write_project(platform::TextWriter& file, ProjectSources& sources,
                                 std::span<const ProjectSection> sections)
{
    ProjectFileWriter writer(&file, sources.values.schermfaktor);
    walk_project_file(sources, writer, sections);
    return writer.finish();
}

QString backup_text()
{
    QString text;
    with_current_project(true, [&](ProjectSources& sources) {
        ProjectFileWriter writer(nullptr, sources.values.schermfaktor, &text);
        walk_project_file(sources, writer);
        writer.finish();
    });
    return text;
}

void with_current_project(bool background, const std::function<void(ProjectSources&)>& use)
{
    ProjectValues values = gather_project_values();
    values.lijst_typeplaat_kolom = lijst_typeplaat_kolom_tekst(model::list_table());
    values.lijst_typeplaat_kolombreedte = lijst_typeplaat_kolombreedte(model::list_table());
    // The definition values in force; the walk of a writer only reads them.
    ProjectSources sources{model::data_model(),
                           const_cast<model::DefinitionGlobals&>(model::definition_globals()),
                           model::project_globals(),
                           values,
                           model::calculator_state(),
                           model::list_table(),
                           services::notitieblok1(),
                           services::notitieblok2(),
                           services::taal,
                           background};
    use(sources);
}

void do_save_basis_geg_zlk_schakeling(int, int, platform::TextWriter& file, const model::lijst1& base,
                                       const model::lijst2& route1, const model::lijst2& route2,
                                       const model::lijst5& device, const model::lijst5& series)
{
    // The walk takes records it could fill; the block is written from copies.
    model::lijst1 b = base;
    model::lijst2 z = route1, z2 = route2;
    model::lijst5 s = device, s2 = series;
    with_current_project(true, [&](ProjectSources& sources) {
        ProjectFileWriter writer(&file, sources.values.schermfaktor);
        walk_circuit_block({&b, &z, &z2, &s, &s2}, sources, writer);
        writer.finish();
    });
}

bool save(const QString& name, const QString& extension, bool background)
{
    if (!background && project_wacht_op_berekening())
        return false;
    // A background backup runs while its caller holds the busy flag.
    if (!background)
        services::wacht_op_file_opslaan_inladen_is_actief();
    // What an interrupted Save of this file, or of its ".bak" copy, left beside it goes before
    // this Save begins.
    remove_stale_save_temporaries(name + extension);
    if (!background) {
        const QString project = name + QStringLiteral(".zlk");
        remove_stale_save_temporaries(name + QStringLiteral(".bak"));
        // The tip says a backup was made: only when the copy was (a failed one has been shown).
        if (services::file_exist(project) &&
            services::Copy_File(project, name + QStringLiteral(".bak"), true, false, false, true))
            tell_about_backup_copy();
    }

    platform::TextWriter file;
    bool written = services::open_file_write(file, name + extension, false);
    ProjectWriteResult result;
    if (written) {
        with_current_project(background, [&](ProjectSources& sources) { result = write_project(file, sources); });
        // The previous file is replaced only now; a failure (a full disk) leaves it and is shown.
        written = services::commit_file_write(file, false);
    }
    // Unsaved changes stay marked as such when the file could not be written.
    if (written)
        services::geedit = false;
    if (!background)
        services::einde_file_opslaan_inladen_is_actief();
    if (written && !result.not_finite.isEmpty())
        report_not_finite(result.not_finite);
    if (written && !result.lost_characters.isEmpty())
        report_lost_characters(result.lost_characters);
    return written;
}

}  // namespace velmo::files
