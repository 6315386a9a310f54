// The line-list pieces the file layouts are built from.

#include "files/layout_building.h"

#include <cstring>
#include <deque>
#include <string>

namespace velmo::files::layout {

// Names made while the layout is built (the lines keep pointers to them).
const char* kept_name(const std::string& name)
{
    static std::deque<std::string> names;
    return names.emplace_back(name).c_str();
}

ProjectLine marker_line(const char* text) { return {LineForm::Fixed, "", text}; }
ProjectLine dropped_integer() { return {LineForm::Fixed, "", "0"}; }
ProjectLine dropped_real() { return {LineForm::Fixed, "", "1"}; }

Lines parse_lines(const char* list, const std::string& prefix)
{
    Lines lines;
    const QStringList tokens = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == u"0") {
            lines.push_back({LineForm::Zero});
            continue;
        }
        const qsizetype colon = token.indexOf(u':');
        QString code = token.left(colon);
        ProjectLine line{LineForm::Integer};
        if (code.startsWith(u"P0")) {
            line.extent = Extent::PointsFromZero;
            code = code.mid(2);
        } else if (code.startsWith(u'P')) {
            line.extent = Extent::Points;
            code = code.mid(1);
        }
        switch (code.isEmpty() ? u'?' : code.front().unicode()) {
        case u'I': line.form = LineForm::Integer; break;
        case u'R': line.form = LineForm::Real; break;
        case u'B': line.form = LineForm::Boolean; break;
        case u'T': line.form = LineForm::Text; break;
        case u'L':
            line.form = LineForm::Text;
            line.extent = Extent::Language;
            break;
        default: std::fprintf(stderr, "project layout: bad line code %s\n", qPrintable(token)); std::abort();
        }
        if (code.size() > 1) {
            switch (code.at(1).unicode()) {
            case u'm': line.scope = Scope::Model; break;
            case u'd': line.scope = Scope::Definition; break;
            case u'g': line.scope = Scope::Globals; break;
            case u'v': line.scope = Scope::Values; break;
            case u'c': line.scope = Scope::Calculator; break;
            case u't': line.scope = Scope::TrunkCircuitry; break;
            case u'b': line.scope = Scope::PlaceBase; break;
            case u'z': line.scope = Scope::PlaceZuded; break;
            case u'r': line.scope = Scope::PlaceRoute2; break;
            case u's': line.scope = Scope::PlaceDevice; break;
            default: std::fprintf(stderr, "project layout: bad scope %s\n", qPrintable(token)); std::abort();
            }
        }
        line.field = kept_name(prefix + token.mid(colon + 1).toStdString());
        lines.push_back(line);
    }
    return lines;
}

Lines& operator+=(Lines& to, const Lines& more)
{
    to.insert(to.end(), more.begin(), more.end());
    return to;
}

Lines reserve_region(int size, Lines fields)
{
    ProjectLine fill{LineForm::Zero};
    fill.fixed = kept_name(std::to_string(size));  // the region's size, checked when bound
    fields.push_back(fill);
    for (ProjectLine& line : fields)
        line.reserve = true;
    return fields;
}

Lines body_of(const LineRun& run)
{
    Lines body;
    for (const ProjectLine& line : run.lines)
        if (!line.reserve && !(line.form == LineForm::Fixed && &line == &run.lines.front()))
            body.push_back(line);
    return body;
}

namespace {

std::vector<ProjectLine>::iterator find_line(Lines& lines, const char* field)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const ProjectLine& line) { return std::strcmp(line.field, field) == 0; });
    if (found == lines.end()) {
        std::fprintf(stderr, "project layout: no line \"%s\" to change\n", field);
        std::abort();
    }
    return found;
}

}  // namespace

ProjectLine take_line(Lines& lines, const char* field)
{
    const auto found = find_line(lines, field);
    const ProjectLine line = *found;
    lines.erase(found);
    return line;
}

ProjectLine& line_of(Lines& lines, const char* field) { return *find_line(lines, field); }

Lines take_lines(Lines& lines, std::initializer_list<const char*> fields)
{
    Lines moved;
    for (const char* field : fields)
        moved.push_back(take_line(lines, field));
    return moved;
}

LineRun without(const LineRun& run, std::initializer_list<const char*> fields)
{
    Lines l = run.lines;
    take_lines(l, fields);
    return {run.name, l, run.record_type};
}

void insert_after(Lines& lines, const char* field, const ProjectLine& line)
{
    lines.insert(find_line(lines, field) + 1, line);
}

bool is_section(const ProjectSection& section, const char* name) { return std::strcmp(section.name, name) == 0; }


// "[i]": an array element's suffix in a line list. Built by appending, because GCC 12 at -O3
// warns falsely on `"[" + std::to_string(i)`.
std::string element_suffix(int i)
{
    std::string suffix(1, '[');
    suffix += std::to_string(i);
    suffix += ']';
    return suffix;
}

}  // namespace velmo::files::layout
