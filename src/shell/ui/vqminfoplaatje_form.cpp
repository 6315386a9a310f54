#include "shell/ui/vqminfoplaatje_form.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

#include "ui_vqminfoplaatje_form.h"

#include <QPointer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace velmo::shell {

namespace {

// The room the window keeps above and below the picture besides the button panel.
constexpr int picture_margin = 48;

int picture_round(double value) { return int(std::nearbyint(value)); }

} // namespace

Tvqminfoplaatje_form::Tvqminfoplaatje_form(QWidget *parent)
    : Form(QStringLiteral("vqminfoplaatje_form"), parent), ui(std::make_unique<Ui::vqminfoplaatje_form>())
{
    setup_ui(*ui);
    // A picture stays beside the window that offered it; the caller goes on at once.
    setModal(false);
    connect(ui->B_close, &QPushButton::clicked, this, [this] { hide(); });
}

Tvqminfoplaatje_form::~Tvqminfoplaatje_form() = default;

QLabel *Tvqminfoplaatje_form::image() const { return ui->Image1; }

QWidget *Tvqminfoplaatje_form::button_panel() const { return ui->Panel1; }

Tvqminfoplaatje_form &vqminfoplaatje_form()
{
    static QPointer<Tvqminfoplaatje_form> form;   // made again when something deleted it
    if (!form)
        form = new Tvqminfoplaatje_form;
    return *form;
}

PictureFit plaatje_passend(QSize picture, QSize screen, int frame_width, int panel_height)
{
    const int w = std::max(picture.width(), 1), h = std::max(picture.height(), 1);
    const int W = screen.width(), H = screen.height();
    // The room for the picture: the screen less the title bar and borders, the button panel
    // and a small edge.
    const int room_high = H - picture_margin - panel_height - 10;
    const int room_wide = W - frame_width - 20;
    const bool too_high = h > room_high;
    const bool too_wide = w > room_wide;
    // The picture keeps its proportions and is made smaller only as far as the screen needs.
    double p = h;
    if (too_high)
        p = room_high;
    if (too_wide)
        p = std::min(p, double(room_wide) * h / w);
    p = std::max(p, 1.0);
    const QSize shown(std::max(picture_round(p * w / h), 1), picture_round(p));
    const int top = too_high ? 5 : picture_round(H / 2.0 - (shown.height() + picture_margin + panel_height) / 2.0) + 10;
    const int left = too_wide ? 5 : picture_round(W / 2.0 - shown.width() / 2.0) + 10;
    return {shown, QPoint(left, top)};
}

void scale_en_open_plaatje_vqminfoplaatje(const QString &title_nl, const QString &title_en, const QString &title_de,
                                          const QString &file_name, bool half_screen)
{
    QImageReader reader(file_name);
    const QImage picture = QFileInfo::exists(file_name) ? reader.read() : QImage();
    if (picture.isNull()) {
        // Saying so beats an empty window or none at all: the user asked for the picture.
        services::toon_bericht(QStringLiteral("shell.picture.cannot_be_shown"), {file_name});
        return;
    }
    Tvqminfoplaatje_form &form = vqminfoplaatje_form();
    const int language = services::taal;
    if (language == 0)
        form.setWindowTitle(title_nl);
    else if (language == 1)
        form.setWindowTitle(title_en);
    else if (language == 2)
        form.setWindowTitle(title_de);
    form.image()->setPixmap(QPixmap::fromImage(picture));

    QWidget *panel = form.button_panel();
    const int panel_height = panel->sizeHint().height();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screen_size = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    // Around the picture there is only the button panel.
    const PictureFit fit = plaatje_passend(picture.size(), screen_size, 0, panel_height);
    QSize shown = fit.picture;
    if (half_screen)
        shown = QSize(picture_round((screen_size.height() / 2 - picture_margin) * double(picture.width()) / picture.height()),
                      screen_size.height() / 2 - picture_margin);
    form.image()->setFixedSize(shown);
    form.adjustSize();
    if (!half_screen)
        form.move(fit.top_left);
    form.show();
    form.raise();
}

} // namespace velmo::shell
