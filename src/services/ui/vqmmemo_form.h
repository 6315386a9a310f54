#pragma once
// The two note pads: twin windows over the project's note texts, with a search box that
// remembers its texts, undo and the keyboard shortcuts of a text editor. Pad 1 also serves as
// a read-only information window with its own title, colour and position.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class note_pad;
}

namespace velmo::platform {
class Memo;
}

namespace velmo::services {

class NotePad;

class NotePadWindow : public platform::Form {
    Q_OBJECT
public:
    NotePadWindow(const QString &name, int pad_number, QWidget *parent = nullptr);
    ~NotePadWindow() override;

    // Positions and shows the pad (the position and width in design pixels).
    void open_pad(int left, int top, int width, int colour, const QString &title_nl,
                  const QString &title_en, const QString &title_de, bool hide_edit_buttons, bool modal);

    // The search of the two search buttons; true when a line was selected.
    bool zoek();
    void B_zoekClick();
    void B_zoeknextClick();

    platform::Memo *memo() const { return memo_; }

private:
    void fill_from_pad();
    bool handle_key(QKeyEvent &event);

    int pad_number;
    NotePad &pad;
    std::unique_ptr<Ui::note_pad> ui_;
    platform::Memo *memo_;   // Memo1 of the description, named Memo2 in the second pad
};

class Tvqmmemo_form final : public NotePadWindow {
    Q_OBJECT
public:
    explicit Tvqmmemo_form(QWidget *parent = nullptr);
};

class Tvqmmemo2_form final : public NotePadWindow {
    Q_OBJECT
public:
    explicit Tvqmmemo2_form(QWidget *parent = nullptr);
};

// The windows, made on first use and kept until the program ends.
Tvqmmemo_form &vqmmemo_form();
Tvqmmemo2_form &vqmmemo2_form();

// Opens the pad as the project's note pad; with `tip` a tip comes first unless `tip_flag`
// says it was turned off (the tip sets it when the user turns it off).
void do_open_notitieblok_alsnotitieblok1(bool tip, int &tip_flag);
void do_open_notitieblok_alsnotitieblok2(bool tip, int &tip_flag);

void open_notitieblok1(int left, int top, int width, int colour, const QString &title_nl,
                       const QString &title_en, const QString &title_de, bool hide_edit_buttons, bool modal);
void open_notitieblok2(int left, int top, int width, int colour, const QString &title_nl,
                       const QString &title_en, const QString &title_de, bool hide_edit_buttons, bool modal);

} // namespace velmo::services
