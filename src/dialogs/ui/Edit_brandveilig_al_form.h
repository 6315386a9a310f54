#pragma once
// The fire and smoke class dialogs: one per country's rules (the Netherlands, the NEN 8012 risk
// graph, France, Belgium, the United Kingdom, Germany, Austria), each a set of radio groups
// whose answers give the class in the coloured result box. The dialog edits a working copy of
// the zuded's classification and writes it back however it is closed: there is no cancel.
#include "engineering/fire_class.h"
#include "model/lijst2.h"
#include "platform/ui/form.h"

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velmo::platform {
class RadioGroup;
}

namespace velmo::dialogs {

enum class CprRegels { NL, NEN8012, FR, BE, EN, DE, AT };

class TEdit_brandveilig_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_brandveilig_al_form(CprRegels rules, QWidget *parent = nullptr);

    // Checks the stored answers, shows them, runs the dialog and copies the answers back.
    void open_on(model::lijst2 &zuded);
    const model::lijst210 &working_copy() const { return working_; }

    // One radio group of answers, its caption and the answer it stands for.
    struct Group {
        platform::RadioGroup *box;
        QWidget *label;
        std::int32_t model::lijst210::*field;
        int exclusive;  // 0 building class, 1 special building, 2 further assignment; -1 none
    };
    // The controls the dialog's behaviour uses, taken from whichever country's description
    // was built; the halogen-free box and the print button only the Dutch dialog has.
    struct Controls {
        QWidget *panel = nullptr;
        QLineEdit *klasse = nullptr;
        QCheckBox *printen = nullptr;
        QWidget *close = nullptr;
        QCheckBox *halogeenvrij = nullptr;
        QPushButton *print = nullptr;
    };

private:
    void vars_to_components(const model::lijst210 &r);
    void run_rule();
    void group_chosen(const Group &group);

    CprRegels rules_;
    Controls controls_;
    std::vector<Group> groups_;
    model::lijst210 working_;
    engineering::CprZichtbaar shown_{true, true, true};
};

TEdit_brandveilig_al_form &Edit_brandveilig_al_form(CprRegels rules);
void release_Edit_brandveilig_al_forms();

// What the Dutch dialog's print button prints (the window that opens the dialog installs the
// report's print); without one the button does nothing.
void zet_brandveilig_NL_afdrukken(std::function<void(const model::lijst210 &)> print);

// The window openers of each country's rules.
void do_brandklassen_NL(model::lijst2 &zuded);
void do_brandklassen_NEN8012(model::lijst2 &zuded);
void do_brandklassen_FR(model::lijst2 &zuded);
void do_brandklassen_BE(model::lijst2 &zuded);
void do_brandklassen_EN(model::lijst2 &zuded);
void do_brandklassen_DE(model::lijst2 &zuded);
void do_brandklassen_AT(model::lijst2 &zuded);
// The dialog of the zuded's stored country; false when that country has none.
bool do_brandklassen_van_land(model::lijst2 &zuded);

// Asks which country's rules apply (or the NEN 8012 risk graph) and opens its dialog; false
// when the user cancelled or chose nothing. The country is stored, except for the risk graph.
bool do_opvragen_CPR_land(model::lijst2 &zuded);

} // namespace velmo::dialogs
