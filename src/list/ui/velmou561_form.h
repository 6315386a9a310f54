#pragma once
// The standard-text picker of the specification sheet editors: one radio group of texts with an
// empty entry last. A click on an entry closes it with that entry; a click beside the list
// closes it with the empty entry. It has no close box.
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class velmou561_form;
}

namespace velmo::platform {
class RadioGroup;
}

namespace velmo::list {

class Tvelmou561_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou561_form(QWidget *parent = nullptr);
    ~Tvelmou561_form() override;

    // Shows `teksten` and the empty entry under `prompt`, the list `rijhoogte` pixels a row;
    // the chosen text (empty for the empty entry), or nothing when the picker closed without a
    // chosen entry.
    std::optional<QString> kies(const QString &prompt, const QStringList &teksten, int rijhoogte);

    platform::RadioGroup &RG_text();
    // The user's clicks: on entry `index`, and on the window beside the list.
    void RG_textClick(int index);
    void FormClick();

private:
    std::unique_ptr<Ui::velmou561_form> ui_;
};

Tvelmou561_form &velmou561_form();

} // namespace velmo::list
