#pragma once
// DXF drawings: one drawing at a time is open. dxf_header reads the drawing settings, starts
// the file with the frame template's first part and writes the title block; the entity
// writers add lines, points, circles, texts and symbol blocks in plot units (0 to 100),
// mapped to DXF units by the settings; dxf_footer appends the template's closing part and
// completes the file. A drawing that cannot be completed leaves no file behind.
#include <QList>
#include <QString>

namespace velmo::platform {
class PlotSink;
}

namespace velmo::services {

// The drawing settings of the last settings file read (all 0 before the first).
extern double x_dxf_scale;
extern double y_dxf_scale;
extern double x_dxf_offset;
extern double y_dxf_offset;
extern double x_dxf_char_scale;
extern double y_dxf_char_scale;
extern double x_dxf_strangaantal;   // circuit columns on one A4 page
extern double y_dxf_symboolhoogte;  // symbol height in plot units

// The last entity handle number given out; runs on over every drawing of the program run.
extern int handle_dxf_nr;
// A drawing is open for the plot dispatchers.
extern bool dxf;
// The folder of the frame templates (the program's DXF folder).
extern QString dir_dxf;

// The open drawing; the entity writers take it as their file.
class DxfFile;
DxfFile &ostream_dxf();

// Reads a drawing settings file: a title line, then eight numbers in the order of the
// globals above. A number stands either after a 27-character label or first on its line
// (blanks before it and blank lines are skipped); what follows it on the line is a comment.
// On success the globals take the values; otherwise they keep theirs and `error` says why.
// A scale that is no finite number ("nan", "inf") is taken as 1; any other value of that kind
// is no number.
struct DxfSettingsResult {
    bool ok = false;
    int line = 0;       // the line at fault
    int file_error = 0; // the file could not be read: its error number
    QString error;
    QList<int> scales_taken_as_one;   // the lines of the scales taken as 1
    bool too_large = false;           // the line at fault holds a number beyond any drawing
};
DxfSettingsResult lees_dxf_instellingen(const QString &path);

// The texts of a drawing's title block, and whether it has the frame and title block at all.
struct DxfTitle {
    QString projektnaam{};
    QString projektnummer{};
    QString bedrijfsnaam{};
    QString omschrijving{};  // the drawing's description
    QString engineer{};
    QString datum{};
    QString kast{};  // the switchboard; named in the title block when given
    QString opmerking{};
    bool met_kader = false;  // with the frame and title block of the template
};
// Opens a drawing (with or without frame and title block); false, after a message, when the
// settings or the template cannot be read, or the file cannot be created (the user is asked a
// few times to close it elsewhere, and may stop sooner). A drawing description too long for
// its cell is written smaller.
bool dxf_header(const QString &settings_file, const QString &dxf_file, const DxfTitle &title);
// Completes and closes the drawing; false, after a message, when it could not be completed.
bool dxf_footer();

// A plot position in DXF units.
void dxf_scale(double &x, double &y);

void dxf_line(DxfFile &file, double x1, double y1, double x2, double y2);
void dxf_point(DxfFile &file, double x, double y);
void dxf_circle(DxfFile &file, double x, double y, double radius);
// The height is in DXF units and is not scaled.
void dxf_text(DxfFile &file, double x, double y, double height, const QString &text);
// Inserts a block of the drawing's template; a name the template does not define is reported
// (once per drawing) and not written, and the result is false.
bool dxf_insertblock(DxfFile &file, const QString &block_name, double x, double y);

// The open drawing as a plot sink (for the dispatchers), or nullptr when none is open.
platform::PlotSink *dxf_plot_sink();

} // namespace velmo::services
