#pragma once
// The engineering calculator: up to seven arithmetic steps chained left to right that all stay
// in view, each operand with a function and a special-value box under it, brackets around the
// second to fourth step, ready-made set-ups from its popup menu and a note line. The sheet is
// the project's calculator state: every change is written there (so Save keeps it) and the
// sheet is evaluated from it.
#include "platform/ui/form.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace Ui {
class Edit_rekenmachine_al_form;
}

namespace velmo::tools {

class TEdit_rekenmachine_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_rekenmachine_al_form(QWidget *parent = nullptr);
    ~TEdit_rekenmachine_al_form() override;

    Ui::Edit_rekenmachine_al_form &ui() { return *ui_; }
    QMenu &popup_menu() { return *popup_; }

    // Opens the calculator: cleared first or as it was, narrow and low or wide and high; the
    // two notices while they are wanted; then shown and evaluated.
    void start_rekenmachine(bool breed_en_hoog, bool eerst_wissen);
    // The controls again from the project's calculator state, evaluated (after Open, a New, a
    // change of language).
    void toon_toestand();
    // Every step evaluated from the state, the controls shown as the evaluation says.
    void do_berekening_rekenmachine();

    // The two layout choices the window keeps: all seven steps or the first, with or without
    // the function and special-value rows (and, wide, the note line).
    bool is_breed() const { return breed_; }
    bool is_hoog() const { return hoog_; }
    void breedte_instellen(bool breed);
    void hoogte_instellen(bool hoog);
    // The width toggled, then the height (the enlarge square, a double-click, the menu).
    void vergroten_verkleinen();

    void fit_to_screen() override;

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void bouw_popup();
    void verbind();
    void operand_getypt(int position);
    void operand_dubbelklik(int position);
    void functie_gekozen(int position, int index);
    void symbool_gekozen(int position, int index);
    void resultaat_naar_klembord(int step);
    void speciaal_teken_gekozen(int index);
    void achter_de_komma();
    void preset(int which);
    void wijziging_klaar();
    void focus_na_keuze(int position, bool function);

    std::unique_ptr<Ui::Edit_rekenmachine_al_form> ui_;
    QMenu *popup_ = nullptr;
    std::array<QLineEdit *, 8> operanden_{};
    std::array<QComboBox *, 7> operatoren_{};
    std::array<QComboBox *, 8> functies_{};
    std::array<QComboBox *, 8> symbolen_{};
    std::array<QLabel *, 8> functie_labels_{};  // none under E_rekenmachine12
    std::array<QLabel *, 8> symbool_labels_{};
    std::array<QLabel *, 8> bijschriften_{};
    std::array<QLineEdit *, 7> resultaten_{};
    std::array<QLabel *, 7> istekens_{};
    std::array<QLabel *, 7> resultaat_bijschriften_{};
    std::array<QLabel *, 4> haakjes_{};
    bool breed_ = false;
    bool hoog_ = false;
};

TEdit_rekenmachine_al_form &Edit_rekenmachine_al_form();
void release_Edit_rekenmachine_al_form();

// The main window's calculator picture: a window already shown only gets the focus; otherwise
// the calculator becomes the last window in use and opens cleared, narrow and low.
void open_rekenmachine();
// The return to the last calculation when it was the calculator: as it was, wide and high.
void terug_naar_rekenmachine();
// A New: the sheet cleared (two "?" in step 1, add everywhere), not evaluated.
void rekenmachine_nieuw_project();
// After a project was opened or the screen texts were applied: a window that exists shows the
// project's sheet.
void rekenmachine_toestand_vernieuwd();

// What the calculator needs of the main window.
struct RekenmachineShell {
    std::function<void()> opslaan;              // the main menu's Save
    std::function<void()> venster_actief_menu;  // the file commands on, as for a calculation window
};
void installeer_rekenmachine_shell(RekenmachineShell shell);

} // namespace velmo::tools
