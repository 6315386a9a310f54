/*
 * Keeps one splash window and its progress counters in a single shared state, which the free
 * functions work on. Opening replaces any splash still there, sets the counters and takes the
 * first step; each later step widens the bar and repaints at once, because the busy caller does
 * not return to the event loop. Steps and closing do nothing when no splash is open.
 */
#include "shell/ui/vqmloading_form.h"

#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"

#include "ui_vqmloading_form.h"

#include <QCoreApplication>
#include <memory>

namespace velmo::shell {

namespace {

struct SplashState {
    std::unique_ptr<Tvqmloading_form> form;
    int top_start = 200, left_start = 500;
    int top = 200, left = 500;
    int schaalpixels = 280;
    // Number of bar positions, one more than the caller's steps; 0 means there is no step bar.
    int schaalaantal = 0;
    int schaalvoortgang = 0;
};

SplashState &splash()
{
    static SplashState state;
    return state;
}

void redraw(QWidget &window)
{
    // Input that arrives meanwhile stays queued and is handled later, not dropped.
    window.repaint();
    // Only painting: the user cannot act while the program is busy behind the splash.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Tvqmloading_form::Tvqmloading_form(QWidget *parent)
    : Form(QStringLiteral("vqmloading_form"), parent), ui_(std::make_unique<Ui::vqmloading_form>())
{
    Ui::vqmloading_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // The splash's own colours: dark blue border, white panel, grey bar backgrounds, olive bars.
    platform::set_colour(this, 0x7C4D00);
    platform::set_colour(ui.Panel1, 0xFFFFFF);
    for (QFrame *background : {ui.P_bargraaf_achtergrond, ui.P_bargraaf_achtergrond2})
        platform::set_colour(background, 0xD4D4D4);
    // Colour values hold blue, green, red from high to low byte: 0x008080 is green plus red, hence
    // olive.
    for (QFrame *bar : {ui.P_bargraaf, ui.P_bargraaf2})
        platform::set_colour(bar, 0x008080);
    platform::set_font_colour(ui.Image1, 0x7C4D00);
    QFont title = ui.Image1->font();
    title.setPointSizeF(title.pointSizeF() * 3);
    title.setBold(true);
    ui.Image1->setFont(title);
    QFont text = ui.Label1->font();
    text.setPixelSize(pixels(15));
    ui.Label1->setFont(text);
}

Tvqmloading_form::~Tvqmloading_form() = default;

QLabel *Tvqmloading_form::text_label() const { return ui_->Label1; }
QFrame *Tvqmloading_form::step_bar() const { return ui_->P_bargraaf; }
QFrame *Tvqmloading_form::step_bar_background() const { return ui_->P_bargraaf_achtergrond; }
QFrame *Tvqmloading_form::overall_bar() const { return ui_->P_bargraaf2; }
QFrame *Tvqmloading_form::overall_bar_background() const { return ui_->P_bargraaf_achtergrond2; }

void open_vqmloading(QStringView key, int stappen, double fractie)
{
    const QString tekst = services::interface_text(key);
    open_vqmloading(tekst, tekst, tekst, stappen, fractie);
}

// An open splash does not move. The next one stands at left 520, top 220, since opening adds 20
// first.
void init_vqmloading()
{
    SplashState &s = splash();
    s.top_start = s.top = 200;
    s.left_start = s.left = 500;
    s.schaalpixels = 280;
}

void open_vqmloading(const QString &tekst_nl, const QString &tekst_en, const QString &tekst_de, int stappen,
                     double fractie)
{
    SplashState &s = splash();
    const int language = services::taal;
    const QString tekst = language == 0 ? tekst_nl : language == 2 ? tekst_de : tekst_en;

    // A splash still open goes first: one is open at a time.
    s.form.reset();
    // Without the reset above, the new window would be built before the assignment destroyed the
    // old one.
    s.form = std::make_unique<Tvqmloading_form>();
    Tvqmloading_form &f = *s.form;
    s.top += 20;
    s.left += 20;
    f.move(s.left, s.top);
    f.text_label()->setText(tekst + QLatin1Char(' '));

    s.schaalaantal = stappen;
    s.schaalvoortgang = 0;
    const int full = f.pixels(s.schaalpixels);
    f.step_bar_background()->setVisible(stappen != 0);
    f.step_bar_background()->setFixedWidth(full);
    f.overall_bar_background()->setVisible(stappen != 0);
    f.overall_bar_background()->setFixedWidth(full);
    // The extra position is used up by the call below. With 4 steps there are 5 positions: the bar
    // opens at 56 of 280 and four more calls fill it.
    if (stappen != 0)
        s.schaalaantal = stappen + 1;
    puntje_vqmloading();

    // The small tolerance lets a rounding error just below zero count as 0; a fraction such as -1
    // hides the overall bar.
    const bool overall = fractie >= -0.0001 && stappen != 0;
    f.overall_bar_background()->setVisible(overall);
    if (overall)
        f.overall_bar()->setFixedWidth(f.pixels(fractie * s.schaalpixels));
    f.show();
    redraw(f);
}

void puntje_vqmloading()
{
    SplashState &s = splash();
    if (!s.form)
        return;
    Tvqmloading_form &f = *s.form;
    if (s.schaalaantal != 0) {
        ++s.schaalvoortgang;
        // Capping the count keeps surplus calls at full width: a sixth call with 5 positions still
        // gives 5/5.
        const double part = double(std::min(s.schaalvoortgang, s.schaalaantal)) / s.schaalaantal;
        f.step_bar()->setFixedWidth(f.pixels(s.schaalpixels * part));
    } else {
        f.step_bar_background()->hide();
    }
    // During opening the window is not shown yet, so only the width is set and the opening does
    // the redraw.
    if (f.isVisible())
        redraw(f);
}

void close_vqmloading()
{
    SplashState &s = splash();
    if (!s.form)
        return;
    s.form->hide();
    s.form.reset();
}

// The state keeps ownership; the pointer is no longer valid after the splash is closed or another
// is opened.
Tvqmloading_form *vqmloading_form() { return splash().form.get(); }

} // namespace velmo::shell
