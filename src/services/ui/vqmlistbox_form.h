#pragma once
// The list picker: a long list of texts with a description panel above it, type-ahead on the
// letters after each item's two marking characters, and a search row. The caller fills
// ListBox1, calls do_vqmlistbox_settings, shows the window modally and reads selected_index():
// -1 means cancelled or nothing chosen.
#include "platform/ui/form.h"
#include "services/list_search.h"

#include <QStringList>
#include <memory>

class QListWidget;

namespace Ui {
class vqmlistbox_form;
}

namespace velmo::services {

// How the list window is set up, in the order of its settings: its size and (with
// `use_position`) its place, its panels' colour, the descriptions, the title per language, the
// item selected first (-1 none) and its buttons.
struct VqmListboxSettings {
    int width = 0;
    int height = 0;
    int left = -1;
    int top = -1;
    int colour = 0;
    QString description_none;
    QStringList descriptions;
    QString title_nl;
    QString title_en;
    QString title_de;
    int initial = -1;
    bool picker = false;
    bool cancel_shown = false;
    bool find_shown = false;
    bool use_position = false;
};

class Tvqmlistbox_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmlistbox_form(QWidget *parent = nullptr);
    ~Tvqmlistbox_form() override;

    QListWidget *list() const;
    // The selected item, or -1. (A list that merely received the focus has a current item
    // that is not selected: that is no choice.)
    int selected_index() const;

    // Prepares the window without showing it. `descriptions[k]` describes item k;
    // `description_none` is shown while no item is selected. `initial` is the selected item
    // (-1 none). Picker mode offers Select, Cancel, Find and the type-ahead with the list
    // focused; information mode only an OK button that has the focus.
    void do_vqmlistbox_settings(const VqmListboxSettings &settings);

    // Shows the text in the description panel; "-" and the empty text show nothing.
    void invullen_label1(const QString &text);

private:
    bool key(QKeyEvent &event);
    bool focus_in_search_row() const;
    QString description(int index) const;
    void show_description(int index);
    void select(int index);
    bool find();
    void find_clicked();
    void find_next_clicked();

    QString listbox_omschrijving_geen;
    QStringList listbox_omschrijving_item;
    TypeAhead type_ahead;
    int zoekteller_finddialog_memo = 1;
    std::unique_ptr<Ui::vqmlistbox_form> ui_;
};

// The program's list picker window, made on first use.
Tvqmlistbox_form &vqmlistbox_form();

} // namespace velmo::services
