#pragma once
// The shared picture window: shows a picture file (a help illustration, a wiring diagram, a
// table) at full size or scaled to fit the screen, without waiting.
#include "platform/ui/form.h"

#include <QRect>
#include <QSize>
#include <memory>

class QLabel;

namespace Ui {
class vqminfoplaatje_form;
}

namespace velmo::shell {

class Tvqminfoplaatje_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqminfoplaatje_form(QWidget *parent = nullptr);
    ~Tvqminfoplaatje_form() override;
    QLabel *image() const;
    // The row of buttons under the picture.
    QWidget *button_panel() const;

private:
    std::unique_ptr<Ui::vqminfoplaatje_form> ui;
};

Tvqminfoplaatje_form &vqminfoplaatje_form();

// Where the window goes for a picture of `picture` pixels on a screen of `screen` pixels:
// the shown picture's size (its proportions kept) and the window's top-left corner.
// `frame_width` is what the window adds beside the picture, `panel_height` the button panel.
struct PictureFit {
    QSize picture;
    QPoint top_left;
};
PictureFit plaatje_passend(QSize picture, QSize screen, int frame_width, int panel_height);

// Shows the picture file with the title of the interface language. A missing or unreadable
// file is reported and leaves the window as it was.
void scale_en_open_plaatje_vqminfoplaatje(const QString &title_nl, const QString &title_en, const QString &title_de,
                                          const QString &file_name, bool half_screen);

} // namespace velmo::shell
