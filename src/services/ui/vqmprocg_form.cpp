#include "services/ui/vqmprocg_form.h"

#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_plot_sink.h"
#include "services/graph_readout.h"
#include "services/plot_output.h"
#include "services/startup_state.h"
#include "services/ui/graph_image.h"
#include "ui_vqmprocg_form.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace velmo::services {

int xvideo = 0;
int yvideo = 0;
int vqmprocg_form_is_geopend_geweest = 0;

namespace {
constexpr platform::PlotColour graph_white = 0x00FDFDFD;
constexpr platform::PlotColour black = 0;
} // namespace

// The screen output that also repaints the image widget after each primitive.
class RepaintingSink final : public platform::PlotSink {
public:
    RepaintingSink(platform::ScreenPlotSink &screen, QWidget *widget) : screen(screen), widget(widget) {}
    void line(double x1, double y1, double x2, double y2, platform::PlotColour c) override
    {
        screen.line(x1, y1, x2, y2, c);
        widget->update();
    }
    void point(double x, double y, platform::PlotColour c) override
    {
        screen.point(x, y, c);
        widget->update();
    }
    void circle(double x, double y, double r, platform::PlotColour c) override
    {
        screen.circle(x, y, r, c);
        widget->update();
    }

protected:
    void draw_text(double x, double y, int size, const QString &text, platform::PlotColour c, bool bold) override
    {
        if (bold)
            screen.bold_text(x, y, size, text, c);
        else
            screen.text(x, y, size, text, c);
        widget->update();
    }

private:
    platform::ScreenPlotSink &screen;
    QWidget *widget;
};

Tvqmprocg_form::Tvqmprocg_form(QWidget *parent)
    : Form(QStringLiteral("vqmprocg_form"), parent), ui_(std::make_unique<Ui::vqmprocg_form>()),
      image_(900, 620, QImage::Format_RGB32)
{
    Ui::vqmprocg_form &ui = *ui_;
    setup_ui(ui);
    image_.fill(Qt::white);
    screen = std::make_unique<platform::ScreenPlotSink>(&image_);
    ui_->IMG_velmo_grafiek->set_image(&image_);
    ui_->IMG_velmo_grafiek->on_mouse([this](QPoint at) { IMG_velmo_grafiekClick(at.x(), at.y()); });
    sink = std::make_unique<RepaintingSink>(*screen, ui_->IMG_velmo_grafiek);
    platform::set_hint(ui_->B_back, QStringLiteral("Cancel"));
    connect(ui_->B_back, &QPushButton::clicked, this, &QWidget::hide);
}

void Tvqmprocg_form::prepare()
{
    screen->fill(graph_white);
    screen->set_font(QFont(QStringLiteral("Segoe UI Symbol"), 9));
    set_screen_plot_sink(sink.get());
    ui_->IMG_velmo_grafiek->update();
}

Tvqmprocg_form::~Tvqmprocg_form()
{
    if (screen_plot_sink() == sink.get())
        set_screen_plot_sink(nullptr);
}

void Tvqmprocg_form::IMG_velmo_grafiekClick(int px, int py)
{
    if (xvideo <= 0 || yvideo <= 0)
        return;
    const double x = px * 100.0 / xvideo;
    const double y = (yvideo - py) * 100.0 / yvideo;
    plot_text(12, 15, 0, grafiek_aflezing(x, y), black, true);
}

Tvqmprocg_form &vqmprocg_form()
{
    static QPointer<Tvqmprocg_form> form;   // made again when something deleted it
    if (!form) {
        form = new Tvqmprocg_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] {
            delete form;
            form = nullptr;
        });
    }
    return *form;
}

void initieer_grafiek_venster()
{
    Tvqmprocg_form &form = vqmprocg_form();
    if (vqmprocg_form_is_geopend_geweest == 0)
        vqmprocg_form_is_geopend_geweest = 1;
    xvideo = form.image().width();
    yvideo = form.image().height();
    form.prepare();
    // A stop asked for during an earlier run must not end the new graph at once.
    escape_vqm = 0;
    form.show();
}

namespace {
// As at program start.
const platform::StateReset vqmprocg_reset([] {
    xvideo = yvideo = 0;
    vqmprocg_form_is_geopend_geweest = 0;
});
} // namespace

} // namespace velmo::services
