#pragma once
// The main window: the menu bar, the file buttons, the zoom and the entries of the
// calculation modules. Its shared procedures keep the file, print and language commands
// consistent for every window, and its key handler runs the function keys all calculation
// windows share.
#include "platform/ui/form.h"
#include "shell/function_keys.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace Ui {
class velmomnu_form;
}

namespace velmo::shell {

class Tvelmomnu_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmomnu_form(QWidget *parent = nullptr);
    ~Tvelmomnu_form() override;

    // The window's generated controls, for the code that draws on it (the coupling diagram).
    Ui::velmomnu_form &controls() { return *ui; }
    // The recent-file items of the file menu, MNU_lastfile1 .. MNU_lastfile19.
    const QList<QAction *> &recent_file_items() const { return lastfile_items; }

    // Save commands (Save, Save as, the language menu) and the other file commands (New,
    // Open, the recent files, the print button); without save commands every print command
    // goes off as well.
    void file_opslaan_inladen_menu_commandos_enabled(bool save_commands, bool other_commands);
    // The print items of the module in use (1 zuded, 3 transformer, 4 trunk, 5 list,
    // 6 cabinet cooling, 8 PV array); the print button for 1, 3, 4 and 6 only.
    void activeer_print_menu_commands(int module);
    // Ticks the interface language (and names Dutch "Vlaams" for Belgium) and the country.
    void smnu_taal_checked_instellen();
    void smnu_land_checked_instellen();
    // The recent-file items from the settings, folders shortened to `width` characters.
    void read_menu_lastfiles_from_registry(const QString &key, int width);
    // The title with the version and the project file.
    void header_form_velmomnu(const QString &path, const QString &name);
    // 0 keeps the size, 1 shows only the menu bar, 2 the whole window.
    void zet_mnu_formaat(int kind);
    // The zoom percentage beside the zoom buttons.
    void gezoomed_tonen_op_mnu(bool busy);
    // The module entries: every menu item and picture of a module that is not part of this
    // build stays disabled, and the calculations pop-up does not list it.
    void enable_module_entries();
    // The pictures' captions from their labels, after the screen texts have been set.
    void toon_module_bijschriften();
    // Runs the shared function keys; the key stays unhandled for the calling window.
    void do_global_functionkey_check(int key, Qt::KeyboardModifiers modifiers);

    // The zoom commands of the window: ask, then scale the calculation windows.
    void zoom_command(int percent);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void run_command(GlobalCommand command);
    void new_command();
    void connect_menu_commands();
    // The pop-ups of the labels "File" and of the distribution modules.
    void make_popups();
    // A module's print (0: the print button's print of the window in front).
    void print_command(int module);

    std::unique_ptr<Ui::velmomnu_form> ui;
    QMenu *PMNU_lastfileskiezen = nullptr;
    QMenu *PMNU_filebeheer = nullptr;
    QMenu *PMNU_berekeningen = nullptr;
    QList<QAction *> lastfile_items;
    QList<QAction *> popup_lastfile_items;
    bool save_commands_on = false;
    bool other_commands_on = false;
};

// The main window, made on first use; it lives until release_velmomnu_form or the end of the
// program.
Tvelmomnu_form &velmomnu_form();
void release_velmomnu_form();

} // namespace velmo::shell
