#pragma once
// A month calendar that gives the chosen day as a written-out date in the interface language
// ("5 maart 2024", "march 5, 2024"), for the free-text date fields of the request form.
#include "platform/ui/form.h"

#include <QDate>

#include <memory>

namespace Ui {
class vqmpickdate_form;
}

namespace velmo::zuded {

class Tvqmpickdate_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmpickdate_form(QWidget *parent = nullptr);
    ~Tvqmpickdate_form() override;

    // Starts at today and shows the window; the chosen date as text, or the empty text when
    // the user took none.
    QString do_pickdate();

private:
    std::unique_ptr<Ui::vqmpickdate_form> ui_;
};

// The written-out date in `language` (0 Dutch, 1 English, 2 German); empty for any other.
QString datum_als_tekst(const QDate &date, int language);

Tvqmpickdate_form &vqmpickdate_form();
void release_vqmpickdate_form();

} // namespace velmo::zuded
