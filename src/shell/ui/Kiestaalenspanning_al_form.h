#pragma once
// The first-run dialog: on a user's first start, and on the first start of another version of
// the program, it asks step by step for the interface language, the default grid voltage and
// frequency and the country, and stores them in the settings the new project reads.
#include "platform/ui/form.h"

#include <QLocale>
#include <memory>

namespace Ui {
class Kiestaalenspanning_al_form;
}

namespace velmo::shell {

class TKiestaalenspanning_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TKiestaalenspanning_al_form(QWidget *parent = nullptr);
    ~TKiestaalenspanning_al_form() override;

    // Shows only the language choice, with `grid` and `frequency` preset in their fields.
    void prepare(const QString &grid, const QString &frequency);

    // The field checks of the progressive reveal: a voltage of at least 11 and a frequency of
    // at least 1; a failing check puts the focus in its field.
    bool test_ingevuld_Unet();
    bool test_ingevuld_Hz();

    // The primary language of the system, as the language question compares it.
    QLocale::Language system_language = QLocale::system().language();

private:
    void language_chosen(int position);
    void reveal_after_voltage();
    void reveal_after_frequency();
    void reveal_after_country();
    void proceed();
    void ask_language_against_system();
    bool eventFilter(QObject *watched, QEvent *event) override;
    std::unique_ptr<Ui::Kiestaalenspanning_al_form> ui_;
};

// Takes the stored language and, when the settings were written by another version
// (`stored_version`, the "version" value as start-up found it before it noted this version) or
// hold no language, asks for language, voltage, frequency and country until a language is
// set. False when the user chose to end the program instead.
[[nodiscard]] bool do_instellen_taal_en_spanning(const QString &stored_version);

} // namespace velmo::shell
