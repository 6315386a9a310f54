#pragma once
// Drawing primitives as DXF entities (R2000 group codes) on layer "0", written to an open
// text file after the frame template's opening part. Plot positions are mapped to DXF units
// as offset + value × scale; numbers have one decimal and a point whatever the locale.
// Handles are "ABC" followed by a running number that the caller keeps for the whole run,
// so entities of later drawings never repeat the handles of earlier ones.
#include "platform/plot_sink.h"

namespace velmo::platform {

class TextWriter;

struct DxfMapping {
    double x_scale = 0;
    double y_scale = 0;
    double x_offset = 0;
    double y_offset = 0;
};

// A coordinate or size as the entities write it: fixed point, one decimal ("12.3", "-4.0").
QString dxf_number(double value);

class DxfPlotSink final : public PlotSink {
public:
    // Writes to `out`; `handle_nr` is the last handle number given out and is advanced.
    DxfPlotSink(TextWriter &out, int &handle_nr) : out(out), handle_nr(handle_nr) {}

    DxfMapping mapping;

    double map_x(double x) const { return mapping.x_offset + x * mapping.x_scale; }
    double map_y(double y) const { return mapping.y_offset + y * mapping.y_scale; }

    void line(double x1, double y1, double x2, double y2, PlotColour colour = 0) override;
    void point(double x, double y, PlotColour colour = 0) override;
    // The radius is scaled by the length of the scale vector.
    void circle(double x, double y, double radius, PlotColour colour = 0) override;
    // A block of the template, inserted at (x, y) without scale or rotation.
    void insert_block(const QString &name, double x, double y);
    // A text with a height in DXF units that need not be whole (the height is not scaled).
    void text_with_height(double x, double y, double height, const QString &text);

protected:
    // `size` is the text height in DXF units, not scaled.
    void draw_text(double x, double y, int size, const QString &text, PlotColour colour,
                   bool bold) override;

private:
    void begin(const char *type, const char *subclass);
    void pair(const char *code, const QString &value);
    void point_pair(double x, double y);

    TextWriter &out;
    int &handle_nr;
};

} // namespace velmo::platform
