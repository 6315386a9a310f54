// The pieces the file layouts are built from: the compact line lists, the reserve regions and
// the edits by which an older layout is told as its differences from the next newer one.
#pragma once

#include "files/project_layout.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmo::files::layout {

using Lines = std::vector<ProjectLine>;

const char* kept_name(const std::string& name);
ProjectLine marker_line(const char* text);
// "[i]": an array element's suffix in a line list.
std::string element_suffix(int i);
// A whole-number line read and dropped (written as "0"), and a real one (written as "1").
ProjectLine dropped_integer();
ProjectLine dropped_real();

// Lines from a compact list: "I:name" integer, "R:" real, "B:" boolean, "T:" text, "L:" the
// text of the interface language, "P?:" a trunk array over its points (P0?: from element 0),
// "0" a zero line. A scope letter may follow the form: m model, d definition values,
// g project globals, v gathered values, c calculator ("Rm:rail.trafo_R"). `prefix` goes
// before every name.
Lines parse_lines(const char* list, const std::string& prefix = {});
Lines& operator+=(Lines& to, const Lines& more);

// A reserve region of `size` lines: the fields, then "0" lines up to the size.
Lines reserve_region(int size, Lines fields);

// The lines of a run before its reserve region, without its opening marker line.
Lines body_of(const LineRun& run);
// Removes the line of `field` from `lines` and gives it (the layout stops when there is none).
ProjectLine take_line(Lines& lines, const char* field);
// The line of `field` in `lines`.
ProjectLine& line_of(Lines& lines, const char* field);
// Removes the lines of `fields` from `lines` and gives them in the order named.
Lines take_lines(Lines& lines, std::initializer_list<const char*> fields);

// The run without the lines of `fields`.
LineRun without(const LineRun& run, std::initializer_list<const char*> fields);

// Puts `line` into `lines` right after the line of `field`.
void insert_after(Lines& lines, const char* field, const ProjectLine& line);

// Whether `section` is the one of that name.
bool is_section(const ProjectSection& section, const char* name);

}  // namespace velmo::files::layout
