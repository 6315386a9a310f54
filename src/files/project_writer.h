// Writing the project file: the whole project in the current file version, through a
// temporary file that replaces the previous one only when everything was written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace velmo::platform {
class TextWriter;
}

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}  // namespace velmo::model

namespace velmo::files {

struct ProjectSources;
struct ProjectSection;

// Where each section of a written file begins (0-based line numbers) and how many lines it has.
struct WrittenSection {
    QString name;
    int first_line = 0;
    int lines = 0;
};

struct ProjectWriteResult {
    QList<WrittenSection> sections;
    int lines = 0;
    // Fields whose value was not a finite number, written as their default instead, or beyond
    // the largest number the file holds, written as that number.
    QStringList not_finite;
    // Texts with characters the file's code page cannot hold (written as "?"), and list cells
    // whose characters outside plain ASCII were written as "_".
    QStringList lost_characters;
};

// Calls `use` with the current project: the data model, the program-wide values gathered
// for the file, the list table, the calculator and the note pads.
void with_current_project(bool background, const std::function<void(ProjectSources&)>& use);

// Writes every line of the project described by `sources` to `file`.
ProjectWriteResult write_project(platform::TextWriter& file, ProjectSources& sources);
// The same in the layout `sections` (the files of an older version, which tests make).
ProjectWriteResult write_project(platform::TextWriter& file, ProjectSources& sources,
                                 std::span<const ProjectSection> sections);

// The whole text of the background backup of the current project (no note pads), CR LF
// line ends, as `save` with the background flag writes it.
QString backup_text();

// Writes one circuit block of the five records at the file's position (the body of the
// parameter-set files). `module` and `sub` name the calling place and are not used.
void do_save_basis_geg_zlk_schakeling(int module, int sub, platform::TextWriter& file, const model::lijst1& base,
                                       const model::lijst2& route1, const model::lijst2& route2,
                                       const model::lijst5& device, const model::lijst5& series);

// Writes the current project to `name` + `extension` (".zlk", or ".bk" for the background
// backup; `name` is the folder and the project name without extension). Before a project file
// is replaced, the previous one is kept as `name` + ".bak". True when the file was written
// whole; on any failure the message has been shown and the previous file is as it was.
bool save(const QString& name, const QString& extension, bool background);

}  // namespace velmo::files
