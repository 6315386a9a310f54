#pragma once
// One circuit block of an older version written in its layout, lines changed, and read back into
// a fresh project; shared by the per-version block tests.
#include "files/older/older_fixture.h"

namespace velmo::files {

class OlderBlock : public OlderProject {
protected:
    // The single zuded's place with the block of `version`.
    static ProjectSection place(int version)
    {
        ProjectSection section = project_file_sections()[1];
        section.block = older_block_layout(version);
        return section;
    }
    // Writes the open project's single zuded in the layout of `version`; where its fields lie.
    QList<QByteArray> write_block(int version, LineFinder& at)
    {
        const ProjectSection section = place(version);
        const std::span<const ProjectSection> layout{&section, 1};
        platform::TextWriter out;
        const QString path = folder.filePath(QStringLiteral("block.txt"));
        EXPECT_TRUE(out.open(path));
        with_current_project(false, [&](ProjectSources& sources) { write_project(out, sources, layout); });
        EXPECT_TRUE(out.commit());
        at = find_lines(layout);
        return bytes_of(path).split('\n');
    }
    // The 1-based line of an element in a block written without a version line.
    static int line_of(const LineFinder& at, const void* element) { return at.file_line(element) - 1; }
    // Reads the lines into `into` (a fresh model whose route 2 and series may hold values).
    static ReadOutcome read_block(int version, const QList<QByteArray>& lines, model::DataModel& into)
    {
        const ProjectSection section = place(version);
        model::DefinitionGlobals definition = model::definition_globals();
        ReadProject read;
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, QStringLiteral("block.txt"));
        return load_project_file(in, {&section, 1}, into, definition, read, 1, 1.0);
    }
    static void set_line(QList<QByteArray>& lines, int line, const char* text) { lines[line - 1] = QByteArray(text) + "\r"; }
};


}  // namespace velmo::files
