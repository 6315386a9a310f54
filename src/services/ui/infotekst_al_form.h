#pragma once
// The general information-text window: a header and six dashed rows that a caller fills and
// shows modally, for example to list what the program changed after a choice of the user.
#include "platform/ui/form.h"

#include <QStringList>
#include <memory>

namespace Ui {
class infotekst_al_form;
}

namespace velmo::platform {
class QtUserInteraction;
}

namespace velmo::services {

class Tinfotekst_al_form final : public platform::Form {
    Q_OBJECT
public:
    static constexpr int rows = 6;

    explicit Tinfotekst_al_form(QWidget *parent = nullptr);
    ~Tinfotekst_al_form() override;

    Ui::infotekst_al_form &ui() { return *ui_; }

private:
    std::unique_ptr<Ui::infotekst_al_form> ui_;
};

Tinfotekst_al_form &infotekst_al_form();

// The background of the information-text window becomes grey (239, 239, 239).
void achtergrondkleur_infotekst_al_form();

// The callers' protocol in one call: caption (four leading blanks by convention), header,
// the rows in use (up to six; the dashes of the others are hidden) and the button caption,
// all in the current language; shows the window modally and returns its modal result.
int toon_infotekst(const QString &caption, const QString &header, const QStringList &row_texts,
                   const QString &button_caption);

// Makes this window the one that shows the information texts of the calculation code.
void install_info_text_window(platform::QtUserInteraction &interaction);

} // namespace velmo::services
