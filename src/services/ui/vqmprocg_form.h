#pragma once
// The graph window: the time-current graphs are drawn on its image through the plot
// dispatchers; moving or clicking the mouse over the image writes the current and time under
// it into the graph.
#include "platform/ui/form.h"

#include <QImage>
#include <memory>

namespace Ui {
class vqmprocg_form;
}

namespace velmo::platform {
class ScreenPlotSink;
}

namespace velmo::services {

// Width and height in pixels of the graph image, taken when the window is prepared.
extern int xvideo;
extern int yvideo;
// 0 until the window is prepared for the first time, then 1 (2 once the zoom has told the
// user about it).
extern int vqmprocg_form_is_geopend_geweest;

class GraphImage;
class RepaintingSink;

class Tvqmprocg_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmprocg_form(QWidget *parent = nullptr);
    ~Tvqmprocg_form() override;

    QImage &image() { return image_; }
    // An empty near-white image in the graph font, drawn on by the dispatchers from now on.
    void prepare();
    // Writes the readout for a pixel of the image (from its top-left corner).
    void IMG_velmo_grafiekClick(int px, int py);

private:
    std::unique_ptr<Ui::vqmprocg_form> ui_;
    QImage image_;
    std::unique_ptr<platform::ScreenPlotSink> screen;
    std::unique_ptr<RepaintingSink> sink;
};

Tvqmprocg_form &vqmprocg_form();

// Prepares the graph window (an empty near-white image) and shows it; the dispatchers then
// draw on it.
void initieer_grafiek_venster();

} // namespace velmo::services
